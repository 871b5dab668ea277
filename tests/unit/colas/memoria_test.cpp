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

#include "guion.h"
#include "vigia.h"

namespace {

using utils::KEY_DOWN;
using utils::KEY_ENTER;
using utils::KEY_ESC;
using vigia::Cambio;
using vigia::Colas;
using vigia::Sesion;

struct Paso {
  const char* que;
  Accion accion;
  Aviso aviso = kCalla;
  Cambio espera = Cambio::kNada;  // what it does to the queues with memory enough
};

// Menu identifiers: bar items, then items.
enum : unsigned {
  kSistema = 1, kRedibujar = 2, kCaja1 = 5, kNivel1Caja1 = 6, kCaja2 = 13, kNivel2Caja2 = 15,
  kExtraerCaja2 = 32, kCaja3 = 33, kVaciaCaja3 = 62, kVentana = 16, kZoom = 18,
  kCerrarTodas = 22, kCajas = 24, kMensajes = 25, kAleatorio = 52, kVeinte = 56,
  kVaciaTodo = 65,
};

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
      {"20 Elementos", Elige(kVeinte), kCalla, Cambio::kAleatorio},
      {"F1: About box", Tecla(utils::KEY_F1), kPita},
      {"Esc closes it", Tecla(KEY_ESC)},
      {"F1 again", Tecla(utils::KEY_F1), kPita},
      {"press on Mensajes: the box closes", Pulsa(30, 20)},
      {"release", Suelta(30, 20)},
      {"press on its title", Pulsa(20, 16)},
      {"drag it up", Mueve(21, 14)},
      {"and further", Mueve(23, 11)},
      {"release", Suelta(23, 11)},
      {"press on its lower right corner", Pulsa(80, 19)},
      {"drag the corner", Mueve(70, 22)},
      {"release", Suelta(70, 22)},
      {"F5: zoom", Tecla(utils::KEY_F5)},
      {"F5: restore", Tecla(utils::KEY_F5)},
      {"press on Cajas: raised", Pulsa(5, 3)},
      {"release", Suelta(5, 3)},
      {"Alt + Caja 2", AbreMenu(kCaja2), kPita},
      {"Extraer", Elige(kExtraerCaja2), kCalla, Cambio::kExtrae},
      {"Alt + Ventana", AbreMenu(kVentana), kPita},
      {"Cerrar Todas", Elige(kCerrarTodas)},
      {"Alt + Ventana", AbreMenu(kVentana), kPita},
      {"Mensajes reopens", Elige(kMensajes), kPita},
      {"Alt + Ventana", AbreMenu(kVentana), kPita},
      {"Cajas reopens", Elige(kCajas), kPita},
      {"Alt + Ventana", AbreMenu(kVentana), kPita},
      {"Zoom", Elige(kZoom)},
      {"F5: restore", Tecla(utils::KEY_F5)},
      {"press on the system menu", SobreItem(kSistema), kPita},
      {"release there", SueltaSobreItem(kSistema)},
      {"Redibujar", Elige(kRedibujar), kPita},
      {"press on Aleatorio", SobreItem(kAleatorio), kPita},
      {"release on the bar: held for the keyboard", SueltaSobreItem(kAleatorio)},
      {"Down", Tecla(KEY_DOWN)},
      {"Enter: 5 Elementos", Tecla(KEY_ENTER), kCalla, Cambio::kAleatorio},
      {"Alt + Caja 3", AbreMenu(kCaja3), kPita},
      {"Right: the next pull-down", Tecla(utils::KEY_RIGHT), kPita},
      {"Left: back", Tecla(utils::KEY_LEFT), kPita},
      {"Vacia", Elige(kVaciaCaja3), kCalla, Cambio::kVacia},
      {"Alt + Aleatorio", AbreMenu(kAleatorio), kPita},
      {"Vacia Todo", Elige(kVaciaTodo), kCalla, Cambio::kVaciaTodo},
  };
  return guion;
}

struct Recorrido {
  std::vector<Huella> huellas;  // after start-up, then after each step
  long pedidas = 0;             // allocations asked for in all
  long pasoDelRechazo = -1;     // where the refused allocation was asked (0: start-up)
  bool perdio = false;          // it was an element's
};

// Runs the script with allocation `falla` refused (0: none), checking
// every step; the program must go on to the end and close on Alt+X.
Recorrido Corre(long falla) {
  Recorrido r;
  Sesion s(falla);
  Colas modelo = vigia::Lee(*s.desk);
  const auto marca = [&](long paso) {
    if (falla > 0 && r.pasoDelRechazo < 0 && s.Pedidas() >= falla) r.pasoDelRechazo = paso;
  };
  marca(0);
  vigia::Revisa(s, modelo, r.pasoDelRechazo == 0, false);
  r.huellas.push_back(HuellaDe(s));
  long paso = 0;
  for (const Paso& p : Guion()) {
    ++paso;
    SCOPED_TRACE(p.que);
    p.accion(s);
    EXPECT_NE(s.Run(), 0) << "the program ended";
    marca(paso);
    const vigia::Lectura l =
        vigia::Revisa(s, modelo, r.pasoDelRechazo == paso, utils::LB != 0);
    r.huellas.push_back(HuellaDe(s));
    if (falla == 0) {
      EXPECT_EQ(l.cambio, p.espera);
    }
    if (r.pasoDelRechazo == paso)
      r.perdio = l.perdidos > 0 || (p.espera == Cambio::kInserta && l.cambio == Cambio::kNada);
    if (::testing::Test::HasFailure()) return r;
  }
  r.pedidas = s.Pedidas();
  s.hl->key(utils::KEY_X, 'x', true);
  EXPECT_EQ(s.Run(), 0) << "Alt+X did not end the program";
  return r;
}

TEST(SinMemoria, EveryAllocationRefusedInTurn) {
  const Recorrido completo = Corre(0);
  ASSERT_FALSE(::testing::Test::HasFailure()) << "the script itself fails";
  ASSERT_GT(completo.pedidas, 0);
  int perdidas = 0, anunciadas = 0, calladas = 0;
  for (long n = 1; n <= completo.pedidas; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " refused");
    const Recorrido r = Corre(n);
    if (::testing::Test::HasFailure()) return;
    ASSERT_GE(r.pasoDelRechazo, 0) << "the allocation was never asked for";
    // Up to that step the run was the full one, so what differs is the
    // refusal's doing.
    const auto k = static_cast<std::size_t>(r.pasoDelRechazo);
    const Huella& esperada = completo.huellas[k];
    const Huella& vista = r.huellas[k];
    const int extra = vista.pitidos - esperada.pitidos;
    // Start-up refuses only menu items and windows.
    const Aviso aviso = k == 0 ? kPita : Guion()[k - 1].aviso;
    if (r.perdio) {
      EXPECT_EQ(extra, 0) << "step " << k << ": an element not added beeped";
      ++perdidas;
    } else {
      // (The menu window is refused twice over: by the window manager
      // and by the menu, each with its beep.)
      if (aviso == kPita) {
        EXPECT_GE(extra, 1) << "step " << k << ": a refusal not heard";
      } else {
        EXPECT_EQ(extra, 0) << "step " << k << ": a silent refusal beeped";
      }
      if (aviso == kPita) ++anunciadas;
      else ++calladas;
      // A refusal that changes what is open must be heard.
      if (vista.ventanas != esperada.ventanas || vista.menu != esperada.menu) {
        EXPECT_EQ(aviso, kPita) << "step " << k << ": a window or the menu did not open";
      }
    }
  }
  // The sweep does reach every kind.
  EXPECT_GT(perdidas, 0);
  EXPECT_GT(anunciadas, 0);
  EXPECT_GT(calladas, 0);
}

}  // namespace
