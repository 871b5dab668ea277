// A window that shows no row of its listing: minimised, it shows no marks
// over its corners, and neither it nor one whose rows all stay (a heading)
// scrolls.
#include "fixture.h"
#include "ventanas.h"

namespace keys = plat::keys;

namespace {

class ListadoOculto : public ConBucle<DeskTest> {};

// A scrolled window with more on every side, minimised: its two lines are
// those of the same window never scrolled, corners and grip included.
TEST_F(ListadoOculto, AMinimisedWindowShowsNoMarks) {
  ASSERT_EQ(desk->Create("Lista", 0x00FB, 7, 1, 2, 34, 14), 1);
  CWnd& w = *desk->WndActiva;
  ASSERT_EQ(w.ShowWindow(SW_MINIMIZE, scr()), 1);
  ASSERT_EQ(w.iAlto, 2);
  const Buffer sin = ScreenNow();
  w.listado = Listado{.filas = 40, .columnas = 90, .fila = 5, .columna = 5, .marcas = true};
  w.PaintWindow(scr());
  EXPECT_TRUE(ScreenNow() == sin);
}

// The keys and the wheel leave such a listing where it was; restored, the
// minimised one scrolls again.
TEST_F(ListadoOculto, AWindowShowingNoRowOfItsListingDoesNotScroll) {
  if (programa::kDiferencias.listados.empty()) GTEST_SKIP() << "no window of this program scrolls";
  const unsigned id = programa::kDiferencias.listados.front().ventana;
  struct Caso {
    const char* que;
    int alto;
    bool minimizada;
    int fijas;
  };
  const Caso casos[] = {{"minimised", 14, true, 0}, {"only its heading shows", 4, false, 2}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    while (desk->Destroy() != 0) {
    }
    ASSERT_EQ(desk->Create("Lista", 0x00FB, id, 1, 2, 34, c.alto), 1);
    CWnd& w = *desk->WndActiva;
    w.listado.fijas = c.fijas;
    w.listado.filas = 40;
    if (c.minimizada) {
      ASSERT_EQ(w.ShowWindow(SW_MINIMIZE, scr()), 1);
    }
    Run();  // the program's status element
    const Buffer antes = ScreenNow();
    for (unsigned char k : {keys::kDown, keys::kEnd, keys::kPgDn, keys::kRight}) {
      Key(k);
      EXPECT_FALSE(w.listado.marcas) << int(k);
    }
    hl.wheel(10, 2, 2);
    Run();
    EXPECT_FALSE(w.listado.marcas);
    EXPECT_EQ(w.listado.fila, 0);
    EXPECT_TRUE(ScreenNow() == antes);
    if (!c.minimizada) continue;
    ASSERT_EQ(w.ShowWindow(SW_RESTORE, scr()), 1);
    Key(keys::kDown);
    EXPECT_TRUE(w.listado.marcas);
  }
}

}  // namespace
