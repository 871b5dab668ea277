// The data-entry form of arboles, driven as the user drives it: the dialog runs
// its own loop and sleeps when nothing is queued, and the test acts
// (looks at the screen, types, moves the mouse) each time it sleeps.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "arboles_fixture.h"
#include "glifos.h"

using namespace utils;
namespace keys = plat::keys;

namespace {

class Formulario : public ArbolesTest {
 protected:
  // The form of a new invoice: four fields and the date.
  int Factura() {
    return desk->Miembros().ask_info("Nueva factura...", "Cliente: Perez", "Factura Numero: 1",
                                     "Codigo:", a1, "Descripcion:", a2, "Precio unitario:", &a3,
                                     "Cantidad:", &a4, &fecha);
  }
  int Cliente() {
    return desk->Miembros().ask_info("Crear un nuevo cliente...", "Cliente numero: 1", "",
                                     "Nombre del cliente:", a1, "Direccion del cliente:", a2);
  }
  int Nombre() {
    return desk->Miembros().ask_info("Localizar cliente...", "Escriba el nombre del cliente que",
                                     "desea localizar.", "Nombre del cliente:", a1);
  }
  // An invoice typed into its form: code "c", description "d", then the
  // price and the quantity when given; the focus stays on the last field
  // typed.
  void TecleaFactura(const std::string& precio = "", const std::string& cantidad = "") {
    Escribe("c");
    Tecla(teclado::kTab);
    Escribe("d");
    Tecla(teclado::kTab);
    if (precio.empty() && cantidad.empty()) return;
    Escribe(precio);
    Tecla(teclado::kTab);
    Escribe(cantidad);
  }
  // The focus: the field whose text is highlighted, with the cursor after it.
  void ExpectFoco(int x, int y, const std::string& texto) {
    ExpectCells(scr(), x, y, texto, A(WHITE, BLUE));
    EXPECT_EQ(hl.cursorX, x + static_cast<int>(texto.size()));
    EXPECT_EQ(hl.cursorY, y);
  }

  char a1[41] = "";
  char a2[41] = "";
  std::uint32_t a3 = 0;
  std::int16_t a4 = 0;
  date fecha{};
};

TEST_F(Formulario, OneFieldLayout) {
  Guion({[&] {
           ASSERT_NE(Dlg(), nullptr);
           EXPECT_EQ(RectOf(*Dlg()), (Rect{20, 5, 48, 15}));
           EXPECT_EQ(std::string(Dlg()->Name), "Localizar cliente...");
           ExpectCells(scr(), 22, 7, "Escriba el nombre del cliente que", A(BLACK, LIGHTGRAY));
           ExpectCells(scr(), 22, 8, "desea localizar.", A(BLACK, LIGHTGRAY));
           ExpectCells(scr(), 22, 10, "Nombre del cliente:", A(BLACK, LIGHTGRAY));
           ExpectCells(scr(), 22, 11, std::string(42, ' '), A(WHITE, BLUE));
           ExpectCells(scr(), 30, 16, " ", A(BLACK, GREEN));
           ExpectCells(scr(), 31, 16, "A", A(RED, GREEN));
           ExpectCells(scr(), 32, 16, "ceptar ", A(BLACK, GREEN));
           ExpectCells(scr(), 46, 16, " ", A(BLACK, GREEN));
           ExpectCells(scr(), 47, 16, "C", A(RED, GREEN));
           ExpectCells(scr(), 56, 16, glifos::Cp437("▄"), A(BLACK, LIGHTGRAY));
           EXPECT_EQ(Texto(6, 21, 64).find("Fecha"), std::string::npos);
           EXPECT_EQ(Texto(19, 21, 64).find("Total"), std::string::npos);
           EXPECT_EQ(hl.cursorX, 23);
           EXPECT_EQ(hl.cursorY, 11);
           ExpectEstadoEnDialogo(" 9:05:07");
           Tecla(teclado::kTab);  // Tab stays on the one field
           Escribe("Ana");
         },
         [&] {
           ExpectFoco(23, 11, "Ana");
           Tecla(teclado::kEnter);
         }});
  EXPECT_EQ(Nombre(), 1);
  EXPECT_STREQ(a1, "Ana");
  EXPECT_EQ(hl.cursorX, 0);  // hidden again
  ExpectCerrado();
}

TEST_F(Formulario, FourFieldLayoutWithTheDateAndTheTotal) {
  Guion({[&] {
           ASSERT_NE(Dlg(), nullptr);
           EXPECT_EQ(RectOf(*Dlg()), (Rect{20, 3, 48, 20}));
           ExpectCells(scr(), 46, 4, "Fecha: 05/03/1998", A(BLACK, LIGHTGRAY));
           ExpectCells(scr(), 22, 14, "Precio unitario:", A(BLACK, LIGHTGRAY));
           ExpectCells(scr(), 22, 15, " ", A(WHITE, BLUE));
           ExpectCells(scr(), 23, 15, "$", A(LIGHTGRAY, BLUE));
           ExpectCells(scr(), 24, 15, std::string(26, ' '), A(WHITE, BLUE));
           ExpectCells(scr(), 51, 14, "Cantidad:", A(BLACK, LIGHTGRAY));
           ExpectCells(scr(), 51, 15, std::string(13, ' '), A(WHITE, BLUE));
           ExpectCells(scr(), 23, 17, "Total: ", A(BLACK, LIGHTGRAY));
           ExpectCells(scr(), 30, 17, " $ 0.00           ", A(CYAN, BLUE));
           ExpectCells(scr(), 30, 19, " ", A(BLACK, GREEN));
           ExpectCells(scr(), 46, 19, " ", A(BLACK, GREEN));
           EXPECT_EQ(hl.cursorX, 23);
           EXPECT_EQ(hl.cursorY, 9);
           Escribe("T-1");
           Tecla(teclado::kTab);
           Escribe("Tornillo");
           Tecla(teclado::kTab);
           Escribe("1.5");
           Tecla(teclado::kTab);
           Escribe("3");
         },
         [&] {
           ExpectFoco(52, 15, "3");
           ExpectCells(scr(), 25, 15, "1.5", A(LIGHTGRAY, BLUE));
           ExpectCells(scr(), 33, 17, "4.50           ", A(CYAN, BLUE));
           hl.day = 6;  // midnight passes while the form is open
           Tecla(teclado::kEnter);
         }});
  ASSERT_EQ(Factura(), 1);
  EXPECT_STREQ(a1, "T-1");
  EXPECT_STREQ(a2, "Tornillo");
  EXPECT_EQ(a3, 150u);
  EXPECT_EQ(a4, 3);
  EXPECT_EQ(fecha.da_day, 5);
  EXPECT_EQ(fecha.da_mon, 3);
  EXPECT_EQ(fecha.da_year, 1998);
}

// The focus starts on the first empty field (on field 1 when none is), and
// Tab walks the fields there are, back to the first.
TEST_F(Formulario, FocusAndTab) {
  std::strcpy(a1, "Perez");
  Guion({[&] {
           EXPECT_EQ(RectOf(*Dlg()), (Rect{20, 5, 48, 15}));
           ExpectCells(scr(), 22, 10, "Nombre del cliente:", A(BLACK, LIGHTGRAY));
           ExpectCells(scr(), 22, 13, "Direccion del cliente:", A(BLACK, LIGHTGRAY));
           ExpectCells(scr(), 22, 14, std::string(42, ' '), A(WHITE, BLUE));
           ExpectCells(scr(), 30, 16, " ", A(BLACK, GREEN));
           ExpectFoco(23, 14, "");
           ExpectCells(scr(), 23, 11, "Perez", A(LIGHTGRAY, BLUE));
           Tecla(teclado::kTab);
         },
         [&] {
           ExpectFoco(23, 11, "Perez");
           Tecla(teclado::kTab);
         },
         [&] {
           ExpectFoco(23, 14, "");
           Tecla(teclado::kEsc);
         }});
  EXPECT_EQ(Cliente(), 0);
  EXPECT_TRUE(GuionAcabado());

  std::strcpy(a2, "Reforma 1");
  Guion({[&] {
    ExpectFoco(23, 11, "Perez");
    Tecla(teclado::kEsc);
  }});
  EXPECT_EQ(Cliente(), 0);

  std::strcpy(a1, "");
  std::strcpy(a2, "");
  Guion({[&] {
           for (int i = 0; i < 3; ++i) Tecla(teclado::kTab);
         },
         [&] {
           ExpectFoco(52, 15, "");  // the quantity
           Tecla(teclado::kTab);
         },
         [&] {
           ExpectFoco(23, 9, "");
           Tecla(teclado::kEsc);
         }});
  EXPECT_EQ(Factura(), 0);
}

// Shift+Tab (the Tab key without its character) walks them back, from the
// first round to the last there is.
TEST_F(Formulario, ShiftTabGoesBack) {
  Guion({[&] {
           ExpectFoco(23, 9, "");
           for (int i = 0; i < 3; ++i) Tecla(keys::kTab, 0);
         },
         [&] {
           ExpectFoco(23, 12, "");  // the description
           Tecla(keys::kTab, 0);
         },
         [&] {
           ExpectFoco(23, 9, "");
           Tecla(keys::kTab, 0);
         },
         [&] {
           ExpectFoco(52, 15, "");  // the quantity
           Tecla(teclado::kEsc);
         }});
  EXPECT_EQ(Factura(), 0);
  EXPECT_TRUE(GuionAcabado());
  Guion({[&] { Tecla(keys::kTab, 0); },
         [&] {
           ExpectFoco(23, 14, "");
           Tecla(keys::kTab, 0);
         },
         [&] {
           ExpectFoco(23, 11, "");
           Tecla(teclado::kEsc);
         }});
  EXPECT_EQ(Cliente(), 0);
  Guion({[&] { Tecla(keys::kTab, 0); },
         [&] {
           ExpectFoco(23, 11, "");  // one field: it stays
           Tecla(teclado::kEsc);
         }});
  EXPECT_EQ(Nombre(), 0);
  EXPECT_EQ(hl.beeps, 0);
}

// Accepting with a field empty moves the focus to the first empty one:
// quietly by Enter, with a beep by the mouse. Cancelling writes nothing back.
TEST_F(Formulario, AcceptingNeedsEveryField) {
  std::strcpy(a2, "antes");
  Guion({[&] {
           Escribe("Perez");
           Tecla(teclado::kTab);
           for (int i = 0; i < 5; ++i) Tecla(teclado::kBorra);
           Tecla(teclado::kEnter);
         },
         [&] {
           EXPECT_EQ(hl.beeps, 0);
           ExpectFoco(23, 14, "");
           Tecla(teclado::kTab);
         },
         [&] {
           ExpectFoco(23, 11, "Perez");
           Raton(32, 16, true);
           Raton(32, 16, false);
         },
         [&] {
           EXPECT_EQ(hl.beeps, 1);
           ExpectFoco(23, 14, "");
           Tecla(keys::scanOf('C'), 0, true);  // Alt+C
         }});
  EXPECT_EQ(Cliente(), 0);
  EXPECT_TRUE(GuionAcabado());
  EXPECT_STREQ(a1, "");
  EXPECT_STREQ(a2, "antes");
}

// What each key does to a field: the limit, Backspace, the characters a
// number takes, the keys that do nothing.
TEST_F(Formulario, TypingIntoFields) {
  Guion({[&] {
           Escribe(std::string(40, 'x'));
           Escribe("y");
         },
         [&] {
           EXPECT_EQ(hl.beeps, 1);
           ExpectFoco(23, 9, std::string(40, 'x'));
           Tecla(teclado::kBorra);
           Tecla(teclado::kBorra);
         },
         [&] {
           ExpectFoco(23, 9, std::string(38, 'x'));
           ExpectCells(scr(), 61, 9, "  ", A(WHITE, BLUE));
           EXPECT_EQ(Dlg()->Contenido[plat::cellOffset(41, 6) + 1], A(LIGHTGRAY, BLUE));
           hl.key(keys::kUp, 0);  // extended, nothing
           hl.key(keys::kF(1), 0);
           // The desktop's keys too: they wait for the form to close.
           for (unsigned char k : {keys::kF(6), keys::kShiftF(6), keys::kCtrlF(5), keys::kShiftF(1),
                                   keys::kF(10), keys::kF(8)})
             hl.key(k, 0);
           hl.key(keys::kLeft, 0, false, true);  // Shift+Left
           hl.key(keys::scanOf('X'), 0, true);   // Alt+X
           hl.key(keys::scanOf('6'), 0x1E);      // a control character
           hl.key(0, 0xC4);                      // a box-drawing character
           Tecla(teclado::kTab);
           Tecla(teclado::kTab);
         },
         [&] {
           ExpectFoco(25, 15, "");
           Tecla(teclado::kBorra);  // nothing to take back
           EXPECT_EQ(Dlg(), Dlg());
         },
         [&] {
           EXPECT_EQ(hl.beeps, 2);
           Escribe("a1-.,5 .");
         },
         [&] {
           ExpectFoco(25, 15, "1.5");  // the second and third points beep
           EXPECT_EQ(hl.beeps, 4);
           Tecla(teclado::kEsc);
         }});
  EXPECT_EQ(Factura(), 0);
  EXPECT_TRUE(GuionAcabado());
}

// The characters each kind of field takes, typed one at a time after a
// first one: a text takes code page 437 from the blank to 175, the Spanish
// letters among them, and keeps each as its byte; the price and the
// quantity take only digits and the decimal point, typed as a point or a
// comma. Anything else is dropped without a beep.
TEST_F(Formulario, CharactersEachFieldTakes) {
  struct Case {
    std::string que;
    unsigned char k;
    bool texto;   // a text field keeps it
    bool numero;  // the price and the quantity keep it
  };
  std::vector<Case> cases = {
      {"a", 'a', true, false},        {"Z", 'Z', true, false},        {"blank", ' ', true, false},
      {"~", '~', true, false},        {"0", '0', true, true},         {"9", '9', true, true},
      {".", '.', true, true},         {",", ',', true, true},         {"-", '-', true, false},
      {"0x7F", 0x7F, true, false},  // a terminal's 0x7F is Backspace
      {"Ctrl+A", 0x01, false, false}, {"Ctrl+G", 0x07, false, false}, {"0x1F", 0x1F, false, false},
      {"░", 0xB0, false, false},      {"│", 0xB3, false, false},      {"═", 0xCD, false, false},
      {"█", 0xDB, false, false},      {"ß", 0xE1, false, false},      {"±", 0xF1, false, false},
      {"0xFF", 0xFF, false, false},
  };
  // Code page 437 from 128 to 175, in order: a text takes each of them.
  const std::string glifos = "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»";
  int k = 128;
  for (std::size_t i = 0; i < glifos.size(); ++k) {
    std::size_t j = i + 1;
    while (j < glifos.size() && (static_cast<unsigned char>(glifos[j]) & 0xC0) == 0x80) ++j;
    cases.push_back({glifos.substr(i, j - i), static_cast<unsigned char>(k), true, false});
    i = j;
  }
  ASSERT_EQ(k, 176);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.que + " (" + std::to_string(c.k) + ")");
    const auto teclea = [&] { hl.key(c.k < 128 ? keys::scanOf('Q') : 0, c.k); };
    const auto con = [&](const std::string& antes, bool guarda) {
      return guarda ? antes + static_cast<char>(c.k) : antes;
    };
    hl.beeps = 0;
    a1[0] = a2[0] = '\0';
    Guion({[&] {
             Escribe("x");
             teclea();
           },
           [&] {
             ExpectFoco(23, 11, con("x", c.texto));
             EXPECT_EQ(Dlg()->Contenido[plat::cellOffset(4, 6)], c.texto ? c.k : ' ');
             Tecla(teclado::kEnter);
           }});
    EXPECT_EQ(Nombre(), 1);
    EXPECT_EQ(std::string(a1), con("x", c.texto));

    std::strcpy(a1, "c");
    std::strcpy(a2, "d");
    Guion({[&] {
             Escribe("1");  // the price has the focus
             teclea();
           },
           [&] {
             ExpectFoco(25, 15, con("1", c.numero));
             Tecla(teclado::kTab);
             Escribe("2");
             teclea();
           },
           [&] {
             ExpectFoco(52, 15, con("2", c.numero));
             Tecla(teclado::kEsc);
           }});
    EXPECT_EQ(Factura(), 0);
    EXPECT_TRUE(GuionAcabado());
    EXPECT_EQ(hl.beeps, 0);
  }
}

// A Spanish letter is one of the forty characters a text takes, and one
// Backspace takes it back.
TEST_F(Formulario, ASpanishLetterIsOneOfTheForty) {
  const std::string a39(39, 'a');
  Guion({[&] {
           Escribe(a39);
           hl.key(0, 0xA4);  // ñ: the fortieth
           hl.key(0, 0xA5);  // Ñ: one too many
           Escribe("z");
         },
         [&] {
           EXPECT_EQ(hl.beeps, 2);
           ExpectFoco(23, 11, a39 + glifos::Cp437("ñ"));
           Tecla(teclado::kBorra);
         },
         [&] {
           ExpectFoco(23, 11, a39);
           ExpectCells(scr(), 62, 11, " ", A(WHITE, BLUE));
           hl.key(0, 0xA5);
           Tecla(teclado::kEnter);
         }});
  EXPECT_EQ(Nombre(), 1);
  EXPECT_EQ(std::string(a1), a39 + glifos::Cp437("Ñ"));
  EXPECT_EQ(hl.beeps, 2);
}

// The running total: price times quantity, written as money.
TEST_F(Formulario, TheRunningTotal) {
  struct Case {
    const char* precio;
    const char* cantidad;
    const char* total;
  };
  const Case cases[] = {
      {"1.5", "3", "4.50"},
      {"0.05", "2", ".10"},
      {"10", "0", "0.00"},
      {"10", "", "0.00"},
      {"", "7", "0.00"},
      {"0.05", "1", ".05"},
      {"0.01", "9", ".09"},
      {"1.15", "1", "1.15"},
      {"0.29", "100", "29.00"},
      {"2", "2.5", "4.00"},
      {"123.45", "100", "12345.00"},
      {".5", "1", ".50"},
      {"42949672.95", "1", "42949672.95"},
      {"99999999999", "32767", "3276699999967233.00"},
  };
  for (const Case& c : cases) {
    Guion({[&] { TecleaFactura(c.precio, c.cantidad); },
           [&] {
             std::string total = c.total;
             if (total.size() < 15) total += std::string(15 - total.size(), ' ');
             ExpectCells(scr(), 33, 17, total, A(CYAN, BLUE));
             Tecla(teclado::kEsc);
           }});
    EXPECT_EQ(Factura(), 0) << c.precio << " x " << c.cantidad;
  }
}

// However long the running total grows it stays inside the form: past
// its box over the form's own background up to the frame, as asterisks
// when even that is too short; a shorter total leaves nothing of a longer
// one behind, and the desktop is as it was once the form is gone.
TEST_F(Formulario, TheRunningTotalStaysInsideTheForm) {
  struct Case {
    const char* precio;
    const char* cantidad;
    std::string total;
  };
  const Case cases[] = {
      {"999999999999999999999999", "99999999999", std::string(32, '*')},  // 38 characters
      {"1.5", "3", "4.50"},
      {"99999999999", "32767", "3276699999967233.00"},
      {"99999999999999999999.99", "1000000000", "99999999999999999999990000000.00"},  // 32
      {"99999999999999999999.99", "10000000000", std::string(32, '*')},               // 33
      {"0.05", "2", ".10"},
  };
  const int fila = 17, desde = 33, caja = 47, marco = 65;  // on the screen
  unsigned char marcoAntes = 0;
  // The price and the quantity typed afresh; the focus ends on the quantity.
  const auto teclea = [&](const Case& c) {
    for (int i = 0; i < 24; ++i) Tecla(teclado::kBorra);
    Escribe(c.precio);
    Tecla(teclado::kTab);
    for (int i = 0; i < 11; ++i) Tecla(teclado::kBorra);
    Escribe(c.cantidad);
  };
  const auto mira = [&](const Case& c) {
    SCOPED_TRACE(std::string(c.precio) + " x " + c.cantidad);
    EXPECT_EQ(Texto(fila, desde, marco - 1), c.total + std::string(32 - c.total.size(), ' '));
    for (int x = desde; x < marco; ++x) {
      const bool texto = x < desde + static_cast<int>(c.total.size());
      EXPECT_EQ(hl.attr(x, fila) >> 4, texto || x <= caja ? BLUE : LIGHTGRAY) << x;
      if (texto) {
        EXPECT_EQ(hl.attr(x, fila), A(CYAN, BLUE)) << x;
      }
    }
    EXPECT_EQ(hl.ch(marco, fila), marcoAntes);
  };
  std::vector<Paso> pasos = {[&] {
    marcoAntes = hl.ch(marco, fila);
    TecleaFactura();
    teclea(cases[0]);
  }};
  for (std::size_t i = 1; i <= std::size(cases); ++i)
    pasos.push_back([&, i] {
      mira(cases[i - 1]);
      if (i == std::size(cases)) return Tecla(teclado::kEsc);
      for (int t = 0; t < 3; ++t) Tecla(teclado::kTab);  // from the quantity round to the price
      teclea(cases[i]);
    });
  Guion(pasos);
  EXPECT_EQ(Factura(), 0);
  EXPECT_TRUE(GuionAcabado());
  ExpectCerrado();
}

// Amounts that do not fit keep the form open, with a beep and the focus
// on the field to correct; those that fit are written back exactly.
TEST_F(Formulario, AmountsThatDoNotFit) {
  struct Case {
    const char* precio;
    const char* cantidad;
    int foco;  // 0: accepted
    std::uint32_t centavos;
    int unidades;
  };
  const Case cases[] = {
      {"42949672.95", "1", 0, 4294967295u, 1},
      {"42949672.96", "1", 3, 0, 0},
      {"1", "32767", 0, 100, 32767},
      {"1", "32768", 4, 0, 0},
      {"1", "99999999999", 4, 0, 0},
      {"4294.97", "10000", 4, 0, 0},
      {"4294.96", "10000", 0, 429496, 10000},
      {"12.5", "0", 0, 1250, 0},
      {"0.125", "1", 0, 12, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.precio) + " x " + c.cantidad);
    hl.beeps = 0;
    a1[0] = a2[0] = '\0';
    a3 = 0;
    a4 = 0;
    std::vector<Paso> pasos = {[&] {
      TecleaFactura(c.precio, c.cantidad);
      Tecla(teclado::kTab);  // the focus leaves the amounts
      Tecla(teclado::kEnter);
    }};
    if (c.foco != 0)
      pasos.push_back([&] {
        EXPECT_EQ(hl.beeps, 1) << c.precio << " x " << c.cantidad;
        if (c.foco == 3) ExpectFoco(25, 15, c.precio);
        if (c.foco == 4) ExpectFoco(52, 15, c.cantidad);
        Tecla(teclado::kEsc);
      });
    Guion(pasos);
    EXPECT_EQ(Factura(), c.foco == 0 ? 1 : 0) << c.precio << " x " << c.cantidad;
    EXPECT_TRUE(GuionAcabado());
    EXPECT_EQ(a3, c.centavos);
    EXPECT_EQ(a4, c.unidades);
  }
}

// Spanish writes the decimal point as a comma: in the price and the
// quantity it is read exactly as a point, for the running total and for
// what is stored, and the field shows it as typed. A number takes one
// decimal point, a point or a comma, and the price two digits after it: a
// second point, or a third decimal in the price, is refused with a beep
// and not taken, and typing goes on after it. Backspace takes a point
// back, and another may then be typed. The quantity keeps any decimals
// (and drops them).
TEST_F(Formulario, TheDecimalPointOrCommaOnceAndTwoDecimalsInThePrice) {
  struct Case {
    const char* precio;
    const char* cantidad;
    const char* total;
    std::uint32_t centavos;
    int unidades;
    int pitidos = 0;
    // What the fields show, when not what was typed.
    const char* precioVisto = nullptr;
    const char* cantidadVista = nullptr;
  };
  const Case cases[] = {
      {"2,50", "4", "10.00", 250, 4},
      {"2,5", "4", "10.00", 250, 4},
      {"0,05", "2", ".10", 5, 2},
      {",5", "1", ".50", 50, 1},
      {"2,50", "2,5", "5.00", 250, 2},  // a quantity's fraction is dropped, as after a point
      {"3", "2,9", "6.00", 300, 2},
      {"42949672,95", "1", "42949672.95", 4294967295u, 1},
      {"2", "1.999", "2.00", 200, 1},
      {"1.5\b\b.25", "1", "1.25", 125, 1, 0, "1.25"},
      {"1.234,56", "1", "1.23", 123, 1, 4, "1.23"},
      {"1,555", "1", "1.55", 155, 1, 1, "1,55"},
      {"1,125", "1", "1.12", 112, 1, 1, "1,12"},
      {"0.125", "1", ".12", 12, 1, 1, "0.12"},
      {"1,2.3", "1", "1.23", 123, 1, 1, "1,23"},
      {"1.2,3", "1", "1.23", 123, 1, 1, "1.23"},
      {"1.2.3", "1", "1.23", 123, 1, 1, "1.23"},
      {".5.", "2", "1.00", 50, 2, 1, ".5"},
      {"2,50", "2,5,1", "5.00", 250, 2, 1, nullptr, "2,51"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.precio) + " x " + c.cantidad);
    const std::string precio = c.precioVisto != nullptr ? c.precioVisto : c.precio;
    const std::string cantidad = c.cantidadVista != nullptr ? c.cantidadVista : c.cantidad;
    a1[0] = a2[0] = '\0';
    a3 = 0;
    a4 = 0;
    hl.beeps = 0;
    Guion({[&] { TecleaFactura(c.precio, c.cantidad); },
           [&] {
             ExpectFoco(52, 15, cantidad);
             ExpectCells(scr(), 25, 15, precio, A(LIGHTGRAY, BLUE));
             ExpectCells(scr(), 25 + static_cast<int>(precio.size()), 15, " ", A(WHITE, BLUE));
             std::string total = c.total;
             total += std::string(15 - total.size(), ' ');
             ExpectCells(scr(), 33, 17, total, A(CYAN, BLUE));
             EXPECT_EQ(hl.beeps, c.pitidos);
             Tecla(teclado::kEnter);
           }});
    EXPECT_EQ(Factura(), 1);
    EXPECT_TRUE(GuionAcabado());
    EXPECT_EQ(a3, c.centavos);
    EXPECT_EQ(a4, c.unidades);
  }
}

// Alt with the buttons' letters accepts or cancels; no other Alt key does
// anything.
TEST_F(Formulario, AltKeys) {
  Guion({[&] {
           Escribe("Ana");
           Tecla(keys::scanOf('X'), 0, true);  // Alt+X
           Tecla(keys::scanOf('D'), 0, true);  // Alt+D
         },
         [&] {
           ASSERT_NE(Dlg(), nullptr);
           ExpectFoco(23, 11, "Ana");
           Tecla(keys::scanOf('A'), 0, true);  // Alt+A
         }});
  EXPECT_EQ(Nombre(), 1);
  EXPECT_STREQ(a1, "Ana");
  Guion({[&] {
    Escribe("Eva");
    Tecla(keys::scanOf('C'), 0, true);  // Alt+C
  }});
  EXPECT_EQ(Nombre(), 0);
  EXPECT_STREQ(a1, "Ana");
}

// The mouse: a press on a field's zone gives it the focus (shown at the
// release); a press on "&Cancelar" slid to "&Aceptar" accepts; a release
// off both buttons does nothing.
TEST_F(Formulario, TheMouseOnFieldsAndButtons) {
  std::strcpy(a1, "Perez");
  Guion({[&] {
           ExpectFoco(23, 14, "");
           Raton(64, 11, true);  // the last column of field 1's zone
         },
         [&] {
           ExpectCells(scr(), 23, 11, "Perez", A(LIGHTGRAY, BLUE));  // no focus while held
           EXPECT_EQ(hl.cursorX, 0);
           Raton(64, 11, false);
         },
         [&] {
           ExpectFoco(23, 11, "Perez");
           Raton(65, 14, true);  // past field 2's zone
           Raton(65, 14, false);
         },
         [&] {
           ExpectFoco(23, 11, "Perez");
           Raton(22, 14, true);
           Raton(22, 14, false);
         },
         [&] {
           ExpectFoco(23, 14, "");
           Escribe("Reforma 1");
           Raton(48, 16, true);
         },
         [&] {
           ExpectCells(scr(), 47, 16, " Cancelar ", A(WHITE, GREEN));
           Raton(33, 16, true);
         },
         [&] {
           ExpectCells(scr(), 46, 16, " ", A(BLACK, GREEN));
           ExpectCells(scr(), 31, 16, " Aceptar ", A(WHITE, GREEN));
           Raton(33, 17, true);
         },
         [&] {
           ExpectCells(scr(), 30, 16, " ", A(BLACK, GREEN));
           Raton(33, 17, false);
         },
         [&] {
           ASSERT_NE(Dlg(), nullptr);
           Raton(48, 16, true);
           Raton(33, 16, true);
           Raton(33, 16, false);
         }});
  EXPECT_EQ(Cliente(), 1);
  EXPECT_TRUE(GuionAcabado());
  EXPECT_STREQ(a1, "Perez");
  EXPECT_STREQ(a2, "Reforma 1");
}

// A release on "&Cancelar" cancels; the close box cancels at the press.
TEST_F(Formulario, CancelByButtonAndByCloseBox) {
  Guion({[&] {
    Escribe("Ana");
    Raton(48, 16, true);
    Raton(48, 16, false);
  }});
  EXPECT_EQ(Nombre(), 0);
  Guion({[&] {
    Escribe("Ana");
    Raton(23, 5, true);
  }});
  EXPECT_EQ(Nombre(), 0);
  EXPECT_STREQ(a1, "");
}

// Dragged by its title bar the form follows the pointer to its clamps; the
// repainted fields show unhighlighted until the release draws the focus
// again, with the cursor at its new place.
TEST_F(Formulario, DraggingTheForm) {
  Guion(
      {[&] { Escribe("Ana"); },
       [&] {
         Raton(40, 5, true);
         Raton(80, 25, true);
       },
       [&] {
         EXPECT_EQ(RectOf(*Dlg()), (Rect{33, 10, 48, 15}));
         EXPECT_EQ(Dlg()->bMoving, 1);
         ExpectCells(scr(), 36, 16, "Ana", A(LIGHTGRAY, BLUE));
         Raton(80, 25, false);
       },
       [&] {
         EXPECT_EQ(Dlg()->bMoving, 0);
         ExpectFoco(36, 16, "Ana");
         Raton(1, 1, true);
         Raton(1, 1, false);
       },
       [&] {
         EXPECT_EQ(RectOf(*Dlg()), (Rect{33, 10, 48, 15}));  // a press off the title moves nothing
         Raton(53, 10, true);
         Raton(1, 1, true);
         Raton(1, 1, false);
       },
       [&] {
         EXPECT_EQ(RectOf(*Dlg()), (Rect{1, 2, 48, 15}));
         ExpectFoco(4, 8, "Ana");
         Tecla(teclado::kEnter);
       }});
  EXPECT_EQ(Nombre(), 1);
  EXPECT_TRUE(ScreenNow().LooksLike(reposo, 2, 24));
}

}  // namespace
