// arboles step by step: each operation's steps as the sentence said and
// what the picture lights, for small trees; a step drawn again after going
// on and back is the same screen; the end of the steps is the screen the
// operation leaves without them; and the lesson keeps the same lines.
#include <string>
#include <utility>
#include <vector>

#include "arboles_fixture.h"
#include "miembros.h"
#include "comandos.h"
#include "demostracion.h"
#include "operaciones.h"
#include "paso_a_paso.h"
#include "recorridos.h"
#include "repeticion.h"
#include "sesion.h"
#include "sin_y_con_pasos.h"
#include "teclado.h"

namespace keys = plat::keys;

namespace {

using namespace arboles;

// A step as seen: its sentence, and the cells the picture lights most
// (the client it looks at, or the mark of an empty place).
using Visto = std::pair<std::string, std::string>;

using teclado::Teclea;

// A screen without the clock, which moves on as the steps wait.
Buffer SinReloj(Buffer b) {
  for (int x = 2; x <= 9; ++x) b.bytes[plat::cellOffset(x, 25)] = ' ';
  return b;
}

// The cells lit as the step's focus: white on red.
std::string Foco(const plat::Headless& hl) {
  std::string t;
  for (int y = 2; y <= 24; ++y)
    for (int x = 1; x <= 80; ++x)
      if (hl.attr(x, y) == A(utils::WHITE, utils::RED)) t += static_cast<char>(hl.ch(x, y));
  return t;
}

// A session of arboles with three clients, Marta at the root and Bea and
// Zoe below it; or with the clients given, made in that order.
struct ConTres : Sesion {
  explicit ConTres(std::vector<const char*> nombres = {"Marta", "Bea", "Zoe"}) {
    Run();
    hl->year = 2027;
    for (const char* n : nombres)
      EXPECT_EQ(Realiza(*desk, Cliente{n, "dir"}).desenlace, Desenlace::kHecho);
  }

  // Runs command `id` in step mode: each dialog that waits gets the next
  // of `dialogos`; each step is seen, and then `tecla` goes on.
  std::vector<Visto> Muestra(unsigned id, std::vector<std::string> dialogos,
                             unsigned char tecla = keys::kRight) {
    desk->pasoAPaso = true;
    std::vector<Visto> vistos;
    std::size_t siguiente = 0;
    hl->onIdle = [&] {
      if (desk->enPasos) {
        vistos.emplace_back(hl->announced, Foco(*hl));
        hl->key(tecla);
        return;
      }
      if (siguiente >= dialogos.size()) throw std::runtime_error("a dialog waits for more");
      Teclea(*hl, dialogos[siguiente++]);
    };
    desk->MenuAccion(id);
    EXPECT_EQ(siguiente, dialogos.size());
    hl->onIdle = nullptr;
    return vistos;
  }
};

// Each operation's steps: the comparisons on the way down, where the
// search stopped or what it found, and what was done.
TEST(Pasos, CadaOperacionSusPasos) {
  const struct {
    const char* que;
    unsigned id;
    std::vector<std::string> dialogos;
    std::vector<Visto> pasos;
  } kCasos[] = {
      {"a new client",
       kCrear,
       {"Carlos\tC 9\r"},
       {{"\xAE" "Carlos\xAF < \xAEMarta\xAF: sigue a la izquierda", "1 Marta"},
        {"\xAE" "Carlos\xAF > \xAE" "Bea\xAF: sigue a la derecha", "2 Bea"},
        {"Lugar vac\xA1o a la derecha de \xAE" "Bea\xAF: ah\xA1 cuelga \xAE" "Carlos\xAF", "\x04"},
        {"\xAE" "Carlos\xAF es el cliente n\xA3mero 4", "4 Carlos"}}},
      {"a client already there",
       kCrear,
       {"Bea\tC 9\r", "\r"},
       {{"\xAE" "Bea\xAF < \xAEMarta\xAF: sigue a la izquierda", "1 Marta"},
        {"\xAE" "Bea\xAF = \xAE" "Bea\xAF: ese cliente ya existe", "2 Bea"}}},
      {"the client just searched, already there",
       kCrear,
       {"Zoe\tC 9\r", "\r"},
       {{"\xAEZoe\xAF: ese cliente ya existe", "3 Zoe"}}},
      {"a lookup that finds nothing",
       kConsultar,
       {"Ana\r", "\r"},
       {{"\xAE" "Ana\xAF < \xAEMarta\xAF: sigue a la izquierda", "1 Marta"},
        {"\xAE" "Ana\xAF < \xAE" "Bea\xAF: sigue a la izquierda", "2 Bea"},
        {"\xAE" "Ana\xAF no existe: la b\xA3squeda acaba a la izquierda de \xAE" "Bea\xAF",
         "\x04"}}},
      {"a rename that moves the client",
       kConsultar,
       {"Bea\r", "\b\b\bZara\r"},
       {{"\xAE" "Bea\xAF < \xAEMarta\xAF: sigue a la izquierda", "1 Marta"},
        {"\xAE" "Bea\xAF encontrado: cliente n\xA3mero 2", "2 Bea"},
        {"\xAEZara\xAF > \xAEMarta\xAF: sigue a la derecha", "1 Marta"},
        {"\xAEZara\xAF < \xAEZoe\xAF: sigue a la izquierda", "3 Zoe"},
        {"\xAEZara\xAF no es de otro cliente: el nombre est\xA0 libre", "\x04"},
        {"\xAE" "Bea\xAF sale del \xA0rbol: sin hijos, su lugar queda vac\xA1o", "2 Bea"},
        {"\xAEZara\xAF > \xAEMarta\xAF: sigue a la derecha", "1 Marta"},
        {"\xAEZara\xAF < \xAEZoe\xAF: sigue a la izquierda", "3 Zoe"},
        {"Lugar vac\xA1o a la izquierda de \xAEZoe\xAF: ah\xA1 cuelga \xAEZara\xAF", "\x04"},
        {"\xAEZara\xAF conserva su n\xA3mero 2 y sus facturas", "2 Zara"}}},
      {"an invoice for a client",
       kCrearFactura,
       {"Zoe\r", "A-1\tTornillo\t2,50\t3\r"},
       {{"\xAEZoe\xAF > \xAEMarta\xAF: sigue a la derecha", "1 Marta"},
        {"\xAEZoe\xAF encontrado: cliente n\xA3mero 3", "3 Zoe"},
        {"Factura n\xA3mero 1 para \xAEZoe\xAF: la \xA3ltima de su lista", "3 Zoe"}}},
      {"an invoice nobody has",
       kBorrarFactura,
       {"7\r", "\r"},
       {{"\xAE" "Bea\xAF no tiene facturas", "2 Bea"},
        {"\xAEMarta\xAF no tiene facturas", "1 Marta"},
        {"\xAEZoe\xAF no tiene facturas", "3 Zoe"},
        {"Ning\xA3n cliente tiene la factura 7", ""}}},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.que);
    ConTres s;
    EXPECT_EQ(s.Muestra(c.id, c.dialogos), c.pasos);
  }
}

// A removal's steps, in each of its cases: the search, the case and why,
// the way down to the next name up and its move, and the links changed;
// a client with invoices is refused, a name nobody has is not found.
TEST(Pasos, BorrarUnClienteEnCadaCaso) {
  //        Marta
  //     Bea      Zoe
  //   Ana Luis  Pepe
  //                Tito
  //              Raul
  const std::vector<const char*> kOcho = {"Marta", "Bea", "Zoe", "Ana", "Luis", "Pepe", "Tito", "Raul"};
  const struct {
    const char* que;
    std::vector<const char*> nombres;
    std::vector<std::string> dialogos;
    std::vector<Visto> pasos;
  } kCasos[] = {
      {"a leaf",
       kOcho,
       {"Ana\r"},
       {{"\xAE" "Ana\xAF < \xAEMarta\xAF: sigue a la izquierda", "1 Marta"},
        {"\xAE" "Ana\xAF < \xAE" "Bea\xAF: sigue a la izquierda", "2 Bea"},
        {"\xAE" "Ana\xAF encontrado: cliente n\xA3mero 4", "4 Ana"},
        {"\xAE" "Ana\xAF no tiene hijos: basta con vaciar su lugar", "4 Ana"},
        {"\xAE" "Bea\xAF ya no tiene hijo a la izquierda: \xAE" "Ana\xAF sali\xA2 del \xA0rbol",
         "\x04"}}},
      {"one child",
       kOcho,
       {"Pepe\r"},
       {{"\xAEPepe\xAF > \xAEMarta\xAF: sigue a la derecha", "1 Marta"},
        {"\xAEPepe\xAF < \xAEZoe\xAF: sigue a la izquierda", "3 Zoe"},
        {"\xAEPepe\xAF encontrado: cliente n\xA3mero 6", "6 Pepe"},
        {"\xAEPepe\xAF tiene un solo hijo, \xAETito\xAF: \xAETito\xAF ocupa su lugar", "6 Pepe"},
        {"\xAEZoe\xAF enlaza a su izquierda con \xAETito\xAF: \xAEPepe\xAF sali\xA2 del \xA0rbol",
         "7 Tito"}}},
      {"the root, two children, the next name up with a right child",
       kOcho,
       {"Marta\r"},
       {{"\xAEMarta\xAF encontrado: cliente n\xA3mero 1", "1 Marta"},
        {"\xAEMarta\xAF tiene dos hijos: lo sustituye el menor a su derecha", "3 Zoe"},
        {"\xAEZoe\xAF tiene hijo izquierdo: se baja a \xAEPepe\xAF", "6 Pepe"},
        {"\xAEPepe\xAF no tiene hijo izquierdo: es el siguiente de \xAEMarta\xAF", "6 Pepe"},
        {"\xAEPepe\xAF deja su lugar a su hijo derecho, \xAETito\xAF", "7 Tito"},
        {"\xAEPepe\xAF es la nueva ra\xA1z: hijos \xAE" "Bea\xAF y \xAEZoe\xAF", "6 Pepe"}}},
      {"two children, the next name up its right child, a leaf",
       kOcho,
       {"Bea\r"},
       {{"\xAE" "Bea\xAF < \xAEMarta\xAF: sigue a la izquierda", "1 Marta"},
        {"\xAE" "Bea\xAF encontrado: cliente n\xA3mero 2", "2 Bea"},
        {"\xAE" "Bea\xAF tiene dos hijos: lo sustituye el menor a su derecha", "5 Luis"},
        {"\xAELuis\xAF no tiene hijo izquierdo: es el siguiente de \xAE" "Bea\xAF", "5 Luis"},
        {"\xAELuis\xAF deja su lugar, que queda vac\xA1o", "\x04"},
        {"\xAELuis\xAF ocupa el lugar de \xAE" "Bea\xAF: hijo izquierdo \xAE" "Ana\xAF",
         "5 Luis"}}},
      {"the root, one child",
       {"Marta", "Zoe"},
       {"Marta\r"},
       {{"\xAEMarta\xAF encontrado: cliente n\xA3mero 1", "1 Marta"},
        {"\xAEMarta\xAF tiene un solo hijo, \xAEZoe\xAF: \xAEZoe\xAF ocupa su lugar", "1 Marta"},
        {"\xAEZoe\xAF es la nueva ra\xA1z: \xAEMarta\xAF sali\xA2 del \xA0rbol", "2 Zoe"}}},
      {"the root, a leaf",
       {"Marta"},
       {"Marta\r"},
       {{"\xAEMarta\xAF encontrado: cliente n\xA3mero 1", "1 Marta"},
        {"\xAEMarta\xAF no tiene hijos: basta con vaciar su lugar", "1 Marta"},
        {"El \xA0rbol queda vac\xA1o: \xAEMarta\xAF sali\xA2 del \xA0rbol", ""}}},
      {"a client with invoices",
       {"Marta", "Zoe"},
       {"Zoe\r", "\r"},
       {{"\xAEZoe\xAF > \xAEMarta\xAF: sigue a la derecha", "1 Marta"},
        {"\xAEZoe\xAF encontrado: cliente n\xA3mero 2", "2 Zoe"},
        {"\xAEZoe\xAF tiene 1 factura: no se borra sin borrarlas antes", "2 Zoe"}}},
      {"a name nobody has",
       {"Marta", "Zoe"},
       {"Nadie\r", "\r"},
       {{"\xAENadie\xAF > \xAEMarta\xAF: sigue a la derecha", "1 Marta"},
        {"\xAENadie\xAF < \xAEZoe\xAF: sigue a la izquierda", "2 Zoe"},
        {"\xAENadie\xAF no existe: la b\xA3squeda acaba a la izquierda de \xAEZoe\xAF", "\x04"}}},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.que);
    ConTres s(c.nombres);
    // Zoe has an invoice; the others none.
    const date hoy{2027, 3, 1};
    if (c.nombres.size() > 1) {
      ASSERT_EQ(Realiza(*s.desk, Factura{"Zoe", "A", "B", 100, 1, hoy}).desenlace, Desenlace::kHecho);
    }
    EXPECT_EQ(s.Muestra(kBorraCliente, c.dialogos), c.pasos);
  }
}

// Each walk a client a step, with why that one comes next, the numbers
// given so far, and on the row below those waiting on its stack or queue.
TEST(Pasos, CadaRecorridoSusPasos) {
  // Marta, with Bea (who has Luis on her right) and Zoe below.
  const struct {
    char tecla;
    std::vector<Visto> pasos;
    std::vector<std::string> pies;
  } kCasos[] = {
      {'I',
       {{"\xAE" "Bea\xAF no tiene hijo izquierdo: le toca; luego su derecha", " 2 Bea"},
        {"\xAELuis\xAF no tiene hijos: le toca", " 4 Luis"},
        {"Visitada su izquierda, le toca a \xAEMarta\xAF; luego su derecha", " 1 Marta"},
        {"\xAEZoe\xAF no tiene hijos: le toca", " 3 Zoe"}},
       {"En orden: izquierda, nodo, derecha   Pila: \xAEMarta\xAF",
        "En orden: izquierda, nodo, derecha   Pila: \xAEMarta\xAF",
        "En orden: izquierda, nodo, derecha   Pila vac\xA1" "a",
        "En orden: izquierda, nodo, derecha   Pila vac\xA1" "a"}},
      {'P',
       {{"\xAEMarta\xAF es la ra\xA1z: va antes que sus hijos", " 1 Marta"},
        {"\xAE" "Bea\xAF es el hijo izquierdo de \xAEMarta\xAF: va justo tras su padre", " 2 Bea"},
        {"\xAELuis\xAF sale de la pila: su padre \xAE" "Bea\xAF no tiene hijo izquierdo",
         " 4 Luis"},
        {"\xAEZoe\xAF sale de la pila: ya se visit\xA2 la izquierda de \xAEMarta\xAF", " 3 Zoe"}},
       {"Preorden: nodo, izquierda, derecha   Pila: \xAEZoe\xAF",
        "Preorden: nodo, izquierda, derecha   Pila: \xAELuis\xAF \xAEZoe\xAF",
        "Preorden: nodo, izquierda, derecha   Pila: \xAEZoe\xAF",
        "Preorden: nodo, izquierda, derecha   Pila vac\xA1" "a"}},
      {'O',
       {{"\xAELuis\xAF no tiene hijos: le toca", " 4 Luis"},
        {"Visitado su \xA3nico sub\xA0rbol, le toca a \xAE" "Bea\xAF", " 2 Bea"},
        {"\xAEZoe\xAF no tiene hijos: le toca", " 3 Zoe"},
        {"Visitados sus dos sub\xA0rboles, le toca a \xAEMarta\xAF", " 1 Marta"}},
       {"Postorden: izquierda, derecha, nodo   Pila: \xAE" "Bea\xAF \xAEMarta\xAF",
        "Postorden: izquierda, derecha, nodo   Pila: \xAEMarta\xAF",
        "Postorden: izquierda, derecha, nodo   Pila: \xAEMarta\xAF",
        "Postorden: izquierda, derecha, nodo   Pila vac\xA1" "a"}},
      {'N',
       {{"\xAEMarta\xAF sale de la cola (nivel 1): entran \xAE" "Bea\xAF y \xAEZoe\xAF", " 1 Marta"},
        {"\xAE" "Bea\xAF sale de la cola (nivel 2): entra \xAELuis\xAF", " 2 Bea"},
        {"\xAEZoe\xAF sale de la cola (nivel 2): no tiene hijos", " 3 Zoe"},
        {"\xAELuis\xAF sale de la cola (nivel 3): no tiene hijos", " 4 Luis"}},
       {"Por niveles: cada nivel de izquierda a derecha   Cola: \xAE" "Bea\xAF \xAEZoe\xAF",
        "Por niveles: cada nivel de izquierda a derecha   Cola: \xAEZoe\xAF \xAELuis\xAF",
        "Por niveles: cada nivel de izquierda a derecha   Cola: \xAELuis\xAF",
        "Por niveles: cada nivel de izquierda a derecha   Cola vac\xA1" "a"}},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(std::string(1, c.tecla));
    Buffer conPasos;
    {
      ConTres s({"Marta", "Bea", "Zoe", "Luis"});
      s.desk->MenuAccion(kAbreArbol);
      s.desk->pasoAPaso = true;
      std::vector<Visto> vistos;
      std::vector<std::string> pies;
      s.hl->onIdle = [&] {
        ASSERT_TRUE(s.desk->enPasos);
        vistos.emplace_back(s.hl->announced, Foco(*s.hl));
        std::string pie = s.hl->row(23, 3, 79);
        pies.push_back(pie.erase(pie.find_last_not_of(' ') + 1));
        s.hl->key(keys::kRight);
      };
      s.hl->key(keys::scanOf(c.tecla));
      s.Run();
      s.hl->onIdle = nullptr;
      EXPECT_EQ(vistos, c.pasos);
      EXPECT_EQ(pies, c.pies);
      EXPECT_EQ(s.desk->WndActiva, s.desk->Ventana(kArbol));
      EXPECT_EQ(s.desk->Miembros().recorrido, RecorridoDeTecla(keys::scanOf(c.tecla), false));
      conPasos = SinReloj(s.Pantalla());
      pasoapaso::Marca(conPasos.bytes, false, s.desk->MenuBase->FGColor, s.desk->MenuBase->BGColor);
    }
    // At the end, the tree window with the walk's numbers, as without steps.
    ConTres sin({"Marta", "Bea", "Zoe", "Luis"});
    sin.desk->MenuAccion(kAbreArbol);
    sin.hl->key(keys::scanOf(c.tecla));
    sin.Run();
    EXPECT_TRUE(conPasos.LooksLike(SinReloj(sin.Pantalla())))
        << Diferencia(conPasos, SinReloj(sin.Pantalla()));
  }
}

// The walk over the clients for an invoice: each client in name order,
// its invoices looked at one by one, the invoice taken out of its list.
TEST(Pasos, BorrarFacturaRecorreLasListas) {
  ConTres s;
  const date hoy{2027, 3, 1};
  for (const char* c : {"Bea", "Zoe", "Zoe", "Zoe"})
    ASSERT_EQ(Realiza(*s.desk, Factura{c, "A", "B", 100, 1, hoy}).desenlace, Desenlace::kHecho);
  const std::vector<Visto> pasos = s.Muestra(kBorrarFactura, {"3\r"});
  const std::vector<Visto> esperados = {
      {"Se miran las facturas de \xAE" "Bea\xAF", "2 Bea"},
      {"Factura 1 de \xAE" "Bea\xAF: no es la 3", "2 Bea"},
      {"\xAEMarta\xAF no tiene facturas", "1 Marta"},
      {"Se miran las facturas de \xAEZoe\xAF", "3 Zoe"},
      {"Factura 2 de \xAEZoe\xAF: no es la 3", "3 Zoe"},
      {"La factura 3 es de \xAEZoe\xAF", "3 Zoe"},
      {"La factura 3 sale de la lista de \xAEZoe\xAF: quedan 2 4", "3 Zoe"},
  };
  EXPECT_EQ(pasos, esperados);
}

// Going on and back draws a step exactly as it was, the tree set back to
// how it stood then (a rename writes links and texts, a removal links):
// every step, every cell.
TEST(Pasos, AtrasDibujaElPasoComoEra) {
  const struct {
    unsigned id;
    std::vector<std::string> dialogos;
    int pasos;
  } kOrdenes[] = {{kConsultar, {"Marta\r", "\b\b\b\b\bAna\r"}, 5},
                  {kBorraCliente, {"Marta\r"}, 4}};
  for (const auto& o : kOrdenes) {
  ConTres s({"Marta", "Bea", "Zoe", "Pepe", "Tito"});
  CDesk* desk = s.desk.get();
  plat::Headless& hl = *s.hl;
  desk->pasoAPaso = true;
  std::vector<Buffer> vistas;
  bool ida = true;
  int iguales = 0;
  const std::vector<std::string>& dialogos = o.dialogos;
  std::size_t siguiente = 0;
  hl.onIdle = [&] {
    if (!desk->enPasos) {
      Teclea(hl, dialogos.at(siguiente++));
      return;
    }
    // The step's number of all, from the status line.
    const std::string fila = hl.row(25, 60, 76);
    const std::size_t barra = fila.find('/');
    const bool ultimo = fila.substr(fila.rfind(' ', barra) + 1, barra - fila.rfind(' ', barra) - 1) ==
                        fila.substr(barra + 1, fila.find(' ', barra) - barra - 1);
    if (ida && !ultimo) {
      vistas.push_back(SinReloj(s.Pantalla()));
      hl.key(keys::kRight);
      hl.key(keys::kLeft);
      ida = false;
      return;
    }
    if (ida) {
      hl.key(keys::kRight);
      return;
    }
    EXPECT_TRUE(SinReloj(s.Pantalla()) == vistas.back())
        << "step " << vistas.size() << ": " << Diferencia(SinReloj(s.Pantalla()), vistas.back());
    ++iguales;
    hl.key(keys::kRight);
    ida = true;
  };
  desk->MenuAccion(o.id);
  EXPECT_GT(iguales, o.pasos);
  EXPECT_EQ(iguales, static_cast<int>(vistas.size()));
  }
}

// The end of the steps, by End at once or by going through them, leaves
// the screen the same operation leaves without them (the mark of step mode
// aside), and the same lesson.
TEST(Pasos, ElFinEsLoQueDejaSinPasos) {
  const OrdenConDialogos kOrdenes[] = {
      {kCrear, {"Carlos\tC 9\r"}},
      {kConsultar, {"Marta\r", "\b\b\b\b\bAna\r"}},
      {kCrearFactura, {"Luis\r", "Calle 2\r", "X\tY\t1\t1\r"}},
      {kBorrarFactura, {"1\r"}},
      {kBuscarFactura, {"9\r", "\r"}},
      {kBorraCliente, {"Ana\r"}},
      {kBorraCliente, {"Nadie\r", "\r"}},
  };
  for (const auto tecla : {keys::kEnd, keys::kRight}) {
    SinYConPasos corridas;
    for (const bool pasos : {false, true}) {
      ConTres s;
      s.desk->pasoAPaso = pasos;
      Respuestas r(s, tecla, [](plat::Headless& hl, const std::string& t) { Teclea(hl, t); });
      for (const auto& o : kOrdenes) {
        r.Elige(o);
        corridas.Anota(SinReloj(s.Pantalla()), s, pasos);
      }
      corridas.Acaba(s, pasos);
    }
    corridas.ExpectIguales();
  }
}

// A chain of 32,767 clients, the last typed the deepest: a new name below
// it is shown in as many steps as the chain is long, End reaches the end
// at once, and the steps keep what they need of the path only; a walk of
// it shows its steps as soon.
TEST(Pasos, UnaCadenaLarga) {
  Sesion s;
  s.Run();
  tree& t = s.desk->Miembros().arbol;
  Cadena(t, 32766, true);
  const Cliente nuevo{"\xFF", "dir"};
  Demostracion demo(*s.desk, nuevo);
  t.testigo = &demo;
  const Hecho h = Aplica(*s.desk, nuevo);
  t.testigo = nullptr;
  demo.Acaba(h);
  EXPECT_EQ(h.desenlace, Desenlace::kHecho);
  EXPECT_EQ(demo.Pasos(), 32766 + 2);
  s.hl->key(keys::kEnd);
  pasoapaso::Ensena(*s.desk, demo);
  EXPECT_FALSE(s.desk->enPasos);
  // A walk of it, a step a client, from its first step to its end.
  s.desk->MenuAccion(kAbreArbol);
  s.desk->pasoAPaso = true;
  s.hl->key(keys::kRight);
  s.hl->key(keys::kEnd);
  Numera(*s.desk, Recorrido::kPostorden);
  EXPECT_FALSE(s.desk->enPasos);
  EXPECT_EQ(s.desk->Miembros().recorrido, Recorrido::kPostorden);
}

}  // namespace
