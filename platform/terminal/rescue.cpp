// The way out of the terminal platform: what it sends, and the signal
// handlers that take it.
#include "rescue.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "keyboard_protocol.h"

namespace plat {

Rescue rescue;

namespace {

// Ends whatever the terminal took last half sent: CAN cancels an escape
// sequence, and in UTF-8 three continuation bytes before it complete a
// character cut inside its bytes (some decoders, libvterm's among them,
// keep a cut character across the controls that follow and garble the
// next text with it). Outside a cut character they show as replacement
// glyphs on cells that are drawn again or left with the alternate screen.
constexpr std::string_view kCancelaUtf8 = "\x80\x80\x80\x18";
constexpr std::string_view kCancela = "\x18";

// Asks for the terminal's status; it answers Esc [ 0 n.
constexpr std::string_view kStatusRequest = "\x1b[5n";

// End the program with 128 + their number.
constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// Every other signal whose default action ends the program: handed on to
// that action (or a sanitizer's report) once the terminal is given back.
// The real-time signals are added to these.
constexpr int kFatalSignals[] = {SIGSEGV,   SIGBUS,  SIGFPE,  SIGILL,  SIGABRT, SIGTRAP,
                                 SIGSYS,    SIGXCPU, SIGXFSZ, SIGUSR1, SIGUSR2, SIGALRM,
                                 SIGVTALRM, SIGPROF, SIGPIPE, SIGIO,   SIGPWR,  SIGSTKFLT};
// Faults that happen again when their handler returns.
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr int kDeferredSignals[] = {SIGWINCH, SIGTSTP, SIGCONT};
struct sigaction previous[NSIG];
bool handled[NSIG];  // a handler of ours is installed

bool isFault(int sig) {
  for (int f : kFaultSignals)
    if (f == sig) return true;
  return false;
}

long long elapsedMs(const timespec& since) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - since.tv_sec) * 1000LL + (now.tv_nsec - since.tv_nsec) / 1'000'000;
}

// How long the way out waits for the terminal's answers when it answers
// (or may yet: it was asked less than this ago) and reads what it is sent:
// long enough for a slow link, which may take well over a second to
// answer. A terminal that never answers costs it only when the program
// ends this soon after asking.
constexpr long long kSlowLinkMs = 3000;
// Otherwise (a terminal that reads nothing cannot answer): a pause for the
// reports already on their way.
constexpr long long kPauseMs = 500;

// Writes `n` bytes to the terminal, waiting for it at most `ms`; false when
// it did not take them all in time, or is gone. Async-signal-safe.
bool writeWithin(const char* p, std::size_t n, int ms) {
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  while (n > 0) {
    const ssize_t w = ::write(rescue.out, p, n);
    if (w > 0) {
      p += w;
      n -= static_cast<std::size_t>(w);
      continue;
    }
    if (w < 0 && errno == EINTR) continue;
    if (w < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
    const long long left = ms - elapsedMs(start);
    if (left <= 0) return false;
    pollfd pfd{rescue.out, POLLOUT, 0};
    if (poll(&pfd, 1, static_cast<int>(left)) < 0 && errno != EINTR) return false;
    if (pfd.revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
  }
  return true;
}

// Writes what must reach the terminal on the way out, behind a CAN when the
// output before it may have stopped inside a sequence. When the terminal
// takes nothing for a while (`stalled`: it reads nothing), what it has not
// read yet (the rest of a frame) is thrown away and the bytes are sent once
// more; when even that cannot go out, the program goes on its way anyway.
// Async-signal-safe.
bool sendOnTheWayOut(const char* p, std::size_t n, bool* stalled = nullptr) {
  constexpr int kWaitMs = 100;
  const bool wasCut = rescue.cut;
  rescue.cut = 1;
  if ((!wasCut || writeWithin(rescue.cancel, rescue.cancelLen, kWaitMs)) &&
      writeWithin(p, n, kWaitMs)) {
    rescue.cut = 0;
    return true;
  }
  if (stalled != nullptr) *stalled = true;
  tcflush(rescue.out, TCOFLUSH);
  if (!writeWithin(rescue.cancel, rescue.cancelLen, kWaitMs) || !writeWithin(p, n, kWaitMs))
    return false;
  rescue.cut = 0;
  return true;
}

// Reads and throws away input until the terminal's answer to the status
// request sent behind tracking-off comes (or a limit is reached). The
// terminal answers in order, so every mouse report it sent before it saw
// tracking turned off, and every answer to an earlier question, is read
// before the answer, however slow the link; a pause in the input tells
// nothing on a link slower than the pause. `reading`: the terminal took
// what it was sent. Async-signal-safe; input must still be raw.
void discardLateInput(bool reading) {
  const bool mayAnswer =
      reading &&
      (rescue.answers || (rescue.answersDue && monotonicMs() - rescue.askedAtMs < kSlowLinkMs));
  const long long limitMs = mayAnswer ? kSlowLinkMs : kPauseMs;
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  char buf[256];
  // The answer is Esc [ digits n; mouse reports and keys never end in n.
  enum { kOther, kEsc, kCsi, kDigits } state = kOther;
  for (long long left = limitMs; left > 0; left = limitMs - elapsedMs(start)) {
    pollfd p{rescue.in, POLLIN, 0};
    const int n = poll(&p, 1, static_cast<int>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || (p.revents & POLLIN) == 0) return;
    const ssize_t got = ::read(rescue.in, buf, sizeof buf);
    if (got <= 0) return;
    for (ssize_t i = 0; i < got; ++i) {
      const char c = buf[i];
      if (c == '\x1b')
        state = kEsc;
      else if (state == kEsc && c == '[')
        state = kCsi;
      else if ((state == kCsi || state == kDigits) && c >= '0' && c <= '9')
        state = kDigits;
      else if (state == kDigits && c == 'n')
        return;
      else
        state = kOther;
    }
  }
}

// Gives the terminal back as it was found. Async-signal-safe, and over in
// well under a second even when the terminal reads nothing. First what
// makes the terminal send: the keyboard protocol's mode is popped (still
// on the alternate screen, whose own mode it is) and mouse tracking goes
// off; reports and answers already on their way are thrown away with the
// rest of the unread input, so none of it reaches the shell.
void giveBack() {
  if (!rescue.owned) return;
  rescue.owned = 0;
  // Standard output stands in when the terminal could not be opened
  // afresh; its writes must not wait either.
  const int flags = fcntl(rescue.out, F_GETFL);
  const bool blocking = flags >= 0 && (flags & O_NONBLOCK) == 0 &&
                        fcntl(rescue.out, F_SETFL, flags | O_NONBLOCK) == 0;
  char quiet[sizeof rescue.mouseOff + 16];
  std::size_t n = 0;
  const auto add = [&quiet, &n](std::string_view s) {
    std::memcpy(quiet + n, s.data(), s.size());
    n += s.size();
  };
  if (rescue.keyboardPushed) add(keyboard_protocol::kPop);
  add(std::string_view(rescue.mouseOff, rescue.mouseOffLen));
  const bool drain = rescue.mouseOffLen > 0 || rescue.answersDue;
  if (drain) add(kStatusRequest);
  rescue.keyboardPushed = 0;
  bool stalled = false;
  if (n > 0 && sendOnTheWayOut(quiet, n, &stalled) && drain) discardLateInput(!stalled);
  rescue.answersDue = 0;
  sendOnTheWayOut(rescue.restore, rescue.restoreLen);
  if (blocking) fcntl(rescue.out, F_SETFL, flags);
  // Not TCSAFLUSH, which would wait for a terminal that may never read.
  tcsetattr(rescue.in, TCSANOW, &rescue.saved);
  tcflush(rescue.in, TCIFLUSH);
}

void onEndSignal(int sig) {
  giveBack();
  _exit(128 + sig);
}

void onFatalSignal(int sig, siginfo_t* info, void*) {
  giveBack();
  // Hand the signal to whoever had it before (the default action, or a
  // sanitizer's report). A fault happens again on return; any other
  // signal is raised again, and arrives once this handler returns.
  struct sigaction before = previous[sig];
  if (before.sa_handler == SIG_IGN) before.sa_handler = SIG_DFL;
  sigaction(sig, &before, nullptr);
  if (!isFault(sig) || info == nullptr || info->si_code <= 0) raise(sig);
}

void onDeferredSignal(int sig) {
  const int saved = errno;
  const auto b = static_cast<unsigned char>(sig);
  [[maybe_unused]] const ssize_t w = ::write(rescue.wake, &b, 1);
  errno = saved;
}

void install(int sig, const struct sigaction& act) {
  handled[sig] = sigaction(sig, &act, &previous[sig]) == 0;
}

// Keeps `bytes` for the handlers, cut to the room there is.
void keep(std::string_view bytes, char* dst, std::size_t room, std::size_t& len) {
  len = std::min(bytes.size(), room);
  std::memcpy(dst, bytes.data(), len);
}

}  // namespace

long long monotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1'000'000;
}

void Rescue::setMouseOff(std::string_view bytes) {
  keep(bytes, mouseOff, sizeof mouseOff, mouseOffLen);
}

void Rescue::setRestore(std::string_view bytes) {
  keep(bytes, restore, sizeof restore, restoreLen);
}

void Rescue::setCancel(bool utf8) {
  const std::string_view c = utf8 ? kCancelaUtf8 : kCancela;
  cancel = c.data();
  cancelLen = c.size();
}

void giveBackNow() {
  sigset_t all, old;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &old);
  giveBack();
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

void installHandlers() {
  static bool atExitSet = false;
  if (!atExitSet) atExitSet = std::atexit([] { giveBackNow(); }) == 0;

  // The handlers that give the terminal back run with every other signal
  // held off, so that two of them never interleave.
  struct sigaction end {};
  end.sa_handler = onEndSignal;
  sigfillset(&end.sa_mask);
  for (int sig : kEndSignals) install(sig, end);

  struct sigaction fatal {};
  fatal.sa_sigaction = onFatalSignal;
  fatal.sa_flags = SA_SIGINFO;
  sigfillset(&fatal.sa_mask);
  auto installFatal = [&fatal](int sig) {
    // A signal the program was started with ignored stays ignored, as its
    // default action does not apply; a crash (a fault, an abort) never is.
    struct sigaction now {};
    if (!isFault(sig) && sig != SIGABRT && sigaction(sig, nullptr, &now) == 0 &&
        now.sa_handler == SIG_IGN)
      return;
    install(sig, fatal);
  };
  for (int sig : kFatalSignals) installFatal(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) installFatal(sig);

  struct sigaction deferred {};
  deferred.sa_handler = onDeferredSignal;
  deferred.sa_flags = SA_RESTART;
  sigemptyset(&deferred.sa_mask);
  for (int sig : kDeferredSignals) install(sig, deferred);
}

void removeHandlers() {
  for (int sig = 1; sig < NSIG; ++sig) {
    if (handled[sig]) sigaction(sig, &previous[sig], nullptr);
    handled[sig] = false;
  }
}

}  // namespace plat
