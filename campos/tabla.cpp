// What the toolkit does differently in campos: every choice the shared code
// takes from the program it serves is here, with the hooks that make the
// program's members.
#include "comandos.h"
#include "miembros.h"
#include "ventana_ayuda.h"
#include "operaciones.h"
#include "ventanas.h"
#include "vistas.h"

namespace programa {

namespace {

using namespace campos;

constexpr unsigned int kVentanasFijas[] = {kAbrePila, kAbreMemoria, kAbreMensajes, kAbreEstructura};
constexpr TeclaComando kTeclas[] = {{plat::keys::kF(2), kConsultar},
                                    {plat::keys::kF(3), kNuevo},
                                    {plat::keys::kF(4), kBorrar},
                                    {plat::keys::kF(7), kTodo}};
constexpr ContenidoVentana kContenido[] = {
    {kVentanaEstructura, kEstructura}, {kVentanaMemoria, kMemoria}, {kVentanaPila, kPila}};
constexpr ListadoVentana kListados[] = {{kVentanaEstructura, DibujaEstructura},
                                        {ID_AYUDA, DibujaAyuda}};

}  // namespace

const Diferencias kDiferencias{
    .nombre = "campos",
    .esperaRetrazo = false,
    .tituloExtra = 1,
    .conjunto4000 = false,
    .digitosAlt = false,
    .columnaEstado = 10,
    .columnaDescripcion = 12,
    .pistasTeclas = false,
    .menuConDialogo = true,
    .dialogoTomaEstado = false,
    .elementoEstado = ElementoEstado::kMemoria,
    .ventanasFijas = kVentanasFijas,
    .teclasComando = kTeclas,
    .contenidoVentana = kContenido,
    .contenidoTrasZoom = true,
    .listados = kListados,
    .aplicaLinea = campos::AplicaLinea,
    .repiteLinea = campos::RepiteLinea,
    .soloMira = nullptr,
};

MiembrosDesk* CreaMiembros(CDesk& desk) { return utils::Nuevo<MiembrosDesk>(desk); }
void DestruyeMiembros(MiembrosDesk* m) { delete m; }

void NuevoModelo(CDesk& desk) { desk.RehaceMiembros(); }

// Every command that changes the fields rebuilds Memoria, Pila and
// Estructura.
void MuestraModelo(CDesk& desk, std::string_view) { campos::Refresca(desk); }

// Nothing in campos follows the focus.
void AntesDeCambiarFoco(CDesk&, unsigned int) {}

}  // namespace programa
