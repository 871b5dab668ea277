/*
 * Compares the cells of an emulated terminal with the screens the programs should show and
 * describes a mismatch in words, an empty string meaning there is none. startProblem picks the
 * check by program name: campos and colas are compared with tables of 25 rows through
 * screenProblem, other names with the plain desktop. The tables are built once, on first use, and
 * shared by reference. The waiting helpers poll these checks or find() and go on to the next step
 * only after the previous one succeeded. Screen columns and rows count from 1, table indexes from
 * 0.
 */
#include "programs.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace e2e {

namespace {

std::string where(int x, int y, const Cell& c) {
  std::ostringstream os;
  os << "cell (" << x << "," << y << ") is " << c;
  return os.str();
}

std::string blankProblem(const Term& t, int x, int y) {
  const Cell c = t.cell(x, y);
  if (c.blank() && c.bg == 0) return "";
  return where(x, y, c) + ", expected a blank on black";
}

std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A window row: its side characters around 78 cells of content.
std::string framed(std::string_view left, std::string_view content, std::string_view right) {
  // Padding counts cells, not bytes, so text outside ASCII still ends at the same column. Content
  // must be at most 78 cells: a negative count would turn into a huge string size. Empty content
  // gives 78 spaces.
  return std::string(left) + std::string(content) + std::string(78 - cellsOf(content), ' ') +
         std::string(right);
}

}  // namespace

std::vector<std::string> programs() {
  std::vector<std::string> out;
  std::istringstream list(E2E_PROGRAMS);
  // "a,b" gives two names and an empty list none; spaces around a comma would stay in the name.
  for (std::string p; std::getline(list, p, ',');) out.push_back(p);
  return out;
}

std::string cellProblem(const Term& t, int x, int y, int fg, int bg) {
  const Cell c = t.cell(x, y);
  if (c.fg == fg && c.bg == bg) return "";
  std::ostringstream os;
  os << "cell (" << x << "," << y << ") is " << c << ", expected fg " << fg << " bg " << bg;
  return os.str();
}

// Rows are scanned from the top and each from the left, so the match is the topmost, then the
// leftmost one. Text split over two rows is not found.
Place find(const Term& t, std::string_view text, int y0, int y1) {
  const std::string s(text);
  // The width in cells bounds the start column: the nine cells of "Redibujar" allow x up to 72,
  // where the text ends in column 80.
  const int len = cellsOf(s);
  for (int y = y0; y <= y1; ++y)
    for (int x = 1; x + len - 1 <= 80; ++x)
      if (t.text(x, y, len) == s) return {x, y};
  return {};
}

::testing::AssertionResult waitShown(Term& t, std::string_view text, bool shown) {
  return t.waitFor(std::string(shown ? "\"" : "no \"") + std::string(text) + "\"",
                   [&] { return bool(find(t, text)) == shown; });
}

::testing::AssertionResult choose(Term& t, char barKey, std::string_view item, char itemKey) {
  // The item's text must not be on the screen beforehand, or the first wait would pass before the
  // pull-down opens and the last could not succeed. The wait in between keeps the letter from
  // being typed while the pull-down is still closed.
  t.alt(barKey);
  if (auto r = waitShown(t, item); !r) return r;
  t.type(std::string(1, itemKey));
  return waitShown(t, item, false);
}

::testing::AssertionResult waitStarted(Term& t, std::string_view program) {
  auto shown = t.waitUntil(
      allOf([&] { return startProblem(t, program); }, [&] { return runningModesProblem(t); }));
  // A failed wait is returned as it stands, with its own message; the idle wait covers output
  // still coming after the screen already looks right.
  return shown ? t.waitIdle() : shown;
}

bool opensWindowsAtStart(std::string_view program) {
  return program == "colas" || program == "campos";
}

std::string startProblem(const Term& t, std::string_view program) {
  if (program == "colas") return colasStartProblem(t);
  if (program == "campos") return camposStartProblem(t);
  return desktopProblem(t);
}

// Text goes first, over all 25 rows, so a wrong background is reported only on a screen whose text
// is right. Foregrounds are not compared. Both tables are indexed without checks: they need 25
// entries, and each background entry 80 characters.
std::string screenProblem(const Term& t, std::string_view what,
                          const std::vector<std::string>& rows,
                          const std::vector<std::string>& backgrounds) {
  if (t.cols() < 80 || t.rows() < 25) return "the terminal is smaller than 80 x 25";
  for (int y = 1; y <= 25; ++y) {
    const std::string shown = t.text(1, y, 80);
    if (shown != rows[std::size_t(y - 1)]) {
      return "row " + std::to_string(y) + " of " + std::string(what) + " is \"" + shown +
             "\", expected \"" + rows[std::size_t(y - 1)] + "\"";
    }
  }
  for (int y = 1; y <= 25; ++y)
    for (int x = 1; x <= 80; ++x) {
      const char h = backgrounds[std::size_t(y - 1)][std::size_t(x - 1)];
      // Letters must be lower case: '7' gives 7, 'b' gives 98 - 97 + 10 = 11.
      const int bg = h <= '9' ? h - '0' : h - 'a' + 10;
      const Cell c = t.cell(x, y);
      if (c.bg != bg)
        return where(x, y, c) + ", expected the background " + std::to_string(bg) + " of " +
               std::string(what);
    }
  return "";
}

// Three columns of 34, 30 and 16 cells are built as separate lists of 23 strings, then joined row
// by row. A change to one column must keep its width and its 23 entries, or the join reads past
// the end or shifts the columns to its right.
const std::vector<std::string>& camposStartRows() {
  static const std::vector<std::string> rows = [] {
    // The window rows of each column: Estructura (rows 2-15) over Mensajes
    // (16-24), Memoria, Pila.
    std::vector<std::string> izq, mem, pila;
    izq.push_back(
        "\u2554\u2550[\u25A0]\u2550"
        "1\u2550 Estructura " +
        repeat("\u2550", 6) + "[\u2193][\u2191]\u2550\u2557");
    for (const char* line :
         {"", " struct NOMBRE {", " }; // Estructura vacia", "", "", "", "", "", "", "", "", ""}) {
      // strlen counts bytes, which equal cells only while these lines stay ASCII; they must fit in
      // 32.
      izq.push_back("\u2551" + std::string(line) + std::string(32 - std::strlen(line), ' ') +
                    "\u2551");
    }
    izq.push_back("\u255A" + repeat("\u2550", 31) + "//");
    izq.push_back(
        "\u250C\u2500"
        "2\u2500 Mensajes " +
        repeat("\u2500", 19) + "\u2510");
    for (int i = 0; i < 7; ++i) izq.push_back("\u2502" + std::string(32, ' ') + "\u2502");
    izq.push_back("\u2514" + repeat("\u2500", 32) + "\u2518");

    mem.push_back(
        "\u250C\u2500"
        "3\u2500 Memoria " +
        repeat("\u2500", 16) + "\u2510");
    // The escape takes exactly four digits, 2502; the zeros after it are text of the row.
    for (int i = 0; i < 21; ++i) mem.push_back("\u25020000000-0     00000000-0    \u2502");
    mem.push_back("\u2514" + repeat("\u2500", 28) + "\u2518");

    pila.push_back(
        "\u250C\u2500"
        "4\u2500 Pila " +
        repeat("\u2500", 5) + "\u2510");
    for (const char* line : {"60 59 58 57 56", "55 54 53 52 51", "50 49 48 47 46", "45 44 43 42 41",
                             "40 39 38 37 36", "35 34 33 32 31", "30 29 28 27 26", "25 24 23 22 21",
                             "20 19 18 17 16", "15 14 13 12 11", "10 9 8 7 6 5", "4 3 2 1"}) {
      pila.push_back("\u2502" + std::string(line) + std::string(14 - std::strlen(line), ' ') +
                     "\u2502");
    }
    while (pila.size() < 22) pila.push_back("\u2502" + std::string(14, ' ') + "\u2502");
    pila.push_back("\u2514" + repeat("\u2500", 14) + "\u2518");

    std::vector<std::string> r;
    r.push_back("  \u2261  Datos  Actualiza" + std::string(43, ' ') + "Ventana  Ayuda  ");
    for (std::size_t i = 0; i < 23; ++i) r.push_back(izq[i] + mem[i] + pila[i]);
    r.push_back(" Mem: 60" + std::string(72, ' '));
    return r;
  }();
  return rows;
}

const std::vector<std::string>& camposStartBackgrounds() {
  static const std::vector<std::string> rows = [] {
    std::vector<std::string> r(25, std::string(34, '1') + std::string(46, '1'));
    r[0] = r[24] = std::string(80, '7');
    // Only the 34 cells of the left column turn cyan; replacing 34 characters by 34 keeps the row
    // at 80.
    for (int y = 16; y <= 24; ++y) r[std::size_t(y - 1)].replace(0, 34, std::string(34, '3'));
    return r;
  }();
  return rows;
}

std::string camposStartProblem(const Term& t) {
  return screenProblem(t, "the campos start screen", camposStartRows(), camposStartBackgrounds());
}

const std::vector<std::string>& colasStartRows() {
  static const std::vector<std::string> rows = [] {
    std::vector<std::string> r;
    r.push_back(
        "  \u2261  Caja 1  Caja 2  Caja 3  Caja 4  Caja 5  Aleatorio          Ventana  Ayuda  ");
    // "Cajas", active: double frame, the close button, its number, the
    // two buttons at the right and the size grip.
    r.push_back(
        "\u2554\u2550[\u25A0]\u2550"
        "1\u2550 Cajas " +
        repeat("\u2550", 57) + "[\u2193][\u2191]\u2550\u2557");
    r.push_back(framed("\u2551", "     CAJA:   CAJA:   CAJA:   CAJA:   CAJA:", "\u2551"));
    r.push_back(framed("\u2551", "      (1)     (2)     (3)     (4)     (5)", "\u2551"));
    for (int y = 5; y <= 14; ++y) r.push_back(framed("\u2551", "", "\u2551"));
    r.push_back("\u255A" + repeat("\u2550", 77) + "//");
    // "Mensajes", inactive: single frame, the text about priority queues.
    r.push_back(
        "\u250C\u2500"
        "2\u2500 Mensajes " +
        repeat("\u2500", 65) + "\u2510");
    for (const char* line : {
             "",
             "En una cola de prioridad se  deben insertar  elementos de la misma manera que",
             "se insertan en una cola normal. La diferencia que tiene una cola de prioridad",
             "con respecto a  una cola comun  y  corriente es  que en una cola manejada por",
             "prioridades,  al extraer un elemento,  se  obtiene  el  elemento con el nivel",
             "mas alto.",
             "",
         })
      r.push_back(framed("\u2502", line, "\u2502"));
    r.push_back("\u2514" + repeat("\u2500", 78) + "\u2518");
    r.push_back(std::string(80, ' '));
    return r;
  }();
  return rows;
}

std::string colasStartProblem(const Term& t) {
  static const std::vector<std::string> fondos = [] {
    std::vector<std::string> r(25);
    // Rows 1 and 25 are settled before the split at row 15, so row 15 is blue, row 16 cyan and row
    // 25 still grey.
    for (int y = 1; y <= 25; ++y)
      r[std::size_t(y - 1)] = std::string(80, y == 1 || y == 25 ? '7' : y <= 15 ? '1' : '3');
    return r;
  }();
  return screenProblem(t, "the colas start screen", colasStartRows(), fondos);
}

std::string desktopProblem(const Term& t) {
  if (t.cols() < 80 || t.rows() < 25) return "the terminal is smaller than 80 x 25";
  // Wrong cells are all counted but only the first is described, so the message tells a single
  // stray cell from a screen that was not drawn at all.
  int wrong = 0;
  std::string first;
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) {
      std::string problem;
      if (y == 1 || y == 25) {
        if (t.cell(x, y).bg != 7)
          problem = where(x, y, t.cell(x, y)) + ", expected a light grey background";
      } else {
        const Cell c = t.cell(x, y);
        if (c.ch() != U'\u2592' || c.chars.size() != 1 || c.fg != 7 || c.bg != 1) {
          problem = where(x, y, c) + ", expected \"▒\" light grey (7) on blue (1)";
        }
      }
      if (!problem.empty() && wrong++ == 0) first = problem;
    }
  }
  if (wrong == 0) {
    // Every program's bar begins with the system menu and ends with help.
    const std::string bar = t.rowText(1);
    // rfind from position 0 can match only at the start, which makes it a prefix test; the two
    // other titles may stand anywhere on the row.
    if (bar.rfind("  \u2261  ", 0) != 0 || !contains(bar, "Ventana") || !contains(bar, "Ayuda"))
      return "no menu bar on row 1: \"" + bar + "\"";
    return "";
  }
  return "desktop not shown: " + std::to_string(wrong) + " cells wrong, first " + first;
}

std::string outsideBlankProblem(const Term& t) {
  for (int y = 1; y <= t.rows(); ++y) {
    // Down to row 25 only columns from 81 on lie outside; below it the whole row does. At 81 x 26
    // that is 25 + 81 = 106 cells, at 80 x 25 none.
    for (int x = y > 25 ? 1 : 81; x <= t.cols(); ++x) {
      std::string problem = blankProblem(t, x, y);
      if (!problem.empty()) return "outside 80 x 25: " + problem;
    }
  }
  return "";
}

std::string noticeProblem(const Term& t) {
  int top = 0, bottom = 0;
  std::string text;
  for (int y = 1; y <= t.rows(); ++y) {
    int left = 0, right = 0;
    for (int x = 1; x <= t.cols(); ++x) {
      const Cell c = t.cell(x, y);
      if (c.ch() == U'\u2592') return "the desktop shows in a small terminal: " + where(x, y, c);
      // Blanks at both ends of a row are left out, while gaps between words stay, as the line is
      // read from its first to its last filled cell.
      if (c.blank()) continue;
      if (left == 0) left = x;
      right = x;
    }
    if (left == 0) continue;
    if (top == 0) top = y;
    bottom = y;
    const std::string line = t.text(left, y, right - left + 1);
    text += line + "\n";
    // Centred: the margins either side differ by one cell at most.
    if (std::abs((left - 1) - (t.cols() - right)) > 1) {
      return "notice line \"" + line + "\" is not centred (columns " + std::to_string(left) + "-" +
             std::to_string(right) + " of " + std::to_string(t.cols()) + ")";
    }
  }
  if (top == 0) return "no notice on the screen";
  // With 20 rows, a notice on rows 9 to 11 has margins of 8 and 9 and passes; on rows 8 to 10 they
  // are 7 and 10 and it fails.
  if (std::abs((top - 1) - (t.rows() - bottom)) > 1) {
    return "notice is not centred vertically (rows " + std::to_string(top) + "-" +
           std::to_string(bottom) + " of " + std::to_string(t.rows()) + ")";
  }
  if (!contains(text, "80") || !contains(text, "25")) {
    return "the notice does not name 80 x 25: \"" + text + "\"";
  }
  return "";
}

::testing::AssertionResult redrawOnAWipedScreen(Term& t) {
  const Place sistema = find(t, "\u2261", 1, 1);
  if (!sistema) return ::testing::AssertionFailure() << "no system menu on the bar";
  t.click(sistema.x, 1);
  if (auto r = waitShown(t, "Redibujar"); !r) return r;
  // The item's place is noted before the wipe, since find() reads the emulated screen and would
  // not see the item there afterwards.
  const Place redibujar = find(t, "Redibujar");
  // Late output from opening the pull-down would otherwise arrive after the wipe and be taken for
  // the redraw's.
  if (auto r = t.waitIdle(); !r) return r;
  t.wipeScreen();
  t.click(redibujar.x, redibujar.y);
  return waitShown(t, "Redibujar", false);
}

::testing::AssertionResult leavesByAltX(Term& t, std::string& after) {
  t.alt('x');
  if (auto r = t.exitsWith(0); !r) return r;
  if (auto r = t.terminalRestored(); !r) return r;
  // substr throws for an offset past the end, so npos is dealt with before it. The caller's string
  // stays unchanged on each failure.
  const std::size_t left = t.leftAltScreenAt();
  if (left == std::string::npos)
    return ::testing::AssertionFailure() << "the alternate screen was never left";
  after = t.raw().substr(left);
  return ::testing::AssertionSuccess();
}

// Reports the first mode that is wrong. waitStarted runs this after the start screen's check, so a
// mode problem there means the picture already matched.
std::string runningModesProblem(const Term& t) {
  if (!t.altScreen()) return "the alternate screen is not on";
  if (t.cursorVisible()) return "the cursor is shown";
  if (!t.decMode(1002)) return "button-event mouse tracking (1002) is not on";
  if (!t.decMode(1006)) return "SGR mouse reports (1006) are not on";
  const int flags = t.keyboardFlags();
  if (t.speaksKeyboardProtocol() && flags != 1)
    return "the keyboard protocol's flags are " + std::to_string(flags) + ", not 1";
  if (!t.speaksKeyboardProtocol() && flags != 0)
    return "the keyboard protocol's flags are " + std::to_string(flags) + " on a terminal " +
           "that does not speak it";
  return "";
}

}  // namespace e2e
