// campos in a real terminal: its start screen, fields declared through the
// dialog by keys, the rejections and their bells, the consult view, a
// delete, the About box, the redraw, Memoria zoomed and resized and
// rebuilt, the closing lines; and a dialog open through a resize, a
// terminal too small, Ctrl+Z and fg, Esc and the signals that end the
// program.
#include <functional>

#include "programs.h"

namespace e2e {
namespace {

constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kGrey = 7;
constexpr int kLightCyan = 11, kYellow = 14, kWhite = 15;

// `text` at (x, y), each of its cells in the colours given (a blank's
// foreground does not show, so only its background counts).
std::string spanProblem(const Term& t, int x, int y, const std::string& text, int fg, int bg) {
  const int len = cellsOf(text);
  if (t.text(x, y, len) != text)
    return "(" + std::to_string(x) + "," + std::to_string(y) + ") shows \"" + t.text(x, y, len) +
           "\", expected \"" + text + "\"";
  for (int i = 0; i < len; ++i) {
    const Cell c = t.cell(x + i, y);
    if (std::string p = cellProblem(t, x + i, y, c.blank() ? c.fg : fg, bg); !p.empty()) return p;
  }
  return "";
}

// The start screen with some rows changed: {row, column, text}.
struct Cambio {
  int y, x;
  std::string text;
};
std::vector<std::string> startWith(const std::vector<Cambio>& cambios) {
  std::vector<std::string> rows = camposStartRows();
  for (const Cambio& c : cambios) {
    // Columns count cells; the rows hold UTF-8.
    std::string& r = rows[std::size_t(c.y - 1)];
    const std::size_t at = byteOfCell(r, c.x - 1);
    const std::size_t end = at + byteOfCell(std::string_view(r).substr(at), cellsOf(c.text));
    r.replace(at, end - at, c.text);
  }
  return rows;
}

std::string shows(const Term& t, const std::vector<Cambio>& cambios) {
  return screenProblem(t, "campos", startWith(cambios), camposStartBackgrounds());
}

// The screen after "int edad" = 42: Estructura's line, block 1 holding 2a
// and block 2 holding 0, the stack without 1 and 2, "Mem: 58".
const std::vector<Cambio> kEdad = {
    {5, 2, "   int edad;                    "},
    {6, 2, " };                             "},
    {23, 36, "0000000-0     00101010-2a * "},
    {14, 66, "4 3           "},
    {25, 2, "Mem: 58"},
};

class Campos : public ::testing::Test {
 protected:
  void SetUp() override {
    term = std::make_unique<Term>(Options{.program = "campos"});
    ASSERT_TRUE(t().waitUntil(
        allOf([&] { return camposStartProblem(t()); }, [&] { return runningModesProblem(t()); })));
    ASSERT_TRUE(t().waitIdle());
  }
  Term& t() { return *term; }

  // "Nuevo dato" by F3, each step's text and Enter.
  void declare(const std::string& tipo, const std::string& nombre, const std::string& valor) {
    t().key(Key::F3);
    ASSERT_TRUE(waitShown(t(), "Nuevo dato (ESC aborta)"));
    for (const std::string& paso : {tipo, nombre, valor}) {
      t().type(paso);
      t().key(Key::Enter);
    }
    ASSERT_TRUE(waitShown(t(), "Nuevo dato (ESC aborta)", false));
  }
  ::testing::AssertionResult cursorAt(int x, int y) {
    return t().waitFor("the cursor at (" + std::to_string(x) + "," + std::to_string(y) + ")", [&] {
      int cx = 0, cy = 0;
      t().cursorAt(cx, cy);
      return t().cursorVisible() && cx == x && cy == y;
    });
  }
  // The hidden cursor rests at (x, y): what a screen reader follows.
  ::testing::AssertionResult cursorAtHidden(int x, int y) {
    return t().waitFor(
        "the cursor resting at (" + std::to_string(x) + "," + std::to_string(y) + ")", [&] {
          int cx = 0, cy = 0;
          t().cursorAt(cx, cy);
          return !t().cursorVisible() && cx == x && cy == y;
        });
  }

  std::unique_ptr<Term> term;
};

// The text of every row is checked by the shared start check; here the
// colours of the cells that carry meaning.
TEST_F(Campos, StartScreenColours) {
  struct Span {
    int x, y;
    std::string text;
    int fg, bg;
  };
  const Span spans[] = {
      {6, 1, "D", kRed, kGrey},
      {7, 1, "atos", kBlack, kGrey},
      {13, 1, "A", kRed, kGrey},
      {3, 4, "struct ", kWhite, kBlue},
      {10, 4, "NOMBRE", kYellow, kBlue},
      {17, 4, "{", kWhite, kBlue},
      {3, 5, "};", kWhite, kBlue},
      {6, 5, "// Estructura vacia", kGrey, kBlue},
      {36, 3, "0000000-0", kBlack, kBlue},
      {50, 23, "00000000-0", kBlack, kBlue},
      {66, 3, "60 59 58 57 56", kWhite, kBlue},
      {2, 17, "  ", kWhite, kCyan},
      {2, 25, "Mem: 60", kBlack, kGrey},
  };
  for (const Span& s : spans) EXPECT_EQ(spanProblem(t(), s.x, s.y, s.text, s.fg, s.bg), "");
  EXPECT_EQ(t().bells(), 0);
}

// A field declared through the dialog: the dialog where it opens, the echo
// over its field with the cursor behind it, and once it closes the field in
// the three windows and the free bytes on the status line.
TEST_F(Campos, DeclaresFieldsByKeys) {
  t().key(Key::F3);
  ASSERT_TRUE(t().waitUntil([&] {
    return spanProblem(t(), 20, 6, "\u2554\u2550 Nuevo dato (ESC aborta) \u2550", kBlack, kGrey);
  }));
  EXPECT_EQ(spanProblem(t(), 22, 8, "Escriba el tipo del campo:", kBlack, kGrey), "");
  EXPECT_EQ(spanProblem(t(), 22, 9, std::string(37, ' '), kWhite, kBlue), "");
  ASSERT_TRUE(cursorAt(23, 9));
  t().type("Int");
  ASSERT_TRUE(cursorAt(26, 9));
  EXPECT_EQ(spanProblem(t(), 23, 9, "int", kWhite, kBlue), "");
  t().key(Key::Enter);
  ASSERT_TRUE(waitShown(t(), "Escriba el nombre del campo:"));
  EXPECT_EQ(spanProblem(t(), 23, 9, "int", kGrey, kBlue), "");
  ASSERT_TRUE(cursorAt(23, 12));
  t().type("Edad");
  t().key(Key::Enter);
  ASSERT_TRUE(waitShown(t(), "Escriba el valor del campo:"));
  ASSERT_TRUE(cursorAt(23, 15));
  t().type("42");
  t().key(Key::Enter);
  ASSERT_TRUE(t().waitUntil([&] { return shows(t(), kEdad); }));
  EXPECT_FALSE(t().cursorVisible());
  EXPECT_EQ(spanProblem(t(), 5, 5, "int ", kWhite, kBlue), "");
  EXPECT_EQ(spanProblem(t(), 9, 5, "edad", kYellow, kBlue), "");
  EXPECT_EQ(spanProblem(t(), 50, 23, "00101010-2a", kGreen, kBlue), "");
  EXPECT_EQ(spanProblem(t(), 50, 22, "00000000-0", kGreen, kBlue), "");

  // A char array in cyan, in blocks 3 to 10; its count in light cyan.
  ASSERT_NO_FATAL_FAILURE(declare("char[8]", "nombre", "hola"));
  ASSERT_TRUE(t().waitFor("Mem: 50", [&] { return t().text(2, 25, 8) == "Mem: 50 "; }));
  EXPECT_EQ(t().text(2, 6, 32), "   char nombre[8];              ");
  EXPECT_EQ(spanProblem(t(), 17, 6, "8", kLightCyan, kBlue), "");
  EXPECT_EQ(spanProblem(t(), 50, 21, "01101000-68 h", kCyan, kBlue), "");
  EXPECT_EQ(t().text(2, 7, 3), " };");
  EXPECT_EQ(t().bells(), 0);
}

// Each rejection rings and blanks its field: one bell for a type or a name,
// and four beeps for an empty value, which reach the terminal as one bell,
// as every burst of refusals between two frames does.
TEST_F(Campos, RejectionsRing) {
  t().key(Key::F3);
  ASSERT_TRUE(waitShown(t(), "Escriba el tipo del campo:"));
  t().type("float x");
  t().key(Key::Enter);
  ASSERT_TRUE(t().waitFor("a bell", [&] { return t().bells() == 1; }));
  ASSERT_TRUE(
      t().waitFor("the field blank", [&] { return t().text(22, 9, 37) == std::string(37, ' '); }));
  ASSERT_TRUE(cursorAt(23, 9));
  t().type("int");
  t().key(Key::Enter);
  ASSERT_TRUE(waitShown(t(), "Escriba el nombre del campo:"));
  t().type("int");
  t().key(Key::Enter);
  ASSERT_TRUE(t().waitFor("a second bell", [&] { return t().bells() == 2; }));
  t().type("edad");
  t().key(Key::Enter);
  ASSERT_TRUE(waitShown(t(), "Escriba el valor del campo:"));
  t().key(Key::Enter);
  ASSERT_TRUE(t().waitFor("one bell more", [&] { return t().bells() == 3; }));
  t().type("42");
  t().key(Key::Enter);
  ASSERT_TRUE(t().waitUntil([&] { return shows(t(), kEdad); }));
  ASSERT_TRUE(t().waitIdle());
  EXPECT_EQ(t().bells(), 3);
}

// What a class types, as the terminal sends it: a negative int is stored
// in two's complement, a comma is a single double's decimal point, and a
// char array keeps a Spanish letter as its code page byte (ñ is a4) and an
// accented capital the code page lacks as its plain letter.
TEST_F(Campos, SignsCommasAndSpanishLetters) {
  declare("int", "n", "-5");
  declare("double", "d", "-2,5");
  declare("char [8]", "s", "a\u00f1o \u00c1vi");
  ASSERT_TRUE(
      t().waitUntil(allOf([&] { return t().textProblem(50, 23, "11111011-fb"); },  // block 1
                          [&] { return t().textProblem(50, 22, "11111111-ff"); },  // block 2
                          // The double in blocks 3 to 10: 00 00 00 00 00 00 04 c0.
                          [&] { return t().textProblem(50, 15, "00000100-4"); },
                          [&] { return t().textProblem(50, 14, "11000000-c0"); },
                          // "año Ávi" and a zero, from block 11.
                          [&] { return t().textProblem(50, 13, "01100001-61 a"); },
                          [&] { return t().textProblem(50, 12, "10100100-a4 \u00f1"); },
                          [&] { return t().textProblem(50, 9, "01000001-41 A"); },
                          [&] { return t().textProblem(50, 7, "01101001-69 i"); },
                          [&] { return t().textProblem(50, 6, "00000000-0"); })));
  EXPECT_EQ(t().bells(), 0);
}

// The consult view of a field; any key closes it.
TEST_F(Campos, ConsultShowsAField) {
  ASSERT_NO_FATAL_FAILURE(declare("int", "edad", "42"));
  t().key(Key::F2);
  ASSERT_TRUE(waitShown(t(), "Escriba el dato a consultar:"));
  ASSERT_TRUE(t().waitUntil([&] { return spanProblem(t(), 22, 9, "1", kRed, kGrey); }));
  EXPECT_EQ(spanProblem(t(), 25, 9, "edad", kBlue, kGrey), "");
  ASSERT_TRUE(cursorAt(51, 8));
  t().type("1");
  t().key(Key::Enter);
  ASSERT_TRUE(waitShown(t(), " Consulta: "));
  const struct {
    int y;
    const char* text;
  } rows[] = {{8, "   Nombre: edad"},        {10, "   Tipo: int"},
              {12, "   Valor:  42"},         {13, "   Tama\u00f1o en memoria:   2"},
              {14, "   Bloques que ocupa:"}, {15, "   1 2"}};
  for (const auto& r : rows) {
    std::string want = r.text;
    want += std::string(std::size_t(38 - cellsOf(want)), ' ');
    EXPECT_EQ(t().text(21, r.y, 38), want);
  }
  EXPECT_EQ(spanProblem(t(), 24, 8, "Nombre:", kRed, kGrey), "");
  EXPECT_EQ(spanProblem(t(), 32, 8, "edad", kBlue, kGrey), "");
  EXPECT_FALSE(t().cursorVisible());
  t().type("x");
  EXPECT_TRUE(t().waitUntil([&] { return shows(t(), kEdad); }));
  EXPECT_EQ(t().bells(), 0);
}

// Step by step (F9): "Nuevo dato" shows each block taken and each byte
// written, lit white on red with the cursor resting on it and the sentence
// on the status line; Left goes back a step, Esc to the end, which is the
// screen without steps and the mark of step mode.
TEST_F(Campos, StepByStepLandsAFieldByteByByte) {
  t().key(Key::F9);
  ASSERT_TRUE(t().waitForText(77, 25, "PASO"));
  ASSERT_NO_FATAL_FAILURE(declare("int", "edad", "42"));
  ASSERT_TRUE(t().waitForText(11, 25, "\u00abedad\u00bb es un int: 2 bytes, 2 bloques"));
  t().key(Key::Right);
  ASSERT_TRUE(t().waitForText(11, 25, "Bloque 1, cima de la pila (el menor libre)"));
  for (int i = 0; i < 3; ++i) t().key(Key::Right);
  ASSERT_TRUE(t().waitForText(11, 25, "Byte 0 de \u00abedad\u00bb: 2A, bits 0 a 7 de 002Ah"));
  EXPECT_TRUE(t().waitUntil([&] { return spanProblem(t(), 50, 23, "00101010-2a", kWhite, kRed); }));
  EXPECT_TRUE(cursorAtHidden(50, 23));
  t().key(Key::Left);
  ASSERT_TRUE(t().waitForText(11, 25, "42 cabe en un int de 16 bits: 42 = 002Ah"));
  EXPECT_TRUE(t().waitUntil([&] { return spanProblem(t(), 50, 23, "00000000-0", kWhite, kRed); }));
  t().key(Key::Esc);
  std::vector<Cambio> fin = kEdad;
  fin.push_back({25, 77, "PASO"});
  std::vector<std::string> fondos = camposStartBackgrounds();
  fondos[24].replace(76, 4, "1111");  // the mark, on blue
  EXPECT_TRUE(t().waitUntil(
      [&] { return screenProblem(t(), "campos after the steps", startWith(fin), fondos); }));
  EXPECT_EQ(t().bells(), 0);
}

// Deleting the only field gives back the start screen exactly.
TEST_F(Campos, DeleteGivesTheBlocksBack) {
  ASSERT_NO_FATAL_FAILURE(declare("long double", "ld", "0.1"));
  ASSERT_TRUE(t().waitFor("Mem: 50", [&] { return t().text(2, 25, 8) == "Mem: 50 "; }));
  t().key(Key::F4);
  ASSERT_TRUE(waitShown(t(), "Escriba numero de dato a borrar:"));
  t().type("1");
  t().key(Key::Enter);
  EXPECT_TRUE(t().waitUntil([&] { return camposStartProblem(t()); }));
  EXPECT_EQ(t().bells(), 0);
}

// F1 opens the About box once; Esc closes it; "Nuevo dato" closes it too
// and opens its own dialog; Esc then gives back the start screen.
TEST_F(Campos, AboutBox) {
  t().key(Key::F1);
  ASSERT_TRUE(t().waitUntil(
      [&] { return spanProblem(t(), 31, 10, "Campos Est\u00e1ticos", kRed, kGrey); }));
  EXPECT_EQ(spanProblem(t(), 29, 9, "Estructuras de datos", kBlue, kGrey), "");
  ASSERT_TRUE(t().waitIdle());
  const std::string withBox = t().screenText();
  t().key(Key::F1);
  ASSERT_TRUE(t().waitIdle());
  EXPECT_EQ(t().screenText(), withBox);
  t().key(Key::Esc);
  ASSERT_TRUE(t().waitUntil([&] { return camposStartProblem(t()); }));

  t().key(Key::F1);
  ASSERT_TRUE(waitShown(t(), "Campos Est\u00e1ticos"));
  t().key(Key::F3);
  ASSERT_TRUE(waitShown(t(), "Nuevo dato (ESC aborta)"));
  EXPECT_FALSE(find(t(), "Campos Est\u00e1ticos"));
  t().key(Key::Esc);
  EXPECT_TRUE(t().waitUntil([&] { return camposStartProblem(t()); }));
  EXPECT_EQ(t().bells(), 0);
}

// "Redibujar" on a terminal that lost what it showed: the four windows
// with the fields, and the indicator.
TEST_F(Campos, RedrawBringsBackTheWindowsWithTheFields) {
  ASSERT_NO_FATAL_FAILURE(declare("int", "edad", "42"));
  ASSERT_TRUE(t().waitUntil([&] { return shows(t(), kEdad); }));
  ASSERT_TRUE(redrawOnAWipedScreen(t()));
  EXPECT_TRUE(t().waitUntil([&] { return shows(t(), kEdad); }));
  EXPECT_EQ(t().bells(), 0);
}

// Memoria zoomed and rebuilt shows all 60 blocks in three columns of 21,
// from columns 66, 51 and 36 of the screen; restored and made wider by its
// corner it is rebuilt at once.
TEST_F(Campos, ZoomedAndResizedMemoriaRebuilt) {
  t().click(50, 10);  // Memoria raised
  ASSERT_TRUE(waitShown(t(),
                        "[\u25A0]\u2550"
                        "3\u2550 Memoria"));
  t().key(Key::F5);
  ASSERT_TRUE(t().waitFor("Memoria zoomed", [&] { return t().text(80, 24, 1) == "/"; }));
  t().alt('a');
  ASSERT_TRUE(waitShown(t(), "Todo      F7"));
  t().type("m");
  ASSERT_TRUE(t().waitFor("three columns of blocks", [&] {
    return t().text(66, 23, 10) == "00000000-0" && t().text(51, 23, 10) == "00000000-0" &&
           t().text(36, 23, 10) == "00000000-0" && t().text(36, 6, 10) == "00000000-0" &&
           t().text(36, 5, 10) == std::string(10, ' ');
  }));
  t().key(Key::F5);
  ASSERT_TRUE(t().waitFor("Memoria restored", [&] { return t().text(64, 24, 1) == "/"; }));
  t().press(64, 24);
  t().drag(70, 24);
  t().release(70, 24);
  ASSERT_TRUE(t().waitFor("Memoria rebuilt six columns wider", [&] {
    return t().text(56, 23, 10) == "00000000-0" && t().text(41, 23, 10) == "00000000-0";
  }));
  EXPECT_EQ(t().bells(), 0);
}

// Alt+X: status 0, the terminal restored, then the closing lines.
TEST_F(Campos, AltXEndsWithTheClosingLines) {
  std::string after;
  ASSERT_TRUE(leavesByAltX(t(), after));
  for (const char* line :
       {"\n  Tema 10: Campos est\u00e1ticos en memoria.\r\n",
        "\n  Estructuras de Datos   Noviembre - 1998.\r\n\r\n", "\n   \u25a0 Equipo de campos\r\n"})
    EXPECT_NE(after.find(line), std::string::npos) << escaped(after);
  EXPECT_EQ(t().bells(), 0);
}

// The dialog with its echo survives what the terminal does meanwhile: a
// resize draws it again whole, a terminal too small shows the notice until
// it grows, Ctrl+Z gives the terminal back and fg draws it again; then the
// typing goes on where it was.
TEST_F(Campos, ADialogLivesThroughResizesAndSuspension) {
  t().key(Key::F3);
  ASSERT_TRUE(waitShown(t(), "Escriba el tipo del campo:"));
  t().type("int[5");
  ASSERT_TRUE(cursorAt(29, 9));
  const auto dialogo = [&] {
    std::string p = spanProblem(t(), 22, 9, " int [5", kWhite, kBlue);
    if (p.empty()) p = spanProblem(t(), 22, 8, "Escriba el tipo del campo:", kBlack, kGrey);
    return p;
  };
  t().wipeScreen();
  t().resize(100, 30);
  ASSERT_TRUE(t().waitUntil(allOf(dialogo, [&] { return outsideBlankProblem(t()); })));
  ASSERT_TRUE(cursorAt(29, 9));
  t().resize(60, 20);
  ASSERT_TRUE(t().waitUntil([&] { return noticeProblem(t()); }));
  t().resize(80, 25);
  ASSERT_TRUE(t().waitUntil(dialogo));
  t().ctrl('z');
  ASSERT_TRUE(t().waitStopped());
  EXPECT_TRUE(t().terminalRestored());
  t().resume();
  ASSERT_TRUE(t().waitContinued());
  ASSERT_TRUE(t().waitUntil(dialogo));
  ASSERT_TRUE(cursorAt(29, 9));
  t().type("]");
  t().key(Key::Enter);
  t().type("v");
  t().key(Key::Enter);
  t().type("1,2");
  t().key(Key::Enter);
  EXPECT_TRUE(
      t().waitFor("the int array", [&] { return t().text(2, 5, 16) == "   int v[5];    "; }));
  EXPECT_EQ(t().bells(), 0);
}

// Esc leaves a dialog in any step, as quickly as anywhere else.
TEST_F(Campos, EscLeavesTheDialog) {
  for (int pasos = 0; pasos < 3; ++pasos) {
    SCOPED_TRACE(pasos);
    t().key(Key::F3);
    ASSERT_TRUE(waitShown(t(), "Escriba el tipo del campo:"));
    const char* textos[] = {"long", "peso"};
    for (int i = 0; i < pasos; ++i) {
      t().type(textos[i]);
      t().key(Key::Enter);
    }
    t().key(Key::Esc);
    ASSERT_TRUE(t().waitUntil([&] { return camposStartProblem(t()); }));
  }
  EXPECT_EQ(t().bells(), 0);
}

// Ctrl+C and the signals end the program with a dialog open just as they
// do elsewhere: the terminal restored, the status 128 + the signal.
TEST_F(Campos, SignalsEndTheProgramWithADialogOpen) {
  struct Ending {
    const char* name;
    std::function<void(Term&)> act;
    int status;
  };
  const Ending endings[] = {{"CtrlC", [](Term& t) { t.ctrl('c'); }, 130},
                            {"SIGTERM", [](Term& t) { t.signal(SIGTERM); }, 143},
                            {"SIGHUP", [](Term& t) { t.signal(SIGHUP); }, 129},
                            {"SIGINT", [](Term& t) { t.signal(SIGINT); }, 130}};
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    Term t({.program = "campos", .shellText = "$ campos\r\n"});
    ASSERT_TRUE(t.waitUntil([&] { return camposStartProblem(t); }));
    t.key(Key::F3);
    ASSERT_TRUE(waitShown(t, "Escriba el tipo del campo:"));
    t.type("char");
    ASSERT_TRUE(t.waitFor("the echo", [&] { return t.text(23, 9, 4) == "char"; }));
    e.act(t);
    ASSERT_TRUE(t.exitsWith(e.status));
    EXPECT_TRUE(t.terminalRestored());
    EXPECT_EQ(t.rowText(1).substr(0, 8), "$ campos");
  }
}

}  // namespace
}  // namespace e2e
