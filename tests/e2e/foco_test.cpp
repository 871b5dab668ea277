// The terminal cursor follows the focus, as a screen reader or a braille
// display reads it: after each step of a walk through a pull-down, a
// window raised, a form filled with Tab and a campos dialog, the cursor
// stands on what has the focus, hidden as ever except where the program
// shows it for typing.
#include "programs.h"

namespace e2e {
namespace {

// The cursor stands at the start of `text` on row `y` (anywhere on it when
// `x` is 0), shown or hidden as `shown` says.
std::string cursorProblem(const Term& t, std::string_view text, int x, int y, bool shown) {
  int cx = 0, cy = 0;
  t.cursorAt(cx, cy);
  const std::string at = "the cursor at (" + std::to_string(cx) + "," + std::to_string(cy) + ")";
  if (cy != y || (x != 0 && cx != x))
    return at + ", expected (" + std::to_string(x) + "," + std::to_string(y) + ")";
  if (std::string p = t.textProblem(cx, cy, text); !p.empty()) return at + ": " + p;
  if (t.cursorVisible() != shown) return at + (shown ? " is hidden" : " shows");
  return "";
}

class Foco : public ::testing::Test {
 protected:
  void start(std::string_view program) {
    term = std::make_unique<Term>(Options{.program = std::string(program)});
    ASSERT_TRUE(waitStarted(t(), program));
  }
  Term& t() { return *term; }
  // Waits until the cursor stands on `text` at (x, y), hidden unless `shown`.
  ::testing::AssertionResult on(std::string_view text, int x, int y, bool shown = false) {
    return t().waitUntil([&] { return cursorProblem(t(), text, x, y, shown); });
  }

  std::unique_ptr<Term> term;
};

// arboles: a pull-down walked by the keyboard, the bar walked with Right,
// and back to the first bar item, with no window open.
TEST_F(Foco, APullDownWalkedByTheKeyboard) {
  start("arboles");
  EXPECT_TRUE(on("\u2261", 3, 1));
  t().alt('c');
  EXPECT_TRUE(on("Crear", 7, 3));
  t().key(Key::Down);
  EXPECT_TRUE(on("Borrar", 7, 4));
  t().key(Key::Down);
  t().key(Key::Down);
  EXPECT_TRUE(on("Lista clientes", 7, 7)) << "the separator is passed over";
  t().key(Key::Up);
  EXPECT_TRUE(on("Consultar", 7, 5));
  t().key(Key::Right);
  EXPECT_TRUE(on("Crear factura", 17, 3));
  t().key(Key::Esc);
  EXPECT_TRUE(on("\u2261", 3, 1));
}

// colas: the window on top has the focus on its title's first letter; a
// click raises the other one, F5 zooms it, and the focus follows.
TEST_F(Foco, AWindowRaised) {
  start("colas");
  EXPECT_TRUE(on("Cajas", 10, 2));
  t().click(40, 20);
  EXPECT_TRUE(on("Mensajes", 10, 16));
  t().key(Key::F5);
  EXPECT_TRUE(on("Mensajes", 0, 2));
  t().key(Key::F5);
  EXPECT_TRUE(on("Mensajes", 10, 16));
  t().click(40, 5);
  EXPECT_TRUE(on("Cajas", 10, 2));
}

// arboles: the form shows the cursor in the focused field, Tab moves it,
// a refusal's message box has it (hidden) on its button, and closing
// gives it back to the window on top.
TEST_F(Foco, AFormWithTab) {
  start("arboles");
  ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
  EXPECT_TRUE(on(" ", 23, 11, true));
  t().type("Ana");
  EXPECT_TRUE(on(" ", 26, 11, true));
  t().key(Key::Tab);
  EXPECT_TRUE(on(" ", 23, 14, true));
  t().type("Sur 1");
  t().key(Key::Tab);
  EXPECT_TRUE(on(" ", 26, 11, true));
  t().key(Key::Enter);
  EXPECT_TRUE(on("Clientes", 10, 2));

  ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
  EXPECT_TRUE(on(" ", 23, 11, true));
  t().type("Ana");
  t().key(Key::Tab);
  t().type("Otra");
  t().key(Key::Enter);
  EXPECT_TRUE(on("Aceptar", 35, 11));
  t().key(Key::Enter);
  EXPECT_TRUE(on("Clientes", 10, 2));
}

// campos: each step of "Nuevo dato" shows the cursor behind its echo; the
// consult view has it, hidden, on the value line; Esc gives it back to
// "Estructura".
TEST_F(Foco, ACamposDialog) {
  start("campos");
  EXPECT_TRUE(on("Estructura", 0, 2));
  t().key(Key::F3);
  EXPECT_TRUE(on(" ", 23, 9, true));
  t().type("int");
  EXPECT_TRUE(on(" ", 26, 9, true));
  t().key(Key::Enter);
  EXPECT_TRUE(on(" ", 23, 12, true));
  t().type("a");
  t().key(Key::Enter);
  EXPECT_TRUE(on(" ", 23, 15, true));
  t().type("5");
  t().key(Key::Enter);
  EXPECT_TRUE(on("Estructura", 0, 2));

  t().key(Key::F2);
  EXPECT_TRUE(on(" ", 51, 8, true));
  t().type("1");
  t().key(Key::Enter);
  EXPECT_TRUE(on("Valor:", 24, 12));
  t().key(Key::Esc);
  EXPECT_TRUE(on("Estructura", 0, 2));
}

}  // namespace
}  // namespace e2e
