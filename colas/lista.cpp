/*
 * Keeps one box's elements in a doubly linked list and paints them as a column of text cells. New
 * nodes go on at `actual`, and a removal scans from `base`, so list order is age order. `draw`
 * walks the same links and leaves each row to the Pinta functions.
 */
#include "lista.h"

#include <cstdio>

#include "utils.h"

using namespace utils;

lista::~lista() { vacia(); }

void lista::push(std::int16_t nivel) {
  nodo* n = Nuevo<nodo>();
  if (n == nullptr) return;
  n->nivel = nivel;
  // The old tail is linked both ways before `actual` moves; in an empty list the node becomes
  // `base` as well.
  n->prev = actual;
  if (actual != nullptr)
    actual->next = n;
  else
    base = n;
  actual = n;
  ++cuantos_;
}

void lista::pop() {
  std::int16_t maxlev = 0;
  for (nodo* p = base; p != nullptr; p = p->next)
    if (p->nivel > maxlev) maxlev = p->nivel;
  if (maxlev == 0) {
    beep();
    return;
  }
  // The scan from the head stops at the first match, hence the oldest: levels 2, 3, 1, 3 lose the
  // second element.
  nodo* p = base;
  while (p->nivel != maxlev) p = p->next;
  (p->prev != nullptr ? p->prev->next : base) = p->next;
  (p->next != nullptr ? p->next->prev : actual) = p->prev;
  delete p;
  --cuantos_;
}

void lista::vacia() {
  while (base != nullptr) {
    // `next` is read before the delete, since the node is gone afterwards.
    nodo* next = base->next;
    delete base;
    base = next;
  }
  actual = nullptr;
  cuantos_ = 0;
}

void lista::draw(std::int16_t c, unsigned char* screen, int desde) {
  if (c != 0) {
    lugar = static_cast<std::int16_t>(LugarDe(c));
    PintaCabecera(c, screen);
  }
  const nodo* p = base;
  for (int i = 0; i < desde && p != nullptr; ++i) p = p->next;
  // Rows without an element are painted too, which erases what a longer list left there.
  for (int y = 3; y <= 24; ++y) {
    if (p != nullptr) {
      PintaElemento(lugar, y, p->nivel, screen);
      p = p->next;
    } else {
      PintaHueco(lugar, y, screen);
    }
  }
}

void PintaCabecera(std::int16_t c, unsigned char* screen) {
  const int lugar = LugarDe(c);
  print(lugar - 1, 1, "CAJA:", WHITE, BLUE, screen);
  print(lugar, 2, '(', WHITE, BLUE, screen);
  print(lugar + 1, 2, dectostr(c), LIGHTCYAN, BLUE, screen);
  print(lugar + 2, 2, ')', WHITE, BLUE, screen);
}

void PintaElemento(int lugar, int y, std::int16_t nivel, unsigned char* screen, bool luz) {
  const int fondo = luz ? RED : BLUE;
  print(lugar, y, '[', luz ? WHITE : LIGHTGREEN, fondo, screen);
  print(lugar + 1, y, dectostr(nivel), luz ? WHITE : YELLOW, fondo, screen);
  print(lugar + 2, y, ']', luz ? WHITE : LIGHTGREEN, fondo, screen);
}

void PintaHueco(int lugar, int y, unsigned char* screen) {
  print(lugar, y, "   ", WHITE, BLUE, screen);
}

const char* dectostr(std::int16_t num) {
  static char texto[8];
  std::snprintf(texto, sizeof texto, "%d", num);
  return texto;
}
