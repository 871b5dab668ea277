// Lessons in a real terminal: the session kept on disk survives Alt+X, a
// dropped terminal (SIGHUP) and SIGKILL, and --continuar starts where it
// ended; a lesson the command line names that is no lesson is refused on
// standard error before the terminal is touched; and Ctrl+S, Ctrl+O,
// Ctrl+E and Alt+Backspace reach the program as they are typed, also from a
// terminal that speaks the keyboard protocol (the terminal's flow control
// and discard characters are off while the program runs).
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "programs.h"

namespace e2e {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string sessionPath(const std::string& home, const std::string& program) {
  return home + "/.local/state/" + program + "/sesion.leccion";
}

// One record of the program made as a user makes it, and its line.
std::string makeRecord(Term& t, const std::string& program) {
  if (program == "arboles") {
    EXPECT_TRUE(choose(t, 'c', "Lista clientes", 'c'));
    EXPECT_TRUE(waitShown(t, "Crear un nuevo cliente..."));
    t.type("Ana");
    t.key(Key::Tab);
    t.type("Calle 5");
    t.key(Key::Enter);
    EXPECT_TRUE(waitShown(t, "Crear un nuevo cliente...", false));
    return "cliente Ana \"Calle 5\"";
  }
  if (program == "campos") {
    t.key(Key::F3);
    EXPECT_TRUE(waitShown(t, "Nuevo dato (ESC aborta)"));
    for (const char* paso : {"int", "x", "5"}) {
      t.type(paso);
      t.key(Key::Enter);
    }
    EXPECT_TRUE(waitShown(t, "Nuevo dato (ESC aborta)", false));
    return "nuevo int x 5";
  }
  EXPECT_TRUE(choose(t, '1', "Extraer", '3'));
  return "insertar 1 3";
}

::testing::AssertionResult fileHolds(Term& t, const std::string& path, const std::string& text) {
  return t.waitFor(path + " holding \"" + text + "\"", [&] { return readFile(path) == text; });
}

struct Ending {
  const char* name;
  int sig;  // 0: Alt+X
};
const Ending kEndings[] = {{"AltX", 0}, {"SIGHUP", SIGHUP}, {"SIGKILL", SIGKILL}};

class Continuar : public ::testing::TestWithParam<std::tuple<std::string, int>> {};

// A record, the program ended; started again with --continuar, it holds
// the record (an undo takes it back, without a beep), and its closing lines
// say where the session is kept.
TEST_P(Continuar, EmpiezaDondeAcaboLaSesion) {
  const auto& [program, i] = GetParam();
  const Ending& e = kEndings[i];
  TempDir home;
  const std::string path = sessionPath(home.path(), program);
  const std::string header = program + " leccion 1\n";
  std::string line;
  {
    Term t({.program = program, .home = home.path()});
    ASSERT_TRUE(waitStarted(t, program));
    line = makeRecord(t, program);
    ASSERT_TRUE(fileHolds(t, path, header + line + "\n"));
    if (e.sig == 0) {
      t.alt('x');
      ASSERT_TRUE(t.exitsWith(0));
    } else {
      t.signal(e.sig);
      const ExitStatus st = t.waitExit();
      EXPECT_EQ(st.shellStatus(), e.sig == SIGKILL ? 128 + SIGKILL : 128 + e.sig) << st.describe();
    }
  }
  Term t({.program = program, .args = {"--continuar"}, .home = home.path()});
  ASSERT_TRUE(waitShown(t, "Ventana"));
  ASSERT_TRUE(t.waitIdle());
  EXPECT_EQ(readFile(path), header + line + "\n");
  t.key(Key::Backspace, kAlt);
  ASSERT_TRUE(fileHolds(t, path, header));
  ASSERT_TRUE(t.waitIdle());
  EXPECT_EQ(t.bells(), 0);
  std::string after;
  ASSERT_TRUE(leavesByAltX(t, after));
  EXPECT_TRUE(contains(after, "La sesion se guardo en " + path)) << after;
  EXPECT_TRUE(contains(after, program + " --continuar sigue con ella.")) << after;
}

INSTANTIATE_TEST_SUITE_P(Programs, Continuar,
                         ::testing::Combine(::testing::ValuesIn(programs()),
                                            ::testing::Range(0, int(std::size(kEndings)))),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "_" +
                                  kEndings[std::get<1>(info.param)].name;
                         });

class LeccionMala : public ::testing::TestWithParam<std::string> {};

// The file, the line and what is wrong, on the terminal as plain text
// under the prompt, status 2; nothing else is sent.
TEST_P(LeccionMala, SeRechazaAntesDeTocarElTerminal) {
  const std::string& program = GetParam();
  TempDir home;
  std::ofstream(home.path() + "/mala.leccion") << "# un ejercicio\n"
                                               << program << " leccion 1\nhacer algo\n";
  Term t({.program = program,
          .args = {"mala.leccion"},
          .shellText = "$ " + program + "\r\n",
          .home = home.path()});
  ASSERT_TRUE(t.exitsWith(2));
  EXPECT_EQ(t.raw(), program + ": mala.leccion:3: palabra desconocida\r\n") << escaped(t.raw());
  EXPECT_TRUE(t.modeChanges().empty());
  EXPECT_TRUE(t.terminalRestored());
  EXPECT_FALSE(std::filesystem::exists(home.path() + "/.local"));
}

INSTANTIATE_TEST_SUITE_P(Programs, LeccionMala, ::testing::ValuesIn(programs()),
                         [](const auto& info) { return info.param; });

class Teclas : public ::testing::TestWithParam<bool> {};

// Ctrl+E writes the screen beside the program and says so on row 25;
// Ctrl+S asks a name the first time and writes the lesson; Ctrl+O asks
// which file to open (Esc leaves it); Alt+Backspace undoes.
TEST_P(Teclas, LleganAlPrograma) {
  const bool keyboardProtocol = GetParam();
  Term t({.program = "colas", .keyboardProtocol = keyboardProtocol});
  ASSERT_TRUE(waitStarted(t, "colas"));
  const std::string line = makeRecord(t, "colas");
  const std::string session = sessionPath(t.home(), "colas");
  ASSERT_TRUE(fileHolds(t, session, "colas leccion 1\n" + line + "\n"));

  t.ctrl('e');
  ASSERT_TRUE(waitShown(t, "Pantalla guardada en colas-"));
  int txt = 0, html = 0;
  for (const auto& f : std::filesystem::directory_iterator(t.home())) {
    const std::string n = f.path().filename().string();
    txt += n.starts_with("colas-") && n.ends_with(".txt");
    html += n.starts_with("colas-") && n.ends_with(".html");
  }
  EXPECT_EQ(txt, 1);
  EXPECT_EQ(html, 1);

  t.ctrl('s');
  ASSERT_TRUE(waitShown(t, "Guardar la leccion"));
  t.key(Key::Enter);
  ASSERT_TRUE(fileHolds(t, t.home() + "/colas.leccion", "colas leccion 1\n" + line + "\n"));
  ASSERT_TRUE(waitShown(t, "Leccion guardada en colas.leccion"));

  t.ctrl('o');
  ASSERT_TRUE(waitShown(t, "Abrir una leccion"));
  t.key(Key::Esc);
  ASSERT_TRUE(waitShown(t, "Abrir una leccion", false));

  t.key(Key::Backspace, kAlt);
  ASSERT_TRUE(fileHolds(t, session, "colas leccion 1\n"));
  ASSERT_TRUE(t.waitIdle());
  EXPECT_EQ(t.bells(), 0);
  std::string after;
  ASSERT_TRUE(leavesByAltX(t, after));
}

INSTANTIATE_TEST_SUITE_P(Terminals, Teclas, ::testing::Bool(), [](const auto& info) {
  return info.param ? std::string("KeyboardProtocol") : std::string("Legacy");
});

}  // namespace
}  // namespace e2e
