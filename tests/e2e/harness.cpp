/*
 * Runs a program under a pseudo-terminal and plays both the terminal and the shell to it, so that
 * a test can type, watch the screen and follow how the program ends. Term's constructor sets up a
 * libvterm emulator, then forks a job-control process that starts the program and sends back
 * reports through a pipe. Everything runs on the caller's thread: output and reports are taken in
 * when a method pumps, and between pumps the state a test sees stands still. Output goes through
 * takeOutput() to feed(), which gives the same bytes to ModeTracker, the raw log and libvterm;
 * input gathers in the outbox until the terminal accepts it. The emulator has to exist before the
 * process starts, and waits, sends and sleeps keep pumping so that the program does not block on a
 * full terminal.
 */
#include "harness.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// What the job-control process tells the harness about the program.
enum ReportKind : int { kStarted = 1, kExited, kKilled, kStopped, kContinued, kExecFailed };
// Sent through the pipe as raw bytes, which works because both ends are forks of the same binary.
// It is small enough for the kernel to write it whole, so reports from two processes do not mix. A
// failed exec is reported by the program's own process, so kExecFailed may arrive before kStarted.
struct Report {
  int kind;
  // The pid for kStarted, the exit status for kExited, the signal number for kKilled and kStopped,
  // errno for kExecFailed, and 0 for kContinued.
  int value;
};

// PC colours and ANSI colours differ only in the order of the basic eight;
// the same table maps either way.
int pcFromAnsi(int ansi) {
  // Swaps 1 with 4 and 3 with 6, and leaves the rest. ANSI red, 1, becomes 4, and looking up 4
  // gives 1 back; the bright ones keep their offset, so 9 becomes kSwap[1] + 8 = 12.
  static constexpr int kSwap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  if (ansi < 0 || ansi > 15) return -1;
  return ansi < 8 ? kSwap[ansi] : kSwap[ansi - 8] + 8;
}

// Gives a PC colour number, with the terminal's defaults taken as 7 on 0. The defaults are tested
// first because libvterm marks them with a flag beside the colour's own type. RGB colours, and
// indexed ones above 15, come out as -1.
int colourOf(const VTermColor& c, bool isFg) {
  if (isFg && VTERM_COLOR_IS_DEFAULT_FG(&c)) return 7;
  if (!isFg && VTERM_COLOR_IS_DEFAULT_BG(&c)) return 0;
  if (VTERM_COLOR_IS_INDEXED(&c)) return pcFromAnsi(c.indexed.idx);
  return -1;
}

// sigabbrev_np() gives the name without its prefix, "KILL" for 9, and null for a number it has no
// name for, which is then shown as a number.
std::string signalName(int sig) {
  const char* abbrev = sigabbrev_np(sig);
  return abbrev != nullptr ? std::string("SIG") + abbrev : "signal " + std::to_string(sig);
}

// Closes every descriptor from 3 up except `a` and `b`.
void closeAllBut(int a, int b) {
  // Closes the gaps around the two kept descriptors. With 3 and 5 the first range is empty, the
  // second is 4 to 4 and the last starts at 6. The tests before the first two calls keep an empty
  // gap from becoming a reversed range, and descriptors 0 to 2 are left open throughout.
  const unsigned lo = unsigned(std::min(a, b));
  const unsigned hi = unsigned(std::max(a, b));
  if (lo > 3) close_range(3, lo - 1, 0);
  if (hi > lo + 1) close_range(std::max(3u, lo + 1), hi - 1, 0);
  close_range(std::max(3u, hi + 1), UINT_MAX, 0);
}

// Goes on after a short write or an interrupted one, and gives up silently on any other failure.
// It runs between fork and exec, so it may use nothing beyond write().
void writeAll(int fd, const void* data, std::size_t len) {
  const char* p = static_cast<const char*>(data);
  while (len > 0) {
    const ssize_t n = write(fd, p, len);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    len -= static_cast<std::size_t>(n);
  }
}

// The process between the harness and the program, in the part a shell
// plays: it leads the terminal's session, starts the program as the
// foreground job in a process group of its own (so Ctrl+Z can stop it:
// the kernel does not stop an orphaned group), and reports what happens to
// it. Only async-signal-safe calls from here on.
[[noreturn]] void runJobControl(const char* slaveName, int reportFd, const char* path,
                                char* const argv[], char* const envp[], pid_t harness,
                                bool controlling, bool nonBlocking) {
  // The kernel kills this process when the harness dies, so a crashed test run leaves no programs
  // behind.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The harness may have died before the prctl() above took effect, in which case no signal would
  // come; a changed parent shows it.
  if (getppid() != harness) _exit(1);
  // With the harness gone, a write to the report pipe then fails with an error instead of ending
  // this process by a signal.
  signal(SIGPIPE, SIG_IGN);
  // A background process that calls tcsetpgrp() is stopped by SIGTTOU unless it ignores it, and a
  // stopped job-control process would report nothing more.
  signal(SIGTTOU, SIG_IGN);
  // Has to come before the terminal is opened: only a session leader without a controlling
  // terminal can acquire one.
  setsid();
  // Becomes the controlling terminal, unless told otherwise.
  const int tty = open(slaveName, O_RDWR | (controlling ? 0 : O_NOCTTY));
  if (tty < 0) _exit(1);
  if (controlling) ioctl(tty, TIOCSCTTY, 0);
  // The flag belongs to the open file description, which the dup2() calls below share, so the
  // program finds its input, output and errors all non-blocking.
  if (nonBlocking) fcntl(tty, F_SETFL, fcntl(tty, F_GETFL) | O_NONBLOCK);
  closeAllBut(tty, reportFd);
  // Holds the program back until its group is in the foreground. Otherwise it could touch the
  // terminal while still a background job and be stopped for it. The child keeps a copy of the
  // write end too, so its wait ends with the byte and not with an end of file.
  int go[2];
  if (pipe2(go, O_CLOEXEC) != 0) _exit(1);

  const pid_t self = getpid();
  const pid_t job = fork();
  if (job < 0) _exit(1);
  if (job == 0) {
    // A fork clears the parent-death signal, so the child asks for its own, with the same check
    // for a parent already gone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != self) _exit(1);
    // Both sides of the fork call setpgid(), since either may run first: the parent needs the
    // group to exist before tcsetpgrp().
    setpgid(0, 0);
    char c;
    while (read(go[0], &c, 1) < 0 && errno == EINTR) {
    }
    dup2(tty, 0);
    dup2(tty, 1);
    dup2(tty, 2);
    // The descriptor was opened without close-on-exec and would otherwise stay open in the program
    // as a fourth one. The report pipe has that flag and closes by itself when the exec succeeds.
    if (tty > 2) close(tty);
    // Ignored signals stay ignored across an exec, so without this the program would inherit the
    // SIGPIPE and SIGTTOU settings made above. The calls for SIGKILL and SIGSTOP fail without
    // effect.
    for (int s = 1; s < NSIG; ++s) signal(s, SIG_DFL);
    // A program ended by a signal that dumps core leaves no core file.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // The mask of blocked signals also survives an exec, and the harness may have been started
    // with some blocked.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(path, argv, envp);
    // Reached when the exec fails, since a successful one does not return. The errno goes ahead of
    // the exit, and 127 is the status a shell gives for a command it cannot run.
    const Report r{kExecFailed, errno};
    writeAll(reportFd, &r, sizeof r);
    // _exit() skips the exit handlers and stream buffers copied from the harness by the fork,
    // which would otherwise run or be written twice.
    _exit(127);
  }
  setpgid(job, job);
  // Makes the job the foreground group while it still waits for its byte. Without a controlling
  // terminal the call fails, the result is ignored and the program starts all the same.
  tcsetpgrp(tty, job);
  close(go[0]);
  writeAll(go[1], "g", 1);
  close(go[1]);
  Report r{kStarted, job};
  writeAll(reportFd, &r, sizeof r);
  for (;;) {
    int st = 0;
    // The two flags make stops and continuations return here as well as the end. An error leaves
    // without a report, and the harness then learns of it from the closed pipe.
    if (waitpid(job, &st, WUNTRACED | WCONTINUED) < 0) {
      if (errno == EINTR) continue;
      _exit(1);
    }
    if (WIFEXITED(st)) {
      r = {kExited, WEXITSTATUS(st)};
    } else if (WIFSIGNALED(st)) {
      r = {kKilled, WTERMSIG(st)};
    } else if (WIFSTOPPED(st)) {
      r = {kStopped, WSTOPSIG(st)};
    } else if (WIFCONTINUED(st)) {
      r = {kContinued, 0};
    } else {
      continue;
    }
    writeAll(reportFd, &r, sizeof r);
    // Leaving closes the last write end of the report pipe. The harness reads that end of file
    // after the final report and reaps this process then.
    if (r.kind == kExited || r.kind == kKilled) _exit(0);
  }
}

// Follows the DEC private modes (CSI ? n h / l) and the keypad mode in the
// program's output, and where each change happened. libvterm keeps most of
// these to itself, and the tests need the exact sequences anyway. Follows
// the keyboard protocol's modes too (CSI > flags u, CSI < n u, CSI = flags
// ; how u), as a terminal that speaks it keeps them: a stack for each
// screen, the alternate screen's new each time it is entered; and answers
// its query (CSI ? u) with the flags in force, when `keyboardProtocol`.
class ModeTracker {
 public:
  // Modes a terminal starts with on; every other one starts off.
  static bool initially(int mode) { return mode == 7 || mode == 25; }
  // Three modes switch to the alternate screen, and they are kept apart in modes_: the screen
  // counts as alternate while one of them is on.
  static bool isAltScreen(int mode) { return mode == 47 || mode == 1047 || mode == 1049; }

  // `base` is how many bytes came before these, so a change is recorded at the offset just after
  // its sequence. With base 100, a leading CSI ? 25 l of six bytes ends at index 5 and is recorded
  // at 106.
  void feed(std::string_view bytes, std::size_t base) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      step(static_cast<unsigned char>(bytes[i]), base + i + 1);
    }
  }

  // A mode the program has not touched has no entry, and reads as the terminal's starting value.
  bool mode(int m) const {
    const auto it = modes_.find(m);
    return it != modes_.end() ? it->second : initially(m);
  }

  // The keyboard protocol's flags in force on the screen shown.
  int keyboardFlags() const { return keyboard_[altScreen()].flags(); }
  // The main screen's keyboard mode is not the one it was found in.
  bool mainKeyboardChanged() const { return !keyboard_[0].asFound(); }

  bool keypadApplication = false;
  // In order of offset. A mode set to the value it already had is recorded too, so an entry does
  // not prove that something changed.
  std::vector<ModeChange> changes;
  bool keyboardProtocol = false;  // the query is answered
  std::string answers;            // for the program, not yet sent
  // The alternate screen was left with a keyboard mode still pushed on it.
  bool altLeftWithKeyboardMode = false;

 private:
  // A screen's stack of keyboard protocol modes.
  struct KeyboardStack {
    static constexpr std::size_t kDepth = 16;  // the oldest is dropped beyond it
    // Oldest first; the last one is in force.
    std::vector<int> pushed;
    int base = 0;  // the flags with nothing pushed

    int flags() const { return pushed.empty() ? base : pushed.back(); }
    // A program that pushed has to pop as often, and one that set flags with nothing pushed has to
    // bring them back to 0.
    bool asFound() const { return pushed.empty() && base == 0; }
    void push(int f) {
      // At 16 entries the seventeenth push drops the first, so the size stays at 16 and a program
      // that forgets to pop cannot grow it.
      if (pushed.size() == kDepth) pushed.erase(pushed.begin());
      pushed.push_back(f);
    }
    // With {1, 3} pushed, popping 1 leaves {1} in force. Popping 2 or more resets the whole
    // object, so `base` goes back to 0 as well.
    void pop(int n) {
      // Emptied, the stack leaves no flag set.
      if (static_cast<std::size_t>(n) >= pushed.size())
        *this = {};
      else
        pushed.resize(pushed.size() - static_cast<std::size_t>(n));
    }
    // Edits the flags in force in place. `how` 2 adds bits, 3 removes them and other values
    // replace: from 1, adding 4 gives 5, and removing 1 from that gives 4.
    void set(int f, int how) {
      int& now = pushed.empty() ? base : pushed.back();
      now = how == 2 ? (now | f) : how == 3 ? (now & ~f) : f;
    }
  };

  // Also serves as the index into keyboard_, false for the main screen and true for the alternate
  // one.
  bool altScreen() const {
    return std::any_of(modes_.begin(), modes_.end(),
                       [](const auto& m) { return m.second && isAltScreen(m.first); });
  }

  // The program's keyboard protocol sequences: CSI > u, CSI < u, CSI = u.
  void keyboard(char marker, std::string_view list) {
    const std::vector<int> n = numbers(list);
    // -1 marks a missing number, because the default depends on the sequence: a push or a set
    // takes it as flags 0, a pop as one entry.
    const int first = n.empty() ? -1 : n[0];
    KeyboardStack& k = keyboard_[altScreen()];
    if (marker == '>') k.push(std::max(first, 0));
    if (marker == '<') k.pop(first < 0 ? 1 : first);
    if (marker == '=') k.set(std::max(first, 0), n.size() > 1 ? n[1] : 1);
  }

  // The screen shown may have changed: one entered starts afresh; one left
  // should have been left as found.
  void screenMayHaveChanged(bool wasAlt) {
    const bool alt = altScreen();
    if (alt == wasAlt) return;
    // Cleared on entering and not on leaving, so the stack of a screen just left can still be
    // examined on the next line.
    if (alt) keyboard_[1] = {};
    // Stays set once it is set, even after a reset or a later tidy visit, so that
    // terminalRestored() can still report it at the end.
    if (!alt && !keyboard_[1].asFound()) altLeftWithKeyboardMode = true;
  }

  // String covers the sequences that carry text up to a terminator; their contents are skipped so
  // that nothing in them is taken for a mode change.
  enum class State { Ground, Esc, EscIntermediate, Csi, String, StringEsc };

  // Takes one byte at a time and keeps its place in members, so a sequence split between two reads
  // is recognised like a whole one. `after` is the offset just past this byte.
  void step(unsigned char c, std::size_t after) {
    switch (state_) {
      case State::Ground:
        if (c == 0x1b) state_ = State::Esc;
        return;
      case State::Esc:
        // Most two-byte sequences end here, so ground is the default and the branches below
        // override it.
        state_ = State::Ground;
        if (c == '[') {
          state_ = State::Csi;
          params_.clear();
          intermediate_ = false;
        } else if (c == ']' || c == 'P' || c == '_' || c == '^' || c == 'X') {
          // The openers of OSC, DCS, APC, PM and SOS strings.
          state_ = State::String;
        } else if (c >= 0x20 && c <= 0x2f) {
          state_ = State::EscIntermediate;
        } else if (c == 0x1b) {
          state_ = State::Esc;
        } else if (c == '=') {
          keypadApplication = true;
        } else if (c == '>') {
          keypadApplication = false;
        } else if (c == 'c') {
          hardReset(after);
        }
        return;
      case State::EscIntermediate:
        if (c == 0x1b) {
          // An Esc inside an unfinished sequence abandons it and begins another, here and in the
          // CSI state. The bytes 0x18 and 0x1a (CAN and SUB) abandon it without beginning one.
          state_ = State::Esc;
        } else if ((c >= 0x30 && c <= 0x7e) || c == 0x18 || c == 0x1a) {
          state_ = State::Ground;
        }
        return;
      case State::Csi:
        if (c == 0x1b) {
          state_ = State::Esc;
        } else if (c == 0x18 || c == 0x1a) {
          state_ = State::Ground;
        } else if (c >= 0x30 && c <= 0x3f) {
          params_ += static_cast<char>(c);
        } else if (c >= 0x20 && c <= 0x2f) {
          // An intermediate byte makes the sequence a different function even when its last letter
          // is the same, so the actions below are skipped for it.
          intermediate_ = true;
        } else if (c >= 0x40 && c <= 0x7e) {
          // The four markers < = > ? sort after the digits, the colon and the semicolon, so one
          // comparison finds them. "?1000;1006" gives marker ? and the list "1000;1006"; "25"
          // gives no marker and stays whole.
          const char marker = !params_.empty() && params_[0] >= '<' ? params_[0] : 0;
          const auto list = std::string_view(params_).substr(marker != 0 ? 1 : 0);
          // Read before the sequence acts, as screenMayHaveChanged() needs the screen shown before
          // and after it.
          const bool wasAlt = altScreen();
          if (!intermediate_ && marker == '?') {
            if (c == 'h' || c == 'l') setModes(list, c == 'h', after);
            if (c == 's') saveModes(list);            // XTSAVE
            if (c == 'r') restoreModes(list, after);  // XTRESTORE
            // Built at this point and not at the end of the bytes, so the answer carries the flags
            // as they were when the program asked: with flags 1 it is CSI ? 1 u.
            if (c == 'u' && list.empty() && keyboardProtocol)
              answers += "\x1b[?" + std::to_string(keyboardFlags()) + "u";
          }
          if (!intermediate_ && c == 'u' && (marker == '>' || marker == '<' || marker == '='))
            keyboard(marker, list);
          screenMayHaveChanged(wasAlt);
          state_ = State::Ground;
        }
        return;
      case State::String:
        if (c == 0x07 || c == 0x18 || c == 0x1a) {
          state_ = State::Ground;
        } else if (c == 0x1b) {
          state_ = State::StringEsc;
        }
        return;
      case State::StringEsc:
        if (c == '\\') {
          state_ = State::Ground;
        } else {
          // The Esc did not end the string properly but began a new sequence, so this byte is
          // taken again as the one after an Esc. The second call starts in the Esc state and goes
          // no deeper.
          state_ = State::Esc;
          step(c, after);
        }
        return;
    }
  }

  // Splits "1000;1006" into 1000 and 1006. Items that are empty, hold something other than digits
  // or have more than six of them are left out, not read as 0, so the result can be shorter than
  // the list.
  static std::vector<int> numbers(std::string_view list) {
    std::vector<int> out;
    while (!list.empty()) {
      const auto semi = list.find(';');
      const auto item = list.substr(0, semi);
      int m = 0;
      bool number = !item.empty() && item.size() < 7;
      for (char d : item) {
        if (d < '0' || d > '9') number = false;
        m = m * 10 + (d - '0');
      }
      if (number) out.push_back(m);
      if (semi == std::string_view::npos) break;
      list.remove_prefix(semi + 1);
    }
    return out;
  }

  void setModes(std::string_view list, bool on, std::size_t after) {
    for (int m : numbers(list)) {
      modes_[m] = on;
      // Offsets stay in order because bytes are taken in order; leftAltScreenAt() relies on that
      // when it searches from the back.
      changes.push_back({after, m, on});
    }
  }

  void saveModes(std::string_view list) {
    // Saves through mode(), so a mode the program has not set yet is saved with its starting
    // value.
    for (int m : numbers(list)) saved_[m] = mode(m);
  }

  void restoreModes(std::string_view list, std::size_t after) {
    for (int m : numbers(list)) {
      const auto it = saved_.find(m);
      // A mode that was not saved keeps its present value and records no change.
      if (it == saved_.end()) continue;
      modes_[m] = it->second;
      changes.push_back({after, m, it->second});
    }
  }

  // A full reset (Esc c) puts the modes back to their starting values. Those that really change
  // are recorded, so a program that leaves the alternate screen this way is still found by
  // leftAltScreenAt(). Saved values are kept.
  void hardReset(std::size_t after) {
    for (const auto& [m, on] : modes_) {
      if (on != initially(m)) changes.push_back({after, m, initially(m)});
    }
    modes_.clear();
    keypadApplication = false;
    keyboard_[0] = keyboard_[1] = {};
  }

  State state_ = State::Ground;
  // The parameter bytes of the CSI sequence being read, with its marker first; emptied when the
  // next one begins.
  std::string params_;
  bool intermediate_ = false;
  std::map<int, bool> modes_;
  std::map<int, bool> saved_;
  KeyboardStack keyboard_[2];  // the main screen's, the alternate screen's
};

// The modes a program may change and must give back, with their names.
struct RestoredMode {
  int mode;
  const char* name;
};
// terminalRestored() compares each of these with ModeTracker::initially(), so a mode added here is
// checked at once, and one whose starting value is on must also be listed there.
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

// `bit` may also be a mask of several bits, as CSIZE is, and is then compared as a whole.
struct FlagName {
  tcflag_t bit;
  const char* name;
};

// Writes a line for each named flag that differs, and nothing for equal ones. `known` gathers the
// named bits so that a difference in the remaining ones is still shown, in hexadecimal.
void diffFlags(std::ostream& os, const char* field, tcflag_t before, tcflag_t now,
               std::initializer_list<FlagName> names) {
  tcflag_t known = 0;
  for (const auto& f : names) {
    known |= f.bit;
    if ((before & f.bit) != (now & f.bit)) {
      os << "\n  " << field << " " << f.name << ": " << ((before & f.bit) ? "on" : "off")
         << " before, " << ((now & f.bit) ? "on" : "off") << " now";
    }
  }
  if ((before & ~known) != (now & ~known)) {
    // The stream is shared with the calls that follow, so it is set back to decimal for the
    // numbers they write.
    os << "\n  " << field << " other bits: " << std::hex << (before & ~known) << " before, "
       << (now & ~known) << " now" << std::dec;
  }
}

// Gives an empty string when nothing differs, which terminalRestored() takes as success. The first
// argument is the earlier state.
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
      // The control characters are of a character type; without the conversion they would print as
      // characters, many of them invisible.
      os << "\n  " << name << ": " << int(a.c_cc[i]) << " before, " << int(b.c_cc[i]) << " now";
    }
  }
  if (cfgetispeed(&a) != cfgetispeed(&b) || cfgetospeed(&a) != cfgetospeed(&b)) {
    os << "\n  line speed changed";
  }
  return os.str();
}

using Environment = std::vector<std::pair<std::string, std::string>>;

// The program's wall clock set to `clock`, running from there or `stopped`,
// by libfaketime loaded into the program alone. The time is UTC, so that no zone's change of
// hour meets a test; the monotonic clock stays real, so that timers and
// waits keep their lengths. A sanitized program accepts a library loaded
// before its runtime once told to.
void setClock(const std::string& clock, bool stopped, Environment& env) {
  // Fixed when the tests are built. The test for it comes here, at the first use, so tests that
  // leave the clock alone run without the library.
  const std::string library = E2E_FAKETIME;
  if (library.empty()) {
    throw std::runtime_error(
        "a test sets the clock, which needs libfaketime (Debian package libfaketime); "
        "scripts/deps.sh installs it");
  }
  env.emplace_back("LD_PRELOAD", library);
  // With "@" in front libfaketime starts its clock at that time and lets it run; without it the
  // time stands still.
  env.emplace_back("FAKETIME", (stopped ? "" : "@") + clock);
  env.emplace_back("DONT_FAKE_MONOTONIC", "1");
  env.emplace_back("TZ", "UTC");
  // The inherited options have to be in `env` already. They are extended after a colon instead of
  // being given a second time, so what the caller asked of the sanitizer still holds.
  const auto asan =
      std::find_if(env.begin(), env.end(), [](const auto& e) { return e.first == "ASAN_OPTIONS"; });
  if (asan == env.end()) {
    env.emplace_back("ASAN_OPTIONS", "verify_asan_link_order=0");
  } else {
    asan->second += ":verify_asan_link_order=0";
  }
}

}  // namespace

// ---------------------------------------------------------------------------

int cellsOf(std::string_view utf8) {
  // Counts the bytes that begin a character and passes over continuation bytes (10xxxxxx): an n
  // with tilde, C3 B1, counts once. It takes one cell per code point, so it suits text without
  // wide or combining characters.
  int n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

// Steps over one leading byte and its continuation bytes for each cell. In a text that begins with
// C3 B1, cell 1 starts at byte 2; an `n` beyond the text gives its size.
std::size_t byteOfCell(std::string_view utf8, int n) {
  std::size_t at = 0;
  for (int cell = 0; cell < n && at < utf8.size(); ++cell) {
    ++at;
    while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) ++at;
  }
  return at;
}

// Puts six bits in each continuation byte and the rest in the first. U+2261 becomes E2 89 A1: 2
// from the top four bits, then 09 and 21 (hexadecimal) each with 80 added. The caller gives a
// valid code point.
std::string utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// Makes output readable in a failure message. Bell becomes \x07, and a backslash is doubled so
// that it cannot be mistaken for one of these escapes. Bytes from 0x80 up pass unchanged, which
// keeps UTF-8 text legible.
std::string escaped(std::string_view bytes) {
  std::string out;
  static const char kHex[] = "0123456789abcdef";
  for (unsigned char c : bytes) {
    if (c == 0x1b) {
      out += "\\e";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string Cell::utf8() const {
  // A cell nothing was written to reads as a blank, so a text comparison does not tell it from a
  // written space.
  if (chars.empty()) return " ";
  std::string s;
  for (char32_t c : chars) s += e2e::utf8(c);
  return s;
}

// GoogleTest prints cells through this when a comparison fails. The number format is put back
// before the colours, which are decimal.
std::ostream& operator<<(std::ostream& os, const Cell& c) {
  os << '"' << c.utf8() << "\" U+" << std::hex << std::uppercase << unsigned(c.ch()) << std::dec
     << std::nouppercase << " fg " << c.fg << " bg " << c.bg;
  if (c.bold) os << " bold";
  if (c.reverse) os << " reverse";
  return os;
}

// Builds an SGR mouse report. The modifiers and the drag flag are added to the button's number, so
// Ctrl with a drag adds 16 + 32 = 48. A release keeps its button and differs by the final m.
// Coordinates go out as given, counted from 1.
std::string mouseReport(MouseAction action, int x, int y, Button b, unsigned mods) {
  int code = static_cast<int>(b);
  if (mods & kShift) code += 4;
  if (mods & kAlt) code += 8;
  if (mods & kCtrl) code += 16;
  if (action == MouseAction::Drag) code += 32;
  return "\x1b[<" + std::to_string(code) + ";" + std::to_string(x) + ";" + std::to_string(y) +
         (action == MouseAction::Release ? "m" : "M");
}

std::string ExitStatus::describe() const {
  // Comes first because a program that timed out was also killed, and the signal would hide the
  // real reason.
  if (timedOut) return "did not end in time and was killed";
  if (signal != 0) {
    return "ended by " + signalName(signal) + " (shell status " + std::to_string(shellStatus()) +
           ")";
  }
  return "exited with status " + std::to_string(code);
}

// ---------------------------------------------------------------------------

struct Term::Impl {
  // resize() updates cols and rows here, so these are the present size and not just the one asked
  // for at the start.
  Options opt;
  std::string path;
  int master = -1;
  int slave = -1;
  int reports = -1;
  pid_t shell = -1;  // the job-control process
  pid_t prog = -1;   // the program
  // Set while reports are read. The job-control process may still be unreaped then, which is why
  // waitUntil() also looks at `reports` and `shell`.
  bool ended = false;
  bool isStopped = false;
  // Stops and continuations reported so far, and as they were when the
  // program was last sent SIGCONT: a wait for a stop waits for a new one.
  int stops = 0;
  int continues = 0;
  int stopsAtResume = 0;
  int continuesAtResume = 0;
  // Holds the result once `ended` is set.
  ExitStatus status;
  int execErrno = 0;
  termios before{};
  Clock::time_point started;
  // Start time until the first output; waitIdle() measures the quiet from here.
  Clock::time_point lastOutput;

  // Owned here. `screen` and `state` are parts of it and go when it is freed.
  VTerm* vt = nullptr;
  VTermScreen* screen = nullptr;
  VTermState* state = nullptr;
  int bells = 0;
  // Adds up the area of the redrawn rectangles, so a cell drawn twice counts twice.
  long damage = 0;
  bool alt = false;
  bool cursorVisible = true;

  // Everything the program wrote since it started, to which the offsets in the mode changes refer.
  // The sync markers and the shell text drawn beforehand are not in it.
  std::string raw;
  ModeTracker modes;
  std::string outbox;  // bytes for the program, not yet written

  // Output up to a marker the harness writes to the terminal itself, to know
  // that everything the program wrote before it stopped has been read.
  std::string marker;
  // Output read while a marker is awaited and not yet fed, because its end could be the marker's
  // beginning.
  std::string held;
  int syncs = 0;

  // How the program's output is read: at most `readBytes` at a time, once
  // every `readEvery` (unlimited: as it comes; 0: not at all).
  static constexpr std::size_t kUnlimited = SIZE_MAX;
  std::size_t readBytes = kUnlimited;
  Millis readEvery{0};
  Clock::time_point nextRead{};
  bool syncDue = false;  // the program stopped or ended while reading was held back

  ~Impl() {
    // Has to come first: ending the program pumps its last output, which needs both the emulator
    // and the descriptors.
    kill();
    if (vt != nullptr) vterm_free(vt);
    for (int fd : {master, slave, reports}) {
      if (fd >= 0) close(fd);
    }
  }

  // ---- the emulator
  static int onDamage(VTermRect r, void* user) {
    static_cast<Impl*>(user)->damage +=
        long(r.end_row - r.start_row) * long(r.end_col - r.start_col);
    return 1;
  }
  static int onProp(VTermProp prop, VTermValue* val, void* user) {
    auto* self = static_cast<Impl*>(user);
    if (prop == VTERM_PROP_ALTSCREEN) self->alt = val->boolean != 0;
    if (prop == VTERM_PROP_CURSORVISIBLE) self->cursorVisible = val->boolean != 0;
    return 1;
  }
  static int onBell(void* user) {
    ++static_cast<Impl*>(user)->bells;
    return 1;
  }
  static void onOutput(const char* s, std::size_t len, void* user) {
    auto* self = static_cast<Impl*>(user);
    // libvterm's replies to the program's queries. They are only queued here, since this runs in
    // the middle of feeding output, and go out with the next flush.
    if (self->opt.answerQueries) self->outbox.append(s, len);
  }

  void startEmulator() {
    vt = vterm_new(opt.rows, opt.cols);
    if (vt == nullptr) throw std::runtime_error("vterm_new failed");
    vterm_set_utf8(vt, 1);
    vterm_output_set_callback(vt, &Impl::onOutput, this);
    screen = vterm_obtain_screen(vt);
    state = vterm_obtain_state(vt);
    static const VTermScreenCallbacks callbacks = {&Impl::onDamage, nullptr, nullptr, &Impl::onProp,
                                                   &Impl::onBell,   nullptr, nullptr, nullptr};
    vterm_screen_set_callbacks(screen, &callbacks, this);
    // libvterm keeps an alternate screen only when asked to. The callbacks are set before the
    // reset below so that they also hear what it changes.
    vterm_screen_enable_altscreen(screen, 1);
    vterm_screen_reset(screen, 1);
    if (!opt.shellText.empty()) {
      // Goes straight to libvterm and not through feed(): it stands for what the shell had shown
      // before, and must not count as the program's output.
      vterm_input_write(vt, opt.shellText.data(), opt.shellText.size());
    }
  }

  void feed(std::string_view bytes) {
    if (bytes.empty()) return;
    // Before the bytes are appended, while raw.size() is still the offset of the first of them.
    modes.feed(bytes, raw.size());
    // Ahead of libvterm's answers to what came later in the same bytes.
    if (opt.answerQueries) outbox += modes.answers;
    // Cleared even when they are not sent, so that unanswered queries do not pile up.
    modes.answers.clear();
    raw.append(bytes);
    vterm_input_write(vt, bytes.data(), bytes.size());
    lastOutput = Clock::now();
  }

  // ---- the pseudo-terminal
  void startProcess() {
    // O_NOCTTY keeps the harness from acquiring the new terminal as its own controlling terminal.
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
      throw std::runtime_error(std::string("no pseudo-terminal: ") + std::strerror(errno));
    }
    char name[128];
    if (ptsname_r(master, name, sizeof name) != 0) throw std::runtime_error("ptsname failed");
    // Lets readOutput() read until nothing is left and flushOutbox() write until there is no room,
    // without either one blocking.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    // The harness keeps the terminal open too: to read its modes, to take
    // input left for the shell, and so output is never lost at the end.
    slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (slave < 0) throw std::runtime_error("cannot open " + std::string(name));
    termios t{};
    tcgetattr(slave, &t);
    // Tells the kernel's line editing to erase whole UTF-8 characters instead of single bytes.
    if (opt.locale.find("UTF-8") != std::string::npos) t.c_iflag |= IUTF8;
    tcsetattr(slave, TCSANOW, &t);
    // Read back after the change above, so the modes that terminalRestored() compares with already
    // include it.
    tcgetattr(slave, &before);
    const winsize ws{static_cast<unsigned short>(opt.rows), static_cast<unsigned short>(opt.cols),
                     0, 0};
    // Set before the program exists, so its first question about the size gets the right answer.
    ioctl(master, TIOCSWINSZ, &ws);

    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    reports = pipeFds[0];
    fcntl(reports, F_SETFL, fcntl(reports, F_GETFL) | O_NONBLOCK);

    // Everything the child needs is built before the fork.
    std::vector<std::string> args{path.substr(path.rfind('/') + 1)};
    args.insert(args.end(), opt.args.begin(), opt.args.end());
    Environment env;
    // The environment is built from nothing, and just these variables come over from the harness;
    // the rest of the caller's settings cannot influence a test.
    for (const char* keep : {"HOME", "PATH", "USER", "LOGNAME", "TMPDIR", "TERMINFO",
                             "TERMINFO_DIRS", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
      if (const char* v = std::getenv(keep)) env.emplace_back(keep, v);
    }
    // E2E_CLOCK starts every program whose test leaves the clock alone at
    // that time, to run the tests at any hour of any day.
    if (const char* clock = std::getenv("E2E_CLOCK"); opt.clock.empty() && clock && *clock) {
      setClock(clock, false, env);
    } else if (!opt.clock.empty()) {
      setClock(opt.clock, opt.clockStopped, env);
    }
    env.emplace_back("TERM", opt.term);
    env.emplace_back("LANG", opt.locale);
    env.emplace_back("LC_ALL", opt.locale);
    for (const auto& [k, v] : opt.env) {
      // The test's own variables come last and replace earlier ones of the same name. Two entries
      // with one name would leave it to the program which of them it sees.
      std::erase_if(env, [&](const auto& e) { return e.first == k; });
      env.emplace_back(k, v);
    }
    std::vector<std::string> envStrings;
    for (const auto& [k, v] : env) envStrings.push_back(k + "=" + v);
    // These point into `args` and `envStrings`, which must not change from here to the fork.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    // Taken before the fork, so the child can tell whether its parent is still this process.
    const pid_t harness = getpid();
    started = Clock::now();
    lastOutput = started;
    shell = fork();
    if (shell < 0) throw std::runtime_error("fork failed");
    if (shell == 0)
      runJobControl(name, pipeFds[1], path.c_str(), argv.data(), envp.data(), harness,
                    opt.controllingTerminal, opt.nonBlocking);
    // While the harness held a write end itself, the pipe would not come to its end and the
    // job-control process would not be reaped.
    close(pipeFds[1]);

    // Waits for the program's pid. An exec that fails does not throw: the pid is reported all the
    // same, and the failure shows later as status 127 with execErrno set.
    const auto deadline = Clock::now() + kWait;
    while (prog < 0 && !ended && Clock::now() < deadline) pump(50ms);
    if (prog < 0 && !ended) throw std::runtime_error("the program did not start: " + path);
  }

  // Reads what the program wrote and what happened to it, waiting up to
  // `wait` for something to happen. True when something did.
  bool pump(Millis wait) {
    flushOutbox();
    // A throttled terminal reads when its time comes, and wakes for it.
    bool reading = readBytes != 0;
    if (reading && readBytes != kUnlimited) {
      const auto now = Clock::now();
      reading = now >= nextRead;
      // With 50 ms asked for and the next read due in 3 ms, it waits 3. Rounding up avoids a wait
      // of 0 that would spin until the time comes.
      if (!reading) wait = std::min(wait, std::chrono::ceil<Millis>(nextRead - now));
    }
    // Room for writing is asked about only when something waits to be written; a terminal with
    // room would otherwise end each poll at once.
    pollfd fds[2] = {{master, short((reading ? POLLIN : 0) | (outbox.empty() ? 0 : POLLOUT)), 0},
                     {reports, POLLIN, 0}};
    // A negative time would make poll() wait without limit, so it is raised to 0. The report pipe
    // is left out once it is closed.
    const int n = poll(fds, reports >= 0 ? 2 : 1, int(std::max<Millis>(wait, Millis(0)).count()));
    if (n <= 0) return false;
    bool any = false;
    if (fds[0].revents & POLLIN) any |= readOutput();
    if (fds[0].revents & POLLOUT) flushOutbox();
    // An end of file may come as POLLHUP alone, and it has to be read for the job-control process
    // to be reaped.
    if (reports >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) {
      any = true;
      readReports();
    }
    return any;
  }

  bool readOutput() {
    char buf[65536];
    bool any = false;
    std::size_t allowed = readBytes;
    // Reads until the terminal is empty or the allowance is used up: with 100 bytes allowed and 60
    // read, the next read takes at most 40. An unlimited allowance is not reduced.
    while (allowed > 0) {
      const ssize_t n = read(master, buf, std::min(sizeof buf, allowed));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      any = true;
      if (readBytes != kUnlimited) allowed -= std::size_t(n);
      takeOutput(std::string_view(buf, std::size_t(n)));
    }
    // Counted from the end of this read, even if it brought nothing.
    if (readBytes != kUnlimited) nextRead = Clock::now() + readEvery;
    return any;
  }

  // Outside a sync the bytes go straight on. During one they are searched for the marker, which is
  // cut out so that neither the log nor the emulator sees it.
  void takeOutput(std::string_view bytes) {
    if (marker.empty()) {
      feed(bytes);
      return;
    }
    held.append(bytes);
    const auto at = held.find(marker);
    if (at != std::string::npos) {
      // A copy, because `held` is cleared before this part is fed.
      const std::string rest = held.substr(at + marker.size());
      feed(std::string_view(held).substr(0, at));
      held.clear();
      marker.clear();
      feed(rest);
      return;
    }
    // Keep back only what could be the start of the marker.
    const std::size_t keep = std::min(held.size(), marker.size() - 1);
    feed(std::string_view(held).substr(0, held.size() - keep));
    held.erase(0, held.size() - keep);
  }

  // Reads until everything the program wrote so far has arrived. Only
  // meaningful once it no longer writes (ended or stopped).
  void syncOutput() {
    if (readBytes != kUnlimited) {
      // Reading now would defeat the throttling, so the sync is left for unthrottleOutput().
      syncDue = true;  // once the terminal reads everything again
      return;
    }
    // Written to the program's side of the terminal, so it queues behind what the program wrote,
    // and its arrival proves that the rest came first. The number tells it from earlier markers,
    // and it holds no newline for the terminal's output processing to rewrite.
    marker = "\x1b_e2e-sync-" + std::to_string(++syncs) + "\x1b\\";
    std::size_t written = 0;
    const auto deadline = Clock::now() + 5s;
    while (!marker.empty() && Clock::now() < deadline) {
      // A terminal still full of the program's output may take part of the marker or none; reading
      // below makes room and the rest follows in the next round.
      if (written < marker.size()) {
        const ssize_t n = write(slave, marker.data() + written, marker.size() - written);
        if (n > 0) written += std::size_t(n);
      }
      pollfd p{master, POLLIN, 0};
      // Finding the marker empties `marker`, which ends the loop.
      if (poll(&p, 1, 20) > 0) readOutput();
    }
    if (!marker.empty()) {  // should not happen; keep what was held back
      marker.clear();
      feed(held);
      held.clear();
    }
  }

  void readReports() {
    // Takes all the reports waiting, so a stop and a continuation that came close together are
    // both counted in one pump.
    for (;;) {
      Report r{};
      const ssize_t n = read(reports, &r, sizeof r);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return;  // nothing more for now
      if (n == 0) {       // the job-control process is gone
        close(reports);
        reports = -1;
        reapShell();
        // The pipe closed without a final report, so how the program ended is unknown; -1 is no
        // status a program can exit with.
        if (!ended) {
          ended = true;
          status.code = -1;
        }
        return;
      }
      switch (r.kind) {
        case kStarted:
          prog = r.value;
          break;
        case kExecFailed:
          execErrno = r.value;
          break;
        case kStopped:
          isStopped = true;
          ++stops;
          // Before pump() returns, so a test that sees the program stopped also sees all it wrote
          // until then, unless reading is throttled. It calls readOutput() and not pump(), so
          // reports are not read from within this loop.
          syncOutput();
          break;
        case kContinued:
          isStopped = false;
          ++continues;
          break;
        case kExited:
        case kKilled:
          ended = true;
          isStopped = false;
          if (r.kind == kExited)
            status.code = r.value;
          else
            status.signal = r.value;
          syncOutput();
          break;
        default:
          break;
      }
    }
  }

  // Waits without limit, so it is called when the process is known to be leaving or has just been
  // killed. The pid is forgotten afterwards, as the system may give it to another process.
  void reapShell() {
    if (shell <= 0) return;
    while (waitpid(shell, nullptr, 0) < 0 && errno == EINTR) {
    }
    shell = -1;
  }

  // What the terminal does not take stays in the outbox, in order, for the next pump.
  void flushOutbox() {
    while (!outbox.empty()) {
      const ssize_t n = write(master, outbox.data(), outbox.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      outbox.erase(0, std::size_t(n));
    }
  }

  void waitEnd(Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!ended && Clock::now() < deadline) pump(50ms);
  }

  void kill() {
    // The program goes first, so that the job-control process can report it and leave by itself.
    // Killing that process below covers the cases where it did not, or where its end has not been
    // read yet.
    if (!ended && prog > 0) {
      ::kill(prog, SIGKILL);
      waitEnd(5s);
    }
    if (shell > 0) {
      ::kill(shell, SIGKILL);
      reapShell();
    }
  }

  // Coordinates count from 1 as in the terminal's own sequences, and libvterm's from 0: (1,1) is
  // row 0, column 0.
  Cell cellAt(int x, int y) const {
    if (x < 1 || y < 1 || x > opt.cols || y > opt.rows) {
      throw std::out_of_range("cell (" + std::to_string(x) + "," + std::to_string(y) +
                              ") is outside the screen");
    }
    VTermScreenCell c{};
    vterm_screen_get_cell(screen, VTermPos{y - 1, x - 1}, &c);
    Cell out;
    // A cell holds a character and the combining ones on it, ended by 0 when there is room left.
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

  // Stops at the right edge, so the result can be shorter than `len`; a comparison with longer
  // text then fails instead of running on into the next row.
  std::string text(int x, int y, int len) const {
    std::string s;
    for (int i = 0; i < len && x + i <= opt.cols; ++i) s += cellAt(x + i, y).utf8();
    return s;
  }
};

// ---------------------------------------------------------------------------

Term::Term(Options options) : impl_(std::make_unique<Impl>()) {
  auto& m = *impl_;
  m.opt = std::move(options);
  m.modes.keyboardProtocol = m.opt.keyboardProtocol;
  // A name with a slash is used as a path; a bare one is looked for among the built programs and
  // not in PATH.
  m.path = m.opt.program.find('/') != std::string::npos
               ? m.opt.program
               : std::string(E2E_BIN_DIR) + "/" + m.opt.program;
  // Fails here with a clear message, where the exec would fail later in another process.
  if (access(m.path.c_str(), X_OK) != 0) {
    throw std::runtime_error("no program to run at " + m.path);
  }
  // In this order: the first output may arrive while startProcess() is still waiting for the pid,
  // and feed() needs the emulator.
  m.startEmulator();
  m.startProcess();
}

// Defined here, where Impl is a complete type, as the unique_ptr needs it to be.
Term::~Term() = default;

// Returns once the terminal has taken the bytes, which does not mean that the program has read or
// handled them; the wait functions are for that.
void Term::send(std::string_view bytes) {
  auto& m = *impl_;
  m.outbox.append(bytes);
  const auto deadline = Clock::now() + kWait;
  while (!m.outbox.empty() && Clock::now() < deadline) {
    m.flushOutbox();
    // Pumping also reads output. A program blocked writing to a full terminal would not get to its
    // input otherwise, and both sides would wait.
    if (!m.outbox.empty()) m.pump(10ms);
  }
  if (!m.outbox.empty()) {
    ADD_FAILURE() << "the program does not take its input; " << m.outbox.size()
                  << " bytes not sent\n"
                  << dump();
    // Dropped after the failure is reported, so that the next send does not fail for the same
    // bytes.
    m.outbox.clear();
  }
  m.pump(0ms);
}

// Needs the answers too, since a program learns that the terminal speaks the protocol from the
// reply to its query.
bool Term::speaksKeyboardProtocol() const {
  return impl_->opt.keyboardProtocol && impl_->opt.answerQueries;
}

// Bit 1 is the flag that makes ambiguous keys come as escape codes; the other flags alone do not
// change what keyBytes() sends.
bool Term::keyboardProtocolOn() const {
  return impl_->opt.keyboardProtocol && (impl_->modes.keyboardFlags() & 1) != 0;
}

std::string Term::keyBytes(Key k, unsigned mods) const {
  // Under the keyboard protocol every key that types no text comes as CSI:
  // by its code (Esc always; Enter, Tab and Backspace with modifiers), or
  // in the legacy functional forms without SS3, F3 as 13 ~.
  const bool protocol = keyboardProtocolOn();
  const bool linuxConsole = !protocol && impl_->opt.term.starts_with("linux");
  // In application cursor mode (DEC mode 1) the unmodified cursor keys begin with SS3 instead of
  // CSI.
  const bool appCursor = !protocol && impl_->modes.mode(1);
  // Modifiers are sent as one more than their bits, so bits 5 give 6 and no modifiers would be 1.
  const std::string modParam = std::to_string(1 + (mods & 7));
  const std::string altPrefix = (mods & kAlt) ? "\x1b" : "";
  // Under the protocol a plain Enter stays a carriage return while a plain Esc becomes CSI 27 u.
  // Enter with modifier bits 4 becomes CSI 13 ; 5 u.
  auto byCode = [&](int code, std::string legacy) -> std::string {
    if (!protocol || (mods == 0 && code != 27)) return legacy;
    return "\x1b[" + std::to_string(code) + (mods != 0 ? ";" + modParam : "") + "u";
  };
  // Cursor-style keys: CSI/SS3 letter, or CSI 1;m letter with modifiers.
  auto letter = [&](char c, bool ss3) -> std::string {
    if (mods != 0) return "\x1b[1;" + modParam + c;
    return std::string(ss3 && !protocol ? "\x1bO" : "\x1b[") + c;
  };
  // The Linux console has no form for modifiers here, so Alt alone shows, as an Esc in front, and
  // the others are lost.
  auto tilde = [&](int n) -> std::string {
    if (mods != 0 && !linuxConsole) return "\x1b[" + std::to_string(n) + ";" + modParam + "~";
    return altPrefix + "\x1b[" + std::to_string(n) + "~";
  };
  switch (k) {
    case Key::Esc:
      return byCode(27, altPrefix + "\x1b");
    case Key::Enter:
      return byCode(13, altPrefix + "\r");
    case Key::Tab:
      // Shift+Tab has a sequence of its own, back-tab, in the legacy form.
      return byCode(9, (mods & kShift) ? "\x1b[Z" : altPrefix + "\t");
    case Key::Backspace:
      return byCode(127, altPrefix + "\x7f");
    case Key::Up:
      return letter('A', appCursor);
    case Key::Down:
      return letter('B', appCursor);
    case Key::Right:
      return letter('C', appCursor);
    case Key::Left:
      return letter('D', appCursor);
    case Key::Home:
      return linuxConsole ? tilde(1) : letter('H', appCursor);
    case Key::End:
      return linuxConsole ? tilde(4) : letter('F', appCursor);
    case Key::Insert:
      return tilde(2);
    case Key::Delete:
      return tilde(3);
    case Key::PageUp:
      return tilde(5);
    case Key::PageDown:
      return tilde(6);
    case Key::F1:
    case Key::F2:
    case Key::F3:
    case Key::F4:
    case Key::F5: {
      // Relies on F1 to F5 following one another in Key: F3 gives 2, and from it the letter R, or
      // C on the Linux console.
      const int i = int(k) - int(Key::F1);
      if (linuxConsole) return altPrefix + "\x1b[[" + char('A' + i);
      if (k == Key::F5) return tilde(15);
      // CSI R is also how a terminal reports the cursor position, so without SS3 the key needs
      // another form.
      if (k == Key::F3 && protocol) return tilde(13);
      // F1 to F4 use SS3 whatever the cursor key mode is.
      return letter(char('P' + i), true);
    }
    case Key::F6:
      // The numbers follow the VT220 keyboard, which leaves gaps: 16 and 22 are not used, so F6 is
      // 17 and F11 is 23.
      return tilde(17);
    case Key::F7:
      return tilde(18);
    case Key::F8:
      return tilde(19);
    case Key::F9:
      return tilde(20);
    case Key::F10:
      return tilde(21);
    case Key::F11:
      return tilde(23);
    case Key::F12:
      return tilde(24);
  }
  return {};
}

void Term::key(Key k, unsigned mods) { send(keyBytes(k, mods)); }

// Under the keyboard protocol, a key with modifiers by the code of its
// unshifted character: CSI code ; modifiers u.
namespace {
// An upper-case letter is sent as its lower-case code with Shift added: C and c both have code 99
// and differ in the modifiers.
std::string protocolKey(char c, unsigned mods) {
  const bool upper = c >= 'A' && c <= 'Z';
  const int code = upper ? c - 'A' + 'a' : static_cast<unsigned char>(c);
  return "\x1b[" + std::to_string(code) + ";" +
         std::to_string(1 + (mods | (upper ? unsigned(kShift) : 0u))) + "u";
}
}  // namespace

void Term::alt(char c) {
  send(keyboardProtocolOn() ? protocolKey(c, kAlt) : std::string("\x1b") + c);
}

void Term::ctrl(char c) {
  // The legacy form keeps the low five bits, so c and C both give 3 and Shift is lost.
  send(keyboardProtocolOn() ? protocolKey(c, kCtrl) : std::string(1, char(c & 0x1f)));
}

void Term::press(int x, int y, Button b, unsigned mods) {
  // Sent whether or not the program has asked for mouse reports. A test that clicks too early
  // sends bytes the program does not expect, so it should wait for mouseTracking() first.
  send(mouseReport(MouseAction::Press, x, y, b, mods));
}

void Term::drag(int x, int y, Button b, unsigned mods) {
  send(mouseReport(MouseAction::Drag, x, y, b, mods));
}

void Term::release(int x, int y, Button b, unsigned mods) {
  send(mouseReport(MouseAction::Release, x, y, b, mods));
}

// Each notch is a press of its own, with no release after it. Negative goes up, positive down, and
// 0 sends nothing.
void Term::wheel(int x, int y, int notches, unsigned mods) {
  const Button b = notches < 0 ? Button::WheelUp : Button::WheelDown;
  for (int i = 0; i < std::abs(notches); ++i) press(x, y, b, mods);
}

void Term::resize(int cols, int rows) {
  auto& m = *impl_;
  m.opt.cols = cols;
  m.opt.rows = rows;
  // Before the kernel is told, because that sends SIGWINCH and the program may redraw at once; its
  // output has to meet a screen of the new size.
  vterm_set_size(m.vt, rows, cols);
  const winsize ws{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
  ioctl(m.master, TIOCSWINSZ, &ws);
  m.pump(0ms);
}

// Blanks the emulator's screen without the program knowing, so what shows afterwards was drawn
// since. The bytes go straight to libvterm, which keeps them out of the raw log and the mode
// tracker.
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
  // Writes a colour in the form it was set in, default, indexed or RGB, so that the pen afterwards
  // is the same and not merely similar.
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
  // Underline is a number and not a yes or no: 2 is the double one, set by 21.
  if (const int u = get(VTERM_ATTR_UNDERLINE).number; u != 0) pen += u == 2 ? ";21" : ";4";
  if (get(VTERM_ATTR_BLINK).boolean) pen += ";5";
  if (get(VTERM_ATTR_REVERSE).boolean) pen += ";7";
  if (get(VTERM_ATTR_STRIKE).boolean) pen += ";9";
  if (const int f = get(VTERM_ATTR_FONT).number; f != 0) pen += ";" + std::to_string(10 + f);
  pen += colour(get(VTERM_ATTR_FOREGROUND).color, true);
  pen += colour(get(VTERM_ATTR_BACKGROUND).color, false);
  pen += "m";
  // The pen is reset first because an erase fills with the current background. Erasing the whole
  // screen leaves the cursor where it was.
  const std::string wipe = "\x1b[0m\x1b[2J" + pen;
  vterm_input_write(impl_->vt, wipe.data(), wipe.size());
}

void Term::signal(int sig) {
  auto& m = *impl_;
  if (sig == SIGCONT) {
    // Noted before the signal goes out, so that a stop or continuation reported right after it
    // counts as new.
    m.stopsAtResume = m.stops;
    m.continuesAtResume = m.continues;
  }
  // Goes to the program alone and not to its process group. After the end its pid may belong to
  // another process, so nothing is sent.
  if (m.prog > 0 && !m.ended) ::kill(m.prog, sig);
  m.pump(0ms);
}

// Plays a slow terminal: 0 bytes stops reading altogether, and the terminal's buffer then fills
// until the program can write no more. The first read is due at once.
void Term::throttleOutput(std::size_t bytes, Millis every) {
  auto& m = *impl_;
  m.readBytes = bytes;
  m.readEvery = every;
  m.nextRead = Clock::now();
}

void Term::unthrottleOutput() {
  auto& m = *impl_;
  m.readBytes = Impl::kUnlimited;
  // Takes what had piled up before the sync that was put off, which then picks up the rest.
  m.pump(0ms);
  if (m.syncDue) {
    m.syncDue = false;
    m.syncOutput();
  }
}

bool Term::outputFull() const {
  // A write in progress also hides the room there is, for a moment: the
  // buffer is full when it stays so.
  for (int i = 0; i < 4; ++i) {
    if (i > 0) std::this_thread::sleep_for(5ms);
    pollfd p{impl_->slave, POLLOUT, 0};
    // poll() gives 0 when there is no room. A single sight of room settles it, while "full" needs
    // four looks spread over at least 15 ms.
    if (poll(&p, 1, 0) != 0) return false;
  }
  return true;
}

// Pumps for the whole time instead of really sleeping, so the program's output is taken meanwhile.
// A pump returns early when something arrives, hence the loop.
void Term::sleep(Millis d) {
  const auto deadline = Clock::now() + d;
  for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
    impl_->pump(std::chrono::ceil<Millis>(deadline - now));
  }
}

::testing::AssertionResult Term::waitUntil(const std::function<std::string()>& check,
                                           Millis timeout) {
  auto& m = *impl_;
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    // Checked before the time is, so even a timeout of 0 gets one look, and what the last pump
    // brought is still taken into account.
    std::string problem = check();
    if (problem.empty()) return ::testing::AssertionSuccess();
    const bool over = Clock::now() >= deadline;
    // Once the program is gone and its output is all read, nothing changes.
    if (over || (m.ended && m.reports < 0 && m.shell < 0)) {
      return ::testing::AssertionFailure()
             << "after " << timeout.count() << " ms" << (over ? "" : " (the program ended)") << ": "
             << problem << "\n"
             << dump();
    }
    // At most 50 ms between checks, and sooner when output arrives; this also serves checks that
    // depend on something other than the output.
    m.pump(std::min<Millis>(50ms, std::chrono::ceil<Millis>(deadline - Clock::now())));
  }
}

::testing::AssertionResult Term::waitFor(std::string_view what, const std::function<bool()>& pred,
                                         Millis timeout) {
  const std::string problem = "still waiting for " + std::string(what);
  return waitUntil([&]() -> std::string { return pred() ? "" : problem; }, timeout);
}

std::string Term::textProblem(int x, int y, std::string_view want) const {
  // A message instead of the exception cellAt() would throw, so a wait can go on until a resize
  // makes the place exist.
  if (y > rows() || x > cols())
    return "(" + std::to_string(x) + "," + std::to_string(y) + ") is off the screen";
  // Reads as many cells as the wanted text has characters; what stands after it does not matter.
  const int len = cellsOf(want);
  const std::string got = text(x, y, len);
  if (got == want) return "";
  return "\"" + std::string(want) + "\" at (" + std::to_string(x) + "," + std::to_string(y) +
         "), shown: \"" + got + "\"";
}

::testing::AssertionResult Term::waitForText(int x, int y, std::string_view want, Millis timeout) {
  return waitUntil([&] { return textProblem(x, y, want); }, timeout);
}

namespace {

// The program has read all its input and sleeps: on a loaded machine a
// program still at work may write nothing for a while, so a pause in the
// output alone does not tell that it is done.
bool asleepWithNothingToRead(pid_t prog, int slave) {
  int unread = 0;
  // Asks how many bytes lie in the terminal unread. Input the program has yet to notice means it
  // is not done, even while it sleeps.
  if (slave >= 0 && ioctl(slave, TIOCINQ, &unread) == 0 && unread > 0) return false;
  std::ifstream f("/proc/" + std::to_string(prog) + "/stat");
  std::string stat;
  if (!std::getline(f, stat)) return true;  // gone
  // The program's name stands in brackets and may hold spaces or brackets itself, so the last one
  // is looked for. The state letter comes two bytes after it, as in "12 (a) b) S".
  const std::size_t name = stat.rfind(')');
  return name == std::string::npos || name + 2 >= stat.size() || stat[name + 2] != 'R';
}

}  // namespace

::testing::AssertionResult Term::waitIdle(Millis quiet, Millis timeout) {
  // Needs both a pause in the output and a program at rest. A timeout tells the two cases apart,
  // still working without output or still writing.
  auto& m = *impl_;
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    const auto now = Clock::now();
    if (now - m.lastOutput >= quiet) {
      // A program that has ended or stopped will do nothing more, so its state is not asked for.
      if (m.ended || m.isStopped || asleepWithNothingToRead(m.prog, m.slave))
        return ::testing::AssertionSuccess();
      if (now >= deadline)
        return ::testing::AssertionFailure()
               << "the program kept working for " << timeout.count() << " ms\n"
               << dump();
      m.pump(10ms);
      continue;
    }
    if (now >= deadline) {
      return ::testing::AssertionFailure()
             << "the program kept writing for " << timeout.count() << " ms\n"
             << dump();
    }
    // Waits for just what is missing: with 100 ms of quiet wanted and the last output 30 ms ago,
    // 70 ms, or less when the deadline is nearer.
    m.pump(std::chrono::ceil<Millis>(std::min(m.lastOutput + quiet, deadline) - now));
  }
}

int Term::cols() const { return impl_->opt.cols; }
int Term::rows() const { return impl_->opt.rows; }
Cell Term::cell(int x, int y) const { return impl_->cellAt(x, y); }
std::string Term::rowText(int y) const { return impl_->text(1, y, impl_->opt.cols); }
std::string Term::text(int x, int y, int len) const { return impl_->text(x, y, len); }

std::string Term::screenText() const {
  std::string s;
  for (int y = 1; y <= rows(); ++y) {
    std::string row = rowText(y);
    // In a row of blanks the search finds nothing and gives npos, and adding 1 makes that 0, so
    // the whole row is erased.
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

// Counted from 1, like the coordinates of cell() and text().
void Term::cursorAt(int& x, int& y) const {
  VTermPos pos{};
  vterm_state_get_cursorpos(impl_->state, &pos);
  x = pos.col + 1;
  y = pos.row + 1;
}
bool Term::mouseTracking() const { return decMode(1000) || decMode(1002) || decMode(1003); }
// Answered from ModeTracker, while altScreen() and cursorVisible() come from libvterm.
bool Term::decMode(int mode) const { return impl_->modes.mode(mode); }
bool Term::keypadApplication() const { return impl_->modes.keypadApplication; }
int Term::keyboardFlags() const { return impl_->modes.keyboardFlags(); }
// The live list and not a copy; later output can add to it and invalidate iterators a test holds.
const std::vector<ModeChange>& Term::modeChanges() const { return impl_->modes.changes; }

// The offset just after the last sequence that left the alternate screen, so raw() from there on
// is what the program wrote on the main screen. It is npos when no such sequence came.
std::size_t Term::leftAltScreenAt() const {
  const auto& changes = impl_->modes.changes;
  for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
    if (!it->on && ModeTracker::isAltScreen(it->mode)) return it->offset;
  }
  return std::string::npos;
}

const std::string& Term::raw() const { return impl_->raw; }
pid_t Term::pid() const { return impl_->prog; }

long Term::statusKb(std::string_view name) const {
  std::ifstream f("/proc/" + std::to_string(impl_->prog) + "/status");
  for (std::string line; std::getline(f, line);) {
    // The colon has to follow at once, so a name that is merely the beginning of another does not
    // match. stol() skips the blanks before the number and stops at the unit after it. A field or
    // a process that is not there gives -1.
    if (line.size() > name.size() && line.starts_with(name) && line[name.size()] == ':')
      return std::stol(line.substr(name.size() + 1));
  }
  return -1;
}
bool Term::running() const { return !impl_->ended; }
bool Term::stopped() const { return impl_->isStopped; }
std::chrono::steady_clock::time_point Term::startedAt() const { return impl_->started; }

std::optional<ExitStatus> Term::exitStatus() const {
  if (!impl_->ended) return std::nullopt;
  return impl_->status;
}

::testing::AssertionResult Term::waitStopped(Millis timeout) {
  auto& m = *impl_;
  // isStopped alone would not do: after SIGCONT it stays true until the continuation is reported,
  // and the old stop would pass for a new one.
  auto r = waitFor(
      "the program to stop", [&] { return (m.isStopped && m.stops > m.stopsAtResume) || m.ended; },
      timeout);
  // The wait also succeeds when the program ends, so that it need not run to its timeout; here
  // that becomes a failure.
  if (r && impl_->ended) {
    return ::testing::AssertionFailure()
           << "the program ended instead of stopping: " << impl_->status.describe() << "\n"
           << dump();
  }
  return r;
}

::testing::AssertionResult Term::waitContinued(Millis timeout) {
  // A continuation followed at once by another stop may be reported as the
  // stop alone.
  auto& m = *impl_;
  // A program that ended satisfies this too, so a caller that needs it alive should check
  // running() as well.
  return waitFor(
      "the program to continue",
      [&] { return m.continues > m.continuesAtResume || m.stops > m.stopsAtResume || m.ended; },
      timeout);
}

ExitStatus Term::waitExit(Millis timeout) {
  auto& m = *impl_;
  m.waitEnd(timeout);
  if (!m.ended) {
    m.kill();
    // The kill has just recorded SIGKILL as the way the program ended; that was the harness's
    // doing, so it is replaced by the timeout.
    m.status = ExitStatus{};
    m.status.timedOut = true;
  }
  return m.status;
}

::testing::AssertionResult Term::exitsWith(int shellStatus, Millis timeout) {
  const ExitStatus st = waitExit(timeout);
  // Ends by exit and by signal are both compared as the status a shell would show. A timeout fails
  // whatever status was expected.
  if (!st.timedOut && st.shellStatus() == shellStatus) return ::testing::AssertionSuccess();
  auto r = ::testing::AssertionFailure();
  r << "expected the program to end with status " << shellStatus << "; it " << st.describe();
  if (impl_->execErrno != 0) r << " (could not start: " << std::strerror(impl_->execErrno) << ")";
  return r << "\n" << dump();
}

termios Term::termiosBefore() const { return impl_->before; }

termios Term::termiosNow() const {
  termios t{};
  // Read from the harness's own descriptor for the terminal, so it works after the program has
  // gone too.
  tcgetattr(impl_->slave, &t);
  return t;
}

::testing::AssertionResult Term::terminalRestored() const {
  const auto& m = *impl_;
  // Applies to a stopped program as well: one suspended with Ctrl+Z has to give the terminal back
  // just as one that ends.
  if (!m.ended && !m.isStopped) {
    return ::testing::AssertionFailure() << "the program still has the terminal\n" << dump();
  }
  // Gathers all the differences before failing, so one run shows everything that was left behind.
  std::ostringstream bad;
  if (m.alt) bad << "\n  the alternate screen is still shown";
  if (!m.cursorVisible) bad << "\n  the cursor is still hidden";
  for (const auto& r : kRestoredModes) {
    if (decMode(r.mode) != ModeTracker::initially(r.mode)) {
      bad << "\n  " << r.name << " left " << (decMode(r.mode) ? "on" : "off");
    }
  }
  if (m.modes.keypadApplication) bad << "\n  keypad application mode left on";
  if (m.modes.altLeftWithKeyboardMode)
    bad << "\n  the alternate screen was left with a keyboard protocol mode pushed";
  if (m.modes.mainKeyboardChanged()) bad << "\n  the keyboard protocol's mode changed";
  VTermValue v{};
  vterm_state_get_penattr(m.state, VTERM_ATTR_FOREGROUND, &v);
  // -2 stands for the default. colourOf() would turn that into 7 or 0, and a pen left at those
  // very colours would look restored.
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
    // VTermValue is a union, so `number` reads the yes-or-no attributes as well as the underline
    // style.
    vterm_state_get_penattr(m.state, attr, &v);
    if (v.number != 0) bad << "\n  the pen is left " << name;
  }
  const std::string tty = termiosDiff(m.before, termiosNow());
  if (!tty.empty()) bad << "\n  tty modes differ from before the program started:" << tty;
  if (bad.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "terminal not restored:" << bad.str() << "\n" << dump();
}

// Takes what the program left unread, which a shell would get as typed input. The bytes are
// consumed, so a second call finds just what came since.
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
  // With both at 0 a read returns at once with what there is, and an empty terminal ends the loop
  // below.
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  tcsetattr(m.slave, TCSANOW, &raw);
  std::string got;
  char buf[4096];
  for (;;) {
    const ssize_t n = read(m.slave, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got.append(buf, std::size_t(n));
  }
  // Put back so that a later terminalRestored() does not find the harness's own change.
  tcsetattr(m.slave, TCSANOW, &saved);
  return got;
}

std::string Term::dump() const {
  const auto& m = *impl_;
  std::ostringstream os;
  os << "--- screen " << cols() << "x" << rows() << ", alternate screen " << (m.alt ? "on" : "off")
     << ", cursor " << (m.cursorVisible ? "shown" : "hidden") << ", mouse modes";
  for (int mode : {1000, 1002, 1003, 1006}) {
    if (decMode(mode)) os << " " << mode;
  }
  os << ", bells " << m.bells << " ---\n";
  const std::string screen = screenText();
  std::istringstream lines(screen);
  std::string line;
  // Rows are numbered from 1 to match the coordinates tests use; the extra blank keeps those below
  // 10 in line with the rest.
  for (int y = 1; std::getline(lines, line); ++y) {
    os << (y < 10 ? " " : "") << y << "|" << line << "\n";
  }
  os << "--- program: ";
  if (m.ended)
    os << m.status.describe();
  else if (m.isStopped)
    os << "stopped";
  else
    os << "running";
  if (m.execErrno != 0) os << " (could not start: " << std::strerror(m.execErrno) << ")";
  // The end of the output is the part nearest the failure; 600 bytes keep the message short, and
  // fewer are taken when there are not as many.
  const std::size_t tail = std::min<std::size_t>(m.raw.size(), 600);
  os << "; last " << tail << " of " << m.raw.size() << " output bytes: ---\n"
     << escaped(std::string_view(m.raw).substr(m.raw.size() - tail)) << "\n";
  return os.str();
}

}  // namespace e2e
