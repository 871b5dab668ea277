// The terminal as the user gets it back: modes, pen and tty modes as they
// were before the program started, and the input left for the shell.
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <cerrno>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "impl.h"

namespace e2e {

namespace {

// The modes a program may change and must give back, with their names.
struct RestoredMode {
  int mode;
  const char* name;
};
// Only the modes listed here are checked by terminalRestored. The value expected of each comes
// from ModeTracker::initially: 7 and 25 on, the others off.
constexpr RestoredMode kRestoredModes[] = {
    {1, "application cursor keys (1)"},
    {6, "origin mode (6)"},
    {7, "auto-wrap (7)"},
    {25, "cursor visible (25)"},
    {47, "alternate screen (47)"},
    {1047, "alternate screen (1047)"},
    {1049, "alternate screen (1049)"},
    {1000, "mouse click tracking (1000)"},
    {1002, "mouse button-event tracking (1002)"},
    {1003, "mouse any-event tracking (1003)"},
    {1004, "focus reports (1004)"},
    {1005, "UTF-8 mouse coordinates (1005)"},
    {1006, "SGR mouse reports (1006)"},
    {1015, "urxvt mouse reports (1015)"},
    {1036, "Meta sends Esc (1036)"},
    {1039, "Alt sends Esc (1039)"},
    {2004, "bracketed paste (2004)"},
};

struct FlagName {
  tcflag_t bit;
  const char* name;
};

// Writes a line for each named flag that differs, then one for the bits no name covers, so that a
// change outside the list still shows.
void diffFlags(std::ostream& os, const char* field, tcflag_t before, tcflag_t now,
               std::initializer_list<FlagName> names) {
  tcflag_t known = 0;
  for (const auto& f : names) {
    known |= f.bit;
    // Both sides are masked before comparing, since an entry such as CSIZE covers several bits.
    if ((before & f.bit) != (now & f.bit)) {
      os << "\n  " << field << " " << f.name << ": " << ((before & f.bit) ? "on" : "off")
         << " before, " << ((now & f.bit) ? "on" : "off") << " now";
    }
  }
  if ((before & ~known) != (now & ~known)) {
    // The stream is set back to decimal because termiosDiff goes on to print control characters to
    // it as plain numbers.
    os << "\n  " << field << " other bits: " << std::hex << (before & ~known) << " before, "
       << (now & ~known) << " now" << std::dec;
  }
}

// Returns an empty string when nothing compared here differs; terminalRestored takes that as
// unchanged.
std::string termiosDiff(const termios& a, const termios& b) {
  std::ostringstream os;
  diffFlags(os, "c_iflag", a.c_iflag, b.c_iflag,
            {{IGNBRK, "IGNBRK"},
             {BRKINT, "BRKINT"},
             {IGNPAR, "IGNPAR"},
             {PARMRK, "PARMRK"},
             {INPCK, "INPCK"},
             {ISTRIP, "ISTRIP"},
             {INLCR, "INLCR"},
             {IGNCR, "IGNCR"},
             {ICRNL, "ICRNL"},
             {IXON, "IXON"},
             {IXANY, "IXANY"},
             {IXOFF, "IXOFF"},
             {IMAXBEL, "IMAXBEL"},
             {IUTF8, "IUTF8"}});
  diffFlags(
      os, "c_oflag", a.c_oflag, b.c_oflag,
      {{OPOST, "OPOST"}, {ONLCR, "ONLCR"}, {OCRNL, "OCRNL"}, {ONOCR, "ONOCR"}, {ONLRET, "ONLRET"}});
  diffFlags(os, "c_cflag", a.c_cflag, b.c_cflag,
            {{CSIZE, "CSIZE"},
             {CSTOPB, "CSTOPB"},
             {CREAD, "CREAD"},
             {PARENB, "PARENB"},
             {PARODD, "PARODD"},
             {HUPCL, "HUPCL"},
             {CLOCAL, "CLOCAL"}});
  diffFlags(os, "c_lflag", a.c_lflag, b.c_lflag,
            {{ISIG, "ISIG"},
             {ICANON, "ICANON"},
             {ECHO, "ECHO"},
             {ECHOE, "ECHOE"},
             {ECHOK, "ECHOK"},
             {ECHONL, "ECHONL"},
             {NOFLSH, "NOFLSH"},
             {TOSTOP, "TOSTOP"},
             {ECHOCTL, "ECHOCTL"},
             {ECHOKE, "ECHOKE"},
             {IEXTEN, "IEXTEN"}});
  static constexpr std::pair<int, const char*> kCc[] = {
      {VINTR, "VINTR"},       {VQUIT, "VQUIT"},     {VERASE, "VERASE"}, {VKILL, "VKILL"},
      {VEOF, "VEOF"},         {VTIME, "VTIME"},     {VMIN, "VMIN"},     {VSTART, "VSTART"},
      {VSTOP, "VSTOP"},       {VSUSP, "VSUSP"},     {VEOL, "VEOL"},     {VREPRINT, "VREPRINT"},
      {VDISCARD, "VDISCARD"}, {VWERASE, "VWERASE"}, {VLNEXT, "VLNEXT"}, {VEOL2, "VEOL2"}};
  for (const auto& [i, name] : kCc) {
    if (a.c_cc[i] != b.c_cc[i]) {
      // The cast prints the character's code: cc_t is a character type, and Ctrl+C would otherwise
      // go into the message as a raw control byte instead of 3.
      os << "\n  " << name << ": " << int(a.c_cc[i]) << " before, " << int(b.c_cc[i]) << " now";
    }
  }
  if (cfgetispeed(&a) != cfgetispeed(&b) || cfgetospeed(&a) != cfgetospeed(&b)) {
    os << "\n  line speed changed";
  }
  return os.str();
}

}  // namespace

// The snapshot startProcess took after setting IUTF8 for the locale and before the fork, so the
// harness's own setting does not count as a difference.
termios Term::termiosBefore() const { return impl_->before; }

termios Term::termiosNow() const {
  termios t{};
  // Works after the program has ended too, because the harness holds its own descriptor for the
  // terminal.
  tcgetattr(impl_->slave, &t);
  return t;
}

::testing::AssertionResult Term::terminalRestored() const {
  const auto& m = *impl_;
  // A stopped program is held to the same rule as an ended one: the shell has the terminal in both
  // cases. Past this point nothing returns early; findings gather in `bad`, so that one failure
  // names them all.
  if (!m.ended && !m.isStopped) {
    return ::testing::AssertionFailure() << "the program still has the terminal\n" << dump();
  }
  std::ostringstream bad;
  if (m.alt) bad << "\n  the alternate screen is still shown";
  if (!m.cursorVisible) bad << "\n  the cursor is still hidden";
  for (const auto& r : kRestoredModes) {
    // Compared with the terminal's starting state, not with a snapshot: the cursor (25) must be on
    // and mouse tracking (1000) off.
    if (decMode(r.mode) != ModeTracker::initially(r.mode)) {
      bad << "\n  " << r.name << " left " << (decMode(r.mode) ? "on" : "off");
    }
  }
  if (m.modes.keypadApplication) bad << "\n  keypad application mode left on";
  // This flag stays set once raised, so a leave earlier in the run is reported even if a later one
  // was in order.
  if (m.modes.altLeftWithKeyboardMode)
    bad << "\n  the alternate screen was left with a keyboard protocol mode pushed";
  if (m.modes.mainKeyboardChanged()) bad << "\n  the keyboard protocol's mode changed";
  VTermValue v{};
  vterm_state_get_penattr(m.state, VTERM_ATTR_FOREGROUND, &v);
  // -2 stands for the default colour, and only a pen with both colours at default passes.
  const int fg = VTERM_COLOR_IS_DEFAULT_FG(&v.color) ? -2 : colourOf(v.color, true);
  vterm_state_get_penattr(m.state, VTERM_ATTR_BACKGROUND, &v);
  const int bg = VTERM_COLOR_IS_DEFAULT_BG(&v.color) ? -2 : colourOf(v.color, false);
  if (fg != -2 || bg != -2) {
    bad << "\n  the pen is left at colours fg " << fg << " bg " << bg << " (-2 = default)";
  }
  for (auto [attr, name] : {std::pair{VTERM_ATTR_BOLD, "bold"},
                            {VTERM_ATTR_REVERSE, "reverse"},
                            {VTERM_ATTR_UNDERLINE, "underline"},
                            {VTERM_ATTR_BLINK, "blink"}}) {
    vterm_state_get_penattr(m.state, attr, &v);
    // Underline is a style number and not a plain on or off, so any nonzero value counts as left
    // on.
    if (v.number != 0) bad << "\n  the pen is left " << name;
  }
  // Unlike the modes above, the tty modes are held against the snapshot from before the start.
  const std::string tty = termiosDiff(m.before, termiosNow());
  if (!tty.empty()) bad << "\n  tty modes differ from before the program started:" << tty;
  if (bad.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "terminal not restored:" << bad.str() << "\n" << dump();
}

// Reads the terminal's input queue empty under temporary tty modes. What it returns is consumed,
// so a second call gives only what came in since.
std::string Term::pendingInput() {
  auto& m = *impl_;
  if (!m.ended && !m.isStopped) {
    ADD_FAILURE() << "pendingInput() would take the running program's input";
    return {};
  }
  sleep(50ms);  // input still on its way through the kernel lands first
  termios saved{};
  tcgetattr(m.slave, &saved);
  termios raw = saved;
  raw.c_lflag &= ~tcflag_t(ICANON);  // a partial line counts too
  // With VMIN and VTIME both 0 a read does not wait for input, so the loop below ends once the
  // queue is empty.
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  // TCSANOW leaves the queued input in place; TCSAFLUSH would discard the very bytes to be read.
  tcsetattr(m.slave, TCSANOW, &raw);
  std::string got;
  char buf[4096];
  for (;;) {
    const ssize_t n = read(m.slave, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got.append(buf, std::size_t(n));
  }
  // Put back so that a later terminalRestored sees the modes the program left, not the ones set
  // here.
  tcsetattr(m.slave, TCSANOW, &saved);
  return got;
}

}  // namespace e2e
