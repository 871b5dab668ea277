#include "writer.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

namespace {

// Shown when the terminal is smaller than the screen (code page 437).
constexpr std::string_view kNotice = "Se necesita un terminal de 80 x 25 como m\xA1nimo";

// Cells of unchanged text the writer will send again instead of moving the
// cursor over them, at most.
constexpr int kMaxSkipRewrite = 8;

// The request names a cell of the screen.
bool onScreen(const CursorRequest& c) {
  return c.x >= 1 && c.x <= kCols && c.y >= 1 && c.y <= kRows;
}

// The cursor is wanted on a cell of the screen.
bool shows(const CursorRequest& c) { return c.visible && onScreen(c); }

std::string csi(int a, int b, char final) {
  return "\x1b[" + std::to_string(a) + ";" + std::to_string(b) + final;
}

// Splits `text` into lines of at most `width` characters at blanks.
std::vector<std::string> wrap(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t j = text.find(' ', i);
    if (j == std::string_view::npos) j = text.size();
    std::string word(text.substr(i, j - i));
    i = j + 1;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
  for (auto& l : lines)
    if (static_cast<int>(l.size()) > width) l.resize(static_cast<std::size_t>(width));
  return lines;
}

}  // namespace

Caps Caps::xterm(int colors) {
  Caps c;
  c.colors = colors;
  c.plainSgr = true;
  c.pendingWrap = true;
  c.sgr0 = "\x1b[m";
  c.bold = "\x1b[1m";
  for (int i = 0; i < 16; ++i) {
    const auto u = static_cast<std::size_t>(i);
    c.setaf[u] = "\x1b[" + std::to_string(i < 8 ? 30 + i : 90 + i - 8) + "m";
    c.setab[u] = "\x1b[" + std::to_string(i < 8 ? 40 + i : 100 + i - 8) + "m";
  }
  c.clear = "\x1b[H\x1b[2J";
  c.civis = "\x1b[?25l";
  c.cnorm = "\x1b[?25h";
  c.cup = [](int row, int col) { return csi(row + 1, col + 1, 'H'); };
  c.cuf = [](int n) { return "\x1b[" + std::to_string(n) + "C"; };
  return c;
}

int ansiColour(int pc) {
  static constexpr int kMap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kMap[pc & 7] + (pc & 8);
}

Writer::Writer(Caps caps, cp437::GlyphTable glyphs) : caps_(std::move(caps)), glyphs_(glyphs) {}

void Writer::resize(int cols, int rows) {
  cols_ = std::max(cols, 1);
  rows_ = std::max(rows, 1);
  full_ = true;
  notice_ = false;
}

Writer::Pen Writer::penFor(unsigned char attr) const {
  const int fg = attr & 15;
  const int bg = attr >> 4;
  if (caps_.colors >= 16) return Pen{true, ansiColour(fg), ansiColour(bg), false};
  if (caps_.colors >= 8) return Pen{true, ansiColour(fg & 7), ansiColour(bg & 7), (fg & 8) != 0};
  return Pen{true, 0, 0, (fg & 8) != 0};
}

void Writer::setPen(const Pen& want, std::string& out) {
  const bool coloured = caps_.colors >= 8;
  if (pen_.known && pen_.bold == want.bold &&
      (!coloured || (pen_.fg == want.fg && pen_.bg == want.bg)))
    return;
  if (caps_.plainSgr) {
    std::string p;
    auto add = [&p](int n) {
      if (!p.empty()) p += ';';
      p += std::to_string(n);
    };
    if (!pen_.known) {
      add(0);
      if (want.bold) add(1);
    } else if (want.bold != pen_.bold) {
      add(want.bold ? 1 : 22);
    }
    if (coloured) {
      if (!pen_.known || want.fg != pen_.fg) add(want.fg < 8 ? 30 + want.fg : 90 + want.fg - 8);
      if (!pen_.known || want.bg != pen_.bg) add(want.bg < 8 ? 40 + want.bg : 100 + want.bg - 8);
    }
    out += "\x1b[";
    out += p;
    out += 'm';
  } else if (!pen_.known || (pen_.bold && !want.bold)) {
    // Bold can only be turned off by resetting everything.
    out += caps_.sgr0;
    lineSet_ = -1;
    if (want.bold) out += caps_.bold;
    if (coloured) {
      out += caps_.setaf[static_cast<std::size_t>(want.fg)];
      out += caps_.setab[static_cast<std::size_t>(want.bg)];
    }
  } else {
    if (want.bold && !pen_.bold) out += caps_.bold;
    if (coloured && want.fg != pen_.fg) out += caps_.setaf[static_cast<std::size_t>(want.fg)];
    if (coloured && want.bg != pen_.bg) out += caps_.setab[static_cast<std::size_t>(want.bg)];
  }
  pen_ = want;
}

void Writer::setLineSet(bool on, std::string& out) {
  if (caps_.smacs.empty()) return;
  if (on && lineSet_ != 1) {
    out += caps_.smacs;
    lineSet_ = 1;
  } else if (!on && lineSet_ != 0) {
    out += caps_.rmacs;
    lineSet_ = 0;
  }
}

bool Writer::foregroundHidden(const unsigned char* cells, std::size_t i) const {
  const cp437::Glyph& g = glyphs_[cells[i]];
  return g.len == 1 && g.bytes[0] == ' ' && !g.lineSet && static_cast<int>(i) != cursorCell_;
}

void Writer::emitGlyph(unsigned char ch, std::string& out) {
  const cp437::Glyph& g = glyphs_[ch];
  out.append(g.bytes.data(), g.len);
}

void Writer::afterWrite() {
  ++col_;
  // At the last column the cursor either waits there for the next
  // character or has already wrapped; only the first case is known.
  if (col_ >= cols_ && !caps_.pendingWrap) row_ = col_ = -1;
}

void Writer::moveTo(int row, int col, const unsigned char* cells, std::string& out) {
  if (row_ == row && col_ == col) return;
  const std::string cup = caps_.cup(row, col);
  if (row_ == row && col_ >= 0 && col_ < col && col - col_ <= kMaxSkipRewrite) {
    // The cells in between are unchanged; sending them again is cheaper
    // than a cursor move when they look the same in the current pen.
    // A blank only needs the pen's background (but not under the cursor).
    std::size_t cost = 0;
    bool same = pen_.known;
    for (int c = col_; same && c < col; ++c) {
      const auto i = static_cast<std::size_t>(2 * (row * kCols + c));
      const Pen p = penFor(cells[i + 1]);
      const bool lineGlyph = glyphs_[cells[i]].lineSet;
      const bool anyFg = foregroundHidden(cells, i);
      same = p.bg == pen_.bg && (anyFg || (p.bold == pen_.bold && p.fg == pen_.fg)) &&
             (caps_.smacs.empty() || lineSet_ == (lineGlyph ? 1 : 0));
      cost += glyphs_[cells[i]].len;
    }
    if (same && cost <= cup.size()) {
      for (int c = col_; c < col; ++c) {
        const auto i = static_cast<std::size_t>(2 * (row * kCols + c));
        emitGlyph(cells[i], out);
        // A blank written in another foreground: record what it now has.
        const Pen was = penFor(shown_[i + 1]);
        if (was.fg != pen_.fg || was.bold != pen_.bold) shown_[i + 1] = penAttr_;
      }
      col_ = col;
      return;
    }
  }
  if (row_ >= 0 && col_ >= 0 && row == row_ + 1 && col == 0) {
    out += "\r\n";
  } else if (row_ == row && col_ >= 0 && col_ < col && caps_.cuf) {
    const std::string right = caps_.cuf(col - col_);
    out += right.size() < cup.size() ? right : cup;
  } else {
    out += cup;
  }
  row_ = row;
  col_ = col;
}

void Writer::renderNotice(std::string& out) {
  out += caps_.sgr0;
  pen_ = Pen{};
  lineSet_ = -1;
  out += caps_.clear;
  std::vector<std::string> lines = wrap(kNotice, cols_);
  const std::string size = "(" + std::to_string(cols_) + " x " + std::to_string(rows_) + ")";
  for (auto& l : wrap(size, cols_)) lines.push_back(l);
  const int n = static_cast<int>(lines.size());
  const int top = std::max(0, (rows_ - n) / 2);
  for (int k = 0; k < n && top + k < rows_; ++k) {
    const auto& l = lines[static_cast<std::size_t>(k)];
    out += caps_.cup(top + k, std::max(0, (cols_ - static_cast<int>(l.size())) / 2));
    setLineSet(false, out);
    for (char ch : l) emitGlyph(static_cast<unsigned char>(ch), out);
  }
  row_ = col_ = -1;
  if (cursorShown_ != 0) {
    out += caps_.civis;
    cursorShown_ = 0;
  }
  notice_ = true;
}

void Writer::applyCursor(const CursorRequest& cursor, const unsigned char* cells,
                         std::string& out) {
  if (shows(cursor)) {
    moveTo(cursor.y - 1, cursor.x - 1, cells, out);
    if (cursorShown_ != 1) {
      out += caps_.cnorm;
      cursorShown_ = 1;
    }
  } else {
    // Hidden before it moves, so that it is never seen on its way.
    if (cursorShown_ != 0) {
      out += caps_.civis;
      cursorShown_ = 0;
    }
    if (onScreen(cursor)) moveTo(cursor.y - 1, cursor.x - 1, cells, out);
  }
}

void Writer::render(const unsigned char* cells, const CursorRequest& cursor, std::string& out) {
  if (tooSmall()) {
    if (!notice_) renderNotice(out);
    full_ = true;
    return;
  }
  notice_ = false;
  // A block cursor shows its cell's foreground, so that cell is kept exact.
  cursorCell_ = shows(cursor) ? cellOffset(cursor.x, cursor.y) : -1;
  const bool full = full_;
  if (full) {
    out += caps_.sgr0;
    pen_ = Pen{};
    lineSet_ = -1;
    out += caps_.clear;
    row_ = col_ = 0;
    full_ = false;
  } else if (std::memcmp(cells, asked_.data(), asked_.size()) == 0 &&
             (cursorCell_ < 0 ||
              shown_[static_cast<std::size_t>(cursorCell_) + 1] == cells[cursorCell_ + 1])) {
    // Nothing changed, and the cell under a visible cursor is exact.
    applyCursor(cursor, cells, out);
    return;
  }
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      const auto i = static_cast<std::size_t>(2 * (r * kCols + c));
      if (!full && cells[i] == shown_[i] &&
          (cells[i + 1] == shown_[i + 1] ||
           (foregroundHidden(cells, i) && penFor(cells[i + 1]).bg == penFor(shown_[i + 1]).bg)))
        continue;
      moveTo(r, c, cells, out);
      // A blank is written in the pen's foreground: only its background
      // has to be right.
      unsigned char attr = cells[i + 1];
      if (pen_.known && foregroundHidden(cells, i))
        attr = static_cast<unsigned char>((attr & 0xF0) | (penAttr_ & 0x0F));
      setPen(penFor(attr), out);
      penAttr_ = attr;
      setLineSet(glyphs_[cells[i]].lineSet, out);
      emitGlyph(cells[i], out);
      afterWrite();
      shown_[i] = cells[i];
      shown_[i + 1] = attr;
    }
  }
  std::memcpy(asked_.data(), cells, asked_.size());
  applyCursor(cursor, cells, out);
}

}  // namespace plat
