// arboles in a real terminal, used as a person uses it: clients and
// invoices made through its forms, its lists (the client list scrolled by
// the wheel), one client's invoices, the print-out, a rename, every message
// it refuses with, the About box and its hidden zone, and the closing lines.
#include <cstdio>
#include <cstdlib>

#include "programs.h"

namespace e2e {
namespace {

class Arboles : public ::testing::Test {
 protected:
  void SetUp() override { start({.program = "arboles", .clock = kTestClock}); }
  void start(Options o) {
    term.reset();
    const bool utf8 = o.locale.find("UTF-8") != std::string::npos;
    term = std::make_unique<Term>(std::move(o));
    // The start check reads the bar's UTF-8 glyphs; elsewhere its words do.
    ASSERT_TRUE(utf8 ? waitStarted(t(), "arboles") : waitShown(t(), "Facturas"));
  }
  Term& t() { return *term; }

  // Types each text into the form's focused field, Tab between them, and
  // Enter; done when the form with `caption` is gone.
  ::testing::AssertionResult fill(const std::string& caption, std::vector<std::string> texts) {
    if (auto r = waitShown(t(), caption); !r) return r;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (i > 0) t().key(Key::Tab);
      t().type(texts[i]);
    }
    t().key(Key::Enter);
    return waitShown(t(), caption, false);
  }
  // A message box with its lines in yellow on red, closed by Enter.
  ::testing::AssertionResult message(const std::string& title, const std::string& a,
                                     const std::string& b = "") {
    const int sum = b.empty() ? 0 : 1;
    const int x = 20 + 20 - static_cast<int>(a.size()) / 2 - 1;
    const int y = 7 - sum + 2;
    auto shown = t().waitUntil(
        allOf([&] { return t().textProblem(21, 7 - sum, "\u2500[\u25A0]\u2500 " + title + " "); },
              [&] { return t().textProblem(x, y, a); },
              [&] { return b.empty() ? "" : t().textProblem(x, y + 1, b); },
              [&] { return cellProblem(t(), x, y, 14, 4); },
              [&] { return t().textProblem(35, 11, "Aceptar"); }));
    if (!shown) return shown;
    t().key(Key::Enter);
    return waitShown(t(), a, false);
  }

  std::unique_ptr<Term> term;
};

// Clients, invoices and every list, from the start screen to the closing
// lines.
TEST_F(Arboles, ASessionThroughEveryMenu) {
  EXPECT_EQ(desktopProblem(t()), "");
  EXPECT_TRUE(t().waitFor("the clock", [&] { return t().text(4, 25, 1) == ":"; }));

  ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
  ASSERT_TRUE(fill("Crear un nuevo cliente...", {"Perez", "Calle 5"}));
  ASSERT_TRUE(t().waitForText(1, 2,
                              "\u2554\u2550[\u25A0]\u2550"
                              "1\u2550 Clientes \u2550"));
  ASSERT_TRUE(
      t().waitForText(1, 3,
                      "\u2551Nombre                        | Numero  | Direccion                | "
                      "Facturas \u2551"));
  ASSERT_TRUE(t().waitForText(
      1, 5,
      "\u2551Perez                         | 1       | Calle 5                  | 0 "
      "       \u2551"));
  EXPECT_EQ(cellProblem(t(), 2, 5, 14, 1), "");   // the name in yellow
  EXPECT_EQ(cellProblem(t(), 34, 5, 11, 1), "");  // the number in light cyan
  ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
  ASSERT_TRUE(fill("Crear un nuevo cliente...", {"Alba", "Norte 1"}));
  ASSERT_TRUE(t().waitForText(1, 5, "\u2551Alba "));
  ASSERT_TRUE(t().waitForText(1, 6, "\u2551Perez "));

  // An invoice for a name not yet a client: the new client's form first.
  ASSERT_TRUE(choose(t(), 'f', "Buscar factura", 'c'));
  ASSERT_TRUE(fill("Crear nueva factura...", {"Zoe"}));
  ASSERT_TRUE(t().waitForText(22, 7, "El cliente especificado no existe."));
  ASSERT_TRUE(t().waitForText(22, 8, "Creando cliente numero: 3"));
  ASSERT_TRUE(fill("Crear un nuevo cliente...", {"Sur 9"}));
  ASSERT_TRUE(t().waitForText(22, 6, "Factura Numero: 1"));
  ASSERT_TRUE(fill("Nueva factura...", {"T-1", "Tornillo", "1.50", "3"}));
  ASSERT_TRUE(t().waitForText(1, 13,
                              "\u2554\u2550[\u25A0]\u2550"
                              "2\u2550 Facturas \u2550"));
  ASSERT_TRUE(
      t().waitForText(1, 15,
                      "\u2551-Zoe---+---------+------------------------------+------------+-----+-"
                      "---------\u2551"));
  ASSERT_TRUE(t().waitForText(1, 16,
                              "\u2551"
                              "1      | T-1     | Tornillo                     | " +
                                  kTestDay + " | 3   | 4.50     \u2551"));
  EXPECT_EQ(cellProblem(t(), 71, 16, 12, 1), "");  // the amount in light red

  // Two invoices for Perez, then the first of them removed.
  for (const char* precio : {"2", ".05"}) {
    ASSERT_TRUE(choose(t(), 'f', "Buscar factura", 'c'));
    ASSERT_TRUE(fill("Crear nueva factura...", {"Perez"}));
    ASSERT_TRUE(fill("Nueva factura...", {"K", "Clavo", precio, "1"}));
  }
  ASSERT_TRUE(t().waitForText(1, 15, "\u2551-Perez-+"));
  ASSERT_TRUE(t().waitForText(1, 17,
                              "\u2551"
                              "3      | K       | Clavo "));
  ASSERT_TRUE(t().waitForText(1, 18, "\u2551-Zoe---+"));
  ASSERT_TRUE(choose(t(), 'f', "Buscar factura", 'o'));
  ASSERT_TRUE(fill("Localizar factura...", {"2"}));
  ASSERT_TRUE(t().waitForText(1, 16,
                              "\u2551"
                              "3      | K       | Clavo                        | " +
                                  kTestDay + " | 1   | .05      \u2551"));
  ASSERT_TRUE(t().waitForText(1, 17, "\u2551-Zoe---+"));
  ASSERT_TRUE(t().waitForText(1, 18,
                              "\u2551"
                              "1      | T-1 "));
  ASSERT_TRUE(t().waitForText(1, 19, "\u2551    "));

  // One client's invoices, then the print-out of one.
  ASSERT_TRUE(choose(t(), 'f', "Buscar factura", 'i'));
  ASSERT_TRUE(fill("Localizar cliente...", {"Zoe"}));
  ASSERT_TRUE(t().waitForText(1, 2, "\u2554\u2550[\u25A0]\u2550 Facturas de: Zoe \u2550"));
  ASSERT_TRUE(t().waitForText(1, 3,
                              "\u2551"
                              "1      | T-1     | " +
                                  kTestDay + " | 4.50     "));
  ASSERT_TRUE(choose(t(), 'f', "Buscar factura", 'b'));
  ASSERT_TRUE(fill("Localizar factura...", {"1"}));
  ASSERT_TRUE(t().waitForText(5, 2, "\u2554\u2550[\u25A0]\u2550 Factura de la empresa X \u2550"));
  ASSERT_TRUE(t().waitForText(6, 3, " Cliente:" + std::string(34, ' ') + "Factura No.: 1 "));
  ASSERT_TRUE(t().waitForText(6, 4, "  Zoe" + std::string(44, ' ') + "Fecha: " + kTestDay));
  ASSERT_TRUE(t().waitForText(6, 9,
                              "\u2502"
                              "3   \u2502T-1      \u2502Tornillo                      \u2502"
                              "1.50 "
                              "    \u2502"
                              "4.50      \u2502"));
  ASSERT_TRUE(t().waitForText(52, 21, "Total: 4.50"));

  // Alba renamed Zulu: the list shows the client after Perez, its number kept.
  ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'o'));
  ASSERT_TRUE(fill("Localizar cliente...", {"Alba"}));
  ASSERT_TRUE(waitShown(t(), "Modificando cliente numero: 2"));
  for (int i = 0; i < 4; ++i) t().key(Key::Backspace);
  ASSERT_TRUE(fill("Consultar o modificar un", {"Zulu"}));
  ASSERT_TRUE(choose(t(), 'v', "Cerrar Todas", 'l'));
  ASSERT_TRUE(t().waitForText(1, 5, "\u2551Perez                         | 1 "));
  ASSERT_TRUE(t().waitForText(1, 6, "\u2551Zoe                           | 3 "));
  ASSERT_TRUE(t().waitForText(1, 7, "\u2551Zulu                          | 2 "));

  // The About box, and its hidden zone once zoomed.
  t().key(Key::F1);
  ASSERT_TRUE(waitShown(t(), "Arboles binarios y listas"));
  EXPECT_FALSE(find(t(), "Zona escondida"));
  t().key(Key::F5);
  ASSERT_TRUE(t().waitForText(5, 15, "Zona escondida de la ventana :)"));
  t().key(Key::Esc);
  ASSERT_TRUE(waitShown(t(), "Zona escondida", false));
  EXPECT_EQ(t().bells(), 0);

  std::string after;
  ASSERT_TRUE(leavesByAltX(t(), after));
  EXPECT_TRUE(contains(after, "\n  Arboles binarios y listas.\r\n")) << escaped(after);
  EXPECT_TRUE(contains(after, "\n  Estructuras de Datos   Diciembre - 1998.\r\n"));
}

// Every refusal, each in its message box, where the user meets it.
TEST_F(Arboles, EveryMessageItRefusesWith) {
  ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
  ASSERT_TRUE(fill("Crear un nuevo cliente...", {"Perez", "Calle 5"}));
  ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
  ASSERT_TRUE(fill("Crear un nuevo cliente...", {"Alba", "Norte 1"}));

  ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
  ASSERT_TRUE(fill("Crear un nuevo cliente...", {"Perez", "Otra"}));
  ASSERT_TRUE(message("AVISO!", "Cliente ya existente."));

  // The new client's name edited into Alba's on the way to an invoice.
  ASSERT_TRUE(choose(t(), 'f', "Buscar factura", 'c'));
  ASSERT_TRUE(fill("Crear nueva factura...", {"Zoe"}));
  ASSERT_TRUE(waitShown(t(), "Creando cliente numero: 3"));
  t().key(Key::Tab);
  for (int i = 0; i < 3; ++i) t().key(Key::Backspace);
  ASSERT_TRUE(fill("Crear un nuevo cliente...", {"Alba", "Sur 9"}));
  ASSERT_TRUE(message("AVISO!", "Cliente ya existente,", "Omitiendo direccion."));
  ASSERT_TRUE(fill("Nueva factura...", {"K", "Clavo", "1", "1"}));

  struct Case {
    char item;
    const char* form;
    const char* typed;
    const char* title;
    const char* a;
    const char* b;
  };
  const Case cases[] = {
      {'o', "Localizar factura...", "0", "ERROR!", "Numero de factura no valido.", ""},
      {'b', "Localizar factura...", "65537", "ERROR!", "Numero de factura no valido.", ""},
      {'b', "Localizar factura...", "7", "ERROR!", "Numero de factura no existente.", ""},
      {'i', "Localizar cliente...", "Nadie", "AVISO!", "El cliente especificado no existe.",
       "Verifique el nombre."},
      {'i', "Localizar cliente...", "Perez", "AVISO!", "No existen facturas del",
       "cliente especificado."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(choose(t(), 'f', "Buscar factura", c.item));
    ASSERT_TRUE(fill(c.form, {c.typed}));
    ASSERT_TRUE(message(c.title, c.a, c.b));
  }

  ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'o'));
  ASSERT_TRUE(fill("Localizar cliente...", {"Alba"}));
  ASSERT_TRUE(waitShown(t(), "Modificando cliente numero: 2"));
  for (int i = 0; i < 4; ++i) t().key(Key::Backspace);
  ASSERT_TRUE(fill("Consultar o modificar un", {"Perez"}));
  ASSERT_TRUE(message("AVISO!", "El cliente especificado", "no es el correcto."));
  EXPECT_EQ(t().bells(), 8);  // one a message

  t().alt('x');
  EXPECT_TRUE(t().exitsWith(0));
  EXPECT_TRUE(t().terminalRestored());
}

// Names and addresses with Spanish letters, typed as UTF-8, are listed as
// typed and in byte order ("Ñandú" after "Zoe"). In the C locale those
// letters cannot be typed: they are dropped, and nothing else breaks.
TEST_F(Arboles, SpanishLettersInNamesAndAddresses) {
  struct Case {
    const char* locale;
    std::vector<std::string> rows;  // names from column 2, addresses from 44
  };
  const Case cases[] = {
      {"C.UTF-8", {"Mu\u00f1oz", "Sur 2", "Zoe", "Norte 1", "\u00d1and\u00fa", "Pe\u00f1a 5"}},
      {"C", {"Muoz", "Sur 2", "Zoe", "Norte 1", "and", "Pea 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    start({.program = "arboles", .locale = c.locale});
    for (const auto& [nombre, addr] :
         {std::pair{"Zoe", "Norte 1"}, std::pair{"\u00d1and\u00fa", "Pe\u00f1a 5"},
          std::pair{"Mu\u00f1oz", "Sur 2"}}) {
      ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
      ASSERT_TRUE(fill("Crear un nuevo cliente...", {nombre, addr}));
    }
    for (int i = 0; i < 3; ++i) {
      const std::string& nombre = c.rows[static_cast<std::size_t>(2 * i)];
      ASSERT_TRUE(t().waitForText(2, 5 + i, nombre + " "));
      ASSERT_TRUE(t().waitForText(44, 5 + i, c.rows[static_cast<std::size_t>(2 * i + 1)] + " "));
    }
    EXPECT_EQ(t().bells(), 0);
    t().alt('x');
    EXPECT_TRUE(t().exitsWith(0));
    EXPECT_TRUE(t().terminalRestored());
  }
}

// Spanish writes "2,50": the comma typed into the price is its decimal
// point, for the running total and for the invoice stored.
TEST_F(Arboles, ADecimalCommaInThePrice) {
  ASSERT_TRUE(choose(t(), 'f', "Lista facturas", 'c'));
  ASSERT_TRUE(fill("Crear nueva factura...", {"Perez"}));
  ASSERT_TRUE(fill("Crear un nuevo cliente...", {"Calle 5"}));
  ASSERT_TRUE(waitShown(t(), "Nueva factura..."));
  for (const char* texto : {"K-1", "Kilo", "2,50", "4"}) {
    t().type(texto);
    t().key(Key::Tab);
  }
  ASSERT_TRUE(t().waitForText(25, 15, "2,50"));
  ASSERT_TRUE(t().waitForText(33, 17, "10.00 "));
  t().key(Key::Enter);
  ASSERT_TRUE(waitShown(t(), "Nueva factura...", false));
  ASSERT_TRUE(t().waitForText(2, 16, "1      | K-1     | Kilo"));
  ASSERT_TRUE(t().waitForText(65, 16, "4   | 10.00 "));
  EXPECT_EQ(t().bells(), 0);
  t().alt('x');
  EXPECT_TRUE(t().exitsWith(0));
}

// A single-byte locale made for the test (ISO 8859-1, Spanish); empty when
// this machine cannot make one.
std::string latin1Locales() {
  static const std::string dir = [] {
    const std::string d = ::testing::TempDir() + "arboles_locales";
    const std::string cmd = "mkdir -p '" + d + "' && localedef -i es_ES -f ISO-8859-1 '" + d +
                            "/es_ES.ISO-8859-1' >/dev/null 2>&1";
    [[maybe_unused]] const int r = std::system(cmd.c_str());
    return std::system(("test -d '" + d + "/es_ES.ISO-8859-1'").c_str()) == 0 ? d : std::string();
  }();
  return dir;
}

// Á, Í, Ó and Ú are not in code page 437: typed, in UTF-8 or in a
// single-byte locale, they are their plain letters, so "Álvarez" is stored,
// listed and found as "Alvarez", not as "lvarez".
TEST_F(Arboles, AccentedCapitalsTakeTheirPlainLetters) {
  struct Case {
    Options o;
    std::string nombre, addr;  // as the terminal sends them
  };
  std::vector<Case> cases = {{{.program = "arboles"}, "\u00c1lvarez \u00d3scar", "\u00daltima 1"}};
  if (const std::string dir = latin1Locales(); !dir.empty()) {
    cases.push_back(
        {{.program = "arboles", .locale = "es_ES.ISO-8859-1", .env = {{"LOCPATH", dir}}},
         "\xc1lvarez \xd3scar",
         "\xdaltima 1"});
  }
  for (Case& c : cases) {
    SCOPED_TRACE(c.o.locale);
    start(c.o);
    ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
    ASSERT_TRUE(fill("Crear un nuevo cliente...", {c.nombre, c.addr}));
    ASSERT_TRUE(t().waitForText(2, 5, "Alvarez Oscar "));
    ASSERT_TRUE(t().waitForText(44, 5, "Ultima 1 "));
    // Found by the name typed either way.
    ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'o'));
    ASSERT_TRUE(fill("Localizar cliente...", {"Alvarez Oscar"}));
    ASSERT_TRUE(waitShown(t(), "Modificando cliente numero: 1"));
    t().key(Key::Esc);
    ASSERT_TRUE(waitShown(t(), "Modificando cliente numero: 1", false));
    ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'o'));
    ASSERT_TRUE(fill("Localizar cliente...", {c.nombre}));
    ASSERT_TRUE(waitShown(t(), "Modificando cliente numero: 1"));
    t().key(Key::Esc);
    ASSERT_TRUE(waitShown(t(), "Modificando cliente numero: 1", false));
    EXPECT_EQ(t().bells(), 0);
    t().alt('x');
    EXPECT_TRUE(t().exitsWith(0));
  }
}

// While the terminal is too small the notice hides the form: Enter typed
// then accepts nothing (one bell says it was dropped), and the form comes
// back as it was once the terminal is large enough.
TEST_F(Arboles, EnterBehindTheTooSmallNoticeAcceptsNothing) {
  ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
  ASSERT_TRUE(waitShown(t(), "Crear un nuevo cliente..."));
  t().type("Zoe");
  t().key(Key::Tab);
  t().type("Norte 1");
  ASSERT_TRUE(t().waitForText(23, 14, "Norte 1"));
  t().resize(70, 20);
  ASSERT_TRUE(t().waitUntil([&] { return noticeProblem(t()); }));
  t().send("\r");
  ASSERT_TRUE(t().waitFor("a bell", [&] { return t().bells() == 1; }));
  t().send("\x1b\x1b");  // nor does Esc cancel it
  ASSERT_TRUE(t().waitFor("another bell", [&] { return t().bells() == 2; }));
  ASSERT_TRUE(t().waitIdle());
  t().resize(80, 25);
  ASSERT_TRUE(waitShown(t(), "Crear un nuevo cliente..."));
  ASSERT_TRUE(t().waitForText(23, 11, "Zoe "));
  ASSERT_TRUE(t().waitForText(23, 14, "Norte 1"));
  t().key(Key::Enter);
  ASSERT_TRUE(waitShown(t(), "Crear un nuevo cliente...", false));
  ASSERT_TRUE(t().waitForText(2, 5, "Zoe "));
  EXPECT_EQ(t().bells(), 2);
  t().alt('x');
  EXPECT_TRUE(t().exitsWith(0));
}

// A paste of 100 KB into a full field: every character is refused, and the
// terminal rings at most once a frame, not once a character. The frames of
// a burst are at least 50 ms apart, so far fewer than a thousand come.
TEST_F(Arboles, APasteIntoAFullFieldRingsOnceAFrame) {
  ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
  ASSERT_TRUE(waitShown(t(), "Crear un nuevo cliente..."));
  const std::string cuarenta(40, 'x');
  t().type(cuarenta);
  ASSERT_TRUE(t().waitForText(23, 11, cuarenta));
  ASSERT_TRUE(t().waitIdle());
  ASSERT_EQ(t().bells(), 0);
  t().send(std::string(100 * 1024, 'y'));
  ASSERT_TRUE(t().waitIdle(300ms, 60s));
  const int bells = t().bells();
  std::printf("[ figures  ] bells for a 100 KB paste into a full field: %d\n", bells);
  EXPECT_GE(bells, 1);
  EXPECT_LT(bells, 1000);
  EXPECT_TRUE(t().waitForText(23, 11, cuarenta + " "));
  t().key(Key::Esc);
  ASSERT_TRUE(waitShown(t(), "Crear un nuevo cliente...", false));
  t().alt('x');
  EXPECT_TRUE(t().exitsWith(0));
}

// The wheel turned over the client list scrolls it three rows a notch, with
// modifiers too, up to its last client and back; nothing rings, and the
// terminal comes back as it was.
TEST_F(Arboles, TheWheelScrollsTheClientListThreeRowsANotch) {
  const std::vector<std::string> nombres = {"Ana", "Bea",  "Ciro", "Dora", "Eva",  "Fito",
                                            "Gil", "Hugo", "Ines", "Juan", "Kike", "Luz"};
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
    ASSERT_TRUE(fill("Crear un nuevo cliente...", {nombres[i], "Sur " + std::to_string(i + 1)}));
  }
  ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'l'));
  // The list shows seven clients, on rows 5 to 11, from the `n`-th on.
  const auto from = [&](std::size_t n) {
    return [this, n, &nombres] {
      for (std::size_t r = 0; r < 7; ++r) {
        const std::string want =
            "\u2551" + nombres[n + r] + std::string(30 - nombres[n + r].size(), ' ') + "| ";
        if (std::string p = t().textProblem(1, 5 + static_cast<int>(r), want); !p.empty())
          return "row " + std::to_string(5 + r) + ": " + p;
      }
      return std::string();
    };
  };
  ASSERT_TRUE(t().waitUntil(from(0)));
  t().wheel(30, 8, 1);
  EXPECT_TRUE(t().waitUntil(from(3)));
  t().wheel(30, 8, -1, kCtrl);
  EXPECT_TRUE(t().waitUntil(from(0)));
  t().wheel(30, 8, 1, kShift | kAlt);
  t().wheel(30, 8, 2);
  EXPECT_TRUE(t().waitUntil(from(5))) << "at the end: Luz on the last row";
  t().wheel(40, 5, -1);
  EXPECT_TRUE(t().waitUntil(from(2)));
  t().wheel(40, 11, -5);
  EXPECT_TRUE(t().waitUntil(from(0)));
  ASSERT_TRUE(t().waitIdle());
  EXPECT_EQ(t().bells(), 0);
  t().alt('x');
  EXPECT_TRUE(t().exitsWith(0));
  EXPECT_TRUE(t().terminalRestored());
}

// F8 in a real terminal: the clients typed in order make the diagonal
// chain, its lines in box-drawing glyphs, the last client's way lit; the
// frame marks more to the right, and End takes the view to the chain's
// end, marking more to the left.
TEST_F(Arboles, TheTreeWindowDrawsTheChainAndScrollsToItsEnd) {
  const std::vector<std::string> nombres = {"Ana",  "Bea", "Ciro", "Dora", "Eva",
                                            "Fito", "Gil", "Hugo", "Ines"};
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
    ASSERT_TRUE(fill("Crear un nuevo cliente...", {nombres[i], "Sur"}));
  }
  t().key(Key::F8);
  // The window fills the desktop: its content starts at (2, 3).
  ASSERT_TRUE(t().waitUntil([&] { return t().textProblem(7, 2, "3\u2550 Arbol de clientes "); }));
  EXPECT_EQ(t().text(2, 3, 6), "  1 An");
  EXPECT_EQ(t().text(2, 4, 16),
            "    \u2514\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2510 ");
  EXPECT_EQ(t().text(14, 5, 5), "2 Bea");
  EXPECT_EQ(t().text(2, 23, 24), " Clientes: 9   Altura: 9");
  EXPECT_EQ(cellProblem(t(), 4, 3, 0, 3), "");   // Ana, on the way to Ines
  EXPECT_EQ(cellProblem(t(), 6, 4, 11, 1), "");  // the line from Ana down to Bea
  EXPECT_EQ(t().text(78, 24, 1), "\u25BA");      // more to the right
  EXPECT_NE(t().text(2, 24, 1), "\u25C4");

  t().key(Key::End);
  // Ines, the ninth, on the chain's last row (17) at the right end.
  ASSERT_TRUE(t().waitUntil([&] { return t().textProblem(72, 19, "9 Ines"); }));
  EXPECT_EQ(cellProblem(t(), 72, 19, 0, 3), "");
  EXPECT_EQ(t().text(2, 24, 1), "\u25C4");  // more to the left now
  EXPECT_NE(t().text(78, 24, 1), "\u25BA");
  ASSERT_TRUE(t().waitIdle());
  EXPECT_EQ(t().bells(), 0);
  t().alt('x');
  EXPECT_TRUE(t().exitsWith(0));
  EXPECT_TRUE(t().terminalRestored());
}

// Step by step in a real terminal: F9's mark, a new client's steps gone
// through with Right and Left and played with Space, Esc at their end, the
// sentence on the status line and the cursor on the lit client; F9 again
// takes the mark away.
TEST_F(Arboles, StepByStepThroughANewClient) {
  for (const char* n : {"Marta", "Bea"}) {
    ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
    ASSERT_TRUE(fill("Crear un nuevo cliente...", {n, "Sur"}));
  }
  t().key(Key::F9);
  ASSERT_TRUE(t().waitForText(77, 25, "PASO"));
  EXPECT_EQ(cellProblem(t(), 77, 25, 15, 1), "");  // white on blue
  ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
  ASSERT_TRUE(fill("Crear un nuevo cliente...", {"Carlos", "Sur"}));
  // Marta compared first: lit white on red, the cursor on her.
  const std::string primero = "\u00ABCarlos\u00BB < \u00ABMarta\u00BB: sigue a la izquierda";
  ASSERT_TRUE(t().waitForText(11, 25, primero));
  EXPECT_EQ(t().text(71, 25, 3), "1/4");
  ASSERT_TRUE(t().waitForText(7, 2, "4\u2550 Arbol de clientes "));
  EXPECT_EQ(cellProblem(t(), 14, 3, 15, 4), "");  // "1 Marta", lit
  int cx = 0, cy = 0;
  t().cursorAt(cx, cy);
  EXPECT_EQ(cy, 3);
  t().key(Key::Right);
  ASSERT_TRUE(t().waitForText(11, 25, "\u00ABCarlos\u00BB > \u00ABBea\u00BB: sigue a la derecha"));
  EXPECT_EQ(cellProblem(t(), 4, 5, 15, 4), "");  // "2 Bea", lit
  t().key(Key::Left);
  ASSERT_TRUE(t().waitForText(11, 25, primero));
  // Space plays the rest at a step a second, and stops at the last.
  t().type(" ");
  ASSERT_TRUE(t().waitForText(11, 25, "\u00ABCarlos\u00BB es el cliente n\u00FAmero 3"));
  EXPECT_EQ(t().text(71, 25, 3), "4/4");
  t().key(Key::Esc);
  ASSERT_TRUE(waitShown(t(), "Arbol de clientes", false));
  ASSERT_TRUE(t().waitForText(1, 6, "\u2551Carlos "));  // the client list, as after "Crear"
  EXPECT_EQ(t().text(77, 25, 4), "PASO");
  t().key(Key::F9);
  ASSERT_TRUE(t().waitForText(77, 25, "    "));
  ASSERT_TRUE(t().waitIdle());
  EXPECT_EQ(t().bells(), 0);
  t().alt('x');
  EXPECT_TRUE(t().exitsWith(0));
  EXPECT_TRUE(t().terminalRestored());
}

// Supr in a real terminal: the lookup's form under its own caption, the
// root with two children replaced by the next name up; then P numbers the
// clients in pre-order, each number in its own colour, the last row
// naming the walk, and Esc takes the numbers away.
TEST_F(Arboles, SuprRemovesAClientAndPNumbersAWalk) {
  for (const char* n : {"Marta", "Bea", "Zoe", "Ana"}) {
    ASSERT_TRUE(choose(t(), 'c', "Lista clientes", 'c'));
    ASSERT_TRUE(fill("Crear un nuevo cliente...", {n, "Sur"}));
  }
  t().key(Key::F8);
  ASSERT_TRUE(t().waitUntil([&] { return t().textProblem(2, 23, " Clientes: 4   Altura: 3"); }));
  t().key(Key::Delete);
  ASSERT_TRUE(fill("Borrar un cliente...", {"Marta"}));
  //        3 Zoe
  //   2 Bea
  // 4 Ana
  ASSERT_TRUE(t().waitUntil([&] { return t().textProblem(2, 23, " Clientes: 3   Altura: 3"); }));
  EXPECT_EQ(t().text(24, 3, 5), "3 Zoe");
  EXPECT_EQ(t().text(14, 5, 5), "2 Bea");
  EXPECT_EQ(t().text(4, 7, 5), "4 Ana");

  t().type("p");
  ASSERT_TRUE(t().waitUntil([&] { return t().textProblem(2, 23, " Preorden: Zoe, Bea, Ana "); }));
  EXPECT_EQ(t().text(23, 3, 7), "1 3 Zoe");
  EXPECT_EQ(cellProblem(t(), 23, 3, 15, 5), "");  // white on magenta
  EXPECT_EQ(t().text(3, 7, 7), "3 4 Ana");
  t().key(Key::Esc);
  ASSERT_TRUE(t().waitUntil([&] { return t().textProblem(2, 23, " Clientes: 3   Altura: 3"); }));
  EXPECT_EQ(t().text(23, 3, 7), " 3 Zoe ");
  ASSERT_TRUE(t().waitIdle());
  EXPECT_EQ(t().bells(), 0);
  t().alt('x');
  EXPECT_TRUE(t().exitsWith(0));
}

}  // namespace
}  // namespace e2e
