// The steps of a scripted session for the out-of-memory sweeps: the user's
// actions, each queued for one step, what a refusal in a step must sound
// like, and what a run leaves after each step to compare a refusal against.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sesion.h"
#include "teclado.h"

inline const CMenu* Item(const Sesion& s, unsigned id) { return MenuItem(*s.desk, id); }

// The user's actions, each queued for one step.
using Accion = std::function<void(Sesion&)>;

inline Accion Tecla(unsigned char scan, bool alt = false) {
  return [=](Sesion& s) { s.hl->key(scan, 0, alt); };
}
// Alt and the hot key of a bar item.
inline Accion AbreMenu(unsigned id) {
  return [=](Sesion& s) {
    if (const CMenu* m = Item(s, id)) s.hl->key(m->FastKey, 0, true);
  };
}
// The hot key of an item of the open pull-down.
inline Accion Elige(unsigned id) {
  return [=](Sesion& s) {
    if (const CMenu* m = Item(s, id)) s.hl->key(m->FastKey);
  };
}
// The user's typing: characters, Enter, Esc.
inline Accion Escribe(std::string texto) {
  return [=](Sesion& s) { teclado::Teclea(*s.hl, texto); };
}
inline Accion Intro() {
  return [](Sesion& s) { teclado::Enter(*s.hl); };
}
inline Accion Escape() {
  return [](Sesion& s) { teclado::Esc(*s.hl); };
}
// Several actions in one step.
inline Accion Junto(std::vector<Accion> acciones) {
  return [=](Sesion& s) {
    for (const Accion& a : acciones) a(s);
  };
}
inline Accion Pulsa(int x, int y) {
  return [=](Sesion& s) { s.hl->mouse(x, y, true); };
}
inline Accion Mueve(int x, int y) { return Pulsa(x, y); }
inline Accion Suelta(int x, int y) {
  return [=](Sesion& s) { s.hl->mouse(x, y, false); };
}
// The button pressed on a bar item, or dragged onto an item of the open
// pull-down (where its box showed it).
inline Accion SobreItem(unsigned id) {
  return [=](Sesion& s) {
    if (const CMenu* m = Item(s, id)) s.hl->mouse(m->iX + 1, m->iY, true);
  };
}
inline Accion SueltaSobreItem(unsigned id) {
  return [=](Sesion& s) {
    if (const CMenu* m = Item(s, id)) s.hl->mouse(m->iX + 1, m->iY, false);
  };
}

// What a refusal during a step must sound like. Windows, the menu window,
// a pull-down's place and menu items are refused with a beep; a move, a
// resize, a zoom or a raise that cannot get memory leave things as they
// were, silently. Each program says what its own data does.
enum Aviso { kCalla, kPita };

// What a run leaves after each step, to compare a refusal against.
struct Huella {
  std::vector<unsigned> ventanas;       // identifiers, bottom up
  std::vector<std::string> contenidos;  // each window's title and content, bottom up
  unsigned char menu = 0;
  int pitidos = 0;
};

inline Huella HuellaDe(const Sesion& s) {
  Huella h{{}, {}, s.desk->OnMenu, s.hl->beeps};
  for (const CWnd* w = s.desk->WndBase->NextWnd; w != nullptr; w = w->NextWnd) {
    h.ventanas.push_back(w->_nID);
    const auto* contenido = reinterpret_cast<const char*>(w->Contenido);
    h.contenidos.push_back(std::string(w->Name) + "|" +
                           std::string(contenido, contenido + plat::kCellBytes));
  }
  return h;
}

// How a refusal in step k sounded that left the program's own data as the
// full run left it, judged from the traces of the two runs and the
// allocations each asked for in the step.
enum class Sonido {
  kAnunciado,    // a window, the menu or a dialog not made: heard
  kReintentado,  // asked for again by a later pass: a move is silent, the menu's window beeps
  kCallado,      // a move, a resize, a zoom or a raise: silent
};
inline Sonido JuzgaRechazo(std::size_t k, const Huella& esperada, const Huella& vista, long pedidas,
                           long pedidasCompleto) {
  const int extra = vista.pitidos - esperada.pitidos;
  // Something not made shows in what is open or what it holds, or in
  // fewer allocations (a dialog that could not open asks for nothing
  // more). The menu window is refused twice over: by the window manager
  // and by the menu, each with its beep.
  if (k == 0 || vista.ventanas != esperada.ventanas || vista.contenidos != esperada.contenidos ||
      vista.menu != esperada.menu || pedidas < pedidasCompleto) {
    EXPECT_GE(extra, 1) << "step " << k << ": a window, a dialog or the menu did not open, unheard";
    return Sonido::kAnunciado;
  }
  if (pedidas > pedidasCompleto) {
    EXPECT_LE(extra, 2) << "step " << k;
    return Sonido::kReintentado;
  }
  EXPECT_EQ(extra, 0) << "step " << k << ": a silent refusal beeped";
  return Sonido::kCallado;
}

// A run of a scripted session: a trace after start-up and after each step,
// the allocations asked for in each step (start-up first) and in all, and
// the step in which the refused one was asked (0: start-up; -1: never).
template <class Rastro>
struct Recorrido {
  std::vector<Rastro> rastros;
  std::vector<long> pedidasPorPaso;
  long pedidas = 0;
  long pasoDelRechazo = -1;
};

// Runs a script of `pasos` steps on `s`, started with allocation `falla`
// refused (0: none), after the first pass of its loop. `paso(s, k)`
// queues step k's input (k from 1) and names it; after start-up and after
// the program has taken each step, `mira(s, k, aqui)` checks it and gives
// its trace (`aqui`: the refused allocation was asked for in that step).
// The program must go on to the end and close on Alt+X.
template <class Rastro, class Paso, class Mira>
Recorrido<Rastro> CorreGuion(Sesion& s, long falla, std::size_t pasos, Paso paso, Mira mira) {
  Recorrido<Rastro> r;
  s.Run();
  long antes = 0;
  const auto termina = [&](long k) {
    if (falla > 0 && r.pasoDelRechazo < 0 && s.Pedidas() >= falla) r.pasoDelRechazo = k;
    r.pedidasPorPaso.push_back(s.Pedidas() - antes);
    r.rastros.push_back(mira(s, k, r.pasoDelRechazo == k));
    antes = s.Pedidas();
  };
  termina(0);
  for (std::size_t k = 1; k <= pasos; ++k) {
    SCOPED_TRACE(paso(s, k));
    EXPECT_NE(s.Run(), 0) << "the program ended";
    termina(static_cast<long>(k));
    if (::testing::Test::HasFailure()) return r;
  }
  r.pedidas = s.Pedidas();
  s.hl->key(plat::keys::scanOf('X'), 'x', true);
  EXPECT_EQ(s.Run(), 0) << "Alt+X did not end the program";
  return r;
}

// The sweep: `corre(0)` runs the script in full, then `corre(n)` runs it
// once for each allocation n the full run asked for, with that one
// refused. Up to the step where it was asked the refused run was the full
// one, so `juzga(k, completo, visto)` judges what the refusal did in that
// step k from the two runs.
template <class Rastro, class Corre, class Juzga>
void Barre(Corre corre, Juzga juzga) {
  const Recorrido<Rastro> completo = corre(0);
  ASSERT_FALSE(::testing::Test::HasFailure()) << "the script itself fails";
  ASSERT_GT(completo.pedidas, 0);
  for (long n = 1; n <= completo.pedidas; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " refused");
    const Recorrido<Rastro> r = corre(n);
    if (::testing::Test::HasFailure()) return;
    ASSERT_GE(r.pasoDelRechazo, 0) << "the allocation was never asked for";
    juzga(static_cast<std::size_t>(r.pasoDelRechazo), completo, r);
    if (::testing::Test::HasFailure()) return;
  }
}
