// A program started by a wrapper (make run, sh -c) from the user's shell.
// Ctrl+Z stops the wrapper with it, and the shell takes the terminal back
// as soon as the wrapper stops: by then the program has handed the
// terminal back whole, and nothing the terminal answered it is left for
// the shell to read (an answer read by the shell would make the next
// command "necho: command not found"). In both kinds of terminal.
#include <unistd.h>

#include "programs.h"

namespace e2e {
namespace {

// The shell's screen, without the blank rows below what it wrote.
std::string shellText(const Term& t) {
  std::string s = t.screenText();
  while (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

TEST(Wrapper, CtrlZLeavesNothingForTheShell) {
  if (access("/bin/bash", X_OK) != 0) GTEST_SKIP() << "no bash to be the user's shell";
  for (const bool keyboardProtocol : {false, true}) {
    SCOPED_TRACE(keyboardProtocol ? "keyboard protocol" : "legacy keys");
    Term t({.program = "/bin/bash",
            .args = {"--norc", "--noprofile", "-i"},
            .env = {{"PS1", "$ "}, {"HISTFILE", "/dev/null"}},
            .keyboardProtocol = keyboardProtocol});
    const auto colasShown = [&] {
      return t.waitUntil(
          allOf([&] { return colasStartProblem(t); }, [&] { return runningModesProblem(t); }));
    };
    const auto promptShown = [&](const char* when) {
      return t.waitFor(std::string("the shell's prompt ") + when + ", on the user's screen",
                       [&] { return !t.altScreen() && shellText(t).ends_with("\n$"); });
    };
    ASSERT_TRUE(t.waitForText(1, 1, "$ "));
    t.type("sh -c '" + std::string(E2E_BIN_DIR) + "/colas; true'\r");
    ASSERT_TRUE(colasShown());
    t.ctrl('z');
    ASSERT_TRUE(promptShown("after the stop"));
    t.type("echo listo\r");
    ASSERT_TRUE(t.waitFor("echo's line and the prompt", [&] {
      return shellText(t).ends_with("\n$") && contains(shellText(t), "$ echo listo");
    }));
    EXPECT_TRUE(contains(shellText(t), "$ echo listo\nlisto\n$")) << shellText(t);
    // The shell told of the stop where the user sees it, not on the
    // program's screen, which was still up.
    EXPECT_TRUE(contains(shellText(t), "Stopped")) << shellText(t);

    t.type("fg\r");
    ASSERT_TRUE(colasShown());
    t.alt('x');
    ASSERT_TRUE(promptShown("after colas"));
    t.type("exit\r");
    EXPECT_TRUE(t.exitsWith(0));
  }
}

}  // namespace
}  // namespace e2e
