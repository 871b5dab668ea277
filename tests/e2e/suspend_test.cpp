// Ctrl+Z gives the terminal back to the shell; `fg` brings the whole screen
// back. In a terminal that speaks the keyboard protocol, where Ctrl+Z comes
// as its sequence, the protocol's mode is popped for the shell and pushed
// again on `fg`.
#include "programs.h"

namespace e2e {
namespace {

struct Suspension {
  const char* name;
  std::function<void(Term&)> act;
};

const Suspension kSuspensions[] = {
    {"CtrlZ", [](Term& t) { t.ctrl('z'); }},
    {"SIGTSTP", [](Term& t) { t.signal(SIGTSTP); }},
};

// The program, the way it is suspended, and whether the terminal speaks the
// keyboard protocol.
class Suspend : public ::testing::TestWithParam<std::tuple<std::string, int, bool>> {
 protected:
  Options options(std::string shellText = "") const {
    const auto& [program, i, keyboardProtocol] = GetParam();
    return {.program = program,
            .shellText = std::move(shellText),
            .keyboardProtocol = keyboardProtocol};
  }
};

TEST_P(Suspend, GivesTheTerminalBackAndRedrawsOnContinue) {
  const auto& [program, i, keyboardProtocol] = GetParam();
  Term t(options("$ " + program + "\r\n"));
  ASSERT_TRUE(t.waitUntil(
      allOf([&] { return startProblem(t, program); }, [&] { return runningModesProblem(t); })));
  kSuspensions[i].act(t);
  ASSERT_TRUE(t.waitStopped());
  EXPECT_TRUE(t.terminalRestored());
  EXPECT_EQ(t.rowText(1).substr(0, program.size() + 2), "$ " + program);

  t.resume();
  ASSERT_TRUE(t.waitContinued());
  ASSERT_TRUE(t.waitUntil(
      allOf([&] { return startProblem(t, program); }, [&] { return runningModesProblem(t); })));
  EXPECT_EQ(t.bells(), 0);
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0));
  EXPECT_TRUE(t.terminalRestored());
}

// The user resizes the terminal while at the shell, then brings the
// program back.
TEST_P(Suspend, ContinuesAtTheSizeTheTerminalHasNow) {
  const auto& [program, i, keyboardProtocol] = GetParam();
  Term t(options());
  ASSERT_TRUE(t.waitUntil([&] { return startProblem(t, program); }));
  kSuspensions[i].act(t);
  ASSERT_TRUE(t.waitStopped());
  t.resize(60, 20);
  t.resume();
  ASSERT_TRUE(t.waitUntil([&] { return noticeProblem(t); }));
  t.ctrl('z');
  ASSERT_TRUE(t.waitStopped());
  t.resize(100, 30);
  t.resume();
  ASSERT_TRUE(t.waitUntil(
      allOf([&] { return startProblem(t, program); }, [&] { return outsideBlankProblem(t); })));
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0));
}

// Suspended in the middle of a drag: the release happens while tracking is
// off and is never reported. Back in the foreground the button counts as
// released, so keys are taken at once.
TEST_P(Suspend, DuringADragThenKeysAreTakenAtOnce) {
  const auto& [program, i, keyboardProtocol] = GetParam();
  Term t(options());
  ASSERT_TRUE(t.waitUntil([&] { return startProblem(t, program); }));
  t.press(40, 2);
  t.drag(41, 3);
  ASSERT_TRUE(t.waitIdle());
  kSuspensions[i].act(t);
  ASSERT_TRUE(t.waitStopped());
  t.resume();
  ASSERT_TRUE(t.waitContinued());
  ASSERT_TRUE(t.waitUntil([&] { return runningModesProblem(t); }));
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0, 2s));
  EXPECT_TRUE(t.terminalRestored());
}

INSTANTIATE_TEST_SUITE_P(Programs, Suspend,
                         ::testing::Combine(::testing::ValuesIn(programs()),
                                            ::testing::Range(0, int(std::size(kSuspensions))),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "_" +
                                  kSuspensions[std::get<1>(info.param)].name +
                                  (std::get<2>(info.param) ? "_KeyboardProtocol" : "");
                         });

}  // namespace
}  // namespace e2e
