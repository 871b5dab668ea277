// arboles's clock and dates at the hours and days where a clock or a date
// written by hand goes wrong: midnight, the last second before ten o'clock
// (the hour's leading blank), the last second of the day, and the 29th of
// February. The program's wall clock is set for it alone.
#include "programs.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// A test's name from the clock it starts at: "2026_12_18_09_59_59".
template <typename Case>
std::string clockName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = info.param.clock;
  for (char& c : name) {
    if (c < '0' || c > '9') c = '_';
  }
  return name;
}

// The clock on the status line (columns 2 to 9) reads `shown`, in black
// on light grey (a blank's foreground never shows).
std::string clockProblem(const Term& t, const std::string& shown) {
  if (auto p = t.textProblem(2, 25, shown); !p.empty()) return p;
  for (int x = 2; x <= 9; ++x) {
    const Cell c = t.cell(x, 25);
    if (c.bg != 7 || (!c.blank() && c.fg != 0)) return cellProblem(t, x, 25, 0, 7);
  }
  return "";
}

// With the clock standing still: the status line's clock, and the date the
// new invoice's form proposes.
struct Instant {
  const char* clock;
  const char* shown;
  const char* date;
};

class StoppedClock : public ::testing::TestWithParam<Instant> {};

TEST_P(StoppedClock, ClockAndFormDate) {
  const Instant& i = GetParam();
  Term t({.program = "con_dialogo", .clock = i.clock, .clockStopped = true});
  ASSERT_TRUE(t.waitForText(21, 3, "\u2550[\u25A0]\u2550 Nueva factura... "));
  EXPECT_TRUE(t.waitForText(46, 4, std::string("Fecha: ") + i.date));
  EXPECT_TRUE(t.waitUntil([&] { return clockProblem(t, i.shown); }));
}

INSTANTIATE_TEST_SUITE_P(Instants, StoppedClock,
                         ::testing::Values(Instant{"2026-12-18 00:00:00", " 0:00:00", "18/12/2026"},
                                           Instant{"2026-12-18 09:59:59", " 9:59:59", "18/12/2026"},
                                           Instant{"2026-12-31 23:59:59", "23:59:59", "31/12/2026"},
                                           Instant{"2028-02-29 00:00:00", " 0:00:00", "29/02/2028"},
                                           Instant{"2028-02-29 12:00:00", "12:00:00",
                                                   "29/02/2028"}),
                         clockName<Instant>);

// With the clock running: the second at which the hour gains or loses a
// digit. The status line shows the new time whole, the hour's first
// column blank or a digit as it should be.
struct Tick {
  const char* clock;  // a second before the change
  const char* after;
};

class RunningClock : public ::testing::TestWithParam<Tick> {};

TEST_P(RunningClock, TheHourGainsOrLosesADigit) {
  const Tick& k = GetParam();
  Term t({.program = "arboles", .clock = k.clock});
  ASSERT_TRUE(waitStarted(t, "arboles"));
  EXPECT_TRUE(t.waitUntil([&] { return clockProblem(t, k.after); }, 5s));
  EXPECT_EQ(desktopProblem(t), "");
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0));
}

INSTANTIATE_TEST_SUITE_P(Ticks, RunningClock,
                         ::testing::Values(Tick{"2026-12-18 09:59:59", "10:00:00"},
                                           Tick{"2026-12-31 23:59:59", " 0:00:00"}),
                         clockName<Tick>);

}  // namespace
}  // namespace e2e
