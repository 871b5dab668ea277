// What the end-to-end tests share: the programs of this build, and checks
// of the screen as the user sees it. Each check returns what is wrong, or
// an empty string, so it can be waited for with Term::waitUntil.
#pragma once

#include <string>
#include <vector>

#include "harness.h"

namespace e2e {

// The program targets of this build (arboles, campos, colas).
std::vector<std::string> programs();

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
// button-event mouse tracking with SGR reports.
std::string runningModesProblem(const Term& t);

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
