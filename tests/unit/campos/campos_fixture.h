// What the tests of campos share: a desktop whose dialogs fail the test
// instead of waiting for input it never gives, keys typed as a terminal
// gives them, fields put into the chain directly or declared through the
// dialog, and the invariants of the simulated memory.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "arranque.h"
#include "fixture.h"
#include "invariantes.h"
#include "nodo.h"
#include "teclado.h"
#include "valor.h"
#include "ventanas.h"

namespace campos_prueba {

using teclado::Enter;
using teclado::Esc;
using teclado::kRetroceso;
using teclado::Retroceso;
using teclado::Teclea;

// F3, then each step's keys and Enter: "Nuevo dato" as a user types it.
inline void TecleaDato(plat::Headless& hl, std::string_view tipo, std::string_view nombre,
                       std::string_view valor) {
  hl.key(plat::keys::kF(3));
  for (std::string_view paso : {tipo, nombre, valor}) {
    Teclea(hl, paso);
    Enter(hl);
  }
}

// The invariants of the simulated memory, as a test's assertion.
inline void ExpectModelo(const CDesk& d) { ASSERT_EQ(ProblemaDelModelo(d), ""); }

// A field added to the chain as the new-field command adds it, with its
// value stored from `texto`.
inline campos::Nodo* Agrega(CDesk& d, int tipo, const char* nombre, int size,
                            std::string_view texto) {
  using namespace campos;
  const int bytes = TipoDe(tipo).bytes * size;
  Valores v;
  if (!v.Reserva(Escalar(tipo), size)) return nullptr;
  Guarda(tipo, texto, size, v.Bytes());
  auto* n = new Nodo(tipo, nombre, size, bytes);
  v.Pasa(*n);
  d.Miembros().Agrega(n);
  return n;
}

}  // namespace campos_prueba

// A desktop of campos, the menu and standing windows not yet there. A
// dialog that sleeps with its input used up fails the test.
class CamposTest : public ConBucle<DeskTest> {
 protected:
  void SetUp() override {
    DeskTest::SetUp();
    hl.spinLimit = 100000;
    hl.onIdle = [] { throw std::runtime_error("a dialog waits for input the test never gives"); };
  }

  campos::Nodo* Agrega(int tipo, const char* nombre, int size, std::string_view texto = "") {
    return campos_prueba::Agrega(*desk, tipo, nombre, size, texto);
  }
  unsigned char Declara(std::string_view tipo, std::string_view nombre, std::string_view valor) {
    campos_prueba::TecleaDato(hl, tipo, nombre, valor);
    return Run();
  }
  void Teclea(std::string_view t) { campos_prueba::Teclea(hl, t); }
  void Enter() { campos_prueba::Enter(hl); }
  void Esc() { campos_prueba::Esc(hl); }
  void Retroceso() { campos_prueba::Retroceso(hl); }
  void ExpectModelo() { campos_prueba::ExpectModelo(*desk); }

  // Each time a dialog waits, the next step runs: it looks at the screen
  // and types what the user types next. Waiting once more fails the test.
  void AlEsperar(std::vector<std::function<void()>> pasos) {
    auto cola = std::make_shared<std::deque<std::function<void()>>>(pasos.begin(), pasos.end());
    hl.onIdle = [cola] {
      if (cola->empty()) throw std::runtime_error("a dialog waits for input the test never gives");
      const auto paso = cola->front();
      cola->pop_front();
      paso();
    };
  }

  // Characters x0 to x1 of content row y of window `id`.
  std::string Contenido(unsigned id, int y, int x0, int x1) const {
    const CWnd* w = Win(id);
    return w == nullptr ? std::string() : TextoEn(w->Contenido, y, x0, x1);
  }
};

// campos as it starts: its menu, its four windows, the first pass run.
class CamposIniciado : public CamposTest {
 protected:
  void SetUp() override {
    CamposTest::SetUp();
    fondo = ScreenNow();
    arranque::Inicia(*desk);
    Run();
  }
  unsigned char Do(unsigned id) { return desk->MenuAccion(id); }
  std::vector<unsigned> Stack() const {
    std::vector<unsigned> ids;
    for (CWnd* w = desk->WndBase->NextWnd; w != nullptr; w = w->NextWnd) ids.push_back(w->_nID);
    return ids;
  }
  Buffer fondo;  // the desktop before any window opened
};
