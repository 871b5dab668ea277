// The field dialogs: their window, the loop that waits for a key and echoes
// it, and the steps of each dialog in turn.
#include "dialogos.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "espera.h"
#include "miembros.h"
#include "pasos.h"
#include "valor.h"
#include "ventanas.h"
#include "vistas.h"

using namespace utils;

namespace campos {

namespace {

constexpr unsigned long kEstilo = 0x310A;  // black on light grey, double frame, no close box
constexpr int kAborta = -1;                // a press outside the dialog
constexpr unsigned char kBackspace = plat::keys::kCharBackspace, kEnter = plat::keys::kCharEnter,
                        kEsc = plat::keys::kCharEsc;

// A field dialog's window at column 20, row 6, 12 rows high, and the typing
// into its fields. The typed characters are echoed on the screen, over the
// field's cells, with the text cursor behind them; a repaint of the dialog
// wipes them.
class Dialogo {
 public:
  // An About box open is closed first, so the dialog gets a window of its
  // own; without memory for it there is no dialog.
  Dialogo(CDesk& d, const char* titulo, int ancho) : d_(d) {
    d.CierraDialogo();
    w_ = d.Abre(titulo, kEstilo, ID_DIALOGO, 20, 6, ancho, 12);
  }
  ~Dialogo() { Cierra(); }
  Dialogo(const Dialogo&) = delete;
  Dialogo& operator=(const Dialogo&) = delete;

  explicit operator bool() const { return w_ != nullptr; }
  CWnd& Ventana() { return *w_; }
  unsigned char* Contenido() { return w_->Contenido; }

  void Pinta() {
    w_->PaintWindow(Pantalla());
    MouseShow();
  }

  // A field: `ancho` blanks, white on blue, at (x, y) of the content.
  void Campo(int x, int y, int ancho) {
    for (int i = 0; i < ancho; ++i) print(x + i, y, ' ', WHITE, BLUE, w_->Contenido);
  }

  // Writes on the screen at (x, y) of the content, inside the dialog only,
  // and cut at content column `hasta`.
  void Escribe(int x, int y, const char* texto, int fc, int bc, int hasta) {
    if (y < 1 || y > w_->iAlto - 2) return;
    for (; *texto != '\0' && x <= std::min(hasta, w_->iAncho - 2); ++texto, ++x)
      if (x >= 1) print(w_->iX + x, w_->iY + y, *texto, fc, bc, Pantalla());
  }

  // Waits for the next key: its character code, or kAborta for a press of
  // the left button outside the dialog. A key without a character is
  // skipped, or with `cualquiera` given as its scan code above 255.
  int Tecla(bool cualquiera = false);

  // Runs a step in the field of `ancho` cells at (x, y), the echo from its
  // second cell: true when Enter ended it, false when Esc or a press
  // outside aborted it.
  bool Lee(Paso& p, int x, int y, int ancho);

  // Closes the dialog, and the text cursor is hidden again.
  void Cierra() {
    if (w_ == nullptr) return;
    w_ = nullptr;
    d_.CierraDialogo();
    plat::current().hideCursor();
  }

 private:
  // Shows the echo at (x, y) of the content, blanks where a longer one was,
  // and the cursor behind it.
  void Eco(const std::string& eco, std::size_t antes, int x, int y) {
    unsigned char* s = Pantalla();
    for (std::size_t i = 0; i < eco.size() || i < antes; ++i)
      print(w_->iX + x + static_cast<int>(i), w_->iY + y, i < eco.size() ? eco[i] : ' ', kKeep,
            kKeep, s);
    plat::current().placeCursor(w_->iX + x + static_cast<int>(eco.size()), w_->iY + y);
  }

  CDesk& d_;
  CWnd* w_ = nullptr;
};

int Dialogo::Tecla(bool cualquiera) {
  for (;;) {
    MouseActualiza();
    if (LB == 1 && w_->IsHere(MouseX, MouseY) == HT_NOWHERE) return kAborta;
    if (Key_Waiting()) {
      const unsigned char c = Get_Char();
      if (c != 0) return c;
      const unsigned char scan = Get_Char();
      if (cualquiera) return 0x100 | scan;
      continue;
    }
    if (!plat::current().mousePending()) espera::Duerme();
  }
}

bool Dialogo::Lee(Paso& p, int x, int y, int ancho) {
  p.Reinicia();
  Eco(p.Eco(), 0, x + 1, y);
  for (;;) {
    const int c = Tecla();
    if (c == kAborta || c == kEsc) return false;
    const std::size_t antes = p.Eco().size();
    if (c == kEnter) {
      const int pitidos = p.Fin();
      if (pitidos == 0) return true;
      p.Reinicia();
      Campo(x, y, ancho);
      Pinta();
      for (int i = 0; i < pitidos; ++i) beep();
    } else if (c == kBackspace) {
      if (!p.Borra()) beep();
    } else if (p.Tecla(static_cast<unsigned char>(c)) == Efecto::kPita) {
      beep();
    }
    Eco(p.Eco(), antes, x + 1, y);
  }
}

// The new field's value stored and the field added, when it fits in the
// memory and among the fields; otherwise, or without memory for it, a beep
// and nothing added.
void Crea(CDesk& d, int Campo, const std::string& nombre, const PasoValor& v) {
  const int size = v.size();
  const int bytes = TipoDe(Campo).bytes * size;
  if (d.Mem + bytes <= kBloques && d.Miembros().Campos + 1 <= kMaxCampos) {
    Valores valor;
    if (valor.Reserva(Escalar(Campo), size)) {
      Guarda(Campo, v.Texto(), size, valor.Bytes());
      Nodo* n = Nuevo<Nodo>(Campo, nombre.c_str(), size, bytes);
      if (n != nullptr && n->IsOK()) {
        valor.Pasa(*n);
        d.Miembros().Agrega(n);
        return;
      }
      delete n;
    }
  }
  beep();
}

// A prompt on grey and the field below it, blank; then the dialog painted.
void Pregunta(Dialogo& dlg, int y, const char* texto) {
  print(2, y, texto, BLACK, LIGHTGRAY, dlg.Contenido());
  dlg.Campo(2, y + 1, 37);
  dlg.Pinta();
}

// The consult and delete dialogs up to the number: the prompt, its box at
// column `caja`, the fields listed by number. The number given, or 0 when
// the dialog was aborted.
int EligeDato(CDesk& d, Dialogo& dlg, const char* texto, int caja) {
  print(2, 2, texto, BLACK, LIGHTGRAY, dlg.Contenido());
  dlg.Campo(caja, 2, 4);
  dlg.Pinta();
  // Columns 15 cells apart: a number, and its name cut so that a blank
  // stays before the next column's numbers.
  constexpr int kColumna = 15;
  int x = 2, y = 3, n = 1;
  for (const Nodo* p = d.Miembros().NBase->Next; p != nullptr; p = p->Next, ++n) {
    char numero[12];
    std::snprintf(numero, sizeof numero, "%d", n);
    dlg.Escribe(x, y, numero, RED, LIGHTGRAY, x + 2);
    dlg.Escribe(x + 3, y, p->_name, BLUE, LIGHTGRAY, x + kColumna - 2);
    if (y == 10) {
      y = 3;
      x += kColumna;
    } else {
      ++y;
    }
  }
  PasoNumero numero(d.Miembros().Campos);
  return dlg.Lee(numero, caja, 2, 4) ? numero.Numero() : 0;
}

// Everything known about a field, in the dialog turned into "Consulta:".
void Muestra(CDesk& d, Dialogo& dlg, const Nodo& n) {
  plat::current().hideCursor();
  CWnd& w = dlg.Ventana();
  unsigned char* c = w.Contenido;
  for (int y = 1; y <= w.iAlto - 2; ++y)
    for (int x = 1; x <= w.iAncho - 2; ++x) print(x, y, ' ', BLACK, LIGHTGRAY, c);
  w.SetWindowText("Consulta:");
  char tipo[14], nume[19], arreglo[10];
  d.Miembros().QueEs(tipo, nume, arreglo, &n);
  const auto etiqueta = [c](int x, int y, const char* t) { print(x, y, t, RED, LIGHTGRAY, c); };
  const auto valor = [c](int x, int y, const char* t) { print(x, y, t, BLUE, LIGHTGRAY, c); };
  etiqueta(4, 2, "Nombre:");
  valor(12, 2, n._name);
  etiqueta(4, 4, "Tipo:");
  valor(10, 4, tipo);
  valor(12 + static_cast<int>(std::strlen(tipo)), 4, arreglo);
  etiqueta(4, 6, "Valor:");
  w.PonFoco(4, 6);  // what the user asked for
  valor(12, 6, nume);
  etiqueta(4, 7, "Tama\xA4o en memoria:");
  char numero[12];
  std::snprintf(numero, sizeof numero, "%d", n._bytes);
  valor(25, 7, numero);
  etiqueta(4, 8, "Bloques que ocupa:");
  int x = 4;
  for (int k = 0; k < n._bytes; ++k) {
    const int largo = std::snprintf(numero, sizeof numero, "%d", n.BLK[k]);
    valor(x, 9, numero);
    x += largo + 1;
  }
  dlg.Pinta();
}

}  // namespace

void NuevoDato(CDesk& d) {
  Dialogo dlg(d, "Nuevo dato (ESC aborta)", 41);
  if (!dlg) return;
  unsigned char* c = dlg.Contenido();
  Pregunta(dlg, 2, "Escriba el tipo del campo:");
  PasoTipo tipo(kBloques - d.Mem);
  if (!dlg.Lee(tipo, 2, 3, 37)) return;

  print(3, 3, tipo.Eco().c_str(), LIGHTGRAY, BLUE, c);
  Pregunta(dlg, 5, "Escriba el nombre del campo:");
  PasoNombre nombre(d.Miembros().NBase->Next);
  if (!dlg.Lee(nombre, 2, 6, 37)) return;

  print(3, 6, nombre.Nombre().c_str(), LIGHTGRAY, BLUE, c);
  Pregunta(dlg, 8, "Escriba el valor del campo:");
  PasoValor valor(tipo.Campo(), tipo.size());
  if (!dlg.Lee(valor, 2, 9, 37)) return;

  Crea(d, tipo.Campo(), nombre.Nombre(), valor);
  dlg.Cierra();
  Refresca(d);
}

void ConsultaDato(CDesk& d) {
  if (d.Miembros().Campos == 0 || d.Miembros().NBase->Next == nullptr) return;
  Dialogo dlg(d, "Consultar dato (ESC aborta)", 40);
  if (!dlg) return;
  const int n = EligeDato(d, dlg, "Escriba el dato a consultar: ", 30);
  if (n == 0) return;
  Muestra(d, dlg, *d.Miembros().Dato(n));
  if (dlg.Tecla(true) == kAborta) return;
  dlg.Cierra();
  Refresca(d);
}

void BorraDato(CDesk& d) {
  if (d.Miembros().Campos == 0 || d.Miembros().NBase->Next == nullptr) return;
  Dialogo dlg(d, "Borrar dato (ESC aborta)", 40);
  if (!dlg) return;
  const int n = EligeDato(d, dlg, "Escriba numero de dato a borrar: ", 34);
  if (n == 0) return;
  d.Miembros().Borra(n);
  dlg.Cierra();
  Refresca(d);
}

}  // namespace campos
