// Runs one scripted session of a program on the headless platform, the
// same session the browser tests run in the web page, and prints the
// screen each time the program has taken a step and sleeps:
//
//   reproductor SESIONES NOMBRE [LECCION]
//
// (NOMBRE "-": no step at all), the program started with the lesson file
// LECCION when it is given, as its command line starts it.
//
// SESIONES holds sessions, each begun by "sesion NOMBRE", then one step a
// line (see sesiones.js, which reads the same files for the browser):
//   tecla [Alt+|Shift+|Ctrl+]CODE  a key by its place (KeyA, Digit1, Enter, F5)
//   texto TEXT                     each character typed
//   altgr CHAR CODE                a character typed with AltGr (CODE its key)
//   pulsa X Y / mueve X Y / suelta X Y   the left button pressed, dragged,
//                                  let go at cell X, Y (outside the screen:
//                                  the pointer left the canvas)
//   rueda X Y N                    the pointer at cell X, Y, the wheel turned
//                                  N notches (negative: up); off the screen
//                                  it turns the page's, not the program's
// Output: "paso N HEX" for the screen (4000 bytes) after step N (0: at
// start-up), "despedida HEX" for the closing lines (UTF-8) when the
// program left, else "leccion HEX" after the last step: the lesson's file
// as the program would save it.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "arranque.h"
#include "headless.h"
#include "leccion.h"
#include "pintor.h"
#include "teclas.h"
#include "ventanas.h"

namespace {

using plat::web::kAlt;
using plat::web::kCtrl;
using plat::web::kShift;

std::vector<std::string> pasos;
std::size_t siguiente = 0;
plat::Headless* hl = nullptr;
CDesk* desk = nullptr;
int ratonX = -1, ratonY = -1;
bool boton = false;

void hex(const char* que, const unsigned char* b, std::size_t n) {
  std::printf("%s ", que);
  for (std::size_t i = 0; i < n; ++i) std::printf("%02x", b[i]);
  std::printf("\n");
}

// The key a US keyboard's key types: what the browser tests press.
std::string nombreDe(const std::string& code, bool shift) {
  if (code.size() == 4 && code.rfind("Key", 0) == 0) {
    const char c = code[3];
    return std::string(1, shift ? c : static_cast<char>(c - 'A' + 'a'));
  }
  if (code.size() == 6 && code.rfind("Digit", 0) == 0) return std::string(1, code[5]);
  if (code == "Space") return " ";
  return code;  // Enter, Escape, Tab, Backspace, F1, ArrowUp...
}

void tecla(const std::string& key, const std::string& code, unsigned mods) {
  if (const auto k = plat::web::keyFromBrowser(key, code, mods)) hl->input.pushKey(*k);
}

// A pointer report, as the page sends it: only when the cell or the
// button changed.
void raton(int x, int y, bool izquierdo) {
  x = x < 1 ? 1 : x > plat::kCols ? plat::kCols : x;
  y = y < 1 ? 1 : y > plat::kRows ? plat::kRows : y;
  if (x == ratonX && y == ratonY && izquierdo == boton) return;
  ratonX = x;
  ratonY = y;
  boton = izquierdo;
  hl->mouse(x, y, izquierdo);
}

void aplica(const std::string& paso) {
  std::istringstream in(paso);
  std::string orden;
  in >> orden;
  if (orden == "tecla") {
    std::string t;
    in >> t;
    unsigned mods = 0;
    for (std::size_t mas; (mas = t.find('+')) != std::string::npos; t.erase(0, mas + 1)) {
      const std::string m = t.substr(0, mas);
      if (m == "Alt") mods |= kAlt;
      if (m == "Shift") mods |= kShift;
      if (m == "Ctrl") mods |= kCtrl;
    }
    tecla(nombreDe(t, (mods & kShift) != 0), t, mods);
  } else if (orden == "texto") {
    std::string texto;
    std::getline(in >> std::ws, texto);
    // Each character whole, as a browser's key names it.
    for (std::size_t i = 0; i < texto.size();) {
      std::size_t n = 1;
      const auto c = static_cast<unsigned char>(texto[i]);
      if (c >= 0xF0)
        n = 4;
      else if (c >= 0xE0)
        n = 3;
      else if (c >= 0xC0)
        n = 2;
      tecla(texto.substr(i, n), "", 0);
      i += n;
    }
  } else if (orden == "altgr") {
    std::string c, code;
    in >> c >> code;
    tecla(c, code, kCtrl | kAlt);
  } else {
    int x = 0, y = 0;
    in >> x >> y;
    if (orden == "pulsa") {
      raton(x, y, boton);
      raton(x, y, true);
    } else if (orden == "mueve") {
      raton(x, y, boton);
    } else if (orden == "suelta") {
      raton(x, y, boton);
      raton(x, y, false);
    } else if (orden == "rueda") {
      int muescas = 0;
      in >> muescas;
      raton(x, y, boton);
      // Off the screen the turn is the page's, not the program's.
      if (x >= 1 && x <= plat::kCols && y >= 1 && y <= plat::kRows)
        hl->input.pushMouse(plat::Mouse{boton, false, x, y, muescas});
    } else {
      std::fprintf(stderr, "unknown step: %s\n", paso.c_str());
      std::exit(2);
    }
  }
}

// The program sleeps: the last step is done. Its screen is printed and the
// next step given; after the last one the session ends here.
void duerme() {
  hex(("paso " + std::to_string(siguiente)).c_str(), hl->cells(), plat::kCellBytes);
  if (siguiente == pasos.size()) {
    const std::string l =
        leccion::TextoArchivo(programa::kDiferencias.nombre, desk->leccion.Lineas());
    hex("leccion", reinterpret_cast<const unsigned char*>(l.data()), l.size());
    std::fflush(stdout);
    std::_Exit(0);
  }
  aplica(pasos[siguiente++]);
}

// The closing lines are printed as the program leaves.
class Guion : public plat::Headless {
 public:
  void leave(std::string_view lineas) override {
    Headless::leave(lineas);
    const std::string u = plat::web::utf8(lineas);
    hex("despedida", reinterpret_cast<const unsigned char*>(u.data()), u.size());
  }
};

std::unique_ptr<plat::Platform> abre() {
  auto h = std::make_unique<Guion>();
  hl = h.get();
  h->onIdle = duerme;
  return h;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s SESIONES NOMBRE [LECCION]\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1]);
  bool dentro = false, hallada = false;
  for (std::string linea; std::getline(in, linea);) {
    if (linea.empty() || linea[0] == '#') continue;
    if (linea.rfind("sesion ", 0) == 0) {
      dentro = linea.substr(7) == argv[2];
      hallada = hallada || dentro;
    } else if (dentro) {
      pasos.push_back(linea);
    }
  }
  if (!hallada && std::string(argv[2]) != "-") {
    std::fprintf(stderr, "%s: no session %s\n", argv[1], argv[2]);
    return 2;
  }
  const char* linea[] = {argv[0], argc == 4 ? argv[3] : nullptr, nullptr};
  return arranque::Ejecuta(argc - 2, linea, abre, [](CDesk& d) { desk = &d; });
}
