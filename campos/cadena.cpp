// The chain of fields the desktop of campos carries: made with the desktop,
// appended to and cut by the field commands, destroyed with the desktop.
#include "miembros.h"
#include "ventanas.h"

using campos::Nodo;

namespace programa {

MiembrosDesk::MiembrosDesk(CDesk& d) : desk(d) {
  NBase = utils::Nuevo<Nodo>();
  if (NBase == nullptr) {
    utils::beep();
    CDesk::Terminate(1);
  }
  NTope = NBase;
}

MiembrosDesk::~MiembrosDesk() {
  for (Nodo* n = NBase->Next; n != nullptr;) {
    Nodo* siguiente = n->Next;
    delete n;
    n = siguiente;
  }
  delete NBase;
}

void MiembrosDesk::Agrega(Nodo* N) {
  NTope->Next = N;
  N->Prev = NTope;
  N->Next = nullptr;
  NTope = N;
  desk.Mem += N->_bytes;
  ++Campos;
}

Nodo* MiembrosDesk::Dato(int n) const {
  if (n < 1) return nullptr;
  Nodo* p = NBase->Next;
  for (int i = 1; i < n && p != nullptr; ++i) p = p->Next;
  return p;
}

void MiembrosDesk::Borra(int n) {
  Nodo* N = Dato(n);
  if (N == nullptr) return;
  N->Prev->Next = N->Next;
  if (N->Next != nullptr)
    N->Next->Prev = N->Prev;
  else
    NTope = N->Prev;
  desk.Mem -= N->_bytes;
  --Campos;
  delete N;
}

}  // namespace programa
