// The terminal platform's tty side: raw mode, the alternate screen, the
// keyboard protocol where the terminal speaks it, the self-pipe that brings
// resize and job-control signals to the next poll, and output that waits
// for a slow terminal without ever holding up a signal. Giving the
// terminal back on every way out is rescue.cpp's.
#include "terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <linux/keyboard.h>
#include <linux/tiocl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "cp437.h"
#include "input_queue.h"
#include "keyboard_protocol.h"
#include "keydecode.h"
#include "rescue.h"
#include "terminfo.h"
#include "writer.h"

namespace plat {

namespace {

// The tone of the platform's own beep, the one the toolkit's beep asks for.
constexpr int kBellHz = 1000, kBellMs = 100;

// The terminal's size; all zero when it cannot be told.
winsize sizeNow() {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) ws = {};
  return ws;
}

bool termLooksMouseCapable(const char* term) {
  static constexpr const char* kPrefixes[] = {"xterm", "tmux",    "screen", "rxvt",    "alacritty",
                                              "kitty", "foot",    "vte",    "konsole", "gnome",
                                              "putty", "wezterm", "st-",    "contour"};
  if (term == nullptr) return false;
  for (const char* p : kPrefixes)
    if (std::strncmp(term, p, std::strlen(p)) == 0) return true;
  return false;
}

void complain(const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what.c_str());
}

// ---------------------------------------------------------------------------

class Terminal final : public Platform {
 public:
  Terminal(const TermInfo& ti, bool utf8, const termios& saved, long long escDelayMs);
  ~Terminal() override;

  unsigned char* cells() override { return cells_.data(); }
  void setTextColours(int fg, int bg) override {
    textAttr_ = static_cast<unsigned char>((bg * 16 + fg) & 0xFF);
  }
  void clearScreen() override;
  void placeCursor(int x, int y) override { cursor_ = CursorRequest{true, x, y}; }
  void hideCursor() override { cursor_ = CursorRequest{}; }
  void flush() override;
  void waitRetrace() override {}
  void beep(int hz, int ms) override;
  bool keyWaiting() override;
  Key takeKey() override { return input_.takeKey(); }
  unsigned shiftState() override;
  bool mouseReset() override { return mouse_; }
  void mouseVisible(bool) override {}
  void mousePlace(int, int) override {}
  Mouse mouseRead() override;
  bool mousePending() override;
  int msToNextSecond() override;
  void timeOfDay(int& h, int& m, int& s) override;
  void today(int& year, int& month, int& day) override;
  void idle(int ms) override;
  [[noreturn]] void exitProgram(int code) override;
  void leave(std::string_view closingLines) override;

 private:
  // The set-up steps, in the order the constructor takes them.
  void learnKeys(const TermInfo& ti, bool utf8);
  void detectTerminal(const TermInfo& ti, const char* term);
  void makeRawModes(const termios& saved);
  void makeSetupAndRestore(const TermInfo& ti, bool utf8, const char* term);
  void openOutput(const termios& saved);
  void openWakePipe();

  void take(bool fresh);
  void readSize();
  void checkSize();
  bool send(std::string_view bytes, bool mayDrop);
  bool sendPart(std::string_view bytes, bool mayDrop);
  void flushIfDue();
  bool wantsInput() const;
  std::size_t bytesThatFit() const;
  void pump(int timeoutMs, bool evenIfFull = false);
  void readInput(bool evenIfFull);
  ssize_t readSome(char* buf, std::size_t n);
  bool decode(std::string_view bytes);
  bool deliver();
  int signalOf(const Key& k) const;
  void raiseFromKey(int sig) const;
  void answered(const Answer& a);
  void pushKeyboardMode();
  bool handleSignals();
  // Gives the terminal back and stops; `job`: the whole job, the program
  // with whatever started it (a shell script, make), as Ctrl+Z does.
  void suspend(bool job);
  void releaseButtons();
  [[noreturn]] void hangUp();

  std::array<unsigned char, kCellBytes> cells_{};
  unsigned char textAttr_ = 0x07;
  CursorRequest cursor_;
  Writer writer_;
  KeyDecoder decoder_;
  InputQueue input_;
  std::vector<InputEvent> events_;
  std::string out_;
  std::string bell_;
  std::string setup_;
  std::string saveModes_;  // sent only when taking a terminal that was given back
  termios raw_{};
  bool mouse_ = false;
  // The terminal answered the keyboard protocol's query: it speaks it.
  bool keyboardProtocol_ = false;
  // The terminal answered the device attributes asked behind the query:
  // every answer it had for it came before, and it need not be asked again.
  bool settled_ = false;
  bool linuxConsole_ = false;
  bool consoleShift_ = false;  // the console tells the real shift state
  // The terminal is the controlling terminal: the kernel turns Ctrl+C into
  // SIGINT and tells of resizes with SIGWINCH. Otherwise the program does
  // (and it does for keys the keyboard protocol sends as sequences).
  bool controlling_ = true;
  // The user's suspend key (Ctrl+Z), which the program reads itself: the
  // kernel's stop would stop a wrapper that started it (make, sh -c) at
  // once, and its shell would take the terminal back while the program
  // still hands it back, with the answer to its last question still to
  // come.
  cc_t suspendKey_ = _POSIX_VDISABLE;
  int defaultCols_, defaultRows_;
  winsize size_{};  // as last read; zero when unknown
  int wakeRead_ = -1;
  long long lastFlush_ = 0;  // when the screen was last sent, in ms
};

Caps capsFrom(const TermInfo& ti, bool utf8) {
  Caps c;
  c.colors = ti.colors;
  c.pendingWrap = ti.pendingWrap;
  c.sgr0 = ti.sgr0;
  c.bold = ti.bold;
  c.setaf = ti.setaf;
  c.setab = ti.setab;
  c.clear = ti.clearAll.empty() ? std::string("\x1b[H\x1b[2J") : ti.clearAll;
  c.civis = ti.civis;
  c.cnorm = ti.cnorm;
  if (!utf8 && !ti.acsc.empty()) {
    c.smacs = ti.smacs;
    c.rmacs = ti.rmacs;
  }
  // Plain SGR colours can be combined into one sequence per change.
  const Caps plain = Caps::xterm(16);
  const int have = ti.colors >= 16 ? 16 : ti.colors >= 8 ? 8 : 0;
  c.plainSgr = true;
  for (int i = 0; i < have; ++i) {
    const auto u = static_cast<std::size_t>(i);
    if (ti.setaf[u] != plain.setaf[u] || ti.setab[u] != plain.setab[u]) c.plainSgr = false;
  }
  c.cup = [cup = ti.cup](int row, int col) { return expand(cup, row, col); };
  if (!ti.cuf.empty()) c.cuf = [cuf = ti.cuf](int n) { return expand(cuf, n); };
  return c;
}

cp437::GlyphTable glyphsFor(const TermInfo& ti, bool utf8) {
  if (utf8) return cp437::utf8Glyphs();
  auto encode = [](char32_t u, char* out) -> std::size_t {
    std::mbstate_t st{};
    char buf[MB_LEN_MAX];
    const std::size_t n = std::wcrtomb(buf, static_cast<wchar_t>(u), &st);
    if (n == static_cast<std::size_t>(-1) || n > 4) return 0;
    std::memcpy(out, buf, n);
    return n;
  };
  return cp437::narrowGlyphs(encode, ti.smacs.empty() ? std::string_view() : ti.acsc);
}

Terminal::Terminal(const TermInfo& ti, bool utf8, const termios& saved, long long escDelayMs)
    : writer_(capsFrom(ti, utf8), glyphsFor(ti, utf8)),
      decoder_(utf8, escDelayMs),
      defaultCols_(ti.width > 0 ? ti.width : kCols),
      defaultRows_(ti.height > 0 ? ti.height : kRows) {
  const char* term = std::getenv("TERM");
  learnKeys(ti, utf8);
  clearScreen();
  detectTerminal(ti, term);
  makeRawModes(saved);
  makeSetupAndRestore(ti, utf8, term);
  openOutput(saved);
  openWakePipe();
  installHandlers();
  take(true);
}

// The terminal's own key strings, and in a single-byte locale the
// characters its bytes above 127 stand for.
void Terminal::learnKeys(const TermInfo& ti, bool utf8) {
  for (const auto& [bytes, key] : ti.keys) decoder_.addKeyString(bytes, key);
  if (utf8) return;
  std::array<char32_t, 128> high{};
  for (int b = 0x80; b < 0x100; ++b) {
    std::mbstate_t st{};
    wchar_t wc = 0;
    const char ch = static_cast<char>(b);
    if (std::mbrtowc(&wc, &ch, 1, &st) == 1)
      high[static_cast<std::size_t>(b - 0x80)] = static_cast<char32_t>(wc);
  }
  decoder_.setHighBytes(high);
}

// The Linux console (whose shift state can be read) and whether the
// terminal reports the mouse.
void Terminal::detectTerminal(const TermInfo& ti, const char* term) {
  linuxConsole_ = term != nullptr && std::strncmp(term, "linux", 5) == 0;
  if (linuxConsole_) {
    char arg = TIOCL_GETSHIFTSTATE;
    consoleShift_ = ioctl(STDIN_FILENO, TIOCLINUX, &arg) == 0;
  }
  mouse_ = !ti.kmous.empty() || termLooksMouseCapable(term);
}

// Raw input, but Ctrl+C and Ctrl+Z still raise their signals. A terminal
// that is not the controlling one raises none: the program reads the keys
// that end it itself.
void Terminal::makeRawModes(const termios& saved) {
  controlling_ = tcgetpgrp(STDIN_FILENO) != -1;
  raw_ = saved;
  raw_.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  if (controlling_)
    raw_.c_lflag |= ISIG;
  else
    raw_.c_lflag &= ~static_cast<tcflag_t>(ISIG);
  if (controlling_) {
    suspendKey_ = saved.c_cc[VSUSP];
    raw_.c_cc[VSUSP] = _POSIX_VDISABLE;
  }
  raw_.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
  raw_.c_oflag &= ~static_cast<tcflag_t>(ONLCR);  // the writer sends its own CR LF
  raw_.c_cc[VMIN] = 0;
  raw_.c_cc[VTIME] = 0;
}

// What puts the terminal in our modes, and what the way out sends to give
// it back as it was.
void Terminal::makeSetupAndRestore(const TermInfo& ti, bool utf8, const char* term) {
  setup_ = ti.smcup + ti.civis;
  if (!utf8) setup_ += ti.enacs;  // some terminals must be told where the line set is
  std::string restore;
  if (!utf8) restore += ti.rmacs;
  restore += ti.sgr0;
  if (ti.rmcup.empty()) restore += ti.clearAll;
  restore += ti.rmcup + ti.cnorm;
  if (linuxConsole_) restore += "\x1b[10]\x1b[11]";  // the bell's own pitch and length
  if (term != nullptr && std::strncmp(term, "xterm", 5) == 0) {
    // xterm left as shipped sends Alt+key as an 8-bit character, which
    // nothing can tell from a typed one: have it send Esc first, and put
    // the user's setting back at the end.
    saveModes_ = "\x1b[?1036s";
    setup_ += "\x1b[?1036h";
    restore += "\x1b[?1036r";
  }
  if (mouse_) setup_ += "\x1b[?1002h\x1b[?1006h";
  rescue.setMouseOff(mouse_ ? "\x1b[?1006l\x1b[?1002l" : "");
  rescue.setRestore(restore);
  rescue.setCancel(utf8);
}

// Output goes through a file of the terminal's own that never blocks, so
// a terminal that stops reading holds up no signal; standard output's file
// is shared with the shell and must keep its flags.
void Terminal::openOutput(const termios& saved) {
  rescue.in = STDIN_FILENO;
  rescue.out = open("/proc/self/fd/1", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (rescue.out < 0 || !isatty(rescue.out)) {
    if (rescue.out >= 0) close(rescue.out);
    rescue.out = STDOUT_FILENO;
  }
  rescue.saved = saved;
}

// The pipe a signal handler writes to, to wake the wait for input.
void Terminal::openWakePipe() {
  int fds[2] = {-1, -1};
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
    wakeRead_ = fds[0];
    rescue.wake = fds[1];
  }
}

Terminal::~Terminal() {
  flush();
  giveBackNow();
  removeHandlers();
  if (wakeRead_ >= 0) close(wakeRead_);
  if (rescue.wake >= 0) close(rescue.wake);
  if (rescue.out != STDOUT_FILENO) close(rescue.out);
  wakeRead_ = rescue.wake = rescue.out = -1;
}

// Puts the terminal in our modes and has the whole screen drawn again.
// `fresh`: the terminal is in the user's modes, which are saved first.
// Until the terminal has answered, it is asked whether it speaks the
// keyboard protocol; where it does, the protocol's mode is pushed.
void Terminal::take(bool fresh) {
  rescue.owned = 1;
  // At once: waiting for output to drain would wait on a terminal that
  // may not read.
  tcsetattr(STDIN_FILENO, TCSANOW, &raw_);
  std::string setup = fresh ? saveModes_ + setup_ : setup_;
  if (!settled_) {
    rescue.askedAtMs = monotonicMs();
    rescue.answersDue = 1;
    setup += keyboard_protocol::kQuery;
  }
  send(setup, false);
  pushKeyboardMode();
  writer_.invalidate();
  readSize();
}

// Has a terminal that speaks the keyboard protocol send Esc, Alt and Ctrl
// keys as sequences of their own, once per taking; the way out pops it.
// Marked pushed only once all of it went out: a push cut short is
// cancelled on the way out, and nothing is popped for it.
void Terminal::pushKeyboardMode() {
  if (!keyboardProtocol_ || !rescue.owned || rescue.keyboardPushed) return;
  send(keyboard_protocol::kPush, false);
  rescue.keyboardPushed = 1;
}

// The terminal's size, and the screen drawn afresh for it. While the
// notice that it is too small is up, a press or a key could act on what
// the notice hides: the buttons count as released, keys still queued are
// dropped with a beep, and keys and reports are dropped until the screen
// shows again (see deliver).
void Terminal::readSize() {
  size_ = sizeNow();
  const bool known = size_.ws_col > 0;
  writer_.resize(known ? size_.ws_col : defaultCols_, known ? size_.ws_row : defaultRows_);
  if (writer_.tooSmall()) {
    input_.releaseButtons();
    if (input_.dropKeys()) beep(kBellHz, kBellMs);
  }
}

// Without SIGWINCH (not the controlling terminal) a new size is noticed
// whenever the program wakes.
void Terminal::checkSize() {
  const winsize now = sizeNow();
  if (now.ws_col == size_.ws_col && now.ws_row == size_.ws_row) return;
  readSize();
  flush();
}

// A clear is a fresh start for the terminal too: the next flush sends the
// whole screen, so a redraw mends a terminal something else wrote over.
void Terminal::clearScreen() {
  fillCells(cells_.data(), ' ', textAttr_);
  writer_.invalidate();
}

// Sends what changed. A signal that changes what the terminal shows (a
// suspension, a resize) while the output waits for the terminal makes the
// rest of it useless: the screen is sent again, whole.
void Terminal::flush() {
  while (rescue.owned) {
    out_.clear();
    CursorRequest cursor = cursor_;
    if (!cursor.visible) focusPoint(cursor.x, cursor.y);
    writer_.render(cells_.data(), cursor, out_);
    out_ += bell_;
    if (out_.empty() || send(out_, true)) {
      bell_.clear();
      break;
    }
  }
  lastFlush_ = nowMs();
}

// While input keeps coming, passes go on without drawing, but the screen
// is sent at least this often, so that a long burst shows progress.
void Terminal::flushIfDue() {
  constexpr long long kDrawEveryMs = 50;
  if (nowMs() - lastFlush_ >= kDrawEveryMs) flush();
}

// Writes all of `bytes`, waiting for the terminal while it takes nothing,
// behind a CAN when the output before them was given up half sent. False
// when `mayDrop` and a signal meanwhile changed what the terminal shows:
// the rest was dropped.
bool Terminal::send(std::string_view bytes, bool mayDrop) {
  const bool wasCut = rescue.cut;
  rescue.cut = 1;
  if (wasCut && !sendPart(std::string_view(rescue.cancel, rescue.cancelLen), mayDrop)) return false;
  if (!sendPart(bytes, mayDrop)) return false;
  rescue.cut = 0;
  return true;
}

bool Terminal::sendPart(std::string_view bytes, bool mayDrop) {
  while (!bytes.empty()) {
    const ssize_t w = ::write(rescue.out, bytes.data(), bytes.size());
    if (w > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(w));
      continue;
    }
    if (w < 0 && errno == EINTR) continue;
    if (w < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return true;  // the terminal is gone
    // Full: wait until it reads, dealing with signals meanwhile.
    pollfd fds[2] = {{rescue.out, POLLOUT, 0}, {wakeRead_, POLLIN, 0}};
    if (poll(fds, wakeRead_ >= 0 ? 2 : 1, -1) < 0) continue;
    if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) hangUp();
    if ((fds[1].revents & POLLIN) && handleSignals() && mayDrop) return false;
  }
  return true;
}

void Terminal::beep(int hz, int ms) {
  // Sent with the next flush, after the changes: however many refusals a
  // burst of input makes between two frames, the terminal rings once.
  bell_.clear();
  if (linuxConsole_)
    bell_ += "\x1b[10;" + std::to_string(hz) + "]\x1b[11;" + std::to_string(ms) + "]";
  bell_ += '\a';
}

// Half the queue's room free: worth reading more. Below that the queue
// holds enough for many passes, and they run without a system call.
bool Terminal::wantsInput() const { return input_.room() >= InputQueue::kCapacity / 2; }

bool Terminal::keyWaiting() {
  flushIfDue();
  if (!input_.keyWaiting() && wantsInput()) pump(0);
  return input_.keyWaiting();
}

Mouse Terminal::mouseRead() {
  flushIfDue();
  if (!input_.mousePending() && wantsInput()) pump(0);
  return input_.readMouse();
}

unsigned Terminal::shiftState() {
  unsigned s = input_.shiftState();
  if (consoleShift_) {
    // The console sends Shift with an arrow as the arrow alone.
    char arg = TIOCL_GETSHIFTSTATE;
    if (ioctl(STDIN_FILENO, TIOCLINUX, &arg) == 0) {
      if ((arg & (1 << KG_ALT)) != 0) s |= kShiftAlt;
      if ((arg & (1 << KG_SHIFT)) != 0) s |= kShiftLeft;
    }
  }
  return s;
}

bool Terminal::mousePending() {
  if (!input_.mousePending() && wantsInput()) pump(0);
  return input_.mousePending();
}

int Terminal::msToNextSecond() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // One millisecond past the boundary, so the clock has moved on when read.
  return static_cast<int>(1000 - now.tv_nsec / 1000000) + 1;
}

void Terminal::idle(int ms) {
  flush();
  int timeout = ms < 0 ? -1 : ms;
  const long long due = decoder_.deadline();
  if (due >= 0) {
    const long long left = due - nowMs();
    const int wait = left < 0 ? 0 : static_cast<int>(left);
    timeout = timeout < 0 ? wait : std::min(timeout, wait);
  }
  if (!controlling_) {
    constexpr int kSizeCheckMs = 1000;
    timeout = timeout < 0 ? kSizeCheckMs : std::min(timeout, kSizeCheckMs);
  }
  // Nothing queued is of use to the program (keys wait while the button
  // is held): input is read even with the queue full, keys that do not
  // fit are dropped, and the release behind them gets through.
  pump(timeout, true);
  if (!controlling_) checkSize();
}

// Waits up to `timeoutMs` (0: not at all, -1: without limit) for input or
// a signal, then takes in whatever arrived. Input is read only while the
// queue has room (or `evenIfFull`); the kernel holds the rest meanwhile.
void Terminal::pump(int timeoutMs, bool evenIfFull) {
  const bool reading = evenIfFull || bytesThatFit() > 0;
  pollfd fds[2] = {{STDIN_FILENO, static_cast<short>(reading ? POLLIN : 0), 0},
                   {wakeRead_, POLLIN, 0}};
  const int n = poll(fds, wakeRead_ >= 0 ? 2 : 1, timeoutMs);
  bool redraw = false;
  // The input was looked at and holds nothing more: only then is what the
  // decoder keeps settled by its time. Bytes still waiting to be read (the
  // queue was full, or the program busy) go on with it first, however
  // late they are read.
  bool empty = reading && n >= 0;
  if (n > 0) {
    if (fds[0].revents & POLLIN) {
      empty = false;
      readInput(evenIfFull);
    }
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) hangUp();
    if (fds[1].revents & POLLIN) redraw = handleSignals();
  } else if (n < 0 && errno == EINTR) {
    redraw = handleSignals();
  }
  if (redraw) flush();
  if (empty && decoder_.deadline() >= 0) {
    events_.clear();
    decoder_.expire(nowMs(), events_);
    deliver();
  }
}

// How many bytes may be read without overfilling the queue: each byte,
// and each byte the decoder keeps, gives at most one event.
std::size_t Terminal::bytesThatFit() const {
  const std::size_t room = input_.room();
  const std::size_t kept = decoder_.keptBytes();
  return room > kept ? room - kept : 0;
}

// Reads what fits in the queue. A full queue is read into only
// `evenIfFull`, when nothing queued is of use (keys wait while the button
// is held): then byte by byte, dropping the keys that do not fit, up to
// the first mouse report, which may be the release that frees them; what
// follows it stays with the kernel.
void Terminal::readInput(bool evenIfFull) {
  char buf[4096];
  const std::size_t fit = bytesThatFit();
  if (fit > 0) {
    const ssize_t n = readSome(buf, std::min(sizeof buf, fit));
    if (n > 0) decode(std::string_view(buf, static_cast<std::size_t>(n)));
    return;
  }
  if (!evenIfFull) return;
  for (std::size_t i = 0; i < sizeof buf; ++i) {
    if (readSome(buf, 1) <= 0 || decode(std::string_view(buf, 1))) return;
  }
}

ssize_t Terminal::readSome(char* buf, std::size_t n) {
  ssize_t got;
  do {
    got = ::read(STDIN_FILENO, buf, n);
  } while (got < 0 && errno == EINTR);
  if (got < 0 && errno == EIO) hangUp();
  return got;
}

// Decodes what was read and queues it. True when a mouse report was queued.
bool Terminal::decode(std::string_view bytes) {
  events_.clear();
  const long long now = nowMs();
  decoder_.hold(now);
  decoder_.feed(bytes, now, events_);
  return deliver();
}

// Queues decoded input, raises the signals of the keys that stand for
// one, and takes the terminal's answers. Keys and mouse reports made while
// the too-small notice is up are dropped: the notice hides what they would
// act on. The dropped keys beep, once for the lot; the keys that stand for
// a signal still raise it. True when a mouse report was queued.
bool Terminal::deliver() {
  bool mouse = false, dropped = false;
  for (const auto& e : events_) {
    if (const Key* k = std::get_if<Key>(&e)) {
      const int sig = signalOf(*k);
      if (sig == SIGTSTP) {
        // What was typed after it is the shell's, as the kernel has it.
        suspend(true);
        break;
      }
      if (sig != 0)
        raiseFromKey(sig);
      else if (writer_.tooSmall())
        dropped = true;
      else
        input_.pushKey(*k);
    } else if (const Answer* a = std::get_if<Answer>(&e)) {
      answered(*a);
    } else if (!writer_.tooSmall()) {
      mouse = input_.pushMouse(std::get<Mouse>(e)) || mouse;
    }
  }
  if (dropped) beep(kBellHz, kBellMs);
  return mouse;
}

// The signal a key stands for when it reaches the program as a key: the
// kernel turns the bytes of Ctrl+C and Ctrl+\ into signals only on the
// controlling terminal, and never sees the keyboard protocol's sequences
// for them as those keys; Ctrl+Z always comes as a key (suspendKey_). 0
// for any other key.
int Terminal::signalOf(const Key& k) const {
  if (k.alt || k.ascii == 0) return 0;
  const std::pair<cc_t, int> keys[] = {
      {raw_.c_cc[VINTR], SIGINT}, {raw_.c_cc[VQUIT], SIGQUIT}, {suspendKey_, SIGTSTP}};
  for (const auto& [c, sig] : keys) {
    // Only the controlling terminal stops the program: it has job control.
    if (c != _POSIX_VDISABLE && c == k.ascii && (sig != SIGTSTP || controlling_)) return sig;
  }
  return 0;
}

// Sends a key's signal where the kernel would send it: the terminal's
// foreground process group, the program's own, or the program alone
// without a controlling terminal.
void Terminal::raiseFromKey(int sig) const {
  if (controlling_)
    kill(0, sig);
  else
    raise(sig);
}

// Where the terminal speaks the keyboard protocol, its mode is pushed.
// The device attributes come after every other answer to the query.
void Terminal::answered(const Answer& a) {
  rescue.answers = 1;
  if (a.kind == Answer::kKeyboardFlags) {
    keyboardProtocol_ = true;
    pushKeyboardMode();
  } else {
    settled_ = true;
    rescue.answersDue = 0;
  }
}

// Takes the signals the self-pipe brought. True when the terminal's screen
// must be sent again.
bool Terminal::handleSignals() {
  if (wakeRead_ < 0) return false;
  bool stop = false, resume = false, resized = false;
  unsigned char buf[64];
  ssize_t n;
  while ((n = ::read(wakeRead_, buf, sizeof buf)) > 0) {
    for (ssize_t i = 0; i < n; ++i) {
      stop = stop || buf[i] == SIGTSTP;
      resume = resume || buf[i] == SIGCONT;
      resized = resized || buf[i] == SIGWINCH;
    }
  }
  if (stop) {
    suspend(false);
  } else if (resume && rescue.owned) {
    // Stopped and continued by someone else: the screen may be anything.
    take(false);
    releaseButtons();
  }
  if (resized) readSize();
  return stop || resume || resized;
}

// Ctrl+Z, or a stop sent to the program: gives the terminal back, and only
// then stops (the whole job for Ctrl+Z, as the kernel would), and takes it
// again on `fg`.
void Terminal::suspend(bool job) {
  giveBackNow();
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &dfl, &ours);
  if (job)
    kill(0, SIGTSTP);
  else
    raise(SIGTSTP);
  // Continued. The shell may have changed the modes meanwhile: those are
  // the ones to give back next time.
  sigaction(SIGTSTP, &ours, nullptr);
  termios now{};
  if (tcgetattr(STDIN_FILENO, &now) == 0) {
    sigset_t all, old;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &old);
    rescue.saved = now;
    sigprocmask(SIG_SETMASK, &old, nullptr);
  }
  take(true);
  releaseButtons();
  unsigned char buf[64];
  while (::read(wakeRead_, buf, sizeof buf) > 0) {
    // The SIGCONT that woke us (and any resize meanwhile) is dealt with.
  }
}

// A release made while the program was stopped went unreported.
void Terminal::releaseButtons() {
  decoder_.releaseButtons();
  input_.releaseButtons();
}

void Terminal::hangUp() {
  giveBackNow();
  _exit(128 + SIGHUP);
}

void Terminal::timeOfDay(int& h, int& m, int& s) {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  h = tm.tm_hour;
  m = tm.tm_min;
  s = tm.tm_sec;
}

void Terminal::today(int& year, int& month, int& day) {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  year = tm.tm_year + 1900;
  month = tm.tm_mon + 1;
  day = tm.tm_mday;
}

void Terminal::exitProgram(int code) {
  flush();  // a beep that tells why
  giveBackNow();
  std::exit(code);
}

void Terminal::leave(std::string_view closingLines) {
  flush();
  giveBackNow();
  writeText(closingLines);
}

bool openNow = false;

}  // namespace

std::unique_ptr<Platform> openTerminal() {
  if (rescue.owned || openNow) {
    complain("el terminal ya está en uso");
    return nullptr;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    complain("la entrada y la salida estándar han de ser un terminal");
    return nullptr;
  }
  std::setlocale(LC_ALL, "");
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  TermInfo ti;
  std::string error;
  if (!loadTermInfo(STDOUT_FILENO, ti, error)) {
    complain(error);
    return nullptr;
  }
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) {
    complain("no se pueden leer los modos del terminal");
    return nullptr;
  }
  return std::make_unique<Terminal>(ti, utf8, saved, escDelayFrom(std::getenv("ESCDELAY")));
}

}  // namespace plat
