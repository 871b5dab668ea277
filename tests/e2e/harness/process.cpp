// The pseudo-terminal and the child process: the program started on the
// terminal's far side under a small job-control process, in the
// environment the test asks for, and what becomes of it.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "impl.h"

namespace e2e {

namespace {

// What the job-control process tells the harness about the program.
enum ReportKind : int { kStarted = 1, kExited, kKilled, kStopped, kContinued, kExecFailed };
struct Report {
  int kind;
  int value;
};

std::string signalName(int sig) {
  const char* abbrev = sigabbrev_np(sig);
  return abbrev != nullptr ? std::string("SIG") + abbrev : "signal " + std::to_string(sig);
}

// Closes every descriptor from 3 up except `a` and `b`.
void closeAllBut(int a, int b) {
  const unsigned lo = unsigned(std::min(a, b));
  const unsigned hi = unsigned(std::max(a, b));
  if (lo > 3) close_range(3, lo - 1, 0);
  if (hi > lo + 1) close_range(std::max(3u, lo + 1), hi - 1, 0);
  close_range(std::max(3u, hi + 1), UINT_MAX, 0);
}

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
                                char* const argv[], char* const envp[], const char* folder,
                                pid_t harness, bool controlling, bool nonBlocking) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != harness) _exit(1);
  signal(SIGPIPE, SIG_IGN);
  signal(SIGTTOU, SIG_IGN);
  setsid();
  // Becomes the controlling terminal, unless told otherwise.
  const int tty = open(slaveName, O_RDWR | (controlling ? 0 : O_NOCTTY));
  if (tty < 0) _exit(1);
  if (controlling) ioctl(tty, TIOCSCTTY, 0);
  if (nonBlocking) fcntl(tty, F_SETFL, fcntl(tty, F_GETFL) | O_NONBLOCK);
  closeAllBut(tty, reportFd);
  int go[2];
  if (pipe2(go, O_CLOEXEC) != 0) _exit(1);

  const pid_t self = getpid();
  const pid_t job = fork();
  if (job < 0) _exit(1);
  if (job == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != self) _exit(1);
    setpgid(0, 0);
    char c;
    while (read(go[0], &c, 1) < 0 && errno == EINTR) {
    }
    if (chdir(folder) != 0) _exit(1);
    dup2(tty, 0);
    dup2(tty, 1);
    dup2(tty, 2);
    if (tty > 2) close(tty);
    for (int s = 1; s < NSIG; ++s) signal(s, SIG_DFL);
    // A program ended by a signal that dumps core leaves no core file.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(path, argv, envp);
    const Report r{kExecFailed, errno};
    writeAll(reportFd, &r, sizeof r);
    _exit(127);
  }
  setpgid(job, job);
  tcsetpgrp(tty, job);
  close(go[0]);
  writeAll(go[1], "g", 1);
  close(go[1]);
  Report r{kStarted, job};
  writeAll(reportFd, &r, sizeof r);
  for (;;) {
    int st = 0;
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
    if (r.kind == kExited || r.kind == kKilled) _exit(0);
  }
}

using Environment = std::vector<std::pair<std::string, std::string>>;

// The program's wall clock set to `clock`, running from there or `stopped`,
// by libfaketime loaded into the program alone. The time is UTC, so that no zone's change of
// hour meets a test; the monotonic clock stays real, so that timers and
// waits keep their lengths. A sanitized program accepts a library loaded
// before its runtime once told to.
void setClock(const std::string& clock, bool stopped, Environment& env) {
  const std::string library = E2E_FAKETIME;
  if (library.empty()) {
    throw std::runtime_error(
        "a test sets the clock, which needs libfaketime (Debian package libfaketime); "
        "scripts/deps.sh installs it");
  }
  env.emplace_back("LD_PRELOAD", library);
  env.emplace_back("FAKETIME", (stopped ? "" : "@") + clock);
  env.emplace_back("DONT_FAKE_MONOTONIC", "1");
  env.emplace_back("TZ", "UTC");
  const auto asan =
      std::find_if(env.begin(), env.end(), [](const auto& e) { return e.first == "ASAN_OPTIONS"; });
  if (asan == env.end()) {
    env.emplace_back("ASAN_OPTIONS", "verify_asan_link_order=0");
  } else {
    asan->second += ":verify_asan_link_order=0";
  }
}

}  // namespace

std::string ExitStatus::describe() const {
  if (timedOut) return "did not end in time and was killed";
  if (signal != 0) {
    return "ended by " + signalName(signal) + " (shell status " + std::to_string(shellStatus()) +
           ")";
  }
  return "exited with status " + std::to_string(code);
}

void Term::Impl::startProcess() {
  master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
    throw std::runtime_error(std::string("no pseudo-terminal: ") + std::strerror(errno));
  }
  char name[128];
  if (ptsname_r(master, name, sizeof name) != 0) throw std::runtime_error("ptsname failed");
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  // The harness keeps the terminal open too: to read its modes, to take
  // input left for the shell, and so output is never lost at the end.
  slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (slave < 0) throw std::runtime_error("cannot open " + std::string(name));
  termios t{};
  tcgetattr(slave, &t);
  if (opt.locale.find("UTF-8") != std::string::npos) t.c_iflag |= IUTF8;
  tcsetattr(slave, TCSANOW, &t);
  tcgetattr(slave, &before);
  const winsize ws{static_cast<unsigned short>(opt.rows), static_cast<unsigned short>(opt.cols), 0,
                   0};
  ioctl(master, TIOCSWINSZ, &ws);

  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  reports = pipeFds[0];
  fcntl(reports, F_SETFL, fcntl(reports, F_GETFL) | O_NONBLOCK);

  // Everything the child needs is built before the fork.
  std::vector<std::string> args{path.substr(path.rfind('/') + 1)};
  args.insert(args.end(), opt.args.begin(), opt.args.end());
  Environment env;
  for (const char* keep : {"HOME", "PATH", "USER", "LOGNAME", "TMPDIR", "TERMINFO", "TERMINFO_DIRS",
                           "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* v = std::getenv(keep)) env.emplace_back(keep, v);
  }
  // E2E_CLOCK starts every program whose test leaves the clock alone at
  // that time, to run the tests at any hour of any day.
  if (const char* clock = std::getenv("E2E_CLOCK"); opt.clock.empty() && clock && *clock) {
    setClock(clock, false, env);
  } else if (!opt.clock.empty()) {
    setClock(opt.clock, opt.clockStopped, env);
  }
  // The program's own home: what it keeps stays in the test's folder.
  if (opt.home.empty()) {
    ownHome = std::make_unique<TempDir>();
    home = ownHome->path();
  } else {
    home = opt.home;
  }
  std::erase_if(env, [](const auto& e) { return e.first == "HOME"; });
  env.emplace_back("HOME", home);
  env.emplace_back("XDG_STATE_HOME", home + "/.local/state");
  env.emplace_back("TERM", opt.term);
  env.emplace_back("LANG", opt.locale);
  env.emplace_back("LC_ALL", opt.locale);
  for (const auto& [k, v] : opt.env) {
    std::erase_if(env, [&](const auto& e) { return e.first == k; });
    env.emplace_back(k, v);
  }
  std::vector<std::string> envStrings;
  for (const auto& [k, v] : env) envStrings.push_back(k + "=" + v);
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);

  const pid_t harness = getpid();
  started = Clock::now();
  lastOutput = started;
  shell = fork();
  if (shell < 0) throw std::runtime_error("fork failed");
  if (shell == 0)
    runJobControl(name, pipeFds[1], path.c_str(), argv.data(), envp.data(), home.c_str(), harness,
                  opt.controllingTerminal, opt.nonBlocking);
  close(pipeFds[1]);

  const auto deadline = Clock::now() + kWait;
  while (prog < 0 && !ended && Clock::now() < deadline) pump(50ms);
  if (prog < 0 && !ended) throw std::runtime_error("the program did not start: " + path);
}

void Term::Impl::readReports() {
  for (;;) {
    Report r{};
    const ssize_t n = read(reports, &r, sizeof r);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return;  // nothing more for now
    if (n == 0) {       // the job-control process is gone
      close(reports);
      reports = -1;
      reapShell();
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

void Term::Impl::reapShell() {
  if (shell <= 0) return;
  while (waitpid(shell, nullptr, 0) < 0 && errno == EINTR) {
  }
  shell = -1;
}

void Term::Impl::waitEnd(Millis timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!ended && Clock::now() < deadline) pump(50ms);
}

void Term::Impl::kill() {
  if (!ended && prog > 0) {
    ::kill(prog, SIGKILL);
    waitEnd(5s);
  }
  if (shell > 0) {
    ::kill(shell, SIGKILL);
    reapShell();
  }
}

void Term::signal(int sig) {
  auto& m = *impl_;
  if (sig == SIGCONT) {
    m.stopsAtResume = m.stops;
    m.continuesAtResume = m.continues;
  }
  if (m.prog > 0 && !m.ended) ::kill(m.prog, sig);
  m.pump(0ms);
}

pid_t Term::pid() const { return impl_->prog; }

long Term::statusKb(std::string_view name) const {
  std::ifstream f("/proc/" + std::to_string(impl_->prog) + "/status");
  for (std::string line; std::getline(f, line);) {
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
  auto r = waitFor(
      "the program to stop", [&] { return (m.isStopped && m.stops > m.stopsAtResume) || m.ended; },
      timeout);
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
    m.status = ExitStatus{};
    m.status.timedOut = true;
  }
  return m.status;
}

::testing::AssertionResult Term::exitsWith(int shellStatus, Millis timeout) {
  const ExitStatus st = waitExit(timeout);
  if (!st.timedOut && st.shellStatus() == shellStatus) return ::testing::AssertionSuccess();
  auto r = ::testing::AssertionFailure();
  r << "expected the program to end with status " << shellStatus << "; it " << st.describe();
  if (impl_->execErrno != 0) r << " (could not start: " << std::strerror(impl_->execErrno) << ")";
  return r << "\n" << dump();
}

}  // namespace e2e
