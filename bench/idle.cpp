// What each program costs when nobody uses it: how long it takes to show
// its first full screen, then the CPU time, wake-ups and output over a
// stretch with no input; campos also with its new-field dialog open.
// Run as `bench_idle [seconds]` (10 by default).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "programs.h"

namespace {

using Clock = std::chrono::steady_clock;
using e2e::Term;
using namespace std::chrono_literals;

struct Usage {
  double cpuMs = 0;      // utime + stime, in clock ticks
  double runtimeUs = 0;  // time on a CPU as the scheduler counts it (finer)
  long wakeUps = 0;      // voluntary context switches: each a sleep ended by a wake-up
};

Usage usageOf(pid_t pid) {
  Usage u;
  const std::string dir = "/proc/" + std::to_string(pid);
  {
    std::ifstream f(dir + "/stat");
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream rest(all.substr(all.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; rest >> field; ++i) {
      if (i == 14) utime = std::stol(field);
      if (i == 15) {
        stime = std::stol(field);
        break;
      }
    }
    u.cpuMs = double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
  }
  {
    std::ifstream f(dir + "/schedstat");
    double ns = 0;
    if (f >> ns) u.runtimeUs = ns / 1000.0;
  }
  {
    std::ifstream f(dir + "/status");
    for (std::string line; std::getline(f, line);) {
      if (line.starts_with("voluntary_ctxt_switches:"))
        u.wakeUps = std::stol(line.substr(line.find(':') + 1));
    }
  }
  return u;
}

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The program's first full screen: its start screen, whole.
bool startShown(Term& t, const std::string& program) {
  return t.waitUntil([&] { return e2e::startProblem(t, program); });
}

struct Row {
  std::string program;
  bool dialogo = false;  // campos's new-field dialog open while idle
  std::vector<double> startMs{};
  std::size_t firstScreenBytes = 0;
  Usage before{}, after{};
  std::size_t idleBytes = 0;
  std::string error{};
};

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  constexpr int kStarts = 5;
  std::vector<Row> rows;

  // Start-up: several starts each, the median reported.
  for (const auto& p : e2e::programs()) {
    Row r{.program = p};
    for (int i = 0; i < kStarts && r.error.empty(); ++i) {
      Term t({.program = p});
      if (!startShown(t, p)) {
        r.error = "no start screen: " + t.exitStatus().value_or(e2e::ExitStatus{}).describe();
        break;
      }
      r.startMs.push_back(msSince(t.startedAt()));
      r.firstScreenBytes = t.raw().size();
      t.alt('x');
      t.waitExit();
    }
    rows.push_back(std::move(r));
  }
  for (const auto& p : e2e::programs())
    if (p == "campos") rows.push_back(Row{.program = p, .dialogo = true});

  // Idle: all three at once, each read as a terminal would read it.
  std::vector<std::unique_ptr<Term>> terms;
  for (auto& r : rows) {
    terms.push_back(r.error.empty() ? std::make_unique<Term>(e2e::Options{.program = r.program})
                                    : nullptr);
    Term* t = terms.back().get();
    if (t == nullptr) continue;
    bool listo = startShown(*t, r.program);
    if (listo && r.dialogo) {
      t->key(e2e::Key::F3);
      listo = bool(e2e::waitShown(*t, "Escriba el tipo del campo:"));
    }
    if (!(listo && t->waitIdle(300ms))) {
      r.error = "did not settle";
      terms.back().reset();
    }
  }
  std::vector<std::size_t> bytesBefore(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!terms[i]) continue;
    rows[i].before = usageOf(terms[i]->pid());
    bytesBefore[i] = terms[i]->raw().size();
  }
  const auto start = Clock::now();
  while (msSince(start) < seconds * 1000) {
    for (auto& t : terms) {
      if (t) t->sleep(20ms);
    }
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!terms[i]) continue;
    rows[i].after = usageOf(terms[i]->pid());
    rows[i].idleBytes = terms[i]->raw().size() - bytesBefore[i];
    if (!terms[i]->running()) rows[i].error = "ended while idle";
  }

  std::printf("Idle: %d starts each (80x25, xterm-256color), then %.0f s without input\n",
              kStarts, seconds);
  std::printf("%-15s %11s %11s %9s %12s %9s %12s %8s\n", "program", "start (ms)", "screen (B)",
              "CPU (ms)", "on-CPU (us)", "wake-ups", "wake-ups/s", "out (B)");
  for (auto& r : rows) {
    const std::string name = r.program + (r.dialogo ? " (dialog)" : "");
    if (!r.error.empty()) {
      std::printf("%-15s %s\n", name.c_str(), r.error.c_str());
      continue;
    }
    const long wakeUps = r.after.wakeUps - r.before.wakeUps;
    char start[16] = "-", screen[24] = "-";
    if (!r.startMs.empty()) {
      std::sort(r.startMs.begin(), r.startMs.end());
      std::snprintf(start, sizeof start, "%.1f", r.startMs[r.startMs.size() / 2]);
      std::snprintf(screen, sizeof screen, "%zu", r.firstScreenBytes);
    }
    std::printf("%-15s %11s %11s %9.1f %12.0f %9ld %12.2f %8zu\n", name.c_str(), start, screen,
                r.after.cpuMs - r.before.cpuMs, r.after.runtimeUs - r.before.runtimeUs, wakeUps,
                double(wakeUps) / seconds, r.idleBytes);
  }
  std::printf("start: median from fork to the full start screen, screen: bytes by then; CPU "
              "(ticks), on-CPU, wake-ups (sleeps ended) and out: while idle; (dialog): with "
              "\"Nuevo dato\" open\n");
  return 0;
}
