// arboles's operations step by step: the tree tells what the operation
// compares and writes as it is carried out; each of those is a step, drawn
// afterwards in a window of its own over the desktop as the tree stood at
// that step (the few links and texts the operation wrote since are set
// back for the drawing and forward again after it), with one sentence of
// what happens and why.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "arbol.h"
#include "operaciones.h"
#include "paso_a_paso.h"

class CDesk;
class CWnd;

namespace arboles {

// The window the steps are drawn in: the tree window's place and size.
inline constexpr unsigned int kPasos = 4;

// The steps' window, opened over the desktop when it is not open (`abierta`
// then says so); null without memory for it.
CWnd* VentanaDePasos(CDesk& d, bool& abierta);
// Closes it, giving back the screen beneath it.
void CierraPasos(CDesk& d);
// Draws a step's tree into the steps' window, with what `r` lights and the
// walk's numbers `numeros`: the whole drawing from its corner when it fits,
// else the view on what the step looks at, where the focus rests. Leaves
// the window's last row, below the tree, to the caller.
ArbolDibujado DibujaPaso(CDesk& d, CWnd& w, TrazadoArbol& trazado, const TrazadoArbol::Resalte& r,
                         const TrazadoArbol::Numeros* numeros = nullptr);
// The row below the tree in the steps' window: `texto`, as much as fits.
void PieDePaso(CWnd& w, const std::string& texto);
// A name as the sentences quote it: «Ana».
std::string Q(const std::string& nombre);
std::string Q(const tree::nodo* n);

class Demostracion : public tree::Testigo, public pasoapaso::Demostracion {
 public:
  // `repetida`: the operation's first search is the one just made (the
  // lookup its command asked for), so its comparisons are not shown again.
  Demostracion(CDesk& d, const Operacion& op, bool repetida = false);
  // Closes the steps' window, giving back the screen beneath it.
  ~Demostracion() override;
  Demostracion(const Demostracion&) = delete;
  Demostracion& operator=(const Demostracion&) = delete;

  // The operation was carried out, and came to `h`: its last step.
  void Acaba(const Hecho& h);

  int Pasos() const override { return static_cast<int>(pasos_.size()); }
  std::string Dibuja(CDesk& d, int n) override;

  void Compara(const tree::nodo& n, int c) override;
  void Vacio(const tree::nodo* padre, bool izquierda) override;
  void Enlace(tree::nodo*& enlace) override;
  void Textos(tree::nodo& n) override;
  void Sale(const tree::nodo& n, const tree::nodo* hijo, bool sucesor) override;
  void Sucesor(const tree::nodo& n) override;
  void Visita(const tree::nodo& n) override;
  void Mira(const tree::nodo& n, const lista::nodo& f) override;

 private:
  // kSucesor: a client looked at on the way to a removed client's next
  // name up; kSube: that one left its place, to its right child or empty.
  enum class Clase { kCompara, kVacio, kSale, kSucesor, kSube, kVisita, kMira, kFin };
  struct Paso {
    Clase clase;
    const tree::nodo* nodo = nullptr;  // what it looks at
    const tree::nodo* otro = nullptr;  // the empty place's client; who takes a place
    int c = 0;           // a comparison's result; an outcome; a successor (1)
    bool vacio = false;  // it points to the empty place under `otro`, on its `izquierda`
    bool izquierda = false;
    int busqueda = 0;    // which search of the operation it belongs to
    std::size_t camino = 0, vistos = 0;  // its search's compared clients: vistos_[camino, vistos)
    std::size_t diario = 0;              // the changes made before it
    int numero = 0;                      // an invoice's number
  };
  // A change the operation made, kept to be set back and forward: a
  // link, or a client's texts, and the value the other side of the swap.
  struct Cambio {
    tree::nodo** enlace = nullptr;
    tree::nodo* valor = nullptr;
    tree::nodo* cliente = nullptr;
    char nombre[kLargoTexto + 1] = {};
    char addr[kLargoTexto + 1] = {};
  };

  Paso& Nuevo(Clase clase, const tree::nodo* n);
  // The tree as it stood with the first `n` changes made.
  void Hasta(std::size_t n);
  std::string Frase(const Paso& p) const;
  // The row below the tree: the invoices looked at, or the counts.
  void Pie(const Paso& p, CWnd& w, const ArbolDibujado& m) const;

  CDesk& desk_;
  Operacion op_;
  std::vector<Paso> pasos_;
  std::vector<const tree::nodo*> vistos_;  // the clients compared, search after search
  std::size_t caminoDesde_ = 0;            // where the search under way started in vistos_
  int busqueda_ = 0;
  const tree::nodo* hallado_ = nullptr;  // what the first search found
  // Where it was found: under this client (null: at the root), on this side.
  const tree::nodo* padre_ = nullptr;
  bool padreIzquierda_ = false;
  const tree::nodo* comparado_ = nullptr;  // the client the search compared last
  // The clients on the way to a removed client's next name up, the last
  // that one; and whether it left its place yet.
  std::vector<const tree::nodo*> sucesores_;
  bool subio_ = false;
  bool repetida_;
  std::vector<Cambio> diario_;
  std::size_t hechos_ = 0;  // the changes in effect
  TrazadoArbol trazado_;
  bool ventana_ = false;  // the steps' window was made
};

}  // namespace arboles
