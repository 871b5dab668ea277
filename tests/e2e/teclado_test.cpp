// What the mouse does, done by keyboard in a real terminal: F6 and
// Shift+F6 through the windows (a minimized one coming back to its size),
// Ctrl+F5 moving and resizing within a drag's limits and Esc putting the
// window back, F10, the help window on Shift+F1, and Shift+Tab in
// arboles's form; with the keys as a terminal sends them without the
// keyboard protocol and as one that speaks it does.
#include "programs.h"

namespace e2e {
namespace {

class Teclado : public ::testing::TestWithParam<bool> {
 protected:
  void start(const std::string& program) {
    term = std::make_unique<Term>(Options{.program = program, .keyboardProtocol = GetParam()});
    ASSERT_TRUE(waitStarted(t(), program));
  }
  Term& t() { return *term; }
  // The cell (x, y) shows `glyph`.
  ::testing::AssertionResult waitAt(int x, int y, std::string_view glyph) {
    return t().waitUntil([=, this] { return t().textProblem(x, y, glyph); });
  }

  std::unique_ptr<Term> term;
};

constexpr char kDoubleCorner[] = "\u2554";  // ╔, the active window's frame
constexpr char kSingleCorner[] = "\u250C";  // ┌, another's, or the moving look

// colas's "Cajas" (rows 2 to 15) on top of "Mensajes" (rows 16 to 24).
TEST_P(Teclado, TheWindowsRoundAndMovedByKeyboard) {
  start("colas");
  t().click(74, 2);  // the minimize button of "Cajas"
  ASSERT_TRUE(waitAt(1, 3, "\u255A"));  // ╚: a minimized window is two rows high
  t().key(Key::F6);                      // "Mensajes" from the bottom to the top
  ASSERT_TRUE(waitAt(1, 16, kDoubleCorner));
  t().key(Key::F6);  // "Cajas", back to its size
  ASSERT_TRUE(waitAt(1, 15, "\u255A"));
  ASSERT_TRUE(waitAt(1, 16, kSingleCorner));
  t().key(Key::F6, kShift);  // "Cajas" to the bottom
  ASSERT_TRUE(waitAt(1, 16, kDoubleCorner));
  t().key(Key::F6, kShift);
  ASSERT_TRUE(waitAt(1, 2, kDoubleCorner));

  // Ctrl+F5 in the moving look, its keys on the status line; Up finds row
  // 2 the top, the corner stops at 16 x 2; Esc puts it all back.
  t().key(Key::F5, kCtrl);
  ASSERT_TRUE(waitAt(1, 2, kSingleCorner));
  ASSERT_TRUE(waitShown(t(), "Flechas mueve"));
  t().key(Key::Up);
  for (int i = 0; i < 3; ++i) t().key(Key::Down);
  for (int i = 0; i < 70; ++i) t().key(Key::Left, kShift);
  for (int i = 0; i < 20; ++i) t().key(Key::Up, kShift);
  ASSERT_TRUE(t().waitUntil(allOf([&] { return t().textProblem(1, 5, "\u250C"); },
                                  [&] { return t().textProblem(16, 5, "\u2510"); },
                                  [&] { return t().textProblem(1, 6, "\u2514"); })));
  t().key(Key::Esc);
  ASSERT_TRUE(t().waitUntil([&] { return colasStartProblem(t()); }));

  // Enter keeps the place.
  t().key(Key::F5, kCtrl);
  t().key(Key::Down);
  t().key(Key::Enter);
  ASSERT_TRUE(waitAt(1, 3, kDoubleCorner));
  ASSERT_TRUE(waitShown(t(), "Flechas mueve", false));
  EXPECT_EQ(t().bells(), 0);
}

// F10 opens "≡" and closes it again; Shift+F1 opens the help, which
// scrolls, and Esc closes it.
TEST_P(Teclado, F10AndTheHelpWindow) {
  start("colas");
  t().key(Key::F10);
  ASSERT_TRUE(waitShown(t(), "Redibujar"));
  t().key(Key::F10);
  ASSERT_TRUE(waitShown(t(), "Redibujar", false));
  t().key(Key::F1, kShift);
  ASSERT_TRUE(t().waitUntil(allOf([&] { return t().textProblem(5, 4, "Qué enseña"); },
                                  [&] { return cellProblem(t(), 5, 4, 14, 1); })));
  EXPECT_TRUE(find(t(), "Ayuda", 3, 3)) << "the window's title";
  t().key(Key::PageDown);
  ASSERT_TRUE(waitShown(t(), "Qué enseña", false));
  t().key(Key::Esc);
  ASSERT_TRUE(t().waitUntil([&] { return colasStartProblem(t()); }));
  EXPECT_EQ(t().bells(), 0);
}

// Shift+Tab goes back a field of arboles's form; the desktop's keys do
// nothing inside it.
TEST_P(Teclado, ShiftTabInTheForm) {
  start("arboles");
  ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
  ASSERT_TRUE(waitShown(t(), "Crear un nuevo cliente..."));
  t().type("Ana");
  t().key(Key::Tab);
  t().type("Sur");
  t().key(Key::Tab, kShift);
  t().key(Key::F6);
  t().key(Key::F5, kCtrl);
  t().key(Key::F1, kShift);
  t().type("s");
  t().key(Key::Enter);
  ASSERT_TRUE(waitShown(t(), "Crear un nuevo cliente...", false));
  ASSERT_TRUE(waitShown(t(), "Anas"));
  EXPECT_FALSE(find(t(), "Ayuda", 2, 24));
  EXPECT_EQ(t().bells(), 0);
}

INSTANTIATE_TEST_SUITE_P(Terminals, Teclado, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "KeyboardProtocol" : "Legacy"; });

}  // namespace
}  // namespace e2e
