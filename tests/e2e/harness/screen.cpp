// The emulated screen: libvterm reads the program's output, and the
// harness reads the cells, the cursor and the bells back from it.
#include <sys/ioctl.h>
#include <vterm.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "impl.h"

namespace e2e {

namespace {

// PC colours and ANSI colours differ only in the order of the basic eight;
// the same table maps either way.
int pcFromAnsi(int ansi) {
  // Entries 1 and 4 trade places, as do 3 and 6, while 0, 2, 5 and 7 stay put. ANSI red 1 becomes
  // PC 4, and 4 becomes 1 again.
  static constexpr int kSwap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  if (ansi < 0 || ansi > 15) return -1;
  // The bright half repeats the basic order 8 higher: ANSI 9 gives kSwap[1] + 8 = 12.
  return ansi < 8 ? kSwap[ansi] : kSwap[ansi - 8] + 8;
}

}  // namespace

// Defaults are tested first because a libvterm default colour also carries an ordinary type, RGB
// or indexed, and would otherwise be read as that. They become light grey 7 on black 0. An RGB
// colour, or an index above 15, has no PC number and gives -1.
int colourOf(const VTermColor& c, bool isFg) {
  if (isFg && VTERM_COLOR_IS_DEFAULT_FG(&c)) return 7;
  if (!isFg && VTERM_COLOR_IS_DEFAULT_BG(&c)) return 0;
  if (VTERM_COLOR_IS_INDEXED(&c)) return pcFromAnsi(c.indexed.idx);
  return -1;
}

std::string Cell::utf8() const {
  // An erased cell has no characters, and neither does the right half of a wide one once cellAt
  // has read it. Giving a space keeps one piece of text per column.
  if (chars.empty()) return " ";
  std::string s;
  // The qualifier is needed: inside the class the member utf8() hides the free function.
  for (char32_t c : chars) s += e2e::utf8(c);
  return s;
}

std::ostream& operator<<(std::ostream& os, const Cell& c) {
  // hex and uppercase stick to the stream, so both are undone before the colours are printed in
  // decimal.
  os << '"' << c.utf8() << "\" U+" << std::hex << std::uppercase << unsigned(c.ch()) << std::dec
     << std::nouppercase << " fg " << c.fg << " bg " << c.bg;
  if (c.bold) os << " bold";
  if (c.reverse) os << " reverse";
  return os;
}

// Adds the area of the damaged rectangle, whose end row and column are exclusive: rows 2 to 4 by
// columns 0 to 10 add 20. Cells damaged twice count twice.
int Term::Impl::onDamage(VTermRect r, void* user) {
  static_cast<Impl*>(user)->damage += long(r.end_row - r.start_row) * long(r.end_col - r.start_col);
  return 1;
}

int Term::Impl::onProp(VTermProp prop, VTermValue* val, void* user) {
  auto* self = static_cast<Impl*>(user);
  if (prop == VTERM_PROP_ALTSCREEN) self->alt = val->boolean != 0;
  if (prop == VTERM_PROP_CURSORVISIBLE) self->cursorVisible = val->boolean != 0;
  return 1;
}

int Term::Impl::onBell(void* user) {
  ++static_cast<Impl*>(user)->bells;
  return 1;
}

// libvterm calls this from inside vterm_input_write. The reply is only queued here; flushOutbox
// writes it to the program later.
void Term::Impl::onOutput(const char* s, std::size_t len, void* user) {
  auto* self = static_cast<Impl*>(user);
  if (self->opt.answerQueries) self->outbox.append(s, len);
}

void Term::Impl::startEmulator() {
  vt = vterm_new(opt.rows, opt.cols);
  if (vt == nullptr) throw std::runtime_error("vterm_new failed");
  vterm_set_utf8(vt, 1);
  vterm_output_set_callback(vt, &Impl::onOutput, this);
  screen = vterm_obtain_screen(vt);
  state = vterm_obtain_state(vt);
  // Static because libvterm keeps the pointer to this table rather than a copy of it.
  static const VTermScreenCallbacks callbacks = {&Impl::onDamage, nullptr, nullptr, &Impl::onProp,
                                                 &Impl::onBell,   nullptr, nullptr, nullptr};
  // Set before the reset, so that the properties the reset announces, such as the visible cursor,
  // reach onProp.
  vterm_screen_set_callbacks(screen, &callbacks, this);
  vterm_screen_enable_altscreen(screen, 1);
  vterm_screen_reset(screen, 1);
  if (!opt.shellText.empty()) {
    // Goes straight to the emulator, not through feed, so the shell's text is on the screen but
    // not in raw.
    vterm_input_write(vt, opt.shellText.data(), opt.shellText.size());
  }
}

void Term::Impl::feed(std::string_view bytes) {
  if (bytes.empty()) return;
  // raw has not grown yet, so its size is the offset of this chunk's first byte: after 100 bytes
  // of output, the chunk starts at 100.
  modes.feed(bytes, raw.size());
  // Ahead of libvterm's answers to what came later in the same bytes.
  if (opt.answerQueries) outbox += modes.answers;
  // Cleared even when answers are off, or they would pile up from chunk to chunk.
  modes.answers.clear();
  raw.append(bytes);
  vterm_input_write(vt, bytes.data(), bytes.size());
  lastOutput = Clock::now();
}

Cell Term::Impl::cellAt(int x, int y) const {
  if (x < 1 || y < 1 || x > opt.cols || y > opt.rows) {
    throw std::out_of_range("cell (" + std::to_string(x) + "," + std::to_string(y) +
                            ") is outside the screen");
  }
  VTermScreenCell c{};
  // Callers count from 1 with the column first, libvterm from 0 with the row first: cell (5,3) is
  // row 2, column 4.
  vterm_screen_get_cell(screen, VTermPos{y - 1, x - 1}, &c);
  Cell out;
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i] != 0; ++i) {
    if (c.chars[i] == 0xFFFFFFFFu) break;  // right half of a wide character
    out.chars += static_cast<char32_t>(c.chars[i]);
  }
  out.fg = colourOf(c.fg, true);
  out.bg = colourOf(c.bg, false);
  out.bold = c.attrs.bold != 0;
  out.reverse = c.attrs.reverse != 0;
  return out;
}

std::string Term::Impl::text(int x, int y, int len) const {
  std::string s;
  // Stops at the right edge without complaint: from column 78 of 80, a length of 10 gives three
  // cells. A row off the screen still throws, from cellAt.
  for (int i = 0; i < len && x + i <= opt.cols; ++i) s += cellAt(x + i, y).utf8();
  return s;
}

void Term::resize(int cols, int rows) {
  auto& m = *impl_;
  m.opt.cols = cols;
  m.opt.rows = rows;
  // The emulator takes the new size before the program hears of it, so what the program redraws in
  // reply is laid out on the new screen.
  vterm_set_size(m.vt, rows, cols);
  const winsize ws{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
  ioctl(m.master, TIOCSWINSZ, &ws);
  m.pump(0ms);
}

void Term::wipeScreen() {
  // Erase with the default pen, then set the program's pen again. (Saving
  // and restoring the cursor would clobber the slot the alternate screen
  // uses for the cursor it restores on leaving.)
  VTermState* st = impl_->state;
  auto get = [&](VTermAttr a) {
    VTermValue v{};
    vterm_state_get_penattr(st, a, &v);
    return v;
  };
  auto colour = [](const VTermColor& c, bool isFg) {
    if (isFg ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) {
      return std::string(isFg ? ";39" : ";49");
    }
    const std::string base = isFg ? ";38" : ";48";
    if (VTERM_COLOR_IS_INDEXED(&c)) return base + ";5;" + std::to_string(c.indexed.idx);
    return base + ";2;" + std::to_string(c.rgb.red) + ";" + std::to_string(c.rgb.green) + ";" +
           std::to_string(c.rgb.blue);
  };
  std::string pen = "\x1b[0";
  if (get(VTERM_ATTR_BOLD).boolean) pen += ";1";
  if (get(VTERM_ATTR_ITALIC).boolean) pen += ";3";
  if (const int u = get(VTERM_ATTR_UNDERLINE).number; u != 0) pen += u == 2 ? ";21" : ";4";
  if (get(VTERM_ATTR_BLINK).boolean) pen += ";5";
  if (get(VTERM_ATTR_REVERSE).boolean) pen += ";7";
  if (get(VTERM_ATTR_STRIKE).boolean) pen += ";9";
  if (const int f = get(VTERM_ATTR_FONT).number; f != 0) pen += ";" + std::to_string(10 + f);
  pen += colour(get(VTERM_ATTR_FOREGROUND).color, true);
  pen += colour(get(VTERM_ATTR_BACKGROUND).color, false);
  pen += "m";
  // An erase fills cells with the current background, so the pen is reset first. The erase leaves
  // the cursor where it is. A bold, reversed red on blue pen comes back as
  // ESC[0;1;7;38;5;1;48;5;4m.
  const std::string wipe = "\x1b[0m\x1b[2J" + pen;
  vterm_input_write(impl_->vt, wipe.data(), wipe.size());
}

int Term::cols() const { return impl_->opt.cols; }
int Term::rows() const { return impl_->opt.rows; }
Cell Term::cell(int x, int y) const { return impl_->cellAt(x, y); }
std::string Term::rowText(int y) const { return impl_->text(1, y, impl_->opt.cols); }
std::string Term::text(int x, int y, int len) const { return impl_->text(x, y, len); }

std::string Term::textProblem(int x, int y, std::string_view want) const {
  if (y > rows() || x > cols())
    return "(" + std::to_string(x) + "," + std::to_string(y) + ") is off the screen";
  const int len = cellsOf(want);
  const std::string got = text(x, y, len);
  // An empty string means no problem, which is how waitUntil recognises success.
  if (got == want) return "";
  return "\"" + std::string(want) + "\" at (" + std::to_string(x) + "," + std::to_string(y) +
         "), shown: \"" + got + "\"";
}

std::string Term::screenText() const {
  std::string s;
  for (int y = 1; y <= rows(); ++y) {
    std::string row = rowText(y);
    // For a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is erased.
    row.erase(row.find_last_not_of(' ') + 1);
    s += row;
    if (y < rows()) s += '\n';
  }
  return s;
}

int Term::bells() const { return impl_->bells; }
long Term::damage() const { return impl_->damage; }
bool Term::altScreen() const { return impl_->alt; }
bool Term::cursorVisible() const { return impl_->cursorVisible; }

void Term::cursorAt(int& x, int& y) const {
  VTermPos pos{};
  vterm_state_get_cursorpos(impl_->state, &pos);
  x = pos.col + 1;
  y = pos.row + 1;
}

}  // namespace e2e
