// The data-entry form: one to four fields, the date, the running total and
// the buttons "&Aceptar" and "&Cancelar", in the toolkit's dialog loop.
#include <cstdio>
#include <cstring>
#include <string_view>

#include "cifras.h"
#include "controles.h"
#include "dialogo.h"
#include "miembros.h"
#include "tecleo.h"
#include "ventanas.h"

using namespace utils;

namespace {

// One field of the form.
struct linea {
  char* dato;           // the edit buffer
  std::int16_t tipo;    // 0 text, 1 digits and the decimal point
  std::int16_t maxlen;  // most characters it takes
  std::int16_t linea;   // its number, 1 to 4, in Tab order
  std::int16_t largo;   // characters it holds
  std::int16_t x;       // content column after the last character
  std::int16_t y;       // content row
};

int Inicio(const linea& f) { return f.x - f.largo; }

constexpr std::uint64_t kMayorPrecio = 0xFFFFFFFFu;  // cents in 32 bits
constexpr std::uint64_t kMayorCantidad = 32767;

// Whether a field of `tipo` takes the character `k`: a number its digits
// and the decimal point, typed as a point or a comma; a text what texts
// take.
bool Admite(int tipo, unsigned char k) {
  if (tipo == 1) return tecleo::Digito(k) || tecleo::Decimal(k);
  return tecleo::DeTexto(k);
}

// A client's name without the blanks at either end, as it is stored, looked
// up and compared: "Zoe " is "Zoe", and a name of blanks only is empty.
std::string_view SinBlancos(std::string_view t) {
  const std::size_t desde = t.find_first_not_of(' ');
  if (desde == std::string_view::npos) return {};
  return t.substr(desde, t.find_last_not_of(' ') - desde + 1);
}

class Formulario final : Dialogo::Respuestas {
 public:
  // `nombre`: field 1 is a client's name.
  Formulario(CDesk& desk, const char* Q2, const char* Q3, const char* Q4, bool nombre)
      : dlg_(desk), hay_{true, Q2 != nullptr, Q3 != nullptr, Q4 != nullptr}, nombre_(nombre) {}

  // Opens the form; false when its window could not be made.
  bool Abre(const char* caption, const char* title, const char* title2, const char* Q1,
            const char* A1, const char* Q2, const char* A2, const char* Q3, std::uint32_t A3,
            const char* Q4, std::int16_t A4);
  // Runs the form until it is accepted (1) or cancelled (0).
  int Corre();

  // A field's text as it is written back: a name without its edge blanks.
  std::string_view Texto(int n) const {
    return n == 1 && nombre_ ? SinBlancos(buf_[0]) : std::string_view(buf_[n - 1]);
  }
  const date& Fecha() const { return d_; }

 private:
  linea& Campo(int n) { return campo_[n - 1]; }
  int SUM() const { return (hay_[2] ? 3 : 0) + (hay_[3] ? 2 : 0); }
  int Wx() const { return wnd_->iX; }
  int Wy() const { return wnd_->iY; }

  // The focused field's text on the screen, highlighted or not.
  void Pinta(bool resaltado);
  void Cursor();
  void Enfoca(int n);  // moves the focus, highlighted, with the cursor at its end
  int Vacio();         // the lowest-numbered empty field, 0 when none
  int FueraDeRango();  // the field whose amount does not fit, 0 when none
  bool Acepta(bool conBeep);
  void Total();
  void Escribe(unsigned char k);  // a key with a character, Alt not held

  // The form's answers in the dialog's loop: the focused field loses its
  // highlight and the cursor while the left button is down; the field
  // under the pointer takes the focus; the buttons, and Alt with their
  // letters, accept or cancel.
  void Boton(int n, bool pulsado) override;
  void Pulsa() override;
  void Sostiene() override;
  bool Suelta(int n) override;
  bool Tecla(const TeclaDialogo& t) override;

  Dialogo dlg_;
  CWnd* wnd_ = nullptr;
  const bool hay_[4];
  const bool nombre_;
  char buf_[4][41] = {};  // iA1 to iA4
  linea campo_[4] = {};   // uno, dos, tres, cuatro
  int actual_ = 1;
  bool dentro_ = true;
  int ok_ = 0;
  date d_{};
};

bool Formulario::Abre(const char* caption, const char* title, const char* title2, const char* Q1,
                      const char* A1, const char* Q2, const char* A2, const char* Q3,
                      std::uint32_t A3, const char* Q4, std::int16_t A4) {
  d_ = Hoy();
  wnd_ = dlg_.Abre(caption, 0x420a, 20, 5 - SUM() / 2, 46, 14 + SUM());
  if (wnd_ == nullptr) return false;
  unsigned char* c = wnd_->Contenido;

  print(2, 2, title, BLACK, LIGHTGRAY, c);
  print(2, 3, title2, BLACK, LIGHTGRAY, c);
  struct Caja {
    const char* etiqueta;
    int ex, ey;       // the label
    int cx, ancho;    // the input box, on the row below the label
    int inicio, max;  // where the text starts and how much it takes
    int tipo;
  };
  const Caja cajas[4] = {{Q1, 2, 5, 2, 42, 3, 40, 0},
                         {Q2, 2, 8, 2, 42, 3, 40, 0},
                         {Q3, 2, 11, 2, 28, 5, 24, 1},
                         {Q4, 31, 11, 31, 13, 32, 11, 1}};
  char numero[16];
  std::snprintf(numero, sizeof numero, "%lu", static_cast<unsigned long>(A3));
  std::snprintf(buf_[0], sizeof buf_[0], "%s", A1);
  if (hay_[1]) std::snprintf(buf_[1], sizeof buf_[1], "%s", A2);
  if (hay_[2] && A3 != 0) std::strcpy(buf_[2], numero);
  std::snprintf(numero, sizeof numero, "%d", static_cast<int>(A4));
  if (hay_[3] && A4 != 0) std::strcpy(buf_[3], numero);

  for (int i = 0; i < 4; ++i) {
    if (!hay_[i]) continue;
    const Caja& k = cajas[i];
    const int fila = k.ey + 1;
    print(k.ex, k.ey, k.etiqueta, BLACK, LIGHTGRAY, c);
    dlg_.Caja(k.cx, fila, k.ancho);
    if (i == 2) print(3, fila, '$', LIGHTGRAY, BLUE, c);
    print(k.inicio, fila, buf_[i], LIGHTGRAY, BLUE, c);
    const auto largo = static_cast<std::int16_t>(std::strlen(buf_[i]));
    campo_[i] = linea{buf_[i],
                      static_cast<std::int16_t>(k.tipo),
                      static_cast<std::int16_t>(k.max),
                      static_cast<std::int16_t>(i + 1),
                      largo,
                      static_cast<std::int16_t>(k.inicio + largo),
                      static_cast<std::int16_t>(fila)};
  }
  if (hay_[3]) {
    print(3, 14, "Total: ", BLACK, LIGHTGRAY, c);
    print(10, 14, " $ 0.00           ", CYAN, BLUE, c);
    char dia[8], mes[8], anio[8];
    std::snprintf(dia, sizeof dia, "%02d", d_.da_day);
    std::snprintf(mes, sizeof mes, "%02d", d_.da_mon);
    std::snprintf(anio, sizeof anio, "%d", d_.da_year);
    print(26, 1, "Fecha:   /  /", BLACK, LIGHTGRAY, c);
    print(33, 1, dia, BLACK, LIGHTGRAY, c);
    print(36, 1, mes, BLACK, LIGHTGRAY, c);
    print(39, 1, anio, BLACK, LIGHTGRAY, c);
  }
  button(0, 10, 11 + SUM(), "&Aceptar", 0, c);
  button(0, 26, 11 + SUM(), "&Cancelar", 0, c);
  dlg_.Pinta();

  const int vacio = Vacio();
  actual_ = vacio != 0 ? vacio : 1;
  Pinta(true);
  Cursor();
  return true;
}

void Formulario::Pinta(bool resaltado) {
  const linea& f = Campo(actual_);
  MouseHide();
  print(Wx() + Inicio(f), Wy() + f.y, f.dato, resaltado ? WHITE : LIGHTGRAY, BLUE, Pantalla());
  MouseShow();
}

void Formulario::Cursor() {
  const linea& f = Campo(actual_);
  dlg_.Cursor(f.x, f.y);
}

void Formulario::Enfoca(int n) {
  Pinta(false);
  actual_ = n;
  Pinta(true);
  Cursor();
}

int Formulario::Vacio() {
  for (int n = 1; n <= 4; ++n)
    if (hay_[n - 1] && Texto(n).empty()) return n;
  return 0;
}

int Formulario::FueraDeRango() {
  const Cifras precio = LeeCentavos(buf_[2]);
  const Cifras cantidad = LeeEntero(buf_[3]);
  if (hay_[2] && !precio.CabeEn(kMayorPrecio)) return 3;
  if (hay_[3] && !cantidad.CabeEn(kMayorCantidad)) return 4;
  if (hay_[2] && hay_[3] && !Producto(precio, cantidad).CabeEn(kMayorPrecio)) return 4;
  return 0;
}

bool Formulario::Acepta(bool conBeep) {
  int n = Vacio();
  if (n == 0) {
    n = FueraDeRango();
    conBeep = true;
  }
  if (n == 0) {
    ok_ = 1;
    dentro_ = false;
    return true;
  }
  Enfoca(n);
  if (conBeep) beep();
  return false;
}

// The running total is written from column 13 of row 14: in its box up to
// column 27, past it over the form's background up to the frame. A total
// too long even for that shows as asterisks (no such total is accepted).
constexpr int kTotalDesde = 13, kTotalCaja = 27, kTotalHasta = 44;

void Formulario::Total() {
  if (!hay_[2] || !hay_[3]) return;
  char texto[52];
  TextoDinero(Producto(LeeCentavos(buf_[2]), LeeEntero(buf_[3])), texto);
  constexpr std::size_t kSitio = kTotalHasta - kTotalDesde + 1;
  if (std::strlen(texto) > kSitio) {
    std::memset(texto, '*', kSitio);
    texto[kSitio] = '\0';
  }
  MouseHide();
  for (unsigned char* s : {wnd_->Contenido, Pantalla()}) {
    const int dx = s == wnd_->Contenido ? 0 : Wx();
    const int dy = s == wnd_->Contenido ? 0 : Wy();
    // What a longer total left is wiped first.
    for (int x = kTotalDesde; x <= kTotalHasta; ++x) {
      const bool caja = x <= kTotalCaja;
      print(dx + x, dy + 14, ' ', caja ? CYAN : wnd_->FGColor, caja ? BLUE : wnd_->BGColor, s);
    }
    print(dx + kTotalDesde, dy + 14, texto, CYAN, BLUE, s);
  }
  MouseShow();
}

void Formulario::Boton(int n, bool pulsado) {
  button(pulsado ? 1 : 0, Wx() + (n == 1 ? 10 : 26), Wy() + 11 + SUM(),
         n == 1 ? "&Aceptar" : "&Cancelar", 0, Pantalla());
}

void Formulario::Sostiene() {
  for (int n = 1; n <= 4; ++n) {
    if (!hay_[n - 1]) continue;
    const linea& f = Campo(n);
    const int s = Inicio(f);
    const int desde = n == 3 ? s - 3 : s - 1;
    const int hasta = n == 3 ? s + f.maxlen : s + f.maxlen + 1;
    if (MouseY == Wy() + f.y && MouseX >= Wx() + desde && MouseX <= Wx() + hasta) actual_ = n;
  }
}

void Formulario::Escribe(unsigned char k) {
  linea& f = Campo(actual_);
  switch (k) {
    case plat::keys::kCharTab: {
      int n = actual_ % 4 + 1;
      if (!hay_[n - 1]) n = 1;
      Enfoca(n);
      break;
    }
    case plat::keys::kCharEnter:
      Acepta(false);
      break;
    case plat::keys::kCharEsc:
      dentro_ = false;
      break;
    case plat::keys::kCharBackspace:
      if (f.largo == 0) {
        beep();
        break;
      }
      --f.largo;
      --f.x;
      f.dato[f.largo] = '\0';
      MouseHide();
      print(f.x, f.y, ' ', LIGHTGRAY, BLUE, wnd_->Contenido);
      print(Wx() + f.x, Wy() + f.y, ' ', WHITE, BLUE, Pantalla());
      MouseShow();
      Cursor();
      break;
    default:
      if (!Admite(f.tipo, k)) break;
      // One decimal point in a number, and no digit past the cents in the
      // price.
      if (f.tipo == 1 && tecleo::Sobra(std::string_view(f.dato, static_cast<std::size_t>(f.largo)),
                                       k, f.linea == 3 ? 2 : -1)) {
        beep();
        break;
      }
      if (f.largo >= f.maxlen) {
        beep();
        break;
      }
      MouseHide();
      print(f.x, f.y, static_cast<char>(k), LIGHTGRAY, BLUE, wnd_->Contenido);
      print(Wx() + f.x, Wy() + f.y, static_cast<char>(k), WHITE, BLUE, Pantalla());
      MouseShow();
      f.dato[f.largo++] = static_cast<char>(k);
      f.dato[f.largo] = '\0';
      ++f.x;
      Cursor();
      break;
  }
}

void Formulario::Pulsa() {
  dlg_.SinCursor();
  Pinta(false);
}

bool Formulario::Suelta(int n) {
  static constexpr int kAceptar = 1, kCancelar = 2;
  Cursor();
  Pinta(true);
  if (n != 0) Boton(n, false);
  if (n == kAceptar) Acepta(true);
  if (n == kCancelar) dentro_ = false;
  return !dentro_;
}

bool Formulario::Tecla(const TeclaDialogo& t) {
  if (t.alt) {
    // Alt with the buttons' letters: A accepts, C cancels.
    const unsigned char k = t.caracter != 0 ? t.caracter : t.scan;
    if (k == plat::keys::scanOf('A')) Acepta(false);
    if (k == plat::keys::scanOf('C')) dentro_ = false;
  } else if (t.caracter != 0) {
    Escribe(t.caracter);
  } else if (t.scan == plat::keys::kTab) {
    // Shift+Tab: back a field, from the first round to the last there is.
    int n = actual_;
    do n = n == 1 ? 4 : n - 1;
    while (!hay_[n - 1]);
    Enfoca(n);
  }  // any other extended key (an arrow, a function key) does nothing
  Total();
  return !dentro_;
}

int Formulario::Corre() {
  const ZonaBoton zonas[] = {{10, 18, 11 + SUM()}, {26, 35, 11 + SUM()}};
  dlg_.Corre(zonas, *this);
  return ok_;
}

}  // namespace

namespace {

// Runs the form and, when it was accepted, writes its fields back.
int Pide(CDesk& desk, bool nombre, const char* caption, const char* title, const char* title2,
         const char* Q1, char* A1, const char* Q2, char* A2, const char* Q3, std::uint32_t* A3,
         const char* Q4, std::int16_t* A4, date* fecha) {
  Formulario f(desk, Q2, Q3, Q4, nombre);
  if (!f.Abre(caption, title, title2, Q1, A1, Q2, A2, Q3, A3 != nullptr ? *A3 : 0, Q4,
              A4 != nullptr ? *A4 : 0))
    return 0;
  if (f.Corre() == 0) return 0;
  const auto copia = [](char* a, std::string_view t) {
    t.copy(a, t.size());
    a[t.size()] = '\0';
  };
  copia(A1, f.Texto(1));
  if (Q2 != nullptr) copia(A2, f.Texto(2));
  if (Q3 != nullptr) *A3 = static_cast<std::uint32_t>(LeeCentavos(f.Texto(3)).Valor());
  if (Q4 != nullptr) *A4 = static_cast<std::int16_t>(LeeEntero(f.Texto(4)).Valor());
  if (fecha != nullptr) *fecha = f.Fecha();
  return 1;
}

}  // namespace

int programa::MiembrosDesk::ask_info(const char* caption, const char* title, const char* title2,
                                     const char* Q1, char* A1, const char* Q2, char* A2,
                                     const char* Q3, std::uint32_t* A3, const char* Q4,
                                     std::int16_t* A4, date* fecha) {
  return Pide(desk, false, caption, title, title2, Q1, A1, Q2, A2, Q3, A3, Q4, A4, fecha);
}

int programa::MiembrosDesk::pide_cliente(const char* caption, const char* title, const char* title2,
                                         char* nombre, char* addr) {
  return Pide(desk, true, caption, title, title2, "Nombre del cliente:", nombre,
              addr != nullptr ? "Direccion del cliente:" : nullptr, addr, nullptr, nullptr, nullptr,
              nullptr, nullptr);
}
