// The lesson's keys in each program, as the user meets them: Ctrl+S asks
// a name the first time and never replaces another file without asking,
// Ctrl+O refuses a bad file whole and says where it is wrong, Alt+Backspace
// at the start beeps, Ctrl+E writes the screen; each notice on row 25 lasts
// until the next key. The session kept on disk follows every record, undo
// and opening, and the closing lines say where it is. And what the command
// line asks to start with is read and checked before any screen.
#include "lecciones.h"

#include <array>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "argumentos.h"
#include "ayuda.h"
#include "capturas.h"
#include "carpeta.h"
#include "glifos.h"
#include "repeticion.h"

namespace {

namespace keys = plat::keys;

const std::string kPrograma = programa::kDiferencias.nombre;

// Three records of the program, and a line no record of it can be there
// after them (with the reason it gives).
struct Muestras {
  std::vector<std::string> lineas;
  std::string mala, porque;
};
Muestras DelPrograma() {
  if (IsProgram("arboles"))
    return {{"cliente Ana x", "cliente Bea y", "factura Ana A B 1,00 1 01/01/2027"},
            "cliente Bea z",
            "ya hay un cliente Bea"};
  if (IsProgram("campos"))
    return {{"nuevo int x 1", "nuevo char c a", "borrar 1"}, "borrar 2", "no hay dato 2: hay 1"};
  return {{"insertar 1 1", "insertar 2 3", "extraer 1"}, "extraer 1", "la caja 1 esta vacia"};
}

std::string Archivo(const std::vector<std::string>& lineas) {
  return leccion::TextoArchivo(kPrograma, lineas);
}

// A session on the headless platform whose dialogs may not wait for keys
// the test did not give, with the clock at a fixed time.
class Leccion : public ::testing::Test {
 protected:
  void SetUp() override {
    s_ = std::make_unique<Sesion>();
    s_->hl->hour = 10, s_->hl->minute = 15, s_->hl->second = 2;
    s_->hl->year = 2027, s_->hl->month = 1, s_->hl->day = 3;
    // While a dialog waits, the test's next look at it, which gives the
    // keys that follow.
    s_->hl->onIdle = [this] {
      if (s_->desk->Ventana(ID_DIALOGO) == nullptr) return;
      if (alEsperar_.empty())
        throw std::runtime_error("a dialog waits for keys the test did not give");
      const std::function<void()> mira = std::move(alEsperar_.front());
      alEsperar_.erase(alEsperar_.begin());
      mira();
    };
    s_->Run();
  }
  void TearDown() override { s_.reset(); }

  // The passes until the program sleeps, the clock back where it was (a
  // dialog's wait lets it run).
  void Corre() {
    s_->Run();
    s_->hl->hour = 10, s_->hl->minute = 15, s_->hl->second = 2;
    s_->Run();
  }
  CDesk& Desk() { return *s_->desk; }
  plat::Headless& Hl() { return *s_->hl; }
  void Hace(const std::vector<std::string>& lineas) {
    for (const std::string& l : lineas)
      ASSERT_EQ(programa::kDiferencias.repiteLinea(Desk(), l), "");
    Corre();
  }
  void Ctrl(char letra) { Hl().key(keys::scanOf(letra), static_cast<unsigned char>(letra - 0x40)); }
  void Teclea(const std::string& t) {
    for (const char c : t) {
      if (c == '\r')
        Hl().key(keys::kEnter, keys::kCharEnter);
      else if (c == '\b')
        Hl().key(keys::kBackspace, keys::kCharBackspace);
      else
        Hl().key(keys::scanOf(c), static_cast<unsigned char>(c));
    }
  }
  std::string Fila(int y) { return Hl().row(y); }
  // What a notice on row 25 reads, from where a menu item's description
  // starts.
  std::string Aviso() {
    const std::string fila = Hl().row(25, programa::kDiferencias.columnaDescripcion, 76);
    return fila.substr(0, fila.find("  "));
  }
  bool Dialogo() { return Desk().Ventana(ID_DIALOGO) != nullptr; }

  // What the test does the next times a dialog waits for a key.
  void AlEsperar(std::function<void()> mira) { alEsperar_.push_back(std::move(mira)); }
  // The next time a dialog waits: what its rows show, kept in caja_, and
  // then `teclas` typed.
  void Responde(std::string teclas) {
    AlEsperar([this, teclas] {
      caja_.clear();
      for (int y = 9; y <= 14; ++y) caja_ += Hl().row(y);
      Teclea(teclas);
    });
  }
  // The name the save dialog offers, the program's, replaced by `nombre`.
  void Nombra(const std::string& nombre) {
    Teclea(std::string(kPrograma.size() + 8, '\b') + nombre + "\r");
  }

  Carpeta carpeta_;
  std::unique_ptr<Sesion> s_;
  std::vector<std::function<void()>> alEsperar_;
  std::string caja_;
};

TEST_F(Leccion, CtrlSPideElNombreLaPrimeraVezYAvisaHastaLaTeclaSiguiente) {
  Hace(DelPrograma().lineas);
  const Buffer antes = s_->Pantalla();
  Ctrl('S');
  Teclea("\r");  // the name offered: the program's
  Corre();
  const std::string nombre = kPrograma + ".leccion";
  EXPECT_EQ(carpeta_.Lee(nombre), Archivo(Desk().leccion.Lineas()));
  EXPECT_EQ(Aviso(), "Leccion guardada en " + nombre);
  EXPECT_TRUE(s_->Pantalla().LooksLike(antes, 1, 24));
  Hl().key(keys::kF(12));  // a key that does nothing: the notice goes
  Corre();
  EXPECT_TRUE(s_->Pantalla().LooksLike(antes)) << Filas(s_->Pantalla());

  // The file is this lesson's now: saved again without a question.
  ASSERT_EQ(programa::kDiferencias.repiteLinea(Desk(), DelPrograma().lineas[0] == "cliente Ana x"
                                                           ? "cliente Zoe w"
                                                           : DelPrograma().lineas[0]),
            "");
  Ctrl('S');
  Corre();
  EXPECT_FALSE(Dialogo());
  EXPECT_EQ(carpeta_.Lee(nombre), Archivo(Desk().leccion.Lineas()));
}

// Another file, or the lesson's own file changed since it was saved, is
// replaced only when the user says yes.
TEST_F(Leccion, UnArchivoQueNoEsDeEstaLeccionSoloSeSustituyeSiSeDiceQueSi) {
  Hace(DelPrograma().lineas);
  carpeta_.Escribe("otra", "de otra persona\n");
  Ctrl('S');
  Nombra("otra");
  Responde("n");
  Corre();
  EXPECT_NE(caja_.find("otra"), std::string::npos) << caja_;
  EXPECT_NE(caja_.find("ya existe."), std::string::npos) << caja_;
  EXPECT_NE(caja_.find("\xA8Sustituirlo por esta leccion?"), std::string::npos) << caja_;
  EXPECT_FALSE(Dialogo());
  EXPECT_EQ(carpeta_.Lee("otra"), "de otra persona\n");

  std::string error;
  // Asked again, yes: replaced.
  Responde("s");
  EXPECT_TRUE(lecciones::GuardaEn(Desk(), carpeta_.En("otra"), error)) << error;
  EXPECT_EQ(carpeta_.Lee("otra"), Archivo(Desk().leccion.Lineas()));
  // Changed by someone since: asked (and here, no).
  carpeta_.Escribe("otra", "cambiada\n");
  Responde("n");
  EXPECT_FALSE(lecciones::GuardaEn(Desk(), carpeta_.En("otra"), error));
  EXPECT_NE(caja_.find("ha cambiado desde que se abrio o se guardo."), std::string::npos) << caja_;
  EXPECT_EQ(error, "");
  EXPECT_EQ(carpeta_.Lee("otra"), "cambiada\n");
}

// A lesson opened from a file written by hand (a comment, another
// spelling) is not saved over it without a question: what the lesson does
// not keep would be lost. One the program wrote is.
TEST_F(Leccion, UnArchivoEscritoAManoNoSePierdeSinPreguntar) {
  const Muestras m = DelPrograma();
  const std::string aMano = "# del profesor\n" + Archivo(m.lineas);
  carpeta_.Escribe("clase.leccion", aMano);
  ASSERT_EQ(lecciones::AbreArchivo(Desk(), carpeta_.En("clase.leccion")), std::nullopt);
  Ctrl('S');
  Responde("n");
  Corre();
  EXPECT_NE(caja_.find("tiene comentarios o lineas a mano que se perderian."), std::string::npos)
      << caja_;
  EXPECT_EQ(carpeta_.Lee("clase.leccion"), aMano);
  Ctrl('S');
  Responde("s");
  Corre();
  EXPECT_EQ(carpeta_.Lee("clase.leccion"), Archivo(m.lineas));
  // Now as the program writes it: saved again without a question, also
  // once an opening of another file was undone (its file comes back too).
  carpeta_.Escribe("otra.leccion", "# otra\n" + Archivo({m.lineas[0]}));
  ASSERT_EQ(lecciones::AbreArchivo(Desk(), carpeta_.En("otra.leccion")), std::nullopt);
  Hl().key(keys::kBackspace, 0, true);
  Ctrl('S');
  Corre();
  EXPECT_FALSE(Dialogo());
  EXPECT_EQ(carpeta_.Lee("clase.leccion"), Archivo(m.lineas));
  EXPECT_EQ(carpeta_.Lee("otra.leccion"), "# otra\n" + Archivo({m.lineas[0]}));
}

TEST_F(Leccion, UnaEscrituraFallidaLoDiceYLaLeccionSigueEnMemoria) {
  Hace(DelPrograma().lineas);
  const std::vector<std::string> leccion = Desk().leccion.Lineas();
  Ctrl('S');
  Nombra("no/hay/tal");
  Responde("\r");
  Corre();
  EXPECT_NE(caja_.find("no/hay/tal"), std::string::npos) << caja_;
  EXPECT_NE(caja_.find("no existe"), std::string::npos) << caja_;
  EXPECT_NE(caja_.find("La leccion sigue en memoria."), std::string::npos) << caja_;
  EXPECT_FALSE(Dialogo());
  EXPECT_EQ(Desk().leccion.Lineas(), leccion);
}

// A file with a line that is no record of the program: the box says which
// file, which line and why; once it is closed the desktop is as it was.
TEST_F(Leccion, CtrlOConUnArchivoMaloNoHaceNadaDeEl) {
  const Muestras m = DelPrograma();
  Hace({m.lineas[0], m.lineas[1]});
  const std::vector<std::string> leccion = Desk().leccion.Lineas();
  const Buffer antes = s_->Pantalla();
  std::vector<std::string> mala = m.lineas;
  mala.push_back(m.mala);
  carpeta_.Escribe("mala.leccion", "# una linea de mas\n" + Archivo(mala));
  Ctrl('O');
  Teclea("mala.leccion\r");
  Responde("\r");
  Corre();
  EXPECT_NE(caja_.find("mala.leccion"), std::string::npos) << caja_;
  EXPECT_NE(caja_.find("linea 6: " + m.porque), std::string::npos) << caja_;
  EXPECT_NE(caja_.find("Nada de ella se ha hecho."), std::string::npos) << caja_;
  EXPECT_FALSE(Dialogo());
  EXPECT_EQ(Desk().leccion.Lineas(), leccion);
  EXPECT_TRUE(s_->Pantalla().LooksLike(antes)) << Diferencia(s_->Pantalla(), antes);
}

// A good one replaces what the desktop holds, says so, and one undo brings
// back what was there.
TEST_F(Leccion, CtrlOAbreLaLeccionYDeshacerTraeLoDeAntes) {
  const Muestras m = DelPrograma();
  Hace({m.lineas[0]});
  const std::vector<std::string> antes = Desk().leccion.Lineas();
  carpeta_.Escribe("buena.leccion", Archivo(m.lineas));
  Ctrl('O');
  Teclea("buena.leccion\r");
  Corre();
  EXPECT_FALSE(Dialogo());
  EXPECT_EQ(Desk().leccion.Lineas(), m.lineas);
  EXPECT_EQ(Aviso(), "Leccion abierta: buena.leccion (3 registros)");
  // The file it came from is offered by Ctrl+O again (Esc leaves it).
  Ctrl('O');
  Responde("\x1b");
  Corre();
  EXPECT_NE(caja_.find("buena.leccion"), std::string::npos) << caja_;
  EXPECT_FALSE(Dialogo());
  Hl().key(keys::kBackspace, 0, true);
  Corre();
  EXPECT_EQ(Desk().leccion.Lineas(), antes);
  // Undone, the lesson had no file: none is offered.
  Ctrl('O');
  Responde("\x1b");
  Corre();
  EXPECT_EQ(caja_.find("buena.leccion"), std::string::npos) << caja_;
}

// With step mode on, a lesson opened is played a record at a time, each as
// its own steps, its first sentence saying which record of how many; F9
// within the steps turns step mode off and the rest is done quietly; Alt+X
// leaves once the whole lesson is done. The end is the screen the lesson
// opened without steps gives.
TEST_F(Leccion, ConPasoAPasoUnaLeccionAbiertaSeVeRegistroARegistro) {
  const Muestras m = DelPrograma();
  carpeta_.Escribe("clase.leccion", Archivo(m.lineas));
  ASSERT_EQ(lecciones::AbreArchivo(Desk(), "clase.leccion"), std::nullopt);
  Corre();
  const Buffer sinPasos = s_->Pantalla();
  Hl().key(keys::kBackspace, 0, true);  // back to the start
  Corre();
  ASSERT_TRUE(Desk().leccion.Lineas().empty());

  const struct {
    std::vector<plat::Key> teclas;  // the key that ends each record's steps
    std::size_t vistos;             // the records shown step by step
    bool pasoAPaso, terminar;       // after
  } casos[] = {
      {{{keys::kEnd, 0, false}, {keys::kEnd, 0, false}, {keys::kEnd, 0, false}}, 3, true, false},
      {{{keys::kEnd, 0, false}, {keys::kF(9), 0, false}}, 2, false, false},
      {{{keys::scanOf('X'), 0, true}}, 1, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.vistos);
    Desk().pasoAPaso = true;
    Desk().terminar = false;
    std::vector<std::string> frases;
    std::size_t tecla = 0;
    Hl().onIdle = [&] {
      if (!Desk().enPasos) return;
      ASSERT_LT(tecla, c.teclas.size()) << "more records shown than the keys given";
      frases.push_back(Hl().row(25, 11, 70));
      const plat::Key& k = c.teclas[tecla++];
      Hl().key(k.scan, k.ascii, k.alt);
    };
    ASSERT_EQ(lecciones::AbreArchivo(Desk(), "clase.leccion"), std::nullopt);
    Corre();
    ASSERT_EQ(frases.size(), c.vistos);
    for (std::size_t i = 0; i < frases.size(); ++i)
      EXPECT_TRUE(frases[i].starts_with("Registro " + std::to_string(i + 1) + " de 3: "))
          << frases[i];
    EXPECT_EQ(Desk().leccion.Lineas(), m.lineas);
    EXPECT_EQ(Desk().pasoAPaso, c.pasoAPaso);
    EXPECT_EQ(Desk().terminar, c.terminar);
    EXPECT_EQ(Desk().registro, 0);
    EXPECT_EQ(Hl().row(25, 77, 80), c.pasoAPaso ? "PASO" : "    ");
    if (!c.pasoAPaso)
      EXPECT_TRUE(s_->Pantalla().LooksLike(sinPasos)) << Diferencia(s_->Pantalla(), sinPasos);
    else
      EXPECT_TRUE(s_->Pantalla().LooksLike(sinPasos, 1, 24))
          << Diferencia(s_->Pantalla(), sinPasos);
    Hl().onIdle = nullptr;
    Desk().pasoAPaso = false;
    Hl().key(keys::kBackspace, 0, true);
    Corre();
  }
}

// The dialogs by the mouse: a click on "Cancelar" or outside leaves them,
// one on "Aceptar" or "Si" answers.
TEST_F(Leccion, LosDialogosConElRaton) {
  Hace(DelPrograma().lineas);
  const auto clic = [this](int x, int y) {
    AlEsperar([this, x, y] {
      Hl().mouse(x, y, true);
      Hl().mouse(x, y, false);
    });
  };
  const std::string nombre = kPrograma + ".leccion";
  Ctrl('S');
  clic(46, 13);  // "Cancelar"
  Corre();
  EXPECT_FALSE(Dialogo());
  EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{});
  Ctrl('S');
  clic(1, 20);  // outside it
  Corre();
  EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{});
  Ctrl('S');
  clic(26, 13);  // "Aceptar"
  Corre();
  EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{nombre});
  // A question of three lines: "Si" at columns 30 to 33 of row 14.
  carpeta_.Escribe(nombre, "otra cosa\n");
  Ctrl('S');
  clic(31, 14);
  Corre();
  EXPECT_EQ(carpeta_.Lee(nombre), Archivo(Desk().leccion.Lineas()));
}

TEST_F(Leccion, DeshacerAlEmpezarPitaYNadaMas) {
  const Buffer antes = s_->Pantalla();
  const int pitidos = Hl().beeps;
  Hl().key(keys::kBackspace, 0, true);
  Corre();
  EXPECT_EQ(Hl().beeps, pitidos + 1);
  EXPECT_TRUE(s_->Pantalla().LooksLike(antes));
}

// The text is the screen's cells, row by row, as their glyphs; the page
// has them with their colours; the names say the program and the time,
// and a second export in the same second takes another.
TEST_F(Leccion, CtrlEGuardaLaPantallaComoSeVe) {
  Hace(DelPrograma().lineas);
  const Buffer pantalla = s_->Pantalla();
  Ctrl('E');
  Corre();
  const std::string base = kPrograma + "-20270103-101502";
  EXPECT_EQ(Aviso(), "Pantalla guardada en " + base + ".txt y .html");
  // Read back glyph by glyph, each row is the screen's row as it was.
  const std::vector<std::string> filas = Lineas(carpeta_.Lee(base + ".txt"));
  ASSERT_EQ(filas.size(), static_cast<std::size_t>(plat::kRows) + 1);
  EXPECT_EQ(filas.back(), "");
  for (int y = 1; y <= plat::kRows; ++y) {
    std::string celdas = TextoEn(pantalla.bytes, y, 1, plat::kCols);
    std::replace(celdas.begin(), celdas.end(), '\0', ' ');  // code 0 shows as a blank
    EXPECT_EQ(glifos::Cp437(filas[static_cast<std::size_t>(y - 1)]), celdas) << "row " << y;
  }
  const std::string html = carpeta_.Lee(base + ".html");
  EXPECT_EQ(html, capturas::Html(pantalla.bytes, kPrograma + ", 03/01/2027 10:15:02"));
  // The bar's first cell, in its colours.
  const unsigned a = pantalla.attr(1, 1);
  char estilo[64];
  std::snprintf(estilo, sizeof estilo, "background:#%06X\">",
                std::array<unsigned, 16>{0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                         0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                         0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF}[a >> 4]);
  EXPECT_NE(html.find(estilo), std::string::npos) << html.substr(0, 600);
  Ctrl('E');
  Corre();
  EXPECT_EQ(Aviso(), "Pantalla guardada en " + base + "-2.txt y .html");
  EXPECT_EQ(carpeta_.Nombres(), (std::vector<std::string>{base + "-2.html", base + "-2.txt",
                                                          base + ".html", base + ".txt"}));
}

// Every record reaches the session's file as it is made; an undo cuts it
// back, an opening writes it afresh; the closing lines say where it is.
TEST_F(Leccion, LaSesionSigueALaLeccion) {
  lecciones::Empieza(Desk(), lecciones::Inicio{});
  const std::string sesion = "estado/" + kPrograma + "/sesion.leccion";
  EXPECT_EQ(lecciones::Nota(Desk()), "");  // nothing kept yet
  const Muestras m = DelPrograma();
  std::vector<std::string> hechas;
  for (const std::string& l : m.lineas) {
    Hace({l});
    hechas.push_back(l);
    EXPECT_EQ(carpeta_.Lee(sesion), Archivo(hechas)) << l;
  }
  Hl().key(keys::kBackspace, 0, true);
  Corre();
  hechas.pop_back();
  EXPECT_EQ(carpeta_.Lee(sesion), Archivo(hechas));
  carpeta_.Escribe("otra.leccion", Archivo({m.lineas[0]}));
  ASSERT_EQ(lecciones::AbreArchivo(Desk(), carpeta_.En("otra.leccion")), std::nullopt);
  EXPECT_EQ(carpeta_.Lee(sesion), Archivo({m.lineas[0]}));
  EXPECT_EQ(lecciones::Nota(Desk()), "\n  La sesion se guardo en " + carpeta_.En(sesion) + ";\n  " +
                                         kPrograma + " --continuar sigue con ella.\n");
}

TEST_F(Leccion, SinEstadoNoSeGuardaLaSesion) {
  lecciones::Inicio inicio;
  inicio.conEstado = false;
  lecciones::Empieza(Desk(), inicio);
  Hace(DelPrograma().lineas);
  EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{});
  EXPECT_EQ(lecciones::Nota(Desk()), "");
}

// In a web browser the lesson's keys use the browser's files: Ctrl+S hands
// the lesson over as the program's file, Ctrl+O opens what the chooser
// gives (refused whole in a message box, nothing chosen: nothing), Ctrl+E
// hands over the screen as text, HTML and its picture; nothing is written
// on the disk, and no name is asked.
TEST_F(Leccion, EnUnNavegadorLasTeclasUsanSusArchivos) {
  Hl().browser = true;
  const Muestras m = DelPrograma();
  Hace({m.lineas[0]});
  const std::vector<std::string> antes = Desk().leccion.Lineas();
  Ctrl('S');
  Corre();
  ASSERT_EQ(Hl().offered.size(), 1u);
  EXPECT_EQ(Hl().offered[0].name, kPrograma + ".leccion");
  EXPECT_EQ(Hl().offered[0].bytes, Archivo(antes));
  EXPECT_EQ(Aviso(), "Leccion descargada como " + kPrograma + ".leccion");

  // Ctrl+O: a good file, opened over what there was; one undo brings it back.
  Hl().chosen.push_back({"buena.leccion", "", "# del profesor\n" + Archivo(m.lineas), ""});
  Ctrl('O');
  Corre();
  EXPECT_EQ(Hl().lastChooseLimit, leccion::kMayorArchivo);
  EXPECT_FALSE(Dialogo());
  EXPECT_EQ(Desk().leccion.Lineas(), m.lineas);
  EXPECT_EQ(Aviso(), "Leccion abierta: buena.leccion (3 registros)");
  Hl().key(keys::kBackspace, 0, true);
  Corre();
  EXPECT_EQ(Desk().leccion.Lineas(), antes);
  // A bad one, and one the browser could not hand over, are refused
  // whole; none chosen changes nothing.
  const Buffer pantalla = s_->Pantalla();
  std::vector<std::string> mala = m.lineas;
  mala.push_back(m.mala);
  Hl().chosen.push_back({"mala.leccion", "", Archivo(mala), ""});
  Hl().chosen.push_back({"enorme.leccion", "", "", "pasa de 16 MB"});
  for (const char* que : {"linea 5: ", ""}) {
    Ctrl('O');
    Responde("\r");
    Corre();
    const std::string por = *que != '\0' ? que + m.porque : "pasa de 16 MB";
    EXPECT_NE(caja_.find(por), std::string::npos) << caja_;
    EXPECT_NE(caja_.find("Nada de ella se ha hecho."), std::string::npos) << caja_;
    EXPECT_EQ(Desk().leccion.Lineas(), antes);
  }
  Ctrl('O');
  Corre();
  EXPECT_FALSE(Dialogo());
  EXPECT_TRUE(s_->Pantalla().LooksLike(pantalla)) << Diferencia(s_->Pantalla(), pantalla);

  // Ctrl+E: the screen as it showed, before its notice, three ways.
  Hl().offered.clear();
  Hl().key(keys::kF(12));  // no notice left on row 25
  Corre();
  const Buffer vista = s_->Pantalla();
  Ctrl('E');
  Corre();
  const std::string base = kPrograma + "-20270103-101502";
  ASSERT_EQ(Hl().offered.size(), 3u);
  EXPECT_EQ(Hl().offered[0].name, base + ".txt");
  EXPECT_EQ(Hl().offered[0].bytes, capturas::Texto(vista.bytes));
  EXPECT_EQ(Hl().offered[1].name, base + ".html");
  EXPECT_EQ(Hl().offered[1].bytes,
            capturas::Html(vista.bytes, kPrograma + ", 03/01/2027 10:15:02"));
  EXPECT_EQ(Hl().offered[2].name, base + ".png");
  EXPECT_EQ(Hl().offered[2].type, "image/png");
  EXPECT_EQ(Hl().offered[2].bytes,
            std::string(reinterpret_cast<const char*>(vista.bytes), sizeof vista.bytes));
  EXPECT_EQ(Aviso(), "Pantalla descargada: " + base + ".txt, .html y .png");
  EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{});

  // The help window says what the keys do here, instead of what they do
  // in a terminal: its rows, a page after another to its end.
  const auto ayuda = [this] {
    Hl().key(keys::kShiftF(1));
    Corre();
    std::string texto;
    for (int n = 0; n < 60; ++n) {
      for (int y = 1; y <= plat::kRows; ++y) texto += Fila(y);
      Hl().key(keys::kPgDn);
      Corre();
    }
    Hl().key(keys::kEsc);
    Corre();
    return texto;
  };
  const std::string aqui = ayuda();
  EXPECT_NE(aqui.find("Descarga la lecci\xA2n como"), std::string::npos);
  EXPECT_EQ(aqui.find("Guarda la lecci\xA2n en su archivo"), std::string::npos);
  Hl().browser = false;
  EXPECT_NE(ayuda().find("Guarda la lecci\xA2n en su archivo"), std::string::npos);
}

// In a browser the session is the browser's to keep: after every record,
// undo and opening the whole lesson; a refusal is told in the closing
// lines. The page starts with the lesson it was opened with, as Ctrl+O
// opens one (a record undone is the last one's, not the opening), or,
// when that is refused, empty, with the message box saying why.
TEST_F(Leccion, EnUnNavegadorLaSesionLaGuardaElNavegador) {
  Hl().browser = true;
  const Muestras m = DelPrograma();
  lecciones::Empieza(Desk(), lecciones::Inicio{});
  lecciones::EmpiezaEnNavegador(Desk());
  EXPECT_EQ(Hl().keeps, 0);  // nothing kept before the first record
  std::vector<std::string> hechas;
  for (const std::string& l : m.lineas) {
    Hace({l});
    hechas.push_back(l);
    EXPECT_EQ(Hl().kept, Archivo(hechas)) << l;
  }
  Hl().key(keys::kBackspace, 0, true);
  Corre();
  hechas.pop_back();
  EXPECT_EQ(Hl().kept, Archivo(hechas));
  carpeta_.Escribe("otra.leccion", Archivo({m.lineas[0]}));
  ASSERT_EQ(lecciones::AbreArchivo(Desk(), carpeta_.En("otra.leccion")), std::nullopt);
  EXPECT_EQ(Hl().kept, Archivo({m.lineas[0]}));
  EXPECT_EQ(lecciones::Nota(Desk()), "");
  Hl().keepRefusal = "el almacenamiento del navegador esta lleno";
  Hace({m.lineas[1]});
  EXPECT_EQ(lecciones::Nota(Desk()),
            "\n  La sesion no se pudo guardar en el navegador: el almacenamiento del navegador "
            "esta lleno.\n");
  EXPECT_EQ(carpeta_.Nombres(), std::vector<std::string>{"otra.leccion"});
}

TEST(LeccionDelNavegador, SeAbreAlEmpezarORechazaYEmpiezaVacio) {
  Carpeta c;
  const Muestras m = DelPrograma();
  std::vector<std::string> mala = m.lineas;
  mala.push_back(m.mala);
  const struct {
    plat::Headless::File dada;
    std::vector<std::string> lineas;  // what the desktop starts with
    std::string caja;                 // what its message box says
  } casos[] = {
      {{"(enlace)", "", "# del profesor\n" + Archivo(m.lineas), ""}, m.lineas, ""},
      {{"(sesion del navegador)", "", Archivo({}), ""}, {}, ""},
      {{"mala.leccion", "", Archivo(mala), ""}, {}, "linea 5: " + m.porque},
      {{"no-hay.leccion", "", "", "no existe"}, {}, "no existe"},
      {{"(enlace)", "", "zzz leccion 1\n", ""}, {}, "es una leccion de zzz, no de " + kPrograma},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.dada.name);
    Sesion s;
    s.hl->browser = true;
    s.hl->hasStartingLesson = true;
    s.hl->startingFile = k.dada;
    std::string caja;
    s.hl->onIdle = [&] {
      if (s.desk->Ventana(ID_DIALOGO) == nullptr) return;
      for (int y = 1; y <= plat::kRows; ++y) caja += s.hl->row(y);
      s.hl->key(keys::kEnter, keys::kCharEnter);
    };
    s.Run();
    const Buffer vacio = s.Pantalla();
    lecciones::EmpiezaEnNavegador(*s.desk);
    s.Run();
    // The clock back where it was (the message box's wait lets it run).
    s.hl->hour = s.hl->minute = s.hl->second = 0;
    s.Run();
    EXPECT_EQ(s.desk->leccion.Lineas(), k.lineas);
    if (k.caja.empty()) {
      EXPECT_EQ(caja, "");
    } else {
      EXPECT_NE(caja.find(leccion::Cp437(k.dada.name)), std::string::npos) << caja;
      EXPECT_NE(caja.find(k.caja), std::string::npos) << caja;
      EXPECT_NE(caja.find("Nada de ella se ha hecho."), std::string::npos) << caja;
    }
    if (k.lineas.empty()) {
      EXPECT_TRUE(s.Pantalla().LooksLike(vacio)) << Diferencia(s.Pantalla(), vacio);
    } else {
      // The lesson started with is no opening to undo: undo takes its
      // last record.
      s.hl->key(keys::kBackspace, 0, true);
      s.Run();
      EXPECT_EQ(s.desk->leccion.Lineas().size(), k.lineas.size() - 1);
    }
  }
}

// The command line's lesson, read and checked before any platform is
// taken: what is wrong with it, as standard error says it; the session to
// go on with, its last line cut short by the way it ended left out; the
// variable that keeps the session from being kept.
TEST(LeccionDeInicio, SeLeeYSeCompruebaAntesDeLaPantalla) {
  Carpeta c;
  const Muestras m = DelPrograma();
  const auto prepara = [&](std::vector<const char*> args, lecciones::Inicio& inicio,
                           std::string& error) {
    args.insert(args.begin(), kPrograma.c_str());
    return lecciones::Prepara(argumentos::Lee(static_cast<int>(args.size()), args.data()), true,
                              inicio, error);
  };
  lecciones::Inicio inicio;
  std::string error;
  c.Escribe("buena", Archivo(m.lineas));
  ASSERT_TRUE(prepara({"buena"}, inicio, error)) << error;
  EXPECT_EQ(inicio.registros.lineas, m.lineas);
  EXPECT_EQ(inicio.ruta, "buena");
  EXPECT_TRUE(inicio.conEstado);

  std::vector<std::string> mala = m.lineas;
  mala.push_back(m.mala);
  c.Escribe("mala", Archivo(mala));
  EXPECT_FALSE(prepara({"mala"}, inicio, error));
  EXPECT_EQ(error, kPrograma + ": mala:5: " + m.porque);
  c.Escribe("otra", "# de otro programa\nzzz leccion 1\n");
  EXPECT_FALSE(prepara({"--", "otra"}, inicio, error));
  EXPECT_EQ(error, kPrograma + ": otra:2: es una leccion de zzz, no de " + kPrograma);
  EXPECT_FALSE(prepara({"nada"}, inicio, error));
  EXPECT_EQ(error, kPrograma + ": nada: no existe");

  // No session yet: an empty start.
  ASSERT_TRUE(prepara({"--continuar"}, inicio, error)) << error;
  EXPECT_TRUE(inicio.desdeSesion);
  EXPECT_TRUE(inicio.registros.lineas.empty());
  std::filesystem::create_directories(c.En("estado/" + kPrograma));
  c.Escribe("estado/" + kPrograma + "/sesion.leccion", Archivo(m.lineas) + "cortad");
  ASSERT_TRUE(prepara({"--continuar"}, inicio, error)) << error;
  EXPECT_EQ(inicio.registros.lineas, m.lineas);

  c.Pon(argumentos::VariableSinEstado(), "1");
  ASSERT_TRUE(prepara({}, inicio, error)) << error;
  EXPECT_FALSE(inicio.conEstado);
  c.Pon(argumentos::VariableSinEstado(), "0");
  ASSERT_TRUE(prepara({}, inicio, error)) << error;
  EXPECT_TRUE(inicio.conEstado);
  ASSERT_TRUE(prepara({"--sin-estado"}, inicio, error)) << error;
  EXPECT_FALSE(inicio.conEstado);
  // Where the program keeps no session on disk (the web page), none.
  const char* solo[] = {kPrograma.c_str()};
  ASSERT_TRUE(lecciones::Prepara(argumentos::Lee(1, solo), false, inicio, error)) << error;
  EXPECT_FALSE(inicio.conEstado);
}


// The example lesson the help gives is a lesson of the program: every
// record of it is done.
TEST(LeccionDeInicio, ElEjemploDeLaAyudaEsUnaLeccionQueSeHace) {
  std::string ejemplo;
  for (const ayuda::Seccion& s : ayuda::DelPrograma().secciones)
    for (const ayuda::Bloque& b : s.bloques)
      if (s.nombre == "lecciones" && b.tipo == ayuda::Bloque::Tipo::kEjemplo)
        ejemplo = ayuda::SinMarcas(b.texto.es) + "\n";
  ASSERT_NE(ejemplo, "");
  leccion::Registros r;
  leccion::Fallo fallo;
  ASSERT_TRUE(leccion::LeeArchivo(ejemplo, kPrograma, r, fallo)) << fallo.linea << ": " << fallo.que;
  EXPECT_GE(r.lineas.size(), 5u);
  Sesion s;
  s.Run();
  const std::optional<leccion::Fallo> f = lecciones::Aplica(*s.desk, r);
  EXPECT_FALSE(f.has_value()) << f->linea << ": " << f->que;
  EXPECT_EQ(s.desk->leccion.Lineas().size(), r.lineas.size());
}

}  // namespace
