// The user of a random walk through a program's real event loop: presses,
// drags and releases over the whole screen (most of them on the bar, inside
// an open pull-down, on title bars, corners and buttons) and keys (arrows,
// Enter, Esc, the hot keys of the bar with Alt and of the items without it,
// function keys, Alt+function keys, anything else now and then). A walk is
// fixed by its seed.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "sesion.h"

// What a walk did, event by event.
struct Eventos {
  long eventos = 0, teclas = 0, pulsaciones = 0, arrastres = 0, sueltas = 0;
};

class Caminante {
 public:
  explicit Caminante(unsigned semilla) : semilla_(semilla), rng_(semilla) {}
  virtual ~Caminante() = default;

 protected:
  int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

  // The bar items and the hot keys of the menu, read once per session; the
  // button is up when a session starts.
  void Conoce(const Sesion& s) {
    barra_.clear();
    teclasBarra_.clear();
    teclasItem_.clear();
    pulsado_ = false;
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
    if (v.empty()) return plat::keys::kEsc;
    return v[static_cast<std::size_t>(Pick(static_cast<int>(v.size())))];
  }

  // A key at the desktop; a program's walk may add keys of its own.
  virtual void Tecla(plat::Headless& hl) {
    static constexpr unsigned char kMovimiento[] = {
        plat::keys::kUp,    plat::keys::kDown,  plat::keys::kLeft, plat::keys::kRight,
        plat::keys::kEnter, plat::keys::kSpace, plat::keys::kEsc};
    const int r = Pick(1000);
    if (r < 200) {
      hl.key(De(teclasBarra_), 0, true);
    } else if (r < 400) {
      hl.key(De(teclasItem_));
    } else if (r < 700) {
      hl.key(kMovimiento[Pick(sizeof kMovimiento)]);
    } else if (r < 850) {
      hl.key(plat::keys::kF(1 + Pick(10)));
    } else if (r < 880) {
      hl.key(plat::keys::kAltF(1 + Pick(10)), 0, true);
    } else if (r < 900) {
      // The keys that do the mouse's work on the windows: the previous
      // window (F6 is among the function keys), the help window, Shift
      // with an arrow, and moving and resizing by keyboard, whose arrows
      // and Enter or Esc come in the same go.
      const int k = Pick(4);
      if (k == 0) {
        hl.key(plat::keys::kShiftF(6));
      } else if (k == 1) {
        hl.key(plat::keys::kShiftF(1));
      } else if (k == 2) {
        hl.key(kMovimiento[Pick(4)], 0, false, true);
      } else {
        hl.key(plat::keys::kCtrlF(5));
        for (int n = Pick(7); n > 0; --n) hl.key(kMovimiento[Pick(4)], 0, false, Pick(2) == 0);
        hl.key(Pick(3) == 0 ? plat::keys::kEsc : plat::keys::kEnter);
      }
    } else if (r < 998) {
      // Any scan code, but Alt+Backspace, undo, which the walks leave to
      // the lesson's tests.
      const auto scan = static_cast<unsigned char>(1 + Pick(0x58));
      hl.key(scan, 0, Pick(4) == 0 && scan != plat::keys::kBackspace);
    } else {
      hl.key(plat::keys::scanOf('X'), 'x', r == 999);
    }
  }

  // A key while an operation's steps are shown: mostly on to their end,
  // now and then back, playing, a key they do not take, Alt+X.
  void TeclaEnPasos(plat::Headless& hl) {
    namespace keys = plat::keys;
    const int r = Pick(100);
    if (r < 40)
      hl.key(keys::kRight);
    else if (r < 55)
      hl.key(keys::kEnd);
    else if (r < 65)
      hl.key(keys::kEsc, 27);
    else if (r < 75)
      hl.key(keys::kLeft);
    else if (r < 80)
      hl.key(keys::kHome);
    else if (r < 85)
      hl.key(keys::kSpace, ' ');
    else if (r < 90)
      hl.key(Pick(2) == 0 ? 0x0D : 0x0C, Pick(2) == 0 ? '+' : '-');
    else if (r < 99)
      hl.key(static_cast<unsigned char>(1 + Pick(0x58)));
    else
      hl.key(keys::scanOf('X'), 'x', true);
  }

  // A scroll of the window on top: one of its keys, or the wheel turned
  // one to three notches either way anywhere on the screen. Only with the
  // button up, as the wheel's report says it is.
  void Desplaza(plat::Headless& hl) {
    static constexpr unsigned char kTeclas[] = {
        plat::keys::kUp,   plat::keys::kDown, plat::keys::kPgUp, plat::keys::kPgDn,
        plat::keys::kHome, plat::keys::kEnd,  plat::keys::kLeft, plat::keys::kRight};
    if (Pick(4) == 0)
      hl.wheel(1 + Pick(plat::kCols), 1 + Pick(plat::kRows),
               (Pick(2) == 0 ? -1 : 1) * (1 + Pick(3)));
    else
      hl.key(kTeclas[Pick(sizeof kTeclas)]);
  }

  // One event at the desktop: with the button up a press, a bare move or a
  // key (mostly a key while the menu is held for the keyboard); with it
  // held a drag step or the release.
  void Genera(Sesion& s, Eventos& c) {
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

// What a walk through a program with modal dialogs went through besides
// its events: the events given inside a dialog, the allocations refused,
// the times the program ended, the beeps.
struct EventosConDialogos : Eventos {
  long enDialogo = 0, rechazos = 0, finales = 0, pitidos = 0;
  long repetidas = 0;  // lines of the sessions' lessons replayed
  long enPasos = 0;    // events given while an operation's steps showed
};

// A walk through a program whose commands run modal dialogs. Each event is
// given at the desktop or, while a dialog waits for input, inside it; the
// program's watcher checks after every event, inside the dialogs too,
// where the program sleeps until the next one; an allocation is refused
// now and then. When the program ends (Alt+X, "Cerrar programa", Alt+F3
// with no window) the user starts it again. `Cifras` counts what the walk
// went through (an EventosConDialogos).
template <class Cifras>
class PaseoConDialogos : public Caminante {
 public:
  using Caminante::Caminante;

  // Walks `eventos` events; false at the first check that fails.
  bool Corre(long eventos, Cifras& c) {
    eventos_ = eventos;
    c_ = &c;
    Empieza();
    for (e_ = 0; e_ < eventos_ && !::testing::Test::HasFailure();) {
      Arma();
      Genera(*s_, c);
      dialogo_ = nullptr;
      const bool sigue = s_->Run() != 0;
      Cuenta();
      if (!sigue) {
        ++c.finales;
        Empieza();
        continue;
      }
      Revisa(false);
    }
    Termina();
    if (!::testing::Test::HasFailure()) return true;
    ADD_FAILURE() << "seed " << semilla_ << ", event " << e_;
    return false;
  }

 protected:
  // A session has started: the watcher reads what it watches.
  virtual void Lee() = 0;
  // The watcher's checks after an event; `enDialogo`: a dialog waits.
  virtual void Revisa(bool enDialogo) = 0;
  // One event in the dialog that waits, whose window is `w`; `nuevo`: the
  // first event in that dialog.
  virtual void EnDialogo(const CWnd& w, bool nuevo) = 0;
  // One event while an operation's steps are shown (TeclaEnPasos).
  void EnPasos() {
    TeclaEnPasos(*s_->hl);
    ++c_->enPasos;
  }

  // The session is about to end; and it has ended (the next one has not
  // started).
  virtual void Graba() {}
  virtual void Reproduce() {}

  std::unique_ptr<Sesion> s_;
  Cifras* c_ = nullptr;

 private:
  // The session, if any, ends: what it did is replayed.
  void Termina() {
    if (s_ == nullptr) return;
    s_->hl->onIdle = nullptr;
    Graba();
    s_.reset();
    Reproduce();
  }

  void Empieza() {
    Termina();
    s_ = std::make_unique<Sesion>();
    s_->Run();
    s_->barra = s_->Pantalla();
    Conoce(*s_);
    Lee();
    // A dialog waits for the next input: there the walk checks the last
    // event and gives the next one, or leaves the dialog once it is done.
    s_->hl->onIdle = [this] {
      Cuenta();
      if (e_ >= eventos_ || ::testing::Test::HasFailure()) {
        s_->hl->key(plat::keys::kEsc, 27);
        return;
      }
      Revisa(true);
      Arma();
      if (s_->desk->enPasos) {
        EnPasos();
        return;
      }
      const CWnd& w = *s_->desk->WndActiva;
      const bool nuevo = dialogo_ != &w || visto_ != w.Name;
      dialogo_ = &w;
      visto_ = w.Name;
      ++c_->enDialogo;
      EnDialogo(w, nuevo);
    };
  }

  // An allocation refused now and then, counted from the event's start.
  void Arma() {
    armada_ = Pick(100) == 0 ? 1 + Pick(4) : 0;
    s_->hl->failAllocation(armada_);
    pedidas_ = s_->hl->allocations;
    pitidos_ = s_->hl->beeps;
  }

  // The event is over: what it did.
  void Cuenta() {
    plat::Headless& hl = *s_->hl;
    c_->rechazos += armada_ > 0 && hl.allocations - pedidas_ >= armada_;
    hl.failAllocation(0);
    armada_ = 0;
    c_->pitidos += hl.beeps - pitidos_;
    pitidos_ = hl.beeps;
    ++c_->eventos;
    ++e_;
  }

  long e_ = 0, eventos_ = 0;
  long armada_ = 0, pedidas_ = 0;
  int pitidos_ = 0;
  const CWnd* dialogo_ = nullptr;  // the dialog seen last, and its title
  std::string visto_;
};

// The walks' lengths from the environment: SOAK_EVENTOS and SOAK_SEMILLA.
inline long Entorno(const char* nombre, long siNo) {
  const char* v = std::getenv(nombre);
  return v != nullptr && *v != '\0' ? std::atol(v) : siNo;
}

// The walks run with every test, and the walks that once found a fault
// (seed and length): each stays in its program's table once its fault is
// mended.
struct Caminata {
  unsigned semilla;
  long eventos;
};

// The long walk (make soak): SOAK_EVENTOS events in all (a million by
// default) in walks of 50000, from seed SOAK_SEMILLA (1001 by default) on,
// each walked by `camina(semilla, eventos)` until one fails; then the first
// line of figures: the seeds, the events of `c` and the time they took.
template <class Camina>
void CaminaLargo(const char* programa, const Eventos& c, Camina camina) {
  const long total = Entorno("SOAK_EVENTOS", 1000000);
  const auto primera = static_cast<unsigned>(Entorno("SOAK_SEMILLA", 1001));
  constexpr long kPorSemilla = 50000;
  const auto t0 = std::chrono::steady_clock::now();
  unsigned semilla = primera;
  for (long hechos = 0; hechos < total; hechos += kPorSemilla, ++semilla)
    if (!camina(semilla, std::min(kPorSemilla, total - hechos))) break;
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("soak %s: seeds %u to %u, %ld events in %.1f s (%.0f events/s)\n", programa, primera,
              semilla - 1, c.eventos, s, double(c.eventos) / s);
}

// The short walks of a program with dialogs, walked by `Paseo` one per
// entry of `caminatas` until one fails; then what every such walk must
// reach: the program ended and allocations refused. False when a walk
// failed.
template <class Paseo, class Cifras, std::size_t N>
bool CaminaCorto(const Caminata (&caminatas)[N], Cifras& c) {
  for (const Caminata& w : caminatas)
    if (!Paseo(w.semilla).Corre(w.eventos, c)) return false;
  EXPECT_GT(c.finales, 0);
  EXPECT_GT(c.rechazos, 0);
  EXPECT_GT(c.repetidas, 0);
  return true;
}

// The long walk of a program with dialogs (CaminaLargo, walked by
// `Paseo`), and its figures: the events, the program's own lines that
// `propias()` prints, then the beeps, the ends and the refusals.
template <class Paseo, class Cifras, class Propias>
void CaminaLargoConDialogos(const char* programa, Cifras& c, Propias propias) {
  CaminaLargo(programa, c,
              [&c](unsigned semilla, long eventos) { return Paseo(semilla).Corre(eventos, c); });
  std::printf("  events    presses %ld, drag steps %ld, releases %ld, keys %ld (%ld in dialogs)\n",
              c.pulsaciones, c.arrastres, c.sueltas, c.teclas, c.enDialogo);
  propias();
  std::printf("  beeps %ld; program ends %ld; allocations refused %ld; lesson lines replayed %ld\n",
              c.pitidos, c.finales, c.rechazos, c.repetidas);
  std::printf("  events while an operation's steps showed %ld\n", c.enPasos);
}
