// The simulated memory: the free-block stack as fields take and give back
// blocks, a field's value storage, the conversions of value texts into the
// machine's representations, and the texts the consult dialog shows.
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "campos_fixture.h"
#include "guardados.h"
#include "valor.h"

using namespace campos;

namespace {

std::vector<int> Pila() { return std::vector<int>(pila + 1, pila + 1 + tope); }
std::vector<int> Bloques(const Nodo& n) { return std::vector<int>(n.BLK, n.BLK + n._bytes); }
std::vector<int> Descendente(int desde, int hasta) {
  std::vector<int> v;
  for (int i = desde; i >= hasta; --i) v.push_back(i);
  return v;
}

// Bytes as "00 00 80 3f".
std::string Hex(const unsigned char* b, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    char h[4];
    std::snprintf(h, sizeof h, "%s%02x", i == 0 ? "" : " ", b[i]);
    s += h;
  }
  return s;
}

// The bytes of a floating format.
int Ancho(Flotante f) { return f == Flotante::kSimple ? 4 : f == Flotante::kDoble ? 8 : 10; }

using Pila_ = CamposTest;

// The desktop's chain head frees every block: 60 down to 1, the first
// handed out being 1.
TEST_F(Pila_, StartsWithEveryBlockFreeInDescendingOrder) {
  EXPECT_EQ(tope, 60);
  EXPECT_EQ(pila[0], 0);
  EXPECT_EQ(Pila(), Descendente(60, 1));
  EXPECT_EQ(desk->Miembros().NBase->Next, nullptr);
  EXPECT_EQ(desk->Miembros().NTope, desk->Miembros().NBase);
  EXPECT_EQ(desk->Miembros().Campos, 0);
  EXPECT_EQ(desk->Miembros().CamposOld, 1);
  EXPECT_EQ(desk->Mem, 0);
  EXPECT_EQ(desk->Miembros().NBase->_tipo, 0);
  EXPECT_EQ(desk->Miembros().NBase->BLK, nullptr);
  EXPECT_EQ(desk->Miembros().NBase->Bytes(), nullptr);
}

// Fields take the smallest free blocks in ascending order and give them
// back in reverse; the ordering pass keeps the stack descending.
TEST_F(Pila_, FieldsTakeTheSmallestFreeBlocksAndGiveThemBack) {
  Nodo* entero = Agrega(4, "a ", 1);
  EXPECT_EQ(Bloques(*entero), (std::vector<int>{1, 2}));
  EXPECT_EQ(tope, 58);
  Nodo* caracter = Agrega(2, "b ", 1);
  EXPECT_EQ(Bloques(*caracter), (std::vector<int>{3}));
  desk->Miembros().Borra(1);  // the int
  EXPECT_EQ(pila[tope], 1);
  EXPECT_EQ(pila[tope - 1], 2);
  Nodo* largo = Agrega(7, "c ", 1);
  EXPECT_EQ(Bloques(*largo), (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(Pila(), Descendente(60, 6));
  ExpectModelo();
}

// Blocks 7, 3, 9 go back onto the stack, which the ordering pass makes
// descending again.
TEST_F(Pila_, ReleaseOrdersTheStackAgain) {
  {
    Nodo n(4, "x ", 3, 3);
    ASSERT_TRUE(n.IsOK());
    EXPECT_EQ(Bloques(n), (std::vector<int>{1, 2, 3}));
    n.BLK[0] = 7, n.BLK[1] = 3, n.BLK[2] = 9;
    // The stack as if those three had been taken.
    tope = 0;
    for (int b = 60; b >= 1; --b)
      if (b != 7 && b != 3 && b != 9) pila[++tope] = static_cast<std::int16_t>(b);
  }
  EXPECT_EQ(Pila(), Descendente(60, 1));
}

// The field constructor keeps at most 18 characters of the name, and takes
// nothing without memory for its block list, or when too few are free.
TEST_F(Pila_, NamesAreCutAndAFieldWithoutBlocksTakesNone) {
  Nodo largo(1, "abcdefghijklmnopqrstuvwxy ", 1, 1);
  EXPECT_STREQ(largo._name, "abcdefghijklmnopqr");
  EXPECT_EQ(largo._size, 1);
  EXPECT_EQ(largo._bytes, 1);
  EXPECT_EQ(largo._tipo, 1);

  hl.failAllocation(1);
  Nodo sin(9, "d ", 1, 8);
  EXPECT_FALSE(sin.IsOK());
  EXPECT_EQ(tope, 59);
  Nodo demasiado(20, "e ", 6, 60);
  EXPECT_FALSE(demasiado.IsOK());
  EXPECT_EQ(tope, 59);
}

// Exactly the pointer of the scalar type holds the value, zeroed; it can
// be handed over, and without memory nothing is held.
TEST_F(Pila_, ValueStorageUnderTheMatchingPointer) {
  for (int t = 1; t <= 10; ++t) {
    SCOPED_TRACE(t);
    Valores v;
    ASSERT_TRUE(v.Reserva(t, 3));
    const void* punteros[] = {v.Valor1, v.Valor2, v.Valor3, v.Valor4, v.Valor5,
                              v.Valor6, v.Valor7, v.Valor8, v.Valor9, v.Valor10};
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(punteros[i - 1] != nullptr, i == t) << i;
    EXPECT_EQ(static_cast<const void*>(v.Bytes()), punteros[t - 1]);
    for (int k = 0; k < 3 * kTipos[t - 1].bytes; ++k) EXPECT_EQ(v.Bytes()[k], 0) << k;
    Valores otro;
    v.Pasa(otro);
    EXPECT_EQ(v.Bytes(), nullptr);
    EXPECT_EQ(static_cast<const void*>(otro.Bytes()), punteros[t - 1]);
  }
  Valores v;
  hl.failAllocation(1);
  EXPECT_FALSE(v.Reserva(4, 2));
  EXPECT_EQ(v.Bytes(), nullptr);
  EXPECT_EQ(sizeof(Elemento<Extendido, 10>), 10u);
}

// Each text stored into a buffer of its bytes: exactly those, and nothing
// written past them.
void ExpectGuarda(std::span<const CasoGuarda> cases) {
  for (const CasoGuarda& c : cases) {
    SCOPED_TRACE(std::to_string(c.tipo) + " \"" + c.texto + "\"");
    const int n = TipoDe(c.tipo).bytes * c.size;
    std::vector<unsigned char> b(static_cast<std::size_t>(n) + 4, 0xEE);
    std::fill(b.begin(), b.begin() + n, 0);
    Guarda(c.tipo, c.texto, c.size, b.data());
    EXPECT_EQ(Hex(b.data(), n), c.bytes);
    for (int k = n; k < n + 4; ++k)
      EXPECT_EQ(b[static_cast<std::size_t>(k)], 0xEE) << "past the value";
  }
}

// A value text stored as its type's elements, little-endian, with missing
// elements 0 and elements beyond the count dropped.
TEST(Guarda, StoresTheMachineRepresentation) { ExpectGuarda(kRepresentaciones); }

// A minus in front of a number is its sign, stored as an x86 machine
// stores it: two's complement for the integers, at and past their limits,
// and the sign bit for the floating types, of a zero too. A "," is the
// decimal point of a single floating value and separates an array's
// elements. Character texts keep the code page bytes of Spanish letters.
TEST(Guarda, SignsCommasAndSpanishLetters) { ExpectGuarda(kSignosYComas); }

// A decimal text in the fixed notation the dialog takes: `cifras` (a
// digit, a point, more digits) times ten to the `exponente`.
std::string Fijo(const std::string& cifras, int exponente, bool negativo = false) {
  std::string digitos = cifras;
  digitos.erase(1, 1);
  std::string t = negativo ? "-" : "";
  if (exponente < 0)
    return t + "0." + std::string(static_cast<std::size_t>(-exponente - 1), '0') + digitos;
  const auto enteros = static_cast<std::size_t>(exponente) + 1;
  if (digitos.size() <= enteros) return t + digitos + std::string(enteros - digitos.size(), '0');
  return t + digitos.substr(0, enteros) + "." + digitos.substr(enteros);
}

// At the bottom of each format: the smallest denormals and their
// negatives, a value rounded up to the smallest denormal or down to zero,
// the largest denormal and the smallest normal value.
TEST(Convierte, DenormalsAndTheirSigns) {
  struct Case {
    std::string texto;
    Flotante f;
    const char* bytes;
  };
  const Case cases[] = {
      {Fijo("1.401298464324817", -45), Flotante::kSimple, "01 00 00 00"},
      {Fijo("1.401298464324817", -45, true), Flotante::kSimple, "01 00 00 80"},
      {Fijo("7.1", -46), Flotante::kSimple, "01 00 00 00"},
      {Fijo("7.0", -46), Flotante::kSimple, "00 00 00 00"},
      {Fijo("7.0", -46, true), Flotante::kSimple, "00 00 00 80"},
      {Fijo("1.1754942106924411", -38), Flotante::kSimple, "ff ff 7f 00"},
      {Fijo("1.1754943508222875", -38), Flotante::kSimple, "00 00 80 00"},
      {Fijo("4.9406564584124654", -324), Flotante::kDoble, "01 00 00 00 00 00 00 00"},
      {Fijo("4.9406564584124654", -324, true), Flotante::kDoble, "01 00 00 00 00 00 00 80"},
      {Fijo("2.2250738585072009", -308), Flotante::kDoble, "ff ff ff ff ff ff 0f 00"},
      {Fijo("2.2250738585072014", -308), Flotante::kDoble, "00 00 00 00 00 00 10 00"},
      {Fijo("3.6451995318824746025", -4951), Flotante::kExtendido, "01 00 00 00 00 00 00 00 00 00"},
      {Fijo("3.6451995318824746025", -4951, true), Flotante::kExtendido,
       "01 00 00 00 00 00 00 00 00 80"},
      {Fijo("3.36210314311209350626", -4932), Flotante::kExtendido,
       "00 00 00 00 00 00 00 80 01 00"},
      {Fijo("3.36210314311209350590", -4932), Flotante::kExtendido,
       "ff ff ff ff ff ff ff 7f 00 00"},
      // Just past half a unit above the largest value: infinity.
      {Fijo("3.4028235677973367", 38), Flotante::kSimple, "00 00 80 7f"},
      {Fijo("3.4028235677973367", 38, true), Flotante::kSimple, "00 00 80 ff"},
      {Fijo("3.4028235677973365", 38), Flotante::kSimple, "ff ff 7f 7f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texto.substr(0, 60));
    unsigned char b[10] = {};
    Convierte(c.texto, c.f, b);
    EXPECT_EQ(Hex(b, Ancho(c.f)), c.bytes);
  }
}

// The nearest value, ties to even, for texts whose rounding is hard: the
// ones that sit exactly halfway and those just beside it.
TEST(Convierte, RoundsToNearestTiesToEven) {
  struct Case {
    const char* texto;
    Flotante f;
    const char* bytes;
  };
  const Case cases[] = {
      {"16777217", Flotante::kSimple, "00 00 80 4b"},  // halfway: to even, down
      {"16777219", Flotante::kSimple, "02 00 80 4b"},  // halfway: to even, up
      {"16777217.000001", Flotante::kSimple, "01 00 80 4b"},
      {"9007199254740993", Flotante::kDoble, "00 00 00 00 00 00 40 43"},
      {"9007199254740995", Flotante::kDoble, "02 00 00 00 00 00 40 43"},
      {"36893488147419103234", Flotante::kExtendido, "00 00 00 00 00 00 00 80 40 40"},
      {"36893488147419103238", Flotante::kExtendido, "02 00 00 00 00 00 00 80 40 40"},
      {"36893488147419103235", Flotante::kExtendido, "01 00 00 00 00 00 00 80 40 40"},
      // Just below 2^64: all ones rounds up into the next power of two.
      {"18446744073709551615.9", Flotante::kExtendido, "00 00 00 00 00 00 00 80 3f 40"},
      // The smallest and the largest a 30-character text can give.
      {"0.00000000000000000000000000001", Flotante::kExtendido, "3e 3b 9a 35 f5 f7 d2 ca 9e 3f"},
      {"999999999999999999999999999999", Flotante::kSimple, "ca f2 49 71"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texto);
    unsigned char b[10] = {};
    Convierte(c.texto, c.f, b);
    EXPECT_EQ(Hex(b, Ancho(c.f)), c.bytes);
  }
}

// The value a floating element holds, written out exactly in decimal as
// far as its significant digits go, "..." where more follow: the rounding
// of 0.1 in each format, values that are exact, the smallest denormal, the
// signed zero, infinity and NaN; and its sign, exponent and significand.
TEST(Decimal, ElValorGuardadoEscritoExacto) {
  const struct {
    Flotante f;
    const char* texto;  // converted, or the bytes when it starts with "#"
    int cifras;
    const char* decimal;
    Partes partes;
  } kCasos[] = {
      {Flotante::kSimple, "0.1", 15, "0,100000001490116...", {false, 123, 0x4CCCCD}},
      {Flotante::kSimple, "0.1", 40, "0,100000001490116119384765625", {false, 123, 0x4CCCCD}},
      {Flotante::kDoble, "0.1", 21, "0,100000000000000005551...", {false, 1019, 0x999999999999A}},
      {Flotante::kDoble,
       "0.1",
       80,
       "0,1000000000000000055511151231257827021181583404541015625",
       {false, 1019, 0x999999999999A}},
      {Flotante::kExtendido,
       "0.1",
       25,
       "0,1000000000000000000013552...",
       {false, 16379, 0xCCCCCCCCCCCCCCCD}},
      {Flotante::kSimple, "2,5", 15, "2,5", {false, 128, 0x200000}},
      {Flotante::kExtendido, "1", 25, "1", {false, 16383, 0x8000000000000000}},
      {Flotante::kSimple,
       "1000000000000000000000000000000",
       15,
       "1000000015047466219876688855040",
       {false, 226, 0x49F2CA}},
      {Flotante::kDoble, "123.456", 6, "123,456...", {false, 1029, 0xEDD2F1A9FBE77}},
      {Flotante::kSimple,
       "#01000000",
       10,
       "0,000000000000000000000000000000000000000000001401298464...",
       {false, 0, 1}},
      {Flotante::kSimple, "-0", 15, "-0", {true, 0, 0}},
      {Flotante::kDoble, "-0.75", 15, "-0,75", {true, 1022, 0x8000000000000}},
      {Flotante::kSimple, "#0000807f", 15, "infinito", {false, 255, 0}},
      {Flotante::kSimple, "#000080ff", 15, "-infinito", {true, 255, 0}},
      {Flotante::kSimple, "#0100807f", 15, "NaN", {false, 255, 1}},
      {Flotante::kExtendido,
       "#0000000000000080ff7f",
       25,
       "infinito",
       {false, 32767, 0x8000000000000000}},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.texto);
    unsigned char b[10] = {};
    const std::string t = c.texto;
    if (t[0] == '#') {
      for (std::size_t i = 1; i + 1 < t.size(); i += 2)
        b[i / 2] = static_cast<unsigned char>(std::stoi(t.substr(i, 2), nullptr, 16));
    } else {
      Convierte(t, c.f, b);
    }
    EXPECT_EQ(Decimal(b, c.f, c.cifras), c.decimal);
    const Partes p = Descompone(b, c.f);
    EXPECT_EQ(p.negativo, c.partes.negativo);
    EXPECT_EQ(p.exponente, c.partes.exponente);
    EXPECT_EQ(p.mantisa, c.partes.mantisa);
  }
}

// Against the C library, which rounds decimal texts correctly, on random
// texts of the shape the dialog takes: the host's float and double, and its
// long double where that is the x87 format.
TEST(Convierte, AgreesWithTheCLibrary) {
  std::mt19937 rng(7);
  for (int i = 0; i < 20000; ++i) {
    std::string t = rng() % 4 == 0 ? "-" : "";
    const int largo = 1 + static_cast<int>(rng() % 30);
    const int punto = static_cast<int>(rng() % static_cast<unsigned>(largo + 1));
    for (int k = 0; k < largo; ++k) t += k == punto ? '.' : static_cast<char>('0' + rng() % 10);
    SCOPED_TRACE(t);
    // The host's value of a type, as its bytes, against ours.
    const auto compara = [&t](Flotante f, auto valor) -> std::string {
      unsigned char nuestro[10], suyo[sizeof valor];
      Convierte(t, f, nuestro);
      std::memcpy(suyo, &valor, sizeof valor);
      const std::string a = Hex(nuestro, Ancho(f)), b = Hex(suyo, Ancho(f));
      return a == b ? "" : "ours " + a + ", the C library's " + b;
    };
    ASSERT_EQ(compara(Flotante::kSimple, std::strtof(t.c_str(), nullptr)), "");
    ASSERT_EQ(compara(Flotante::kDoble, std::strtod(t.c_str(), nullptr)), "");
    if constexpr (LDBL_MANT_DIG == 64) {
      ASSERT_EQ(compara(Flotante::kExtendido, std::strtold(t.c_str(), nullptr)), "");
    }
  }
}

// Against the C library at the bottom of each format, where values become
// denormals: random texts with as many leading zeros as reach below the
// smallest normal value and past the smallest denormal, either sign.
TEST(Convierte, AgreesWithTheCLibraryOnDenormals) {
  std::mt19937 rng(11);
  struct Rango {
    Flotante f;
    int ceros, mas;  // leading zeros after the point: ceros to ceros + mas
  };
  const Rango rangos[] = {
      {Flotante::kSimple, 36, 12}, {Flotante::kDoble, 306, 20}, {Flotante::kExtendido, 4930, 22}};
  for (const Rango& r : rangos) {
    for (int i = 0; i < (r.f == Flotante::kExtendido ? 150 : 2000); ++i) {
      std::string t = rng() % 2 == 0 ? "-0." : "0.";
      t += std::string(static_cast<std::size_t>(r.ceros + static_cast<int>(rng() % r.mas)), '0');
      const int largo = 1 + static_cast<int>(rng() % 25);
      for (int k = 0; k < largo; ++k) t += static_cast<char>('0' + rng() % 10);
      SCOPED_TRACE(t.substr(0, 3) + "..." + t.substr(t.size() - largo));
      unsigned char nuestro[10] = {}, suyo[16] = {};
      Convierte(t, r.f, nuestro);
      if (r.f == Flotante::kSimple) {
        const float v = std::strtof(t.c_str(), nullptr);
        std::memcpy(suyo, &v, sizeof v);
      } else if (r.f == Flotante::kDoble) {
        const double v = std::strtod(t.c_str(), nullptr);
        std::memcpy(suyo, &v, sizeof v);
      } else if constexpr (LDBL_MANT_DIG == 64) {
        const long double v = std::strtold(t.c_str(), nullptr);
        std::memcpy(suyo, &v, 10);
      } else {
        continue;
      }
      ASSERT_EQ(Hex(nuestro, Ancho(r.f)), Hex(suyo, Ancho(r.f)));
    }
  }
}

using QueEs = CamposTest;

// The type name, the first element's text and the array mark, by type;
// the 16-bit pattern of 40000 reads as -25536 in an int.
TEST_F(QueEs, GivesTypeValueAndArrayMark) {
  struct Case {
    int tipo;
    const char* texto;
    int size;
    const char* nombre;
    const char* valor;
  };
  const Case cases[] = {
      {1, "A", 1, "unsigned char", "A"},
      {11, "xyz", 4, "unsigned char", "x"},
      {2, "7", 1, "char", "7"},
      {12, "hola", 5, "char", "h"},
      {3, "40000", 1, "unsigned int", "40000"},
      {4, "40000", 1, "int", "-25536"},
      {15, "32768,1", 2, "short int", "-32768"},
      {6, "4294967295", 1, "unsigned long", "4294967295"},
      {7, "2147483648", 1, "long", "-2147483648"},
      {17, "5,6", 2, "long", "5"},
      {8, "1.5", 1, "float", "numero flotante"},
      {19, "2", 1, "double", "numero doble"},
      {10, "3", 1, "long double", "numero largo doble"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tipo);
    Nodo* n = Agrega(c.tipo, "v ", c.size, c.texto);
    char tipo[14], nume[19], arreglo[10];
    desk->Miembros().QueEs(tipo, nume, arreglo, n);
    EXPECT_STREQ(tipo, c.nombre);
    EXPECT_STREQ(nume, c.valor);
    EXPECT_STREQ(arreglo, c.tipo > 10 ? "(ARREGLO)" : "");
    desk->Miembros().Borra(1);
  }
}

}  // namespace
