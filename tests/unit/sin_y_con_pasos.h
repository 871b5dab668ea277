// The same commands run twice, without their steps and with them: the
// screen each command leaves (the mark of step mode aside) and the lesson
// at the end must be the same.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "paso_a_paso.h"
#include "repeticion.h"
#include "sesion.h"

// A command chosen from the menu and what is typed into each dialog it
// opens, in turn.
struct OrdenConDialogos {
  unsigned id;
  std::vector<std::string> dialogos;
};

// Answers what a command waits for: each step view with `tecla`, each
// dialog with the command's next text, typed by `teclea(hl, texto)`.
template <class Teclea>
class Respuestas {
 public:
  Respuestas(Sesion& s, unsigned char tecla, Teclea teclea) : s_(s) {
    s.hl->onIdle = [this, tecla, teclea = std::move(teclea)] {
      if (s_.desk->enPasos) {
        s_.hl->key(tecla);
        return;
      }
      ASSERT_LT(siguiente_, dialogos_->size()) << "a dialog the command was not to open";
      teclea(*s_.hl, (*dialogos_)[siguiente_++]);
    };
  }
  Respuestas(const Respuestas&) = delete;
  Respuestas& operator=(const Respuestas&) = delete;
  ~Respuestas() { s_.hl->onIdle = nullptr; }

  void Elige(const OrdenConDialogos& o) {
    dialogos_ = &o.dialogos;
    siguiente_ = 0;
    s_.desk->MenuAccion(o.id);
    s_.Run();
  }

 private:
  Sesion& s_;
  const std::vector<std::string>* dialogos_ = nullptr;
  std::size_t siguiente_ = 0;
};

struct SinYConPasos {
  // The screen the last command left, in the run with steps or without.
  void Anota(const Sesion& s, bool pasos) { Anota(s.Pantalla(), s, pasos); }
  // The same, of the screen `b` made of it.
  void Anota(Buffer b, const Sesion& s, bool pasos) {
    pasoapaso::Marca(b.bytes, false, s.desk->MenuBase->FGColor, s.desk->MenuBase->BGColor);
    pantallas[pasos].push_back(b);
  }
  // That run is over.
  void Acaba(const Sesion& s, bool pasos) { lecciones[pasos] = s.desk->leccion.Lineas(); }

  void ExpectIguales() const {
    ASSERT_EQ(pantallas[1].size(), pantallas[0].size());
    for (std::size_t i = 0; i < pantallas[0].size(); ++i)
      EXPECT_TRUE(pantallas[1][i] == pantallas[0][i])
          << "command " << i << ": " << Diferencia(pantallas[1][i], pantallas[0][i]);
    EXPECT_EQ(lecciones[1], lecciones[0]);
  }

  std::vector<Buffer> pantallas[2];
  std::vector<std::string> lecciones[2];
};
