// ESCDELAY reaches the program: over a slow link, where Alt+X arrives as an
// Esc and, a while later, the X, a long enough delay still reads Alt+X.
// (How soon a lone Esc acts is measured by bench_esc, not asserted here.)
#include "programs.h"

namespace e2e {
namespace {

class EscDelay : public ::testing::TestWithParam<std::string> {};

TEST_P(EscDelay, ALongDelayJoinsAnAltKeyCutInTwo) {
  Term t({.program = GetParam(), .env = {{"ESCDELAY", "1000"}}});
  ASSERT_TRUE(t.waitUntil([&] { return startProblem(t, GetParam()); }));
  t.key(Key::Esc);
  t.sleep(200ms);  // far past the default delay, well within this one
  t.type("x");
  ASSERT_TRUE(t.exitsWith(0));
  EXPECT_TRUE(t.terminalRestored());
  EXPECT_EQ(t.bells(), 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, EscDelay, ::testing::ValuesIn(programs()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace e2e
