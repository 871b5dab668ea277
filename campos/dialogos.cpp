// The field dialogs on the toolkit's modal dialog: their window, the loop
// that runs a step on what is typed, and the steps of each dialog in turn.
#include "dialogos.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "demostracion.h"
#include "dialogo.h"
#include "miembros.h"
#include "operaciones.h"
#include "pasos.h"
#include "ventanas.h"
#include "vistas.h"

using namespace utils;

namespace campos {

namespace {

constexpr unsigned long kEstilo = 0x310A;  // black on light grey, double frame, no close box
constexpr unsigned char kBackspace = plat::keys::kCharBackspace, kEnter = plat::keys::kCharEnter,
                        kEsc = plat::keys::kCharEsc;

// A field dialog's window at column 20, row 6, 12 rows high. An About box
// open is closed first, so the dialog gets a window of its own; without
// memory for it there is no dialog.
bool Abre(Dialogo& dlg, const char* titulo, int ancho) {
  return dlg.Abre(titulo, kEstilo, 20, 6, ancho, 12) != nullptr;
}

// Writes on the screen at (x, y) of the content, inside the dialog only,
// and cut at content column `hasta`.
void Escribe(const CWnd& w, int x, int y, const char* texto, int fc, int bc, int hasta) {
  if (y < 1 || y > w.iAlto - 2) return;
  for (; *texto != '\0' && x <= std::min(hasta, w.iAncho - 2); ++texto, ++x)
    if (x >= 1) print(w.iX + x, w.iY + y, *texto, fc, bc, Pantalla());
}

// Runs a step in the input box of `ancho` cells at (x, y), the echo from
// its second cell: true when Enter ended it, false when Esc or a press
// outside aborted it. Every refusal is a beep.
bool Lee(Dialogo& dlg, Paso& p, int x, int y, int ancho) {
  p.Reinicia();
  dlg.Eco(p.Eco(), 0, x + 1, y);
  for (;;) {
    const int c = dlg.SiguienteTecla();
    if (c == Dialogo::kFuera || c == kEsc) return false;
    const std::size_t antes = p.Eco().size();
    if (c == kEnter) {
      const int pitidos = p.Fin();
      if (pitidos == 0) return true;
      p.Reinicia();
      dlg.Caja(x, y, ancho);
      dlg.Pinta();
      for (int i = 0; i < pitidos; ++i) beep();
    } else if (c == kBackspace) {
      if (!p.Borra()) beep();
    } else if (p.Tecla(static_cast<unsigned char>(c)) == Efecto::kPita) {
      beep();
    }
    dlg.Eco(p.Eco(), antes, x + 1, y);
  }
}

// A prompt on grey and the input box below it, blank; then the dialog
// painted.
void Pregunta(Dialogo& dlg, int y, const char* texto) {
  print(2, y, texto, BLACK, LIGHTGRAY, dlg.Ventana()->Contenido);
  dlg.Caja(2, y + 1, 37);
  dlg.Pinta();
}

// The consult and delete dialogs up to the number: the prompt, its box at
// column `caja`, the fields listed by number. The number given, or 0 when
// the dialog was aborted.
int EligeDato(CDesk& d, Dialogo& dlg, const char* texto, int caja) {
  const CWnd& w = *dlg.Ventana();
  print(2, 2, texto, BLACK, LIGHTGRAY, w.Contenido);
  dlg.Caja(caja, 2, 4);
  dlg.Pinta();
  // Columns 15 cells apart: a number, and its name cut so that a blank
  // stays before the next column's numbers.
  constexpr int kColumna = 15;
  int x = 2, y = 3, n = 1;
  for (const Nodo* p = d.Miembros().NBase->Next; p != nullptr; p = p->Next, ++n) {
    char numero[12];
    std::snprintf(numero, sizeof numero, "%d", n);
    Escribe(w, x, y, numero, RED, LIGHTGRAY, x + 2);
    Escribe(w, x + 3, y, p->_name, BLUE, LIGHTGRAY, x + kColumna - 2);
    if (y == 10) {
      y = 3;
      x += kColumna;
    } else {
      ++y;
    }
  }
  PasoNumero numero(d.Miembros().Campos);
  return Lee(dlg, numero, caja, 2, 4) ? numero.Numero() : 0;
}

// Everything known about a field, in the dialog turned into "Consulta:".
void Muestra(CDesk& d, Dialogo& dlg, const Nodo& n) {
  dlg.SinCursor();
  CWnd& w = *dlg.Ventana();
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
  // No room for another field: refused before anything is asked.
  if (d.Miembros().Campos >= kMaxCampos || d.Mem >= kBloques) {
    beep();
    return;
  }
  Dialogo dlg(d);
  if (!Abre(dlg, "Nuevo dato (ESC aborta)", 41)) return;
  unsigned char* c = dlg.Ventana()->Contenido;
  Pregunta(dlg, 2, "Escriba el tipo del campo:");
  PasoTipo tipo(kBloques - d.Mem);
  if (!Lee(dlg, tipo, 2, 3, 37)) return;

  print(3, 3, tipo.Eco().c_str(), LIGHTGRAY, BLUE, c);
  Pregunta(dlg, 5, "Escriba el nombre del campo:");
  PasoNombre nombre(d.Miembros().NBase->Next);
  if (!Lee(dlg, nombre, 2, 6, 37)) return;

  print(3, 6, nombre.Nombre().c_str(), LIGHTGRAY, BLUE, c);
  Pregunta(dlg, 8, "Escriba el valor del campo:");
  PasoValor valor(tipo.Campo(), tipo.size());
  if (!Lee(dlg, valor, 2, 9, 37)) return;

  // Without room or memory for it, nothing is added. The dialog closes
  // first, so that steps shown meanwhile show the memory.
  dlg.Cierra();
  if (!Realiza(d, Declara{tipo.Campo(), valor.size(), nombre.Eco(), valor.Eco()})) beep();
  Refresca(d);
}

void ConsultaDato(CDesk& d) {
  if (d.Miembros().Campos == 0 || d.Miembros().NBase->Next == nullptr) return;
  Dialogo dlg(d);
  if (!Abre(dlg, "Consultar dato (ESC aborta)", 40)) return;
  const int n = EligeDato(d, dlg, "Escriba el dato a consultar: ", 30);
  if (n == 0) return;
  Muestra(d, dlg, *d.Miembros().Dato(n));
  if (dlg.SiguienteTecla(true) == Dialogo::kFuera) return;
  dlg.Cierra();
  if (d.pasoAPaso) EnsenaConsulta(d, n);
  Refresca(d);
}

void BorraDato(CDesk& d) {
  if (d.Miembros().Campos == 0 || d.Miembros().NBase->Next == nullptr) return;
  Dialogo dlg(d);
  if (!Abre(dlg, "Borrar dato (ESC aborta)", 40)) return;
  const int n = EligeDato(d, dlg, "Escriba numero de dato a borrar: ", 34);
  if (n == 0) return;
  dlg.Cierra();
  Realiza(d, Borra{n});
  Refresca(d);
}

}  // namespace campos
