// The keyboard protocol: the program asks whether the terminal speaks it,
// pushes its mode only where the terminal answers, on the alternate
// screen, and pops it there on the way out; under it a lone Esc acts at
// once, in the event loop and in a dialog. Every way out leaving the mode
// as found is checked with the endings and suspensions themselves
// (exit_test.cpp, suspend_test.cpp), in both kinds of terminal.
#include "programs.h"

namespace e2e {
namespace {

std::size_t count(std::string_view haystack, std::string_view needle) {
  std::size_t n = 0;
  for (auto at = haystack.find(needle); at != std::string_view::npos;
       at = haystack.find(needle, at + needle.size()))
    ++n;
  return n;
}

constexpr std::string_view kQuery = "\x1b[?u\x1b[c";
constexpr std::string_view kPush = "\x1b[>1u";
constexpr std::string_view kPop = "\x1b[<u";

class KeyboardProtocol : public ::testing::TestWithParam<std::string> {};

// Asked once, on the alternate screen; pushed once the terminal answered,
// popped once, before the alternate screen is left.
TEST_P(KeyboardProtocol, AskedThenPushedAndPoppedOnTheAlternateScreen) {
  Term t({.program = GetParam(), .keyboardProtocol = true});
  ASSERT_TRUE(waitStarted(t, GetParam()));
  std::string after;
  ASSERT_TRUE(leavesByAltX(t, after));
  const std::string& raw = t.raw();
  EXPECT_EQ(count(raw, kQuery), 1u) << escaped(raw.substr(0, 200));
  EXPECT_EQ(count(raw, kPush), 1u);
  EXPECT_EQ(count(raw, kPop), 1u);
  const std::size_t entered = raw.find("\x1b[?1049h");
  EXPECT_LT(entered, raw.find(kQuery));
  EXPECT_LT(raw.find(kQuery), raw.find(kPush));
  EXPECT_LT(raw.rfind(kPop), t.leftAltScreenAt());
  EXPECT_EQ(escaped(t.pendingInput()), "");
}

INSTANTIATE_TEST_SUITE_P(Programs, KeyboardProtocol, ::testing::ValuesIn(programs()),
                         [](const auto& info) { return info.param; });

// A terminal that answers only the device attributes, or nothing at all,
// is never sent the protocol's mode. The first has settled the question
// and is not asked again after Ctrl+Z; the second is, until it answers.
TEST(KeyboardProtocolQuery, WhereNotSpokenNothingIsPushedNorPopped) {
  const struct {
    const char* name;
    bool answerQueries;
    std::size_t queriesAfterSuspension;
  } cases[] = {{"device attributes only", true, 1}, {"no answers", false, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Term t({.program = "colas", .answerQueries = c.answerQueries});
    ASSERT_TRUE(waitStarted(t, "colas"));
    t.ctrl('z');
    ASSERT_TRUE(t.waitStopped());
    EXPECT_TRUE(t.terminalRestored());
    t.resume();
    ASSERT_TRUE(t.waitUntil(
        allOf([&] { return colasStartProblem(t); }, [&] { return runningModesProblem(t); })));
    std::string after;
    ASSERT_TRUE(leavesByAltX(t, after));
    EXPECT_EQ(count(t.raw(), kQuery), c.queriesAfterSuspension);
    EXPECT_EQ(count(t.raw(), "\x1b[>"), 0u);
    EXPECT_EQ(count(t.raw(), kPop), 0u);
    EXPECT_EQ(escaped(t.pendingInput()), "");
  }
}

// The terminal answers late, as over a slow link: it reads the program's
// start only once the program is leaving, a tenth of a second later or
// more than a second (a long link). On a terminal without mouse tracking,
// whose way out needs no reading otherwise, and on one with it, the
// answers never reach the shell.
TEST(KeyboardProtocolQuery, AnswersToALeavingProgramDoNotReachTheShell) {
  for (const Millis late : {100ms, 1200ms}) {
    for (const char* term : {"vt100", "xterm-256color"}) {
      for (const bool keyboardProtocol : {false, true}) {
        SCOPED_TRACE(std::string(term) + (keyboardProtocol ? ", keyboard protocol" : "") + ", " +
                     std::to_string(late.count()) + " ms late");
        Term t({.program = "colas", .term = term, .keyboardProtocol = keyboardProtocol});
        t.throttleOutput(0);
        t.alt('x');
        t.sleep(late);
        t.unthrottleOutput();
        ASSERT_TRUE(t.exitsWith(0));
        EXPECT_TRUE(t.terminalRestored());
        EXPECT_EQ(escaped(t.pendingInput()), "");
      }
    }
  }
}

// With a long Esc delay, an Esc followed by a key is Alt with that key
// when it comes as a lone Esc byte (esc_delay_test.cpp), but two
// keys when it comes as the protocol's Esc: nothing waits for it.
TEST(KeyboardProtocolEsc, ClosesTheAboutBoxAtOnce) {
  Term t({.program = "colas", .env = {{"ESCDELAY", "1000"}}, .keyboardProtocol = true});
  ASSERT_TRUE(waitStarted(t, "colas"));
  t.key(Key::F1);
  ASSERT_TRUE(waitShown(t, "Estructuras de datos"));
  t.key(Key::Esc);
  t.type("x");
  ASSERT_TRUE(t.waitUntil([&] { return colasStartProblem(t); }));
  ASSERT_TRUE(t.waitIdle());
  EXPECT_TRUE(t.running());
  EXPECT_EQ(t.bells(), 0);
}

// A message box waits in a loop of its own: its Esc does not wait either.
// An Alt key (the Esc and "x" joined) would not close it.
TEST(KeyboardProtocolEsc, ClosesAMessageBoxAtOnce) {
  Term t({.program = "con_dialogo",
          .args = {"mensajes"},
          .env = {{"ESCDELAY", "1000"}},
          .keyboardProtocol = true});
  ASSERT_TRUE(waitShown(t, "Primer mensaje."));
  ASSERT_TRUE(t.waitFor("flag 1 pushed", [&] { return t.keyboardProtocolOn(); }));
  t.key(Key::Esc);
  t.type("x");
  ASSERT_TRUE(waitShown(t, "Segundo mensaje."));
  t.key(Key::Esc);
  ASSERT_TRUE(waitShown(t, "Tercer mensaje."));
  t.key(Key::Enter);
  ASSERT_TRUE(waitShown(t, "Tercer mensaje.", false));
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0));
  EXPECT_TRUE(t.terminalRestored());
}

}  // namespace
}  // namespace e2e
