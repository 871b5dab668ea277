// The tree window's drawing: the clients as a binary tree, each in its own
// slot across by name order and a level down per generation, so that a
// chain of names typed in order is the diagonal it is. One walk in name
// order with a stack of its own draws it; nothing recurses per level.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "arbol.h"
#include "utils.h"

using namespace utils;

namespace {

// A node's label: its number and as much of its name as fits, centred on
// its slot's fifth cell (its centre, where the lines meet it).
constexpr int kCentro = 4;
constexpr int kLargoEtiqueta = ArbolDibujado::kAnchoNodo - 1;

constexpr int kFondo = BLUE;
constexpr int kNodo = YELLOW, kLinea = LIGHTGRAY;
// The last search's path: its clients and the lines between them.
constexpr int kNodoCamino = BLACK, kFondoCamino = CYAN, kLineaCamino = LIGHTCYAN;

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

// The clients the last search went through, from the root.
class Camino {
 public:
  explicit Camino(const tree& t) {
    if (t.buscado[0] == '\0') return;
    for (const tree::nodo* p = t.raiz; p != nullptr;) {
      nodos_.push_back(p);
      const int c = tree::Compara(t.buscado, p->nombre);
      if (c == 0) break;
      p = c < 0 ? p->left : p->right;
    }
    std::sort(nodos_.begin(), nodos_.end());
  }
  bool Tiene(const tree::nodo* n) const {
    return n != nullptr && std::binary_search(nodos_.begin(), nodos_.end(), n);
  }

 private:
  std::vector<const tree::nodo*> nodos_;
};

// A client on the walk's stack, with what its lines need.
struct Marco {
  const tree::nodo* n;
  int nivel;
  bool esIzquierdo;          // it hangs left of the client below it on the stack
  const tree::nodo* padre;   // the client it hangs right of, when it does
  int centroPadre;           // that client's centre
  int centroIzquierdo = -1;  // its left child's centre, once drawn
};

}  // namespace

ArbolDibujado DibujaArbol(const tree& t, unsigned char* c, int fila, int columna, int alto,
                          int ancho) {
  const Vista v{c, fila, columna, alto, ancho};
  for (int y = 1; y <= alto; ++y)
    for (int x = 1; x <= ancho; ++x) print(x, y, ' ', WHITE, kFondo, c);
  ArbolDibujado m;
  if (t.raiz == nullptr) {
    if (v.MuestraFila(0)) print(1 - columna, 1 - fila, "Arbol vacio", WHITE, kFondo, c);
    return m;
  }
  const Camino camino(t);
  std::vector<Marco> pila;
  int orden = 0;
  const tree::nodo* cur = t.raiz;
  int nivel = 0;
  bool izquierdo = false;
  const tree::nodo* padre = nullptr;
  int centroPadre = 0;
  while (cur != nullptr || !pila.empty()) {
    // Down the left children, each remembered under its parent.
    while (cur != nullptr) {
      pila.push_back(Marco{cur, nivel, izquierdo, padre, centroPadre});
      cur = cur->left;
      ++nivel;
      izquierdo = true;
      padre = nullptr;
    }
    const Marco f = pila.back();
    pila.pop_back();
    const tree::nodo& n = *f.n;
    const int centro = orden * ArbolDibujado::kAnchoNodo + kCentro;
    const int r = 2 * f.nivel;
    const bool enCamino = camino.Tiene(&n);
    if (f.esIzquierdo && !pila.empty()) pila.back().centroIzquierdo = centro;

    if (v.MuestraFila(r)) {
      char etiqueta[16];
      int largo = std::snprintf(etiqueta, sizeof etiqueta, "%d ", static_cast<int>(n.numero));
      for (const char* p = n.nombre; *p != '\0' && largo < kLargoEtiqueta; ++p)
        etiqueta[largo++] = *p;
      if (largo > kLargoEtiqueta) largo = kLargoEtiqueta;
      const int x0 = centro - (largo - 1) / 2;
      for (int i = 0; i < largo; ++i)
        v.Pon(r, x0 + i, etiqueta[i], enCamino ? kNodoCamino : kNodo,
              enCamino ? kFondoCamino : kFondo);
    }
    // The line from its parent above, when it hangs right of it.
    if (f.padre != nullptr) {
      const int fc = enCamino && camino.Tiene(f.padre) ? kLineaCamino : kLinea;
      v.Raya(r - 1, f.centroPadre + 1, centro - 1, '\xC4', fc);
      v.Pon(r - 1, centro, '\xBF', fc, kFondo);
    }
    // The line down to its left child, drawn already, and where its
    // children's lines meet below it.
    if (n.left != nullptr || n.right != nullptr) {
      const bool caminoIzq = enCamino && camino.Tiene(n.left);
      const bool caminoDer = enCamino && camino.Tiene(n.right);
      if (n.left != nullptr) {
        const int fc = caminoIzq ? kLineaCamino : kLinea;
        v.Pon(r + 1, f.centroIzquierdo, '\xDA', fc, kFondo);
        v.Raya(r + 1, f.centroIzquierdo + 1, centro - 1, '\xC4', fc);
      }
      const char junta = n.left == nullptr ? '\xC0' : n.right == nullptr ? '\xD9' : '\xC1';
      v.Pon(r + 1, centro, junta, caminoIzq || caminoDer ? kLineaCamino : kLinea, kFondo);
    }

    if (f.nivel + 1 > m.altura) {
      m.altura = f.nivel + 1;
      m.centroFondo = centro;
    }
    if (f.n == t.raiz) m.centroRaiz = centro;
    ++orden;
    cur = n.right;
    nivel = f.nivel + 1;
    izquierdo = false;
    padre = f.n;
    centroPadre = centro;
  }
  m.clientes = orden;
  m.filas = 2 * m.altura - 1;
  m.columnas = orden * ArbolDibujado::kAnchoNodo;
  return m;
}
