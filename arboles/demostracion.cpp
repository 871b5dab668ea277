// arboles's steps: recorded from what the tree tells as the operation is
// carried out, told in a sentence each and drawn in the steps' window.
#include "demostracion.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "miembros.h"
#include "ventanas.h"

using namespace utils;

namespace arboles {

namespace {

// A name as the sentences quote it: «Ana».
std::string Q(const std::string& nombre) { return "\xAE" + nombre + "\xAF"; }
std::string Q(const tree::nodo* n) { return Q(std::string(n != nullptr ? n->nombre : "")); }
std::string Lado(bool izquierda) { return izquierda ? "izquierda" : "derecha"; }

// The name each search of an operation looks for: a lookup's, a new
// client's, a rename's old name first, then its new one twice (is it
// another's? where does it hang?).
std::string Buscado(const Operacion& op, int busqueda) {
  return std::visit(leccion::Casos{[](const Cliente& o) { return o.nombre; },
                                   [](const Factura& o) { return o.cliente; },
                                   [&](const Modifica& o) { return busqueda == 0 ? o.nombre : o.nuevo; },
                                   [](const BuscaCliente& o) { return o.nombre; },
                                   [](const auto&) { return std::string(); }},
                    op);
}

// The invoice number an operation looks for, or 0.
int NumeroBuscado(const Operacion& op) {
  if (const auto* b = std::get_if<BorraFactura>(&op)) return b->numero;
  if (const auto* b = std::get_if<BuscaFactura>(&op)) return b->numero;
  return 0;
}

// The invoice numbers of a client's list, in its order.
std::string Numeros(const tree::nodo& c) {
  std::string t;
  c.facturas.recorre([&t](const lista::nodo& f) { t += ' ' + std::to_string(f.numero); });
  return t;
}

}  // namespace

Demostracion::Demostracion(CDesk& d, const Operacion& op, bool repetida)
    : desk_(d), op_(op), repetida_(repetida) {}

Demostracion::~Demostracion() {
  Hasta(diario_.size());
  if (ventana_ && desk_.Ventana(kPasos) != nullptr) {
    desk_.BringWindowToTop(kPasos);
    desk_.Destroy();
  }
}

Demostracion::Paso& Demostracion::Nuevo(Clase clase, const tree::nodo* n) {
  Paso p{clase, n};
  p.busqueda = busqueda_;
  p.camino = caminoDesde_;
  p.vistos = vistos_.size();
  p.diario = diario_.size();
  pasos_.push_back(p);
  return pasos_.back();
}

void Demostracion::Compara(const tree::nodo& n, int c) {
  if (c == 0 && busqueda_ == 0) hallado_ = &n;
  if (repetida_ && busqueda_ == 0) {
    if (c == 0) ++busqueda_;
    return;
  }
  vistos_.push_back(&n);
  Nuevo(Clase::kCompara, &n).c = c;
  if (c == 0) {
    ++busqueda_;
    caminoDesde_ = vistos_.size();
  }
}

void Demostracion::Vacio(const tree::nodo* padre, bool izquierda) {
  // A repeated search that found nothing was told; a new client's empty
  // place is its own step.
  if (repetida_ && busqueda_ == 0 && !std::holds_alternative<Cliente>(op_)) {
    ++busqueda_;
    return;
  }
  Paso& p = Nuevo(Clase::kVacio, nullptr);
  p.otro = padre;
  p.izquierda = izquierda;
  ++busqueda_;
  caminoDesde_ = vistos_.size();
}

void Demostracion::Enlace(tree::nodo*& enlace) {
  Cambio c;
  c.enlace = &enlace;
  c.valor = enlace;
  diario_.push_back(c);
  ++hechos_;
}

void Demostracion::Textos(tree::nodo& n) {
  Cambio c;
  c.cliente = &n;
  std::memcpy(c.nombre, n.nombre, sizeof c.nombre);
  std::memcpy(c.addr, n.addr, sizeof c.addr);
  diario_.push_back(c);
  ++hechos_;
}

void Demostracion::Sale(const tree::nodo& n, const tree::nodo* hijo, bool sucesor) {
  Paso& p = Nuevo(Clase::kSale, &n);
  p.otro = hijo;
  p.c = sucesor ? 1 : 0;
}

void Demostracion::Visita(const tree::nodo& n) { Nuevo(Clase::kVisita, &n); }

void Demostracion::Mira(const tree::nodo& n, const lista::nodo& f) {
  Nuevo(Clase::kMira, &n).numero = f.numero;
}

void Demostracion::Acaba(const Hecho& h) {
  // A search's own last step already says a failure; an operation that
  // made or changed something says what it came to.
  const bool dice =
      h.desenlace == Desenlace::kHecho
          ? !std::holds_alternative<BuscaCliente>(op_) && !std::holds_alternative<BuscaFactura>(op_)
          : h.desenlace == Desenlace::kNoHecho || pasos_.empty() ||
                (NumeroBuscado(op_) != 0 && h.desenlace == Desenlace::kNoExiste);
  if (!dice) return;
  Paso& p = Nuevo(Clase::kFin, h.cliente);
  p.c = static_cast<int>(h.desenlace);
  p.numero = NumeroBuscado(op_);
}

// Each change is a swap with its kept value, so setting it back and
// forward are the same act.
void Demostracion::Hasta(std::size_t n) {
  if (n == hechos_) return;
  const auto cambia = [](Cambio& c) {
    if (c.enlace != nullptr) {
      std::swap(*c.enlace, c.valor);
      return;
    }
    std::swap(c.nombre, c.cliente->nombre);
    std::swap(c.addr, c.cliente->addr);
  };
  while (hechos_ > n) cambia(diario_[--hechos_]);
  while (hechos_ < n) cambia(diario_[hechos_++]);
  trazado_.Olvida();
}

std::string Demostracion::Frase(const Paso& p) const {
  const std::string x = Q(Buscado(op_, p.busqueda));
  const bool cliente = std::holds_alternative<Cliente>(op_);
  const auto* modifica = std::get_if<Modifica>(&op_);
  const bool cuelga = cliente || (modifica != nullptr && p.busqueda == 2);
  const bool comprueba = modifica != nullptr && p.busqueda == 1;
  switch (p.clase) {
    case Clase::kCompara:
      if (p.c < 0) return x + " < " + Q(p.nodo) + ": sigue a la izquierda";
      if (p.c > 0) return x + " > " + Q(p.nodo) + ": sigue a la derecha";
      if (cliente) return x + " = " + Q(p.nodo) + ": ese cliente ya existe";
      if (comprueba) {
        if (p.nodo == hallado_) return x + " es el nombre que ya tiene";
        return x + " ya es el nombre de otro cliente: no se cambia";
      }
      return x + " encontrado: cliente n\xA3mero " + std::to_string(p.nodo->numero);
    case Clase::kVacio:
      if (p.otro == nullptr)
        return cuelga ? "El \xA0rbol est\xA0 vac\xA1o: " + x + " ser\xA0 la ra\xA1z"
                      : "El \xA0rbol est\xA0 vac\xA1o: " + x + " no existe";
      if (cuelga)
        return "Lugar vac\xA1o a la " + Lado(p.izquierda) + " de " + Q(p.otro) + ": ah\xA1 cuelga " +
               x;
      if (comprueba) return x + " no es de otro cliente: el nombre est\xA0 libre";
      return x + " no existe: la b\xA3squeda acaba a la " + Lado(p.izquierda) + " de " +
             Q(p.otro);
    case Clase::kSale: {
      const std::string n = Q(modifica != nullptr ? modifica->nombre : p.nodo->nombre);
      if (p.otro == nullptr) return n + " sale del \xA0rbol: sin hijos, su lugar queda vac\xA1o";
      if (p.c == 0) return n + " sale del \xA0rbol: su \xA3nico hijo, " + Q(p.otro) + ", ocupa su lugar";
      return n + " sale: tiene dos hijos; " + Q(p.otro) +
             ", el siguiente por nombre, ocupa su lugar";
    }
    case Clase::kVisita: {
      const std::size_t i = static_cast<std::size_t>(&p - pasos_.data());
      if (i + 1 < pasos_.size() && pasos_[i + 1].clase == Clase::kMira)
        return "Se miran las facturas de " + Q(p.nodo);
      return Q(p.nodo) + " no tiene facturas";
    }
    case Clase::kMira: {
      const int buscada = NumeroBuscado(op_);
      if (p.numero == buscada)
        return "La factura " + std::to_string(buscada) + " es de " + Q(p.nodo);
      return "Factura " + std::to_string(p.numero) + " de " + Q(p.nodo) + ": no es la " +
             std::to_string(buscada);
    }
    case Clase::kFin:
      break;
  }
  const auto d = static_cast<Desenlace>(p.c);
  const std::string numero = std::to_string(p.numero);
  if (NumeroBuscado(op_) != 0) {
    if (d != Desenlace::kHecho) return "Ning\xA3n cliente tiene la factura " + numero;
    const std::string quedan = Numeros(*p.nodo);
    return "La factura " + numero + " sale de la lista de " + Q(p.nodo) +
           (quedan.empty() ? ": no le quedan facturas" : ": quedan" + quedan);
  }
  if (d == Desenlace::kNoHecho) return "No se pudo: no hay memoria o n\xA3meros";
  if (d == Desenlace::kYaExiste) return x + ": ese cliente ya existe";
  if (d == Desenlace::kNoExiste) return x + " no existe";
  if (d == Desenlace::kOtroNombre) return x + " ya es el nombre de otro cliente: no se cambia";
  if (const auto* f = std::get_if<arboles::Factura>(&op_))
    return "Factura n\xA3mero " + std::to_string(registro - 1) + " para " + Q(f->cliente) +
           ": la \xA3ltima de su lista";
  if (modifica != nullptr) {
    if (modifica->nombre == modifica->nuevo)
      return Q(modifica->nombre) + " cambia de direcci\xA2n y sigue en su lugar";
    return Q(modifica->nuevo) + " conserva su n\xA3mero " + std::to_string(p.nodo->numero) +
           " y sus facturas";
  }
  return x + " es el cliente n\xA3mero " + std::to_string(p.nodo->numero);
}

void Demostracion::Pie(const Paso& p, CWnd& w, const ArbolDibujado& m) const {
  const int y = w.FilasVistas(), ancho = w.ColumnasVistas();
  for (int x = 1; x <= ancho; ++x) print(x, y, ' ', WHITE, BLUE, w.Contenido);
  std::string t;
  if (p.clase == Clase::kVisita || p.clase == Clase::kMira) {
    // Those looked at so far, this one in brackets.
    std::string numeros;
    for (std::size_t i = static_cast<std::size_t>(&p - pasos_.data()) + 1; i-- > 0;) {
      const Paso& q = pasos_[i];
      if (q.nodo != p.nodo || q.clase != Clase::kMira) break;
      numeros = (&q == &p ? " [" + std::to_string(q.numero) + "]" : " " + std::to_string(q.numero)) +
                numeros;
    }
    t = "Facturas de " + Q(p.nodo) + ":" + numeros;
  } else if (p.clase == Clase::kFin && NumeroBuscado(op_) != 0 && p.nodo != nullptr) {
    t = "Facturas de " + Q(p.nodo) + ":" + Numeros(*p.nodo);
  } else {
    t = "Clientes: " + std::to_string(m.clientes) + "   Altura: " + std::to_string(m.altura);
  }
  printHasta(2, ancho, y, t.c_str(), WHITE, BLUE, w.Contenido);
}

std::string Demostracion::Dibuja(CDesk& d, int n) {
  const Paso& p = pasos_[static_cast<std::size_t>(n)];
  const std::string frase = Frase(p);
  const bool nueva = d.Ventana(kPasos) == nullptr;
  CWnd* w = d.Abre("Arbol de clientes", WS_STANDARD, kPasos, 1, 2, 80, 23);
  if (w == nullptr) return frase;
  ventana_ = ventana_ || nueva;
  Hasta(p.diario);
  const tree& t = d.Miembros().arbol;
  TrazadoArbol::Resalte r;
  r.camino.assign(vistos_.begin() + static_cast<long>(p.camino),
                  vistos_.begin() + static_cast<long>(p.vistos));
  if (p.clase == Clase::kCompara) r.camino.pop_back();
  r.foco = p.clase == Clase::kVacio ? nullptr : p.nodo;
  if (p.clase == Clase::kSale && p.otro != nullptr) r.camino.push_back(p.otro);
  r.vacio = p.clase == Clase::kVacio;
  r.padre = p.otro;
  r.izquierda = p.izquierda;
  // The view: what the step looks at in its middle, the whole drawing
  // from its corner when it fits.
  const int alto = w->FilasVistas() - 1, ancho = w->ColumnasVistas();
  const ArbolDibujado todo = trazado_.Dibuja(t, w->Contenido, 0, 0, alto, ancho, &r);
  int fila = 0, columna = 0, fr = 0, cn = 0;
  const tree::nodo* mira = r.foco != nullptr ? r.foco : r.padre;
  if (mira != nullptr && trazado_.Posicion(t, mira, fr, cn)) {
    if (r.vacio) fr += 2, cn += r.izquierda ? -3 : 3;
    if (todo.filas > alto) fila = std::max(0, fr - alto / 2);
    if (std::max(todo.columnas, cn + 1) > ancho) columna = std::max(0, cn - ancho / 2);
  }
  const ArbolDibujado m = trazado_.Dibuja(t, w->Contenido, fila, columna, alto, ancho, &r);
  Pie(p, *w, m);
  if (mira != nullptr) w->PonFoco(cn - columna + 1, fr - fila + 1);
  Hasta(diario_.size());
  w->PaintWindow(Pantalla());
  return frase;
}

}  // namespace arboles
