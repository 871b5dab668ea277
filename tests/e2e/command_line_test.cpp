// The command line as users meet it: --help and --version answer and end,
// any other argument is a usage error, and none of them touches the
// terminal. The texts themselves are the unit tests' (argumentos_test).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "programs.h"

extern char** environ;

namespace e2e {
namespace {

struct Answer {
  const char* name;
  std::vector<std::string> args;
  int status;
  bool toStdout;  // the answer goes to standard output, else to standard error
  std::string (*starts)(const std::string& program);  // what the answer begins with
};

std::string usage(const std::string& p) { return "Uso: " + p + " [OPCION]... [LECCION]\n"; }
std::string version(const std::string& p) { return p + " (ventanas) " E2E_VERSION "\n"; }
template <const char* kArg>
std::string notUnderstood(const std::string& p) {
  return p + ": argumento no reconocido: '" + kArg + "'\n" + usage(p);
}
// A lesson file the program cannot open.
template <const char* kArg>
std::string missing(const std::string& p) {
  return p + ": " + kArg + ": no existe\n";
}
constexpr char kAyuda[] = "--ayuda", kFichero[] = "fichero", kHelp[] = "--help",
               kOtro[] = "otro";

const Answer kAnswers[] = {
    {"Help", {"--help"}, 0, true, usage},
    {"Version", {"--version"}, 0, true, version},
    {"VersionCutShort", {"--vers"}, 0, true, version},
    {"UnknownOption", {"--ayuda"}, 2, false, notUnderstood<kAyuda>},
    {"SecondOperand", {"fichero", "otro"}, 2, false, notUnderstood<kOtro>},
    {"LessonMissing", {"fichero"}, 2, false, missing<kFichero>},
    {"LessonAfterTheOptions", {"--", "--help"}, 2, false, missing<kHelp>},
};

// The same text as a terminal receives it: each line break as CR LF.
std::string onTerminal(const std::string& text) {
  std::string s;
  for (char c : text) s += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return s;
}

using Case = std::tuple<std::string, int>;

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return std::get<0>(info.param) + "_" + kAnswers[std::get<1>(info.param)].name;
}

class CommandLine : public ::testing::TestWithParam<Case> {};

// Run in a terminal from a shell prompt: the answer is written as plain
// text under the prompt, and nothing else is sent or changed. The terminal
// is tall enough for the whole of --help to stay under the prompt.
TEST_P(CommandLine, AnswersWithoutTouchingTheTerminal) {
  const auto& [program, i] = GetParam();
  const Answer& a = kAnswers[i];
  // Tall enough for the whole help under the prompt.
  Term t({.program = program, .args = a.args, .rows = 60, .shellText = "$ " + program + "\r\n"});
  ASSERT_TRUE(t.exitsWith(a.status));
  EXPECT_TRUE(t.raw().starts_with(onTerminal(a.starts(program)))) << escaped(t.raw());
  EXPECT_EQ(t.raw().find('\x1b'), std::string::npos) << escaped(t.raw());
  EXPECT_TRUE(t.modeChanges().empty());
  EXPECT_TRUE(t.terminalRestored());
  EXPECT_TRUE(t.cursorVisible());
  EXPECT_EQ(t.rowText(1).substr(0, program.size() + 2), "$ " + program);
  EXPECT_EQ(t.bells(), 0);
}

// What a command writes on standard output and standard error, and its
// exit status, with both outputs and its input no terminal at all.
struct Outputs {
  std::string out, err;
  int status = -1;
};

std::string readAll(int fd) {
  std::string s;
  char buf[4096];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
    if (n > 0) s.append(buf, std::size_t(n));
  return s;
}

// `out` and `err` of the child: fresh pipes, or `outFile` for standard
// output when given.
Outputs run(const std::string& program, const std::vector<std::string>& args,
            const char* outFile = nullptr) {
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  if (outFile != nullptr)
    posix_spawn_file_actions_addopen(&fa, 1, outFile, O_WRONLY, 0);
  else
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
  posix_spawn_file_actions_adddup2(&fa, err[1], 2);
  for (int fd : {out[0], out[1], err[0], err[1]}) posix_spawn_file_actions_addclose(&fa, fd);
  const std::string path = std::string(E2E_BIN_DIR) + "/" + program;
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : all) argv.push_back(s.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, path.c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  close(out[1]);
  close(err[1]);
  if (spawned != 0) throw std::runtime_error("cannot run " + path);
  Outputs r;
  r.out = readAll(out[0]);  // the answers are far smaller than a pipe holds
  r.err = readAll(err[0]);
  close(out[0]);
  close(err[0]);
  int st = 0;
  while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
  }
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  return r;
}

// Each answer on its own stream, and answered without a terminal: the
// command line comes before the terminal is looked at.
TEST_P(CommandLine, AnswersOnItsStreamWithoutATerminal) {
  const auto& [program, i] = GetParam();
  const Answer& a = kAnswers[i];
  const Outputs r = run(program, a.args);
  EXPECT_EQ(r.status, a.status);
  const std::string& answer = a.toStdout ? r.out : r.err;
  const std::string& other = a.toStdout ? r.err : r.out;
  EXPECT_TRUE(answer.starts_with(a.starts(program))) << answer;
  EXPECT_TRUE(answer.ends_with("\n")) << answer;
  EXPECT_EQ(other, "");
}

INSTANTIATE_TEST_SUITE_P(Programs, CommandLine,
                         ::testing::Combine(::testing::ValuesIn(programs()),
                                            ::testing::Range(0, int(std::size(kAnswers)))),
                         caseName);

class CommandLineErrors : public ::testing::TestWithParam<std::string> {};

// An answer that cannot be written is an error, said on standard error.
TEST_P(CommandLineErrors, AnAnswerThatCannotBeWrittenFails) {
  for (const char* arg : {"--help", "--version"}) {
    const Outputs r = run(GetParam(), {arg}, "/dev/full");
    EXPECT_EQ(r.status, 1) << arg;
    EXPECT_EQ(r.err, GetParam() + ": error de escritura\n") << arg;
  }
}

// Without arguments the program means to run, and says why it cannot.
TEST_P(CommandLineErrors, WithoutArgumentsItNeedsATerminal) {
  const Outputs r = run(GetParam(), {});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with(GetParam() + ": ")) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Programs, CommandLineErrors, ::testing::ValuesIn(programs()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace e2e
