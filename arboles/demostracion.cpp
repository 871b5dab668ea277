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

std::string Lado(bool izquierda) { return izquierda ? "izquierda" : "derecha"; }

// The name each search of an operation looks for: a lookup's, a new
// client's, a rename's old name first, then its new one twice (is it
// another's? where does it hang?).
std::string Buscado(const Operacion& op, int busqueda) {
  // The visited functions must share one return type, std::string. The last takes each operation
  // without a client's name and gives "", so a new kind of operation compiles without a case of
  // its own and its sentences would quote an empty name.
  return std::visit(leccion::Casos{[](const Cliente& o) { return o.nombre; },
                                   [](const Factura& o) { return o.cliente; },
                                   [&](const Modifica& o) { return busqueda == 0 ? o.nombre : o.nuevo; },
                                   [](const BuscaCliente& o) { return o.nombre; },
                                   [](const BorraCliente& o) { return o.nombre; },
                                   [](const auto&) { return std::string(); }},
                    op);
}

// The invoice number an operation looks for, or 0.
int NumeroBuscado(const Operacion& op) {
  // 0 means that the operation has no invoice number: Acaba, Frase and Pie tell the invoice
  // operations from the rest by it, so 0 can't serve as a real number here.
  if (const auto* b = std::get_if<BorraFactura>(&op)) return b->numero;
  if (const auto* b = std::get_if<BuscaFactura>(&op)) return b->numero;
  return 0;
}

// The invoice numbers of a client's list, in its order.
std::string Numeros(const tree::nodo& c) {
  // Each number brings its own leading space, as in " 3 7", so callers join it straight after a
  // colon; no invoices give "", which Frase tests for.
  std::string t;
  c.facturas.recorre([&t](const lista::nodo& f) { t += ' ' + std::to_string(f.numero); });
  return t;
}

// A client's children, in a sentence: "hijos «Ana» y «Zoe»".
std::string Hijos(const tree::nodo& n) {
  if (n.left != nullptr && n.right != nullptr) return "hijos " + Q(n.left) + " y " + Q(n.right);
  if (n.left != nullptr) return "hijo izquierdo " + Q(n.left);
  if (n.right != nullptr) return "hijo derecho " + Q(n.right);
  return "sin hijos";
}

}  // namespace

std::string Q(const std::string& nombre) { return "\xAE" + nombre + "\xAF"; }
std::string Q(const tree::nodo* n) { return Q(std::string(n != nullptr ? n->nombre : "")); }

// `nueva` is worked out before Abre, since afterwards the window would be found either way.
// `abierta` is only ever raised, and only when this call made the window: one already open leaves
// it as it was, so its holder doesn't close what it didn't open.
CWnd* VentanaDePasos(CDesk& d, bool& abierta) {
  const bool nueva = d.Ventana(kPasos) == nullptr;
  CWnd* w = d.Abre("Arbol de clientes", WS_STANDARD, kPasos, 1, 2, 80, 23);
  abierta = abierta || (w != nullptr && nueva);
  return w;
}

// Destroy is given no identifier, so the steps' window has to be on top first; without the early
// return, another window would be the one destroyed.
void CierraPasos(CDesk& d) {
  if (d.Ventana(kPasos) == nullptr) return;
  d.BringWindowToTop(kPasos);
  d.Destroy();
}

ArbolDibujado DibujaPaso(CDesk& d, CWnd& w, TrazadoArbol& trazado, const TrazadoArbol::Resalte& r,
                         const TrazadoArbol::Numeros* numeros) {
  const tree& t = d.Miembros().arbol;
  // The view: what the step looks at in its middle, the whole drawing
  // from its corner when it fits.
  const int alto = w.FilasVistas() - 1, ancho = w.ColumnasVistas();
  // Drawn twice: this pass, from the corner, measures the whole tree, and its size decides whether
  // the second one has to scroll.
  const ArbolDibujado todo = trazado.Dibuja(t, w.Contenido, 0, 0, alto, ancho, &r, numeros);
  int fila = 0, columna = 0, fr = 0, cn = 0;
  const tree::nodo* mira = r.foco != nullptr ? r.foco : r.padre;
  if (mira != nullptr && trazado.Posicion(t, mira, fr, cn)) {
    // The empty place is drawn two rows below its parent and three columns to its side, so the
    // view and the focus go there and not to the parent.
    if (r.vacio) fr += 2, cn += r.izquierda ? -3 : 3;
    // Puts the row looked at in the middle: with 20 rows in view and fr 30, fila is 20 and the
    // client shows at row 10 of the view. Near the top the difference is negative and the view
    // stays at 0.
    if (todo.filas > alto) fila = std::max(0, fr - alto / 2);
    // An empty place to the right of the last client can lie beyond the measured width, so its own
    // column counts too: cn is 0-based, hence cn + 1.
    if (std::max(todo.columnas, cn + 1) > ancho) columna = std::max(0, cn - ancho / 2);
  }
  const ArbolDibujado m = trazado.Dibuja(t, w.Contenido, fila, columna, alto, ancho, &r, numeros);
  // The focus is 1-based and relative to the view, column first: fr 30 with fila 20 gives row 11.
  if (mira != nullptr) w.PonFoco(cn - columna + 1, fr - fila + 1);
  return m;
}

// The row is blanked first because the window's buffer keeps the last step's text, whose tail
// would show after a shorter one.
void PieDePaso(CWnd& w, const std::string& texto) {
  const int y = w.FilasVistas(), ancho = w.ColumnasVistas();
  for (int x = 1; x <= ancho; ++x) print(x, y, ' ', WHITE, BLUE, w.Contenido);
  printHasta(2, ancho, y, texto.c_str(), WHITE, BLUE, w.Contenido);
}

Demostracion::Demostracion(CDesk& d, const Operacion& op, bool repetida)
    : desk_(d), op_(op), repetida_(repetida) {}

// Every recorded change is put in effect before leaving, so the tree can't stay as an earlier step
// showed it. Dibuja already does so at its end, and then this returns at once.
Demostracion::~Demostracion() {
  Hasta(diario_.size());
  if (ventana_) CierraPasos(desk_);
}

// Stamps the step with the counters as they stand, so what a step has to include (the client
// compared, the link written) must be pushed to vistos_ or diario_ before this call. The reference
// returned holds only until the next step is added.
Demostracion::Paso& Demostracion::Nuevo(Clase clase, const tree::nodo* n) {
  Paso p{clase, n};
  p.busqueda = busqueda_;
  p.camino = caminoDesde_;
  p.vistos = vistos_.size();
  p.diario = diario_.size();
  pasos_.push_back(p);
  return pasos_.back();
}

// `c` is the name sought against `n`: below 0 goes left, above 0 right, 0 is a match. The first
// search's place is kept even when its steps aren't shown, since a removal's steps need it: with
// «Ana» at the root and «Eva» on her right, seeking «Eva» leaves hallado_ on «Eva», padre_ on
// «Ana» and padreIzquierda_ false. A match at the root leaves padre_ null.
void Demostracion::Compara(const tree::nodo& n, int c) {
  if (busqueda_ == 0) {
    if (c == 0) {
      hallado_ = &n;
      padre_ = comparado_;
    } else {
      comparado_ = &n;
      padreIzquierda_ = c < 0;
    }
  }
  // Not shown, but a match still moves the count on, so that the next search is quoted with its
  // own name by Buscado.
  if (repetida_ && busqueda_ == 0) {
    if (c == 0) ++busqueda_;
    return;
  }
  vistos_.push_back(&n);
  Nuevo(Clase::kCompara, &n).c = c;
  // The step is made before the count moves, so it belongs to the search it ends; the next
  // search's way starts after the clients seen so far.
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
  p.vacio = true;
  p.izquierda = izquierda;
  ++busqueda_;
  caminoDesde_ = vistos_.size();
}

// Must be told before the link is written: the value kept is the old one, which Hasta swaps back
// in. The link's address is kept as well, so the client holding it has to live as long as this
// object.
void Demostracion::Enlace(tree::nodo*& enlace) {
  Cambio c;
  c.enlace = &enlace;
  c.valor = enlace;
  diario_.push_back(c);
  ++hechos_;
  // A removed client's next name up leaves its place: the first link its
  // removal writes. Shown with that link written.
  if (sucesores_.empty() || subio_) return;
  subio_ = true;
  // With «Mar» and then «Luz» in sucesores_, «Luz» hung on the left of «Mar»; with «Mar» alone,
  // she hung on the right of the removed client, hallado_. Her right child, if there is one, takes
  // that place.
  const tree::nodo* s = sucesores_.back();
  Paso& p = Nuevo(Clase::kSube, s->right);
  p.otro = sucesores_.size() > 1 ? sucesores_[sucesores_.size() - 2] : hallado_;
  p.izquierda = sucesores_.size() > 1;
  p.vacio = s->right == nullptr;
}

// Like Enlace, to be told before the texts change. The client's arrays must keep the size of those
// in Cambio, since whole arrays are copied and later swapped.
void Demostracion::Textos(tree::nodo& n) {
  Cambio c;
  c.cliente = &n;
  std::memcpy(c.nombre, n.nombre, sizeof c.nombre);
  std::memcpy(c.addr, n.addr, sizeof c.addr);
  diario_.push_back(c);
  ++hechos_;
}

// The two roles turn round for a removal with a successor: `nodo` is then the successor and `otro`
// the client removed. Otherwise `nodo` is the one leaving and `otro` its child, or null. `c` at 1
// marks a successor, and both Acaba and Frase read it.
void Demostracion::Sale(const tree::nodo& n, const tree::nodo* hijo, bool sucesor) {
  // A removal's next name up is what that step looks at, found at the end
  // of the way down to it; the client it replaces is lit.
  const bool borra = std::holds_alternative<BorraCliente>(op_) && sucesor;
  Paso& p = Nuevo(Clase::kSale, borra ? hijo : &n);
  p.otro = borra ? &n : hijo;
  p.c = sucesor ? 1 : 0;
  caminoDesde_ = vistos_.size();
}

// Other operations leave sucesores_ empty, which also keeps Enlace from adding a kSube step to
// them.
void Demostracion::Sucesor(const tree::nodo& n) {
  if (!std::holds_alternative<BorraCliente>(op_)) return;
  sucesores_.push_back(&n);
  vistos_.push_back(&n);
  Nuevo(Clase::kSucesor, &n);
}

void Demostracion::Visita(const tree::nodo& n) { Nuevo(Clase::kVisita, &n); }

void Demostracion::Mira(const tree::nodo& n, const lista::nodo& f) {
  Nuevo(Clase::kMira, &n).numero = f.numero;
}

// An invoice not found gets a last step, as the steps before it only say which ones it isn't. So
// does an operation that left no steps, such as a repeated lookup that failed: without it there
// would be nothing to show.
void Demostracion::Acaba(const Hecho& h) {
  // A search's own last step already says a failure; an operation that
  // made or changed something says what it came to.
  const bool dice =
      h.desenlace == Desenlace::kHecho
          ? !std::holds_alternative<BuscaCliente>(op_) && !std::holds_alternative<BuscaFactura>(op_)
          : h.desenlace == Desenlace::kNoHecho || h.desenlace == Desenlace::kConFacturas ||
                pasos_.empty() || (NumeroBuscado(op_) != 0 && h.desenlace == Desenlace::kNoExiste);
  if (!dice) return;
  Paso& p = Nuevo(Clase::kFin, h.cliente);
  p.c = static_cast<int>(h.desenlace);
  p.numero = NumeroBuscado(op_);
  if (!std::holds_alternative<BorraCliente>(op_) || h.desenlace != Desenlace::kHecho) return;
  // A removal ends on the place the client left: who took it, or the
  // empty place under its parent.
  for (auto q = pasos_.rbegin(); q != pasos_.rend(); ++q) {
    if (q->clase != Clase::kSale) continue;
    // A successor is the step's `nodo`, an only child its `otro`; null when the client had no
    // children, and then the empty place is drawn instead.
    p.nodo = q->c != 0 ? q->nodo : q->otro;
    break;
  }
  p.otro = padre_;
  p.izquierda = padreIzquierda_;
  p.vacio = p.nodo == nullptr;
}

// Each change is a swap with its kept value, so setting it back and
// forward are the same act.
void Demostracion::Hasta(std::size_t n) {
  // Going back runs from the newest change to the oldest, and forward the other way, because one
  // link may be written twice. If it went from A to B to C, the entries keep A and B: undoing the
  // second gives B, then the first gives A. In the other order it would end on B.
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
  // The links or texts have changed, so what the drawing kept of the tree no longer holds.
  trazado_.Olvida();
}

// Reads the clients with every change in effect, as Dibuja calls it before setting the tree back.
// In these texts a hex escape takes in any hex digits that follow, so a letter from a to f right
// after one needs the literal split there.
std::string Demostracion::Frase(const Paso& p) const {
  const std::string x = Q(Buscado(op_, p.busqueda));
  const bool cliente = std::holds_alternative<Cliente>(op_);
  const auto* modifica = std::get_if<Modifica>(&op_);
  // A search that ends on a place to hang a client: a new client's, or a rename's third. The
  // rename's second only checks that the new name is free.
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
      if (std::holds_alternative<BorraCliente>(op_)) {
        if (p.c != 0) return Q(p.nodo) + " no tiene hijo izquierdo: es el siguiente de " + x;
        if (p.otro == nullptr) return x + " no tiene hijos: basta con vaciar su lugar";
        return x + " tiene un solo hijo, " + Q(p.otro) + ": " + Q(p.otro) + " ocupa su lugar";
      }
      // A rename's old name comes from the operation, since the client may already carry the new
      // one.
      const std::string n = Q(modifica != nullptr ? modifica->nombre : p.nodo->nombre);
      if (p.otro == nullptr) return n + " sale del \xA0rbol: sin hijos, su lugar queda vac\xA1o";
      if (p.c == 0) return n + " sale del \xA0rbol: su \xA3nico hijo, " + Q(p.otro) + ", ocupa su lugar";
      return n + " sale: tiene dos hijos; " + Q(p.otro) +
             ", el siguiente por nombre, ocupa su lugar";
    }
    case Clase::kSucesor: {
      // Always found, because Sucesor pushes the client before making its step. With «Mar» and
      // then «Luz», the step on «Luz» says that «Mar» has a left child and the way goes down to
      // «Luz».
      const auto i = std::find(sucesores_.begin(), sucesores_.end(), p.nodo);
      if (i == sucesores_.begin())
        return x + " tiene dos hijos: lo sustituye el menor a su derecha";
      return Q(*(i - 1)) + " tiene hijo izquierdo: se baja a " + Q(p.nodo);
    }
    case Clase::kSube:
      if (p.nodo == nullptr) return Q(sucesores_.back()) + " deja su lugar, que queda vac\xA1o";
      return Q(sucesores_.back()) + " deja su lugar a su hijo derecho, " + Q(p.nodo);
    case Clase::kVisita: {
      // The index comes from the step's address, so `p` has to be the element within pasos_, not a
      // copy. The step after a visit tells whether the client had invoices to look at.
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
    // A finished search gets no last step, so kHecho here is a removed invoice, and the client's
    // list is already without it.
    if (d != Desenlace::kHecho) return "Ning\xA3n cliente tiene la factura " + numero;
    const std::string quedan = Numeros(*p.nodo);
    return "La factura " + numero + " sale de la lista de " + Q(p.nodo) +
           (quedan.empty() ? ": no le quedan facturas" : ": quedan" + quedan);
  }
  if (d == Desenlace::kNoHecho) return "No se pudo: no hay memoria o n\xA3meros";
  if (d == Desenlace::kConFacturas) {
    const int n = p.nodo->facturas.cuenta();
    return x + " tiene " + std::to_string(n) + (n == 1 ? " factura" : " facturas") +
           ": no se borra sin borrarlas antes";
  }
  if (d == Desenlace::kYaExiste) return x + ": ese cliente ya existe";
  if (d == Desenlace::kNoExiste) return x + " no existe";
  if (d == Desenlace::kOtroNombre) return x + " ya es el nombre de otro cliente: no se cambia";
  // The number is read from registro, one back from where it stands: at 8, the new invoice is 7.
  // It holds only while nothing else has moved registro on.
  if (const auto* f = std::get_if<arboles::Factura>(&op_))
    return "Factura n\xA3mero " + std::to_string(registro - 1) + " para " + Q(f->cliente) +
           ": la \xA3ltima de su lista";
  if (std::holds_alternative<BorraCliente>(op_)) {
    const std::string sale = ": " + x + " sali\xA2 del \xA0rbol";
    const std::string padre = Q(p.otro);
    if (p.nodo == nullptr) {
      if (p.otro == nullptr) return "El \xA0rbol queda vac\xA1o" + sale;
      return padre + " ya no tiene hijo a la " + Lado(p.izquierda) + sale;
    }
    // A kSale step with `c` set means the client had two children, so `nodo` is the successor and
    // its new children are told as well.
    const bool dos = std::any_of(pasos_.begin(), pasos_.end(),
                                 [](const Paso& q) { return q.clase == Clase::kSale && q.c != 0; });
    if (dos)
      return Q(p.nodo) +
             (p.otro == nullptr ? " es la nueva ra\xA1z: " : " ocupa el lugar de " + x + ": ") +
             Hijos(*p.nodo);
    if (p.otro == nullptr) return Q(p.nodo) + " es la nueva ra\xA1z" + sale;
    return padre + " enlaza a su " + Lado(p.izquierda) + " con " + Q(p.nodo) + sale;
  }
  if (modifica != nullptr) {
    if (modifica->nombre == modifica->nuevo)
      return Q(modifica->nombre) + " cambia de direcci\xA2n y sigue en su lugar";
    return Q(modifica->nuevo) + " conserva su n\xA3mero " + std::to_string(p.nodo->numero) +
           " y sus facturas";
  }
  return x + " es el cliente n\xA3mero " + std::to_string(p.nodo->numero);
}

void Demostracion::Pie(const Paso& p, CWnd& w, const ArbolDibujado& m) const {
  std::string t;
  if (p.clase == Clase::kVisita || p.clase == Clase::kMira) {
    // Those looked at so far, this one in brackets.
    std::string numeros;
    // Goes back from this step over the same client's kMira steps, putting each number in front so
    // they read in list order: on the second of 3 and 7 it gives " 3 [7]". On a visit it stops at
    // once and the list is empty.
    for (std::size_t i = static_cast<std::size_t>(&p - pasos_.data()) + 1; i-- > 0;) {
      const Paso& q = pasos_[i];
      if (q.nodo != p.nodo || q.clase != Clase::kMira) break;
      numeros = (&q == &p ? " [" + std::to_string(q.numero) + "]" : " " + std::to_string(q.numero)) +
                numeros;
    }
    t = "Facturas de " + Q(p.nodo) + ":" + numeros;
  } else if (p.clase == Clase::kFin && p.nodo != nullptr &&
             (NumeroBuscado(op_) != 0 || static_cast<Desenlace>(p.c) == Desenlace::kConFacturas)) {
    t = "Facturas de " + Q(p.nodo) + ":" + Numeros(*p.nodo);
  } else {
    t = "Clientes: " + std::to_string(m.clientes) + "   Altura: " + std::to_string(m.altura);
  }
  PieDePaso(w, t);
}

// `n` goes from 0 to Pasos() - 1 and isn't checked. Between the two calls to Hasta the tree stands
// as it was at the step, so nothing that needs the present tree may run there. Without a window
// the sentence is still given.
std::string Demostracion::Dibuja(CDesk& d, int n) {
  const Paso& p = pasos_[static_cast<std::size_t>(n)];
  const std::string frase = Frase(p);
  CWnd* w = VentanaDePasos(d, ventana_);
  if (w == nullptr) return frase;
  Hasta(p.diario);
  TrazadoArbol::Resalte r;
  r.camino.assign(vistos_.begin() + static_cast<long>(p.camino),
                  vistos_.begin() + static_cast<long>(p.vistos));
  // These two steps pushed their own client to vistos_ first, so it ends the way; it is taken off
  // because it is lit as the focus.
  if (p.clase == Clase::kCompara || p.clase == Clase::kSucesor) r.camino.pop_back();
  r.foco = p.vacio ? nullptr : p.nodo;
  if (p.clase == Clase::kSale && p.otro != nullptr) r.camino.push_back(p.otro);
  r.vacio = p.vacio;
  r.padre = p.otro;
  r.izquierda = p.izquierda;
  // The tree is drawn before Pie runs, as its result is Pie's argument, so the counts in the row
  // below are those of the tree at this step.
  Pie(p, *w, DibujaPaso(d, *w, trazado_, r));
  // The tree goes forward again before painting, which only needs the content already drawn.
  Hasta(diario_.size());
  w->PaintWindow(Pantalla());
  return frase;
}

}  // namespace arboles
