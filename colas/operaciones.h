// What colas does to its boxes, as records: each menu command that changes
// a box builds one and hands it to `Aplica`; nothing else changes the
// boxes. Each reads and writes as one line:
//
//   insertar 1 3          an element of level 3 into box 1 ("Nivel 3")
//   extraer 1             the oldest of the highest level out of box 1
//   vaciar 1              box 1 emptied; "vaciar todas" empties the five
//   aleatorio 2:3 5:1     random elements, box and level as they were drawn
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class CDesk;
class CWnd;

namespace programa {
struct MiembrosDesk;
}

namespace colas {

struct Inserta {
  int caja;   // 1 to 5
  int nivel;  // 1 to 3
  bool operator==(const Inserta&) const = default;
};
struct Extrae {
  int caja;
  bool operator==(const Extrae&) const = default;
};
// Box 0: all five.
struct Vacia {
  int caja;
  bool operator==(const Vacia&) const = default;
};
// Elements drawn by the random generator, in the order drawn; applying
// them moves the generator on as drawing them did, two numbers each. An
// element that found no memory is kept as lost (box 0, written "-"): it
// moves the generator on and adds nothing.
struct Aleatorios {
  struct Elemento {
    int caja;  // 0: lost
    int nivel;
    bool operator==(const Elemento&) const = default;
  };
  std::vector<Elemento> elementos;  // 1 to kMaximo
  static constexpr int kMaximo = 20;
  bool operator==(const Aleatorios&) const = default;
};

using Operacion = std::variant<Inserta, Extrae, Vacia, Aleatorios>;

// `n` random elements drawn from the generator's state now (which moves
// on only when they are applied).
Aleatorios Sortea(const programa::MiembrosDesk& m, int n);

// Applies `op` to the boxes, and gives what it did as a record: `op`, its
// random elements that found no memory marked lost; nothing when it
// changed nothing (an element without memory for it, an extraction from a
// box without elements, which beeps, boxes emptied that were empty).
std::optional<Operacion> Aplica(CDesk& d, const Operacion& op);

std::string Texto(const Operacion& op);
// The operation a line gives; false, with `error` saying why, when it is
// not one.
bool Lee(std::string_view linea, Operacion& op, std::string& error);

// Applies `op` and keeps what it did in the lesson, when it did something.
void Realiza(CDesk& d, const Operacion& op);

// What the commands do with an operation, and what replaying one does: the
// boxes window brought to the top, the operation applied (and kept in the
// lesson as what it did, when it did something; in step mode shown as its
// steps first), and the boxes drawn again once.
void Repite(CDesk& d, const Operacion& op);

// The boxes drawn again in their window `cajas` (null: none), as every
// command that changes them ends.
void PintaCajas(CDesk& d, CWnd* cajas);

// Why `op` was not done to the boxes as they are: nothing to take out,
// nothing to empty, no memory.
std::string PorQueNo(CDesk& d, const Operacion& op);

// Reads a line and does the record it gives, quietly or as the command
// draws it: what is wrong with the line (also a record that could not be
// done: a box with nothing to take out), or an empty text once it was done.
std::string AplicaLinea(CDesk& d, std::string_view linea);
std::string RepiteLinea(CDesk& d, std::string_view linea);

}  // namespace colas
