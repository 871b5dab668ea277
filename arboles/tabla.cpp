// What the toolkit does differently in arboles: every choice the shared
// code takes from the program it serves is here, with the hooks that make
// the program's members.
#include "miembros.h"
#include "ventanas.h"

namespace programa {

namespace {

constexpr ContenidoVentana kContenido[] = {{1, 30}};

}  // namespace

const Diferencias kDiferencias{
    .nombre = "arboles",
    .descripcion =
        "Arboles binarios y listas: clientes en un arbol binario de busqueda, cada\n"
        "uno con su lista de facturas.",
    .esperaRetrazo = true,
    .tituloExtra = 0,
    .conjunto4000 = true,
    .digitosAlt = true,
    .columnaEstado = 11,
    .columnaDescripcion = 13,
    .pistasTeclas = true,
    .menuConDialogo = false,
    .elementoEstado = ElementoEstado::kReloj,
    .ventanasFijas = {},
    .teclasComando = {},
    .contenidoVentana = kContenido,
};

MiembrosDesk* CreaMiembros(CDesk& desk) { return utils::Nuevo<MiembrosDesk>(desk); }
void DestruyeMiembros(MiembrosDesk* m) { delete m; }

// Nothing in arboles follows the focus.
void AntesDeCambiarFoco(CDesk&, unsigned int) {}

}  // namespace programa
