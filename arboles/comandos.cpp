// The commands of arboles: clients and invoices through the form, the
// list windows, one client's invoices, the invoice print-out, the About
// box, and the closing lines.
#include "comandos.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "acerca.h"
#include "miembros.h"
#include "operaciones.h"
#include "recorridos.h"
#include "ventanas.h"

using namespace utils;

namespace arboles {

namespace {

// The credits of the About box and the closing lines.
constexpr const char* kNombres[] = {"Equipo de ventanas y menus", "Equipo de arboles",
                                    "Equipo de pruebas y manuales"};
// The logo: a small binary tree in block characters.
constexpr const char* kLogo[] = {
    "          \xDC\xDB\xDB\xDC          ",
    "          \xDF\xDB\xDB\xDF          ",
    "       \xDC\xDF\xDF    \xDF\xDF\xDC       ",
    "    \xDC\xDB\xDB\xDC        \xDC\xDB\xDB\xDC    ",
    "    \xDF\xDB\xDB\xDF        \xDF\xDB\xDB\xDF    ",
    "  \xDC\xDF    \xDF\xDC    \xDC\xDF    \xDF\xDC  ",
    " \xDC\xDB\xDC    \xDC\xDB\xDC  \xDC\xDB\xDC    \xDC\xDB\xDC ",
    " \xDF\xDF\xDF    \xDF\xDF\xDF  \xDF\xDF\xDF    \xDF\xDF\xDF ",
};
// The box shows columns 1 to 38 of rows 1 to 10; the logo and the rows
// from 11 down are seen only in the box zoomed.
constexpr LineaAcerca kAcerca[] = {
    {3, 2, BLUE, creditos::kInstitucion},
    {9, 3, BLUE, "Estructuras de datos"},
    {7, 4, RED, "Arboles binarios y listas"},
    {6, 5, DARKGRAY, creditos::kGrupo},
    {7, 6, BLACK, kNombres[0]},
    {7, 7, BLACK, kNombres[1]},
    {7, 8, BLACK, kNombres[2]},
    {3, 10, DARKGRAY, creditos::kAutoria},
    {45, 3, BLACK, kLogo[0]},
    {45, 4, BLACK, kLogo[1]},
    {45, 5, BLACK, kLogo[2]},
    {45, 6, BLACK, kLogo[3]},
    {45, 7, BLACK, kLogo[4]},
    {45, 8, BLACK, kLogo[5]},
    {45, 9, BLACK, kLogo[6]},
    {45, 10, BLACK, kLogo[7]},
    {46, 11, BLACK, "1998 - 2026"},
    {4, 13, BLUE, "Zona escondida de la ventana :)"},
    {4, 15, BLUE, "Programa de estructuras de datros en el segundo"},
    {4, 16, BLUE, "semestre de ls carrera de Ing. en Sistemas Computacionales"},
    {4, 18, RED, "Programa terminado el dia 13 de Diciciembre de 1998"},
    {4, 19, RED, "Derechos: Equipo de arboles, bajo licencia libre"},
    {4, 20, RED, "Publicado en 1998"},
};

// The tree window: the whole desktop, so that zooming it changes nothing.
// New, it shows where more of the tree lies from the start, and the root.
void AbreArbol(CDesk& d) {
  const CWnd* antes = d.Ventana(kArbol);
  const bool nueva = antes == nullptr, arriba = antes != nullptr && d.WndActiva == antes;
  CWnd* w = d.Abre("Arbol de clientes", WS_STANDARD, kArbol, 1, 2, 80, 23);
  if (w == nullptr) return;
  // Raised from under other windows, it was drawn as the tree is now
  // (AntesDeCambiarFoco) and shown by the raise: once is enough.
  if (!nueva && !arriba) return;
  if (nueva) {
    w->listado.marcas = true;
    d.DibujaListado(*w);
    w->listado.columna = w->listado.columnaInicio;
  }
  d.DibujaListado(*w);
  w->PaintWindow(Pantalla());
}

// While the tree window is open it follows the tree: raised on top when a
// client was made or moved, so that the tree is seen to grow, and drawn
// again after every command while it is on top, both as F8 does. Under
// other windows it is left as they cover it (what they saved of it stays
// true) and drawn again when it is raised.
void SigueArbol(CDesk& d, bool cambio) {
  const CWnd* w = d.Ventana(kArbol);
  if (w != nullptr && (cambio || d.WndActiva == w)) AbreArbol(d);
}

CWnd* AbreClientes(CDesk& d) { return d.Abre("Clientes", WS_STANDARD, kClientes, 1, 1, 80, 11); }
CWnd* AbreFacturas(CDesk& d) { return d.Abre("Facturas", WS_STANDARD, kFacturas, 1, 23, 80, 12); }

// A list window brought to the top (created when closed) and drawn
// afresh, from where it was scrolled to. Without memory for the window
// nothing is drawn, into it or into another one.
void Lista(CDesk& d, CWnd* (*abre)(CDesk&)) {
  CWnd* w = abre(d);
  if (w == nullptr) return;
  d.DibujaListado(*w);
  w->PaintWindow(Pantalla());
}

void ListaClientes(CDesk& d) { Lista(d, AbreClientes); }
void ListaFacturas(CDesk& d) { Lista(d, AbreFacturas); }
void Refresca(CDesk& d) {
  ListaClientes(d);
  ListaFacturas(d);
}

// A window reused for new contents shows only them, under `titulo`.
CWnd* AbreLimpia(CDesk& d, const char* titulo, unsigned long estilo, unsigned int id, int x, int y,
                 int w, int h) {
  CWnd* v = d.Abre(titulo, estilo, id, x, y, w, h);
  if (v == nullptr) return nullptr;
  v->SetWindowText(titulo);
  v->Limpia();
  return v;
}

// The print-out of invoice `numero` of `cliente`, in its window made anew.
void MuestraImpresion(CDesk& d, const tree::nodo& cliente, int numero) {
  MouseHide();
  if (CWnd* w = AbreLimpia(d, "Factura de la empresa X", 0x300A, kImpresion, 5, 2, 70, 24)) {
    d.Miembros().impresa = numero;
    Impresion(cliente, numero, w->Contenido);
    w->PaintWindow(Pantalla());
  }
  MouseShow();
}

// An invoice number as the user typed it: blanks, an optional sign and
// digits, read up to the first other character. 0 (not valid) for no
// digits, a zero, or a number outside the 16-bit range.
int NumeroDeFactura(const char* texto) {
  const char* p = texto;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  const bool negativo = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  long n = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    n = n * 10 + (*p - '0');
    if (n > 32768) return 0;
  }
  if (negativo) n = -n;
  return n < -32768 || n > 32767 ? 0 : static_cast<int>(n);
}

}  // namespace

// The listings of the windows, each from the row its window scrolled to.
void DibujaClientes(CDesk& d, CWnd& w) {
  w.listado.fijas = tree::kPrimeraCliente - 1;
  w.listado.filas = d.Miembros().arbol.show(w.Contenido, w.listado.fila);
}
void DibujaFacturas(CDesk& d, CWnd& w) {
  w.listado.fijas = tree::kPrimeraFactura - 1;
  w.listado.filas = d.Miembros().arbol.show_facturas(w.Contenido, w.listado.fila);
}
// Cells either side of a client's centre that its label takes at least.
constexpr int kAnchoEtiqueta = ArbolDibujado::kAnchoNodo / 2;

// The last row under a walk's numbers: its name and the names in its
// order, as many whole ones as fit.
std::string PieDeRecorrido(programa::MiembrosDesk& mm, int ancho) {
  std::string t = std::string(NombreRecorrido(mm.recorrido)) + ":";
  if (mm.arbol.raiz == nullptr) return t + " no hay clientes";
  // No more names than a row can hold, at two cells each at least.
  const auto nombres =
      mm.trazado.Visitados(mm.arbol, mm.recorrido, static_cast<std::size_t>(ancho / 2));
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    const std::string siguiente = (i == 0 ? " " : ", ") + std::string(nombres[i]->nombre);
    const bool ultimo = i + 1 == static_cast<std::size_t>(mm.trazado.Medidas(mm.arbol).clientes);
    // Room for ", ..." after it unless it is the last.
    if (static_cast<int>(t.size() + siguiente.size()) + (ultimo ? 0 : 5) > ancho - 1) {
      t += i == 0 ? " ..." : ", ...";
      break;
    }
    t += siguiente;
  }
  return t;
}

void DibujaArbolDeClientes(CDesk& d, CWnd& w) {
  Listado& v = w.listado;
  v.pie = 1;
  v.pasoColumna = ArbolDibujado::kAnchoNodo;
  const int alto = w.FilasVistas();
  const int ancho = w.ColumnasVistas();
  // Drawn as wide as a window can show it, so that zoomed wider it shows
  // the tree at once.
  constexpr int kAnchoMaximo = kColumnas - 2;
  programa::MiembrosDesk& mm = d.Miembros();
  // After an operation, where its search ended comes into view (its mark
  // below it too), when it was out of it.
  int fr = 0, cn = 0;
  if (mm.alFinDelCamino && mm.trazado.FinDelCamino(mm.arbol, fr, cn)) {
    const ArbolDibujado& todo = mm.trazado.Medidas(mm.arbol);
    if (fr < v.fila || fr + 2 >= v.fila + alto)
      v.fila = std::clamp(fr - alto / 2, 0, std::max(0, todo.filas - std::max(1, alto)));
    if (cn - kAnchoEtiqueta < v.columna || cn + kAnchoEtiqueta >= v.columna + ancho)
      v.columna = std::clamp(cn - ancho / 2, 0, std::max(0, todo.columnas - ancho));
  }
  mm.alFinDelCamino = false;
  if (mm.quitaRecorrido) mm.recorrido = Recorrido::kNinguno;
  mm.quitaRecorrido = false;
  const TrazadoArbol::Numeros numeros{mm.recorrido};
  const ArbolDibujado m = mm.trazado.Dibuja(mm.arbol, w.Contenido, v.fila, v.columna, alto,
                                            kAnchoMaximo, nullptr, &numeros);
  v.filas = m.filas;
  v.columnas = m.columnas;
  // Home shows the root, End the lowest level's first client.
  v.columnaInicio = std::max(0, m.centroRaiz - ancho / 2);
  v.columnaFin = std::max(0, m.centroFondo - ancho / 2);
  char cuentas[48];
  std::snprintf(cuentas, sizeof cuentas, "Clientes: %d   Altura: %d", m.clientes, m.altura);
  const std::string pie = mm.recorrido == Recorrido::kNinguno ? cuentas : PieDeRecorrido(mm, ancho);
  // The counts on the last row, and blanks below it, which a window
  // zoomed larger shows until the tree is drawn for its new size.
  for (int y = alto + 1; y < kLineas; ++y)
    for (int x = 1; x <= kAnchoMaximo; ++x) print(x, y, ' ', WHITE, BLUE, w.Contenido);
  printHasta(2, kAnchoMaximo, alto + 1, pie.c_str(), WHITE, BLUE, w.Contenido);
}

void RedibujaArbol(CDesk& d) {
  CWnd* w = d.Ventana(kArbol);
  if (w == nullptr || d.WndActiva != w) return;
  MouseHide();
  d.DibujaListado(*w);
  w->PaintWindow(Pantalla());
  MouseShow();
}

bool TeclaArriba(CDesk& d, CWnd& arriba, unsigned char tecla, bool alt) {
  const Recorrido r = RecorridoDeTecla(tecla, alt);
  if (r != Recorrido::kNinguno && arriba._nID == kArbol) {
    Numera(d, r);
    return true;
  }
  programa::MiembrosDesk& m = d.Miembros();
  if (m.recorrido != Recorrido::kNinguno) {
    m.quitaRecorrido = true;
    RedibujaArbol(d);
  }
  return false;
}

void DibujaFacturasDe(CDesk& d, CWnd& w) {
  const tree::nodo* cliente = d.Miembros().facturasDe;
  if (cliente == nullptr) return;
  w.listado.pagina = lista::kCompactas;
  w.listado.filas = cliente->facturas.cuenta();
  w.Limpia();
  cliente->facturas.showB(1, w.Contenido, w.listado.fila);
}

}  // namespace arboles

using namespace arboles;

// A command whose numbers are used up could make nothing: it beeps
// before it asks for anything.
std::int16_t programa::MiembrosDesk::crea_cliente() {
  if (arbol.ClientesAgotados()) {
    beep();
    return 0;
  }
  char titulo[40];
  std::snprintf(titulo, sizeof titulo, "Cliente numero: %d", arbol.clientes);
  char nombre[kLargoTexto + 1] = {};
  char addr[kLargoTexto + 1] = {};
  if (pide_cliente("Crear un nuevo cliente...", titulo, "", nombre, addr) == 0) return 0;
  if (Realiza(desk, Cliente{nombre, addr}).desenlace == Desenlace::kYaExiste)
    mensaje("AVISO!", "Cliente ya existente.");
  return 1;
}

std::int16_t programa::MiembrosDesk::crea_factura() {
  if (FacturasAgotadas()) {
    beep();
    return 0;
  }
  char nombre[kLargoTexto + 1] = {};
  if (pide_cliente("Crear nueva factura...", "Escriba el nombre del cliente para",
                   "el que desea crear la nueva factura.", nombre) == 0)
    return 0;
  return factura(nombre);
}

std::int16_t programa::MiembrosDesk::factura(char* nombre) {
  std::int16_t codigo = 1;
  Hecho h = Realiza(desk, BuscaCliente{nombre});
  if (h.cliente == nullptr) {
    if (arbol.ClientesAgotados()) {
      beep();
      return 0;
    }
    char titulo2[40];
    std::snprintf(titulo2, sizeof titulo2, "Creando cliente numero: %d", arbol.clientes);
    char addr[kLargoTexto + 1] = {};
    if (pide_cliente("Crear un nuevo cliente...", "El cliente especificado no existe.", titulo2,
                     nombre, addr) == 0)
      return 0;
    h = Realiza(desk, Cliente{nombre, addr});
    if (h.desenlace == Desenlace::kYaExiste)
      mensaje("AVISO!", "Cliente ya existente,", "Omitiendo direccion.");
    else
      codigo = 2;
  }
  const tree::nodo* cliente = h.cliente;
  if (cliente == nullptr) return codigo;

  char titulo[16 + kLargoTexto];
  std::snprintf(titulo, sizeof titulo, "Cliente: %s", cliente->nombre);
  char titulo2[40];
  std::snprintf(titulo2, sizeof titulo2, "Factura Numero: %d", registro);
  char codigoFactura[kLargoTexto + 1] = {};
  char descripcion[kLargoTexto + 1] = {};
  std::uint32_t precio = 0;
  std::int16_t cantidad = 0;
  date fecha{};
  if (ask_info("Nueva factura...", titulo, titulo2, "Codigo:", codigoFactura, "Descripcion:",
               descripcion, "Precio unitario:", &precio, "Cantidad:", &cantidad, &fecha) == 0)
    return 0;
  Realiza(desk, Factura{cliente->nombre, codigoFactura, descripcion, precio, cantidad, fecha});
  return codigo;
}

int programa::MiembrosDesk::pide_numero() {
  char texto[kLargoTexto + 1] = {};
  if (ask_info("Localizar factura...", "Deme el numero de factura que", "desea localizar.",
               "Numero de factura:", texto) == 0)
    return 0;
  const int numero = NumeroDeFactura(texto);
  if (numero == 0) mensaje("ERROR!", "Numero de factura no valido.");
  return numero;
}

std::int16_t programa::MiembrosDesk::borrar_por_numero() {
  const int numero = pide_numero();
  if (numero == 0) return 0;
  if (Realiza(desk, BorraFactura{numero}).desenlace == Desenlace::kNoExiste) {
    mensaje("ERROR!", "Numero de factura no existente.");
    return 0;
  }
  return 1;
}

void programa::MiembrosDesk::buscar_por_numero() {
  const int numero = pide_numero();
  if (numero == 0) return;
  const tree::nodo* cliente = Realiza(desk, BuscaFactura{numero}).cliente;
  if (cliente == nullptr) {
    mensaje("ERROR!", "Numero de factura no existente.");
    return;
  }
  MuestraImpresion(desk, *cliente, numero);
}

tree::nodo* programa::MiembrosDesk::buscar_cliente(char* cliente) {
  char nombre[kLargoTexto + 1] = {};
  if (pide_cliente("Localizar cliente...", "Escriba el nombre del cliente que", "desea localizar.",
                   nombre) == 0)
    return nullptr;
  tree::nodo* c = Realiza(desk, BuscaCliente{nombre}).cliente;
  if (c == nullptr) {
    mensaje("AVISO!", "El cliente especificado no existe.", "Verifique el nombre.");
    return nullptr;
  }
  std::memcpy(cliente, nombre, sizeof nombre);
  return c;
}

void programa::MiembrosDesk::borrar_por_cliente() {
  char nombre[kLargoTexto + 1] = {};
  const tree::nodo* cliente = buscar_cliente(nombre);
  if (cliente == nullptr) return;
  if (cliente->facturas.actual == nullptr) {
    mensaje("AVISO!", "No existen facturas del", "cliente especificado.");
    return;
  }
  MouseHide();
  char titulo[16 + kLargoTexto];
  std::snprintf(titulo, sizeof titulo, "Facturas de: %s", nombre);
  if (CWnd* w = AbreLimpia(desk, titulo, 0x00EB, kFacturasDe, 1, 2, 80, 24)) {
    facturasDe = cliente;
    w->listado = Listado{};  // another client's, from the top
    desk.DibujaListado(*w);
    w->PaintWindow(Pantalla());
  }
  MouseShow();
}

std::int16_t programa::MiembrosDesk::borra_cliente() {
  char nombre[kLargoTexto + 1] = {};
  if (pide_cliente("Borrar un cliente...", "Escriba el nombre del cliente que", "desea borrar.",
                   nombre) == 0)
    return 0;
  switch (Realiza(desk, BorraCliente{nombre}).desenlace) {
    case Desenlace::kHecho:
      return 1;
    case Desenlace::kConFacturas:
      mensaje("AVISO!", "Cliente con facturas: no se borra.", "Borre antes sus facturas.");
      return 0;
    default:
      mensaje("AVISO!", "El cliente especificado no existe.", "Verifique el nombre.");
      return 0;
  }
}

std::int16_t programa::MiembrosDesk::consulta_cliente() {
  char nombre[kLargoTexto + 1] = {};
  tree::nodo* cliente = buscar_cliente(nombre);
  if (cliente == nullptr) return 0;
  char titulo2[40];
  std::snprintf(titulo2, sizeof titulo2, "Modificando cliente numero: %d", cliente->numero);
  char addr[kLargoTexto + 1] = {};
  std::memcpy(nombre, cliente->nombre, sizeof nombre);
  std::memcpy(addr, cliente->addr, sizeof addr);
  if (pide_cliente("Consultar o modificar un cliente...", "Consultando y/o", titulo2, nombre,
                   addr) == 0)
    return 0;
  if (Realiza(desk, Modifica{cliente->nombre, nombre, addr}).desenlace != Desenlace::kHecho) {
    mensaje("AVISO!", "El cliente especificado", "no es el correcto.");
    return 0;
  }
  return 1;
}

void arboles::Repite(CDesk& d, const Operacion& op) {
  const tree& arbol = d.Miembros().arbol;
  const int clientes = arbol.clientes;
  const unsigned long cambios = arbol.cambios;
  MouseHide();
  const Hecho h = Realiza(d, op);
  if (const auto* b = std::get_if<BuscaFactura>(&op)) {
    if (h.cliente != nullptr) MuestraImpresion(d, *h.cliente, b->numero);
  } else {
    MuestraListas(d, op);
  }
  SigueArbol(d, arbol.clientes != clientes || arbol.cambios != cambios);
  MouseShow();
}

void arboles::MuestraListas(CDesk& d, const Operacion& op) {
  if (std::holds_alternative<Cliente>(op))
    ListaClientes(d);
  else if (!std::holds_alternative<BuscaCliente>(op) && !std::holds_alternative<BuscaFactura>(op))
    Refresca(d);
}

namespace programa {

namespace {

Resultado Ejecuta(CDesk& d, unsigned int nID) {
  MiembrosDesk& m = d.Miembros();
  switch (nID) {
    case kCrear:
      if (m.crea_cliente() != 0) ListaClientes(d);
      break;
    case kConsultar:
      if (m.consulta_cliente() != 0) Refresca(d);
      break;
    case kBuscarFactura:
      m.buscar_por_numero();
      break;
    case kAbreClientes:
    case kListaClientes:
      ListaClientes(d);
      break;
    case kAbreFacturas:
    case kListaFacturas:
      ListaFacturas(d);
      break;
    case comando::kAcercaDe:
      AcercaDe(d, kAcerca);
      break;
    case kMuestraClientes:
      AbreClientes(d);
      break;
    case kMuestraFacturas:
      AbreFacturas(d);
      break;
    case kBorrarFactura:
      if (m.borrar_por_numero() != 0) Refresca(d);
      break;
    case kListaPorCliente:
      m.borrar_por_cliente();
      break;
    case kCrearFactura:
      if (m.crea_factura() != 0) Refresca(d);
      break;
    case kAbreArbol:
      AbreArbol(d);
      break;
    case kDibujaArbol:
      if (CWnd* w = d.Ventana(kArbol)) d.DibujaListado(*w);
      break;
    case kBorraCliente:
      // Supr does nothing while the About box is up.
      if (d.OnDlg == 0 && m.borra_cliente() != 0) Refresca(d);
      break;
    default:
      return Resultado::kNoEs;
  }
  return Resultado::kHecho;
}

}  // namespace

Resultado Comando(CDesk& d, unsigned int nID) {
  const tree& arbol = d.Miembros().arbol;
  const int clientes = arbol.clientes;
  const unsigned long cambios = arbol.cambios;
  const Resultado r = Ejecuta(d, nID);
  if (nID != kAbreArbol && nID != kDibujaArbol)
    SigueArbol(d, arbol.clientes != clientes || arbol.cambios != cambios);
  return r;
}

// After a lesson was replayed: the lists as after the record's command,
// and the tree window raised when it is open (its clients changed), for a
// record undone; the windows of one client's invoices and of one invoice
// asked again, or closed when what they showed is gone.
void MuestraModelo(CDesk& d, std::string_view linea) {
  MiembrosDesk& m = d.Miembros();
  MouseHide();
  arboles::Operacion op;
  std::string error;
  if (!linea.empty() && Lee(linea, op, error)) MuestraListas(d, op);
  SigueArbol(d, !linea.empty());
  const auto cierra = [&d](unsigned int id) {
    if (d.BringWindowToTop(id) != 0) d.Destroy();
  };
  m.facturasDe = m.arbol.encuentra(m.facturasDeAntes);
  if (d.Ventana(kFacturasDe) != nullptr &&
      (m.facturasDe == nullptr || m.facturasDe->facturas.actual == nullptr))
    cierra(kFacturasDe);
  if (CWnd* w = d.Ventana(kImpresion)) {
    if (const tree::nodo* c = m.arbol.busca(m.impresa)) {
      w->Limpia();
      Impresion(*c, m.impresa, w->Contenido);
    } else {
      cierra(kImpresion);
    }
  }
  MouseShow();
}

std::string Despedida() {
  return TextoDespedida("Arboles binarios y listas.", "Diciembre - 1998.", kNombres, " \xFE ");
}

}  // namespace programa
