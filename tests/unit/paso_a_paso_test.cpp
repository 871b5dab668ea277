// Step by step in the toolkit: F9 and its mark on the status line, and an
// operation's steps driven by the keys, played at their speeds, narrated
// on the status line and announced, with the status line given back at
// the end.
#include "paso_a_paso.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "arranque.h"
#include "fixture.h"

namespace keys = plat::keys;

namespace {

// Four steps, each drawn as its number in a cell of row 12 and a sentence
// naming it; what was drawn is kept in order.
class Cuatro : public pasoapaso::Demostracion {
 public:
  int Pasos() const override { return 4; }
  std::string Dibuja(CDesk&, int n) override {
    dibujados.push_back(n);
    utils::print(40, 12, static_cast<char>('0' + n), utils::WHITE, utils::BLUE, utils::Pantalla());
    return "Paso numero " + std::to_string(n + 1) + " de la prueba";
  }
  std::vector<int> dibujados;
};

class PasoAPaso : public ConBucle<DeskTest> {
 protected:
  void SetUp() override {
    DeskTest::SetUp();
    arranque::Inicia(*desk);
    Run();
    reposo = ScreenNow();
    hl.spinLimit = 100000;
    hl.onIdle = [this] {
      if (!jugando) throw std::runtime_error("the steps wait for keys the test never gives");
    };
  }
  // Runs the steps with `teclas` queued (scan code, character).
  std::vector<int> Ensena(std::vector<plat::Key> teclas) {
    for (const plat::Key& k : teclas) hl.key(k.scan, k.ascii, k.alt);
    Cuatro d;
    pasoapaso::Ensena(*desk, d);
    return d.dibujados;
  }

  Buffer reposo;
  bool jugando = false;  // sleeping is the steps playing, not waiting for keys
};

constexpr plat::Key K(unsigned char scan, unsigned char ascii = 0, bool alt = false) {
  return {scan, ascii, alt};
}
const plat::Key kDerecha = K(keys::kRight), kIzquierda = K(keys::kLeft), kInicio = K(keys::kHome),
                kFin = K(keys::kEnd), kEsc = K(keys::kEsc, 27), kEnter = K(keys::kEnter, 13),
                kEspacio = K(keys::kSpace, ' ');

TEST_F(PasoAPaso, F9PoneYQuitaLaMarca) {
  Key(keys::kF(9));
  EXPECT_TRUE(desk->pasoAPaso);
  EXPECT_EQ(hl.row(25, 77, 80), "PASO");
  for (int x = 77; x <= 80; ++x) EXPECT_EQ(hl.attr(x, 25), 0x1F) << x;
  EXPECT_TRUE(ScreenNow().LooksLike(reposo, 1, 24)) << "nothing but the status line changes";
  EXPECT_EQ(hl.row(25, 1, 76), TextoEn(reposo.bytes, 25, 1, 76));
  // A menu's description blanks the status line to its end: the mark is
  // back before the screen is shown.
  const CMenu* barra = desk->MenuBase->NextMenu;
  while (barra != nullptr && (barra->_nLevel != 1 || barra->FastKey == 0)) barra = barra->NextMenu;
  ASSERT_NE(barra, nullptr);
  hl.key(barra->FastKey, 0, true);
  hl.key(keys::kDown);
  Run();
  ASSERT_NE(desk->ActiveMenuItem, 0);
  EXPECT_EQ(hl.row(25, 77, 80), "PASO");
  Key(keys::kEsc);
  Key(keys::kEsc);
  Key(keys::kF(9));
  EXPECT_FALSE(desk->pasoAPaso);
  EXPECT_TRUE(ScreenNow().LooksLike(reposo)) << "off again, the screen is as it was";
}

// Each script of keys, the steps it draws in order, and the beeps.
TEST_F(PasoAPaso, LasTeclasRecorrenLosPasos) {
  const struct {
    const char* que;
    std::vector<plat::Key> teclas;
    std::vector<int> dibujados;
    int pitidos;
  } kCasos[] = {
      {"Right to the end and past it", {kDerecha, kDerecha, kDerecha, kDerecha}, {0, 1, 2, 3}, 0},
      {"Enter is Right", {kEnter, kEnter, kEnter, kEnter}, {0, 1, 2, 3}, 0},
      {"back and first", {kDerecha, kDerecha, kIzquierda, kInicio, kFin}, {0, 1, 2, 1, 0}, 0},
      {"Left at the first beeps", {kIzquierda, kEsc}, {0}, 1},
      {"End at once", {kFin}, {0}, 0},
      {"Esc at once", {kEsc}, {0}, 0},
      {"others beep", {K(keys::scanOf('A'), 'a'), K(keys::kF(1)), K(keys::kUp), kFin}, {0}, 3},
      {"+ and - past the limits beep",
       {K(0x0D, '+'), K(0x0D, '+'), K(0x0D, '+'), K(0x0D, '+'), K(0x0C, '-'), kFin},
       {0},
       1},
  };
  for (const auto& c : kCasos) {
    desk->velocidad = 1;
    const int antes = hl.beeps;
    EXPECT_EQ(Ensena(c.teclas), c.dibujados) << c.que;
    EXPECT_EQ(hl.beeps - antes, c.pitidos) << c.que;
    EXPECT_FALSE(hl.input.keyWaiting()) << c.que << ": keys left over";
  }
}

// The status line shows the sentence from column 11 and the step's number
// of all; the sentence is announced once a step; at the end the status line
// is as at rest, with the mark while step mode is on.
TEST_F(PasoAPaso, LaFraseEnLaLineaDeEstado) {
  desk->pasoAPaso = true;
  std::vector<std::string> filas;
  class Mira : public Cuatro {
   public:
    Mira(const plat::Headless& hl, std::vector<std::string>& f) : hl_(hl), f_(f) {}
    std::string Dibuja(CDesk& d, int n) override {
      f_.push_back(hl_.row(25, 1, 80));  // the line before this step's
      return Cuatro::Dibuja(d, n);
    }

   private:
    const plat::Headless& hl_;
    std::vector<std::string>& f_;
  };
  hl.key(keys::kRight);
  hl.key(keys::kEnd);
  Mira d(hl, filas);
  pasoapaso::Ensena(*desk, d);
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[1].substr(10, 30), "Paso numero 1 de la prueba    ");
  EXPECT_EQ(filas[1].substr(70, 10), "1/4   PASO");
  EXPECT_EQ(hl.announced, "Paso numero 2 de la prueba");
  EXPECT_EQ(hl.announcements, 2);
  Buffer esperado = reposo;
  pasoapaso::Marca(esperado.bytes, true, 0, 0);
  EXPECT_TRUE(ScreenNow().LooksLike(esperado, 25, 25)) << "the status line is not given back";
}

// Space plays a step each interval of the speed and ends after the last;
// + and - change the interval; paused, the loop sleeps until a key.
TEST_F(PasoAPaso, SpaceJuegaALaVelocidadElegida) {
  jugando = true;
  desk->velocidad = 1;
  const long antes = hl.idleMs;
  EXPECT_EQ(Ensena({kEspacio}), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(hl.idleMs - antes, 4 * pasoapaso::kIntervalos[1]) << "three steps and the end";
  EXPECT_EQ(hl.lastIdleMs, pasoapaso::kIntervalos[1]);

  desk->velocidad = 1;
  const long antes2 = hl.idleMs;
  EXPECT_EQ(Ensena({K(0x0D, '+'), K(0x0D, '+'), K(0x0D, '+'), kEspacio}),
            (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(desk->velocidad, 4);
  EXPECT_EQ(hl.idleMs - antes2, 4 * pasoapaso::kIntervalos[4]);

  // Paused at once: asleep until a key (the headless clock counts a second
  // for a sleep without end).
  jugando = false;
  hl.onIdle = [this] { hl.key(keys::kEnd); };
  const long dormidas = hl.idles;
  EXPECT_EQ(Ensena({kEspacio, kEspacio}), (std::vector<int>{0}));
  EXPECT_EQ(hl.idles - dormidas, 1);
  EXPECT_EQ(hl.lastIdleMs, IsProgram("arboles") ? 1000 : -1) << "arboles wakes for its clock";
}

// Alt+X inside the steps ends them, and the program once the command that
// showed them is over.
TEST_F(PasoAPaso, AltXTerminaElPrograma) {
  EXPECT_EQ(Ensena({kDerecha, K(keys::scanOf('X'), 0, true), kDerecha}), (std::vector<int>{0, 1}));
  EXPECT_TRUE(desk->terminar);
  hl.input.clear();
  EXPECT_EQ(Run(), 0);
}

}  // namespace
