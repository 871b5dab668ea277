// The desktop in a real terminal: the menu by mouse and by Alt, the command
// keys, the shared commands, the status element of each program and the
// wheel where there is nothing to scroll; with the keys as a terminal sends
// them without the keyboard protocol, and as one that speaks it does.
#include <sstream>

#include "programs.h"

namespace e2e {
namespace {

// The program, and whether the terminal speaks the keyboard protocol.
class Desktop : public ::testing::TestWithParam<std::tuple<std::string, bool>> {
 protected:
  void SetUp() override {
    term = std::make_unique<Term>(
        Options{.program = program(), .keyboardProtocol = std::get<1>(GetParam())});
    ASSERT_TRUE(waitStarted(t(), program()));
  }
  Term& t() { return *term; }
  const std::string& program() const { return std::get<0>(GetParam()); }

  // Waits until `text` shows (or, with `shown` false, no longer shows).
  ::testing::AssertionResult waitShown(std::string_view text, bool shown = true) {
    return e2e::waitShown(t(), text, shown);
  }
  // The cell's background, once the screen has settled.
  int backAt(Place p) {
    EXPECT_TRUE(t().waitIdle());
    return t().cell(p.x, p.y).bg;
  }
  // The screen is as the program started, and nothing rang.
  void expectStartBack() {
    EXPECT_TRUE(t().waitUntil([&] { return startProblem(t(), program()); }));
    EXPECT_EQ(t().bells(), 0);
  }
  // Closes the windows the program opened at start-up the way a user would,
  // by "Cerrar Todas" in the "Ventana" menu, leaving the empty desktop.
  void closeStartWindows() {
    if (!opensWindowsAtStart(program())) return;
    t().alt('v');
    ASSERT_TRUE(waitShown("Cerrar Todas"));
    t().type("o");
    ASSERT_TRUE(t().waitUntil([&] { return desktopProblem(t()); }));
  }

  std::unique_ptr<Term> term;
};

constexpr int kGreen = 2;

// Pressing a bar item opens its pull-down; releasing on it keeps it open
// for the keyboard, where the arrows walk it and Esc closes it.
TEST_P(Desktop, MenuByMouseThenArrows) {
  const Place ventana = find(t(), "Ventana", 1, 1);
  ASSERT_TRUE(ventana);
  t().press(ventana.x, 1);
  ASSERT_TRUE(waitShown("Zoom"));
  EXPECT_EQ(backAt(ventana), kGreen);
  const Place zoom = find(t(), "Zoom");
  EXPECT_NE(backAt(zoom), kGreen) << "no item is lit before the pointer reaches one";
  t().release(ventana.x, 1);
  t().key(Key::Down);
  ASSERT_TRUE(t().waitFor("Zoom lit", [&] { return t().cell(zoom.x, zoom.y).bg == kGreen; }));
  t().key(Key::Esc);
  expectStartBack();
}

// Alt and a bar hot key open a pull-down; Right and Left move across the bar.
TEST_P(Desktop, MenuByAltAndHotKey) {
  t().alt('v');
  ASSERT_TRUE(waitShown("Zoom"));
  t().key(Key::Right);
  ASSERT_TRUE(waitShown("Acerca de..."));
  ASSERT_TRUE(waitShown("Zoom", false));
  t().key(Key::Left);
  ASSERT_TRUE(waitShown("Zoom"));
  ASSERT_TRUE(waitShown("Acerca de...", false));
  t().key(Key::Esc);
  expectStartBack();
}

// With no window open, F5 does nothing and Alt+F3 ends the program.
TEST_P(Desktop, F5ThenAltF3WithNoWindow) {
  closeStartWindows();
  t().key(Key::F5);
  ASSERT_TRUE(t().waitIdle());
  EXPECT_EQ(desktopProblem(t()), "");
  EXPECT_EQ(t().bells(), 0);
  t().key(Key::F3, kAlt);
  EXPECT_TRUE(t().exitsWith(0));
  EXPECT_TRUE(t().terminalRestored());
}

// The system menu: "Redibujar" draws the start screen again, whole, on a
// terminal that lost what it showed; "Cerrar programa" ends the program.
TEST_P(Desktop, RedrawThenCloseFromTheSystemMenu) {
  ASSERT_TRUE(redrawOnAWipedScreen(t()));
  expectStartBack();

  const Place sistema = find(t(), "\u2261", 1, 1);
  t().click(sistema.x, 1);
  ASSERT_TRUE(waitShown("Cerrar programa"));
  const Place cerrar = find(t(), "Cerrar programa");
  t().click(cerrar.x, cerrar.y);
  EXPECT_TRUE(t().exitsWith(0));
  EXPECT_TRUE(t().terminalRestored());
  EXPECT_EQ(t().bells(), 0);
}

// arboles keeps a clock at the left of the status line, campos the free
// memory; colas shows nothing there.
TEST_P(Desktop, StatusElement) {
  const std::string left = t().text(2, 25, 8);
  if (program() == "arboles") {
    // "hh:mm:ss", the hour with a leading blank below 10.
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    ASSERT_TRUE(left.size() == 8 && (left[0] == ' ' || digit(left[0])) && digit(left[1]) &&
                left[2] == ':' && digit(left[3]) && digit(left[4]) && left[5] == ':' &&
                digit(left[6]) && digit(left[7]))
        << left;
    EXPECT_TRUE(t().waitFor(
        "the clock to tick", [&] { return t().text(2, 25, 8) != left; }, 3s));
    // Black on light grey; a blank's foreground never shows, so the writer
    // need not send it (the hour's leading blank before 10 o'clock).
    for (int x = 2; x <= 9; ++x) {
      const Cell c = t().cell(x, 25);
      if (!c.chars.empty() && c.chars != U" ") {
        EXPECT_EQ(c.fg, 0) << "column " << x;
      }
      EXPECT_EQ(c.bg, 7) << "column " << x;
    }
  } else if (program() == "campos") {
    EXPECT_EQ(t().text(2, 25, 10), "Mem: 60   ");
  } else {
    EXPECT_EQ(t().text(2, 25, 8), "        ");
  }
}

// The wheel turned anywhere on the start screen, whose windows hold nothing
// to scroll, with and without modifiers, and over an open pull-down, types
// nothing, moves nothing and rings nothing; the keys go on working and the
// terminal comes back as it was.
TEST_P(Desktop, WheelOnTheStartScreenChangesNothing) {
  for (const auto& [x, y] : {std::pair{40, 12}, {5, 4}, {40, 1}, {70, 25}, {80, 24}}) {
    t().wheel(x, y, 2);
    t().wheel(x, y, -3);
    t().wheel(x, y, 1, kShift | kAlt | kCtrl);
  }
  ASSERT_TRUE(t().waitIdle());
  expectStartBack();

  // Rows 1 to 24 (the status line of arboles has its clock), each cell's
  // text and colours.
  const auto screen = [&] {
    std::ostringstream os;
    for (int y = 1; y <= 24; ++y)
      for (int x = 1; x <= 80; ++x) os << t().cell(x, y) << '\n';
    return os.str();
  };
  t().alt('v');
  ASSERT_TRUE(waitShown("Zoom"));
  ASSERT_TRUE(t().waitIdle());
  const std::string open = screen();
  const Place zoom = find(t(), "Zoom");
  t().wheel(zoom.x, zoom.y, 1);
  t().wheel(zoom.x, zoom.y + 1, -2);
  ASSERT_TRUE(t().waitIdle());
  EXPECT_EQ(screen(), open) << "the pull-down as it was";
  t().key(Key::Esc);
  expectStartBack();

  t().alt('x');
  EXPECT_TRUE(t().exitsWith(0));
  EXPECT_TRUE(t().terminalRestored());
}

INSTANTIATE_TEST_SUITE_P(Programs, Desktop,
                         ::testing::Combine(::testing::ValuesIn(programs()), ::testing::Bool()),
                         [](const auto& info) {
                           return std::get<0>(info.param) +
                                  (std::get<1>(info.param) ? "_KeyboardProtocol" : "");
                         });

}  // namespace
}  // namespace e2e
