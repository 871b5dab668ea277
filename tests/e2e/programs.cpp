#include "programs.h"

#include <algorithm>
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

}  // namespace

std::vector<std::string> programs() {
  std::vector<std::string> out;
  std::istringstream list(E2E_PROGRAMS);
  for (std::string p; std::getline(list, p, ',');) out.push_back(p);
  return out;
}

std::string desktopProblem(const Term& t) {
  if (t.cols() < 80 || t.rows() < 25) return "the terminal is smaller than 80 x 25";
  int wrong = 0;
  std::string first;
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) {
      std::string problem;
      if (y == 1 || y == 25) {
        if (t.cell(x, y).bg != 7) problem = where(x, y, t.cell(x, y)) + ", expected a light grey background";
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
    if (bar.rfind("  \u2261  ", 0) != 0 || !contains(bar, "Ventana") || !contains(bar, "Ayuda"))
      return "no menu bar on row 1: \"" + bar + "\"";
    return "";
  }
  return "desktop not shown: " + std::to_string(wrong) + " cells wrong, first " + first;
}

std::string outsideBlankProblem(const Term& t) {
  for (int y = 1; y <= t.rows(); ++y) {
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
      return "notice line \"" + line + "\" is not centred (columns " + std::to_string(left) +
             "-" + std::to_string(right) + " of " + std::to_string(t.cols()) + ")";
    }
  }
  if (top == 0) return "no notice on the screen";
  if (std::abs((top - 1) - (t.rows() - bottom)) > 1) {
    return "notice is not centred vertically (rows " + std::to_string(top) + "-" +
           std::to_string(bottom) + " of " + std::to_string(t.rows()) + ")";
  }
  if (!contains(text, "80") || !contains(text, "25")) {
    return "the notice does not name 80 x 25: \"" + text + "\"";
  }
  return "";
}

std::string runningModesProblem(const Term& t) {
  if (!t.altScreen()) return "the alternate screen is not on";
  if (t.cursorVisible()) return "the cursor is shown";
  if (!t.decMode(1002)) return "button-event mouse tracking (1002) is not on";
  if (!t.decMode(1006)) return "SGR mouse reports (1006) are not on";
  return "";
}

}  // namespace e2e
