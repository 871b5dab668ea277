// What campos does to its fields, as records: the field dialogs build one
// and hand it to `Aplica`; nothing else changes the fields or the memory.
// Each reads and writes as one line, the type, name and value as they are
// typed in "Nuevo dato":
//
//   nuevo int x -5             a field declared
//   nuevo "char [6]" s hola    (an array's type, with its blank, in quotes)
//   borrar 2                   field number 2 deleted
#pragma once

#include <string>
#include <string_view>
#include <variant>

class CDesk;

namespace programa {
struct MiembrosDesk;
}

namespace campos {

struct Declara {
  int tipo;            // type code, 1 to 20
  int size;            // elements (a char array sized by its text: its length and one)
  std::string nombre;  // as typed, without the blank the field keeps after it
  std::string valor;   // the value text as typed
  bool operator==(const Declara&) const = default;
};
struct Borra {
  int numero;  // 1 to the number of fields, in order of creation
  bool operator==(const Borra&) const = default;
};

using Operacion = std::variant<Declara, Borra>;

// Applies `op`: false, with nothing changed, when a new field does not fit
// in the memory or among the fields, its name is taken, or there is no
// memory for it, and when there is no field with that number.
bool Aplica(CDesk& d, const Operacion& op);

std::string Texto(const Operacion& op);
// The operation a line gives, its type, name and value read as the
// dialog's steps read what is typed; false, with `error` saying why, when
// it is not one.
bool Lee(std::string_view linea, Operacion& op, std::string& error);

// Applies `op` and keeps it in the lesson when it did something (the
// commands beep when it did not); in step mode it is then shown as its
// steps. The windows are the caller's to draw.
bool Realiza(CDesk& d, const Operacion& op);

// Replays `op`: applied and kept as the dialog that makes it does, and the
// windows drawn again as after that dialog.
void Repite(CDesk& d, const Operacion& op);

// Why `op` was not done to the fields as they are: 24 fields already, a
// name taken, too few free bytes, no field of that number, no memory.
std::string PorQueNo(CDesk& d, const Operacion& op);

// Reads a line and does the record it gives, quietly or as the dialog
// draws it: what is wrong with the line (also a record that could not be
// done: a name taken), or an empty text once it was done.
std::string AplicaLinea(CDesk& d, std::string_view linea);
std::string RepiteLinea(CDesk& d, std::string_view linea);

}  // namespace campos
