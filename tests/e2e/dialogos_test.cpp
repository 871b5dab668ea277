// The dialogs of arboles in a real terminal: a form typed, tabbed and
// accepted, message boxes dismissed by each of their keys, a dialog dragged
// by real mouse reports, and a dialog that keeps every promise of the
// event loop: it survives a resize, a too-small terminal and Ctrl+Z, and a
// signal ends the program with the terminal given back.
#include "programs.h"

namespace e2e {
namespace {

Options conDialogo(std::vector<std::string> args = {}) {
  return {.program = "con_dialogo",
          .args = std::move(args),
          .shellText = "$ con_dialogo\r\n",
          .clock = kTestClock};
}

// The form of a new invoice at its first place: column 20, row 3.
::testing::AssertionResult formShown(Term& t) {
  return t.waitForText(21, 3, "\u2550[\u25A0]\u2550 Nueva factura... ");
}

// The form open with "Ana" typed into its first field.
void anaTyped(Term& t) {
  ASSERT_TRUE(formShown(t));
  t.type("Ana");
  ASSERT_TRUE(t.waitForText(23, 9, "Ana"));
}

// Types a code and a description, 1.5 as the price and 3 as the quantity,
// and waits for the total.
void fillInvoice(Term& t, std::string_view codigo, std::string_view descripcion) {
  t.type(codigo);
  t.key(Key::Tab);
  t.type(descripcion);
  t.key(Key::Tab);
  t.type("1.5");
  t.key(Key::Tab);
  t.type("3");
  ASSERT_TRUE(t.waitForText(30, 17, " $ 4.50 "));
}

// Cancels the form, dismisses the message that follows and leaves.
void cancelAndLeave(Term& t) {
  t.key(Key::Esc);
  ASSERT_TRUE(waitShown(t, "Nada escrito."));
  t.key(Key::Enter);
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0));
}

TEST(Dialogo, AFormTypedTabbedAndAccepted) {
  Term t(conDialogo());
  ASSERT_TRUE(formShown(t));
  EXPECT_TRUE(t.waitForText(46, 4, "Fecha: " + kTestDay));
  EXPECT_TRUE(t.waitFor("the text cursor", [&] { return t.cursorVisible(); }));
  ASSERT_NO_FATAL_FAILURE(fillInvoice(t, "T-1", "Tornillo"));
  EXPECT_EQ(t.cell(52, 15).fg, 15);  // the focused field is highlighted
  EXPECT_EQ(t.cell(25, 15).fg, 7);
  t.key(Key::Enter);
  ASSERT_TRUE(waitShown(t, "T-1|Tornillo"));
  EXPECT_TRUE(find(t, "150 x 3 " + kTestDay));
  EXPECT_TRUE(t.waitFor("no text cursor", [&] { return !t.cursorVisible(); }));
  t.key(Key::Enter);
  ASSERT_TRUE(t.waitForText(13, 25, "F1 Ayuda"));
  EXPECT_EQ(desktopProblem(t), "");
  EXPECT_EQ(t.bells(), 1);
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0));
  EXPECT_TRUE(t.terminalRestored());
}

// Space, Enter and Esc each close a message box; other keys, a function
// key and an arrow among them, do not. The status line shows the clock
// and nothing else while a box is up.
TEST(Dialogo, MessageBoxesDismissedByEachKey) {
  Term t(conDialogo({"mensajes"}));
  ASSERT_TRUE(waitShown(t, "Primer mensaje."));
  EXPECT_TRUE(t.waitFor("the clock alone on the status line", [&] {
    return contains(t.text(2, 25, 8), ":") && t.text(10, 25, 71) == std::string(71, ' ');
  }));
  t.type("x");
  t.key(Key::F1);
  t.key(Key::Up);
  t.alt('x');
  t.sleep(200ms);
  ASSERT_TRUE(find(t, "Primer mensaje.")) << t.dump();
  t.type(" ");
  ASSERT_TRUE(waitShown(t, "Segundo mensaje."));
  t.key(Key::Enter);
  ASSERT_TRUE(waitShown(t, "Tercer mensaje."));
  t.key(Key::Esc);
  ASSERT_TRUE(waitShown(t, "Tercer mensaje.", false));
  EXPECT_TRUE(t.waitForText(13, 25, "F1 Ayuda"));
  EXPECT_EQ(t.bells(), 3);
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0));
}

// Dragged by its title bar with real mouse reports, the form follows the
// pointer, stops at the screen's edges, and takes typing at its new place.
TEST(Dialogo, DraggedByTheMouse) {
  Term t(conDialogo());
  ASSERT_TRUE(formShown(t));
  t.press(40, 3);
  t.drag(50, 4);
  t.release(50, 4);
  ASSERT_TRUE(t.waitForText(31, 4, "\u2550[\u25A0]\u2550 Nueva factura... "));
  t.press(50, 4);
  t.drag(80, 25);
  t.release(80, 25);
  ASSERT_TRUE(t.waitForText(34, 5, "\u2550[\u25A0]\u2550 Nueva factura... "));
  EXPECT_EQ(t.text(33, 5, 1), "\u2554");
  // The shadow's last column on the screen's last; it may reach the
  // terminal in a later draw than the title.
  EXPECT_TRUE(t.waitFor("the shadow at the screen's edge", [&] { return t.cell(80, 24).bg == 0; }))
      << t.dump();
  t.type("Ana");
  EXPECT_TRUE(t.waitForText(36, 11, "Ana"));
  cancelAndLeave(t);
}

// A resize repaints the whole screen with the form on it; a terminal too
// small shows the notice meanwhile; the form goes on where it was.
TEST(Dialogo, SurvivesResizesAndATooSmallTerminal) {
  Term t(conDialogo());
  anaTyped(t);
  t.resize(100, 30);
  ASSERT_TRUE(t.waitUntil(allOf([&] { return outsideBlankProblem(t); },
                                [&] { return find(t, "Nueva factura...") ? "" : "no form"; })));
  EXPECT_EQ(t.text(23, 9, 3), "Ana");
  t.resize(60, 20);
  ASSERT_TRUE(t.waitUntil([&] { return noticeProblem(t); }));
  t.resize(80, 25);
  ASSERT_TRUE(formShown(t));
  ASSERT_TRUE(t.waitForText(23, 9, "Ana"));
  t.type("b");
  EXPECT_TRUE(t.waitForText(23, 9, "Anab"));
  cancelAndLeave(t);
}

// Ctrl+Z gives the terminal back in the middle of a form; `fg` brings the
// form back as it was.
TEST(Dialogo, SuspendedAndContinued) {
  Term t(conDialogo());
  anaTyped(t);
  t.ctrl('z');
  ASSERT_TRUE(t.waitStopped());
  EXPECT_TRUE(t.terminalRestored());
  t.resume();
  ASSERT_TRUE(t.waitContinued());
  ASSERT_TRUE(formShown(t));
  ASSERT_TRUE(t.waitForText(23, 9, "Ana"));
  EXPECT_TRUE(t.waitFor("the text cursor", [&] { return t.cursorVisible(); }));
  t.type("x");
  EXPECT_TRUE(t.waitForText(23, 9, "Anax"));
  cancelAndLeave(t);
}

// Spanish letters typed into the form, in a UTF-8 locale and in the C
// locale. Each is typed as the UTF-8 a terminal sends, among characters no
// field takes (a box-drawing character, the euro sign, ß, a stray byte):
// in UTF-8 the letters show as typed and come back whole; in C they
// cannot be typed and are dropped, with everything else, and nothing
// reaches the fields but the ASCII typed.
struct Letras {
  const char* name;
  const char* locale;
  // The code and the description as the fields show them and the form
  // gives them back.
  const char* codigo;
  const char* descripcion;
};

const Letras kLetras[] = {
    {"Utf8", "C.UTF-8", "Muñoz", "Peña 5 ¿Sí? ¡Olé! ªºÜ"},
    {"C", "C", "Muoz", "Pea 5 S? Ol! "},
};

void PrintTo(const Letras& l, std::ostream* os) { *os << l.name; }

class DialogoLetras : public ::testing::TestWithParam<Letras> {};

TEST_P(DialogoLetras, SpanishLettersTypedIntoTheForm) {
  const Letras& l = GetParam();
  Options o = conDialogo();
  o.locale = l.locale;
  Term t(o);
  ASSERT_TRUE(waitShown(t, " Nueva factura... "));
  ASSERT_NO_FATAL_FAILURE(fillInvoice(t, "Muñoz│€ß\xF1", "Peña 5 ¿Sí? ¡Olé! ªºÜ═"));
  EXPECT_TRUE(t.waitForText(23, 9, std::string(l.codigo) + " "));
  EXPECT_TRUE(t.waitForText(23, 12, std::string(l.descripcion) + " "));
  EXPECT_EQ(t.bells(), 0);
  t.key(Key::Enter);
  ASSERT_TRUE(waitShown(t, std::string(l.codigo) + "|" + l.descripcion));
  EXPECT_TRUE(find(t, "150 x 3 "));
  t.key(Key::Enter);
  ASSERT_TRUE(t.waitForText(13, 25, "F1 Ayuda"));
  EXPECT_EQ(t.bells(), 1);  // the message box's
  t.alt('x');
  EXPECT_TRUE(t.exitsWith(0));
  EXPECT_TRUE(t.terminalRestored());
}

INSTANTIATE_TEST_SUITE_P(Locales, DialogoLetras, ::testing::ValuesIn(kLetras),
                         [](const auto& info) { return info.param.name; });

struct Senal {
  const char* name;
  std::function<void(Term&)> act;
  int status;
};

const Senal kSenales[] = {
    {"CtrlC", [](Term& t) { t.ctrl('c'); }, 130},
    {"SIGTERM", [](Term& t) { t.signal(SIGTERM); }, 143},
    {"SIGHUP", [](Term& t) { t.signal(SIGHUP); }, 129},
};

class DialogoSenal : public ::testing::TestWithParam<int> {};

// A signal ends the program in the middle of a dialog as it does anywhere
// else: with its status and the terminal given back.
TEST_P(DialogoSenal, EndsTheProgramWithTheTerminalRestored) {
  const Senal& s = kSenales[GetParam()];
  Term t(conDialogo());
  anaTyped(t);
  s.act(t);
  ASSERT_TRUE(t.exitsWith(s.status));
  EXPECT_TRUE(t.terminalRestored());
  EXPECT_EQ(t.rowText(1).substr(0, 13), "$ con_dialogo");
  EXPECT_EQ(escaped(t.pendingInput()), "");
}

INSTANTIATE_TEST_SUITE_P(Senales, DialogoSenal, ::testing::Range(0, int(std::size(kSenales))),
                         [](const auto& info) { return kSenales[info.param].name; });

}  // namespace
}  // namespace e2e
