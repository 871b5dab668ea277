// How soon a lone Esc acts, and that Alt keys do not wait for it. colas runs
// in a pseudo-terminal: F1 opens its About box and one Esc, written alone,
// closes it; the time from that write to the start screen shown again is
// measured. Alt+A, Esc and "a" in one write, opens the "Aleatorio" pull-down
// without the wait. Each with ESCDELAY unset and set to a few values, and in
// a terminal that speaks the keyboard protocol, where Esc is CSI 27 u and
// Alt+A CSI 97;3 u, and nothing waits. Run as `bench_esc [times]` (20 by
// default).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "programs.h"

namespace {

using Clock = std::chrono::steady_clock;
using e2e::Key;
using e2e::Term;
using namespace std::chrono_literals;

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

struct Setting {
  const char* name;
  std::optional<std::string> escDelay;  // ESCDELAY's value; unset when empty
  bool keyboardProtocol = false;        // the terminal speaks it
};

struct Row {
  std::string setting;
  std::vector<double> escMs{};
  std::vector<double> altMs{};
  std::string error{};
};

// Writes what `write` sends and gives the milliseconds from the write to
// the arrival of the output after which `done` holds, or a negative number
// when it never does. Only the output is waited for: the time a check of
// the screen takes (a scan of it) is not counted.
double arrivalMs(Term& t, const std::function<void()>& write,
                 const std::function<std::string()>& done) {
  std::size_t seen = t.raw().size();
  const auto sent = Clock::now();
  write();
  for (;;) {
    if (!t.waitUntil([&] { return t.raw().size() > seen ? std::string() : "no output"; }))
      return -1;
    const double at = msSince(sent);
    seen = t.raw().size();
    if (done().empty()) return at;
  }
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

Row measure(const Setting& s, int times) {
  Row r{.setting = s.name};
  e2e::Options o{.program = "colas", .keyboardProtocol = s.keyboardProtocol};
  if (s.escDelay) o.env.emplace_back("ESCDELAY", *s.escDelay);
  Term t(o);
  auto startScreen = [&t] { return e2e::colasStartProblem(t); };
  auto shown = [&t](const char* text) {
    return [&t, text] { return e2e::find(t, text) ? std::string() : std::string("no ") + text; };
  };
  if (!e2e::waitStarted(t, "colas")) {
    r.error = "no start screen";
    return r;
  }
  for (int i = 0; i < times; ++i) {
    t.key(Key::F1);
    if (!t.waitUntil(shown("Estructuras de datos")) || !t.waitIdle(50ms)) {
      r.error = "F1 opened no About box";
      return r;
    }
    const double esc = arrivalMs(
        t, [&] { t.key(Key::Esc); }, startScreen);
    if (esc < 0) {
      r.error = "Esc did not close the About box";
      return r;
    }
    r.escMs.push_back(esc);
    if (!t.waitIdle(50ms)) return r;

    const double alt = arrivalMs(
        t, [&] { t.alt('a'); }, shown("20 Elementos"));
    if (alt < 0) {
      r.error = "Alt+A opened no pull-down";
      return r;
    }
    r.altMs.push_back(alt);
    t.key(Key::Esc);
    if (!t.waitUntil(startScreen) || !t.waitIdle(50ms)) {
      r.error = "Esc did not close the pull-down";
      return r;
    }
  }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const int times = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const Setting settings[] = {
      {"keyboard protocol", std::nullopt, true},
      {"ESCDELAY unset", std::nullopt},
      {"ESCDELAY=25", "25"},
      {"ESCDELAY=100", "100"},
      {"ESCDELAY=abc (ignored)", "abc"},
  };
  std::vector<Row> rows;
  for (const Setting& s : settings) rows.push_back(measure(s, times));

  std::printf("Esc and Alt in colas (80x25, xterm-256color), %d times each: ms from the write\n",
              times);
  std::printf("%-24s %9s %9s %9s %14s\n", "setting", "Esc min", "median", "max", "Alt+A median");
  for (const Row& r : rows) {
    if (!r.error.empty() || r.escMs.empty() || r.altMs.empty()) {
      std::printf("%-24s %s\n", r.setting.c_str(),
                  r.error.empty() ? "no figures" : r.error.c_str());
      continue;
    }
    std::printf("%-24s %9.1f %9.1f %9.1f %14.1f\n", r.setting.c_str(),
                *std::min_element(r.escMs.begin(), r.escMs.end()), median(r.escMs),
                *std::max_element(r.escMs.begin(), r.escMs.end()), median(r.altMs));
  }
  std::printf(
      "Esc: a lone Esc closes the About box (the start screen is shown again); Alt+A: Esc "
      "and \"a\" in one write open \"Aleatorio\"; with the keyboard protocol, CSI 27 u and "
      "CSI 97;3 u; each until the output that shows it arrived\n");
  return 0;
}
