// The screen in terminals of other sizes, and when the size changes.
#include "programs.h"

namespace e2e {
namespace {

struct Size {
  int cols, rows;
};

std::string sizeName(const std::string& program, Size s) {
  return program + "_" + std::to_string(s.cols) + "x" + std::to_string(s.rows);
}

class Larger : public ::testing::TestWithParam<std::tuple<std::string, Size>> {};

TEST_P(Larger, DrawsTopLeftAndLeavesTheRestBlank) {
  const auto& [program, size] = GetParam();
  Term t({.program = program, .cols = size.cols, .rows = size.rows});
  ASSERT_TRUE(t.waitUntil(
      allOf([&] { return startProblem(t, program); }, [&] { return runningModesProblem(t); })));
  ASSERT_TRUE(t.waitIdle());
  EXPECT_EQ(outsideBlankProblem(t), "");
  EXPECT_EQ(startProblem(t, program), "");
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Larger,
    ::testing::Combine(::testing::ValuesIn(programs()),
                       ::testing::Values(Size{81, 26}, Size{100, 30}, Size{200, 60})),
    [](const auto& info) { return sizeName(std::get<0>(info.param), std::get<1>(info.param)); });

class Smaller : public ::testing::TestWithParam<std::tuple<std::string, Size>> {};

// Too small in either direction: a notice, and the program keeps running;
// once the terminal is large enough, the whole start screen.
TEST_P(Smaller, ShowsANoticeUntilLargeEnough) {
  const auto& [program, size] = GetParam();
  Term t({.program = program, .cols = size.cols, .rows = size.rows});
  ASSERT_TRUE(t.waitUntil([&] { return noticeProblem(t); }));
  ASSERT_TRUE(t.waitIdle());
  EXPECT_EQ(noticeProblem(t), "");
  EXPECT_TRUE(t.running());
  t.resize(80, 25);
  ASSERT_TRUE(t.waitUntil([&] { return startProblem(t, program); }));
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0));
  EXPECT_TRUE(t.terminalRestored());
  EXPECT_EQ(t.bells(), 0);
}

// Clicks on the notice reach nothing it hides: not a window's close
// button, not the "≡" menu and its "Cerrar programa"; they ring no bell.
TEST_P(Smaller, ClicksOnTheNoticeChangeNothing) {
  const auto& [program, size] = GetParam();
  Term t({.program = program, .cols = size.cols, .rows = size.rows});
  ASSERT_TRUE(t.waitUntil([&] { return noticeProblem(t); }));
  // The close button of colas's "Cajas", the "≡" bar item, then where its
  // pull-down shows "Cerrar programa".
  for (const auto& [x, y] : {std::pair{4, 2}, {3, 1}, {8, 5}, {3, 1}, {8, 5}}) {
    t.click(x, y);
    t.sleep(20ms);
  }
  ASSERT_TRUE(t.waitIdle());
  EXPECT_TRUE(t.running());
  EXPECT_EQ(noticeProblem(t), "");
  t.resize(80, 25);
  ASSERT_TRUE(t.waitUntil([&] { return startProblem(t, program); }));
  EXPECT_EQ(t.bells(), 0);
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0));
}

// Keys typed while the notice is up act on nothing it hides, Alt+X
// included: they are dropped, and the terminal rings once for the lot.
TEST_P(Smaller, KeysOnTheNoticeActOnNothing) {
  const auto& [program, size] = GetParam();
  Term t({.program = program, .cols = size.cols, .rows = size.rows});
  ASSERT_TRUE(t.waitUntil([&] { return noticeProblem(t); }));
  ASSERT_TRUE(t.waitIdle());
  t.send(
      "\x1bx\x1b"
      "a1\r \x1bOP");  // Alt+X, Alt+A, 1, Enter, Space, F1
  ASSERT_TRUE(t.waitFor("a bell", [&] { return t.bells() >= 1; }));
  ASSERT_TRUE(t.waitIdle());
  EXPECT_EQ(t.bells(), 1);
  EXPECT_TRUE(t.running());
  EXPECT_EQ(noticeProblem(t), "");
  t.resize(80, 25);
  ASSERT_TRUE(t.waitUntil([&] { return startProblem(t, program); }));
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0));
}

// Ctrl+C still ends the program behind the notice, also where the
// terminal sends it as a key of the keyboard protocol rather than the
// kernel as a signal.
TEST(Smaller, CtrlCBehindTheNoticeStillEnds) {
  for (const bool protocol : {false, true}) {
    SCOPED_TRACE(protocol ? "keyboard protocol" : "plain");
    Term t({.program = "arboles", .cols = 60, .rows = 20, .keyboardProtocol = protocol});
    ASSERT_TRUE(t.waitUntil([&] { return noticeProblem(t); }));
    ASSERT_TRUE(t.waitIdle());
    EXPECT_EQ(t.keyboardFlags() != 0, protocol);  // Ctrl+C comes as a key
    t.ctrl('c');
    EXPECT_TRUE(t.exitsWith(130));
    EXPECT_TRUE(t.terminalRestored());
    EXPECT_EQ(t.bells(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Smaller,
    ::testing::Combine(::testing::ValuesIn(programs()),
                       ::testing::Values(Size{60, 20}, Size{79, 25}, Size{80, 24})),
    [](const auto& info) { return sizeName(std::get<0>(info.param), std::get<1>(info.param)); });

class Resize : public ::testing::TestWithParam<std::string> {};

// Each change redraws everything: the emulated screen is wiped first, so
// only what the program sends after the change is seen.
TEST_P(Resize, WhileRunningRedrawsTheWholeScreen) {
  Term t({.program = GetParam()});
  ASSERT_TRUE(t.waitUntil([&] { return startProblem(t, GetParam()); }));

  struct Step {
    Size size;
    bool fits;
  } steps[] = {{{100, 30}, true}, {{60, 20}, false}, {{80, 25}, true},
               {{79, 30}, false}, {{120, 40}, true}, {{80, 25}, true}};
  for (const auto& s : steps) {
    SCOPED_TRACE(std::to_string(s.size.cols) + "x" + std::to_string(s.size.rows));
    t.wipeScreen();
    t.resize(s.size.cols, s.size.rows);
    if (s.fits) {
      ASSERT_TRUE(t.waitUntil(allOf([&] { return startProblem(t, GetParam()); },
                                    [&] { return outsideBlankProblem(t); })));
    } else {
      ASSERT_TRUE(t.waitUntil([&] { return noticeProblem(t); }));
    }
  }
  // A SIGWINCH without a change of size redraws too.
  t.wipeScreen();
  t.signal(SIGWINCH);
  ASSERT_TRUE(t.waitUntil([&] { return startProblem(t, GetParam()); }));

  EXPECT_EQ(runningModesProblem(t), "");
  EXPECT_EQ(t.bells(), 0);
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0));
  EXPECT_TRUE(t.terminalRestored());
}

INSTANTIATE_TEST_SUITE_P(Programs, Resize, ::testing::ValuesIn(programs()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace e2e
