// What the toolkit does differently in arboles: every choice the shared
// code takes from the program it serves is here, with the hooks that make
// the program's members.
#include "comandos.h"
#include "miembros.h"
#include "ventana_ayuda.h"
#include "operaciones.h"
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
    .aplicaLinea = arboles::AplicaLinea,
    .repiteLinea = arboles::RepiteLinea,
    .soloMira = arboles::SoloMira,
};

MiembrosDesk* CreaMiembros(CDesk& desk) { return utils::Nuevo<MiembrosDesk>(desk); }
void DestruyeMiembros(MiembrosDesk* m) { delete m; }

// The windows of one client's invoices and of one invoice go on showing
// them: the client's name and the invoice's number are kept.
void NuevoModelo(CDesk& desk) {
  char nombre[kLargoTexto + 1] = {};
  if (const tree::nodo* c = desk.Miembros().facturasDe) CopiaTexto(nombre, c->nombre);
  const int impresa = desk.Miembros().impresa;
  desk.RehaceMiembros();
  CopiaTexto(desk.Miembros().facturasDeAntes, nombre);
  desk.Miembros().impresa = impresa;
}

// The tree window, raised, shows the tree as it is now. Already on top, it
// is not raised (nor painted), so it keeps what it shows.
void AntesDeCambiarFoco(CDesk& desk, unsigned int nID) {
  if (nID != arboles::kArbol) return;
  CWnd* w = desk.Ventana(nID);
  if (w != nullptr && desk.WndActiva != w) desk.DibujaListado(*w);
}

}  // namespace programa
