// What each program costs when nobody uses it: how long it takes to show
// its first full screen, then the CPU time, wake-ups and output over a
// stretch with no input; arboles and campos also with a dialog open.
// Run as `bench_idle [seconds]` (10 by default).
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "process.h"
#include "programs.h"

namespace {

using bench::Clock;
using bench::msSince;
using bench::Usage;
using bench::usageOf;
using e2e::Term;
using namespace std::chrono_literals;

// The program's first full screen: its start screen, whole.
bool startShown(Term& t, const std::string& program) {
  return t.waitUntil([&] { return e2e::startProblem(t, program); });
}

struct Row {
  std::string name;
  e2e::Options options{};
  // The program's first full screen is shown.
  std::function<bool(Term&)> ready{};
  // Opens what stays open while idle, once the first screen is shown.
  std::function<bool(Term&)> opens{};
  bool timeStart = true;  // its start is measured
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

  // Each program; arboles with its invoice form open from the start, and
  // campos with "Nuevo dato" open (a dialog sleeps as the event loop does).
  for (const auto& p : e2e::programs())
    rows.push_back(Row{
        .name = p, .options = {.program = p}, .ready = [p](Term& t) { return startShown(t, p); }});
  rows.push_back(Row{.name = "arboles (form)",
                     .options = {.program = "con_dialogo"},
                     .ready = [](Term& t) { return bool(e2e::waitShown(t, "Nueva factura...")); }});
  rows.push_back(Row{.name = "campos (dialog)",
                     .options = {.program = "campos"},
                     .ready = [](Term& t) { return startShown(t, "campos"); },
                     .opens =
                         [](Term& t) {
                           t.key(e2e::Key::F3);
                           return bool(e2e::waitShown(t, "Escriba el tipo del campo:"));
                         },
                     .timeStart = false});
  // arboles paused in the middle of a new client's steps: it wakes for
  // its clock, and for nothing else.
  rows.push_back(Row{.name = "arboles (steps)",
                     .options = {.program = "arboles"},
                     .ready = [](Term& t) { return startShown(t, "arboles"); },
                     .opens =
                         [](Term& t) {
                           t.key(e2e::Key::F9);
                           t.alt('c');
                           if (!e2e::waitShown(t, "Lista clientes")) return false;
                           t.type("c");
                           if (!e2e::waitShown(t, "Crear un nuevo cliente...")) return false;
                           t.type("Ana\tSur\r");
                           return bool(e2e::waitShown(t, "1/2"));
                         },
                     .timeStart = false});

  // Start-up: several starts each, the median reported.
  for (Row& r : rows) {
    for (int i = 0; i < kStarts && r.error.empty() && r.timeStart; ++i) {
      Term t(r.options);
      if (!r.ready(t)) {
        r.error = "no start screen: " + t.exitStatus().value_or(e2e::ExitStatus{}).describe();
        break;
      }
      r.startMs.push_back(msSince(t.startedAt()));
      r.firstScreenBytes = t.raw().size();
      t.signal(SIGTERM);
      t.waitExit();
    }
  }

  // Idle: all at once, each read as a terminal would read it.
  std::vector<std::unique_ptr<Term>> terms;
  for (auto& r : rows) {
    terms.push_back(r.error.empty() ? std::make_unique<Term>(r.options) : nullptr);
    Term* t = terms.back().get();
    if (t == nullptr) continue;
    bool settled = r.ready(*t) && (!r.opens || r.opens(*t));
    if (!(settled && t->waitIdle(300ms))) {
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

  std::printf("Idle: %d starts each (80x25, xterm-256color), then %.0f s without input\n", kStarts,
              seconds);
  std::printf("%-15s %11s %11s %9s %12s %9s %12s %8s\n", "program", "start (ms)", "screen (B)",
              "CPU (ms)", "on-CPU (us)", "wake-ups", "wake-ups/s", "out (B)");
  for (auto& r : rows) {
    if (!r.error.empty()) {
      std::printf("%-15s %s\n", r.name.c_str(), r.error.c_str());
      continue;
    }
    const long wakeUps = r.after.wakeUps - r.before.wakeUps;
    char startText[16] = "-", screen[24] = "-";
    if (!r.startMs.empty()) {
      std::sort(r.startMs.begin(), r.startMs.end());
      std::snprintf(startText, sizeof startText, "%.1f", r.startMs[r.startMs.size() / 2]);
      std::snprintf(screen, sizeof screen, "%zu", r.firstScreenBytes);
    }
    std::printf("%-15s %11s %11s %9.1f %12.0f %9ld %12.2f %8zu\n", r.name.c_str(), startText,
                screen, r.after.cpuMs - r.before.cpuMs, r.after.runtimeUs - r.before.runtimeUs,
                wakeUps, double(wakeUps) / seconds, r.idleBytes);
  }
  std::printf(
      "start: median from fork to the full start screen, screen: bytes by then; CPU "
      "(ticks), on-CPU, wake-ups (sleeps ended) and out: while idle; (form): arboles "
      "with its invoice form open; (dialog): campos with \"Nuevo dato\" open; (steps): arboles\n"
      "paused at a new client's first step\n");
  return 0;
}
