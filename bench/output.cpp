// How many bytes colas, campos and arboles write for a few typical screen
// changes, next to the fewest bytes a cell-by-cell writer could send for the
// same change. The program runs in a pseudo-terminal; each change is made with real keys and mouse
// reports, and the screens before and after it are read back from the
// emulated terminal. `bench_output -v` also shows the bytes of each change.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "programs.h"

namespace {

using e2e::Key;
using e2e::Term;

constexpr int kCols = 80, kRows = 25, kCells = kCols * kRows;

bool verbose = false;

// ---- The ideal writer.
//
// It knows what the terminal shows and sends, in screen order, only what
// makes the changed cells right, using the cheapest of these xterm controls
// (parameters in decimal; a parameter of 1, or 0 for SGR, is left out where
// the control allows it):
//   - a cell costs the UTF-8 length of its glyph; after the last column the
//     terminal wraps by itself to the first column of the next row;
//   - a cursor move costs the shortest of: CUP "\e[r;cH"; on the same row
//     CUF "\e[nC", CUB "\e[nD", CHA "\e[cG" or CR; to another row LF (one
//     byte a row), CUD "\e[nB", CUU "\e[nA" or VPA "\e[rd", followed by a
//     move along the row as above; or writing the unchanged cells in
//     between again, each at its own cost (colours included);
//   - a colour change is one SGR "\e[...m" setting only what differs from
//     the current pen (fg 30–37/90–97, bg 40–47/100–107, bold 1/22), or
//     starting from a reset ("\e[;...m") when that is shorter.
// A cell is changed when its glyph, its colours or its bold differ; a blank
// shows only its background, so its foreground neither counts as a change
// nor needs to be set to write it. It never erases, repeats,
// scrolls or uses reverse video. The cheapest sequence is found exactly, by
// dynamic programming over the cells in screen order with the pen as state.
// It starts each change with the pen and the cursor it ended the previous
// one with; at start-up, with the screen cleared to blanks in the default
// colours, the default pen and the cursor at the top left. The terminal
// cursor always ends where the program puts it (shown for typing, or
// hidden on the cell that has the focus, for screen readers): the ideal
// writer's cursor is there at the start of a change, and at its end it
// pays for moving the cursor there.

struct Look {
  std::string glyph = " ";
  int fg = 7, bg = 0;  // as shown (reverse video already applied)
  bool bold = false;
  bool blank() const { return glyph == " "; }
};
using Screen = std::vector<Look>;  // kCells, row by row

Screen blankScreen() { return Screen(kCells); }

Screen read(const Term& t) {
  Screen s(kCells);
  for (int y = 1; y <= kRows; ++y)
    for (int x = 1; x <= kCols; ++x) {
      const e2e::Cell c = t.cell(x, y);
      Look& l = s[std::size_t((y - 1) * kCols + x - 1)];
      l.glyph = c.utf8();
      l.fg = c.reverse ? c.bg : c.fg;
      l.bg = c.reverse ? c.fg : c.bg;
      l.bold = c.bold;
    }
  return s;
}

bool sameLook(const Look& a, const Look& b) {
  if (a.bg != b.bg || a.blank() != b.blank()) return false;
  return a.blank() || (a.glyph == b.glyph && a.fg == b.fg && a.bold == b.bold);
}

int digits(int n) { return n < 10 ? 1 : n < 100 ? 2 : 3; }
// "\e[" n final, with n left out when it is 1.
int csi1(int n) { return 3 + (n == 1 ? 0 : digits(n)); }

// The cursor: row and column (1-based); `pending` when it waits at the
// last column after writing there, for the next character to wrap.
struct Cursor {
  int r = 1, c = 1;
  bool pending = false;
};

// Along a row, from column c0 (not pending) to column c.
int alongRow(int c0, int c) {
  if (c == c0) return 0;
  int best = c == 1 ? 1 : csi1(c);                        // CR, CHA
  best = std::min(best, csi1(c > c0 ? c - c0 : c0 - c));  // CUF, CUB
  return best;
}

int moveCost(const Cursor& from, int r, int c) {
  if (from.r == r && from.c == c && !from.pending) return 0;
  // CUP: "\e[H", "\e[rH", "\e[;cH" or "\e[r;cH".
  int best = 3 + (r == 1 ? 0 : digits(r)) + (c == 1 ? 0 : 1 + digits(c));
  if (r == from.r) {
    // From a pending wrap only the absolute moves and CR are safe.
    best = std::min(best, from.pending ? (c == 1 ? 1 : csi1(c)) : alongRow(from.c, c));
  } else {
    const int dr = r > from.r ? r - from.r : from.r - r;
    int vertical = std::min(csi1(dr), 3 + digits(r));   // CUD/CUU, VPA
    if (r > from.r) vertical = std::min(vertical, dr);  // LF
    best = std::min(best, vertical + alongRow(from.c, c));
  }
  return best;
}

// Pens the ideal writer may hold: the colours and bold of the cells it has
// to write, and the pen it starts with.
struct Pens {
  std::vector<int> fgs, bgs;
  int size() const { return int(fgs.size() * bgs.size() * 2); }
  int index(int fg, int bg, bool bold) const {
    const auto f = std::find(fgs.begin(), fgs.end(), fg) - fgs.begin();
    const auto b = std::find(bgs.begin(), bgs.end(), bg) - bgs.begin();
    return int((f * std::ptrdiff_t(bgs.size()) + b) * 2 + (bold ? 1 : 0));
  }
  int fg(int p) const { return fgs[std::size_t(p / 2) / bgs.size()]; }
  int bg(int p) const { return bgs[std::size_t(p / 2) % bgs.size()]; }
  bool bold(int p) const { return p % 2 != 0; }
};

int fgLen(int fg) { return fg >= 0 && fg < 16 ? 2 : 7; }  // 3x, 9x; else 38;5;n
int bgLen(int bg) { return bg >= 0 && bg < 8 ? 2 : bg < 16 ? 3 : 7; }

int sgrCost(const Pens& pens, int a, int b) {
  if (a == b) return 0;
  auto cost = [](const std::vector<int>& params) {
    int n = 3 + int(params.size()) - 1;  // "\e[", "m", separators
    for (int p : params) n += p;
    return n;
  };
  std::vector<int> step, reset{0};
  if (pens.fg(a) != pens.fg(b)) step.push_back(fgLen(pens.fg(b)));
  if (pens.bg(a) != pens.bg(b)) step.push_back(bgLen(pens.bg(b)));
  if (pens.bold(a) != pens.bold(b)) step.push_back(pens.bold(b) ? 1 : 2);
  if (pens.fg(b) != 7) reset.push_back(fgLen(pens.fg(b)));
  if (pens.bg(b) != 0) reset.push_back(bgLen(pens.bg(b)));
  if (pens.bold(b)) reset.push_back(1);
  // "\e[m" alone is a reset; with more parameters the reset is an empty one.
  return std::min(cost(step), reset.size() == 1 ? 3 : cost(reset));
}

// Where the ideal writer is between changes.
struct WriterState {
  int fg = 7, bg = 0;
  bool bold = false;
  Cursor cursor{};
};

// The fewest bytes that turn `before` into `after`; `state` is moved on to
// where the cheapest way leaves the writer.
long idealBytes(const Screen& before, const Screen& after, WriterState& state) {
  std::vector<bool> changed(kCells);
  int last = -1;
  for (int i = 0; i < kCells; ++i) {
    changed[std::size_t(i)] = !sameLook(before[std::size_t(i)], after[std::size_t(i)]);
    if (changed[std::size_t(i)]) last = i;
  }
  if (last < 0) return 0;

  Pens pens;
  auto note = [](std::vector<int>& v, int x) {
    if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
  };
  note(pens.fgs, state.fg);
  note(pens.bgs, state.bg);
  for (const Look& l : after) {
    note(pens.fgs, l.fg);
    note(pens.bgs, l.bg);
  }
  const int np = pens.size();
  std::vector<int> sgr(std::size_t(np * np));
  for (int a = 0; a < np; ++a)
    for (int b = 0; b < np; ++b) sgr[std::size_t(a * np + b)] = sgrCost(pens, a, b);

  // best[i][pen][w]: cheapest way to have every changed cell before cell i
  // right, with the cursor ready to write cell i; w = 1 when it got there
  // by writing the last cell of the row above (so it waits, pending, there).
  constexpr int kInf = INT_MAX / 4;
  auto at = [np](int i, int p, int w) { return std::size_t((i * np + p) * 2 + w); };
  std::vector<int> best(std::size_t((kCells + 1) * np * 2), kInf);
  std::vector<int> nextChanged(kCells + 1, -1);
  for (int i = kCells - 1; i >= 0; --i)
    nextChanged[std::size_t(i)] = changed[std::size_t(i)] ? i : nextChanged[std::size_t(i + 1)];
  auto cursorAt = [](int i, int w) {
    return w != 0 ? Cursor{i / kCols, kCols, true} : Cursor{i / kCols + 1, i % kCols + 1, false};
  };

  const int start = state.cursor.pending ? state.cursor.r * kCols
                                         : (state.cursor.r - 1) * kCols + state.cursor.c - 1;
  const int pen0 = pens.index(state.fg, state.bg, state.bold);
  const int first = nextChanged[0];
  best[at(first, pen0, 0)] = moveCost(state.cursor, first / kCols + 1, first % kCols + 1);
  if (start <= first) best[at(start, pen0, state.cursor.pending ? 1 : 0)] = 0;

  int bestEnd = kInf;
  for (int i = std::min(start, first); i <= kCells; ++i) {
    for (int p = 0; p < np; ++p)
      for (int w = 0; w < 2; ++w) {
        const int v = best[at(i, p, w)];
        if (v >= kInf) continue;
        if (i > last) {
          // Every change is made: the writer may stop here.
          if (v < bestEnd) {
            bestEnd = v;
            const Cursor c = cursorAt(i, w);
            state = {pens.fg(p), pens.bg(p), pens.bold(p), c};
          }
          continue;
        }
        const Look& l = after[std::size_t(i)];
        // Write cell i, with a pen that shows it right.
        const int len = int(l.glyph.size());
        const int wNext = i % kCols == kCols - 1 ? 1 : 0;
        for (int q = 0; q < np; ++q) {
          if (pens.bg(q) != l.bg) continue;
          if (!l.blank() && (pens.fg(q) != l.fg || pens.bold(q) != l.bold)) continue;
          int& to = best[at(i + 1, q, wNext)];
          to = std::min(to, v + sgr[std::size_t(p * np + q)] + len);
        }
        // Or, on an unchanged cell, move on to the next changed one, or to
        // a cell a little before it on its row, to write the cells between
        // again. (A move anywhere costs at most 8 bytes, so starting the
        // rewrite further back never pays.)
        if (!changed[std::size_t(i)]) {
          const int k = nextChanged[std::size_t(i)];
          for (int j = std::max({i + 1, k - 8, k - k % kCols}); j <= k; ++j) {
            int& to = best[at(j, p, 0)];
            to = std::min(to, v + moveCost(cursorAt(i, w), j / kCols + 1, j % kCols + 1));
          }
        }
      }
  }
  return bestEnd;
}

// ---- Driving a program.

struct Row {
  std::string change;
  long actual = 0, ideal = 0;
  long changedCells = 0;
  std::string error{};
};

long changedCells(const Screen& a, const Screen& b) {
  long n = 0;
  for (int i = 0; i < kCells; ++i) n += !sameLook(a[std::size_t(i)], b[std::size_t(i)]);
  return n;
}

class Session {
 public:
  explicit Session(std::string program) : program_(std::move(program)), t_({.program = program_}) {}

  // Start-up: from the cleared screen to the full start screen.
  Row start() {
    Row r{.change = "start-up screen"};
    if (!settles(e2e::allOf([&] { return e2e::startProblem(t_, program_); },
                            [&] { return e2e::runningModesProblem(t_); }))) {
      r.error = "no start screen";
      return r;
    }
    const std::string& raw = t_.raw();
    const std::size_t clear = raw.find("\x1b[2J");
    setupBytes_ = clear == std::string::npos ? 0 : long(clear + 4);
    return finish(std::move(r), blankScreen(), 0);
  }

  // One change: `act`, then wait until `done` says nothing is wrong and
  // the program has stopped writing. Once something went wrong, the
  // screen is not the one the later changes expect, and they are skipped.
  template <class Act, class Done>
  Row measure(std::string change, Act act, Done done) {
    Row r{.change = std::move(change)};
    if (failed_) {
      r.error = "skipped";
      return r;
    }
    const Screen before = read(t_);
    const std::size_t bytes = t_.raw().size();
    // The cursor is where any writer has left it, shown or not.
    int x = 1, y = 1;
    t_.cursorAt(x, y);
    ideal_.cursor = Cursor{y, x, false};
    act();
    if (!settles(done)) {
      r.error = "did not happen";
      return r;
    }
    return finish(std::move(r), before, bytes);
  }

  // Input whose output is not measured.
  template <class Act, class Done>
  void step(Act act, Done done) {
    if (failed_) return;
    act();
    settles(done);
  }

  // The start screen was not shown: nothing else is measured.
  bool started() const { return !failed_; }

  Term& t() { return t_; }
  long setupBytes() const { return setupBytes_; }

 private:
  // Waits until `done` holds and the program has stopped writing (the
  // quiet time counts from its last output, so the check comes first).
  template <class Done>
  bool settles(Done done) {
    if (t_.waitUntil(done) && t_.waitIdle()) return true;
    failed_ = true;
    if (verbose) std::printf("%s\n", t_.dump().c_str());
    return false;
  }

  Row finish(Row r, const Screen& before, std::size_t bytesBefore) {
    const Screen after = read(t_);
    r.actual = long(t_.raw().size() - bytesBefore);
    if (verbose)
      std::printf("%s:\n%s\n\n", r.change.c_str(),
                  e2e::escaped(std::string_view(t_.raw()).substr(bytesBefore)).c_str());
    r.ideal = idealBytes(before, after, ideal_);
    // And the cursor has to be moved where the program puts it.
    int x = 1, y = 1;
    t_.cursorAt(x, y);
    r.ideal += moveCost(ideal_.cursor, y, x);
    ideal_.cursor = Cursor{y, x, false};
    r.changedCells = changedCells(before, after);
    return r;
  }

  std::string program_;
  Term t_;
  WriterState ideal_{};
  long setupBytes_ = 0;
  bool failed_ = false;
};

// Prints one program's table; a ratio above `objetivo` is marked.
void print(const char* program, const std::vector<Row>& rows, long setupBytes, double objetivo) {
  std::printf(
      "Bytes %s writes for each change, against the fewest a cell-by-cell writer needs "
      "(ideal)\n",
      program);
  std::printf("%-44s %8s %10s %10s %7s\n", "change", "cells", "bytes", "ideal", "ratio");
  for (const Row& r : rows) {
    if (!r.error.empty()) {
      std::printf("%-44s %s\n", r.change.c_str(), r.error.c_str());
      continue;
    }
    if (r.ideal == 0) {
      std::printf("%-44s %8ld %10ld %10ld %7s\n", r.change.c_str(), r.changedCells, r.actual,
                  r.ideal, "-");
      continue;
    }
    const double ratio = double(r.actual) / double(r.ideal);
    std::printf("%-44s %8ld %10ld %10ld %6.2f%s\n", r.change.c_str(), r.changedCells, r.actual,
                r.ideal, ratio, ratio > objetivo ? "!" : " ");
  }
  std::printf(
      "cells: cells that look different; ratio = bytes / ideal, ! above the %.1f target; "
      "start-up bytes include %ld of modes and the clear\n",
      objetivo, setupBytes);
}

// Waits for `text` to show on the screen of `t` (or to be gone).
auto shown(Term& t, std::string text, bool on = true) {
  return [&t, text, on] {
    return bool(e2e::find(t, text)) == on ? std::string() : "waiting for " + text;
  };
}

void colas() {
  Session s("colas");
  Term& t = s.t();
  std::vector<Row> rows;
  auto shows = [&t](std::string text, bool on = true) { return shown(t, std::move(text), on); };
  auto startScreen = [&t] { return e2e::colasStartProblem(t); };
  // Cajas's top-left corner on row y: "╔" at rest, "┌" while it is moved.
  auto cajasTopAt = [&t](int y, const char* corner = "\u2554") {
    return [&t, y, corner] {
      return t.text(1, y, 1) == corner && (y == 2 || t.text(1, 2, 1) == "\u2592")
                 ? std::string()
                 : "Cajas not on row " + std::to_string(y);
    };
  };
  // Cajas's bottom-left corner on row y.
  auto cajasBottomAt = [&t](int y) {
    return [&t, y] {
      return t.text(1, y, 1) == "\u255A" ? std::string()
                                         : "Cajas not down to row " + std::to_string(y);
    };
  };

  rows.push_back(s.start());
  if (s.started()) {
    // A pull-down opened by a press on the bar item "Caja 1", then closed.
    rows.push_back(s.measure(
        "pull-down opened (press on Caja 1)", [&] { t.press(6, 1); }, shows("Nivel 1")));
    s.step([&] { t.release(6, 1); }, shows("Inserta un elemento con prioridad 1"));
    rows.push_back(s.measure(
        "pull-down closed (Esc)", [&] { t.key(Key::Esc); }, startScreen));

    // One motion report of a drag: Cajas, held by its title, three rows down.
    const char* moving = "\u250C";
    s.step([&] { t.press(40, 2); }, cajasTopAt(2, moving));
    rows.push_back(s.measure(
        "drag step (Cajas 3 rows down)", [&] { t.drag(40, 5); }, cajasTopAt(5, moving)));
    s.step([&] { t.release(40, 5); }, cajasTopAt(5));
    s.step([&] { t.press(40, 5); }, cajasTopAt(5, moving));
    s.step([&] { t.drag(40, 2); }, cajasTopAt(2, moving));
    s.step([&] { t.release(40, 2); }, startScreen);

    // Aleatorio (Alt+A), then "20 Elementos" by its letter.
    s.step([&] { t.alt('a'); }, shows("20 Elementos"));
    rows.push_back(s.measure(
        "\"20 Elementos\" chosen (key 2)", [&] { t.type("2"); }, shows("20 Elementos", false)));

    rows.push_back(s.measure(
        "zoom Cajas (F5)", [&] { t.key(Key::F5); }, cajasBottomAt(24)));
    rows.push_back(s.measure(
        "restore Cajas (F5)", [&] { t.key(Key::F5); }, cajasBottomAt(15)));
  }

  print("colas", rows, s.setupBytes(), 1.3);
}

void campos() {
  Session s("campos");
  Term& t = s.t();
  std::vector<Row> rows;
  auto shows = [&t](std::string text, bool on = true) { return shown(t, std::move(text), on); };
  // Memoria's top-left corner at (x, y), moving ("┌") or at rest ("╔").
  auto memoriaAt = [&t](int x, int y, const char* corner) {
    return [&t, x, y, corner] {
      return t.text(x, y, 1) == corner
                 ? std::string()
                 : "Memoria not at " + std::to_string(x) + "," + std::to_string(y);
    };
  };

  rows.push_back(s.start());
  if (s.started()) {
    // A field declared: the dialog closes and the three windows are
    // rebuilt, Estructura painted on top.
    s.step([&] { t.key(Key::F3); }, shows("Escriba el tipo del campo:"));
    s.step([&] { t.type("char[8]\r"); }, shows("Escriba el nombre del campo:"));
    s.step([&] { t.type("nombre\r"); }, shows("Escriba el valor del campo:"));
    s.step([&] { t.type("hola"); }, shows("hola"));
    rows.push_back(s.measure(
        "field declared (Enter on its value)", [&] { t.key(Key::Enter); },
        shows("char nombre[8];")));

    // One motion report of a drag: Memoria, held by its title, three
    // columns to the left (it fills rows 2 to 24). Its frame shows "┌"
    // before the press too (it is not the active window): the press is
    // taken once Estructura's shows it, no longer active.
    s.step([&] { t.press(50, 2); },
           [&t, memoriaAt] {
             const std::string memoria = memoriaAt(35, 2, "\u250C")();
             if (!memoria.empty()) return memoria;
             return t.text(1, 2, 1) == "\u250C" ? std::string()
                                                : "Memoria not raised over Estructura";
           });
    rows.push_back(s.measure(
        "drag step (Memoria 3 columns left)", [&] { t.drag(47, 2); }, memoriaAt(32, 2, "\u250C")));
    s.step([&] { t.release(47, 2); }, memoriaAt(32, 2, "\u2554"));
  }
  print("campos", rows, s.setupBytes(), 1.1);
}

void arboles() {
  Session s("arboles");
  Term& t = s.t();
  std::vector<Row> rows;
  auto shows = [&t](std::string text, bool on = true) { return shown(t, std::move(text), on); };
  // The clock on the status line has just moved on, so a change measured
  // now is over before it moves again and is not mixed with it.
  auto ticked = [&t] {
    return [&t, was = t.text(2, 25, 8)] {
      return t.text(2, 25, 8) != was ? std::string() : "waiting for the clock";
    };
  };
  auto nothing = [] {};
  // Text on row y of the screen from column x.
  auto at = [&t](int x, int y, std::string text) {
    return [&t, x, y, text] {
      return t.text(x, y, int(text.size())) == text ? std::string() : "waiting for " + text;
    };
  };
  // Facturas's top-left corner on row y: "╔" at rest, "┌" while it is moved.
  auto facturasTopAt = [&t](int y, const char* corner = "\u2554") {
    return [&t, y, corner] {
      return t.text(1, y, 1) == corner ? std::string() : "Facturas not on row " + std::to_string(y);
    };
  };

  rows.push_back(s.start());
  if (s.started()) {
    // The client form: "Clientes" pulled down by Alt+C, then "Crear" by
    // its letter (the pull-down closes, the form opens).
    s.step([&] { t.alt('c'); }, shows("Lista clientes"));
    s.step(nothing, ticked());
    rows.push_back(s.measure(
        "client form opened (Clientes > Crear)", [&] { t.type("c"); },
        shows("Crear un nuevo cliente...")));
    // Its window is at column 20, row 5: the name's text starts at (23, 11).
    s.step(nothing, ticked());
    rows.push_back(s.measure(
        "a character typed into the form", [&] { t.type("P"); }, at(23, 11, "P")));
    s.step([&] { t.type("erez\tReforma 1"); }, at(23, 14, "Reforma 1"));
    s.step(nothing, ticked());
    rows.push_back(s.measure(
        "form accepted (client list shown)", [&] { t.key(Key::Enter); },
        e2e::allOf(shows("Crear un nuevo cliente...", false), shows("Reforma 1"))));

    // One motion report of a drag: the invoice list ("Ventana" >
    // "Facturas", rows 13 to 24), held by its title, three rows up.
    s.step([&] { t.alt('v'); }, shows("Cerrar T"));
    s.step([&] { t.type("f"); }, shows("No hay facturas"));
    s.step([&] { t.press(40, 13); }, facturasTopAt(13, "\u250C"));
    s.step(nothing, ticked());
    rows.push_back(s.measure(
        "drag step (Facturas 3 rows up)", [&] { t.drag(40, 10); }, facturasTopAt(10, "\u250C")));
    s.step([&] { t.release(40, 10); }, facturasTopAt(10));

    // Nine clients in the client list, which shows seven, on top; then
    // the list scrolled a row, and the tree window (opened at its right
    // end, where the root is) scrolled a client to the left.
    for (const char* nombre : {"Alba", "Beto", "Carla", "Dora", "Eva", "Fabio", "Gil", "Hugo"}) {
      s.step([&] { t.alt('c'); }, shows("Lista clientes"));
      s.step([&] { t.type("c"); }, shows("Crear un nuevo cliente..."));
      s.step([&] { t.type(std::string(nombre) + "\tCalle 1\r"); },
             shows("Crear un nuevo cliente...", false));
    }
    s.step([&] { t.alt('c'); }, shows("Lista clientes"));
    s.step([&] { t.type("l"); }, at(2, 11, "Gil "));
    s.step(nothing, ticked());
    rows.push_back(s.measure(
        "client list scrolled a row (Down)", [&] { t.key(Key::Down); }, at(2, 11, "Hugo")));
    s.step([&] { t.key(Key::F8); }, shows("Arbol de clientes"));
    s.step(nothing, ticked());
    rows.push_back(s.measure(
        "tree window scrolled a client across (Left)", [&] { t.key(Key::Left); }, shows("2 Alba")));

    // Step mode: a tenth client's steps, one comparison after another
    // (the lit client moves, the sentence on the status line changes).
    s.step([&] { t.key(Key::F9); }, at(77, 25, "PASO"));
    s.step([&] { t.alt('c'); }, shows("Lista clientes"));
    s.step([&] { t.type("c"); }, shows("Crear un nuevo cliente..."));
    s.step([&] { t.type("Ivan\tCalle 1\r"); }, shows("1/"));
    s.step(nothing, ticked());
    rows.push_back(
        s.measure("a step of step mode (Right)", [&] { t.key(Key::Right); }, shows("2/")));
  }
  print("arboles", rows, s.setupBytes(), 1.1);
}

}  // namespace

int main(int argc, char** argv) {
  verbose = argc > 1 && std::string_view(argv[1]) == "-v";
  colas();
  std::printf("\n");
  campos();
  std::printf("\n");
  arboles();
  return 0;
}
