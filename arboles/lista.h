// A client's invoices: a circular, doubly linked list in the order they
// were created. `actual` is normally the newest; the list reads from the
// node right of it round to `actual` itself.
#pragma once

#include <cstdint>

#include "fecha.h"

// The number the next invoice of the program gets. Invoice numbers are
// shared by all clients and never given out twice. Wider than the numbers
// themselves, so that it can say they are used up.
extern int registro;

// The largest client or invoice number; one more is refused.
inline constexpr int kMayorNumero = 32767;

// The invoice numbers are used up: no invoice can be made any more.
inline bool FacturasAgotadas() { return registro > kMayorNumero; }

// The most characters of a client's or an invoice's text.
inline constexpr int kLargoTexto = 40;

// Copies at most kLargoTexto characters of `src` and the terminator.
void CopiaTexto(char (&dest)[kLargoTexto + 1], const char* src);

class lista {
 public:
  struct nodo {
    std::int16_t numero = 0;
    char dato1[kLargoTexto + 1] = {};  // code
    char dato2[kLargoTexto + 1] = {};  // description
    std::uint32_t dato3 = 0;           // unit price in cents
    std::int16_t dato4 = 0;            // quantity
    date fecha{};
    nodo* left = nullptr;   // the next older invoice (the oldest's is the newest)
    nodo* right = nullptr;  // the next newer invoice (the newest's is the oldest)
  };
  using LISTPTR = nodo*;

  lista() = default;
  ~lista();
  lista(const lista&) = delete;
  lista& operator=(const lista&) = delete;

  // Adds an invoice after `actual` and makes it `actual`, numbered from
  // `registro`. 0, with nothing changed, when memory ran out or when its
  // number would pass 32767 (that one beeps).
  unsigned char insert(const char* dato1, const char* dato2, unsigned long dato3, int dato4,
                       const date* fecha);
  // 1 when the list holds invoice `numero`.
  unsigned char busca(int numero) const;
  // Removes invoice `numero`: 1 when it was there. Removing `actual` makes
  // its right neighbour, the oldest, the current node.
  unsigned char remove(int numero);
  int cuenta() const;

  // One row per invoice, oldest first, from row y; the row after the last.
  // Rows above `primera` (scrolled off) or past the buffer are not drawn.
  int show(int y, unsigned char* Contenido, int primera = 1) const;
  // The compact list in two column sets of 21 rows, from row y, the first
  // `desde` invoices scrolled off.
  static constexpr int kCompactas = 42;  // invoices the two column sets show
  int showB(int y, unsigned char* Contenido, int desde = 0) const;
  // Invoice `numero`'s date, line and total in the print-out; nothing when
  // the list does not hold it.
  void muestra(int numero, unsigned char* Contenido) const;

  // The invoice with that number, or null.
  nodo* encuentra(int numero) const;
  // Visits the invoices in list order, from the right neighbour of
  // `actual` round to `actual`.
  template <class F>
  void recorre(F&& visita) const {
    if (actual == nullptr) return;
    for (nodo* p = actual->right;; p = p->right) {
      visita(*p);
      if (p == actual) return;
    }
  }

  nodo* actual = nullptr;
};
