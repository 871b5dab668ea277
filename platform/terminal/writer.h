// Turns the 80 x 25 cell buffer into terminal output: keeps a copy of what
// the terminal shows and emits only the cells that look different (a
// blank's foreground does not show), moving the cursor and changing colours
// only where needed. Pure: it appends bytes to a string and never touches a
// file descriptor, so it can be tested and fuzzed without a terminal.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "cp437.h"
#include "platform.h"

namespace plat {

// The control strings the writer needs, taken from terminfo by the terminal
// (tests use the xterm values from `Caps::xterm`).
struct Caps {
  int colors = 16;          // 16 or more: bright colours; 8: bright = bold; below 8: none
  bool plainSgr = true;     // colours are plain ECMA-48 SGR and may be combined
  bool pendingWrap = true;  // after the last column the cursor waits there (xenl)
  std::string sgr0;
  std::string bold;
  std::array<std::string, 16> setaf;  // by ANSI colour number
  std::array<std::string, 16> setab;
  std::string clear;  // clears the screen and homes the cursor
  std::string civis, cnorm;
  std::string smacs, rmacs;                          // line-drawing set on and off (empty: unused)
  std::function<std::string(int row, int col)> cup;  // 0-based
  std::function<std::string(int n)> cuf;             // n cells right; may be empty

  static Caps xterm(int colors);
};

// Where the logic wants the text cursor: shown on cell (x, y), 1-based, or
// hidden; hidden, it still rests on (x, y) when that is a cell of the
// screen (the focus point), and stays where it is otherwise.
struct CursorRequest {
  bool visible = false;
  int x = 0;
  int y = 0;
};

// The ANSI colour of a PC colour 0..15.
int ansiColour(int pc);

class Writer {
 public:
  Writer(Caps caps, cp437::GlyphTable glyphs);

  // The terminal's size; the next render clears it and draws everything
  // (or the notice, when it is smaller than 80 x 25).
  void resize(int cols, int rows);
  // What the terminal shows is unknown (it was given back and taken
  // again): clear and redraw everything, and set the cursor afresh.
  void invalidate() {
    full_ = true;
    cursorShown_ = -1;
  }
  bool tooSmall() const { return cols_ < kCols || rows_ < kRows; }

  // Appends to `out` the bytes that make the terminal show `cells` with the
  // cursor as requested.
  void render(const unsigned char* cells, const CursorRequest& cursor, std::string& out);

 private:
  struct Pen {
    bool known = false;
    int fg = 0, bg = 0;  // ANSI colours
    bool bold = false;
  };

  Pen penFor(unsigned char attr) const;
  void setPen(const Pen& want, std::string& out);
  void setLineSet(bool on, std::string& out);
  // Cell i (a byte offset) is a blank, which shows only its background,
  // and not under the cursor, which would show its foreground too.
  bool foregroundHidden(const unsigned char* cells, std::size_t i) const;
  void emitGlyph(unsigned char ch, std::string& out);
  void moveTo(int row, int col, const unsigned char* cells, std::string& out);
  void afterWrite();
  void renderNotice(std::string& out);
  void applyCursor(const CursorRequest& cursor, const unsigned char* cells, std::string& out);

  Caps caps_;
  cp437::GlyphTable glyphs_;
  std::array<unsigned char, kCellBytes> shown_{};
  // The cells the last render was asked for: when they come again, nothing
  // has to be sent (shown_ may differ from them in a blank's foreground).
  std::array<unsigned char, kCellBytes> asked_{};
  int cols_ = kCols, rows_ = kRows;
  bool full_ = true;     // clear and draw every cell next time
  bool notice_ = false;  // the too-small notice is on the screen
  // What the terminal is known to be in; -1 when unknown.
  int row_ = -1, col_ = -1;
  Pen pen_;
  unsigned char penAttr_ = 0;  // the cell attribute pen_ was set for
  int cursorCell_ = -1;        // byte offset of the visible cursor's cell
  int lineSet_ = -1;
  int cursorShown_ = -1;
};

}  // namespace plat
