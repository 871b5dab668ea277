// Instructions the event loop of colas runs for one idle pass and for one
// step of a window drag, counted by callgrind. Run without arguments, the
// benchmark runs itself under `valgrind --tool=callgrind` with `--driver`
// and prints what callgrind counted; the driver starts colas on the
// headless platform and runs each section with collection switched on
// around it only.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "arranque.h"
#include "headless.h"
#include "utils.h"
#include "ventanas.h"
#include "writer.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_CALLGRIND 1
#else
#define BENCH_CALLGRIND 0
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

namespace {

namespace fs = std::filesystem;

constexpr int kIdlePasses = 2000;
constexpr int kDragSteps = 200;

// The sections, in the order the driver runs them.
struct Section {
  const char* name;  // of callgrind's dump
  bool drag;         // drag steps, else idle passes
  bool writer;
  int count;
};
constexpr Section kSections[] = {
    {"idle", false, false, kIdlePasses},
    {"drag", true, false, kDragSteps},
    {"idle+writer", false, true, kIdlePasses},
    {"drag+writer", true, true, kDragSteps},
};

// The headless platform, which can also turn the screen into xterm output
// where the loop would go to sleep, as the terminal does then.
class Rendering : public plat::Headless {
 public:
  bool render = false;

  void beforeSleep() {
    if (!render) return;
    out_.clear();
    writer_.render(cells(), plat::CursorRequest{}, out_);
  }

 private:
  plat::Writer writer_{plat::Caps::xterm(256), plat::cp437::utf8Glyphs()};
  std::string out_;
};

// Runs `n` times `f` with callgrind collecting, and has it dump the counts
// under `name`.
template <class F>
void measure(const char* name, int n, F f) {
  CALLGRIND_ZERO_STATS;
  CALLGRIND_TOGGLE_COLLECT;
  for (int i = 0; i < n; ++i) f();
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT(name);
}

int drive() {
  Rendering hl;
  plat::install(&hl);
  utils::Instalado = utils::Activo = utils::LB = utils::RB = 0;
  utils::MouseX = utils::MouseY = 0;
  auto desk = std::make_unique<CDesk>();
  arranque::Inicia(*desk);
  arranque::Pasadas(*desk);

  // An idle pass: one pass of the loop with nothing queued.
  auto idlePass = [&] {
    desk->OnFly();
    hl.beforeSleep();
  };
  // A drag step: a motion report moving "Cajas", held by its title, one
  // row down or back up, and the passes the loop runs for it before it
  // would sleep.
  int row = 2;
  auto dragStep = [&] {
    row = row == 2 ? 3 : 2;
    hl.mouse(40, row, true);
    arranque::Pasadas(*desk);
    hl.beforeSleep();
  };

  for (const Section& s : kSections) {
    hl.render = s.writer;
    if (!s.drag) {
      for (int i = 0; i < 10; ++i) idlePass();
      measure(s.name, s.count, idlePass);
    } else {
      hl.mouse(40, row, true);
      arranque::Pasadas(*desk);
      for (int i = 0; i < 10; ++i) dragStep();
      measure(s.name, s.count, dragStep);
      // The steps measured moved the window: its title is under the pointer.
      if (desk->WndActiva->iY != row) {
        std::fprintf(stderr, "the drag did not move the window\n");
        return 1;
      }
      hl.mouse(40, row, false);
      arranque::Pasadas(*desk);
    }
  }
  desk.reset();
  plat::install(nullptr);
  return 0;
}

std::string findInPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

// Runs the driver under callgrind with its dumps in `dir`; empty on
// success, else what went wrong.
std::string runCallgrind(const std::string& valgrind, const fs::path& dir) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string out = "--callgrind-out-file=" + (dir / "callgrind.out").string();
  const std::string log = "--log-file=" + (dir / "valgrind.log").string();
  std::vector<std::string> args = {valgrind, "--tool=callgrind", "--collect-atstart=no", out, log,
                                   self,     "--driver"};
  const pid_t pid = fork();
  if (pid < 0) return "fork failed";
  if (pid == 0) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(valgrind.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return "lost the valgrind process";
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
  std::ifstream f(dir / "valgrind.log");
  std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return "valgrind failed (status " + std::to_string(status) +
         "): " + text.substr(text.size() > 400 ? text.size() - 400 : 0);
}

// The instructions of each dump in `dir`, by the name it was dumped under.
std::map<std::string, double> readDumps(const fs::path& dir) {
  std::map<std::string, double> totals;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::ifstream f(entry.path());
    std::string name;
    double total = -1;
    for (std::string line; std::getline(f, line);) {
      constexpr std::string_view kDesc = "desc: Trigger: Client Request: ";
      if (line.starts_with(kDesc)) name = line.substr(kDesc.size());
      if (line.starts_with("totals: ")) total = std::stod(line.substr(8));
      if (line.starts_with("summary: ") && total < 0) total = std::stod(line.substr(9));
    }
    if (!name.empty() && total >= 0) totals[name] = total;
  }
  return totals;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--driver") return drive();

  std::printf(
      "Instructions of colas's event loop (callgrind, headless; + writer: also turning the "
      "screen into xterm output before it sleeps)\n");
  const std::string valgrind = findInPath("valgrind");
  if (!BENCH_CALLGRIND || valgrind.empty()) {
    std::printf("not measured: %s\n", valgrind.empty() ? "valgrind is not installed"
                                                       : "built without valgrind/callgrind.h");
    return 0;
  }
  const char* tmp = std::getenv("TMPDIR");
  std::string templ =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/bench_instructions.XXXXXX";
  if (mkdtemp(templ.data()) == nullptr) {
    std::printf("not measured: no temporary directory\n");
    return 0;
  }
  const fs::path dir = templ;
  const std::string error = runCallgrind(valgrind, dir);
  const auto totals = error.empty() ? readDumps(dir) : std::map<std::string, double>{};
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  if (!error.empty()) {
    std::printf("not measured: %s\n", error.c_str());
    return 0;
  }

  std::printf("%-12s %14s %14s\n", "per", "loop", "loop + writer");
  for (bool drag : {false, true}) {
    std::printf("%-12s", drag ? "drag step" : "idle pass");
    for (bool writer : {false, true})
      for (const Section& s : kSections) {
        if (s.drag != drag || s.writer != writer) continue;
        const auto it = totals.find(s.name);
        if (it == totals.end())
          std::printf(" %14s", "missing");
        else
          std::printf(" %14.0f", it->second / s.count);
      }
    std::printf("\n");
  }
  std::printf(
      "idle pass: one CDesk::OnFly with nothing queued (mean of %d); drag step: a motion "
      "report moving Cajas a row, run until asleep (mean of %d)\n",
      kIdlePasses, kDragSteps);
  return 0;
}
