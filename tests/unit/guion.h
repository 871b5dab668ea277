// The steps of a scripted session for the out-of-memory sweeps: the user's
// actions, each queued for one step, what a refusal in a step must sound
// like, and what a run leaves after each step to compare a refusal against.
#pragma once

#include <functional>
#include <vector>

#include "sesion.h"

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
  std::vector<unsigned> ventanas;  // identifiers, bottom up
  unsigned char menu = 0;
  int pitidos = 0;
};

inline Huella HuellaDe(const Sesion& s) {
  Huella h{{}, s.desk->OnMenu, s.hl->beeps};
  for (const CWnd* w = s.desk->WndBase->NextWnd; w != nullptr; w = w->NextWnd)
    h.ventanas.push_back(w->_nID);
  return h;
}

