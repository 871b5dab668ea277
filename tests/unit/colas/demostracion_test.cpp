// colas step by step: what each step says and which element it lights,
// for boxes and operations; the element lit always in view; a step drawn
// again after going on and back is the same screen; the end of the steps
// is the screen the operation leaves without them, and the lesson the
// same.
#include "demostracion.h"

#include <string>
#include <vector>

#include "comandos.h"
#include "lista.h"
#include "operaciones.h"
#include "paso_a_paso.h"
#include "repeticion.h"
#include "sesion.h"
#include "sin_y_con_pasos.h"

namespace keys = plat::keys;

namespace {

using namespace colas;

constexpr unsigned char kLuz = utils::RED * 16 + utils::WHITE;

// A step as seen: its sentence, and the elements lit, each as its box,
// its place in it and its level: "1/2[3]" is box 1's second element, of
// level 3.
struct Visto {
  std::string frase, luz;
  bool operator==(const Visto&) const = default;
};
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const Visto& v) {
  return os << "{\"" << v.frase << "\", \"" << v.luz << "\"}";
}

std::string Luz(const CDesk& d) {
  const CWnd* w = d.Ventana(kVentanaCajas);
  std::string t;
  if (w == nullptr) return t;
  for (int c = 1; c <= 5; ++c)
    for (int y = 3; y <= 24; ++y) {
      const unsigned char* celda = w->Contenido + plat::cellOffset(LugarDe(c), y);
      if (celda[1] != kLuz) continue;
      t += (t.empty() ? "" : " ") + std::to_string(c) + "/" +
           std::to_string(y - 2 + w->listado.fila) + "[" + static_cast<char>(celda[2]) + "]";
    }
  return t;
}

// colas as it starts, its boxes holding `cajas` (levels, head first).
struct ConCajas : Sesion {
  explicit ConCajas(const std::vector<std::vector<int>>& cajas = {}) {
    Run();
    for (std::size_t b = 0; b < cajas.size(); ++b)
      for (const int n : cajas[b]) Repite(*desk, Inserta{static_cast<int>(b) + 1, n});
    desk->pasoAPaso = true;
  }

  // Runs command `id`; each step is seen, then `tecla` goes on.
  std::vector<Visto> Muestra(unsigned id, unsigned char tecla = keys::kRight) {
    std::vector<Visto> vistos;
    hl->onIdle = [&] {
      if (!desk->enPasos) throw std::runtime_error("colas waits outside its steps");
      vistos.push_back({hl->announced, Luz(*desk)});
      hl->key(tecla);
    };
    desk->MenuAccion(id);
    hl->onIdle = nullptr;
    return vistos;
  }
};

unsigned Caja(int n, PosicionCaja que) { return kIdsCaja[n - 1][que]; }

// Each operation's steps on small boxes: where an element goes, how the
// highest level is found and which element leaves, what goes when boxes
// are emptied, and each random element as the generator draws it.
TEST(PasosColas, CadaOperacionSusPasos) {
  const std::vector<std::vector<int>> kCajas = {{1, 3, 2, 3}, {2}};
  const struct {
    const char* que;
    unsigned id;
    std::vector<Visto> pasos;
  } kCasos[] = {
      {"an element after the last",
       Caja(1, kNivel2),
       {{"Nuevo elemento de nivel 2: va al final de la caja 1, tras el 4\xA7", "1/4[3]"},
        {"[2] es ahora el 5\xA7 y \xA3ltimo de la caja 1", "1/5[2]"}}},
      {"an element into an empty box",
       Caja(3, kNivel1),
       {{"Nuevo elemento de nivel 1 para la caja 3, vac\xA1"
         "a: ser\xA0 el primero",
         ""},
        {"[1] es ahora el 1\xA7 y \xA3nico de la caja 3", "3/1[1]"}}},
      {"the oldest of the highest level out",
       Caja(1, kExtraer),
       {{"Se busca el nivel m\xA0s alto: el 1\xA7, [1], es el m\xA0s alto visto", "1/1[1]"},
        {"El 2\xA7, [3]: 3 es m\xA0s que 1, el m\xA0s alto visto es ahora 3", "1/2[3]"},
        {"El 3\xA7, [2]: menos que 3, el m\xA0s alto visto", "1/3[2]"},
        {"El 4\xA7, [3]: igual que el m\xA0s alto visto", "1/4[3]"},
        {"El m\xA0s alto es 3: sale el m\xA0s antiguo de ese nivel, el 2\xA7", "1/2[3]"},
        {"Sale el [3] (el 2\xA7) de la caja 1: quedan 3 elementos", ""}}},
      {"nothing to extract",
       Caja(4, kExtraer),
       {{"La caja 4 est\xA0 vac\xA1"
         "a: no hay elemento que extraer",
         ""}}},
      {"a box emptied",
       Caja(1, kVacia),
       {{"Se vac\xA1"
         "a la caja 1: salen sus 4 elementos",
         "1/1[1] 1/2[3] 1/3[2] 1/4[3]"},
        {"La caja 1 queda vac\xA1"
         "a",
         ""}}},
      {"an empty box emptied",
       Caja(5, kVacia),
       {{"La caja 5 ya est\xA0 vac\xA1"
         "a: no sale nada",
         ""}}},
      {"all five emptied",
       kVaciaTodo,
       {{"Caja 1: salen sus 4 elementos", "1/1[1] 1/2[3] 1/3[2] 1/4[3]"},
        {"Caja 2: sale su elemento", "2/1[2]"},
        {"Caja 3: ya est\xA0 vac\xA1"
         "a",
         ""},
        {"Caja 4: ya est\xA0 vac\xA1"
         "a",
         ""},
        {"Caja 5: ya est\xA0 vac\xA1"
         "a",
         ""},
        {"Las cinco cajas quedan vac\xA1"
         "as",
         ""}}},
      {"five random elements",
       kCincoElementos,
       {{"1 de 5: caja 346 mod 5 + 1 = 2, nivel 130 mod 3 + 1 = 2", "2/2[2]"},
        {"2 de 5: caja 10982 mod 5 + 1 = 3, nivel 1090 mod 3 + 1 = 2", "3/1[2]"},
        {"3 de 5: caja 11656 mod 5 + 1 = 2, nivel 7117 mod 3 + 1 = 2", "2/3[2]"},
        {"4 de 5: caja 17595 mod 5 + 1 = 1, nivel 6415 mod 3 + 1 = 2", "1/5[2]"},
        {"5 de 5: caja 22948 mod 5 + 1 = 4, nivel 31126 mod 3 + 1 = 2", "4/1[2]"}}},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.que);
    ConCajas s(kCajas);
    EXPECT_EQ(s.Muestra(c.id), c.pasos);
  }
}

// A box longer than the window shows: the element each step lights is on
// a row the window shows, the frame marking where more lies; after the
// steps the window is where it was scrolled to.
TEST(PasosColas, LoQueSeIluminaSeVe) {
  std::vector<int> larga(14, 1);
  larga.push_back(3);
  larga.push_back(1);
  ConCajas s({larga});
  const CWnd& w = *s.desk->Ventana(kVentanaCajas);
  for (const auto& [id, lit] : {std::pair{Caja(1, kNivel2), 2}, std::pair{Caja(1, kExtraer), 18}}) {
    int vistos = 0;
    s.hl->onIdle = [&] {
      for (int y = 3; y <= 24; ++y)
        if (w.Contenido[plat::cellOffset(LugarDe(1), y) + 1] == kLuz) {
          EXPECT_LE(y, 2 + w.FilasVistas()) << s.hl->announced << ": lit out of view";
          ++vistos;
          EXPECT_EQ(w.listado.marcas, w.listado.fila > 0);
        }
      s.hl->key(keys::kRight);
    };
    s.desk->MenuAccion(id);
    EXPECT_EQ(vistos, lit);
    EXPECT_EQ(w.listado.fila, 0);
    EXPECT_FALSE(w.listado.marcas);
  }
}

// Going on and back draws a step exactly as it was.
TEST(PasosColas, AtrasDibujaElPasoComoEra) {
  for (const unsigned id : {Caja(1, kExtraer), kDiezElementos, kVaciaTodo, Caja(2, kNivel3)}) {
    SCOPED_TRACE(id);
    ConCajas s({{1, 2, 3, 1, 3, 2, 1, 1, 1, 1, 2, 2}, {3}});
    Buffer visto;
    bool vuelta = false;
    int iguales = 0;
    s.hl->onIdle = [&] {
      Buffer ahora = s.Pantalla();
      // The status line says the step, and differs.
      for (int x = 1; x <= plat::kCols; ++x) ahora.bytes[plat::cellOffset(x, plat::kRows)] = ' ';
      if (vuelta) {
        EXPECT_TRUE(ahora == visto) << Diferencia(ahora, visto);
        ++iguales;
        vuelta = false;
        s.hl->key(keys::kRight);
        return;
      }
      visto = ahora;
      s.hl->key(keys::kRight);
      s.hl->key(keys::kLeft);
      vuelta = true;
    };
    s.desk->MenuAccion(id);
    EXPECT_GT(iguales, 0);
  }
}

// The end of the steps, by End at once or by going through them, is the
// screen the same command leaves without them (the mark of step mode
// aside), the boxes scrolled by the user or not; and the lesson is the
// same.
TEST(PasosColas, ElFinEsLoQueDejaSinPasos) {
  const unsigned kOrdenes[] = {Caja(1, kNivel3),  kVeinteElementos, Caja(2, kExtraer),
                               keys::kDown,       Caja(3, kNivel1), Caja(2, kVacia),
                               Caja(4, kExtraer), kCincoElementos,  Caja(5, kExtraer),
                               kVaciaTodo,        Caja(1, kExtraer)};
  for (const auto tecla : {keys::kEnd, keys::kRight}) {
    SinYConPasos corridas;
    for (const bool pasos : {false, true}) {
      ConCajas s;
      s.desk->pasoAPaso = pasos;
      s.hl->onIdle = [&] { s.hl->key(tecla); };
      for (const unsigned o : kOrdenes) {
        // A key scrolls the boxes down a row, as the user does.
        if (o == keys::kDown)
          s.hl->key(keys::kDown);
        else
          s.desk->MenuAccion(o);
        s.Run();
        corridas.Anota(s, pasos);
      }
      corridas.Acaba(s, pasos);
    }
    corridas.ExpectIguales();
  }
}

}  // namespace
