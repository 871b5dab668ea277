// What a burst of input costs colas: the CPU time and the bytes written for
// a 100 KB paste, of plain text and of menu commands, and the resident
// memory while a 64 MB flood of keys is typed at it as fast as it takes
// them. colas runs in a pseudo-terminal, read as a terminal reads it.
// Run as `bench_flood [megabytes]` (64 by default) for another flood.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "process.h"
#include "programs.h"

namespace {

using bench::Clock;
using bench::msSince;
using e2e::Term;
using namespace std::chrono_literals;

bool started(Term& t) {
  return t.waitUntil(e2e::allOf([&] { return e2e::colasStartProblem(t); },
                                [&] { return e2e::runningModesProblem(t); })) &&
         t.waitIdle();
}

// The About box (F1) shows once every key typed before it was taken.
bool caughtUp(Term& t) {
  t.key(e2e::Key::F1);
  return bool(e2e::waitShown(t, "Taller Abierto de Programacion"));
}

struct PasteRow {
  std::string what;
  double cpuMs = 0, wallMs = 0;
  std::size_t bytes = 0;
  std::string error{};
};

PasteRow paste(const std::string& what, const std::string& bytes) {
  PasteRow r{.what = what};
  Term t({.program = "colas"});
  if (!started(t)) {
    r.error = "no start screen";
    return r;
  }
  const double cpu0 = bench::usageOf(t.pid()).cpuMs;
  const std::size_t out0 = t.raw().size();
  const auto t0 = Clock::now();
  t.send(bytes);
  if (!caughtUp(t) || !t.waitIdle()) {
    r.error = "did not take the paste";
    return r;
  }
  r.wallMs = msSince(t0);
  r.cpuMs = bench::usageOf(t.pid()).cpuMs - cpu0;
  r.bytes = t.raw().size() - out0;
  return r;
}

// 100 KB of text lines, which colas takes as keys that do nothing.
std::string text(std::size_t size) {
  const std::string line =
      "En una cola de prioridad se deben insertar elementos de la misma "
      "manera que en una cola normal.\r";
  std::string s;
  while (s.size() + line.size() <= size) s += line;
  return s;
}

// 100 KB of commands: Alt+A opens "Aleatorio" and "1" puts one element in
// a box; every hundredth time "V" empties all boxes instead.
std::string commands(std::size_t size) {
  std::string s;
  for (int i = 1; s.size() + 3 <= size; ++i) s += i % 100 == 0 ? "\033aV" : "\033a1";
  return s;
}

struct FloodRow {
  double megabytes = 0, seconds = 0;
  long rssBeforeKb = 0, peakKb = 0;
  std::string error{};
};

// Keys typed as fast as colas takes them, in writes of 64 KB.
FloodRow flood(std::size_t total) {
  FloodRow r;
  Term t({.program = "colas"});
  if (!started(t)) {
    r.error = "no start screen";
    return r;
  }
  r.rssBeforeKb = t.statusKb("VmRSS");
  const std::string chunk(64 * 1024, 'a');
  const auto t0 = Clock::now();
  std::size_t sent = 0;
  for (; sent < total && t.running(); sent += chunk.size()) t.send(chunk);
  if (!caughtUp(t)) r.error = "did not take the flood";
  r.seconds = msSince(t0) / 1000.0;
  r.megabytes = double(sent) / (1024.0 * 1024.0);
  r.peakKb = t.statusKb("VmHWM");
  t.alt('x');
  if (!t.exitsWith(0)) r.error = "did not end after the flood";
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const double floodMb = argc > 1 ? std::atof(argv[1]) : 64.0;
  constexpr std::size_t kPaste = 100 * 1024;
  const PasteRow rows[] = {paste("text", text(kPaste)), paste("commands", commands(kPaste))};
  std::printf("A 100 KB paste into colas, until it has taken every key\n");
  std::printf("%-10s %10s %10s %10s\n", "paste", "CPU (ms)", "wall (ms)", "out (B)");
  for (const PasteRow& r : rows) {
    if (!r.error.empty()) {
      std::printf("%-10s %s\n", r.what.c_str(), r.error.c_str());
      continue;
    }
    std::printf("%-10s %10.0f %10.0f %10zu\n", r.what.c_str(), r.cpuMs, r.wallMs, r.bytes);
  }
  std::printf(
      "text: lines of prose with Enter; commands: Alt+A then 1 (one element), "
      "Alt+A then V every hundredth\n\n");

  const FloodRow f = flood(std::size_t(floodMb * 1024 * 1024));
  std::printf("A flood of keys typed into colas as fast as it takes them\n");
  std::printf("%10s %10s %14s %14s\n", "MB", "time (s)", "RSS before", "peak RSS");
  if (!f.error.empty()) std::printf("%s\n", f.error.c_str());
  std::printf("%10.1f %10.1f %11ld kB %11ld kB\n", f.megabytes, f.seconds, f.rssBeforeKb, f.peakKb);
  return 0;
}
