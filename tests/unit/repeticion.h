// A session's lesson recorded as it grows, and replayed line by line into
// a fresh session: each line must read back as the record it was, give
// the program the state it had after it, and be kept again as the same
// line. The walks record the lesson after every event and replay it when
// a session ends (one session at a time: the platform, and campos's free
// blocks, are the process's own).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sesion.h"

// A screen's characters, a line a row.
// Where two screens first differ.
inline std::string Diferencia(const Buffer& a, const Buffer& b) {
  for (int y = 1; y <= plat::kRows; ++y)
    for (int x = 1; x <= plat::kCols; ++x)
      if (a.ch(x, y) != b.ch(x, y) || a.attr(x, y) != b.attr(x, y))
        return "first difference at (" + std::to_string(x) + "," + std::to_string(y) + "): " +
               std::to_string(a.ch(x, y)) + "/" + std::to_string(a.attr(x, y)) + " against " +
               std::to_string(b.ch(x, y)) + "/" + std::to_string(b.attr(x, y)) + "\n";
  return "";
}

inline std::string Filas(const Buffer& b) {
  std::string s;
  for (int y = 1; y <= plat::kRows; ++y) s += TextoEn(b.bytes, y, 1, plat::kCols) + '\n';
  return s;
}

// Tables of lines and records. A record and the line it is written as; a
// line and the record it reads as; a line that is none, and why.
template <class Operacion>
struct IdaYVuelta {
  Operacion op;
  std::string linea;
};
template <class Operacion>
struct OtraForma {
  std::string linea;
  Operacion op;
};
struct Rechazo {
  std::string linea;
  std::string error;
};

// Each record is written as its line, and the line reads back as the
// record (the program's Texto and Lee, found by its records' namespace).
template <class Operacion>
void ExpectIdaYVuelta(const std::vector<IdaYVuelta<Operacion>>& casos) {
  for (const auto& c : casos) {
    EXPECT_EQ(Texto(c.op), c.linea);
    Operacion leida;
    std::string error;
    ASSERT_TRUE(Lee(c.linea, leida, error)) << c.linea << ": " << error;
    EXPECT_TRUE(leida == c.op) << c.linea << " read as " << Texto(leida);
  }
}

// Each line reads as its record.
template <class Operacion>
void ExpectSeLeen(const std::vector<OtraForma<Operacion>>& casos) {
  for (const auto& c : casos) {
    Operacion leida;
    std::string error;
    ASSERT_TRUE(Lee(c.linea, leida, error)) << c.linea << ": " << error;
    EXPECT_TRUE(leida == c.op) << c.linea << " read as " << Texto(leida);
  }
}

// Each line is no record of type `Operacion`, for the reason given.
template <class Operacion>
void ExpectNoSeLeen(const std::vector<Rechazo>& casos) {
  for (const Rechazo& c : casos) {
    Operacion op;
    std::string error;
    EXPECT_FALSE(Lee(c.linea, op, error)) << c.linea;
    EXPECT_EQ(error, c.error) << c.linea;
  }
}

// The time the status line shows, where a program shows it: the same in
// both sessions, whatever the dialogs of one waited.
inline void Reloj(plat::Headless& hl) { hl.hour = 12, hl.minute = hl.second = 0; }

// A scripted session, and the same lesson replayed: `pasos(s, marca)`
// drives the program in a session of its own and calls `marca()` after each
// command, which lets the event loop run (the clock at one time) and keeps
// the screen with the last line the command added to the lesson. Then each
// line is replayed by `repite(desk, line)` in a fresh session, the event
// loop let run, and the screen must look as the one kept (a blank's colour,
// which does not show, aside: a dialog leaves another on the status line).
// The lines, for the test's own checks.
template <class Pasos, class Repite>
std::vector<std::string> ExpectMismasPantallas(Pasos pasos, Repite repite) {
  std::vector<std::string> lineas;
  std::vector<std::optional<Buffer>> vistas;
  {
    Sesion a;
    a.Run();
    // A dialog left waiting for keys the script did not give fails the
    // test instead of hanging it.
    a.hl->onIdle = [&a] {
      if (a.desk->Ventana(ID_DIALOGO) != nullptr)
        throw std::runtime_error("a dialog waits for keys the script did not give");
    };
    const auto marca = [&] {
      Reloj(*a.hl);
      a.Run();
      const std::vector<std::string>& l = a.desk->leccion.Lineas();
      EXPECT_GE(l.size(), lineas.size()) << "a command took a line back";
      if (l.size() <= lineas.size()) return;
      lineas.insert(lineas.end(), l.begin() + static_cast<long>(lineas.size()), l.end());
      vistas.resize(lineas.size());
      vistas.back() = a.Pantalla();
    };
    pasos(a, marca);
  }
  Sesion b;
  b.Run();
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    EXPECT_EQ(repite(*b.desk, lineas[i]), "") << lineas[i];
    Reloj(*b.hl);
    b.Run();
    if (vistas[i]) {
      EXPECT_TRUE(b.Pantalla().LooksLike(*vistas[i]))
          << "after \"" << lineas[i] << "\" the replay shows\n"
          << Diferencia(b.Pantalla(), *vistas[i])
          << Filas(b.Pantalla()) << "and the session showed\n"
          << Filas(*vistas[i]);
    }
  }
  return lineas;
}

template <class Estado>
class Grabacion {
 public:
  // Brings the record up to the lesson of `d`, whose state is `ahora`:
  // lines the lesson no longer holds (an operation may take the place of
  // the search before it) are dropped, new ones appended, and the last
  // line has `ahora` as its state.
  void Sigue(const CDesk& d, const Estado& ahora) {
    const std::vector<std::string>& l = d.leccion.Lineas();
    std::size_t igual = 0;
    while (igual < pasos_.size() && igual < l.size() && pasos_[igual].linea == l[igual]) ++igual;
    pasos_.resize(igual);
    for (std::size_t i = igual; i < l.size(); ++i) pasos_.push_back({l[i], std::nullopt});
    if (!pasos_.empty() && igual < l.size()) pasos_.back().estado = ahora;
  }

  // Replays the lines into a fresh session, `repite(desk, line)` reading
  // and applying one (its answer: what is wrong with the line, or empty),
  // and compares each state the walk saw with `lee(desk)`'s. Then starts
  // an empty record. Adds the lines replayed to `repetidas`.
  template <class Repite, class Lee>
  void Reproduce(Repite repite, Lee lee, long& repetidas) {
    if (pasos_.empty()) return;
    repetidas += static_cast<long>(pasos_.size());
    {
      Sesion b;
      b.Run();
      for (std::size_t i = 0; i < pasos_.size(); ++i) {
        const Paso& p = pasos_[i];
        ASSERT_EQ(repite(*b.desk, p.linea), "") << "line " << i + 1 << ": " << p.linea;
        const std::vector<std::string>& l = b.desk->leccion.Lineas();
        ASSERT_EQ(l.size(), i + 1) << "line " << i + 1 << " was not kept: " << p.linea;
        ASSERT_EQ(l.back(), p.linea) << "line " << i + 1 << " was kept as another";
        if (p.estado) {
          ASSERT_EQ(lee(*b.desk), *p.estado) << "after line " << i + 1 << ": " << p.linea;
        }
      }
    }
    pasos_.clear();
  }

  std::size_t Lineas() const { return pasos_.size(); }

 private:
  struct Paso {
    std::string linea;
    std::optional<Estado> estado;
  };
  std::vector<Paso> pasos_;
};
