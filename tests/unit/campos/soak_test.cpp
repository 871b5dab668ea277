// Long random use of campos through the real event loop and its three
// dialogs: the user of paseo.h at the desktop, with F2, F3, F4 and F7 more
// often; inside a dialog, type texts (valid and not), names, values and
// numbers, Enter, Backspace, Esc, keys without a character, and clicks
// inside and outside it; now and then an allocation refused. The watcher
// checks every event, inside the dialogs too, where the program waits for
// the next key. A walk is fixed by its seed.
//
// The short walks run with the tests. The long walk is disabled there; it
// runs on its own (`make soak`) and prints what it went through:
//   SOAK_EVENTOS   events in all (1000000 by default)
//   SOAK_SEMILLA   first seed (1001 by default); each seed walks 50000 events
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "operaciones.h"
#include "paseo.h"
#include "repeticion.h"
#include "vigia.h"
#include "vistas.h"

namespace keys = plat::keys;

namespace {

using vigia::Cambio;

struct Cifras : EventosConDialogos {
  std::array<long, 4> dialogos{};  // new, consult, delete, the consult view
  std::array<long, 4> cambios{};
  long camposMax = 0, memMax = 0;
  long abajo = 0, derecha = 0;  // events that left Estructura scrolled down, across
};

constexpr const char* kTipos[] = {
    "int",
    "char",
    "unsigned char",
    "unsigned int",
    "short int",
    "unsigned long",
    "long",
    "float",
    "double",
    "long double",
    "int[3]",
    "char []",
    "char[6]",
    "long double [2]",
    "float[4]",
    "double [ 2 ]",
    "unsigned char[5]",
    "long [3",
    "short int [2]",
    "unsigned long[2]",
    "INT[2]",
    "Char [0]",
    "int [0]",
    "int []",
    "int [5a]",
    "int [[2]",
    "int [2]]",
    "xyz",
    "int ",
    "char [1234]",
    "[5]",
    "float [2] abc",
    "int[7",
    "double[8]",
};
constexpr const char* kValores[] = {"7",    "40000", "1.5",   "1,2,3", ",5",           "hola",
                                    "x",    "0.1",   ",",     "a b;",  "123456789012", ".5.5",
                                    "9,,9", "Z",     "3.25,", "65535", "2.5,0.125,8"};

class Paseo : public PaseoConDialogos<Cifras> {
 public:
  using PaseoConDialogos::PaseoConDialogos;

 private:
  void Lee() override {
    modelo_ = vigia::Lee(*s_->desk);
    libres_ = vigia::Libres();
  }

  void Revisa(bool enDialogo) override {
    const Cambio k = vigia::Revisa(*s_, modelo_, libres_, pulsado_, enDialogo);
    grabacion_.Sigue(*s_->desk, vigia::LeeReplica(*s_->desk));
    ++c_->cambios[static_cast<std::size_t>(k)];
    c_->camposMax = std::max<long>(c_->camposMax, s_->desk->Miembros().Campos);
    c_->memMax = std::max<long>(c_->memMax, s_->desk->Mem);
    if (const CWnd* e = s_->desk->Ventana(campos::kVentanaEstructura); e != nullptr) {
      c_->abajo += e->listado.fila > 0;
      c_->derecha += e->listado.columna > 0;
    }
  }

  // What the session did is done again from its lesson.
  void Graba() override { grabacion_.Sigue(*s_->desk, vigia::LeeReplica(*s_->desk)); }
  void Reproduce() override {
    grabacion_.Reproduce(
        campos::RepiteLinea,
        vigia::LeeReplica, c_->repetidas);
  }

  void Tecla(plat::Headless& hl) override {
    // F3 twice as often as the others, so that the fields outnumber the
    // rows Estructura shows now and then.
    static const std::vector<unsigned char> kCampos = {keys::kF(2), keys::kF(3), keys::kF(3),
                                                       keys::kF(4), keys::kF(7)};
    const int r = Pick(6);
    if (r < 2)
      hl.key(De(kCampos));
    else if (r == 2)
      Desplaza(hl);
    else
      Caminante::Tecla(hl);
  }

  template <std::size_t N>
  const char* Uno(const char* const (&v)[N]) {
    return v[static_cast<std::size_t>(Pick(static_cast<int>(N)))];
  }

  // Text for the step the dialog is in: its type, name or value, a field's
  // number, or any key for the consult view; sometimes capitals or junk.
  std::string Texto(const CWnd& w) {
    const std::string titulo = w.Name;
    const auto fila = [&w](int y) { return w.Contenido[plat::cellOffset(2, y)] == 'E'; };
    std::string t;
    if (titulo == "Consulta:") return std::string(1, static_cast<char>('a' + Pick(26)));
    if (titulo != "Nuevo dato (ESC aborta)") {
      t = std::to_string(Pick(s_->desk->Miembros().Campos + 2));
      if (Pick(5) == 0) t = "0" + t;
    } else if (fila(8)) {
      t = Uno(kValores);
    } else if (fila(5)) {
      const int n = Pick(4) == 0 && !modelo_.empty() ? -1 : 1 + Pick(20);
      if (n < 0)
        t = modelo_[static_cast<std::size_t>(Pick(static_cast<int>(modelo_.size())))].nombre;
      else
        for (int i = 0; i < n; ++i) t += static_cast<char>((Pick(4) == 0 ? 'A' : 'a') + Pick(26));
    } else {
      t = Uno(kTipos);
    }
    if (Pick(10) == 0) t += static_cast<char>(32 + Pick(95));
    return t;
  }

  // One event in the open dialog.
  void EnDialogo(const CWnd& w, bool nuevo) override {
    plat::Headless& hl = *s_->hl;
    const std::string titulo = w.Name;
    if (nuevo)
      ++c_->dialogos[titulo[0] == 'N' ? 0 : titulo == "Consulta:" ? 3 : titulo[0] == 'C' ? 1 : 2];
    const int r = Pick(100);
    if (r < 3) {
      hl.key(keys::kEsc, 27);
    } else if (r < 6) {
      // A click outside: the dialog is at columns 20 to 60, rows 6 to 17.
      const int x = Pick(2) == 0 ? 1 + Pick(19) : 61 + Pick(20);
      hl.mouse(x, 1 + Pick(25), true);
      hl.mouse(x, 1 + Pick(25), false);
    } else if (r < 10) {
      const int x = w.iX + Pick(w.iAncho), y = w.iY + Pick(w.iAlto);
      hl.mouse(x, y, true);
      hl.mouse(x, y, false);
    } else if (r < 14) {
      hl.key(keys::kF(1 + Pick(10)));
    } else if (r < 24) {
      hl.key(campos_prueba::kRetroceso, 8);
    } else if (r < 40) {
      campos_prueba::Enter(hl);
    } else {
      campos_prueba::Teclea(hl, Texto(w));
      if (Pick(2) == 0) campos_prueba::Enter(hl);
    }
    ++c_->teclas;
  }

  vigia::Campos modelo_;
  std::vector<int> libres_;
  Grabacion<vigia::Replica> grabacion_;
};

constexpr Caminata kCaminatas[] = {{1, 6000}, {2, 6000}, {3, 6000}, {4, 6000}};

TEST(Soak, RandomUseKeepsCamposCoherent) {
  Cifras c;
  if (!CaminaCorto<Paseo>(kCaminatas, c)) return;
  // The walks reach what they are meant to test.
  for (long n : c.dialogos) EXPECT_GT(n, 0);
  EXPECT_GT(c.cambios[static_cast<std::size_t>(Cambio::kNuevo)], 0);
  EXPECT_GT(c.cambios[static_cast<std::size_t>(Cambio::kBorrado)], 0);
  EXPECT_GE(c.memMax, 30);
  EXPECT_GT(c.abajo, 0);
  EXPECT_GT(c.derecha, 0);
  EXPECT_GT(c.enPasos, 0) << "no operation was shown step by step";
}

TEST(Soak, DISABLED_Largo) {
  Cifras c;
  CaminaLargoConDialogos<Paseo>("campos", c, [&c] {
    std::printf("  dialogs   new %ld, consult %ld, delete %ld, consult views %ld\n", c.dialogos[0],
                c.dialogos[1], c.dialogos[2], c.dialogos[3]);
    std::printf("  fields    added %ld, deleted %ld; at most %ld fields and %ld bytes\n",
                c.cambios[static_cast<std::size_t>(Cambio::kNuevo)],
                c.cambios[static_cast<std::size_t>(Cambio::kBorrado)], c.camposMax, c.memMax);
    std::printf("  Estructura scrolled down after %ld events, across after %ld\n", c.abajo,
                c.derecha);
  });
}

}  // namespace
