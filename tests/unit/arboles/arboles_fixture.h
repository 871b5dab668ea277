// The arboles desktop after start-up, for tests that run its dialogs: a
// script of what the user does each time a dialog sleeps, and checks of
// exact cells.
#pragma once

#include <pthread.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "arbol.h"
#include "arranque.h"
#include "fixture.h"
#include "miembros.h"
#include "teclado.h"

// Attributes as background * 16 + foreground.
inline constexpr unsigned char A(int fg, int bg) {
  return static_cast<unsigned char>(bg * 16 + fg);
}

// A row of a cell buffer: its characters from x0 on, and each cell's attribute.
inline void ExpectCells(const unsigned char* buf, int x0, int y, const std::string& chars,
                        unsigned char a) {
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const int x = x0 + static_cast<int>(i);
    const unsigned char* c = buf + plat::cellOffset(x, y);
    EXPECT_EQ(c[0], static_cast<unsigned char>(chars[i])) << "(" << x << "," << y << ")";
    EXPECT_EQ(c[1], a) << "(" << x << "," << y << ") '" << chars[i] << "'";
  }
}

// Runs `f` on a thread with a stack of `bytes`: an operation that recursed
// once per level of a deep chain would overflow it.
template <class F>
inline void EnPilaPequena(std::size_t bytes, F f) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, bytes);
  pthread_t hilo;
  auto trampolin = [](void* p) -> void* {
    (*static_cast<F*>(p))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&hilo, &attr, trampolin, &f), 0);
  pthread_join(hilo, nullptr);
  pthread_attr_destroy(&attr);
}

// Two-character names over 190 letters, in increasing byte order.
inline std::string NombreEnCadena(int i) {
  return {static_cast<char>(33 + i / 190), static_cast<char>(33 + i % 190)};
}

// The clients `primero` to `primero` + n - 1 of NombreEnCadena, numbered
// in the order typed, hung as the chain that typing them in increasing (or
// decreasing) order makes, without the time inserting each at the end of
// the chain takes.
inline void Cadena(tree& t, int n, bool creciente, int primero = 0) {
  tree::nodo* fondo = nullptr;
  for (int i = 0; i < n; ++i) {
    const int k = primero + (creciente ? i : n - 1 - i);
    tree::nodo* c = t.maketree(NombreEnCadena(k).c_str(), "dir");
    ASSERT_NE(c, nullptr);
    (fondo == nullptr ? t.raiz : creciente ? fondo->right : fondo->left) = c;
    fondo = c;
  }
}

// The program's desktop after start-up, with a dialog run by a script.
class ArbolesTest : public ConBucle<DeskTest> {
 protected:
  void SetUp() override {
    DeskTest::SetUp();
    hl.hour = 9, hl.minute = 5, hl.second = 7;
    hl.year = 1998, hl.month = 3, hl.day = 5;
    arranque::Inicia(*desk);
    desk->PintaReloj();
    reposo = ScreenNow();
    hl.spinLimit = 100000;
  }

  // What the user does each time the dialog sleeps with nothing queued,
  // one step a sleep. A dialog that still waits when the steps ran out
  // fails the test instead of hanging it.
  using Paso = std::function<void()>;
  void Guion(std::vector<Paso> pasos) {
    pasos_ = std::move(pasos);
    siguiente_ = 0;
    hl.onIdle = [this] {
      if (siguiente_ >= pasos_.size()) throw std::runtime_error("the dialog waits for more input");
      pasos_[siguiente_++]();
    };
  }
  bool GuionAcabado() const { return siguiente_ == pasos_.size(); }

  void Tecla(unsigned char scan, unsigned char ascii = 0, bool alt = false) {
    hl.key(scan, ascii, alt);
  }
  void Tecla(plat::Key k) { hl.key(k.scan, k.ascii, k.alt, k.shift); }
  void Escribe(const std::string& s) {
    for (char c : s) hl.key(plat::keys::scanOf('Q'), static_cast<unsigned char>(c));
  }
  void Raton(int x, int y, bool izquierdo) { hl.mouse(x, y, izquierdo); }

  CWnd* Dlg() const { return Win(ID_DIALOGO); }
  std::string Texto(int y, int x0, int x1) const { return hl.row(y, x0, x1); }

  // The status line while a dialog is up: the clock, then blank from
  // column 10 in the menu's colours.
  void ExpectEstadoEnDialogo(const char* reloj) {
    EXPECT_EQ(Texto(25, 2, 9), reloj);
    ExpectCells(scr(), 10, 25, std::string(71, ' '), A(utils::BLACK, utils::LIGHTGRAY));
  }
  // The dialog is gone: the status line at rest and the desktop as it was.
  void ExpectCerrado() {
    EXPECT_EQ(Dlg(), nullptr);
    ExpectEstadoEnReposo();
    EXPECT_TRUE(ScreenNow().LooksLike(reposo, 2, 24));
  }
  // Back at rest: the key hints again, and everything else as before.
  void ExpectEstadoEnReposo() {
    for (int x = 10; x <= 80; ++x) {
      EXPECT_EQ(hl.ch(x, 25), reposo.ch(x, 25)) << x;
      const unsigned char visible = hl.ch(x, 25) == ' ' ? 0xF0 : 0xFF;  // a blank's colour
      EXPECT_EQ(hl.attr(x, 25) & visible, reposo.attr(x, 25) & visible) << x;
    }
  }

  Buffer reposo;  // the screen at rest, before any dialog

 private:
  std::vector<Paso> pasos_;
  std::size_t siguiente_ = 0;
};
