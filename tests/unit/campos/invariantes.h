// What holds of campos's simulated memory between commands, checked by the
// tests and by the fuzz target alike.
#pragma once

#include <string>
#include <vector>

#include "miembros.h"
#include "nodo.h"
#include "ventanas.h"

namespace campos_prueba {

// The one value pointer that holds storage (1 to 10), 0 for none, -1 for
// more than one.
inline int PunteroLleno(const campos::Valores& v) {
  const void* p[] = {v.Valor1, v.Valor2, v.Valor3, v.Valor4, v.Valor5,
                     v.Valor6, v.Valor7, v.Valor8, v.Valor9, v.Valor10};
  int lleno = 0;
  for (int i = 0; i < 10; ++i)
    if (p[i] != nullptr) lleno = lleno == 0 ? i + 1 : -1;
  return lleno;
}

// What is wrong, or an empty text. The blocks of the fields and of the
// stack are 1 to 60, each once; the stack is descending; Mem is the
// fields' bytes and 60 - tope; Campos counts the chain, which is well
// linked; each field holds its blocks and its value under the pointer of
// its type, and a char array ends in a zero.
inline std::string ProblemaDelModelo(const CDesk& d) {
  using namespace campos;
  const auto mal = [](const std::string& que, int n = 0) { return que + " " + std::to_string(n); };
  if (pila[0] != 0) return "stack entry 0 is not 0";
  if (tope < 0 || tope > kBloques) return mal("tope out of range:", tope);
  std::vector<int> vistos(kBloques + 1, 0);
  for (int i = 1; i <= tope; ++i) {
    if (pila[i] < 1 || pila[i] > kBloques) return mal("stack entry out of range at", i);
    ++vistos[static_cast<std::size_t>(pila[i])];
    if (i > 1 && pila[i - 1] <= pila[i]) return mal("the stack is not descending at", i);
  }
  if (d.Miembros().NBase->Prev != nullptr || PunteroLleno(*d.Miembros().NBase) != 0)
    return "the chain's head is not empty";
  int campos = 0, bytes = 0;
  const Nodo* ultimo = d.Miembros().NBase;
  for (const Nodo* n = d.Miembros().NBase->Next; n != nullptr; ultimo = n, n = n->Next) {
    ++campos;
    if (campos > kMaxCampos) return "more than 24 fields";
    if (n->Prev != ultimo) return mal("a broken link before field", campos);
    if (n->_tipo < 1 || n->_tipo > 20 || n->_size < 1 ||
        n->_bytes != TipoDe(n->_tipo).bytes * n->_size)
      return mal("the type, count or bytes are wrong in field", campos);
    if (!n->IsOK()) return mal("no blocks in field", campos);
    if (PunteroLleno(*n) != Escalar(n->_tipo))
      return mal("the value is not under its type's pointer in field", campos);
    if ((n->_tipo == 11 || n->_tipo == 12) && n->Bytes()[n->_bytes - 1] != 0)
      return mal("no final zero in field", campos);
    for (int k = 0; k < n->_bytes; ++k) {
      if (n->BLK[k] < 1 || n->BLK[k] > kBloques)
        return mal("a block out of range in field", campos);
      ++vistos[static_cast<std::size_t>(n->BLK[k])];
    }
    bytes += n->_bytes;
  }
  if (d.Miembros().NTope != ultimo) return "NTope is not the last field";
  for (int b = 1; b <= kBloques; ++b)
    if (vistos[static_cast<std::size_t>(b)] != 1) return mal("not held exactly once: block", b);
  if (d.Mem != bytes) return mal("Mem is not the fields' bytes:", d.Mem);
  if (d.Mem != kBloques - tope) return mal("Mem is not 60 - tope:", d.Mem);
  if (d.Miembros().Campos != campos)
    return mal("Campos does not count the chain:", d.Miembros().Campos);
  return "";
}

}  // namespace campos_prueba
