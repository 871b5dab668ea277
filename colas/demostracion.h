// colas's operations step by step: an element made with its level and put
// after the last one of its box; a box looked through for the highest
// level present and the oldest element of it taken out; boxes emptied;
// random elements, each as the generator draws its box and level. Each
// step is a picture of the boxes, recorded as the operation is carried out
// and drawn afterwards in the boxes window, what it looks at lit and in
// view, with one sentence of what happens and why.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "operaciones.h"
#include "paso_a_paso.h"
#include "ventanas.h"

class CDesk;

namespace colas {

class Demostracion : public pasoapaso::Demostracion {
 public:
  // Before `op` is carried out: the boxes and the generator as they stand.
  Demostracion(CDesk& d, const Operacion& op);
  // The boxes window gets back the cell it had the focus on, and the place
  // it was scrolled to.
  ~Demostracion() override;
  Demostracion(const Demostracion&) = delete;
  Demostracion& operator=(const Demostracion&) = delete;

  // The operation was carried out, and did `hecha` (nothing: nullopt).
  void Acaba(const std::optional<Operacion>& hecha);

  int Pasos() const override { return static_cast<int>(pasos_.size()); }
  std::string Dibuja(CDesk& d, int n) override;

 private:
  enum class Clase {
    kCrea,        // an element made for a box
    kQueda,       // and there at its end
    kSinMemoria,  // or not, for want of memory
    kNoHay,       // nothing to extract
    kMira,        // an element looked at for the highest level
    kElige,       // the oldest of the highest level
    kSale,        // and out
    kVacia,       // a box's elements go
    kYaVacia,     // a box without any
    kVacias,      // the box, or all five, empty
    kSorteo,      // a random element drawn, and put in its box
    kPerdido,     // or lost, for want of memory
  };
  // What each box shows: its first `largo` elements as they were before
  // the operation, or as they are after it.
  struct Foto {
    std::array<int, 5> largo{};
    std::array<bool, 5> despues{};
  };
  struct Paso {
    Clase clase;
    int caja = 0;        // 1 to 5; 0: all five
    int indice = -1;     // the element lit, from 0 (-1: none)
    bool todos = false;  // every element of the box lit
    int nivel = 0;
    int n = 0, m = 0;      // counts, numbers of the sentence
    int r1 = -1, r2 = -1;  // the generator's numbers
    std::size_t foto = 0;
  };

  Paso& Nuevo(Clase clase, int caja, const Foto& f);
  std::string Frase(const Paso& p) const;

  CDesk& desk_;
  Operacion op_;
  std::uint32_t azar_;
  std::array<std::vector<std::int16_t>, 5> antes_, despues_;
  std::vector<Foto> fotos_;
  std::vector<Paso> pasos_;
  int foco_[2] = {};
  Listado listado_;        // the boxes window's, before the steps
  bool dibujada_ = false;  // a step was drawn in it
};

// What the commands do in step mode: `op` applied, and then shown as its
// steps; what it did, as Aplica gives it.
std::optional<Operacion> AplicaPasoAPaso(CDesk& d, const Operacion& op);

}  // namespace colas
