// The menu tree of colas.
#include <cstdio>

#include "colas.h"
#include "menus.h"

namespace {

// Texts of a box's menu; a description is completed by the box's number.
constexpr ItemMenu kCaja[7] = {
    {MNU_ITEM, 0, "Caja &", "Modificacion de los datosen la caja ", 1, 1},
    {MNU_ITEM, 0, "Nivel &1", "Inserta un elemento con prioridad 1 en la caja ", 2, 1},
    {MNU_ITEM, 0, "Nivel &2", "Inserta un elemento con prioridad 2 en la caja ", 2, 1},
    {MNU_ITEM, 0, "Nivel &3", "Inserta un elemento con prioridad 3 en la caja ", 2, 1},
    {MNU_SEPARATOR, 0, kSeparadorTexto, kSeparadorDescripcion, 2, 1},
    {MNU_ITEM, 0, "&Extraer", "Borra el elemento con prioridad mas alta en la caja ", 2, 1},
    {MNU_ITEM, 0, "&Vacia", "Borra todos los elementos en la caja ", 2, 1},
};

// The ampersand stands before the 0 in the ten-element item because the 1 already marks the
// single-element one.
constexpr ItemMenu kAleatorio[] = {
    {MNU_ITEM, colas::kAleatorio, "&Aleatorio", "Insercion de elementos aleatorios", 1, 1},
    {MNU_ITEM, colas::kUnElemento, "&1 Elemento", "Inserta un elemento aleatorio", 2, 1},
    {MNU_ITEM, colas::kCincoElementos, "&5 Elementos", "Inserta 5 elementos aleatorios", 2, 1},
    {MNU_ITEM, colas::kDiezElementos, "1&0 Elementos", "Inserta 10 elementos aleatorios", 2, 1},
    {MNU_ITEM, colas::kVeinteElementos, "&20 Elementos", "Inserta 20 elementos aleatorios", 2, 1},
    {MNU_SEPARATOR, colas::kSeparadorAleatorio, kSeparadorTexto, kSeparadorDescripcion, 2, 1},
    {MNU_ITEM, colas::kVaciaTodo, "&Vacia Todo", "Borra todos los elementos en todas las cajas", 2,
     1},
};

// Has level 2 items only, with no bar item of its own, so it must be declared right after the
// shared window menu to continue it.
constexpr ItemMenu kVentanas[] = {
    {MNU_ITEM, colas::kAbreCajas, "C&ajas", "Abre la ventana con las cajas", 2, 1},
    {MNU_ITEM, colas::kAbreMensajes, "&Mensajes", "Abre la ventana de mensajes", 2, 1},
};

// Declares the menu of box n, which must be 1 to 5 because it picks row n - 1 of kIdsCaja. The
// entries of kCaja must stay in the column order of that table, as one index i reads both.
void DeclaraCaja(CDesk& desk, int n) {
  for (int i = 0; i < 7; ++i) {
    const ItemMenu& t = kCaja[i];
    char text[30], desc[65];
    // Only the bar item's text takes the number: for box 3 it becomes "Caja &3", so the ampersand
    // marks the digit.
    if (i == 0)
      std::snprintf(text, sizeof text, "%s%d", t.text, n);
    else
      std::snprintf(text, sizeof text, "%s", t.text);
    // The separator keeps the common description, without a box number.
    if (t.kind == MNU_SEPARATOR)
      std::snprintf(desc, sizeof desc, "%s", t.description);
    else
      std::snprintf(desc, sizeof desc, "%s%d", t.description, n);
    // For example, n = 2 and i = 5 declare "&Extraer" with identifier 32.
    desk.CreateMenu(t.kind, colas::kIdsCaja[n - 1][i], text, desc, t.level, t.align);
  }
}

}  // namespace

// The order of the calls is the order of the tree: a level 2 item carries no reference to its bar
// item, so each group has to follow its own.
void programa::DeclaraMenu(CDesk& desk) {
  DeclaraItems(desk, kMenuSistema);
  for (int n = 1; n <= 5; ++n) DeclaraCaja(desk, n);
  DeclaraItems(desk, kAleatorio);
  DeclaraItems(desk, kMenuVentana);
  DeclaraItems(desk, kVentanas);
  DeclaraItems(desk, kMenuAyuda);
}
