// colas with memory running out at every point of a scripted session: the
// script is run once in full, counting the allocations it asks for, and
// then once more for each of them with exactly that one refused. Whatever
// the refusal hits, the program goes on to the end of the script with the
// watcher's checks holding after every step; a queue loses at most the
// element it could not add, silently; a window or a pull-down that could
// not be made is announced with a beep; and nothing leaks (the sanitizer
// build checks the heap at exit).
#include <functional>
#include <string>
#include <vector>

#include "comandos.h"
#include "guion.h"
#include "vigia.h"

namespace keys = plat::keys;

namespace {

using vigia::Cambio;
using vigia::Colas;
using vigia::Sesion;

struct Paso {
  const char* que;
  Accion accion;
  Aviso aviso = kCalla;
  Cambio espera = Cambio::kNada;  // what it does to the queues with memory enough
};

using namespace colas;
using comando::kCerrarTodas;
using comando::kRedibujar;
using comando::kSistema;
using comando::kVentana;
using comando::kZoom;
// The items this session chooses, from the boxes' table.
constexpr unsigned kCaja1 = kIdsCaja[0][kBarra], kNivel1Caja1 = kIdsCaja[0][kNivel1],
                   kCaja2 = kIdsCaja[1][kBarra], kNivel2Caja2 = kIdsCaja[1][kNivel2],
                   kExtraerCaja2 = kIdsCaja[1][kExtraer], kCaja3 = kIdsCaja[2][kBarra],
                   kVaciaCaja3 = kIdsCaja[2][kVacia];

// A session that reaches every kind of allocation colas makes after
// start-up: windows, the menu window and its moves, raising, dragging,
// resizing, zooming, the redraw, the About box, and elements one by one
// and twenty at a time. It never closes the last window, which would end
// the program.
const std::vector<Paso>& Guion() {
  static const std::vector<Paso> guion = {
      {"Alt + Caja 1", AbreMenu(kCaja1), kPita},
      {"Nivel 1", Elige(kNivel1Caja1), kCalla, Cambio::kInserta},
      {"press on Caja 2", SobreItem(kCaja2), kPita},
      {"drag onto Nivel 2", SobreItem(kNivel2Caja2)},
      {"release there", SueltaSobreItem(kNivel2Caja2), kCalla, Cambio::kInserta},
      {"Alt + Aleatorio", AbreMenu(kAleatorio), kPita},
      {"20 Elementos", Elige(kVeinteElementos), kCalla, Cambio::kAleatorio},
      {"F1: About box", Tecla(keys::kF(1)), kPita},
      {"Esc closes it", Tecla(keys::kEsc)},
      {"F1 again", Tecla(keys::kF(1)), kPita},
      {"press on Mensajes: the box closes", Pulsa(30, 20)},
      {"release", Suelta(30, 20)},
      {"press on its title", Pulsa(20, 16)},
      {"drag it up", Mueve(21, 14)},
      {"and further", Mueve(23, 11)},
      {"release", Suelta(23, 11)},
      {"press on its lower right corner", Pulsa(80, 19)},
      {"drag the corner", Mueve(70, 22)},
      {"release", Suelta(70, 22)},
      {"F5: zoom", Tecla(keys::kF(5))},
      {"F5: restore", Tecla(keys::kF(5))},
      {"press on Cajas: raised", Pulsa(5, 3)},
      {"release", Suelta(5, 3)},
      {"Alt + Caja 2", AbreMenu(kCaja2), kPita},
      {"Extraer", Elige(kExtraerCaja2), kCalla, Cambio::kExtrae},
      {"Alt + Ventana", AbreMenu(kVentana), kPita},
      {"Cerrar Todas", Elige(kCerrarTodas)},
      {"Alt + Ventana", AbreMenu(kVentana), kPita},
      {"Mensajes reopens", Elige(kAbreMensajes), kPita},
      {"Alt + Ventana", AbreMenu(kVentana), kPita},
      {"Cajas reopens", Elige(kAbreCajas), kPita},
      {"Alt + Ventana", AbreMenu(kVentana), kPita},
      {"Zoom", Elige(kZoom)},
      {"F5: restore", Tecla(keys::kF(5))},
      {"press on the system menu", SobreItem(kSistema), kPita},
      {"release there", SueltaSobreItem(kSistema)},
      {"Redibujar", Elige(kRedibujar), kPita},
      {"press on Aleatorio", SobreItem(kAleatorio), kPita},
      {"release on the bar: held for the keyboard", SueltaSobreItem(kAleatorio)},
      {"Down", Tecla(keys::kDown)},
      {"Enter: 5 Elementos", Tecla(keys::kEnter), kCalla, Cambio::kAleatorio},
      {"Alt + Caja 3", AbreMenu(kCaja3), kPita},
      {"Right: the next pull-down", Tecla(keys::kRight), kPita},
      {"Left: back", Tecla(keys::kLeft), kPita},
      {"Vacia", Elige(kVaciaCaja3), kCalla, Cambio::kVacia},
      {"Alt + Aleatorio", AbreMenu(kAleatorio), kPita},
      {"Vacia Todo", Elige(kVaciaTodo), kCalla, Cambio::kVaciaTodo},
  };
  return guion;
}

// What a step leaves, to compare a refusal against: the windows, the menu
// and the beeps, and whether the refusal cost an element.
struct Rastro {
  Huella huella;
  bool perdio = false;
};

// Runs the script with allocation `falla` refused (0: none), checking
// every step.
Recorrido<Rastro> Corre(long falla) {
  Sesion s(falla);
  Colas modelo = vigia::Lee(*s.desk);
  return CorreGuion<Rastro>(
      s, falla, Guion().size(),
      [](Sesion& s, std::size_t k) {
        Guion()[k - 1].accion(s);
        return Guion()[k - 1].que;
      },
      [&](Sesion& s, std::size_t k, bool aqui) {
        const vigia::Lectura l = vigia::Revisa(s, modelo, aqui, k > 0 && utils::LB != 0);
        const Cambio espera = k == 0 ? Cambio::kNada : Guion()[k - 1].espera;
        if (falla == 0) {
          EXPECT_EQ(l.cambio, espera);
        }
        const bool perdio =
            l.perdidos > 0 || (espera == Cambio::kInserta && l.cambio == Cambio::kNada);
        return Rastro{HuellaDe(s), aqui && perdio};
      });
}

TEST(SinMemoria, EveryAllocationRefusedInTurn) {
  int perdidas = 0, anunciadas = 0, calladas = 0;
  Barre<Rastro>(
      Corre, [&](std::size_t k, const Recorrido<Rastro>& completo, const Recorrido<Rastro>& r) {
        const Huella& esperada = completo.rastros[k].huella;
        const Huella& vista = r.rastros[k].huella;
        const int extra = vista.pitidos - esperada.pitidos;
        // Start-up refuses only menu items and windows.
        const Aviso aviso = k == 0 ? kPita : Guion()[k - 1].aviso;
        if (r.rastros[k].perdio) {
          EXPECT_EQ(extra, 0) << "step " << k << ": an element not added beeped";
          ++perdidas;
          return;
        }
        // (The menu window is refused twice over: by the window manager and by
        // the menu, each with its beep.)
        if (aviso == kPita) {
          EXPECT_GE(extra, 1) << "step " << k << ": a refusal not heard";
          ++anunciadas;
        } else {
          EXPECT_EQ(extra, 0) << "step " << k << ": a silent refusal beeped";
          ++calladas;
        }
        // A refusal that changes what is open must be heard.
        if (vista.ventanas != esperada.ventanas || vista.menu != esperada.menu) {
          EXPECT_EQ(aviso, kPita) << "step " << k << ": a window or the menu did not open";
        }
      });
  // The sweep does reach every kind.
  EXPECT_GT(perdidas, 0);
  EXPECT_GT(anunciadas, 0);
  EXPECT_GT(calladas, 0);
}

}  // namespace
