// The menus the three programs share, and declaring a table of items.
#include "comandos_comunes.h"
#include "menus.h"

namespace {

// The bar item (level 1) must come before its pull-down items: the layout pass takes the item just
// ahead of a block as its owner. It also replaces a separator's description with the owner's.
constexpr ItemMenu kSistema[] = {
    {MNU_ITEM, comando::kSistema, "&\xF0", "Comandos de sistema", 1, 1},
    {MNU_ITEM, comando::kRedibujar, "&Redibujar", "Redibuja el escritorio", 2, 1},
    {MNU_SEPARATOR, comando::kSeparadorSistema, kSeparadorTexto, kSeparadorDescripcion, 2, 1},
    {MNU_ITEM, comando::kCerrarPrograma, "C&errar programa", "Sale al DOS", 2, 1},
};

// Blanks inside the texts line up the ends of the shortcuts, so changing a name means adjusting
// its padding. The last field of the bar item, 2, places it at the right end of the bar.
constexpr ItemMenu kVentana[] = {
    {MNU_ITEM, comando::kVentana, "&Ventana", "Abrir, mover y ajustar ventanas", 1, 2},
    {MNU_GRAYED, comando::kTamanoMover, "&Tama\xA4o/Mover     Ctrl+F5",
     "Cambia el tama\xA4o o la posicion de la ventana activa", 2, 1},
    {MNU_ITEM, comando::kZoom, "&Zoom                  F5",
     "Maximiza o recupera el tama\xA4o de la ventana activa", 2, 1},
    {MNU_GRAYED, comando::kCascada, "&Cascada", "Acomoda las ventanas del escritorio en cascada", 2,
     1},
    {MNU_GRAYED, comando::kSiguiente, "&Siguiente             F6", "Activa la siguiente pantalla",
     2, 1},
    {MNU_ITEM, comando::kCerrar, "Ce&rrar            Alt+F3", "Cierra la ventana activa", 2, 1},
    {MNU_ITEM, comando::kCerrarTodas, "Cerrar T&odas", "Cierra todas las ventanas", 2, 1},
    {MNU_SEPARATOR, comando::kSeparadorVentana, kSeparadorTexto, kSeparadorDescripcion, 2, 1},
};

constexpr ItemMenu kAyuda[] = {
    {MNU_ITEM, comando::kAyuda, "A&yuda", "Ayuda dentro de las funciones del programa", 1, 2},
    {MNU_ITEM, comando::kAcercaDe, "&Acerca de...", "Informacion sobre el programa", 2, 1},
};

}  // namespace

// The spans point into the arrays above, which last as long as the program; nothing is copied.
const std::span<const ItemMenu> kMenuSistema{kSistema};
const std::span<const ItemMenu> kMenuVentana{kVentana};
const std::span<const ItemMenu> kMenuAyuda{kAyuda};

// CreateMenu appends, so the order of the calls is the order on the bar. A refused item makes the
// result false, but the rest are still declared and none is taken back.
bool DeclaraItems(CDesk& desk, std::span<const ItemMenu> items) {
  bool all = true;
  for (const ItemMenu& i : items)
    if (desk.CreateMenu(i.kind, i.id, i.text, i.description, i.level, i.align) == 0) all = false;
  return all;
}
