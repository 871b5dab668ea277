// The tree window's drawing: the clients as a binary tree, each in its own
// slot across by name order and a level down per generation, so that a
// chain of names typed in order is the diagonal it is. One walk in name
// order with a stack of its own lays it out (nothing recurses per level),
// and only what the window shows of it is drawn.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "arbol.h"
#include "recorridos.h"
#include "utils.h"

using namespace utils;

namespace {

// A node's label: its number and as much of its name as the room between
// it and its neighbours on its level allows, centred on its slot's fifth
// cell (its centre, where the lines meet it) as far as that room lets it.
constexpr int kCentro = 4;

constexpr int kFondo = BLUE;
constexpr int kNodo = YELLOW, kLinea = LIGHTGRAY;
// The last search's path: its clients and the lines between them.
constexpr int kNodoCamino = BLACK, kFondoCamino = CYAN, kLineaCamino = LIGHTCYAN;
// What a step looks at.
constexpr int kNodoFoco = WHITE, kFondoFoco = RED;
// A client's place in a walk.
constexpr int kNumero = WHITE, kFondoNumero = MAGENTA;
// An empty place: where a search stopped, or where a client will hang.
constexpr char kVacio = '\x04';

int Centro(int slot) { return slot * ArbolDibujado::kAnchoNodo + kCentro; }
// How far left of its centre the longest label (a walk's number, a
// client's number and forty characters) may start.
constexpr int kAlcance = (14 + kLargoTexto) / 2;

// The part of the drawing that shows: rows and cells of the drawing from
// (fila, columna), `alto` rows by `ancho` cells, at content (1, 1).
struct Vista {
  unsigned char* c;
  int fila, columna, alto, ancho;

  bool MuestraFila(int r) const { return r >= fila && r < fila + alto; }
  void Pon(int r, int x, char ch, int fc, int bc) const {
    if (MuestraFila(r) && x >= columna && x < columna + ancho)
      print(1 + x - columna, 1 + r - fila, ch, fc, bc, c);
  }
  // A horizontal run of `ch` from cell x0 to x1 of row r, only what shows.
  void Raya(int r, int x0, int x1, char ch, int fc) const {
    if (!MuestraFila(r)) return;
    for (int x = std::max(x0, columna); x <= std::min(x1, columna + ancho - 1); ++x)
      print(1 + x - columna, 1 + r - fila, ch, fc, kFondo, c);
  }
};

}  // namespace

bool TrazadoArbol::Vigente(const tree& t) const {
  return trazados > 0 && !olvidado_ && raiz_ == t.raiz && clientes_ == t.clientes && cambios_ == t.cambios &&
         tree::Compara(buscado_, t.buscado) == 0;
}

// One walk in name order with a stack of its own. Whether a client is on
// the last search's way is decided as the walk reaches it: the root is,
// when a name was searched, and a child is when its parent is and the
// search went its way from there; only the clients on the way compare
// names.
void TrazadoArbol::Traza(const tree& t) {
  ++trazados;
  olvidado_ = false;
  raiz_ = t.raiz;
  clientes_ = t.clientes;
  cambios_ = t.cambios;
  CopiaTexto(buscado_, t.buscado);
  numerado_ = Recorrido::kNinguno;
  nodos_.clear();
  nodos_.reserve(static_cast<std::size_t>(std::max(0, t.clientes - 1)));
  medidas_ = ArbolDibujado{};
  std::vector<Marco>& pila = pila_;
  pila.clear();
  const tree::nodo* cur = t.raiz;
  int nivel = 0, padre = -1;
  bool izquierdo = false, camino = t.buscado[0] != '\0';
  while (cur != nullptr || !pila.empty()) {
    // Down the left children, each remembered under its parent.
    while (cur != nullptr) {
      const int hacia = camino ? tree::Compara(t.buscado, cur->nombre) : 0;
      pila.push_back(Marco{cur, nivel, padre, izquierdo, camino, hacia});
      camino = camino && hacia < 0;
      cur = cur->left;
      ++nivel;
      izquierdo = true;
      padre = -1;
    }
    const Marco f = pila.back();
    pila.pop_back();
    const int slot = static_cast<int>(nodos_.size());
    nodos_.push_back(Nodo{f.n, f.nivel, f.hijoIzquierdo, -1, f.camino, f.camino ? f.hacia : 0});
    if (f.esIzquierdo && !pila.empty()) pila.back().hijoIzquierdo = slot;
    if (f.padre >= 0) nodos_[static_cast<std::size_t>(f.padre)].derecho = slot;
    const int centro = slot * ArbolDibujado::kAnchoNodo + kCentro;
    if (f.nivel + 1 > medidas_.altura) {
      medidas_.altura = f.nivel + 1;
      medidas_.centroFondo = centro;
    }
    if (f.n == t.raiz) medidas_.centroRaiz = centro;
    cur = f.n->right;
    nivel = f.nivel + 1;
    izquierdo = false;
    padre = slot;
    camino = f.camino && f.hacia > 0;
  }
  const int n = static_cast<int>(nodos_.size());
  medidas_.clientes = n;
  medidas_.filas = medidas_.altura > 0 ? 2 * medidas_.altura - 1 : 0;
  // The empty place where the search stopped: under the last client of
  // its way, on the side it went; its mark takes two rows below a client
  // of the lowest level.
  vacio_ = -1;
  for (int s = 0; s < n; ++s) {
    const Nodo& x = nodos_[static_cast<std::size_t>(s)];
    if (x.hacia != 0 && (x.hacia < 0 ? x.izquierdo : x.derecho) < 0) vacio_ = s;
  }
  if (vacio_ >= 0 && nodos_[static_cast<std::size_t>(vacio_)].nivel + 1 == medidas_.altura)
    medidas_.filas += 2;
  medidas_.columnas = n * ArbolDibujado::kAnchoNodo;
  // The slots level by level, each level in name order: counted, each
  // level's end found, and filled from the ends back, which leaves each
  // level's start.
  const auto altura = static_cast<std::size_t>(medidas_.altura);
  inicio_.assign(altura + 1, 0);
  for (const Nodo& x : nodos_) ++inicio_[static_cast<std::size_t>(x.nivel)];
  for (std::size_t i = 1; i < altura; ++i) inicio_[i] += inicio_[i - 1];
  inicio_[altura] = n;
  porNivel_.resize(static_cast<std::size_t>(n));
  for (int s = n - 1; s >= 0; --s) {
    const auto nivel = static_cast<std::size_t>(nodos_[static_cast<std::size_t>(s)].nivel);
    porNivel_[static_cast<std::size_t>(--inicio_[nivel])] = s;
  }
}

// The same walk as the tree's, over the slots of the layout.
void TrazadoArbol::Numera(Recorrido orden) {
  if (numerado_ == orden) return;
  numerado_ = orden;
  numero_.assign(nodos_.size(), 0);
  secuencia_.clear();
  secuencia_.reserve(nodos_.size());
  int raiz = -1;
  for (std::size_t s = 0; s < nodos_.size() && raiz < 0; ++s)
    if (nodos_[s].nivel == 0) raiz = static_cast<int>(s);
  arboles::Recorre(
      orden, raiz, -1,
      [this](int s) {
        const Nodo& n = nodos_[static_cast<std::size_t>(s)];
        return std::pair{n.izquierdo, n.derecho};
      },
      [this](const arboles::EnEspera<int>& e, arboles::Motivo, const arboles::Espera<int>&) {
        secuencia_.push_back(e.n);
        numero_[static_cast<std::size_t>(e.n)] = static_cast<int>(secuencia_.size());
        return true;
      });
}

std::vector<const tree::nodo*> TrazadoArbol::Visitados(const tree& t, Recorrido orden,
                                                       std::size_t n) {
  if (!Vigente(t)) Traza(t);
  Numera(orden);
  std::vector<const tree::nodo*> v;
  for (std::size_t i = 0; i < n && i < secuencia_.size(); ++i)
    v.push_back(nodos_[static_cast<std::size_t>(secuencia_[i])].cliente);
  return v;
}

bool TrazadoArbol::Posicion(const tree& t, const tree::nodo* n, int& fila, int& centro) {
  if (!Vigente(t)) Traza(t);
  for (std::size_t slot = 0; slot < nodos_.size(); ++slot)
    if (nodos_[slot].cliente == n) {
      fila = 2 * nodos_[slot].nivel;
      centro = Centro(static_cast<int>(slot));
      return true;
    }
  return false;
}

bool TrazadoArbol::FinDelCamino(const tree& t, int& fila, int& centro) {
  if (!Vigente(t)) Traza(t);
  std::size_t fondo = nodos_.size();
  for (std::size_t slot = 0; slot < nodos_.size(); ++slot)
    if (nodos_[slot].camino && (fondo == nodos_.size() || nodos_[slot].nivel > nodos_[fondo].nivel))
      fondo = slot;
  if (fondo == nodos_.size()) return false;
  fila = 2 * nodos_[fondo].nivel;
  centro = Centro(static_cast<int>(fondo));
  return true;
}

ArbolDibujado TrazadoArbol::Dibuja(const tree& t, unsigned char* c, int fila, int columna, int alto,
                                   int ancho, const Resalte* r, const Numeros* numeros) {
  ++dibujos;
  if (!Vigente(t)) Traza(t);
  const bool numera = numeros != nullptr && numeros->orden != Recorrido::kNinguno;
  if (numera) Numera(numeros->orden);
  const Vista v{c, fila, columna, alto, ancho};
  for (int y = 1; y <= alto; ++y)
    for (int x = 1; x <= ancho; ++x) print(x, y, ' ', WHITE, kFondo, c);
  ArbolDibujado medidas = medidas_;
  if (t.raiz == nullptr) {
    if (v.MuestraFila(0)) print(1 - columna, 1 - fila, "Arbol vacio", WHITE, kFondo, c);
    return medidas;
  }
  const auto nodo = [this](int slot) -> const Nodo& {
    return nodos_[static_cast<std::size_t>(slot)];
  };
  // On the way: the last search's, or the step's.
  std::vector<const tree::nodo*> camino;
  if (r != nullptr) {
    camino = r->camino;
    std::sort(camino.begin(), camino.end());
  }
  const auto enCamino = [&](int slot) {
    if (r == nullptr) return nodo(slot).camino;
    return std::binary_search(camino.begin(), camino.end(), nodo(slot).cliente);
  };
  // The empty place marked: under a client of the way whose search went
  // to a child it lacks, or the one the step points to.
  int vacioSlot = -1;
  bool vacioIzquierda = false;
  if (r == nullptr) {
    vacioSlot = vacio_;
    vacioIzquierda = vacioSlot >= 0 && nodo(vacioSlot).hacia < 0;
  } else if (r->vacio && r->padre != nullptr) {
    for (std::size_t s = 0; s < nodos_.size() && vacioSlot < 0; ++s)
      if (nodos_[s].cliente == r->padre) vacioSlot = static_cast<int>(s);
    vacioIzquierda = r->izquierda;
    if (vacioSlot >= 0 && nodo(vacioSlot).nivel + 1 == medidas_.altura)
      medidas.filas = 2 * medidas_.altura + 1;  // the mark's row below the lowest level
  }

  const int derecha = columna + ancho - 1;  // the last cell across that shows
  const int tope = std::max(medidas_.columnas, ancho) - 1;  // where a label may reach
  // Each level that shows: its clients' labels on its row, the lines down
  // to their children on the row below. The clients of a level stand in
  // name order, and so do the stretches of their lines, apart from one
  // another: both are found by halving.
  const int desde = std::max(0, (fila - 1) / 2);
  const int hasta = std::min(medidas_.altura - 1, (fila + alto - 1) / 2);
  for (int nivel = desde; nivel <= hasta; ++nivel) {
    const auto b = porNivel_.begin() + inicio_[static_cast<std::size_t>(nivel)];
    const auto e = porNivel_.begin() + inicio_[static_cast<std::size_t>(nivel) + 1];
    const int fr = 2 * nivel;
    if (v.MuestraFila(fr)) {
      // From the last client centred left of the view: its label may
      // reach into it.
      auto it = std::lower_bound(b, e, columna, [](int slot, int x) { return Centro(slot) < x; });
      if (it != b) --it;
      for (; it != e && Centro(*it) - kAlcance <= derecha; ++it) {
        const Nodo& n = nodo(*it);
        const int cn = Centro(*it);
        // Its room: halfway to its neighbours on the level, a blank between.
        const int lo = it == b ? 0 : (Centro(*(it - 1)) + cn) / 2 + 1;
        const int hi = it + 1 == e ? tope : (cn + Centro(*(it + 1))) / 2 - 1;
        // A walk's number in front, as long as the room lets it.
        const int k = numera ? numero_[static_cast<std::size_t>(*it)] : 0;
        char etiqueta[16 + kLargoTexto];
        const int delante =
            k > 0 && k <= numeros->hasta ? std::snprintf(etiqueta, sizeof etiqueta, "%d", k) : 0;
        int largo = delante + std::snprintf(etiqueta + delante, sizeof etiqueta - delante,
                                            delante > 0 ? " %d " : "%d ",
                                            static_cast<int>(n.cliente->numero));
        for (const char* p = n.cliente->nombre; *p != '\0'; ++p) etiqueta[largo++] = *p;
        largo = std::min(largo, hi - lo + 1);
        int x0 = std::clamp(cn - (largo - 1) / 2, lo, hi - largo + 1);
        const bool foco = r != nullptr && n.cliente == r->foco;
        const bool lit = enCamino(*it);
        for (int i = 0; i < largo; ++i)
          v.Pon(fr, x0 + i, etiqueta[i],
                i < delante ? kNumero : foco ? kNodoFoco : lit ? kNodoCamino : kNodo,
                i < delante ? kFondoNumero : foco ? kFondoFoco : lit ? kFondoCamino : kFondo);
      }
    }
    if (!v.MuestraFila(fr + 1)) continue;
    const auto desdeCelda = [&](int slot) {
      const Nodo& n = nodo(slot);
      return Centro(n.izquierdo >= 0 ? n.izquierdo : slot);
    };
    const auto hastaCelda = [&](int slot) {
      const Nodo& n = nodo(slot);
      return Centro(n.derecho >= 0 ? n.derecho : slot);
    };
    auto it = std::partition_point(b, e, [&](int slot) { return hastaCelda(slot) < columna; });
    for (; it != e && desdeCelda(*it) <= derecha; ++it) {
      const Nodo& n = nodo(*it);
      if (n.izquierdo < 0 && n.derecho < 0) continue;
      const int cn = Centro(*it);
      const bool caminoIzq = n.izquierdo >= 0 && enCamino(n.izquierdo);
      const bool caminoDer = n.derecho >= 0 && enCamino(n.derecho);
      if (n.izquierdo >= 0) {
        const int fc = caminoIzq ? kLineaCamino : kLinea;
        v.Pon(fr + 1, Centro(n.izquierdo), '\xDA', fc, kFondo);
        v.Raya(fr + 1, Centro(n.izquierdo) + 1, cn - 1, '\xC4', fc);
      }
      if (n.derecho >= 0) {
        const int fc = caminoDer ? kLineaCamino : kLinea;
        v.Raya(fr + 1, cn + 1, Centro(n.derecho) - 1, '\xC4', fc);
        v.Pon(fr + 1, Centro(n.derecho), '\xBF', fc, kFondo);
      }
      const char junta = n.izquierdo < 0 ? '\xC0' : n.derecho < 0 ? '\xD9' : '\xC1';
      v.Pon(fr + 1, cn, junta, caminoIzq || caminoDer ? kLineaCamino : kLinea, kFondo);
    }
  }
  // The empty place: a short line from its client and the mark below it.
  if (vacioSlot >= 0) {
    const Nodo& n = nodo(vacioSlot);
    const int fr = 2 * n.nivel, cn = Centro(vacioSlot);
    const int x = cn + (vacioIzquierda ? -3 : 3);
    const int fc = r != nullptr ? kFondoFoco : kLineaCamino;
    const bool otro = vacioIzquierda ? n.derecho >= 0 : n.izquierdo >= 0;
    v.Pon(fr + 1, x, vacioIzquierda ? '\xDA' : '\xBF', fc, kFondo);
    v.Raya(fr + 1, std::min(x, cn) + 1, std::max(x, cn) - 1, '\xC4', fc);
    v.Pon(fr + 1, cn, otro ? '\xC1' : vacioIzquierda ? '\xD9' : '\xC0', fc, kFondo);
    v.Pon(fr + 2, x, kVacio, r != nullptr ? kNodoFoco : kNodoCamino,
          r != nullptr ? kFondoFoco : kFondoCamino);
  }
  return medidas;
}

ArbolDibujado DibujaArbol(const tree& t, unsigned char* c, int fila, int columna, int alto,
                          int ancho) {
  TrazadoArbol trazado;
  return trazado.Dibuja(t, c, fila, columna, alto, ancho);
}
