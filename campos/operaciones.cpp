// campos's operations: applied to the fields and the memory, written and
// read as lines.
#include "operaciones.h"

#include <cstdio>
#include <string>
#include <vector>

#include "demostracion.h"
#include "leccion.h"
#include "miembros.h"
#include "pasos.h"
#include "valor.h"
#include "ventanas.h"
#include "vistas.h"

using namespace utils;

namespace campos {

using leccion::Casos;

namespace {

// Types `texto` into a step as the keyboard would, then Enter: true when
// the step takes every character and accepts the whole.
bool Teclea(Paso& p, std::string_view texto) {
  // Clearing the step first drops whatever an earlier text left in it. A key the dialog would
  // silently ignore fails here just as a beep does, so a line can't pass with characters missing.
  p.Reinicia();
  for (const char c : texto)
    if (p.Tecla(static_cast<unsigned char>(c)) != Efecto::kAcepta) return false;
  // Fin also works out the type code, count and final text, so a step's getters are read only
  // after this returns true.
  return p.Fin() == 0;
}

// The type as the type step shows it: the scalar's name, and for an array
// its count in brackets.
std::string TextoTipo(int tipo, int size) {
  // The count is the final one: "char []" holding hola is written "char [5]", which read back
  // leaves room for exactly those 4 characters and the zero.
  std::string t = TipoDe(tipo).nombre;
  if (EsArreglo(tipo)) t += " [" + std::to_string(size) + "]";
  return t;
}

// Every check and allocation comes before the chain is touched, so a false return leaves the
// fields and `Mem` as they were.
bool Crea(CDesk& d, const Declara& o) {
  programa::MiembrosDesk& m = d.Miembros();
  // The chain's head is not a field, so the name is compared from the node after it.
  PasoNombre nombre(m.NBase->Next);
  if (!Teclea(nombre, o.nombre)) return false;
  PasoValor texto(o.tipo, o.size);
  if (!Teclea(texto, o.valor)) return false;
  const int bytes = TipoDe(o.tipo).bytes * o.size;
  // Filling the memory exactly is allowed: with 54 of 60 bytes used, a 6-byte field still fits.
  if (d.Mem + bytes > kBloques || m.Campos + 1 > kMaxCampos) return false;
  Valores valor;
  if (!valor.Reserva(Escalar(o.tipo), o.size)) return false;
  // The step's text is stored rather than `o.valor`, because Fin drops an array's trailing ",":
  // "1,2," is kept as "1,2".
  Guarda(o.tipo, texto.Texto(), o.size, valor.Bytes());
  campos::Nodo* n = utils::Nuevo<campos::Nodo>(o.tipo, nombre.Nombre().c_str(), o.size, bytes);
  if (n == nullptr || !n->IsOK()) {
    delete n;
    return false;
  }
  valor.Pasa(*n);
  m.Agrega(n);
  return true;
}

}  // namespace

bool Aplica(CDesk& d, const Operacion& op) {
  return std::visit(Casos{[&](const Declara& o) { return Crea(d, o); },
                          [&](const Borra& o) {
                            // Numbers follow creation order, so a deletion moves later fields down
                            // by one; replayed lines therefore depend on their order.
                            if (o.numero < 1 || o.numero > d.Miembros().Campos) return false;
                            d.Miembros().Borra(o.numero);
                            return true;
                          }},
                    op);
}

std::string Texto(const Operacion& op) {
  leccion::Linea l;
  std::visit(Casos{[&](const Declara& o) {
                     l.Palabra("nuevo")
                         .Palabra(TextoTipo(o.tipo, o.size))
                         .Palabra(o.nombre)
                         .Palabra(o.valor);
                   },
                   [&](const Borra& o) { l.Palabra("borrar").Numero(o.numero); }},
             op);
  return l.Texto();
}

bool Lee(std::string_view linea, Operacion& op, std::string& error) {
  std::vector<std::string> p;
  if (!leccion::PalabrasDeRegistro(linea, p, error)) return false;
  const auto falla = [&](const char* por) { return leccion::Falla(error, por); };
  if (p[0] == "nuevo") {
    if (p.size() != 4) return falla("nuevo lleva tipo, nombre y valor");
    // Reading a line doesn't look at the desk: the type is measured against the whole memory, and
    // Crea checks the bytes really free.
    PasoTipo tipo(kBloques);
    if (!Teclea(tipo, p[1])) return falla("tipo no valido");
    // With no chain, only scalar type names and C keywords are refused; a name already taken is
    // found when the record is applied.
    PasoNombre nombre(nullptr);
    if (!Teclea(nombre, p[2])) return falla("nombre no valido");
    PasoValor valor(tipo.Campo(), tipo.size());
    if (!Teclea(valor, p[3])) return falla("valor no valido");
    op = Declara{tipo.Campo(), valor.size(), nombre.Eco(), valor.Eco()};
    return true;
  }
  if (p[0] == "borrar") {
    long n = 0;
    // The limit is the most fields there can be; whether that field exists is left to Aplica.
    if (p.size() != 2 || !leccion::Entero(p[1], n, false, 2) || n < 1 || n > kMaxCampos)
      return falla("borrar lleva el numero del dato, de 1 a 24");
    op = Borra{static_cast<int>(n)};
    return true;
  }
  return falla("palabra desconocida");
}

bool Realiza(CDesk& d, const Operacion& op) {
  if (!(d.pasoAPaso ? AplicaPasoAPaso(d, op) : Aplica(d, op))) return false;
  // Only operations that succeeded are kept.
  d.leccion.Anota(Texto(op));
  return true;
}

void Repite(CDesk& d, const Operacion& op) {
  MouseHide();
  Realiza(d, op);
  Refresca(d);
  MouseShow();
}

std::string PorQueNo(CDesk& d, const Operacion& op) {
  const programa::MiembrosDesk& m = d.Miembros();
  return std::visit(
      Casos{[&](const Declara& o) {
              const int bytes = TipoDe(o.tipo).bytes * o.size;
              PasoNombre nombre(m.NBase->Next);
              // Crea's tests are run again on the unchanged fields, but a full chain is reported
              // ahead of a repeated name.
              if (m.Campos >= kMaxCampos)
                return "ya hay " + std::to_string(kMaxCampos) + " datos, los que caben";
              if (!Teclea(nombre, o.nombre)) return "ya hay un dato " + o.nombre;
              if (d.Mem + bytes > kBloques)
                return "no cabe: ocupa " + std::to_string(bytes) + " bytes y quedan " +
                       std::to_string(kBloques - d.Mem);
              return std::string("no hay memoria para el dato");
            },
            [&](const Borra& o) {
              return "no hay dato " + std::to_string(o.numero) + ": hay " +
                     std::to_string(m.Campos);
            }},
      op);
}

std::string AplicaLinea(CDesk& d, std::string_view linea) {
  return leccion::HazLinea<Operacion>(d, linea, Lee, Realiza, Texto, PorQueNo);
}
std::string RepiteLinea(CDesk& d, std::string_view linea) {
  return leccion::HazLinea<Operacion>(d, linea, Lee, Repite, Texto, PorQueNo);
}

}  // namespace campos
