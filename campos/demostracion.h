// campos's operations step by step: a field declared, its blocks taken
// from the stack one by one and each byte of its value written, with why
// it holds what it holds; a field deleted, its blocks pushed back; a field
// read back from its bytes. Each step is a picture of Memoria and Pila,
// recorded as the operation is carried out and drawn afterwards, with one
// sentence of what happens and why.
#pragma once

#include <string>
#include <vector>

#include "operaciones.h"
#include "paso_a_paso.h"
#include "vistas.h"

class CDesk;

namespace campos {

class Demostracion : public pasoapaso::Demostracion {
 public:
  // Before `op` is carried out: the memory and the stack as they stand,
  // and the field it deletes.
  Demostracion(CDesk& d, const Operacion& op);
  // "Consultar dato" of field number `consultado`, which changes nothing:
  // its steps are ready at once.
  Demostracion(CDesk& d, int consultado);
  // Memoria and Pila get back the cells they had the focus on.
  ~Demostracion() override;
  Demostracion(const Demostracion&) = delete;
  Demostracion& operator=(const Demostracion&) = delete;

  // The operation was carried out: `hecho`, it did what it says.
  void Acaba(bool hecho);

  int Pasos() const override { return static_cast<int>(pasos_.size()); }
  std::string Dibuja(CDesk& d, int n) override;

 private:
  // The field the steps are about, as it is (or was) in the chain.
  struct Dato {
    std::string nombre;  // as typed, without its blank
    int tipo = 0, size = 0, numero = 0, color = 0;
    std::vector<int> bloques;
    std::vector<unsigned char> bytes;
  };
  // A step: its sentence, and the two windows as it shows them.
  struct Paso {
    std::string frase;
    Bloques bloques;
    std::vector<std::int16_t> pila;
    std::vector<int> luz;     // the blocks lit
    int luzPila = 0;          // the stack's entry lit (0: none)
    bool pilaArriba = false;  // Pila on top of Memoria, the focus in it
  };

  // The field the steps are about, number `numero`.
  void Toma(const Nodo& n, int numero);
  // A step with the pictures as they stand now; `desde` to `hasta` the
  // field's bytes lit.
  void Graba(std::string frase, int desde = 0, int hasta = 0);
  void Declarado(const Declara& o);
  void Borrado();
  void Leido();
  // The steps of the value's bytes being written: element by element,
  // why each holds what it holds, then each byte.
  void Escribe(const std::string& texto);
  // The bytes of field bytes [desde, hasta) written into the picture.
  void Pon(int desde, int hasta);

  CDesk& desk_;
  Operacion op_;
  bool consulta_ = false;
  Dato dato_;
  std::vector<Paso> pasos_;
  Bloques bloques_;                 // the picture being recorded
  std::vector<std::int16_t> pila_;  // the stack, likewise
  int focoMemoria_[2] = {}, focoPila_[2] = {};
};

// What Realiza does in step mode: `op` applied, and then shown as its
// steps. Whether it was done.
bool AplicaPasoAPaso(CDesk& d, const Operacion& op);

// Shows how field number `n` reads back from its bytes.
void EnsenaConsulta(CDesk& d, int n);

}  // namespace campos
