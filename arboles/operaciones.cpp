// arboles's operations: applied to the tree, written and read as lines,
// and kept in the lesson.
#include "operaciones.h"

#include <cstdio>
#include <vector>

#include "cifras.h"
#include "leccion.h"
#include "comandos.h"
#include "demostracion.h"
#include "miembros.h"
#include "tecleo.h"
#include "ventanas.h"

namespace arboles {

using leccion::Casos;

namespace {

// The most characters the form's price and quantity fields take.
constexpr std::size_t kLargoPrecio = 24, kLargoCantidad = 11;
// The highest price is thus "42949672,95". `Lee` holds the price times the quantity to the same
// limit.
constexpr std::uint64_t kMayorPrecio = 0xFFFFFFFFu;  // cents in 32 bits

// Looks a client up through `insert` with a null address, which makes no client: a name not in the
// tree gives null, hence kNoExiste. Unlike `encuentra`, this counts as a search and can change
// `buscado`, which `Realiza` compares afterwards.
Hecho Busca(tree& t, const std::string& nombre) {
  tree::nodo* c = t.insert(nombre.c_str(), nullptr);
  return {c != nullptr ? Desenlace::kHecho : Desenlace::kNoExiste, c};
}

// The name an operation looks up first, or null for one that looks up a
// number.
const std::string* PrimeraBusqueda(const Operacion& op) {
  // The pointer leads into `op` itself, so it is good only while `op` lives and keeps the same
  // record. The last case takes the records that carry a number, and spells out its return type
  // because std::visit needs one type from all cases.
  return std::visit(Casos{[](const Cliente& o) { return &o.nombre; },
                          [](const Factura& o) { return &o.cliente; },
                          [](const Modifica& o) { return &o.nombre; },
                          [](const BuscaCliente& o) { return &o.nombre; },
                          [](const BorraCliente& o) { return &o.nombre; },
                          [](const auto&) -> const std::string* { return nullptr; }},
                    op);
}

// Money as a person writes it in Spanish: "2,50", "0,05".
std::string TextoPrecio(std::uint32_t centavos) {
  // The cents are padded to two digits: 205 gives "2,05", where a plain number would give "2,5",
  // another amount.
  char t[24];
  std::snprintf(t, sizeof t, "%lu,%02lu", static_cast<unsigned long>(centavos / 100),
                static_cast<unsigned long>(centavos % 100));
  return t;
}

// Pads day and month to two digits and the year to four, an order and form that `Fecha` reads
// back.
std::string TextoFecha(const date& f) {
  char t[24];
  std::snprintf(t, sizeof t, "%02d/%02d/%04d", f.da_day, f.da_mon, f.da_year);
  return t;
}

// A text the form takes into a field of 40 characters: a name without
// blanks at its ends, and never empty.
bool Texto40(const std::string& palabra, std::string& texto, bool nombre) {
  // The length is taken before trimming, so a name of 40 letters and one blank at its end is
  // refused.
  if (palabra.size() > kLargoTexto) return false;
  for (const char c : palabra)
    if (!tecleo::DeTexto(static_cast<unsigned char>(c))) return false;
  // Only names are trimmed, and emptiness is tested afterwards: a name of blanks becomes empty and
  // is refused, while an address of blanks stays as typed and passes. `texto` is overwritten even
  // when the answer is false.
  texto = nombre ? std::string(tecleo::SinBlancos(palabra)) : palabra;
  return !texto.empty();
}

// A number as the price or quantity field takes it: digits, at most one
// decimal point ("." or ","), and at most `decimales` digits after it.
bool Numero(const std::string& palabra, std::size_t largo, std::size_t decimales) {
  if (palabra.empty() || palabra.size() > largo) return false;
  const tecleo::Numero n = tecleo::Lee(palabra, false);
  const bool punto = n.enteros.size() < palabra.size() &&
                     tecleo::Decimal(static_cast<unsigned char>(palabra[n.enteros.size()]));
  // Counts the characters that were understood, which must be the whole word. "12,5" gives 2 + 1 +
  // 1 = 4 of 4 and passes; "12a" gives 2 of 3 and does not. A lone "," is fully read too, so the
  // last condition asks for at least one digit.
  const std::size_t leidos = n.enteros.size() + (punto ? 1 + n.decimales.size() : 0);
  return leidos == palabra.size() && n.decimales.size() <= decimales &&
         n.enteros.size() + n.decimales.size() > 0;
}

bool Fecha(const std::string& palabra, date& f) {
  int d = 0, m = 0, a = 0;
  char resto = 0;
  // The final %c catches anything after the year: "03/01/2027x" fills four values instead of three
  // and is refused.
  if (std::sscanf(palabra.c_str(), "%2d/%2d/%4d%c", &d, &m, &a, &resto) != 3) return false;
  // These ranges also make the narrowing casts below lossless. `f` is written only after they
  // hold.
  if (d < 1 || d > 31 || m < 1 || m > 12 || a < 1 || a > 9999) return false;
  f.da_day = static_cast<std::int8_t>(d);
  f.da_mon = static_cast<std::int8_t>(m);
  f.da_year = static_cast<std::int16_t>(a);
  return true;
}

}  // namespace

// No case here takes just any record, so a new alternative in `Operacion` does not compile until
// it is handled here, in `Texto` and in `PorQueNo`.
Hecho Aplica(CDesk& d, const Operacion& op) {
  tree& t = d.Miembros().arbol;
  return std::visit(
      Casos{[&](const Cliente& o) -> Hecho {
              // One search: the client there, or made where it stopped.
              const int antes = t.clientes;
              tree::nodo* c = t.insert(o.nombre.c_str(), o.direccion.c_str());
              if (c == nullptr) return {Desenlace::kNoHecho, nullptr};
              // `insert` gives a client both when it made one and when it found one, so the count
              // read beforehand tells them apart: from 5 to 6 is kHecho, still 5 is kYaExiste.
              return {t.clientes != antes ? Desenlace::kHecho : Desenlace::kYaExiste, c};
            },
            [&](const Factura& o) -> Hecho {
              Hecho h = Busca(t, o.cliente);
              // With no such client the kNoExiste from `Busca` goes out untouched. When the
              // invoice cannot be made, only the outcome changes and the client found stays in the
              // result.
              if (h.cliente != nullptr &&
                  h.cliente->facturas.insert(o.codigo.c_str(), o.descripcion.c_str(), o.precio,
                                             o.cantidad, &o.fecha) == 0)
                h.desenlace = Desenlace::kNoHecho;
              return h;
            },
            [&](const Modifica& o) -> Hecho {
              Hecho h = Busca(t, o.nombre);
              if (h.cliente != nullptr &&
                  t.renombra(h.cliente, o.nuevo.c_str(), o.direccion.c_str()) == 0)
                h.desenlace = Desenlace::kOtroNombre;
              return h;
            },
            [&](const BuscaCliente& o) { return Busca(t, o.nombre); },
            [&](const BorraFactura& o) -> Hecho {
              // The number leads first to the client that owns the invoice, and its list then
              // drops it. That client is what the result carries.
              tree::nodo* c = t.busca(o.numero);
              if (c == nullptr) return {Desenlace::kNoExiste, nullptr};
              c->facturas.remove(o.numero);
              return {Desenlace::kHecho, c};
            },
            [&](const BuscaFactura& o) -> Hecho {
              tree::nodo* c = t.busca(o.numero);
              return {c != nullptr ? Desenlace::kHecho : Desenlace::kNoExiste, c};
            },
            [&](const BorraCliente& o) -> Hecho {
              Hecho h = Busca(t, o.nombre);
              if (h.cliente == nullptr) return h;
              // Nothing is lost without the user knowing: its invoices first.
              if (h.cliente->facturas.actual != nullptr)
                return {Desenlace::kConFacturas, h.cliente};
              programa::MiembrosDesk& m = d.Miembros();
              // Cleared before the removal, so that the invoice window does not go on pointing at
              // a client that has left the tree.
              if (m.facturasDe == h.cliente) m.facturasDe = nullptr;
              t.borra(h.cliente);
              return h;
            }},
      op);
}

// The words and their order must match what `Lee` expects for each record. `Realiza` also compares
// these texts to spot a repeated search, so equal records have to give equal lines.
std::string Texto(const Operacion& op) {
  leccion::Linea l;
  std::visit(Casos{[&](const Cliente& o) {
                     l.Palabra("cliente").Palabra(o.nombre).Palabra(o.direccion);
                   },
                   [&](const Factura& o) {
                     l.Palabra("factura")
                         .Palabra(o.cliente)
                         .Palabra(o.codigo)
                         .Palabra(o.descripcion)
                         .Palabra(TextoPrecio(o.precio))
                         .Numero(o.cantidad)
                         .Palabra(TextoFecha(o.fecha));
                   },
                   [&](const Modifica& o) {
                     l.Palabra("modificar").Palabra(o.nombre).Palabra(o.nuevo).Palabra(o.direccion);
                   },
                   [&](const BuscaCliente& o) {
                     l.Palabra("buscar").Palabra("cliente").Palabra(o.nombre);
                   },
                   [&](const BorraFactura& o) {
                     l.Palabra("borrar").Palabra("factura").Numero(o.numero);
                   },
                   [&](const BuscaFactura& o) {
                     l.Palabra("buscar").Palabra("factura").Numero(o.numero);
                   },
                   [&](const BorraCliente& o) {
                     l.Palabra("borrar").Palabra("cliente").Palabra(o.nombre);
                   }},
             op);
  return l.Texto();
}

// `op` is assigned only at the end of a branch that succeeded, so a refused line leaves it as it
// was.
bool Lee(std::string_view linea, Operacion& op, std::string& error) {
  std::vector<std::string> p;
  if (!leccion::PalabrasDeRegistro(linea, p, error)) return false;
  const auto falla = [&](const char* por) { return leccion::Falla(error, por); };
  // Relies on `PalabrasDeRegistro` giving at least one word whenever it succeeds.
  const std::string& clave = p[0];
  const auto nombre = [&](std::size_t i, std::string& n) {
    return Texto40(p[i], n, true) || falla("nombre de cliente no valido");
  };
  if (clave == "cliente") {
    // The word counts include the keyword: here 3 is "cliente", the name and the address.
    if (p.size() != 3) return falla("cliente lleva nombre y direccion");
    Cliente c;
    if (!nombre(1, c.nombre)) return false;
    if (!Texto40(p[2], c.direccion, false)) return falla("direccion no valida");
    op = std::move(c);
    return true;
  }
  if (clave == "factura") {
    if (p.size() != 7)
      return falla("factura lleva cliente, codigo, descripcion, precio, cantidad y fecha");
    Factura f;
    if (!nombre(1, f.cliente)) return false;
    if (!Texto40(p[2], f.codigo, false)) return falla("codigo no valido");
    if (!Texto40(p[3], f.descripcion, false)) return falla("descripcion no valida");
    if (!Numero(p[4], kLargoPrecio, 2)) return falla("precio no valido");
    // The limit on decimals equals the field's length, so the length alone bounds them: "3,5"
    // passes this check.
    if (!Numero(p[5], kLargoCantidad, kLargoCantidad)) return falla("cantidad no valida");
    // The values stay in `Cifras` until the price, the quantity and their product have each been
    // found to fit; only then are they narrowed. A price of 42949672,95 passes with quantity 1 and
    // is refused with 2, as the total no longer fits.
    const Cifras precio = LeeCentavos(p[4]), cantidad = LeeEntero(p[5]);
    if (!precio.CabeEn(kMayorPrecio)) return falla("precio demasiado grande");
    if (!cantidad.CabeEn(kMayorNumero)) return falla("cantidad demasiado grande");
    if (!Producto(precio, cantidad).CabeEn(kMayorPrecio)) return falla("total demasiado grande");
    if (!Fecha(p[6], f.fecha)) return falla("fecha no valida (dd/mm/aaaa)");
    f.precio = static_cast<std::uint32_t>(precio.Valor());
    f.cantidad = static_cast<std::int16_t>(cantidad.Valor());
    op = std::move(f);
    return true;
  }
  if (clave == "modificar") {
    if (p.size() != 4) return falla("modificar lleva nombre, nombre nuevo y direccion");
    Modifica m;
    // Stops at the first bad name, before the second is looked at.
    if (!nombre(1, m.nombre) || !nombre(2, m.nuevo)) return false;
    if (!Texto40(p[3], m.direccion, false)) return falla("direccion no valida");
    op = std::move(m);
    return true;
  }
  // The size test guards p[1]: "buscar" alone falls through to the unknown word error, as does a
  // second word that is neither "cliente" nor "factura".
  if ((clave == "buscar" || clave == "borrar") && p.size() >= 2) {
    if (p[1] == "cliente") {
      if (p.size() != 3)
        return falla(clave == "buscar" ? "buscar cliente lleva un nombre"
                                       : "borrar cliente lleva un nombre");
      std::string n;
      if (!nombre(2, n)) return false;
      if (clave == "buscar")
        op = BuscaCliente{std::move(n)};
      else
        op = BorraCliente{std::move(n)};
      return true;
    }
    if (p[1] == "factura") {
      long n = 0;
      // `n` is compared only once it has been read. Five digits can still exceed 16 bits, so 40000
      // is refused by the range; 0 is no invoice number, being what `pide_numero` returns for
      // none.
      if (p.size() != 3 || !leccion::Entero(p[2], n, true, 5) || n == 0 || n < -32768 ||
          n > 32767)
        return falla("numero de factura no valido");
      if (clave == "borrar")
        op = BorraFactura{static_cast<int>(n)};
      else
        op = BuscaFactura{static_cast<int>(n)};
      return true;
    }
  }
  return falla("palabra desconocida");
}

namespace {

// Applied with its steps recorded, and then shown.
Hecho PasoAPaso(CDesk& d, const Operacion& op) {
  tree& t = d.Miembros().arbol;
  const std::string* primera = PrimeraBusqueda(op);
  // A lookup or a removal asks for its name itself: its search is always
  // shown.
  const bool propia =
      std::holds_alternative<BuscaCliente>(op) || std::holds_alternative<BorraCliente>(op);
  // The comparison with `buscado` has to come before `Aplica`, whose own search can change it.
  Demostracion demo(d, op, primera != nullptr && !propia && *primera == t.buscado);
  // The tree reports to `demo` only during `Aplica`. The pointer is taken back right after, since
  // `demo` is local and the tree outlives it.
  t.testigo = &demo;
  const Hecho h = Aplica(d, op);
  t.testigo = nullptr;
  demo.Acaba(h);
  pasoapaso::Ensena(d, demo);
  return h;
}

}  // namespace

Hecho Realiza(CDesk& d, const Operacion& op) {
  tree& t = d.Miembros().arbol;
  // A copy, because applying the operation can change `buscado`.
  const std::string antes = t.buscado;
  // An operation takes a walk's numbers away.
  d.Miembros().quitaRecorrido = true;
  const Hecho h = d.pasoAPaso ? PasoAPaso(d, op) : Aplica(d, op);
  if (PrimeraBusqueda(op) != nullptr && d.Ventana(kArbol) != nullptr)
    d.Miembros().alFinDelCamino = true;
  if (std::holds_alternative<BuscaFactura>(op)) return h;  // nothing changed
  leccion::Leccion& l = d.leccion;
  // What is kept: the operation, or the search it left behind.
  Operacion guardada = op;
  if (h.desenlace != Desenlace::kHecho) {
    // A failed operation that moved no search leaves nothing to keep. If the last name was "Ana
    // Perez" and an invoice is asked for an unknown "Ana Gil", the lesson gets the search for "Ana
    // Gil"; asked again, it gets nothing.
    if (antes == t.buscado) return h;
    guardada = BuscaCliente{t.buscado};
  }
  // A search for "Ana Perez" as the last line, followed by an invoice for her, is dropped in
  // favour of the invoice's line. A search done twice is likewise removed and written again, so it
  // stands once. Only the last line is looked at, and records that start from a number leave it
  // alone.
  if (const std::string* s = PrimeraBusqueda(guardada);
      s != nullptr && !l.Lineas().empty() && l.Lineas().back() == Texto(BuscaCliente{*s}))
    l.Quita();
  l.Anota(Texto(guardada));
  return h;
}

// Works the reason out from the tree as it stands now, not from the `Hecho`, so it must be asked
// before anything else changes the clients. It looks names up with `encuentra`, so that asking why
// does not count as a search.
std::string PorQueNo(CDesk& d, const Operacion& op) {
  const tree& t = d.Miembros().arbol;
  const auto hay = [&t](const std::string& n) { return t.encuentra(n.c_str()) != nullptr; };
  const std::string kMemoria = "no hay memoria para el registro";
  return std::visit(
      Casos{[&](const Cliente& o) {
              if (hay(o.nombre)) return "ya hay un cliente " + o.nombre;
              // The literal is wrapped because all returns of a lambda, and all cases of the
              // visit, must have the same type, std::string.
              if (t.ClientesAgotados()) return std::string("no quedan numeros de cliente");
              return kMemoria;
            },
            [&](const Factura& o) {
              if (!hay(o.cliente)) return "no hay ningun cliente " + o.cliente;
              if (FacturasAgotadas()) return std::string("no quedan numeros de factura");
              return kMemoria;
            },
            [&](const Modifica& o) {
              if (!hay(o.nombre)) return "no hay ningun cliente " + o.nombre;
              // Once the old name is known to exist, a new name held by another client is the one
              // refusal `Aplica` has left.
              return "ya hay otro cliente " + o.nuevo;
            },
            [&](const BuscaCliente&) { return std::string(); },
            [&](const BorraFactura& o) {
              return "no hay ninguna factura " + std::to_string(o.numero);
            },
            // A search of an invoice changes nothing, so the lesson keeps
            // none: found, it passes.
            [&](const BuscaFactura& o) {
              return d.Miembros().arbol.busca(o.numero) != nullptr
                         ? std::string()
                         : "no hay ninguna factura " + std::to_string(o.numero);
            },
            [&](const BorraCliente& o) {
              if (!hay(o.nombre)) return "no hay ningun cliente " + o.nombre;
              // By the same elimination, a client that exists is refused only for its invoices.
              return "el cliente " + o.nombre + " tiene facturas";
            }},
      op);
}

std::string AplicaLinea(CDesk& d, std::string_view linea) {
  return leccion::HazLinea<Operacion>(d, linea, Lee, Realiza, Texto, PorQueNo);
}
// Differs from `AplicaLinea` only in passing `Repite` in place of `Realiza`; reading, text and
// reasons are shared.
std::string RepiteLinea(CDesk& d, std::string_view linea) {
  return leccion::HazLinea<Operacion>(d, linea, Lee, Repite, Texto, PorQueNo);
}

// False for a line that cannot be read, and also for "buscar factura", which is a different
// record.
bool SoloMira(std::string_view linea) {
  Operacion op;
  std::string error;
  return Lee(linea, op, error) && std::holds_alternative<BuscaCliente>(op);
}

}  // namespace arboles
