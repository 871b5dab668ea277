// What the keys do in each step of the field dialogs: the type text and its
// brackets, the name, the value by type, and a field's number.
#include "pasos.h"

#include <string>
#include <string_view>

#include "campos_fixture.h"

using namespace campos;

namespace {

// Keys typed into a step: '\b' is Backspace, '\n' Enter (which ends it).
struct Resultado {
  std::string eco;
  int pitidos = 0;  // beeps while typing
  int fin = -1;     // beeps of Enter; -1: no Enter
};

Resultado TecleaEn(Paso& p, std::string_view teclas) {
  Resultado r;
  for (char c : teclas) {
    if (c == '\b') {
      r.pitidos += p.Borra() ? 0 : 1;
    } else if (c == '\n') {
      r.fin = p.Fin();
      break;
    } else if (p.Tecla(static_cast<unsigned char>(c)) == Efecto::kPita) {
      ++r.pitidos;
    }
  }
  r.eco = p.Eco();
  return r;
}

// Types `teclas` and Enter into the step: its echo, the beeps while typing
// and those of Enter.
void Espera(Paso& p, const char* teclas, const char* eco, int pitidos, int fin) {
  SCOPED_TRACE(teclas);
  const Resultado r = TecleaEn(p, std::string(teclas) + "\n");
  EXPECT_EQ(r.eco, eco);
  EXPECT_EQ(r.pitidos, pitidos);
  EXPECT_EQ(r.fin, fin);
}

// Every rule of the type text: case, brackets, counts, the blank before
// "[", the prefix match, the free bytes. `Campo` 0 means rejected.
TEST(PasoTipo, ParsesTheTypeText) {
  struct Case {
    const char* teclas;
    int libres;
    const char* eco;
    int pitidos;
    int Campo, size;
  };
  const Case cases[] = {
      {"INT", 60, "int", 0, 4, 1},
      {"int ", 60, "int ", 0, 0, 0},
      {"unsigned  int", 60, "unsigned  int", 0, 0, 0},
      {"unsigned int", 60, "unsigned int", 0, 3, 1},
      {"Long Double", 60, "long double", 0, 10, 1},
      {"int[5]", 60, "int [5]", 0, 14, 5},
      {"int [5] abc", 60, "int [5] abc", 0, 14, 5},
      {"short int[2]", 60, "short int [2]", 0, 15, 2},
      {"long [3", 60, "long [3", 0, 17, 1},
      {"int [0]", 60, "int [0]", 0, 0, 0},
      {"int []", 60, "int []", 0, 0, 0},
      {"char []", 60, "char []", 0, 12, 0},
      {"char[0]", 60, "char [0]", 0, 12, 0},
      {"unsigned char [3]", 60, "unsigned char [3]", 0, 11, 3},
      {"int [5a]", 60, "int [5a]", 0, 0, 0},
      {"int [[5]", 60, "int [[5]", 0, 0, 0},
      {"int [5]]", 60, "int [5]]", 0, 0, 0},
      {"int [5][2]", 60, "int [5] [2]", 0, 0, 0},
      {"[5]", 60, "[5]", 0, 0, 0},
      {"int5", 60, "int5", 0, 0, 0},
      {"int [ 5 ]", 60, "int [ 5 ]", 0, 14, 5},
      {"float[3]!", 60, "float [3]", 0, 18, 3},  // "!" is ignored
      // With 50 bytes in use, 16 bytes do not fit and 10 do.
      {"double [2]", 10, "double [2]", 0, 0, 0},
      {"char [10]", 10, "char [10]", 0, 12, 10},
      {"long double [6]", 60, "long double [6]", 0, 20, 6},
      {"long double [7]", 60, "long double [7]", 0, 0, 0},
      // Four count digits at most: a fifth beeps.
      {"char [12345]", 60, "char [1234]", 1, 0, 0},
      {"char [0045]", 60, "char [0045]", 0, 12, 45},
      // Backspace takes back a character with what it did.
      {"int [a\b5]", 60, "int [5]", 0, 14, 5},
      {"int[\b[2]", 60, "int [2]", 0, 14, 2},
      {"int [55\b]", 60, "int [5]", 0, 14, 5},
      {"int [5]\b\b\b\b", 60, "int", 0, 4, 1},
      {"\bint", 60, "int", 1, 4, 1},
      {"x]\b\bint", 60, "int", 0, 4, 1},
  };
  for (const Case& c : cases) {
    PasoTipo p(c.libres);
    Espera(p, c.teclas, c.eco, c.pitidos, c.Campo == 0 ? 1 : 0);
    if (c.Campo != 0) {
      EXPECT_EQ(p.Campo(), c.Campo);
      EXPECT_EQ(p.size(), c.size);
    }
  }
}

// The type text and the count as the keys build them, and the limits of
// 30 characters and of the field the echo shows in.
TEST(PasoTipo, KeepsCountsOutOfTheTypeTextAndStaysInItsField) {
  PasoTipo p(60);
  TecleaEn(p, "Int[12]x");
  EXPECT_EQ(p.Lee().tipo, "int []x");
  EXPECT_EQ(p.Lee().cuenta, "12");
  EXPECT_EQ(p.Lee().AOpen, 1);
  EXPECT_EQ(p.Lee().AClose, 1);
  EXPECT_EQ(p.Lee().arreglo, 0);

  PasoTipo largo(60);
  const Resultado r = TecleaEn(largo, std::string(31, 'a'));
  EXPECT_EQ(r.eco, std::string(30, 'a'));
  EXPECT_EQ(r.pitidos, 1);
  // At 29 characters a "[" still goes in, with its blank.
  PasoTipo casi(60);
  EXPECT_EQ(TecleaEn(casi, std::string(29, 'a') + "[").eco, std::string(29, 'a') + " [");

  // Blanks inside brackets reach the echo but not the type text: the echo
  // stops at the field's 36 cells.
  PasoTipo dentro(60);
  const Resultado d = TecleaEn(dentro, "a[" + std::string(40, ' '));
  EXPECT_EQ(d.eco.size(), kEcoMaximo);
  EXPECT_EQ(d.pitidos, 40 - 33);
  EXPECT_EQ(dentro.Lee().tipo, "a [");

  PasoTipo vacio(60);
  EXPECT_EQ(TecleaEn(vacio, "\n").fin, 1);
}

// Small letters only, capitals made small; Enter adds a blank, and a name
// in use or a scalar type's name is refused.
TEST_F(CamposTest, NameStep) {
  Agrega(4, "edad ", 1);
  Agrega(2, "abcdefghijklmnopqr", 1);  // a long name, stored cut
  struct Case {
    const char* teclas;
    const char* eco;
    int pitidos;
    int fin;
  };
  const Case cases[] = {
      {"Peso", "peso", 0, 0},
      {"edad", "edad", 0, 1},
      {"EDAD1", "edad", 0, 1},
      {"int", "int", 0, 1},
      {"double", "double", 0, 1},
      {"unsigned", "unsigned", 0, 1},
      {"", "", 0, 0},
      {"a b_c", "abc", 0, 0},
      {"abcdefghijklmnopqrstuvwxyzabcde", "abcdefghijklmnopqrstuvwxyzabcd", 1, 0},
      {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst", 0, 0},
      {"abcdefghijklmnopq", "abcdefghijklmnopq", 0, 0},
  };
  for (const Case& c : cases) {
    PasoNombre p(desk->Miembros().NBase->Next);
    Espera(p, c.teclas, c.eco, c.pitidos, c.fin);
    EXPECT_EQ(p.Nombre(), std::string(c.eco) + " ");
  }
  // The 32 keywords of C are no names, so that Estructura always shows a
  // declaration a compiler takes; a name that only starts or ends like
  // one is.
  for (const char* palabra :
       {"auto",   "break",  "case",     "char",   "const",    "continue", "default",  "do",
        "double", "else",   "enum",     "extern", "float",    "for",      "goto",     "if",
        "int",    "long",   "register", "return", "short",    "signed",   "sizeof",   "static",
        "struct", "switch", "typedef",  "union",  "unsigned", "void",     "volatile", "while"}) {
    for (const std::string& nombre :
         {std::string(palabra), std::string(palabra) + "s", std::string("x") + palabra}) {
      PasoNombre p(desk->Miembros().NBase->Next);
      Espera(p, nombre.c_str(), nombre.c_str(), 0, nombre == palabra ? 1 : 0);
    }
  }
}

// The keys each type takes, its limit, the comma rule, and what Enter
// makes of the text.
TEST(PasoValor, KeysByType) {
  const std::string nueves31(31, '9'), nueves30(30, '9');
  struct Case {
    int Campo, size;
    const char* teclas;
    const char* eco;
    int pitidos;
    int fin;
    const char* texto;  // after Enter
    int sizeFinal;
  };
  const Case cases[] = {
      {2, 1, "ab", "a", 1, 0, "a", 1},
      {1, 1, "!7", "7", 0, 0, "7", 1},
      {2, 1, "", "", 0, 4, "", 1},
      {12, 0, "hola", "hola", 0, 0, "hola", 5},
      {12, 0, "a, b;", "a, b;", 0, 0, "a, b;", 6},
      {11, 5, "abcdef", "abcd", 2, 0, "abcd", 5},
      {12, 1, "a", "", 1, 4, "", 1},
      {12, 0, "\x7f", "\x7f", 0, 0, "\x7f", 2},
      {4, 1, "12.5,-", "125", 0, 0, "125", 1},
      {7, 1, nueves31.c_str(), nueves30.c_str(), 1, 0, nueves30.c_str(), 1},
      {14, 3, "1,,2", "1,2", 0, 0, "1,2", 3},
      {14, 3, "1,\b,2", "1,2", 0, 0, "1,2", 3},
      {13, 3, "1.5", "15", 0, 0, "15", 3},
      {18, 3, "1.5,2.25,3,", "1.5,2.25,3,", 0, 0, "1.5,2.25,3", 3},
      {18, 3, ",5", ",5", 0, 0, ",5", 3},
      {19, 2, ",", ",", 0, 0, "", 2},
      {4, 1, "", "", 0, 4, "", 1},
      {4, 1, "\b", "", 1, 4, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Campo);
    PasoValor p(c.Campo, c.size);
    Espera(p, c.teclas, c.eco, c.pitidos, c.fin);
    if (c.fin == 0) {
      EXPECT_EQ(p.Texto(), c.texto);
      EXPECT_EQ(p.size(), c.sizeFinal);
    }
  }
}

// A minus is taken where a number of a signed type starts (the value, or
// an element after a ","), and nowhere else; a "," is the decimal point of
// a single floating value and separates an array's elements. A single
// floating value takes one decimal point, a "." or a "," (whichever comes
// first): a second beeps and is not taken, and typing goes on after it;
// Backspace takes the point back. In an array each element has its own.
TEST(PasoValor, SignsAndCommas) {
  struct Case {
    int Campo, size;
    const char* teclas;
    const char* texto;  // the echo, and the text once Enter took it
    int pitidos = 0;
  };
  const Case cases[] = {
      {4, 1, "-5", "-5"},
      {5, 1, "-32768", "-32768"},
      {7, 1, "-1", "-1"},
      {4, 1, "--5-", "-5"},
      {4, 1, "5-", "5"},
      {4, 1, "-\b5", "5"},
      {3, 1, "-5", "5"},  // the unsigned types take no minus
      {6, 1, "-5", "5"},
      {13, 2, "-1,-2", "1,2"},
      {14, 3, "-1,-2,3-", "-1,-2,3"},
      {15, 2, "-32768,,-1", "-32768,-1"},
      {17, 2, "1,--2", "1,-2"},
      {14, 2, "-,5", "-,5"},
      {8, 1, "-2,5", "-2,5"},
      {9, 1, "2,5", "2,5"},
      {10, 1, "-,5", "-,5"},
      {18, 2, "2,5", "2,5"},  // two elements
      {18, 3, "-1.5,-,2", "-1.5,-,2"},
      {19, 2, "-0,-0.0", "-0,-0.0"},
      {2, 1, "-a", "a"},  // a character: a letter or a digit
      {12, 0, "-a", "-a"},
      {8, 1, "1.5,", "1.5", 1},
      {9, 1, "1,2,3", "1,23", 1},
      {10, 1, "1.2.3", "1.23", 1},
      {9, 1, "-2,5.", "-2,5", 1},
      {8, 1, "1.\b,5", "1,5"},
      {10, 1, "..5", ".5", 1},
      {18, 2, "1.5,2.5", "1.5,2.5"},
      {19, 3, "1,2,3", "1,2,3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Campo) + " " + c.teclas);
    PasoValor p(c.Campo, c.size);
    Espera(p, c.teclas, c.texto, c.pitidos, 0);
    EXPECT_EQ(p.Texto(), c.texto);
  }
}

// A character value, and the text of a char array, take the Spanish
// letters and signs of code page 437 from 128 to 175 as any letter; box
// drawing and the signs above stay out.
TEST(PasoValor, SpanishLettersInCharacters) {
  struct Case {
    int Campo, size;
    const char* teclas;
    const char* texto;
    int pitidos;
  };
  const Case cases[] = {
      {2, 1, "\xA4", "\xA4", 0},      // ñ
      {1, 1, "\xA5", "\xA5", 0},      // Ñ
      {2, 1, "\xA0\xA1", "\xA0", 1},  // á, and a second character beeps
      {2, 1, "\xA8", "\xA8", 0},      // ¿
      {2, 1, "\xB0\xDB\xE1x", "x", 0},
      {12, 0, "a\xA4o", "a\xA4o", 0},
      {11, 0, "\x80\xAF\xB0\xB3", "\x80\xAF", 0},
      {12, 3, "\xA4\xA4\xA4", "\xA4\xA4", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teclas);
    PasoValor p(c.Campo, c.size);
    Espera(p, c.teclas, c.texto, c.pitidos, 0);
    EXPECT_EQ(p.Texto(), c.texto);
  }
}

// Two digits at most; "01" is field 1, 0 and numbers past the last field
// are refused.
TEST(PasoNumero, TakesOneOrTwoDigitsUpToTheFields) {
  struct Case {
    int campos;
    const char* teclas;
    const char* eco;
    int pitidos;
    int fin;
  };
  const Case cases[] = {
      {3, "01", "01", 0, 0}, {3, "3", "3", 0, 0},    {3, "4", "4", 0, 1},
      {3, "0", "0", 0, 1},   {3, "", "", 0, 1},      {24, "123", "12", 1, 0},
      {3, "a2;", "2", 0, 0}, {24, "24", "24", 0, 0}, {24, "25", "25", 0, 1},
  };
  for (const Case& c : cases) {
    PasoNumero p(c.campos);
    Espera(p, c.teclas, c.eco, c.pitidos, c.fin);
  }
}

}  // namespace
