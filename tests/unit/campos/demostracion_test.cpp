// campos step by step: what each step says and lights when a field is
// declared, deleted and read back; each byte lit as an x86 machine stores
// it, for every value of the storage tables; a step drawn again after going
// on and back is the same screen; the end of the steps is the screen the
// operation leaves without them, and the lesson the same.
#include "demostracion.h"

#include <string>
#include <vector>

#include "campos_fixture.h"
#include "comandos.h"
#include "guardados.h"
#include "operaciones.h"
#include "paso_a_paso.h"
#include "repeticion.h"
#include "sesion.h"
#include "sin_y_con_pasos.h"
#include "vistas.h"

namespace keys = plat::keys;

namespace {

using namespace campos;

constexpr unsigned char kLuz = utils::RED * 16 + utils::WHITE;

// A step as seen: its sentence; what it lights in Memoria, each block as
// "number:value" ("1:fb"); and what it lights in Pila, the entries.
struct Visto {
  std::string frase, memoria, pila;
  bool operator==(const Visto&) const = default;
};
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const Visto& v) {
  return os << "{\"" << v.frase << "\", \"" << v.memoria << "\", \"" << v.pila << "\"}";
}

// The lit runs of a window's content, each with the content cell it
// starts at.
struct Luz {
  int x, y;
  std::string texto;
};
std::vector<Luz> Luces(const CWnd& w) {
  std::vector<Luz> v;
  for (int y = 1; y <= w.iAlto - 2; ++y)
    for (int x = 1; x <= w.iAncho - 2; ++x) {
      const unsigned char* c = w.Contenido + plat::cellOffset(x, y);
      if (c[1] != kLuz) continue;
      if (x == 1 || w.Contenido[plat::cellOffset(x - 1, y) + 1] != kLuz) v.push_back({x, y, ""});
      v.back().texto += static_cast<char>(c[0]);
    }
  return v;
}

// What Memoria lights, block by block as their numbers go; each with the
// value it shows.
std::string LuzMemoria(const CDesk& d) {
  const CWnd* w = d.Ventana(kVentanaMemoria);
  if (w == nullptr) return "";
  std::vector<std::pair<int, std::string>> bloques;
  for (const Luz& l : Luces(*w))
    for (int b = 1; b <= kBloques; ++b) {
      const Sitio s = SitioDeBloque(*w, b);
      if (s.x != l.x || s.y != l.y) continue;
      const std::string valor = l.texto.substr(9, l.texto.find(' ', 9) - 9);
      bloques.emplace_back(b, valor);
    }
  std::sort(bloques.begin(), bloques.end());
  std::string t;
  for (const auto& [b, v] : bloques) t += (t.empty() ? "" : " ") + std::to_string(b) + ":" + v;
  return t;
}

std::string LuzPila(const CDesk& d) {
  const CWnd* w = d.Ventana(kVentanaPila);
  std::string t;
  if (w != nullptr)
    for (const Luz& l : Luces(*w)) t += (t.empty() ? "" : " ") + l.texto;
  return t;
}

// A screen without the status line, which tells the steps.
Buffer SinEstado(Buffer b) {
  for (int x = 1; x <= plat::kCols; ++x) {
    b.bytes[plat::cellOffset(x, plat::kRows)] = ' ';
    b.bytes[plat::cellOffset(x, plat::kRows) + 1] = 0;
  }
  return b;
}

// campos as it starts, Memoria zoomed so that every block shows where its
// number puts it; step mode on.
struct EnPasos : Sesion {
  EnPasos() {
    Run();
    desk->MenuAccion(kAbreMemoria);
    desk->MenuAccion(comando::kZoom);
    desk->MenuAccion(kAbreEstructura);
    desk->pasoAPaso = true;
  }

  // Runs command `id`: each dialog that waits gets the next of `dialogos`
  // (Enter written "\r"); each step is seen, then `tecla` goes on.
  std::vector<Visto> Muestra(unsigned id, std::vector<std::string> dialogos,
                             unsigned char tecla = keys::kRight) {
    std::vector<Visto> vistos;
    std::size_t siguiente = 0;
    hl->onIdle = [&] {
      if (desk->enPasos) {
        vistos.push_back({hl->announced, LuzMemoria(*desk), LuzPila(*desk)});
        hl->key(tecla);
        return;
      }
      if (siguiente >= dialogos.size()) throw std::runtime_error("a dialog waits for more");
      campos_prueba::Teclea(*hl, dialogos[siguiente++]);
    };
    desk->MenuAccion(id);
    hl->onIdle = nullptr;
    EXPECT_EQ(siguiente, dialogos.size());
    return vistos;
  }
  std::vector<Visto> Declara(const std::string& tipo, const std::string& nombre,
                             const std::string& valor) {
    return Muestra(kNuevo, {tipo + "\r" + nombre + "\r" + valor + "\r"});
  }
  // A field declared through the dialog, without its steps.
  void Hay(const std::string& tipo, const std::string& nombre, const std::string& valor) {
    desk->pasoAPaso = false;
    hl->onIdle = [] { throw std::runtime_error("the dialog waits for more"); };
    const int antes = desk->Miembros().Campos;
    campos_prueba::TecleaDato(*hl, tipo, nombre, valor);
    Run();
    hl->onIdle = nullptr;
    EXPECT_EQ(desk->Miembros().Campos, antes + 1) << tipo << " " << nombre;
    desk->pasoAPaso = true;
  }
};

// A field declared: its size and why, each block from the top of the
// stack, why each element holds what it holds, each byte in its block, and
// where it ended.
TEST(PasosCampos, NuevoDatoTomaBloquesYEscribeCadaByte) {
  EnPasos s;
  s.Hay("char", "c", "A");
  const std::vector<Visto> esperados = {
      {"\xAEx\xAF es un int: 2 bytes, 2 bloques de la memoria", "", ""},
      {"Bloque 2, cima de la pila (el menor libre): byte 0 de \xAEx\xAF", "2:0", "2"},
      {"Bloque 3, cima de la pila (el menor libre): byte 1 de \xAEx\xAF", "3:0", "3"},
      {"-5 en complemento a dos: 65536 - 5 = 65531 = FFFBh", "2:0 3:0", ""},
      {"Byte 0 de \xAEx\xAF: FB, bits 0 a 7 de FFFBh: el bajo va primero", "2:fb", ""},
      {"Byte 1 de \xAEx\xAF: FF, bits 8 a 15 de FFFBh", "3:ff", ""},
      {"\xAEx\xAF queda en los bloques 2 3: quedan 57 bytes libres", "2:fb 3:ff", ""},
  };
  EXPECT_EQ(s.Declara("int", "x", "-5"), esperados);
}

// Why each element holds what it holds: the steps between the blocks taken
// and the bytes written, and those that write a text's characters.
TEST(PasosCampos, PorQueCadaValorQuedaAsi) {
  const struct {
    const char* tipo;
    const char* valor;
    std::vector<std::string> frases;
  } kCasos[] = {
      {"int",
       "40000",
       {"40000 no cabe en un int de 16 bits: se guarda 40000 - 65536 = -25536",
        "-25536 en complemento a dos: 65536 - 25536 = 40000 = 9C40h"}},
      {"unsigned int", "40000", {"40000 cabe en un unsigned int de 16 bits: 40000 = 9C40h"}},
      {"int",
       "-40000",
       {"-40000 no cabe en un int de 16 bits: se guarda -40000 + 65536 = 25536", "25536 = 63C0h"}},
      {"short int", "007", {"7 cabe en un short int de 16 bits: 7 = 0007h"}},
      {"unsigned long",
       "4294967296",
       {"4294967296 no cabe en un unsigned long de 32 bits: se guarda 4294967296 - 4294967296 = 0",
        "0 = 00000000h"}},
      {"long",
       "123456789012345678901234567890",
       {"123456789012345678901234567890 no cabe en un long de 32 bits: se guardan sus 32 bits "
        "bajos, 1312754386",
        "1312754386 = 4E3F0AD2h"}},
      {"long", "-", {"Sin cifras, se guarda 0"}},
      {"char",
       "7",
       {"Byte 0 de \xAEx\xAF: 37, c\xA2"
        "digo de \xAE"
        "7\xAF en la p\xA0gina 437 (55)"}},
      {"char",
       "\xA4",
       {"Byte 0 de \xAEx\xAF: A4, c\xA2"
        "digo de \xAE\xA4\xAF en la p\xA0gina 437 (164; como "
        "char, con signo, 164 - 256 = -92)"}},
      {"unsigned char",
       "\xA4",
       {"Byte 0 de \xAEx\xAF: A4, c\xA2"
        "digo de \xAE\xA4\xAF en la p\xA0gina 437 (164)"}},
      {"char [6]",
       "ab",
       {"Byte 0 de \xAEx\xAF: 61, c\xA2"
        "digo de \xAE"
        "a\xAF en la p\xA0gina 437 (97)",
        "Byte 1 de \xAEx\xAF: 62, c\xA2"
        "digo de \xAE"
        "b\xAF en la p\xA0gina 437 (98)",
        "Byte 2 de \xAEx\xAF: 00, el cero que cierra el texto",
        "Bytes 3 a 5 de \xAEx\xAF: tras el cero, quedan en 0"}},
      {"float",
       "0.1",
       {"0,1 como float es 0,100000001490116...: el float m\xA0s cercano",
        "+1,60000002384185... x 2^-4: signo 0, exponente -4 + 127 = 123",
        "La mantisa, 23 bits: lo que sigue al 1 de delante, que no se guarda: 4CCCCDh",
        "Signo (1 bit), exponente (8) y mantisa (23) juntos: 3DCCCCCDh"}},
      {"double",
       "-2,5",
       {"-2,5 se guarda exacto en un double", "-1,25 x 2^1: signo 1, exponente 1 + 1023 = 1024",
        "La mantisa, 52 bits: lo que sigue al 1 de delante, que no se guarda: 4000000000000h",
        "Signo (1 bit), exponente (11) y mantisa (52) juntos: C004000000000000h"}},
      {"double",
       "0.1",
       {"0,1 como double es 0,100000000000000005551...: el double m\xA0s cercano",
        "+1,60000000000000008881... x 2^-4: signo 0, exponente -4 + 1023 = 1019",
        "La mantisa, 52 bits: lo que sigue al 1 de delante, que no se guarda: 999999999999Ah",
        "Signo (1 bit), exponente (11) y mantisa (52) juntos: 3FB999999999999Ah"}},
      {"long double",
       "1",
       {"1 se guarda exacto en un long double", "+1 x 2^0: signo 0, exponente 0 + 16383 = 16383",
        "Mantisa de 64 bits con su bit entero, el 63, expl\xA1"
        "cito: 8000000000000000h",
        "Signo (1 bit), exponente (15) y mantisa (64) juntos: 3FFF8000000000000000h"}},
      {"float",
       "-0",
       {"-0 se guarda exacto en un float", "Menos cero: signo 1, exponente 0 y mantisa 0",
        "La mantisa, 23 bits: lo que sigue al 1 de delante, que no se guarda: 000000h",
        "Signo (1 bit), exponente (8) y mantisa (23) juntos: 80000000h"}},
      {"int [3]",
       ",-1,-",
       {"\xAEx[0]\xAF: sin texto, se guarda 0",
        "\xAEx[1]\xAF: -1 en complemento a dos: 65536 - 1 = 65535 = FFFFh",
        "\xAEx[2]\xAF: sin cifras, se guarda 0"}},
      {"long [4]",
       "1",
       {"\xAEx[0]\xAF: 1 cabe en un long de 32 bits: 1 = 00000001h",
        "\xAEx[1]\xAF a \xAEx[3]\xAF: el texto no les da valor: quedan en 0"}},
      {"float [2]",
       "1.5.3,",
       {"\xAEx[0]\xAF: de \xAE"
        "1.5.3\xAF se lee 1,5; lo que sigue no es parte del n\xA3mero",
        "\xAEx[0]\xAF: 1,5 se guarda exacto en un float",
        "\xAEx[0]\xAF: +1,5 x 2^0: signo 0, exponente 0 + 127 = 127",
        "\xAEx[0]\xAF: la mantisa, 23 bits: lo que sigue al 1 de delante, que no se guarda: "
        "400000h",
        "\xAEx[0]\xAF: signo (1 bit), exponente (8) y mantisa (23) juntos: 3FC00000h",
        "\xAEx[1]\xAF: el texto no le da valor: queda en 0"}},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.valor);
    EnPasos s;
    std::vector<std::string> frases;
    for (const Visto& v : s.Declara(c.tipo, "x", c.valor)) {
      const std::string& f = v.frase;
      // Not the first and last, nor the blocks taken, nor a number's bytes.
      if (f.rfind("\xAEx\xAF es un", 0) == 0 || f.rfind("\xAEx\xAF queda en", 0) == 0 ||
          f.rfind("Bloque ", 0) == 0 ||
          (f.rfind("Byte ", 0) == 0 && f.find(", bits ") != std::string::npos))
        continue;
      frases.push_back(f);
    }
    EXPECT_EQ(frases, c.frases);
  }
}

// Every value the storage tables hold that the dialog takes: the steps
// that light one block of the field light them in order, each with its
// byte as an x86 machine stores it; the bytes no step lights alone are the
// zeros an array's missing elements and a text's tail are lit together.
TEST(PasosCampos, CadaByteComoLoGuardaUnX86) {
  int declarados = 0;
  for (const std::span<const CasoGuarda> tabla : {std::span<const CasoGuarda>(kRepresentaciones),
                                                  std::span<const CasoGuarda>(kSignosYComas)}) {
    for (const CasoGuarda& c : tabla) {
      const TipoEscalar& t = TipoDe(c.tipo);
      SCOPED_TRACE(std::to_string(c.tipo) + " \"" + c.texto + "\"");
      EnPasos s;
      std::vector<Visto> vistos;
      s.hl->onIdle = [&] {
        vistos.push_back({s.hl->announced, LuzMemoria(*s.desk), LuzPila(*s.desk)});
        s.hl->key(keys::kRight);
      };
      // Those the dialog would not take are not declared.
      if (!Realiza(*s.desk, Declara{c.tipo, c.size, "x", c.texto})) continue;
      ++declarados;
      const int bytes = t.bytes * c.size;
      // Blocks 1 to bytes hold the value; what the table says each byte is.
      std::vector<std::string> esperado;
      for (int k = 0; k < bytes; ++k) {
        const std::string h = std::string(c.bytes).substr(static_cast<std::size_t>(3 * k), 2);
        esperado.push_back(std::to_string(k + 1) + ":" + (h[0] == '0' ? h.substr(1) : h));
      }
      std::vector<std::string> solos;
      for (std::size_t i = 1 + static_cast<std::size_t>(bytes); i + 1 < vistos.size(); ++i) {
        const std::string& m = vistos[i].memoria;
        if (m.find(' ') == std::string::npos && !m.empty()) solos.push_back(m);
      }
      std::size_t j = 0;
      for (const std::string& e : esperado) {
        if (j < solos.size() && solos[j] == e) {
          ++j;
          continue;
        }
        EXPECT_EQ(e.substr(e.find(':')), ":0") << "byte " << e << " was never lit on its own";
      }
      EXPECT_EQ(j, solos.size()) << "lit on its own, out of order or with another value: "
                                 << (j < solos.size() ? solos[j] : "");
      EXPECT_EQ(vistos.back().memoria, [&] {
        std::string todos;
        for (const std::string& e : esperado) todos += (todos.empty() ? "" : " ") + e;
        return todos;
      }()) << "the last step lights the whole field";
    }
  }
  EXPECT_GT(declarados, 50);
}

// A field deleted: its blocks onto the top of the stack from its last
// byte to its first, going back to free, then the stack put in order.
TEST(PasosCampos, BorrarDevuelveLosBloquesUnoAUno) {
  EnPasos s;
  s.Hay("int", "a", "1");
  s.Hay("char", "b", "B");
  s.Hay("long", "c", "-1");
  s.desk->pasoAPaso = false;
  ASSERT_TRUE(Realiza(*s.desk, Borra{1}));
  s.desk->pasoAPaso = true;
  // Free: 60 down to 8, then 2 and 1; c holds 4 to 7.
  const std::vector<Visto> esperados = {
      {"Se borra \xAE"
       "c\xAF, el dato 2: sus 4 bloques, 4 5 6 7, vuelven a la pila",
       "4:ff 5:ff 6:ff 7:ff", ""},
      {"Bloque 7 (byte 3 de \xAE"
       "c\xAF) a la cima de la pila: queda libre",
       "7:0", "7"},
      {"Bloque 6 (byte 2 de \xAE"
       "c\xAF) a la cima de la pila: queda libre",
       "6:0", "6"},
      {"Bloque 5 (byte 1 de \xAE"
       "c\xAF) a la cima de la pila: queda libre",
       "5:0", "5"},
      {"Bloque 4 (byte 0 de \xAE"
       "c\xAF) a la cima de la pila: queda libre",
       "4:0", "4"},
      {"La pila se ordena de mayor a menor: en la cima, el 1, el menor libre", "", "1"},
  };
  EXPECT_EQ(s.Muestra(kBorrar, {"2\r"}), esperados);
  const std::vector<Visto> yaOrdenada = {
      {"Se borra \xAE"
       "b\xAF, el dato 1: su bloque, el 3, vuelve a la pila",
       "3:42", ""},
      {"Bloque 3 (byte 0 de \xAE"
       "b\xAF) a la cima de la pila: queda libre",
       "3:0", "3"},
      {"La pila ya est\xA0 de mayor a menor: en la cima, el 3, el menor libre", "", "3"},
  };
  s.Hay("char", "d", "D");  // takes block 1 back
  s.Hay("char", "e", "E");  // and 2
  EXPECT_EQ(s.Muestra(kBorrar, {"1\r"}), yaOrdenada);
}

// A field read back: its blocks, each element's bytes from the last to the
// first, what they are worth, and the whole value; a text up to its zero.
TEST(PasosCampos, ConsultarLeeElValorDeSusBytes) {
  const struct {
    const char* tipo;
    const char* valor;
    std::vector<std::string> frases;
  } kCasos[] = {
      {"int",
       "-5",
       {"Se lee \xAEx\xAF, int, de sus bloques 1 2",
        "\xAEx\xAF: bytes FB FF; del \xA3ltimo al primero, FFFBh",
        "\xAEx\xAF: FFFBh tiene el bit de signo: 65531 - 65536 = -5", "\xAEx\xAF vale -5"}},
      {"unsigned long [2]",
       "7,4000000000",
       {"Se lee \xAEx\xAF, arreglo de 2 unsigned long, de sus bloques 1 2 3 4 5 6 7 8",
        "\xAEx[0]\xAF: bytes 07 00 00 00; del \xA3ltimo al primero, 00000007h",
        "\xAEx[0]\xAF: 00000007h = 7",
        "\xAEx[1]\xAF: bytes 00 28 6B EE; del \xA3ltimo al primero, EE6B2800h",
        "\xAEx[1]\xAF: EE6B2800h = 4000000000", "\xAEx\xAF vale {7, 4000000000}"}},
      {"float",
       "0.1",
       {"Se lee \xAEx\xAF, float, de sus bloques 1 2 3 4",
        "\xAEx\xAF: bytes CD CC CC 3D; del \xA3ltimo al primero, 3DCCCCCDh",
        "\xAEx\xAF: signo 0, exponente 123 - 127 = -4, mantisa 1,60000002384185...",
        "\xAEx\xAF: vale +1,60000002384185... x 2^-4 = 0,100000001490116...",
        "\xAEx\xAF vale 0,100000001490116..."}},
      {"double [2]",
       "2.5,-0",
       {"Se lee \xAEx\xAF, arreglo de 2 double, de sus bloques 1 2 3 4 5 6 7 8 9 10 11 12 13 14 "
        "15 16",
        "\xAEx[0]\xAF: bytes 00 00 00 00 00 00 04 40; del \xA3ltimo al primero, 4004000000000000h",
        "\xAEx[0]\xAF: signo 0, exponente 1024 - 1023 = 1, mantisa 1,25",
        "\xAEx[0]\xAF: vale +1,25 x 2^1 = 2,5",
        "\xAEx[1]\xAF: bytes 00 00 00 00 00 00 00 80; del \xA3ltimo al primero, 8000000000000000h",
        "\xAEx[1]\xAF: signo 1, exponente 0 y mantisa 0: vale -0", "\xAEx\xAF vale {2,5; -0}"}},
      {"char",
       "\xA4",
       {"Se lee \xAEx\xAF, char, de su bloque 1",
        "\xAEx\xAF: byte A4 del bloque 1, c\xA2"
        "digo de \xAE\xA4\xAF en la p\xA0gina 437 (164; "
        "como char, con signo, 164 - 256 = -92)",
        "\xAEx\xAF vale \xAE\xA4\xAF"}},
      {"char [5]",
       "no",
       {"Se lee \xAEx\xAF, arreglo de 5 char, de sus bloques 1 2 3 4 5",
        "\xAEx[0]\xAF: byte 6E, \xAEn\xAF", "\xAEx[1]\xAF: byte 6F, \xAEo\xAF",
        "\xAEx[2]\xAF: byte 00: aqu\xA1 acaba el texto",
        "\xAEx[3]\xAF a \xAEx[4]\xAF: tras el cero, no son del texto",
        "\xAEx\xAF vale \xAEno\xAF: 2 caracteres y su cero"}},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.valor);
    EnPasos s;
    s.Hay(c.tipo, "x", c.valor);
    std::vector<std::string> frases;
    for (const Visto& v : s.Muestra(kConsultar, {"1\r", "x"})) frases.push_back(v.frase);
    EXPECT_EQ(frases, c.frases);
  }
}

// Runs command `id` in step mode through its dialogs, and at each step
// goes on and back again: the step drawn again is the screen it was, cell
// for cell (the status line aside, which says the step).
void ExpectAtrasComoEra(EnPasos& s, unsigned id, std::vector<std::string> dialogos) {
  std::size_t siguiente = 0, vistos = 0;
  Buffer visto;
  bool vuelta = false;
  int iguales = 0;
  s.hl->onIdle = [&] {
    if (!s.desk->enPasos) {
      campos_prueba::Teclea(*s.hl, dialogos.at(siguiente++));
      return;
    }
    if (vuelta) {
      EXPECT_TRUE(SinEstado(s.Pantalla()) == visto)
          << "step " << vistos << ": " << Diferencia(SinEstado(s.Pantalla()), visto);
      ++iguales;
      vuelta = false;
      s.hl->key(keys::kRight);
      return;
    }
    ++vistos;
    visto = SinEstado(s.Pantalla());
    s.hl->key(keys::kRight);
    s.hl->key(keys::kLeft);
    vuelta = true;
  };
  s.desk->MenuAccion(id);
  s.hl->onIdle = nullptr;
  EXPECT_GT(iguales, 3);
}

// Going on and back draws a step exactly as it was: Memoria and Pila as
// they stood, what was lit, which window was on top.
TEST(PasosCampos, AtrasDibujaElPasoComoEra) {
  EnPasos s;
  s.Hay("int [3]", "a", "1,2,3");
  s.Hay("char", "b", "B");
  s.Hay("float", "c", "0.1");
  {
    SCOPED_TRACE("nuevo");
    ExpectAtrasComoEra(s, kNuevo, {"long double\r", "d\r", "-0.5\r"});
  }
  {
    SCOPED_TRACE("borrar");
    ExpectAtrasComoEra(s, kBorrar, {"1\r"});
  }
  {
    SCOPED_TRACE("consultar");
    ExpectAtrasComoEra(s, kConsultar, {"2\r", "x"});
  }
}

// The end of the steps, by End at once or by going through them, is the
// screen the same command leaves without them (the mark of step mode
// aside), with Memoria and Pila where they stood or closed; and the lesson
// is the same.
TEST(PasosCampos, ElFinEsLoQueDejaSinPasos) {
  const OrdenConDialogos kOrdenes[] = {
      {kNuevo, {"int\r", "x\r", "40000\r"}},
      {kNuevo, {"char []\r", "s\r", "hola\r"}},
      {kConsultar, {"2\r", "x"}},
      {kNuevo, {"double\r", "d\r", "0.1\r"}},
      {kBorrar, {"1\r"}},
      {kConsultar, {"1\r", "x"}},
      {kBorrar, {"2\r"}},
  };
  for (const bool cerradas : {false, true})
    for (const auto tecla : {keys::kEnd, keys::kRight}) {
      SCOPED_TRACE(cerradas ? "Memoria and Pila closed" : "as they start");
      SinYConPasos corridas;
      for (const bool pasos : {false, true}) {
        Sesion s;
        s.Run();
        if (cerradas)
          for (const unsigned id : {kAbreMemoria, kAbrePila}) {
            s.desk->MenuAccion(id);
            s.desk->MenuAccion(comando::kCerrar);
          }
        s.desk->pasoAPaso = pasos;
        Respuestas r(s, tecla, [](plat::Headless& hl, const std::string& t) {
          campos_prueba::Teclea(hl, t);
        });
        for (const auto& o : kOrdenes) {
          r.Elige(o);
          corridas.Anota(s, pasos);
        }
        corridas.Acaba(s, pasos);
      }
      corridas.ExpectIguales();
    }
}

// In Memoria as it opens, two columns of blocks show, the second only in
// part: a byte written beyond them is shown with the columns moved right
// by whole columns, inside the window's interior, the focus on it.
TEST(PasosCampos, ElBloqueLitSeVe) {
  Sesion s;
  s.Run();
  ASSERT_TRUE(Realiza(*s.desk, Declara{12, 42, "a", "hola"}));
  s.desk->pasoAPaso = true;
  int vistos = 0;
  s.hl->onIdle = [&] {
    const CWnd& w = *s.desk->Ventana(kVentanaMemoria);
    if (s.hl->announced.rfind("Byte 0 de", 0) == 0 && s.desk->WndActiva == &w) {
      // Block 43 lies in the third column, left of the interior as it opens.
      const std::vector<Luz> l = Luces(w);
      ASSERT_EQ(l.size(), 1u);
      EXPECT_EQ(l[0].texto, "11111011-fb \xFB");
      EXPECT_GE(l[0].x, 1);
      EXPECT_LE(l[0].x + 12, w.iAncho - 2);
      int x = 0, y = 0;
      s.desk->Foco(x, y);
      EXPECT_EQ(x, w.iX + l[0].x);
      EXPECT_EQ(y, w.iY + l[0].y);
      ++vistos;
    }
    s.hl->key(keys::kRight);
  };
  campos_prueba::TecleaDato(*s.hl, "int", "x", "-5");
  s.Run();
  EXPECT_EQ(vistos, 1);
}

}  // namespace
