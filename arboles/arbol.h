// The clients: a binary search tree ordered by name, never rebalanced
// (names typed in order make a chain, which is what the program shows), so
// no operation here recurses once per level: a chain of 32767 clients is
// walked, searched and released in constant stack.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "lista.h"
#include "recorridos.h"

class tree {
 public:
  struct nodo {
    std::int16_t numero = 0;
    char nombre[kLargoTexto + 1] = {};  // the key
    char addr[kLargoTexto + 1] = {};
    lista facturas;
    nodo* left = nullptr;   // names that compare lower
    nodo* right = nullptr;  // names that compare higher
  };
  using TREEPTR = nodo*;

  // Whoever shows an operation step by step: told what the operation looks
  // at and, before it writes, what it changes, as it goes.
  class Testigo {
   public:
    virtual ~Testigo() = default;
    // The name looked for against `n`'s: negative, the search goes left;
    // positive, right; 0, it is found.
    virtual void Compara(const nodo& n, int c) = 0;
    // The search reached an empty place: under `padre` on its left or
    // right side (`padre` null: the root's place, the tree empty).
    virtual void Vacio(const nodo* padre, bool izquierda) = 0;
    // `enlace` (a child link, or the root) is about to be written.
    virtual void Enlace(nodo*& enlace) = 0;
    // `n`'s name and address are about to be written.
    virtual void Textos(nodo& n) = 0;
    // `n` leaves the tree: `hijo` takes its place (null: nobody, its place
    // empties); `sucesor` when `hijo` is the next name up, taken from the
    // bottom of the right subtree.
    virtual void Sale(const nodo& n, const nodo* hijo, bool sucesor) = 0;
    // Looking for the next name up of a client with two children: its
    // right child first, then each left child down to one that has none.
    virtual void Sucesor(const nodo& n) = 0;
    // A client looked through for an invoice, and each invoice looked at.
    virtual void Visita(const nodo& n) = 0;
    virtual void Mira(const nodo& n, const lista::nodo& f) = 0;
  };

  // Also starts the program's invoice numbers at 1: there is one tree per
  // run, and its numbers and the invoices' start together.
  tree();
  ~tree();
  tree(const tree&) = delete;
  tree& operator=(const tree&) = delete;

  // Names compare byte by byte as unsigned characters, case and all, a
  // prefix lower than the longer name: the C library's order, written out
  // so that a chain thousands of clients deep is searched at full speed.
  static int Compara(const char* a, const char* b);

  // A new client numbered from `clientes`, not yet in the tree; null when
  // memory ran out or when its number would pass 32767 (that one beeps).
  nodo* maketree(const char* nombre, const char* addr);
  // The client called `nombre`; created with `addr` when there is none and
  // `addr` is not null. Null when not found (lookup) or not created. The
  // name is kept as the last one searched.
  nodo* insert(const char* nombre, const char* addr);
  // The client called `nombre`, or null, and then in `padre` the client it
  // would hang from; the last name searched stays as it was.
  nodo* encuentra(const char* nombre, nodo** padre = nullptr) const;
  // The client that owns invoice `numero`, in the whole tree or below `tree`.
  nodo* busca(int numero);
  nodo* busca(nodo* tree, int numero);
  int cuenta(const nodo* tree) const { return tree->facturas.cuenta(); }
  // The client numbers are used up: no client can be made any more.
  bool ClientesAgotados() const { return clientes > kMayorNumero; }

  // The first content rows of the client list's and the invoice list's
  // rows, below their headings.
  static constexpr int kPrimeraCliente = 3;
  static constexpr int kPrimeraFactura = 2;

  // The client list: a row per client in name order under a heading, or
  // "Arbol vacio"; the first `desde` rows scrolled off, and rows past the
  // buffer not drawn. Its rows: the number of clients.
  int show(unsigned char* Contenido, int desde = 0);
  // The rows of the clients below `tree`, from row `y` on; 0 when there
  // are none.
  int orden(nodo* tree, unsigned char* Contenido);
  // The invoice list: each client with invoices, in name order, on a
  // separator row and its invoices below; or "No hay facturas". Scrolled
  // and cut as the client list; its rows, separators included.
  int show_facturas(unsigned char* Contenido, int desde = 0);
  int orden2(nodo* tree, unsigned char* Contenido);

  // Gives a client a new name and address, keeping its number and its
  // invoices, and hangs it where the new name belongs. 0, with nothing
  // changed, when another client has that name.
  unsigned char renombra(nodo* cliente, const char* nombre, const char* addr);

  // Takes a client out of the tree: a leaf's place empties, an only child
  // takes its parent's place, and a client with two children gives its
  // place to the next name up, which leaves its own to its right child.
  // The other clients keep their numbers, addresses and invoices. The
  // client's memory is kept until the next removal, so that what showed
  // the removal step by step may still read it.
  void borra(nodo* cliente);

  // Visits the clients below `desde` in name order. Threads the tree while
  // it walks (and takes every thread out again), so the visitor must not
  // change the tree.
  template <class F>
  static void recorre(nodo* desde, F&& visita) {
    nodo* cur = desde;
    while (cur != nullptr) {
      if (cur->left == nullptr) {
        visita(*cur);
        cur = cur->right;
        continue;
      }
      nodo* pre = cur->left;
      while (pre->right != nullptr && pre->right != cur) pre = pre->right;
      if (pre->right == nullptr) {
        pre->right = cur;
        cur = cur->left;
      } else {
        pre->right = nullptr;
        visita(*cur);
        cur = cur->right;
      }
    }
  }
  template <class F>
  void recorre(F&& visita) {
    recorre(raiz, visita);
  }

  int y = 0;  // row cursor of the listings: the content row of the next row
  nodo* raiz = nullptr;
  // Told what the operation under way does, in step mode; null otherwise.
  Testigo* testigo = nullptr;
  // The name the last lookup or insertion searched for ("" before any):
  // the tree window shows the way a search for it goes.
  char buscado[kLargoTexto + 1] = {};
  // Renames and removals so far: they change the tree without making a
  // client.
  unsigned long cambios = 0;
  // The number the next client gets; wider than the numbers themselves,
  // so that it can say they are used up.
  int clientes = 1;

 private:
  // Takes a client out of the tree, its subtrees relinked in its place.
  void quita(nodo* cliente);
  // Hangs a detached client where its name belongs.
  void cuelga(nodo* cliente);
  // Writes a link, told to the witness first.
  void Escribe(nodo*& enlace, nodo* valor);

  std::unique_ptr<nodo> borrado_;  // the client removed last
};

// The print-out of invoice `numero` of client `cliente`: a raised box
// with its rules and headings, the client, and the invoice's line and
// total.
void Impresion(const tree::nodo& cliente, int numero, unsigned char* Contenido);

// What drawing the tree measured.
struct ArbolDibujado {
  static constexpr int kAnchoNodo = 10;  // cells of a client's slot across

  int filas = 0;     // rows of the drawing: two a level, but the last
  int columnas = 0;  // its cells across: a slot per client
  int altura = 0;    // levels
  int clientes = 0;
  int centroRaiz = 0;   // the cell across of the root's centre
  int centroFondo = 0;  // of the first client, in name order, on the lowest level
};

// The tree window's drawing laid out: each client's slot across (its
// place in name order) and level down, its children's slots and whether
// the last search went through it. Laid out by one walk of the whole tree,
// and kept while the tree keeps its clients where they are and the same
// name is the last searched, so that drawing it again (a step of the
// window's scrolling, a raise) costs what the window shows.
class TrazadoArbol {
 public:
  using Recorrido = arboles::Recorrido;

  // What a step of step mode lights in the place of the last search's
  // way: the clients it went through, the one it looks at, and the empty
  // place it points to.
  struct Resalte {
    std::vector<const tree::nodo*> camino;
    const tree::nodo* foco = nullptr;
    bool vacio = false;                 // an empty place is marked:
    const tree::nodo* padre = nullptr;  // under this client,
    bool izquierda = false;             // on this side
  };

  // The clients a walk numbers: the first `hasta` it visits, each with its
  // place in the walk in front of its label, in a colour of its own.
  struct Numeros {
    Recorrido orden = Recorrido::kNinguno;
    int hasta = INT_MAX;
  };

  // Draws the clients as a binary tree into content rows 1 to `alto`,
  // cells 1 to `ancho`: the part of the drawing from its row `fila` and
  // cell `columna`. Each client is its number and as much of its name as
  // the room between it and its neighbours on its level allows, in name
  // order across and a level down per generation, with lines to its
  // children; the clients of the last search's way, and the lines between
  // them, in other colours, and the empty place where a search that found
  // nothing stopped marked. With `r`, what it lights instead; with
  // `numeros`, a walk's numbers. "Arbol vacio" when there are no clients.
  ArbolDibujado Dibuja(const tree& t, unsigned char* Contenido, int fila, int columna, int alto,
                       int ancho, const Resalte* r = nullptr, const Numeros* numeros = nullptr);

  // The first `n` clients walk `orden` visits, in its order.
  std::vector<const tree::nodo*> Visitados(const tree& t, Recorrido orden, std::size_t n);

  // Where client `n` stands in the drawing: its row and the cell across of
  // its centre; false when it is not in the tree.
  bool Posicion(const tree& t, const tree::nodo* n, int& fila, int& centro);

  // Where the last search's way ends (the client it found or made, or the
  // one under which it stopped): its row and the cell across of its
  // centre; false when no name was searched or the tree is empty.
  bool FinDelCamino(const tree& t, int& fila, int& centro);
  // The drawing's measures, as the next drawing gives them.
  const ArbolDibujado& Medidas(const tree& t) {
    if (!Vigente(t)) Traza(t);
    return medidas_;
  }

  // The tree changed in a way its counts do not show (step mode draws it as
  // it stood at each step): it is laid out afresh for the next drawing.
  void Olvida() { olvidado_ = true; }

  // Walks of the whole tree and drawings made so far.
  long trazados = 0, dibujos = 0;

 private:
  struct Nodo {
    const tree::nodo* cliente;
    int nivel;
    int izquierdo = -1, derecho = -1;  // its children's slots; -1 for none
    bool camino = false;               // on the last search's way
    int hacia = 0;                     // where that search went from it: < 0 left, > 0 right
  };
  bool Vigente(const tree& t) const;
  void Traza(const tree& t);
  // Numbers the slots in walk `orden`, unless they are already.
  void Numera(Recorrido orden);

  // A client on the walk's stack.
  struct Marco {
    const tree::nodo* n;
    int nivel;
    int padre;         // the slot of the client it hangs right of; -1 when none
    bool esIzquierdo;  // it hangs left of the client below it on the stack
    bool camino;
    int hacia;               // where the search went from it: < 0 left, > 0 right
    int hijoIzquierdo = -1;  // its left child's slot, once laid out
  };
  std::vector<Marco> pila_;    // the walk's, kept with its room for the next
  std::vector<Nodo> nodos_;    // by slot
  int vacio_ = -1;             // the slot under which the last search stopped, or -1
  std::vector<int> porNivel_;  // the slots level by level, in name order within each
  std::vector<int> inicio_;    // where each level starts in porNivel_, and where the last ends
  ArbolDibujado medidas_;
  Recorrido numerado_ = Recorrido::kNinguno;  // the walk numero_ and secuencia_ are of
  std::vector<int> numero_;                   // by slot: its place in that walk, from 1
  std::vector<int> secuencia_;                // the slots in the walk's order
  // What it was laid out for: the tree, its clients and renames so far,
  // and the last name searched.
  const tree::nodo* raiz_ = nullptr;
  int clientes_ = -1;
  unsigned long cambios_ = 0;
  char buscado_[kLargoTexto + 1] = {};
  bool olvidado_ = false;
};

// The same, laid out afresh.
ArbolDibujado DibujaArbol(const tree& t, unsigned char* Contenido, int fila, int columna, int alto,
                          int ancho);
