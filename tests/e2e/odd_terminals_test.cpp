// Terminals that misbehave or are set up oddly: one that stops reading,
// one left non-blocking that reads slowly, a flood of input, a terminal
// that is not the program's controlling terminal, TERM values that name no
// terminal. The program ends when told, loses nothing it draws, stays
// within its memory, and gives the terminal back.
#include <sstream>

#include "programs.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// The terminal stops reading (frozen, or a stalled link) while the program
// has a frame to send: redraws are asked for until the terminal's buffer
// is full, and one more leaves the program in the middle of a frame.
void blockOutput(Term& t) {
  t.throttleOutput(0);
  for (int i = 0; i < 500 && !t.outputFull(); ++i) {
    t.signal(SIGWINCH);
    t.sleep(5ms);
  }
  ASSERT_TRUE(t.outputFull()) << "the program's output never filled the terminal's buffer";
  t.signal(SIGWINCH);
  t.sleep(100ms);
  ASSERT_TRUE(t.outputFull());
}

struct Ending {
  const char* name;
  int sig;
  int status;  // as the shell reports it
};

const Ending kEndings[] = {
    {"SIGTERM", SIGTERM, 143},
    {"SIGINT", SIGINT, 130},
    {"SIGHUP", SIGHUP, 129},
    {"SIGQUIT", SIGQUIT, 131},
    {"SIGUSR1", SIGUSR1, 128 + SIGUSR1},
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class OutputBlocked : public ::testing::TestWithParam<Ending> {};

// The signal is taken at once; the restore sequence waits for the
// terminal only a little, what it had not read is thrown away, and the
// terminal is given back once it reads again. The frame the signal cut
// off may end inside a sequence: a CAN ends it before the restore.
TEST_P(OutputBlocked, ASignalEndsTheProgramWithinASecond) {
  Term t({.program = "colas"});
  ASSERT_TRUE(waitStarted(t, "colas"));
  blockOutput(t);
  if (HasFatalFailure()) return;
  const auto sent = Clock::now();
  t.signal(GetParam().sig);
  const ExitStatus st = t.waitExit(5s);
  EXPECT_LT(Clock::now() - sent, 1s);
  EXPECT_EQ(st.shellStatus(), GetParam().status) << st.describe();

  t.unthrottleOutput();
  EXPECT_TRUE(t.terminalRestored());
  const std::string& raw = t.raw();
  const std::size_t restore = raw.rfind("\x1b[?1006l");  // the first sequence of the restore
  ASSERT_NE(restore, std::string::npos);
  ASSERT_GT(restore, 0u);
  EXPECT_EQ(raw[restore - 1], '\x18') << escaped(raw.substr(restore < 40 ? 0 : restore - 40, 60));
}

INSTANTIATE_TEST_SUITE_P(Colas, OutputBlocked, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

// A suspension is not held up either (sent as a signal: Ctrl+Z would make
// the kernel throw the output away): the program stops at once, and comes
// back with the whole screen once the terminal reads again.
TEST(OutputBlocked, SIGTSTPSuspendsAtOnce) {
  Term t({.program = "colas"});
  ASSERT_TRUE(waitStarted(t, "colas"));
  blockOutput(t);
  if (HasFatalFailure()) return;
  t.signal(SIGTSTP);
  ASSERT_TRUE(t.waitStopped(1s));
  t.unthrottleOutput();
  EXPECT_TRUE(t.terminalRestored());
  t.resume();
  ASSERT_TRUE(t.waitContinued());
  ASSERT_TRUE(t.waitUntil(
      allOf([&] { return startProblem(t, "colas"); }, [&] { return runningModesProblem(t); })));
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0));
}

std::vector<Cell> screenCells(const Term& t) {
  std::vector<Cell> cells;
  for (int y = 1; y <= 25; ++y)
    for (int x = 1; x <= 80; ++x) cells.push_back(t.cell(x, y));
  return cells;
}

// The screen as the program left it, against the whole screen drawn
// afresh (a SIGWINCH redraws everything on a wiped terminal). A blank
// shows only its background.
std::string freshRedrawProblem(Term& t) {
  const std::vector<Cell> before = screenCells(t);
  t.wipeScreen();
  t.signal(SIGWINCH);
  if (!t.waitForText(3, 1, "≡") || !t.waitIdle()) return "no redraw";
  const std::vector<Cell> after = screenCells(t);
  for (std::size_t i = 0; i < after.size(); ++i) {
    const Cell& a = before[i];
    const Cell& b = after[i];
    const bool same = a.chars == b.chars && a.bg == b.bg && a.reverse == b.reverse &&
                      (b.blank() || (a.fg == b.fg && a.bold == b.bold));
    if (!same) {
      std::ostringstream os;
      os << "cell (" << i % 80 + 1 << "," << i / 80 + 1 << ") was " << a << ", drawn afresh " << b;
      return os.str();
    }
  }
  return "";
}

// A terminal left non-blocking by another program, and slower than the
// program's output: writes that find its buffer full wait for it, and
// nothing of a frame is lost or counted as drawn.
TEST(NonBlockingTerminal, ReadingSlowlyLosesNothing) {
  Term t({.program = "colas", .nonBlocking = true});
  ASSERT_TRUE(waitStarted(t, "colas"));
  // With the terminal's buffer full, "Cajas" dragged about by its title, a
  // pull-down opened and closed, and twenty elements put in the boxes;
  // then the terminal reads again, slowly.
  blockOutput(t);
  if (HasFatalFailure()) return;
  t.press(40, 2);
  for (int i = 1; i <= 150; ++i) t.drag(30 + i % 21, 2 + i % 9);
  t.release(30, 2);
  t.alt('1');
  t.key(Key::Down);
  t.key(Key::Esc);
  t.alt('a');
  t.type("2");
  t.throttleOutput(1024, 10ms);
  ASSERT_TRUE(t.waitIdle(300ms));
  t.unthrottleOutput();
  ASSERT_TRUE(t.waitIdle(300ms));
  EXPECT_EQ(freshRedrawProblem(t), "");
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0));
  EXPECT_TRUE(t.terminalRestored());
}

// Commands pasted in one piece: the program goes from one to the next
// without drawing each pull-down it opens and closes, and what it finally
// shows is the whole truth. Drawn command by command, 500 pull-downs cost
// some 500 KB.
TEST(Paste, OfCommandsIsDrawnAsABurst) {
  Term t({.program = "colas"});
  ASSERT_TRUE(waitStarted(t, "colas"));
  std::string paste;
  for (int i = 0; i < 500; ++i) paste += "\033a1";  // "Aleatorio", "1 Elemento"
  const std::size_t before = t.raw().size();
  t.send(paste);
  ASSERT_TRUE(t.waitIdle(300ms));
  EXPECT_LT(t.raw().size() - before, 50'000u);
  EXPECT_EQ(freshRedrawProblem(t), "");
}

// Keys typed as fast as the program takes them, 64 MB or three seconds'
// worth: the program reads only what its queue has room for, so its
// resident memory never grows by more than 16 MB, and it answers at once
// when the flood stops.
TEST(Flood, OfKeysKeepsMemoryFlat) {
  Term t({.program = "colas"});
  ASSERT_TRUE(waitStarted(t, "colas"));
  const long before = t.statusKb("VmRSS");
  ASSERT_GT(before, 0);
  const std::string chunk(64 * 1024, 'a');
  const auto start = Clock::now();
  for (std::size_t sent = 0; sent < 64u << 20 && Clock::now() - start < 3s; sent += chunk.size())
    t.send(chunk);
  const long peak = t.statusKb("VmHWM");
  EXPECT_LT(peak, before + 16 * 1024) << "resident " << before << " kB before the flood";
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0, 2s));
  EXPECT_TRUE(t.terminalRestored());
}

// Keys wait while the button is held, and more of them than the queue
// holds are typed: the program keeps reading (the keys that do not fit are
// lost), so the release behind them still arrives and frees the keyboard.
TEST(Flood, OfKeysWithTheButtonHeldLetsTheReleaseThrough) {
  Term t({.program = "colas"});
  ASSERT_TRUE(waitStarted(t, "colas"));
  t.press(40, 12);
  t.send(std::string(64 * 1024, 'a'));
  t.release(40, 12);
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0, 5s));
}

// Started on a terminal that is not its controlling terminal, the program
// sees no SIGINT for Ctrl+C and no SIGWINCH: it reads Ctrl+C itself, and
// notices a new size when it wakes.
TEST(NoControllingTerminal, CtrlCEndsTheProgram) {
  Term t({.program = "colas", .controllingTerminal = false});
  ASSERT_TRUE(waitStarted(t, "colas"));
  t.ctrl('c');
  EXPECT_TRUE(t.exitsWith(130));
  EXPECT_TRUE(t.terminalRestored());
}

TEST(NoControllingTerminal, ANewSizeIsNoticed) {
  Term t({.program = "colas", .controllingTerminal = false});
  ASSERT_TRUE(waitStarted(t, "colas"));
  t.wipeScreen();
  t.resize(100, 30);
  ASSERT_TRUE(t.waitUntil(
      allOf([&] { return colasStartProblem(t); }, [&] { return outsideBlankProblem(t); })));
  t.resize(60, 20);
  ASSERT_TRUE(t.waitUntil([&] { return noticeProblem(t); }));
  // Keys behind the notice are dropped: large enough again, Alt+X leaves.
  t.wipeScreen();
  t.resize(80, 25);
  ASSERT_TRUE(t.waitUntil([&] { return colasStartProblem(t); }));
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0));
  EXPECT_TRUE(t.terminalRestored());
}

// TERM empty, unknown, absurd or too long to look up: the program says the
// terminal is unknown (not that the terminfo database is missing), and
// ends with status 1, leaving the terminal as it was.
TEST(OddTerm, SaysTheTerminalIsUnknown) {
  for (const std::string& term :
       {std::string(), std::string("no-such-terminal"), std::string("../../../etc/passwd"),
        std::string(300, 'x'), std::string(5000, 'x')}) {
    SCOPED_TRACE("TERM=\"" + term.substr(0, 20) + "\"");
    Term t({.program = "colas", .term = term});
    ASSERT_TRUE(t.exitsWith(1));
    EXPECT_TRUE(contains(t.raw(), "terminal desconocido")) << escaped(t.raw());
    EXPECT_FALSE(contains(t.raw(), "base de datos")) << escaped(t.raw());
    EXPECT_TRUE(t.terminalRestored());
  }
}

}  // namespace
}  // namespace e2e
