// What the toolkit does differently in colas: every choice the shared code
// takes from the program it serves is here, with the hooks that make the
// program's members.
#include "colas.h"
#include "comandos.h"
#include "miembros.h"
#include "ventana_ayuda.h"
#include "operaciones.h"
#include "ventanas.h"

namespace programa {

namespace {

constexpr unsigned int kVentanasFijas[] = {colas::kAbreMensajes, colas::kAbreCajas};
constexpr ContenidoVentana kContenido[] = {{colas::kVentanaCajas, colas::kMuestraCajas}};
constexpr ListadoVentana kListados[] = {{colas::kVentanaCajas, colas::DibujaCajas},
                                        {ID_AYUDA, DibujaAyuda}};

}  // namespace

const Diferencias kDiferencias{
    .nombre = "colas",
    .esperaRetrazo = false,
    .tituloExtra = 1,
    .conjunto4000 = false,
    .digitosAlt = true,
    .columnaEstado = 10,
    .columnaDescripcion = 12,
    .pistasTeclas = false,
    .menuConDialogo = true,
    .dialogoTomaEstado = false,
    .elementoEstado = ElementoEstado::kNinguno,
    .ventanasFijas = kVentanasFijas,
    .teclasComando = {},
    .contenidoVentana = kContenido,
    .contenidoTrasZoom = false,
    .listados = kListados,
    .aplicaLinea = colas::AplicaLinea,
    .repiteLinea = colas::RepiteLinea,
    .soloMira = nullptr,
};

MiembrosDesk* CreaMiembros(CDesk& desk) { return utils::Nuevo<MiembrosDesk>(desk); }
void DestruyeMiembros(MiembrosDesk* m) { delete m; }

void NuevoModelo(CDesk& desk) { desk.RehaceMiembros(); }

// Every command that changes the boxes brings their window up and draws them.
void MuestraModelo(CDesk& desk, std::string_view) {
  utils::MouseHide();
  colas::PintaCajas(desk, colas::MuestraCajas(desk));
  utils::MouseShow();
}

}  // namespace programa
