// What arboles does to its clients and invoices, as records: the commands
// ask through the form and build one, and `Aplica` carries it out; nothing
// else changes the tree, its invoices or the last name searched. Each
// reads and writes as one line, the texts as they are typed in the form:
//
//   cliente "Ana Perez" "Calle 5"             a client made
//   factura "Ana Perez" A-1 Tornillos 2,50 3 03/01/2027
//                                             an invoice made for a client
//   modificar "Ana Perez" "Ana Gil" "Calle 6" a client's name and address
//   buscar cliente "Ana Gil"                  a client looked up by name
//   borrar factura 3                          invoice number 3 removed
//   buscar factura 3                          its print-out shown
//   borrar cliente "Ana Gil"                  a client without invoices removed
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "arbol.h"

class CDesk;

namespace arboles {

struct Cliente {
  std::string nombre, direccion;
  bool operator==(const Cliente&) const = default;
};
struct Factura {
  std::string cliente, codigo, descripcion;
  std::uint32_t precio = 0;   // cents
  std::int16_t cantidad = 0;  // 0 to 32767
  date fecha{};               // the day it was made
  bool operator==(const Factura& o) const {
    return cliente == o.cliente && codigo == o.codigo && descripcion == o.descripcion &&
           precio == o.precio && cantidad == o.cantidad && fecha.da_year == o.fecha.da_year &&
           fecha.da_mon == o.fecha.da_mon && fecha.da_day == o.fecha.da_day;
  }
};
// A client's new name and address ("Consultar", when changed).
struct Modifica {
  std::string nombre, nuevo, direccion;
  bool operator==(const Modifica&) const = default;
};
// A client looked up: what the tree window shows the way to.
struct BuscaCliente {
  std::string nombre;
  bool operator==(const BuscaCliente&) const = default;
};
struct BorraFactura {
  int numero;  // -32768 to 32767, not 0
  bool operator==(const BorraFactura&) const = default;
};
// A client taken out of the tree (Supr); one with invoices is not.
struct BorraCliente {
  std::string nombre;
  bool operator==(const BorraCliente&) const = default;
};
// An invoice looked up by number ("Buscar factura"): it changes nothing,
// so it is never kept in the lesson, but a lesson may show one.
struct BuscaFactura {
  int numero;
  bool operator==(const BuscaFactura&) const = default;
};

using Operacion =
    std::variant<Cliente, Factura, Modifica, BuscaCliente, BorraFactura, BuscaFactura, BorraCliente>;

// How an operation ended.
enum class Desenlace {
  kHecho,
  kYaExiste,   // a client of that name exists already
  kNoExiste,   // no client of that name, or no invoice of that number
  kOtroNombre, // the new name is another client's
  kConFacturas, // the client to remove has invoices
  kNoHecho,    // no memory, or the numbers are used up (that beeped)
};
struct Hecho {
  Desenlace desenlace;
  // The client made, found or changed; one removed is out of the tree,
  // readable until the next removal.
  tree::nodo* cliente = nullptr;
};

// Applies `op` to the tree. Whatever the end, the names it searched for
// are searched (the last is the one the tree window shows the way to);
// nothing else changes unless it is done.
Hecho Aplica(CDesk& d, const Operacion& op);

std::string Texto(const Operacion& op);
// The operation a line gives, its texts and numbers taken as the form
// takes them; false, with `error` saying why, when it is not one.
bool Lee(std::string_view linea, Operacion& op, std::string& error);

// Applies `op` and keeps it in the lesson: whole when it was done, else
// as the search it left behind. A search followed by an operation that
// starts with the same search is kept as that operation alone. In step
// mode the operation is then shown as its steps.
Hecho Realiza(CDesk& d, const Operacion& op);

// Replays `op`: applied and kept as the command that makes it does, and
// the windows drawn again as after that command.
void Repite(CDesk& d, const Operacion& op);

// Why `op` was not done to the clients as they are: a name taken, no such
// client or invoice, the numbers used up, no memory; empty for a search
// (the lesson keeps a search repeated once).
std::string PorQueNo(CDesk& d, const Operacion& op);

// Reads a line and does the record it gives, quietly or as the command
// draws it: what is wrong with the line (also a record that could not be
// done: a client that exists already), or an empty text once it was done.
std::string AplicaLinea(CDesk& d, std::string_view linea);
std::string RepiteLinea(CDesk& d, std::string_view linea);

// The lesson's line is a search, which changes what the tree window shows
// and no data.
bool SoloMira(std::string_view linea);

// The list windows drawn again as after the command that makes `op`: the
// client list after a client made, both lists after any other change, none
// after a search.
void MuestraListas(CDesk& d, const Operacion& op);

}  // namespace arboles
