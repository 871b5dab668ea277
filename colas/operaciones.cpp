// colas's operations: applied to the boxes, written and read as lines,
// and shown as the commands show them.
#include "operaciones.h"

#include <cstdio>
#include <string>

#include "colas.h"
#include "demostracion.h"
#include "leccion.h"
#include "miembros.h"
#include "ventanas.h"

using namespace utils;

namespace colas {

using leccion::Casos;

namespace {

// Both checks take a long, so a number is tested before it is narrowed to int.
bool Caja(long c) { return c >= 1 && c <= 5; }
bool Nivel(long n) { return n >= 1 && n <= 3; }

}  // namespace

// Draws on a copy of the generator's state, so `m` stays as it was until `Aplica` makes the same
// draws on the real one. Box and level come from two separate statements because their order
// matters: the first number gives the box and the second the level. A first number of 7 gives box
// 7 % 5 + 1 = 3; a second of 7 gives level 7 % 3 + 1 = 2.
Aleatorios Sortea(const programa::MiembrosDesk& m, int n) {
  std::uint32_t azar = m.azar;
  Aleatorios a;
  for (int i = 0; i < n; ++i) {
    const int caja = Azar(azar) % 5 + 1;
    const int nivel = Azar(azar) % 3 + 1;
    a.elementos.push_back({caja, nivel});
  }
  return a;
}

// `push` and `pop` return nothing, so success is read from the box's count before and after the
// call. The box number indexes the array as caja - 1 without a check here; `Lee` and `Sortea`
// produce only 1 to 5 for insertions and extractions.
std::optional<Operacion> Aplica(CDesk& d, const Operacion& op) {
  programa::MiembrosDesk& m = d.Miembros();
  const auto si = [&op](bool cambio) {
    return cambio ? std::optional<Operacion>(op) : std::nullopt;
  };
  return std::visit(Casos{[&](const Inserta& o) {
                            lista& c = m.caja[o.caja - 1];
                            const int antes = c.cuenta();
                            c.push(static_cast<std::int16_t>(o.nivel));
                            return si(c.cuenta() != antes);
                          },
                          [&](const Extrae& o) {
                            lista& c = m.caja[o.caja - 1];
                            const int antes = c.cuenta();
                            c.pop();
                            return si(c.cuenta() != antes);
                          },
                          [&](const Vacia& o) {
                            bool habia = false;
                            for (int n = 1; n <= 5; ++n)
                              if (o.caja == 0 || o.caja == n) {
                                // The count has to be read before `vacia` sets it to 0. One box
                                // that had elements is enough for the whole operation to count as
                                // done.
                                habia = habia || m.caja[n - 1].cuenta() != 0;
                                m.caja[n - 1].vacia();
                              }
                            return si(habia);
                          },
                          [&](const Aleatorios& o) {
                            // Losses are marked in a copy, because `op` is const and the record
                            // returned may differ from it.
                            Aleatorios hechos = o;
                            for (Aleatorios::Elemento& e : hechos.elementos) {
                              // Two numbers are used up per element, their values ignored, to
                              // match the two draws in `Sortea`. This comes before the test for a
                              // lost element, so replaying "-" leaves the generator where the
                              // first run left it.
                              Azar(m.azar);
                              Azar(m.azar);
                              if (e.caja == 0) continue;
                              lista& c = m.caja[e.caja - 1];
                              const int antes = c.cuenta();
                              c.push(static_cast<std::int16_t>(e.nivel));
                              if (c.cuenta() == antes) e = {0, 0};
                            }
                            // Returned even when every element was lost, since the generator has
                            // moved on and a replay must move it too.
                            return std::optional<Operacion>(std::move(hechos));
                          }},
                    op);
}

// Writes the form `Lee` accepts, so a record survives the round trip: box 0 of a `Vacia` becomes
// "todas", and a lost element becomes "-" instead of "0:0".
std::string Texto(const Operacion& op) {
  leccion::Linea l;
  std::visit(Casos{[&](const Inserta& o) { l.Palabra("insertar").Numero(o.caja).Numero(o.nivel); },
                   [&](const Extrae& o) { l.Palabra("extraer").Numero(o.caja); },
                   [&](const Vacia& o) {
                     l.Palabra("vaciar");
                     if (o.caja == 0)
                       l.Palabra("todas");
                     else
                       l.Numero(o.caja);
                   },
                   [&](const Aleatorios& o) {
                     l.Palabra("aleatorio");
                     for (const Aleatorios::Elemento& e : o.elementos) {
                       char t[8];
                       std::snprintf(t, sizeof t, "%d:%d", e.caja, e.nivel);
                       l.Palabra(e.caja == 0 ? "-" : t);
                     }
                   }},
             op);
  return l.Texto();
}

// `op` is assigned only after every check of its kind has passed, so a refused line leaves it
// untouched and puts the reason in `error`.
bool Lee(std::string_view linea, Operacion& op, std::string& error) {
  std::vector<std::string> p;
  if (!leccion::PalabrasDeRegistro(linea, p, error)) return false;
  const auto falla = [&](const char* por) { return leccion::Falla(error, por); };
  const std::string& clave = p[0];
  long a = 0, b = 0;
  if (clave == "insertar") {
    if (p.size() != 3) return falla("insertar lleva caja y nivel");
    if (!leccion::Entero(p[1], a) || !Caja(a)) return falla("la caja va de 1 a 5");
    if (!leccion::Entero(p[2], b) || !Nivel(b)) return falla("el nivel va de 1 a 3");
    op = Inserta{static_cast<int>(a), static_cast<int>(b)};
    return true;
  }
  if (clave == "extraer" || clave == "vaciar") {
    if (p.size() != 2) return falla("falta la caja");
    // This word is the only way to get box 0 here, because `Caja` refuses a written 0; "extraer"
    // has no such form.
    if (clave == "vaciar" && p[1] == "todas") {
      op = Vacia{0};
      return true;
    }
    if (!leccion::Entero(p[1], a) || !Caja(a)) return falla("la caja va de 1 a 5");
    if (clave == "extraer")
      op = Extrae{static_cast<int>(a)};
    else
      op = Vacia{static_cast<int>(a)};
    return true;
  }
  if (clave == "aleatorio") {
    // The count includes the keyword itself, so 2 to 21 words mean 1 to 20 elements.
    if (p.size() < 2 || p.size() > 1 + Aleatorios::kMaximo)
      return falla("aleatorio lleva de 1 a 20 elementos");
    Aleatorios r;
    for (std::size_t i = 1; i < p.size(); ++i) {
      if (p[i] == "-") {
        r.elementos.push_back({0, 0});
        continue;
      }
      // Splits at the first colon: "2:3" has it at position 1, giving "2" as the box and "3" as
      // the level.
      const std::size_t dos = p[i].find(':');
      if (dos == std::string::npos || !leccion::Entero(p[i].substr(0, dos), a) || !Caja(a) ||
          !leccion::Entero(p[i].substr(dos + 1), b) || !Nivel(b))
        return falla("cada elemento es caja:nivel, de 1:1 a 5:3, o - si se perdio");
      r.elementos.push_back({static_cast<int>(a), static_cast<int>(b)});
    }
    op = std::move(r);
    return true;
  }
  return falla("palabra desconocida");
}

// The lesson gets the text of `hecha`, not of `op`, so elements lost for want of memory are kept
// as lost.
void Realiza(CDesk& d, const Operacion& op) {
  if (const std::optional<Operacion> hecha = Aplica(d, op)) d.leccion.Anota(Texto(*hecha));
}

// The mouse pointer stays hidden from before the window comes up until the last drawing is done.
// Both branches note the operation once at most: `Realiza` does it itself, while the result of
// `AplicaPasoAPaso` is noted here.
void Repite(CDesk& d, const Operacion& op) {
  MouseHide();
  CWnd* cajas = MuestraCajas(d);
  if (!d.pasoAPaso)
    Realiza(d, op);
  else if (const std::optional<Operacion> hecha = AplicaPasoAPaso(d, op))
    d.leccion.Anota(Texto(*hecha));
  PintaCajas(d, cajas);
  MouseShow();
}

void PintaCajas(CDesk& d, CWnd* cajas) {
  if (cajas == nullptr) return;
  // All five again: a box that shrank may take the first row shown up.
  d.DibujaListado(*cajas);
  // Once the user scrolled, the frame's marks follow the fullest box.
  if (cajas->listado.marcas)
    cajas->PaintWindow(Pantalla());
  else
    cajas->Display(Pantalla());
}

// Chosen by the kind of operation alone, without looking at the boxes, so it makes sense only
// after `Aplica` gave nothing. The generic case serves `Inserta`; `Aleatorios` falls there too,
// though `Aplica` always returns a record for it.
std::string PorQueNo(CDesk&, const Operacion& op) {
  return std::visit(
      Casos{[](const Extrae& o) { return "la caja " + std::to_string(o.caja) + " esta vacia"; },
            [](const Vacia& o) {
              return o.caja == 0 ? std::string("las cinco cajas ya estan vacias")
                                 : "la caja " + std::to_string(o.caja) + " ya esta vacia";
            },
            [](const auto&) { return std::string("no hay memoria para el elemento"); }},
      op);
}

// Differs from `RepiteLinea` only in the function that carries the record out: `Realiza` draws
// nothing, `Repite` brings up the window and repaints it.
std::string AplicaLinea(CDesk& d, std::string_view linea) {
  return leccion::HazLinea<Operacion>(d, linea, Lee, Realiza, Texto, PorQueNo);
}
std::string RepiteLinea(CDesk& d, std::string_view linea) {
  return leccion::HazLinea<Operacion>(d, linea, Lee, Repite, Texto, PorQueNo);
}

}  // namespace colas
