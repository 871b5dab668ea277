// What the toolkit does differently in arboles: every choice the shared
// code takes from the program it serves is here, with the hooks that make
// the program's members.
#include "comandos.h"
#include "miembros.h"
#include "ventana_ayuda.h"
#include "ventanas.h"

namespace programa {

namespace {

constexpr ContenidoVentana kContenido[] = {{arboles::kClientes, arboles::kMuestraClientes},
                                           {arboles::kArbol, arboles::kDibujaArbol}};
constexpr TeclaComando kTeclas[] = {{plat::keys::kF(8), arboles::kAbreArbol},
                                    {plat::keys::kDel, arboles::kBorraCliente}};
constexpr ListadoVentana kListados[] = {{arboles::kClientes, arboles::DibujaClientes},
                                        {arboles::kFacturas, arboles::DibujaFacturas},
                                        {arboles::kFacturasDe, arboles::DibujaFacturasDe},
                                        {arboles::kArbol, arboles::DibujaArbolDeClientes},
                                        {ID_AYUDA, DibujaAyuda}};

}  // namespace

const Diferencias kDiferencias{
    .nombre = "arboles",
    .esperaRetrazo = true,
    .tituloExtra = 0,
    .conjunto4000 = true,
    .digitosAlt = true,
    .columnaEstado = 11,
    .columnaDescripcion = 13,
    .pistasTeclas = true,
    .menuConDialogo = false,
    .dialogoTomaEstado = true,
    .elementoEstado = ElementoEstado::kReloj,
    .ventanasFijas = {},
    .teclasComando = kTeclas,
    .contenidoVentana = kContenido,
    .contenidoTrasZoom = false,
    .listados = kListados,
    .teclaArriba = arboles::TeclaArriba,
};

MiembrosDesk* CreaMiembros(CDesk& desk) { return utils::Nuevo<MiembrosDesk>(desk); }
void DestruyeMiembros(MiembrosDesk* m) { delete m; }

// The tree window, raised, shows the tree as it is now. Already on top, it
// is not raised (nor painted), so it keeps what it shows.
void AntesDeCambiarFoco(CDesk& desk, unsigned int nID) {
  if (nID != arboles::kArbol) return;
  CWnd* w = desk.Ventana(nID);
  if (w != nullptr && desk.WndActiva != w) desk.DibujaListado(*w);
}

}  // namespace programa
