// What each program shows when it starts, on the terminals we serve.
#include "programs.h"

namespace e2e {
namespace {

struct Start {
  std::string program;
  const char* term;
  bool xtermModes;  // the terminal offers the alternate screen and xterm's mouse
};

// gtest wants just letters, digits and underscores in these names: campos on xterm-256color
// becomes campos_xterm_256color.
std::string name(const ::testing::TestParamInfo<Start>& info) {
  std::string n = info.param.program + "_" + info.param.term;
  std::replace(n.begin(), n.end(), '-', '_');
  return n;
}

// The last value of each entry decides which checks the test makes on that terminal.
std::vector<Start> starts() {
  std::vector<Start> out;
  for (const auto& p : programs()) {
    out.push_back({p, "xterm-256color", true});
    out.push_back({p, "xterm", true});  // 8 colours
    out.push_back({p, "linux", false});
  }
  return out;
}

class StartUp : public ::testing::TestWithParam<Start> {};

TEST_P(StartUp, ShowsItsStartScreenAndNothingElseThenLeavesOnAltX) {
  const Start& s = GetParam();
  Term t({.program = s.program, .term = s.term});
  if (s.xtermModes) {
    ASSERT_TRUE(t.waitUntil(
        allOf([&] { return startProblem(t, s.program); }, [&] { return runningModesProblem(t); })));
  } else {
    // Where the terminal has no alternate screen, runningModesProblem could not pass, so only the
    // picture and the hidden cursor are checked.
    ASSERT_TRUE(t.waitUntil([&] { return startProblem(t, s.program); }));
    EXPECT_FALSE(t.cursorVisible());
  }
  ASSERT_TRUE(t.waitIdle());
  // Checked again once output has stopped, as anything written after the first match could have
  // spoiled the screen.
  EXPECT_EQ(startProblem(t, s.program), "");
  EXPECT_EQ(t.bells(), 0);
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0));
  EXPECT_TRUE(t.terminalRestored());
}

INSTANTIATE_TEST_SUITE_P(Programs, StartUp, ::testing::ValuesIn(starts()), name);

}  // namespace
}  // namespace e2e
