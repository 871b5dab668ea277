// What the toolkit does differently in campos: every choice the shared code
// takes from the program it serves is here, with the hooks that make the
// program's members.
#include "comandos.h"
#include "miembros.h"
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
        "  El tipo toma letras, blancos, cifras y corchetes; el nombre, letras; el\n"
        "  valor, una letra o cifra para char, texto (con letras del castellano) para\n"
        "  un arreglo de char, cifras para los enteros, con un menos delante en int,\n"
        "  short int, long y los flotantes (-5 es fb ff) y un punto decimal en los\n"
        "  flotantes, o una coma en un valor solo (2,5); en un arreglo la coma separa\n"
        "  los elementos. Las demas teclas no hacen nada; una de mas pita.\n",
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
