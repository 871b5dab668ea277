// Time: the terminal reads what the program writes (as it comes, or
// throttled), and hands it its input, while a test sleeps or waits.
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <string>
#include <thread>

#include "impl.h"

namespace e2e {

namespace {

// The program has read all its input and sleeps: on a loaded machine a
// program still at work may write nothing for a while, so a pause in the
// output alone does not tell that it is done.
bool asleepWithNothingToRead(pid_t prog, int slave) {
  int unread = 0;
  if (slave >= 0 && ioctl(slave, TIOCINQ, &unread) == 0 && unread > 0) return false;
  std::ifstream f("/proc/" + std::to_string(prog) + "/stat");
  std::string stat;
  if (!std::getline(f, stat)) return true;  // gone
  const std::size_t name = stat.rfind(')');
  return name == std::string::npos || name + 2 >= stat.size() || stat[name + 2] != 'R';
}

}  // namespace

bool Term::Impl::pump(Millis wait) {
  flushOutbox();
  // A throttled terminal reads when its time comes, and wakes for it.
  bool reading = readBytes != 0;
  if (reading && readBytes != kUnlimited) {
    const auto now = Clock::now();
    reading = now >= nextRead;
    if (!reading) wait = std::min(wait, std::chrono::ceil<Millis>(nextRead - now));
  }
  pollfd fds[2] = {{master, short((reading ? POLLIN : 0) | (outbox.empty() ? 0 : POLLOUT)), 0},
                   {reports, POLLIN, 0}};
  const int n = poll(fds, reports >= 0 ? 2 : 1, int(std::max<Millis>(wait, Millis(0)).count()));
  if (n <= 0) return false;
  bool any = false;
  if (fds[0].revents & POLLIN) any |= readOutput();
  if (fds[0].revents & POLLOUT) flushOutbox();
  if (reports >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) {
    any = true;
    readReports();
  }
  return any;
}

bool Term::Impl::readOutput() {
  char buf[65536];
  bool any = false;
  std::size_t allowed = readBytes;
  while (allowed > 0) {
    const ssize_t n = read(master, buf, std::min(sizeof buf, allowed));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    any = true;
    if (readBytes != kUnlimited) allowed -= std::size_t(n);
    takeOutput(std::string_view(buf, std::size_t(n)));
  }
  if (readBytes != kUnlimited) nextRead = Clock::now() + readEvery;
  return any;
}

void Term::Impl::takeOutput(std::string_view bytes) {
  if (marker.empty()) {
    feed(bytes);
    return;
  }
  held.append(bytes);
  const auto at = held.find(marker);
  if (at != std::string::npos) {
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

void Term::Impl::syncOutput() {
  if (readBytes != kUnlimited) {
    syncDue = true;  // once the terminal reads everything again
    return;
  }
  marker = "\x1b_e2e-sync-" + std::to_string(++syncs) + "\x1b\\";
  std::size_t written = 0;
  const auto deadline = Clock::now() + 5s;
  while (!marker.empty() && Clock::now() < deadline) {
    if (written < marker.size()) {
      const ssize_t n = write(slave, marker.data() + written, marker.size() - written);
      if (n > 0) written += std::size_t(n);
    }
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 20) > 0) readOutput();
  }
  if (!marker.empty()) {  // should not happen; keep what was held back
    marker.clear();
    feed(held);
    held.clear();
  }
}

void Term::Impl::flushOutbox() {
  while (!outbox.empty()) {
    const ssize_t n = write(master, outbox.data(), outbox.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    outbox.erase(0, std::size_t(n));
  }
}

void Term::throttleOutput(std::size_t bytes, Millis every) {
  auto& m = *impl_;
  m.readBytes = bytes;
  m.readEvery = every;
  m.nextRead = Clock::now();
}

void Term::unthrottleOutput() {
  auto& m = *impl_;
  m.readBytes = Impl::kUnlimited;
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
    if (poll(&p, 1, 0) != 0) return false;
  }
  return true;
}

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
    m.pump(std::min<Millis>(50ms, std::chrono::ceil<Millis>(deadline - Clock::now())));
  }
}

::testing::AssertionResult Term::waitFor(std::string_view what, const std::function<bool()>& pred,
                                         Millis timeout) {
  const std::string problem = "still waiting for " + std::string(what);
  return waitUntil([&]() -> std::string { return pred() ? "" : problem; }, timeout);
}

::testing::AssertionResult Term::waitForText(int x, int y, std::string_view want, Millis timeout) {
  return waitUntil([&] { return textProblem(x, y, want); }, timeout);
}

::testing::AssertionResult Term::waitIdle(Millis quiet, Millis timeout) {
  auto& m = *impl_;
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    const auto now = Clock::now();
    if (now - m.lastOutput >= quiet) {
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
    m.pump(std::chrono::ceil<Millis>(std::min(m.lastOutput + quiet, deadline) - now));
  }
}

}  // namespace e2e
