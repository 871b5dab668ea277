// Long random use of colas through the real event loop: presses, drags and
// releases over the whole screen (most of them on the bar, inside an open
// pull-down, on title bars, corners and buttons), keys (arrows, Enter, Esc,
// the hot keys of the bar with Alt and of the items without it, function
// keys, Alt+function keys, anything else now and then), and now and then an
// allocation refused. The watcher checks every event. A walk is fixed by
// its seed, so a failure names the seed and the event that shows it.
//
// The short walks run with the tests. The long walk is disabled there; it
// runs on its own (`make soak`) and prints what it went through:
//   SOAK_EVENTOS   events in all (1000000 by default)
//   SOAK_SEMILLA   first seed (1001 by default); each seed walks 50000 events
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "vigia.h"

namespace {

using vigia::Cambio;
using vigia::Colas;
using vigia::Sesion;

struct Cifras {
  long eventos = 0, teclas = 0, pulsaciones = 0, arrastres = 0, sueltas = 0;
  long rechazos = 0, perdidos = 0, finales = 0, pitidos = 0;
  std::array<long, 3> menu{};  // events that left it closed, with the mouse, with the keyboard
  std::array<long, 7> cambios{};
  std::array<long, 5> ventanas{};  // events that left 0, 1, 2, 3, 4+ windows
  std::size_t colaMayor = 0;
};

class Paseo {
 public:
  explicit Paseo(unsigned semilla) : semilla_(semilla), rng_(semilla) {}

  // Walks `eventos` events; false at the first check that fails.
  bool Corre(long eventos, Cifras& c) {
    auto s = std::make_unique<Sesion>();
    Conoce(*s);
    Colas modelo = vigia::Lee(*s->desk);
    for (long e = 0; e < eventos; ++e) {
      plat::Headless& hl = *s->hl;
      long armada = 0;
      if (Pick(100) == 0) {
        armada = 1 + Pick(4);
        hl.failAllocation(armada);
      }
      const long pedidas = hl.allocations;
      const int pitidos = hl.beeps;
      Genera(*s, c);
      const bool sigue = s->Run() != 0;
      const bool rechazo = armada > 0 && hl.allocations - pedidas >= armada;
      hl.failAllocation(0);
      ++c.eventos;
      c.rechazos += rechazo;
      c.pitidos += hl.beeps - pitidos;
      if (!sigue) {
        // The program ended (Alt+X, "Cerrar programa", Alt+F3 with no
        // window): the user starts it again.
        ++c.finales;
        s.reset();
        s = std::make_unique<Sesion>();
        Conoce(*s);
        modelo = vigia::Lee(*s->desk);
        pulsado_ = false;
        continue;
      }
      const vigia::Lectura l = vigia::Revisa(*s, modelo, rechazo, pulsado_);
      if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "seed " << semilla_ << ", event " << e;
        return false;
      }
      ++c.cambios[static_cast<std::size_t>(l.cambio)];
      c.perdidos += l.perdidos;
      const CDesk& d = *s->desk;
      ++c.menu[d.OnMenu == 0 ? 0 : d.LOCK == 0 ? 1 : 2];
      int n = 0;
      for (CWnd* w = d.WndBase->NextWnd; w != nullptr; w = w->NextWnd) ++n;
      ++c.ventanas[static_cast<std::size_t>(std::min(n, 4))];
      for (const auto& cola : modelo.caja) c.colaMayor = std::max(c.colaMayor, cola.size());
    }
    return true;
  }

 private:
  int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

  // The bar items and the hot keys of the menu, read once per session.
  void Conoce(const Sesion& s) {
    barra_.clear();
    teclasBarra_.clear();
    teclasItem_.clear();
    for (const CMenu* m = s.desk->MenuBase->NextMenu; m != nullptr; m = m->NextMenu) {
      if (m->_nLevel == 1) {
        barra_.push_back(m);
        if (m->FastKey != 0) teclasBarra_.push_back(m->FastKey);
      } else if (m->FastKey != 0) {
        teclasItem_.push_back(m->FastKey);
      }
    }
  }

  // A place worth pressing or releasing on; with a pull-down open, most
  // often one of its items.
  void Lugar(const CDesk& d) {
    const CWnd* caja = d.MenuWindow();
    const bool abierta = caja != nullptr && caja->FirstMenu == 0;
    const int r = abierta && Pick(2) == 0 ? 5 : Pick(20);
    std::vector<const CWnd*> ventanas;
    for (const CWnd* w = d.WndBase->NextWnd; w != nullptr; w = w->NextWnd)
      if (w != caja) ventanas.push_back(w);
    if (r < 3 && !barra_.empty()) {
      const CMenu* m = barra_[static_cast<std::size_t>(Pick(static_cast<int>(barra_.size())))];
      x_ = m->iX + Pick(4);
      y_ = 1;
    } else if (r < 8 && abierta) {
      x_ = caja->iX + Pick(caja->iAncho);
      y_ = caja->iY + Pick(caja->iAlto);
    } else if (r < 15 && !ventanas.empty()) {
      const CWnd* w = ventanas[static_cast<std::size_t>(Pick(static_cast<int>(ventanas.size())))];
      const int der = w->iX + w->iAncho - w->PlusShadowX - 1;
      const int abajo = w->iY + w->iAlto - w->PlusShadowY - 1;
      switch (Pick(3)) {
        case 0:  // the title bar
          x_ = w->iX + Pick(der - w->iX + 1);
          y_ = w->iY;
          break;
        case 1:  // a corner or beside it
          x_ = (Pick(2) == 0 ? w->iX : der) + Pick(3) - 1;
          y_ = (Pick(2) == 0 ? w->iY : abajo) + Pick(3) - 1;
          break;
        default:  // the buttons at either end of the title bar
          x_ = Pick(2) == 0 ? w->iX + 1 + Pick(4) : der - 1 - Pick(8);
          y_ = w->iY;
      }
    } else {
      x_ = 1 + Pick(plat::kCols);
      y_ = 1 + Pick(plat::kRows);
    }
    x_ = std::clamp(x_, 1, plat::kCols);
    y_ = std::clamp(y_, 1, plat::kRows);
  }

  unsigned char De(const std::vector<unsigned char>& v) {
    if (v.empty()) return utils::KEY_ESC;
    return v[static_cast<std::size_t>(Pick(static_cast<int>(v.size())))];
  }

  void Tecla(plat::Headless& hl) {
    static constexpr unsigned char kMovimiento[] = {utils::KEY_UP,    utils::KEY_DOWN,
                                                    utils::KEY_LEFT,  utils::KEY_RIGHT,
                                                    utils::KEY_ENTER, utils::KEY_SPACE,
                                                    utils::KEY_ESC};
    const int r = Pick(1000);
    if (r < 200) {
      hl.key(De(teclasBarra_), 0, true);
    } else if (r < 400) {
      hl.key(De(teclasItem_));
    } else if (r < 700) {
      hl.key(kMovimiento[Pick(sizeof kMovimiento)]);
    } else if (r < 850) {
      hl.key(static_cast<unsigned char>(utils::KEY_F1 + Pick(10)));
    } else if (r < 880) {
      hl.key(static_cast<unsigned char>(utils::KEY_ALT_F1 + Pick(10)), 0, true);
    } else if (r < 998) {
      hl.key(static_cast<unsigned char>(1 + Pick(0x58)), 0, Pick(4) == 0);
    } else {
      hl.key(utils::KEY_X, 'x', r == 999);
    }
  }

  // One event: with the button up a press, a bare move or a key (mostly a
  // key while the menu is held for the keyboard); with it held a drag step
  // or the release.
  void Genera(Sesion& s, Cifras& c) {
    plat::Headless& hl = *s.hl;
    const CDesk& d = *s.desk;
    const int r = Pick(100);
    if (pulsado_) {
      if (r < 60) {
        if (Pick(2) == 0) {
          x_ = std::clamp(x_ + Pick(7) - 3, 1, plat::kCols);
          y_ = std::clamp(y_ + Pick(5) - 2, 1, plat::kRows);
        } else {
          Lugar(d);
        }
        hl.mouse(x_, y_, true);
        ++c.arrastres;
      } else {
        if (Pick(2) == 0) Lugar(d);
        hl.mouse(x_, y_, false);
        pulsado_ = false;
        ++c.sueltas;
      }
    } else if (r < (d.LOCK == 1 ? 15 : 45)) {
      Lugar(d);
      hl.mouse(x_, y_, true);
      pulsado_ = true;
      ++c.pulsaciones;
    } else if (r < (d.LOCK == 1 ? 17 : 48)) {
      Lugar(d);
      hl.mouse(x_, y_, false);
    } else {
      Tecla(hl);
      ++c.teclas;
    }
  }

  unsigned semilla_;
  std::mt19937 rng_;
  bool pulsado_ = false;
  int x_ = 40, y_ = 12;
  std::vector<const CMenu*> barra_;
  std::vector<unsigned char> teclasBarra_, teclasItem_;
};

// The walks run with every test, and the walks that once found a fault
// (seed and length): each stays here once its fault is mended.
struct Caminata {
  unsigned semilla;
  long eventos;
};
constexpr Caminata kCaminatas[] = {{1, 10000}, {2, 10000}, {3, 10000}, {4, 10000}};

TEST(Soak, RandomUseKeepsColasCoherent) {
  Cifras c;
  for (const Caminata& w : kCaminatas) {
    if (!Paseo(w.semilla).Corre(w.eventos, c)) return;
  }
  // The walks reach what they are meant to test.
  EXPECT_GT(c.menu[1], 0);
  EXPECT_GT(c.menu[2], 0);
  EXPECT_GT(c.finales, 0);
  EXPECT_GT(c.perdidos + c.rechazos, 0);
  for (Cambio k : {Cambio::kInserta, Cambio::kExtrae, Cambio::kVacia, Cambio::kAleatorio,
                   Cambio::kVaciaTodo})
    EXPECT_GT(c.cambios[static_cast<std::size_t>(k)], 0) << vigia::kNombreCambio[int(k)];
}

long Entorno(const char* nombre, long siNo) {
  const char* v = std::getenv(nombre);
  return v != nullptr && *v != '\0' ? std::atol(v) : siNo;
}

TEST(Soak, DISABLED_Largo) {
  const long total = Entorno("SOAK_EVENTOS", 1000000);
  const auto primera = static_cast<unsigned>(Entorno("SOAK_SEMILLA", 1001));
  constexpr long kPorSemilla = 50000;
  Cifras c;
  const auto t0 = std::chrono::steady_clock::now();
  unsigned semilla = primera;
  for (long hechos = 0; hechos < total; hechos += kPorSemilla, ++semilla)
    if (!Paseo(semilla).Corre(std::min(kPorSemilla, total - hechos), c)) break;
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

  std::printf("soak: seeds %u to %u, %ld events in %.1f s (%.0f events/s)\n", primera,
              semilla - 1, c.eventos, s, double(c.eventos) / s);
  std::printf("  events    presses %ld, drag steps %ld, releases %ld, keys %ld\n", c.pulsaciones,
              c.arrastres, c.sueltas, c.teclas);
  std::printf("  menu      closed %ld, mouse %ld, keyboard %ld (events left in each state)\n",
              c.menu[0], c.menu[1], c.menu[2]);
  std::printf("  windows   0: %ld, 1: %ld, 2: %ld, 3: %ld, 4+: %ld\n", c.ventanas[0],
              c.ventanas[1], c.ventanas[2], c.ventanas[3], c.ventanas[4]);
  std::printf("  queues    ");
  for (std::size_t k = 0; k + 1 < c.cambios.size(); ++k)
    std::printf("%s %ld%s", vigia::kNombreCambio[k], c.cambios[k], k + 2 < c.cambios.size() ? ", " : "\n");
  std::printf("  longest queue %zu; beeps %ld; program ends %ld\n", c.colaMayor, c.pitidos,
              c.finales);
  std::printf("  allocations refused %ld, elements lost to them %ld\n", c.rechazos, c.perdidos);
}

}  // namespace
