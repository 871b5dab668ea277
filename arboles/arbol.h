// The clients: a binary search tree ordered by name, never rebalanced
// (names typed in order make a chain, which is what the program shows), so
// no operation here recurses once per level: a chain of 32767 clients is
// walked, searched and released in constant stack.
#pragma once

#include <cstdint>

#include "lista.h"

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
  // The name the last lookup or insertion searched for ("" before any):
  // the tree window shows the way a search for it goes.
  char buscado[kLargoTexto + 1] = {};
  // Changes of a client's name so far: they move a client without making
  // one.
  unsigned long cambios = 0;
  // The number the next client gets; wider than the numbers themselves,
  // so that it can say they are used up.
  int clientes = 1;

 private:
  // Takes a client out of the tree, its subtrees relinked in its place.
  void quita(nodo* cliente);
  // Hangs a detached client where its name belongs.
  void cuelga(nodo* cliente);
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

// Draws the clients as a binary tree into content rows 1 to `alto`, cells
// 1 to `ancho`: the part of the drawing from its row `fila` and cell
// `columna`. Each client is its number and as much of its name as fits,
// in name order across and a level down per generation, with lines to its
// children; the clients of the last search's way, and the lines between
// them, in other colours. "Arbol vacio" when there are no clients.
ArbolDibujado DibujaArbol(const tree& t, unsigned char* Contenido, int fila, int columna, int alto,
                          int ancho);
