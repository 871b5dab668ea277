// What a benchmark reads about a program it drives: the CPU time it used,
// its wake-ups, and the time since a moment.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

using Clock = std::chrono::steady_clock;

struct Usage {
  double cpuMs = 0;      // utime + stime, in clock ticks
  double runtimeUs = 0;  // time on a CPU as the scheduler counts it (finer)
  long wakeUps = 0;      // voluntary context switches: each a sleep ended by a wake-up
};

inline Usage usageOf(pid_t pid) {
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

inline double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

}  // namespace bench
