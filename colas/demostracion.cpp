// colas's steps: recorded from the boxes as the operation leaves them, told
// in a sentence each and drawn in the boxes window.
#include "demostracion.h"

#include <algorithm>

#include "colas.h"
#include "miembros.h"
#include "ventanas.h"

using namespace utils;

namespace colas {

namespace {

// An element as the boxes show it: [3].
std::string E(int nivel) { return "[" + std::to_string(nivel) + "]"; }
// A place in a box: 1º, 2º ...
std::string O(int n) { return std::to_string(n) + "\xA7"; }
// Only exactly 1 is singular: 0 gives "0 elementos".
std::string Elementos(int n) { return std::to_string(n) + (n == 1 ? " elemento" : " elementos"); }

// Copies the levels from the list's base along next, so index i holds place i + 1. Being a copy,
// it stays readable after the operation has changed the list.
std::vector<std::int16_t> Niveles(const lista& l) {
  std::vector<std::int16_t> v;
  for (const nodo* p = l.base; p != nullptr; p = p->next) v.push_back(p->nivel);
  return v;
}

}  // namespace

// Must run before the operation is applied: it keeps the boxes, the generator's state and the
// window's focus and scrolling as they are at this moment, for the steps to compare with and the
// destructor to put back.
Demostracion::Demostracion(CDesk& d, const Operacion& op)
    : desk_(d), op_(op), azar_(d.Miembros().azar) {
  for (std::size_t b = 0; b < 5; ++b) antes_[b] = Niveles(d.Miembros().caja[b]);
  if (const CWnd* w = d.Ventana(kVentanaCajas)) {
    foco_[0] = w->FocoX;
    foco_[1] = w->FocoY;
    listado_ = w->listado;
  }
}

// The window is scrolled back to where it was, and painted so that its
// frame's marks say so again.
Demostracion::~Demostracion() {
  CWnd* w = desk_.Ventana(kVentanaCajas);
  if (w == nullptr) return;
  w->PonFoco(foco_[0], foco_[1]);
  // The focus goes back in any case; the scrolling and the repaint are needed only once Dibuja has
  // drawn into the window.
  if (!dibujada_) return;
  w->listado = listado_;
  if (desk_.WndActiva == w) w->PaintWindow(Pantalla());
}

// Appends a step that refers to its picture of the boxes by index, since fotos_ may move as it
// grows. The returned reference lives in pasos_ and holds only until the next call, so callers
// finish filling one step before asking for another.
Demostracion::Paso& Demostracion::Nuevo(Clase clase, int caja, const Foto& f) {
  // Consecutive steps over the same boxes share one picture; only the last one stored is compared.
  if (fotos_.empty() || fotos_.back().largo != f.largo || fotos_.back().despues != f.despues)
    fotos_.push_back(f);
  Paso p{clase};
  p.caja = caja;
  p.foto = fotos_.size() - 1;
  pasos_.push_back(p);
  return pasos_.back();
}

// Runs after the operation, with its result (empty when nothing was done). Each branch turns the
// levels before and after into the steps of one kind of operation.
void Demostracion::Acaba(const std::optional<Operacion>& hecha) {
  for (std::size_t b = 0; b < 5; ++b) despues_[b] = Niveles(desk_.Miembros().caja[b]);
  Foto antes, despues;
  for (std::size_t b = 0; b < 5; ++b) {
    antes.largo[b] = static_cast<int>(antes_[b].size());
    despues.largo[b] = static_cast<int>(despues_[b].size());
    despues.despues[b] = true;
  }
  // With two elements in the box, the first step has n = 2 and lights index 1, the current last;
  // the second has n = 3 and lights index 2, the new one. For an empty box the first index is -1,
  // which lights nothing.
  if (const auto* o = std::get_if<Inserta>(&op_)) {
    const int largo = antes.largo[static_cast<std::size_t>(o->caja - 1)];
    Paso& p = Nuevo(Clase::kCrea, o->caja, antes);
    p.nivel = o->nivel;
    p.n = largo;
    p.indice = largo - 1;
    Paso& q = Nuevo(hecha ? Clase::kQueda : Clase::kSinMemoria, o->caja, hecha ? despues : antes);
    q.nivel = o->nivel;
    q.n = hecha ? largo + 1 : largo;
    if (hecha) q.indice = largo;
  } else if (const auto* x = std::get_if<Extrae>(&op_)) {
    const std::vector<std::int16_t>& v = antes_[static_cast<std::size_t>(x->caja - 1)];
    // For levels 1, 3, 3 the steps carry n = 0, 1, 3: the highest level seen before each element,
    // which Frase compares with the element's own.
    int mayor = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      Paso& p = Nuevo(Clase::kMira, x->caja, antes);
      p.indice = static_cast<int>(i);
      p.nivel = v[i];
      p.n = mayor;
      mayor = std::max<int>(mayor, v[i]);
    }
    if (!hecha) {
      Nuevo(Clase::kNoHay, x->caja, antes);
    } else {
      // The first match wins, so among equal levels the one nearest the base leaves: in 1, 3, 3
      // that is index 1, told as place 2.
      const auto primero = std::find(v.begin(), v.end(), mayor) - v.begin();
      Paso& p = Nuevo(Clase::kElige, x->caja, antes);
      p.indice = static_cast<int>(primero);
      p.nivel = mayor;
      Paso& q = Nuevo(Clase::kSale, x->caja, despues);
      q.nivel = mayor;
      q.n = static_cast<int>(primero) + 1;
      q.m = despues.largo[static_cast<std::size_t>(x->caja - 1)];
    }
  } else if (const auto* o = std::get_if<Vacia>(&op_)) {
    // Box by box, those emptied before shown empty.
    Foto f = antes;
    for (int b = 1; b <= 5; ++b) {
      if (o->caja != 0 && o->caja != b) continue;
      const int largo = antes.largo[static_cast<std::size_t>(b - 1)];
      Paso& p = Nuevo(largo > 0 ? Clase::kVacia : Clase::kYaVacia, b, f);
      p.todos = true;
      p.n = largo;
      // Cleared only after the step is recorded: the box is still full, and lit, while its
      // emptying is told, and blank from the next step on.
      f.largo[static_cast<std::size_t>(b - 1)] = 0;
    }
    if (o->caja == 0 || hecha) Nuevo(Clase::kVacias, o->caja, despues);
  } else if (hecha) {
    // Each random element as drawn, the boxes growing one by one.
    const auto& hechos = std::get<Aleatorios>(*hecha).elementos;
    // Lengths start from the old boxes but the levels are read from the new ones: as elements join
    // at the end, the first f.largo of them are the box at each step.
    Foto f = antes;
    for (std::size_t b = 0; b < 5; ++b) f.despues[b] = true;
    std::uint32_t azar = azar_;
    const int total = static_cast<int>(hechos.size());
    const auto& pedidos = std::get<Aleatorios>(op_).elementos;
    for (int i = 0; i < total; ++i) {
      const Aleatorios::Elemento& e = hechos[static_cast<std::size_t>(i)];
      const Aleatorios::Elemento& pedido = pedidos[static_cast<std::size_t>(i)];
      // Separate declarators fix the order, box number first and level second. Both are drawn for
      // every element, inserted or not, to keep in pace, and from a copy, so the program's own
      // sequence does not move.
      const int r1 = Azar(azar), r2 = Azar(azar);
      // Counted before the step is recorded, so its picture already includes the new element; box
      // 0 in the result means it was not inserted.
      if (e.caja != 0) ++f.largo[static_cast<std::size_t>(e.caja - 1)];
      Paso& p = Nuevo(e.caja != 0 ? Clase::kSorteo : Clase::kPerdido, pedido.caja, f);
      p.nivel = pedido.nivel;
      p.n = i + 1;
      p.m = total;
      // The generator's numbers, when they give this box and level (a
      // lesson may have been written by hand).
      if (r1 % 5 + 1 == pedido.caja && r2 % 3 + 1 == pedido.nivel) {
        p.r1 = r1;
        p.r2 = r2;
      }
      if (e.caja != 0) p.indice = f.largo[static_cast<std::size_t>(e.caja - 1)] - 1;
    }
  }
}

// What n means depends on the step: a length, a place, the highest level so far or a position in
// the draw. Literals are split between \xA1 and "a" because a hexadecimal escape would otherwise
// take the "a" as one more digit.
std::string Demostracion::Frase(const Paso& p) const {
  const std::string caja = "la caja " + std::to_string(p.caja);
  const std::string nivel = std::to_string(p.nivel);
  switch (p.clase) {
    case Clase::kCrea:
      if (p.n == 0)
        return "Nuevo elemento de nivel " + nivel + " para " + caja +
               ", vac\xA1"
               "a: ser\xA0 el primero";
      return "Nuevo elemento de nivel " + nivel + ": va al final de " + caja + ", tras el " +
             O(p.n);
    case Clase::kQueda:
      return E(p.nivel) + " es ahora el " + O(p.n) +
             (p.n == 1 ? " y \xA3nico de " : " y \xA3ltimo de ") + caja;
    case Clase::kSinMemoria:
      return "No hay memoria para el elemento: " + caja + " sigue con " + Elementos(p.n);
    case Clase::kNoHay:
      return "La caja " + std::to_string(p.caja) +
             " est\xA0 vac\xA1"
             "a: no hay elemento que extraer";
    case Clase::kMira:
      if (p.indice == 0)
        return "Se busca el nivel m\xA0s alto: el 1\xA7, " + E(p.nivel) +
               ", es el m\xA0s alto visto";
      if (p.nivel > p.n)
        return "El " + O(p.indice + 1) + ", " + E(p.nivel) + ": " + nivel + " es m\xA0s que " +
               std::to_string(p.n) + ", el m\xA0s alto visto es ahora " + nivel;
      if (p.nivel == p.n)
        return "El " + O(p.indice + 1) + ", " + E(p.nivel) + ": igual que el m\xA0s alto visto";
      return "El " + O(p.indice + 1) + ", " + E(p.nivel) + ": menos que " + std::to_string(p.n) +
             ", el m\xA0s alto visto";
    case Clase::kElige:
      return "El m\xA0s alto es " + nivel + ": sale el m\xA0s antiguo de ese nivel, el " +
             O(p.indice + 1);
    case Clase::kSale:
      return "Sale el " + E(p.nivel) + " (el " + O(p.n) + ") de " + caja + ": quedan " +
             Elementos(p.m);
    case Clase::kVacia: {
      const std::string salen = p.n == 1 ? "sale su elemento" : "salen sus " + Elementos(p.n);
      // The operation is asked, not the step: p.caja names a single box even while all five are
      // being emptied.
      if (std::get<Vacia>(op_).caja == 0) return "Caja " + std::to_string(p.caja) + ": " + salen;
      return "Se vac\xA1"
             "a " +
             caja + ": " + salen;
    }
    case Clase::kYaVacia:
      if (std::get<Vacia>(op_).caja == 0)
        return "Caja " + std::to_string(p.caja) +
               ": ya est\xA0 vac\xA1"
               "a";
      return "La caja " + std::to_string(p.caja) +
             " ya est\xA0 vac\xA1"
             "a: no sale nada";
    case Clase::kVacias:
      if (p.caja == 0)
        return "Las cinco cajas quedan vac\xA1"
               "as";
      return "La caja " + std::to_string(p.caja) +
             " queda vac\xA1"
             "a";
    case Clase::kSorteo:
    case Clase::kPerdido:
      break;
  }
  std::string t = std::to_string(p.n) + " de " + std::to_string(p.m) + ": ";
  if (p.caja == 0) return t + "perdido al grabarse, por falta de memoria: no se inserta";
  // With r1 = 7 and r2 = 5 the arithmetic shown is 7 mod 5 + 1 = 3 for the box and 5 mod 3 + 1 = 3
  // for the level.
  if (p.r1 >= 0)
    t += "caja " + std::to_string(p.r1) + " mod 5 + 1 = " + std::to_string(p.caja) + ", nivel " +
         std::to_string(p.r2) + " mod 3 + 1 = " + nivel;
  else
    t += "caja " + std::to_string(p.caja) + ", nivel " + nivel;
  if (p.clase == Clase::kPerdido) return t + ": no hay memoria y se pierde";
  return t;
}

// Draws step n, counted from 0, entirely from its picture and the state kept at the start, so it
// does not depend on which step was drawn before. The sentence is returned even when the boxes
// window is not the active one and nothing is drawn.
std::string Demostracion::Dibuja(CDesk& d, int n) {
  const Paso& p = pasos_[static_cast<std::size_t>(n)];
  CWnd* w = d.Ventana(kVentanaCajas);
  if (w == nullptr || d.WndActiva != w) return Frase(p);
  const Foto& f = fotos_[p.foto];
  // The rows the window shows: where it was scrolled before the steps,
  // moved so that the element lit shows.
  const int vistas = std::max(1, w->FilasVistas());
  const int mayor = *std::max_element(f.largo.begin(), f.largo.end());
  // With 25 elements in the fullest box, 10 rows in view and an old first row of 18, this gives
  // 15. The inner max keeps the upper limit from falling below 0 when everything fits.
  int fila = std::clamp(listado_.fila, 0, std::max(0, mayor - vistas));
  if (p.indice >= 0 && p.indice < fila) fila = p.indice;
  // Scrolls just enough to make the lit element the last row in view: index 12 with 10 rows gives
  // first row 3.
  if (p.indice >= fila + vistas) fila = p.indice - vistas + 1;
  // The frame marks where more lies, as the window shows it now.
  Listado& l = w->listado;
  l.marcas = listado_.marcas || fila != listado_.fila;
  l.fila = fila;
  l.filas = mayor;
  dibujada_ = true;
  for (int b = 1; b <= 5; ++b) {
    const auto i = static_cast<std::size_t>(b - 1);
    const std::vector<std::int16_t>& v = f.despues[i] ? despues_[i] : antes_[i];
    const int lugar = LugarDe(b);
    PintaCabecera(static_cast<std::int16_t>(b), w->Contenido);
    // Elements start at row 3, below the headers; with first row 2, row 3 shows index 2. Rows past
    // the box's length are blanked, which wipes what an earlier step left there.
    for (int y = 3; y <= 24; ++y) {
      const int k = fila + y - 3;
      if (k < f.largo[i])
        PintaElemento(lugar, y, v[static_cast<std::size_t>(k)], w->Contenido,
                      b == p.caja && (p.todos || k == p.indice));
      else
        PintaHueco(lugar, y, w->Contenido);
    }
  }
  // The focus follows the lit element, or the top row of a box being emptied if it has an element
  // there; otherwise it returns to where it was before the steps.
  if (p.indice >= 0)
    w->PonFoco(LugarDe(p.caja), 3 + p.indice - fila);
  else if (p.todos && p.caja > 0 && f.largo[static_cast<std::size_t>(p.caja - 1)] > fila)
    w->PonFoco(LugarDe(p.caja), 3);
  else
    w->PonFoco(foco_[0], foco_[1]);
  w->PaintWindow(Pantalla());
  return Frase(p);
}

// The order matters: the demonstration is built on the old boxes, the operation applied, and only
// then are the steps recorded and shown. The operation has therefore already taken effect while it
// is being explained. Random elements that gave no result leave no steps, and nothing is shown.
std::optional<Operacion> AplicaPasoAPaso(CDesk& d, const Operacion& op) {
  Demostracion demo(d, op);
  const std::optional<Operacion> hecha = Aplica(d, op);
  demo.Acaba(hecha);
  if (demo.Pasos() > 0) pasoapaso::Ensena(d, demo);
  return hecha;
}

}  // namespace colas
