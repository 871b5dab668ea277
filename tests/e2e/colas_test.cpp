// colas in a real terminal: its start screen, the box commands by mouse and
// by keyboard, random elements, the zoomed boxes, the help text that follows
// the focus, the About box, the redraw, Alt+F3 and the closing lines.
#include <array>

#include "programs.h"

namespace e2e {
namespace {

constexpr int kBlack = 0, kBlue = 1, kCyan = 3, kRed = 4, kGrey = 7;
constexpr int kLightGreen = 10, kLightCyan = 11, kYellow = 14, kWhite = 15;

// The elements of boxes 1 to 5, one level digit each, head of the queue
// first: {"", "31", "", "", ""} is box 2 holding a 3, then a 1.
using Boxes = std::array<std::string, 5>;

std::string rowProblem(const Term& t, int y, const std::string& expected) {
  const std::string shown = t.text(1, y, 80);
  if (shown == expected) return "";
  return "row " + std::to_string(y) + " is \"" + shown + "\", expected \"" + expected + "\"";
}

// A content row of "Cajas": element `i` (0 at the head) of each box that
// has one, as "[k]" at columns 8n to 8n + 2.
std::string elementsRow(const Boxes& boxes, std::size_t i) {
  std::string content(78, ' ');
  for (std::size_t n = 1; n <= 5; ++n)
    if (i < boxes[n - 1].size())
      content.replace(8 * n - 2, 3, "[" + boxes[n - 1].substr(i, 1) + "]");
  return "\u2551" + content + "\u2551";
}

// The "Cajas" window, active, on rows 2 to `bottom` (15 at its normal
// size, 24 zoomed): the title, the five headers, as many elements of each
// box as there are rows between the headers and the bottom frame, and
// nothing else.
std::string boxesProblem(const Term& t, const Boxes& boxes, int bottom = 15) {
  const auto& start = colasStartRows();
  // Zoomed, the zoom button "↑" turns into the restore button "↕".
  std::string title = start[1];
  if (bottom != 15) title.replace(title.find("\u2191"), std::string("\u2191").size(), "\u2195");
  std::string problem = rowProblem(t, 2, title);
  for (int y = 3; y <= 4 && problem.empty(); ++y) problem = rowProblem(t, y, start[y - 1]);
  for (int y = 5; y < bottom && problem.empty(); ++y)
    problem = rowProblem(t, y, elementsRow(boxes, std::size_t(y - 5)));
  if (problem.empty()) problem = rowProblem(t, bottom, start[14]);
  if (!problem.empty()) return "Cajas: " + problem;

  for (int y = 2; y <= bottom; ++y)
    for (int x = 1; x <= 80; ++x)
      if (t.cell(x, y).bg != kBlue) return "Cajas: " + cellProblem(t, x, y, t.cell(x, y).fg, kBlue);
  // "[" and "]" light green, the level yellow.
  for (int n = 1; n <= 5; ++n)
    for (int y = 5; y < bottom && std::size_t(y - 5) < boxes[n - 1].size(); ++y) {
      for (const auto& [x, fg] : {std::pair{8 * n, kLightGreen}, std::pair{8 * n + 1, kYellow},
                                  std::pair{8 * n + 2, kLightGreen}}) {
        problem = cellProblem(t, x, y, fg, kBlue);
        if (!problem.empty()) return "element of box " + std::to_string(n) + ": " + problem;
      }
    }
  return "";
}

// The whole screen as at start-up, but for the elements of the boxes.
std::string screenProblem(const Term& t, const Boxes& boxes) {
  const auto& start = colasStartRows();
  for (int y : {1, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}) {
    std::string problem = rowProblem(t, y, start[y - 1]);
    for (int x = 1; x <= 80 && problem.empty(); ++x) {
      const int bg = y == 1 || y == 25 ? kGrey : kCyan;
      if (t.cell(x, y).bg != bg) problem = cellProblem(t, x, y, t.cell(x, y).fg, bg);
    }
    if (!problem.empty()) return problem;
  }
  return boxesProblem(t, boxes);
}

// The boxes as the "Cajas" window shows them, down to row `bottom` - 1.
Boxes readBoxes(const Term& t, int bottom) {
  Boxes boxes;
  for (int n = 1; n <= 5; ++n)
    for (int y = 5; y < bottom; ++y) {
      const std::string s = t.text(8 * n, y, 3);
      if (s.size() != 3 || s[0] != '[' || s[1] < '1' || s[1] > '3' || s[2] != ']') break;
      boxes[n - 1] += s[1];
    }
  return boxes;
}

// "Mensajes" on top with its own text: what the program offers, white on
// cyan, and the row below it blank.
std::string ownHelpProblem(const Term& t) {
  const std::string title = t.text(1, 16, 18);
  if (title !=
      "\u2554\u2550[\u25A0]\u2550"
      "2\u2550 Mensajes ")
    return "Mensajes is not the active window: row 16 begins \"" + title + "\"";
  const std::string first = "En el caso que planteamos, existen cinco cajas";
  if (t.text(2, 18, 46) != first) return "row 18 shows \"" + t.text(2, 18, 78) + "\"";
  for (int y = 17; y <= 23; ++y)
    for (int x = 2; x <= 79; ++x) {
      const Cell c = t.cell(x, y);
      if (y == 22 && !c.blank()) return "row 22 is not blank: \"" + t.text(2, 22, 78) + "\"";
      if (c.bg != kCyan || (!c.blank() && c.fg != kWhite))
        return "help text: " + cellProblem(t, x, y, kWhite, kCyan);
    }
  return "";
}

// A box command: Alt and the box's digit, then the item's letter.
::testing::AssertionResult onBox(Term& t, int n, char itemKey) {
  return choose(t, char('0' + n), "Extraer", itemKey);
}

void waitStart(Term& t) {
  ASSERT_TRUE(t.waitUntil(
      allOf([&] { return colasStartProblem(t); }, [&] { return runningModesProblem(t); })));
  ASSERT_TRUE(t.waitIdle());
}

class Colas : public ::testing::Test {
 protected:
  void SetUp() override {
    term = std::make_unique<Term>(Options{.program = "colas"});
    ASSERT_NO_FATAL_FAILURE(waitStart(t()));
  }
  Term& t() { return *term; }
  ::testing::AssertionResult shows(const Boxes& boxes) {
    return t().waitUntil([&] { return screenProblem(t(), boxes); });
  }
  std::unique_ptr<Term> term;
};

// The text of every row is checked by the shared start check; here the
// colours of the cells that carry meaning.
TEST_F(Colas, StartScreenColours) {
  struct Span {
    int x, y;
    std::string text;
    int fg, bg;
    const char* what;
  };
  std::vector<Span> spans = {
      {3, 1, "\u2261", kRed, kGrey, "hot key of the system menu"},
      {6, 1, "Caja ", kBlack, kGrey, "bar item Caja 1"},
      {11, 1, "1", kRed, kGrey, "hot key of Caja 1"},
      {43, 1, "5", kRed, kGrey, "hot key of Caja 5"},
      {46, 1, "A", kRed, kGrey, "hot key of Aleatorio"},
      {47, 1, "leatorio", kBlack, kGrey, "bar item Aleatorio"},
      {65, 1, "V", kRed, kGrey, "hot key of Ventana"},
      {74, 1, "A", kBlack, kGrey, "bar item Ayuda"},
      {75, 1, "y", kRed, kGrey, "hot key of Ayuda"},
      {1, 2, "\u2554\u2550[", kWhite, kBlue, "Cajas: double frame of the active window"},
      {4, 2, "\u25A0", kLightGreen, kBlue, "Cajas: close button"},
      {7, 2, "1", kWhite, kBlue, "Cajas: window number"},
      {10, 2, "Cajas", kWhite, kBlue, "Cajas: title"},
      {74, 2, "\u2193", kLightGreen, kBlue, "Cajas: minimize button"},
      {77, 2, "\u2191", kLightGreen, kBlue, "Cajas: zoom button"},
      {1, 9, "\u2551", kWhite, kBlue, "Cajas: left side"},
      {79, 15, "//", kWhite, kBlue, "Cajas: size grip"},
      {1, 16,
       "\u250C\u2500"
       "2\u2500 Mensajes \u2500",
       kBlue, kCyan, "Mensajes: single frame of an inactive window"},
      {2, 18, "En una cola de prioridad se", kBlue, kCyan, "Mensajes: general help text"},
      {2, 22, "mas alto.", kBlue, kCyan, "Mensajes: last line of the help text"},
      {80, 24, "\u2518", kBlue, kCyan, "Mensajes: bottom right corner"},
  };
  for (int n = 1; n <= 5; ++n) {
    spans.push_back({8 * n - 1, 3, "CAJA:", kWhite, kBlue, "header of a box"});
    spans.push_back({8 * n, 4, "(", kWhite, kBlue, "number of a box"});
    spans.push_back({8 * n + 1, 4, std::to_string(n), kLightCyan, kBlue, "digit of a box"});
    spans.push_back({8 * n + 2, 4, ")", kWhite, kBlue, "number of a box"});
  }
  for (const Span& s : spans) {
    SCOPED_TRACE(s.what);
    const int len = cellsOf(s.text);
    EXPECT_EQ(t().text(s.x, s.y, len), s.text) << "at (" << s.x << "," << s.y << ")";
    for (int x = s.x; x < s.x + len; ++x) EXPECT_EQ(cellProblem(t(), x, s.y, s.fg, s.bg), "");
  }
  EXPECT_EQ(t().bells(), 0);
}

// Pressing a bar item opens its pull-down; released on the bar, the
// pull-down stays open, and a click on an item carries it out.
TEST_F(Colas, BoxCommandByMouse) {
  const Place caja3 = find(t(), "Caja 3", 1, 1);
  ASSERT_TRUE(caja3);
  t().press(caja3.x + 2, 1);
  ASSERT_TRUE(waitShown(t(), "Nivel 2"));
  t().release(caja3.x + 2, 1);
  ASSERT_TRUE(t().waitIdle());
  const Place nivel2 = find(t(), "Nivel 2");
  ASSERT_TRUE(nivel2) << "the pull-down closed on the release\n" << t().dump();
  t().click(nivel2.x + 1, nivel2.y);
  EXPECT_TRUE(shows({"", "", "2", "", ""}));
  EXPECT_EQ(t().bells(), 0);
}

// Alt and a box's digit, then an item's letter. Elements join at the tail;
// Extraer takes the oldest element of the highest level; Vacia empties the
// box. Every step shows exactly what the boxes hold.
TEST_F(Colas, BoxCommandsByKeyboard) {
  struct Step {
    int box;
    char key;
    Boxes after;
  };
  const Step steps[] = {
      {4, '3', {"", "", "", "3", ""}},     {4, '1', {"", "", "", "31", ""}},
      {4, '3', {"", "", "", "313", ""}},   {4, '2', {"", "", "", "3132", ""}},
      {1, '2', {"2", "", "", "3132", ""}}, {4, 'E', {"2", "", "", "132", ""}},
      {4, 'e', {"2", "", "", "12", ""}},   {4, 'E', {"2", "", "", "1", ""}},
      {1, 'E', {"", "", "", "1", ""}},     {2, '1', {"", "1", "", "1", ""}},
      {2, '3', {"", "13", "", "1", ""}},   {5, '2', {"", "13", "", "1", "2"}},
      {2, 'V', {"", "", "", "1", "2"}},    {5, 'v', {"", "", "", "1", ""}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE("Alt+" + std::to_string(s.box) + " then " + s.key);
    ASSERT_TRUE(onBox(t(), s.box, s.key));
    ASSERT_TRUE(shows(s.after));
  }
  EXPECT_EQ(t().bells(), 0);
}

// Keys typed ahead keep their own Alt: Alt+4 and 3 in one write, then
// Alt+1 and 2 in two writes back to back, each run their box command.
TEST_F(Colas, BoxCommandsTypedAhead) {
  t().send(
      "\x1b"
      "43");
  ASSERT_TRUE(shows({"", "", "", "3", ""}));
  t().alt('1');
  t().type("2");
  ASSERT_TRUE(shows({"2", "", "", "3", ""}));
  EXPECT_EQ(t().bells(), 0);
}

// Step by step (F9): Extraer looks through the box for the highest level,
// each element it looks at lit white on red, then lights the oldest of
// that level and takes it out, saying which; Esc ends with the boxes as
// without steps, and the mark of step mode.
TEST_F(Colas, StepByStepChoosesWhichElementLeaves) {
  for (const char nivel : {'1', '3', '3'}) ASSERT_TRUE(onBox(t(), 1, nivel));
  ASSERT_TRUE(shows({"133", "", "", "", ""}));
  t().key(Key::F9);
  ASSERT_TRUE(t().waitForText(77, 25, "PASO"));
  ASSERT_TRUE(onBox(t(), 1, 'E'));
  const auto lit = [&](int y) {
    return allOf([&, y] { return t().textProblem(8, y, "[" + t().text(9, y, 1) + "]"); },
                 [&, y] { return cellProblem(t(), 8, y, kWhite, kRed); },
                 [&, y] { return cellProblem(t(), 10, y, kWhite, kRed); });
  };
  ASSERT_TRUE(t().waitForText(11, 25, "Se busca el nivel m\u00e1s alto: el 1\u00ba, [1]"));
  EXPECT_TRUE(t().waitUntil(lit(5)));
  t().key(Key::Right);
  ASSERT_TRUE(t().waitForText(11, 25, "El 2\u00ba, [3]: 3 es m\u00e1s que 1"));
  EXPECT_TRUE(t().waitUntil(lit(6)));
  t().key(Key::Right);
  t().key(Key::Right);
  ASSERT_TRUE(t().waitForText(11, 25, "El m\u00e1s alto es 3: sale el m\u00e1s antiguo"));
  EXPECT_TRUE(t().waitUntil(lit(6)));
  t().key(Key::Left);
  ASSERT_TRUE(t().waitForText(11, 25, "El 3\u00ba, [3]: igual que el m\u00e1s alto visto"));
  EXPECT_TRUE(t().waitUntil(lit(7)));
  t().key(Key::Right);
  t().key(Key::Right);
  ASSERT_TRUE(t().waitForText(11, 25, "Sale el [3] (el 2\u00ba) de la caja 1: quedan 2 elementos"));
  t().key(Key::Esc);
  EXPECT_TRUE(t().waitUntil(allOf(
      [&] {
        return boxesProblem(t(), {"13", "", "", "", ""});
      },
      [&] { return t().textProblem(1, 25, std::string(76, ' ')); },
      [&] { return t().textProblem(77, 25, "PASO"); })));
  EXPECT_EQ(t().bells(), 0);
}

// Extraer on an empty box rings once and changes nothing; taking the last
// element of a box is silent.
TEST_F(Colas, ExtraerOnAnEmptyBoxRingsOnce) {
  ASSERT_TRUE(onBox(t(), 1, 'E'));
  ASSERT_TRUE(t().waitFor("a bell", [&] { return t().bells() >= 1; }));
  ASSERT_TRUE(shows({}));
  ASSERT_TRUE(t().waitIdle());
  EXPECT_EQ(t().bells(), 1);

  ASSERT_TRUE(onBox(t(), 1, '3'));
  ASSERT_TRUE(shows({"3", "", "", "", ""}));
  ASSERT_TRUE(onBox(t(), 1, 'E'));
  ASSERT_TRUE(shows({}));
  ASSERT_TRUE(t().waitIdle());
  EXPECT_EQ(t().bells(), 1);
}

// "20 Elementos" in a fresh program, then the boxes zoomed (F5) and back:
// returns rows 2–15 at normal size and the boxes as read zoomed.
void twentyRandom(Term& t, std::vector<std::string>& rows, Boxes& boxes) {
  ASSERT_NO_FATAL_FAILURE(waitStart(t));
  ASSERT_TRUE(choose(t, 'a', "20 Elementos", '2'));
  // F5 comes after the command, so the zoomed window shows all 20.
  t.key(Key::F5);
  ASSERT_TRUE(t.waitFor("Cajas zoomed", [&] { return t.text(1, 24, 1) == "\u255A"; }));
  boxes = readBoxes(t, 24);
  std::size_t total = 0;
  for (const auto& b : boxes) total += b.size();
  EXPECT_EQ(total, 20u) << t.dump();
  EXPECT_TRUE(t.waitUntil([&] { return boxesProblem(t, boxes, 24); }));
  EXPECT_EQ(t.text(1, 25, 80), colasStartRows()[24]);
  // Back at normal size, each column shows its first ten elements.
  t.key(Key::F5);
  EXPECT_TRUE(t.waitUntil([&] { return screenProblem(t, boxes); }));
  for (int y = 2; y <= 15; ++y) rows.push_back(t.text(1, y, 80));
  EXPECT_EQ(t.bells(), 0);
}

// Each run starts the generator afresh: two runs give the same boxes.
TEST_F(Colas, TwentyRandomElementsAreTheSameInEveryRun) {
  std::vector<std::string> first, second;
  Boxes firstBoxes, secondBoxes;
  ASSERT_NO_FATAL_FAILURE(twentyRandom(t(), first, firstBoxes));
  Term again({.program = "colas"});
  ASSERT_NO_FATAL_FAILURE(twentyRandom(again, second, secondBoxes));
  EXPECT_EQ(first, second);
  EXPECT_EQ(firstBoxes, secondBoxes);
}

// A box holding more than the window has rows for: ten at the normal size,
// nineteen zoomed, always the head of the queue; an element further down
// shows once one above it leaves.
TEST_F(Colas, ColumnsShowTenElementsAndNineteenZoomed) {
  const std::string levels = "12312312312312312312";  // 20 elements
  for (char level : levels) ASSERT_TRUE(onBox(t(), 2, level));
  ASSERT_TRUE(shows({"", levels, "", "", ""}));  // the first ten

  t().key(Key::F5);
  ASSERT_TRUE(t().waitUntil([&] { return boxesProblem(t(), {"", levels, "", "", ""}, 24); }));

  // The first 3 leaves; the twentieth moves up into row 23. The command
  // keeps the window zoomed.
  ASSERT_TRUE(onBox(t(), 2, 'E'));
  const std::string rest = "1212312312312312312";
  ASSERT_TRUE(t().waitUntil([&] { return boxesProblem(t(), {"", rest, "", "", ""}, 24); }));

  t().key(Key::F5);
  ASSERT_TRUE(shows({"", rest, "", "", ""}));
  EXPECT_EQ(t().bells(), 0);
}

// "Mensajes" shows what the program offers while it has the focus, and what
// a priority queue is while "Cajas" has it; a box command brings "Cajas" to
// the top.
TEST_F(Colas, HelpTextFollowsTheFocus) {
  t().click(40, 20);
  ASSERT_TRUE(t().waitUntil([&] { return ownHelpProblem(t()); }));
  EXPECT_EQ(t().text(1, 2, 12),
            "\u250C\u2500"
            "1\u2500 Cajas \u2500")
      << "Cajas, no longer active, has a single frame";

  t().click(40, 8);
  ASSERT_TRUE(t().waitUntil([&] { return colasStartProblem(t()); }));
  for (int y = 18; y <= 22; ++y)
    for (int x = 2; x <= 79; ++x)
      if (!t().cell(x, y).blank()) {
        EXPECT_EQ(cellProblem(t(), x, y, kBlue, kCyan), "");
      }

  ASSERT_TRUE(choose(t(), 'v', "Cerrar Todas", 'm'));
  ASSERT_TRUE(t().waitUntil([&] { return ownHelpProblem(t()); }));

  ASSERT_TRUE(onBox(t(), 3, '1'));
  EXPECT_TRUE(shows({"", "", "1", "", ""}));
  EXPECT_EQ(t().bells(), 0);
}

// The About box: a grey box at columns 20–59, rows 6–17, its shadow on the
// two columns right of it and the row below.
std::string aboutProblem(const Term& t) {
  for (const char* text : {"Estructuras de datos", "Colas por prioridad"}) {
    const Place p = find(t, text, 6, 17);
    if (!p || p.x < 21 || p.x > 58) return std::string("\"") + text + "\" not in the About box";
  }
  for (int y = 6; y <= 18; ++y)
    for (int x = 20; x <= 61; ++x) {
      const bool box = x <= 59 && y <= 17;
      const bool shadow = !box && (y >= 7 && x >= 22);
      const Cell c = t.cell(x, y);
      if (box && c.bg != kGrey) return "About box: " + cellProblem(t, x, y, c.fg, kGrey);
      if (shadow && c.bg != kBlack) return "About shadow: " + cellProblem(t, x, y, 8, kBlack);
    }
  return "";
}

// F1 opens the About box once: F1 again while it is open does nothing, so
// one Esc brings back the start screen. Closed, F1 opens it again.
TEST_F(Colas, AboutBoxOnceByF1ClosedByEsc) {
  t().key(Key::F1);
  ASSERT_TRUE(t().waitUntil([&] { return aboutProblem(t()); }));
  ASSERT_TRUE(t().waitIdle());
  const std::string withBox = t().screenText();

  t().key(Key::F1);
  t().key(Key::Esc);
  ASSERT_TRUE(t().waitUntil([&] { return colasStartProblem(t()); }));

  t().key(Key::F1);
  ASSERT_TRUE(t().waitUntil([&] { return aboutProblem(t()); }));
  ASSERT_TRUE(t().waitIdle());
  EXPECT_EQ(t().screenText(), withBox);
  t().key(Key::Esc);
  ASSERT_TRUE(t().waitUntil([&] { return colasStartProblem(t()); }));
  EXPECT_EQ(t().bells(), 0);
}

// "Redibujar" closes the windows and opens both again: "Cajas" on top with
// the same elements and "Mensajes" with the general text, even when
// "Mensajes" had the focus. It sends the whole screen, so it mends a
// terminal that lost what it showed.
TEST_F(Colas, RedrawBringsBackBothWindowsWithTheBoxes) {
  ASSERT_TRUE(onBox(t(), 2, '3'));
  ASSERT_TRUE(onBox(t(), 5, '1'));
  ASSERT_TRUE(onBox(t(), 5, '2'));
  const Boxes boxes = {"", "3", "", "", "12"};
  ASSERT_TRUE(shows(boxes));
  t().click(40, 20);
  ASSERT_TRUE(t().waitUntil([&] { return ownHelpProblem(t()); }));

  ASSERT_TRUE(redrawOnAWipedScreen(t()));
  EXPECT_TRUE(shows(boxes));
  EXPECT_EQ(t().bells(), 0);
}

// Alt+F3 closes the top window; closing the last one ends the program.
TEST_F(Colas, AltF3ClosesTheWindowsOneByOneThenEnds) {
  t().key(Key::F3, kAlt);
  ASSERT_TRUE(t().waitFor("Cajas closed and Mensajes active", [&] {
    for (int y = 2; y <= 15; ++y)
      for (int x = 1; x <= 80; ++x)
        if (t().cell(x, y).ch() != U'\u2592') return false;
    return t().text(1, 16, 18) ==
           "\u2554\u2550[\u25A0]\u2550"
           "2\u2550 Mensajes ";
  }));
  EXPECT_TRUE(t().running());
  t().key(Key::F3, kAlt);
  EXPECT_TRUE(t().exitsWith(0));
  EXPECT_TRUE(t().terminalRestored());
  EXPECT_EQ(t().bells(), 0);
}

// Alt+X: status 0, the terminal restored, then the closing lines on the
// user's screen, written after the alternate screen was left.
TEST_F(Colas, AltXEndsWithTheClosingLinesAfterTheTerminalIsRestored) {
  std::string after;
  ASSERT_TRUE(leavesByAltX(t(), after));
  const std::size_t colas = after.find("\n  Colas por prioridad.\r\n");
  const std::size_t fecha = after.find("\n  Estructuras de Datos   Noviembre - 1998.\r\n");
  ASSERT_NE(colas, std::string::npos) << escaped(after);
  ASSERT_NE(fecha, std::string::npos) << escaped(after);
  EXPECT_LT(colas, fecha);
  EXPECT_TRUE(contains(t().screenText(), "  Colas por prioridad.\n"));
  EXPECT_TRUE(contains(t().screenText(), "  Estructuras de Datos   Noviembre - 1998.\n"));
  EXPECT_EQ(t().bells(), 0);
}

}  // namespace
}  // namespace e2e
