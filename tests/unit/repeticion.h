// A session's lesson recorded as it grows, and replayed line by line into
// a fresh session: each line must read back as the record it was, give
// the program the state it had after it, and be kept again as the same
// line. The walks record the lesson after every event and replay it when
// a session ends (one session at a time: the platform, and campos's free
// blocks, are the process's own).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sesion.h"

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
