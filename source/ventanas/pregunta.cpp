// The toolkit's small dialogs: a line of text, a notice, a yes or no.
#include "pregunta.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "dialogo.h"
#include "tecleo.h"
#include "ventanas.h"

namespace keys = plat::keys;

using namespace utils;

namespace pregunta {

namespace {

constexpr unsigned long kEstilo = 0x310A;  // black on light grey, double frame, no close box
constexpr int kX = 8, kAncho = 64;         // the window, across the middle of the desktop
constexpr int kCaja = 58;                  // cells of the input box
constexpr int kLineas = 6;                 // lines of a notice or a question at most
constexpr int kLetras = kAncho - 6;        // characters of a line shown

// A line cut to the box, its end kept (a file's path says most there).
std::string Cabe(const std::string& t, std::size_t n) {
  if (t.size() <= n) return t;
  return "..." + t.substr(t.size() - (n - 3));
}

struct Pulsador {
  const char* texto;
  int x;
};

// A dialog's buttons, on one row: each its text between blanks, shown
// pressed while the pointer holds it; the one Enter answers written in
// white, with the focus on its first letter.
class Respuestas : public Dialogo::Respuestas {
 public:
  Respuestas(Dialogo& dlg, std::span<const Pulsador> botones, int fila)
      : dlg_(dlg), botones_(botones), fila_(fila) {
    for (const Pulsador& b : botones_) zonas_.push_back({b.x, b.x + Largo(b) + 1, fila});
  }

  // Every button into the content, and onto the screen when `pantalla`.
  void DibujaTodos(bool pantalla) const {
    const CWnd& w = *dlg_.Ventana();
    for (int n = 1; n <= static_cast<int>(botones_.size()); ++n) {
      Dibuja(n, false, w.Contenido, 0, 0);
      if (pantalla) Dibuja(n, false, Pantalla(), w.iX, w.iY);
    }
  }
  void Enfoca(int n, bool pantalla) {
    foco_ = n;
    dlg_.Ventana()->PonFoco(botones_[static_cast<std::size_t>(n - 1)].x + 1, fila_);
    MouseHide();
    DibujaTodos(pantalla);
    MouseShow();
  }

  void Boton(int n, bool pulsado) override {
    MouseHide();
    Dibuja(n, pulsado, Pantalla(), dlg_.Ventana()->iX, dlg_.Ventana()->iY);
    MouseShow();
  }
  void Pulsa() override { fuera_ = dlg_.Ventana()->IsHere(MouseX, MouseY) == HT_NOWHERE; }
  bool Suelta(int n) override {
    if (n != 0) {
      respuesta = n;
      return true;
    }
    return fuera_;  // a press outside leaves the dialog
  }

  std::span<const ZonaBoton> Zonas() const { return zonas_; }

  int respuesta = 0;  // the button answered; 0: the dialog was left

 protected:
  Dialogo& dlg_;
  std::span<const Pulsador> botones_;
  int foco_ = 1;

 private:
  static int Largo(const Pulsador& b) { return static_cast<int>(std::string_view(b.texto).size()); }
  void Dibuja(int n, bool pulsado, unsigned char* s, int x0, int y0) const {
    const Pulsador& b = botones_[static_cast<std::size_t>(n - 1)];
    const int fc = pulsado || n == foco_ ? WHITE : BLACK, bc = pulsado ? BLUE : CYAN;
    const int y = y0 + fila_;
    print(x0 + b.x, y, ' ', fc, bc, s);
    print(x0 + b.x + 1, y, b.texto, fc, bc, s);
    print(x0 + b.x + 1 + Largo(b), y, ' ', fc, bc, s);
  }

  int fila_;
  std::vector<ZonaBoton> zonas_;
  bool fuera_ = false;
};

// The keys of a dialog whose answer is its buttons': Enter (or Space)
// answers the button that has the focus, Tab and the arrows move it, a
// button's first letter answers it, Esc leaves.
class Botones final : public Respuestas {
 public:
  Botones(Dialogo& dlg, std::span<const Pulsador> botones, int fila, int foco)
      : Respuestas(dlg, botones, fila) {
    Enfoca(foco, false);
  }

  bool Tecla(const TeclaDialogo& t) override {
    const int n = static_cast<int>(botones_.size());
    if (t.caracter == keys::kCharEsc) return true;
    if (t.caracter == keys::kCharEnter || t.caracter == ' ') {
      respuesta = foco_;
      return true;
    }
    if (t.caracter == keys::kCharTab || t.scan == keys::kRight || t.scan == keys::kLeft) {
      Enfoca(foco_ % n + 1, true);
      return false;
    }
    for (int i = 0; i < n; ++i) {
      const char letra = botones_[static_cast<std::size_t>(i)].texto[0];
      if (!t.alt && t.caracter != 0 && (t.caracter | 0x20) == (letra | 0x20)) {
        respuesta = i + 1;
        return true;
      }
    }
    beep();
    return false;
  }
};

// Tells or asks `lineas` with `botones` under them: the button answered,
// or 0 when the dialog was left (or could not open).
int Muestra(CDesk& desk, const char* titulo, const std::vector<std::string>& lineas,
            std::span<const Pulsador> botones, int foco) {
  const int n = std::min(static_cast<int>(lineas.size()), kLineas);
  Dialogo dlg(desk);
  CWnd* w = dlg.Abre(titulo, kEstilo, kX, 8, kAncho, n + 6);
  if (w == nullptr) return 0;
  for (int i = 0; i < n; ++i)
    print(3, 2 + i, Cabe(lineas[static_cast<std::size_t>(i)], kLetras).c_str(), BLACK, LIGHTGRAY,
          w->Contenido);
  Botones r(dlg, botones, n + 3, foco);
  dlg.Pinta();
  dlg.Corre(r.Zonas(), r);
  return r.respuesta;
}

// The text dialog's keys: what a text takes is typed into it.
class Escritura final : public Respuestas {
 public:
  Escritura(Dialogo& dlg, std::span<const Pulsador> botones, int fila, std::string& texto)
      : Respuestas(dlg, botones, fila), texto_(texto) {}

  void Eco() {
    const std::size_t antes = eco_;
    const std::string muestra = Cabe(texto_, kCaja - 2);
    eco_ = muestra.size();
    dlg_.Eco(muestra, antes, 3, 3);
  }

  bool Tecla(const TeclaDialogo& t) override {
    const unsigned char c = t.caracter;
    if (c == keys::kCharEsc) return true;
    if (c == keys::kCharEnter) {
      if (!texto_.empty()) {
        respuesta = 1;
        return true;
      }
    } else if (c == keys::kCharBackspace) {
      if (!texto_.empty()) {
        texto_.pop_back();
        Eco();
        return false;
      }
    } else if (!t.alt && tecleo::DeTexto(c) && texto_.size() < kLargo) {
      texto_ += static_cast<char>(c);
      Eco();
      return false;
    }
    beep();
    return false;
  }

 private:
  std::string& texto_;
  std::size_t eco_ = 0;
};

}  // namespace

bool Texto(CDesk& desk, const char* titulo, const char* etiqueta, std::string& texto) {
  static constexpr Pulsador kBotones[] = {{"Aceptar", 16}, {"Cancelar", 36}};
  Dialogo dlg(desk);
  CWnd* w = dlg.Abre(titulo, kEstilo, kX, 8, kAncho, 8);
  if (w == nullptr) return false;
  print(2, 2, etiqueta, BLACK, LIGHTGRAY, w->Contenido);
  dlg.Caja(2, 3, kCaja);
  std::string escrito = texto.substr(0, kLargo);
  Escritura r(dlg, kBotones, 5, escrito);
  r.Enfoca(1, false);
  dlg.Pinta();
  r.Eco();
  dlg.Corre(r.Zonas(), r);
  if (r.respuesta != 1 || escrito.empty()) return false;
  texto = escrito;
  return true;
}

void Aviso(CDesk& desk, const char* titulo, const std::vector<std::string>& lineas) {
  static constexpr Pulsador kBotones[] = {{"Aceptar", kAncho / 2 - 5}};
  Muestra(desk, titulo, lineas, kBotones, 1);
}

bool SiNo(CDesk& desk, const char* titulo, const std::vector<std::string>& lineas) {
  static constexpr Pulsador kBotones[] = {{"Si", 22}, {"No", 36}};
  return Muestra(desk, titulo, lineas, kBotones, 2) == 1;
}

}  // namespace pregunta
