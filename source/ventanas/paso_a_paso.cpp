// Step by step: the mark of step mode on the status line, and the loop that
// shows an operation's steps, with their sentence, at the user's pace.
#include "paso_a_paso.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "espera.h"
#include "ventanas.h"

namespace keys = plat::keys;

using namespace utils;

namespace pasoapaso {

namespace {

constexpr int kFila = 25;
constexpr char kMarca[] = "PASO";
constexpr int kMarcaDesde = 77;  // right of every menu description
constexpr int kFraseDesde = 11;  // right of the status element
constexpr int kColorMarca = WHITE, kFondoMarca = BLUE;

bool MarcaPuesta() {
  const unsigned char* s = Pantalla();
  for (int i = 0; i < 4; ++i) {
    const unsigned char* c = s + Celda(kMarcaDesde + i, kFila);
    if (c[0] != static_cast<unsigned char>(kMarca[i]) || c[1] != kFondoMarca * 16 + kColorMarca)
      return false;
  }
  return true;
}

// Row 25 while a step shows: its sentence, as much as fits, the step's
// number of all, a ► while playing, and the mark.
void Narra(const CDesk& d, const std::string& frase, int paso, int pasos, bool jugando) {
  unsigned char* s = Pantalla();
  const int fc = d.MenuBase->FGColor, bc = d.MenuBase->BGColor;
  char cuenta[32];
  std::snprintf(cuenta, sizeof cuenta, "%d/%d", paso + 1, pasos);
  const int cuentaDesde = kMarcaDesde - 3 - static_cast<int>(std::strlen(cuenta));
  for (int x = kFraseDesde - 1; x < kMarcaDesde; ++x) print(x, kFila, ' ', fc, bc, s);
  const int cabe = std::max(0, cuentaDesde - 1 - kFraseDesde);
  for (int i = 0; i < cabe && i < static_cast<int>(frase.size()); ++i)
    print(kFraseDesde + i, kFila, frase[static_cast<std::size_t>(i)], fc, bc, s);
  print(cuentaDesde, kFila, cuenta, DARKGRAY, bc, s);
  if (jugando) print(kMarcaDesde - 2, kFila, '\x10', fc, bc, s);
  Marca(s, true, fc, bc);
}

}  // namespace

void Marca(unsigned char* screen, bool puesta, int fc, int bc) {
  if (puesta) {
    print(kMarcaDesde, kFila, kMarca, kColorMarca, kFondoMarca, screen);
    return;
  }
  for (int x = kMarcaDesde; x <= kColumnas; ++x) print(x, kFila, ' ', fc, bc, screen);
}

void PintaMarca(CDesk& desk) {
  if (!desk.pasoAPaso || MarcaPuesta()) return;
  Marca(Pantalla(), true, 0, 0);
}

void Cambia(CDesk& desk) {
  desk.pasoAPaso = !desk.pasoAPaso;
  Marca(Pantalla(), desk.pasoAPaso, desk.MenuBase->FGColor, desk.MenuBase->BGColor);
}

void Ensena(CDesk& desk, Demostracion& d) {
  desk.enPasos = true;
  // The status line from where the sentence goes, given back as it was.
  unsigned char antes[2 * (kColumnas - kFraseDesde + 2)];
  std::memcpy(antes, Pantalla() + Celda(kFraseDesde - 1, kFila), sizeof antes);
  const int pasos = std::max(1, d.Pasos());
  int paso = 0;
  bool jugando = false;
  long long cuando = 0;  // when the next step is due while playing
  std::string frase;
  // A new step drawn and announced; or only its line, when playing
  // started or stopped.
  const auto muestra = [&](bool nuevo) {
    MouseHide();
    if (nuevo) frase = d.Dibuja(desk, paso);
    // A lesson's record says where in the lesson it stands, at its start.
    if (nuevo && paso == 0 && desk.registro > 0)
      frase = "Registro " + std::to_string(desk.registro) + " de " +
              std::to_string(desk.registros) + ": " + frase;
    Narra(desk, frase, paso, pasos, jugando);
    if (nuevo) Anuncia(frase);
  };
  const auto intervalo = [&desk] {
    return static_cast<long long>(kIntervalos[std::clamp(desk.velocidad, 0, kVelocidades - 1)]);
  };
  muestra(true);
  for (;;) {
    MouseActualiza();
    desk.PintaReloj();
    unsigned char scan = 0, ascii = 0;
    if (!TomaTecla(scan, ascii)) {
      if (jugando && Milisegundos() >= cuando) {
        if (paso + 1 >= pasos) break;
        ++paso;
        cuando = Milisegundos() + intervalo();
        muestra(true);
        continue;
      }
      if (jugando)
        espera::DuermeHasta(cuando);
      else
        espera::Duerme();
      continue;
    }
    const bool alt = AltPulsada();
    if (alt && scan == keys::scanOf('X')) {
      desk.terminar = true;
      break;
    }
    const int antes = paso;
    if (!alt && (scan == keys::kRight || scan == keys::kEnter)) {
      if (paso + 1 >= pasos) break;
      ++paso;
    } else if (!alt && scan == keys::kLeft && paso > 0) {
      --paso;
    } else if (!alt && scan == keys::kHome) {
      paso = 0;
    } else if (!alt && (scan == keys::kEnd || scan == keys::kEsc)) {
      break;
    } else if (!alt && scan == keys::kF(9)) {
      // Step mode off, from here on: this operation ends as with End.
      desk.pasoAPaso = false;
      break;
    } else if (!alt && scan == keys::kSpace) {
      jugando = !jugando;
    } else if (!alt && ascii == '+' && desk.velocidad + 1 < kVelocidades) {
      ++desk.velocidad;
    } else if (!alt && ascii == '-' && desk.velocidad > 0) {
      --desk.velocidad;
    } else {
      beep();  // and at the first step, Left; at the fastest or slowest, + or -
      continue;
    }
    cuando = Milisegundos() + intervalo();
    muestra(paso != antes);
  }
  MouseHide();
  std::memcpy(Pantalla() + Celda(kFraseDesde - 1, kFila), antes, sizeof antes);
  if (desk.pasoAPaso)
    PintaMarca(desk);
  else
    Marca(Pantalla(), false, desk.MenuBase->FGColor, desk.MenuBase->BGColor);
  desk.enPasos = false;
}

}  // namespace pasoapaso
