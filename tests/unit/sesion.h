// One life of a program on a headless platform of its own, started as main
// starts it: what the random walks and the out-of-memory sweeps drive, and
// the menu's coherence they check after each step.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "arranque.h"
#include "fixture.h"
#include "headless.h"
#include "paso_a_paso.h"

class Sesion {
 public:
  // `falla`: the allocation, counted from start-up, that is refused (0: none);
  // `plataforma`: a headless platform of the test's own, if any.
  explicit Sesion(long falla = 0, std::unique_ptr<plat::Headless> plataforma = nullptr)
      : hl(plataforma ? std::move(plataforma) : std::make_unique<plat::Headless>()) {
    plat::install(hl.get());
    ResetMouseState();
    desk = std::make_unique<CDesk>();
    fondo = Pantalla();
    hl->failAllocation(falla);
    base = hl->allocations;
    arranque::Inicia(*desk);
    barra = Pantalla();
    hl->spinLimit = 100000;
  }
  ~Sesion() {
    desk.reset();
    plat::install(nullptr);
  }
  Sesion(const Sesion&) = delete;
  Sesion& operator=(const Sesion&) = delete;

  // The passes the program runs before it sleeps; 0 when it ended.
  unsigned char Run() { return arranque::Pasadas(*desk); }
  Buffer Pantalla() const { return ScreenOf(*hl); }
  // Allocations asked for since start-up began.
  long Pedidas() const { return hl->allocations - base; }

  std::unique_ptr<plat::Headless> hl;  // outlives the desktop
  std::unique_ptr<CDesk> desk;
  Buffer fondo;  // the desktop before any window opened
  Buffer barra;  // the screen right after start-up: its bar and status line
  long base = 0;
};

// The menu in one of its three states (its window checked by
// ExpectDesktopInPlace). At rest with the button up an active menu is held
// for the keyboard; with the button held it follows the mouse.
inline void ExpectMenuCoherente(const Sesion& s, bool pulsado) {
  const CDesk& d = *s.desk;
  if (d.OnMenu == 0) {
    ASSERT_EQ(d.MenuActive, nullptr);
    ASSERT_EQ(d.MenuParent, nullptr);
    ASSERT_EQ(d.ActiveMenuItem, 0);
    ASSERT_EQ(d.ParentMenuItem, 0);
    const Buffer ahora = s.Pantalla();
    // The status line shows the mark of step mode while it is on.
    Buffer barra = s.barra;
    pasoapaso::Marca(barra.bytes, d.pasoAPaso, d.MenuBase->FGColor, d.MenuBase->BGColor);
    ASSERT_TRUE(ahora.LooksLike(s.barra, 1, 1)) << "the bar is not as it was";
    ASSERT_TRUE(ahora.LooksLike(barra, plat::kRows, plat::kRows))
        << "the status line is not as it was";
    return;
  }
  ASSERT_EQ(d.LOCK, pulsado ? 0 : 1) << "menu mode does not match the button";
  if (d.ParentMenuItem != 0) {
    ASSERT_NE(d.MenuParent, nullptr);
    ASSERT_EQ(d.MenuParent->_nID, d.ParentMenuItem);
    ASSERT_EQ(d.MenuParent->_nLevel, 1);
  }
  if (d.ActiveMenuItem != 0) {
    ASSERT_NE(d.MenuActive, nullptr);
    ASSERT_EQ(d.MenuActive->_nID, d.ActiveMenuItem);
    ASSERT_EQ(d.MenuActive->nParent, d.ParentMenuItem);
  }
}

// The cell that has the focus lies on what has it: the lit pull-down item,
// the open bar item, else inside the window on top, else on the bar.
inline void ExpectFocoEnSuSitio(const Sesion& s) {
  const CDesk& d = *s.desk;
  int x = 0, y = 0;
  d.Foco(x, y);
  const CWnd* caja = d.MenuWindow();
  if (d.OnMenu != 0 && d.MenuActive != nullptr && caja != nullptr && caja->FirstMenu == 0) {
    ASSERT_EQ(y, d.MenuActive->iY) << "the focus is not on the lit item";
    ASSERT_GE(x, d.MenuActive->iX);
    ASSERT_LT(x, d.MenuActive->iX + d.MenuActive->iAncho);
    return;
  }
  const CWnd* w = caja != nullptr ? caja->PrevWnd : d.WndActiva;
  if ((d.OnMenu != 0 && d.MenuParent != nullptr) || w == d.WndBase) {
    ASSERT_EQ(y, 1) << "the focus is not on the bar";
    return;
  }
  ASSERT_TRUE(x >= w->iX && x < w->iX + w->iAncho && y >= w->iY && y < w->iY + w->iAlto)
      << "the focus (" << x << "," << y << ") is outside the window on top, " << w->Name;
}

// The menu in its state and the window stack linked; with the menu closed
// the screen below the bar is the windows painted bottom to top. (An open
// menu draws its items outside any window, and the window it made
// inactive keeps its active frame on the screen.)
inline void ExpectMenuYVentanas(const Sesion& s, bool pulsado) {
  ExpectMenuCoherente(s, pulsado);
  if (::testing::Test::HasFatalFailure()) return;
  ExpectFocoEnSuSitio(s);
  if (::testing::Test::HasFatalFailure()) return;
  if (s.desk->OnMenu == 0)
    ExpectStackSettled(*s.desk, s.fondo, s.Pantalla(), 2, plat::kRows - 1);
  else
    ExpectStackLinked(*s.desk);
}
