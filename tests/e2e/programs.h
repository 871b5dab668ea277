// What the end-to-end tests share: the programs of this build, and checks
// of the screen as the user sees it. Each check returns what is wrong, or
// an empty string, so it can be waited for with Term::waitUntil.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "harness/harness.h"

namespace e2e {

// The program targets of this build (arboles, campos, colas).
std::vector<std::string> programs();

// Whether the program opens windows of its own at start-up (campos and
// colas do).
bool opensWindowsAtStart(std::string_view program);

// The screen the program shows right after it starts, and again after a
// redraw, a resize or a suspension: the empty desktop for arboles, its
// four windows for campos, its two windows for colas.
std::string startProblem(const Term& t, std::string_view program);

// A screen whose rows 1 to 25 must read `rows` (index 0 is row 1, 80 cells
// each) and whose backgrounds must be `backgrounds` (a PC colour per
// cell, 80 a row), named `what` in the problem.
std::string screenProblem(const Term& t, std::string_view what,
                          const std::vector<std::string>& rows,
                          const std::vector<std::string>& backgrounds);

// colas right after start-up, rows 1 to 25: the text of every row as
// colasStartRows() gives it, and the backgrounds: light grey on the bar and
// the status line, blue in "Cajas" (rows 2–15), cyan in "Mensajes" (rows
// 16–24).
std::string colasStartProblem(const Term& t);
// The text of rows 1 to 25 of that screen (index 0 is row 1), 80 cells each.
const std::vector<std::string>& colasStartRows();

// campos right after start-up: Estructura active at the top left, Mensajes
// below it, Memoria with 60 free blocks and Pila with the stack, "Mem: 60"
// on the status line.
std::string camposStartProblem(const Term& t);
// The text of rows 1 to 25 of that screen, and their backgrounds as one
// hexadecimal digit a cell.
const std::vector<std::string>& camposStartRows();
const std::vector<std::string>& camposStartBackgrounds();

// Cell (x, y) is not in foreground `fg` on background `bg`: what it is.
std::string cellProblem(const Term& t, int x, int y, int fg, int bg);

// A cell on the screen; 0 for none.
struct Place {
  int x = 0, y = 0;
  explicit operator bool() const { return x != 0; }
};
// Where `text` first shows on rows y0 to y1 of the 80 x 25 screen, if it does.
Place find(const Term& t, std::string_view text, int y0 = 1, int y1 = 25);
// Waits until `text` shows (or, with `shown` false, no longer shows).
::testing::AssertionResult waitShown(Term& t, std::string_view text, bool shown = true);

// The empty desktop: the menu bar on row 1 and the status line on row 25,
// both on light grey, and rows 2–24 all "▒" light grey on blue, in the
// top-left 80 × 25 cells.
std::string desktopProblem(const Term& t);

// Cells of a terminal larger than 80 × 25 outside the screen are blank.
std::string outsideBlankProblem(const Term& t);

// A terminal too small for 80 × 25 shows a short notice naming the size it
// needs, centred, and nothing of the desktop.
std::string noticeProblem(const Term& t);

// The modes a running program keeps: alternate screen, hidden cursor,
// button-event mouse tracking with SGR reports, and the keyboard protocol's
// flag 1 where the terminal speaks it (none where it does not).
std::string runningModesProblem(const Term& t);

// Waits until the program shows its start screen, in the modes it runs in,
// and has written all of it.
::testing::AssertionResult waitStarted(Term& t, std::string_view program);

// Chooses "Redibujar" in the system menu by the mouse, the emulated
// screen wiped just before, as on a terminal that lost what it showed:
// what is seen afterwards is only what the redraw sent.
::testing::AssertionResult redrawOnAWipedScreen(Term& t);

// Alt+X: the program ends with status 0 and the terminal as it was found;
// `after` receives what it wrote once it had left the alternate screen
// (its closing lines).
::testing::AssertionResult leavesByAltX(Term& t, std::string& after);

// The wall clock of the tests that read dates: noon of a fixed day, running
// on from there, so that no test meets midnight; kTestDay is that day as
// the programs write dates (day/month/year).
inline constexpr const char* kTestClock = "2026-06-15 12:00:00";
inline const std::string kTestDay = "15/06/2026";

// Chooses an item of a pull-down as a user does: Alt and the bar item's hot
// key, then, once the pull-down shows (`item` is one of its texts), the
// item's letter; done when the pull-down is gone.
::testing::AssertionResult choose(Term& t, char barKey, std::string_view item, char itemKey);

// Each check above, then the next, as one check.
template <typename... Checks>
auto allOf(Checks... checks) {
  return [=]() -> std::string {
    std::string problem;
    ((problem.empty() ? void(problem = checks()) : void()), ...);
    return problem;
  };
}

}  // namespace e2e
