// What the toolkit does differently in campos: every choice the shared code
// takes from the program it serves is here, with the hooks that make the
// program's members.
#include "comandos.h"
#include "miembros.h"
#include "ventanas.h"
#include "vistas.h"

namespace programa {

namespace {

using namespace campos;

constexpr unsigned int kVentanasFijas[] = {kAbrePila, kAbreMemoria, kAbreMensajes, kAbreEstructura};
// F2, F3, F4 and F7.
constexpr TeclaComando kTeclas[] = {
    {0x3C, kConsultar}, {0x3D, kNuevo}, {0x3E, kBorrar}, {0x41, kTodo}};
constexpr ContenidoVentana kContenido[] = {
    {kVentanaEstructura, kEstructura}, {kVentanaMemoria, kMemoria}, {kVentanaPila, kPila}};
constexpr ListadoVentana kListados[] = {{kVentanaEstructura, DibujaEstructura}};

}  // namespace

const Diferencias kDiferencias{
    .nombre = "campos",
    .descripcion =
        "Campos estaticos en memoria: campos de diez tipos de C, y arreglos de\n"
        "ellos, en una memoria simulada de 60 bytes.",
    .ayudaTeclas = "",
    .ayudaCampos =
        "Nuevo dato:\n"
        "  El tipo toma letras, blancos, cifras y corchetes; el nombre, letras, y no\n"
        "  puede ser una palabra de C (int, while...); el valor, una letra o cifra para\n"
        "  char, texto (con letras del castellano) para un arreglo de char, cifras para\n"
        "  los enteros, con un menos delante en int, short int, long y los flotantes\n"
        "  (-5 es fb ff) y un solo punto decimal en los flotantes, o una coma en un\n"
        "  valor solo (2,5); en un arreglo la coma separa los elementos. Las demas\n"
        "  teclas no hacen nada; una de mas pita. Sin sitio para otro dato (24 datos\n"
        "  o la memoria llena), F3 pita.\n",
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
    .listados = kListados,
};

MiembrosDesk* CreaMiembros(CDesk& desk) { return utils::Nuevo<MiembrosDesk>(desk); }
void DestruyeMiembros(MiembrosDesk* m) { delete m; }

// Nothing in campos follows the focus.
void AntesDeCambiarFoco(CDesk&, unsigned int) {}

}  // namespace programa
