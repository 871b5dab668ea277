// Every way out gives the terminal back as it was found, with the status a
// shell expects, and leaves nothing behind for the shell to read; in a
// terminal that speaks the keyboard protocol too, where keys come as its
// sequences and the protocol's mode must be popped on the way out.
#include "programs.h"

namespace e2e {
namespace {

// A program started from a shell prompt, showing its start screen.
Options fromShell(const std::string& program, bool keyboardProtocol = false) {
  return {.program = program,
          .shellText = "$ " + program + "\r\n",
          .keyboardProtocol = keyboardProtocol};
}

// The name a test case gets for the terminal's kind.
std::string terminalKind(bool keyboardProtocol) {
  return keyboardProtocol ? "_KeyboardProtocol" : "";
}

// After the program is gone: the user's shell screen is back, with nothing
// of the program on it and nothing left for the shell to read.
void expectShellScreenBack(Term& t, const std::string& program) {
  EXPECT_TRUE(t.terminalRestored());
  EXPECT_EQ(t.rowText(1).substr(0, program.size() + 2), "$ " + program);
  EXPECT_FALSE(contains(t.screenText(), "▒")) << t.dump();
  EXPECT_EQ(escaped(t.pendingInput()), "");
}

struct Ending {
  const char* name;
  std::function<void(Term&)> act;
  int status;
};

const Ending kEndings[] = {
    {"AltX", [](Term& t) { t.alt('x'); }, 0},
    {"CtrlC", [](Term& t) { t.ctrl('c'); }, 130},
    {"CtrlBackslash", [](Term& t) { t.ctrl('\\'); }, 131},
    {"SIGINT", [](Term& t) { t.signal(SIGINT); }, 130},
    {"SIGTERM", [](Term& t) { t.signal(SIGTERM); }, 143},
    {"SIGHUP", [](Term& t) { t.signal(SIGHUP); }, 129},
};

class Ends : public ::testing::TestWithParam<std::tuple<std::string, int, bool>> {};

TEST_P(Ends, WithItsStatusAndTheTerminalRestored) {
  const auto& [program, i, keyboardProtocol] = GetParam();
  const Ending& e = kEndings[i];
  Term t(fromShell(program, keyboardProtocol));
  ASSERT_TRUE(waitStarted(t, program));
  e.act(t);
  ASSERT_TRUE(t.exitsWith(e.status));
  expectShellScreenBack(t, program);
  EXPECT_EQ(t.bells(), 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, Ends,
                         ::testing::Combine(::testing::ValuesIn(programs()),
                                            ::testing::Range(0, int(std::size(kEndings))),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "_" +
                                  kEndings[std::get<1>(info.param)].name +
                                  terminalKind(std::get<2>(info.param));
                         });

// Every other signal whose default action ends the program: the terminal
// is given back first, then the signal ends the program as its default
// action would, so the shell sees the program killed by it.
class FatalSignal : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(FatalSignal, GivesTheTerminalBackThenEndsByIt) {
  const auto& [sig, keyboardProtocol] = GetParam();
  Term t(fromShell("colas", keyboardProtocol));
  ASSERT_TRUE(waitStarted(t, "colas"));
  t.signal(sig);
  const ExitStatus st = t.waitExit();
  EXPECT_EQ(st.signal, sig) << st.describe();
  expectShellScreenBack(t, "colas");
}

INSTANTIATE_TEST_SUITE_P(Colas, FatalSignal,
                         ::testing::Combine(::testing::Values(SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                                                              SIGPROF, SIGXCPU, SIGXFSZ, SIGPWR,
                                                              SIGSTKFLT, SIGSYS, SIGTRAP, SIGPIPE,
                                                              SIGIO, SIGRTMIN, SIGRTMAX),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           const int sig = std::get<0>(info.param);
                           const std::string kind = terminalKind(std::get<1>(info.param));
                           if (sig >= SIGRTMIN) return "RT" + std::to_string(sig - SIGRTMIN) + kind;
                           return std::string(sigabbrev_np(sig)) + kind;
                         });

class Input : public ::testing::TestWithParam<std::string> {};

TEST_P(Input, LoneEscThenAltXExits) {
  Term t(fromShell(GetParam()));
  ASSERT_TRUE(waitStarted(t, GetParam()));
  t.key(Key::Esc);
  t.sleep(150ms);  // well past the time a lone Esc takes to count
  EXPECT_EQ(startProblem(t, GetParam()), "");
  t.alt('x');
  ASSERT_TRUE(t.exitsWith(0));
  expectShellScreenBack(t, GetParam());
  EXPECT_EQ(t.bells(), 0);
}

// A mouse report cut in two writes, as it arrives over a slow link, is
// still one report: nothing of it is taken as keys, and no button stays
// held. Once more than the Esc and one byte came, the rest may come well
// after the Esc delay; a cut right after them is an Esc or an Alt key
// until the rest comes, so there a slow link needs a longer ESCDELAY.
TEST_P(Input, MouseReportsSplitAcrossReadsAreNotGarbled) {
  // Inside the window that is active at start-up, where a click changes
  // nothing (the empty desktop in arboles).
  const std::string press = mouseReport(MouseAction::Press, 20, 10);
  const std::string release = mouseReport(MouseAction::Release, 20, 10);
  for (std::size_t cut : {1u, 2u, 3u, 5u, 7u, 10u}) {
    SCOPED_TRACE("cut after " + escaped(press.substr(0, cut)));
    Options o = fromShell(GetParam());
    if (cut <= 2) o.env.emplace_back("ESCDELAY", "500");
    Term t(o);
    ASSERT_TRUE(waitStarted(t, GetParam()));
    // Both reports cut, then the press whole and the release cut: a release
    // lost would keep the button held and the keys waiting.
    const auto sendCut = [&](const std::string& report) {
      t.send(report.substr(0, cut));
      t.sleep(100ms);
      t.send(report.substr(cut));
    };
    sendCut(press);
    sendCut(release);
    t.send(press);
    sendCut(release);
    t.sleep(100ms);
    EXPECT_EQ(startProblem(t, GetParam()), "");
    t.alt('x');
    ASSERT_TRUE(t.exitsWith(0));
    EXPECT_EQ(t.bells(), 0);
    EXPECT_TRUE(t.terminalRestored());
  }
}

std::string burst(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    s += mouseReport(MouseAction::Press, 1 + i % 80, 2 + i % 23);
    s += mouseReport(MouseAction::Drag, 2 + i % 79, 2 + i % 23);
    s += mouseReport(MouseAction::Release, 2 + i % 79, 2 + i % 23);
  }
  return s;
}

// Nothing of a mouse report reaches the shell: neither echoed on its screen
// nor left queued for it to read.
void expectNoReportSpilled(Term& t) {
  const std::size_t left = t.leftAltScreenAt();
  ASSERT_NE(left, std::string::npos);
  EXPECT_FALSE(contains(t.raw().substr(left), "[<")) << escaped(t.raw().substr(left));
  EXPECT_EQ(escaped(t.pendingInput()), "");
}

// Reports the terminal sent before it knew the program was leaving are
// already queued when the program takes Alt+X.
TEST_P(Input, ReportsQueuedBehindAltXDoNotSpill) {
  Term t(fromShell(GetParam()));
  ASSERT_TRUE(waitStarted(t, GetParam()));
  t.send("\x1bx" + burst(20));
  ASSERT_TRUE(t.exitsWith(0));
  EXPECT_TRUE(t.terminalRestored());
  expectNoReportSpilled(t);
}

// A mouse kept moving while the program leaves: the terminal reports
// motion, as fast as it can, until it sees tracking turned off.
TEST_P(Input, ReportsArrivingWhileLeavingDoNotSpill) {
  Term t(fromShell(GetParam()));
  ASSERT_TRUE(waitStarted(t, GetParam()));
  t.alt('x');
  // Clicks on the background: a key is read only while the button is up.
  for (int i = 0; i < 5000 && t.running() && t.mouseTracking(); ++i) {
    if (i % 2 == 0)
      t.press(1 + i % 80, 2 + i % 23);
    else
      t.release(1 + i % 80, 2 + i % 23);
  }
  ASSERT_TRUE(t.exitsWith(0));
  EXPECT_TRUE(t.terminalRestored());
  expectNoReportSpilled(t);
}

INSTANTIATE_TEST_SUITE_P(Programs, Input, ::testing::ValuesIn(programs()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace e2e
