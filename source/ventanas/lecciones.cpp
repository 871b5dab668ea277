// The lesson's file, its undo, the session kept on disk as it grows, and
// the notices of these commands on row 25.
#include "lecciones.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "argumentos.h"
#include "capturas.h"
#include "navegador.h"
#include "pregunta.h"
#include "ventanas.h"

namespace keys = plat::keys;

using namespace utils;
using leccion::Fallo;
using leccion::Registros;

namespace lecciones {

namespace {

// Openings undo can go back from, the most recent kept, and the most lines
// they hold together (besides the last one's).
constexpr std::size_t kAperturas = 16;
constexpr std::size_t kLineasDeAperturas = 4 * leccion::kMayorRegistros;
// A notice on row 25 goes where a menu item's description would, up to
// the mark of step mode.
constexpr int kFila = 25, kHasta = 76;
int Desde() { return programa::kDiferencias.columnaDescripcion; }

const char* Programa() { return programa::kDiferencias.nombre; }

}  // namespace

struct Cuaderno final : leccion::Leccion::Testigo {
  explicit Cuaderno(CDesk& d) : desk(d) {}
  ~Cuaderno() {
    if (conEstado) desk.leccion.Sigue(nullptr);
  }
  Cuaderno(const Cuaderno&) = delete;
  Cuaderno& operator=(const Cuaderno&) = delete;

  CDesk& desk;
  // The file the lesson came from or was saved to (UTF-8; empty: none),
  // and what it was then.
  std::string ruta;
  archivos::Huella huella;
  // The file holds more than its records as the program writes them
  // (comments, blank lines, other spellings), which saving would lose.
  bool aMano = false;
  // What undo brings back right after an opening: the lesson before it and
  // its file, while the desktop holds the lesson opened.
  struct Apertura {
    std::vector<std::string> antes, abierta;
    std::string ruta;
    archivos::Huella huella;
    bool aMano;
  };
  std::vector<Apertura> aperturas;

  // The session kept on disk, or by the browser the program runs in
  // (`enNavegador`): where, whether it was written, and why not.
  bool conEstado = false;
  bool enNavegador = false;
  std::string rutaSesion;
  archivos::Diario diario;
  bool escrita = false;
  std::string errorSesion;

  // A notice on row 25, and what it covered.
  bool aviso = false;
  std::string antesDelAviso, delAviso;

  // The whole lesson written as the session afresh; from then on it grows
  // a line at a time.
  void EmpiezaSesion() {
    if (!conEstado) return;
    if (enNavegador) return GuardaEnNavegador();
    if (diario.Empieza(rutaSesion, leccion::Cabecera(Programa()), desk.leccion.Lineas(),
                       errorSesion)) {
      errorSesion.clear();
      escrita = true;
    }
  }
  void Anotada(const std::string& linea) override {
    if (enNavegador) return GuardaEnNavegador();
    if (!diario.Abierto())
      EmpiezaSesion();
    else if (!diario.Agrega(linea))
      errorSesion = diario.Error();
  }
  void Quitada() override {
    if (enNavegador) return GuardaEnNavegador();
    if (diario.Abierto() && !diario.Quita()) errorSesion = diario.Error();
  }
  // After the lesson was replaced: what the session holds follows it, cut
  // back when the lesson is what it held up to a point.
  void SigueA(const std::vector<std::string>& antes) {
    if (!conEstado) return;
    if (enNavegador) return GuardaEnNavegador();
    const std::vector<std::string>& ahora = desk.leccion.Lineas();
    if (diario.Abierto() && ahora.size() <= antes.size() &&
        std::equal(ahora.begin(), ahora.end(), antes.begin())) {
      if (!diario.Recorta(ahora.size())) errorSesion = diario.Error();
      return;
    }
    if (diario.Abierto() || !ahora.empty()) EmpiezaSesion();
  }
  // The browser keeps the whole lesson each time, in place of the last.
  void GuardaEnNavegador() {
    if (navegador::GuardaSesion(leccion::TextoArchivo(Programa(), desk.leccion.Lineas()),
                                errorSesion))
      errorSesion.clear(), escrita = true;
  }
};

void BorraCuaderno::operator()(Cuaderno* c) const { delete c; }

namespace {

Cuaderno& De(CDesk& d) {
  if (!d.cuaderno) d.cuaderno.reset(new Cuaderno(d));
  return *d.cuaderno;
}

// While it lives the lesson's changes reach no witness: a lesson replayed
// is written as the session once it is over.
class SinTestigo {
 public:
  explicit SinTestigo(CDesk& d) : d_(d), antes_(d.leccion.Sigue(nullptr)) {}
  ~SinTestigo() { d_.leccion.Sigue(antes_); }
  SinTestigo(const SinTestigo&) = delete;
  SinTestigo& operator=(const SinTestigo&) = delete;

 private:
  CDesk& d_;
  leccion::Leccion::Testigo* antes_;
};

Registros DeLineas(const std::vector<std::string>& lineas) {
  Registros r;
  r.lineas = lineas;
  for (std::size_t i = 0; i < lineas.size(); ++i) r.numeros.push_back(static_cast<int>(i) + 1);
  return r;
}

using Hace = std::string (*)(CDesk&, std::string_view);

// Record `i` done by `hace`: refused, with its line.
std::optional<Fallo> Haz(CDesk& d, const Registros& r, std::size_t i, Hace hace) {
  std::string e = hace(d, r.lineas[i]);
  if (e.empty()) return std::nullopt;
  return Fallo{i < r.numeros.size() ? r.numeros[i] : static_cast<int>(i) + 1, std::move(e)};
}

// The data made again and the records done in order by `hace`: the first
// refused, with its line.
std::optional<Fallo> Reproduce(CDesk& d, const Registros& r, Hace hace) {
  programa::NuevoModelo(d);
  d.leccion.Vacia();
  for (std::size_t i = 0; i < r.lineas.size(); ++i)
    if (std::optional<Fallo> f = Haz(d, r, i, hace)) return f;
  return std::nullopt;
}

// The records replayed as their commands draw them. With step mode on,
// one record at a time, each as its own steps; with it off (from the start,
// or from F9 within the steps, or once the user asked to leave), the
// listings wait to be drawn once, when Muestra ends the replay.
std::optional<Fallo> Repite(CDesk& d, const Registros& r) {
  programa::NuevoModelo(d);
  d.leccion.Vacia();
  const bool pasoAPaso = d.pasoAPaso;
  std::optional<Fallo> f;
  for (std::size_t i = 0; i < r.lineas.size() && !f; ++i) {
    if (d.terminar) d.pasoAPaso = false;
    d.listadosEnEspera = !d.pasoAPaso;
    d.registro = d.pasoAPaso ? static_cast<int>(i) + 1 : 0;
    d.registros = static_cast<int>(r.lineas.size());
    f = Haz(d, r, i, programa::kDiferencias.repiteLinea);
  }
  d.registro = d.registros = 0;
  if (d.terminar) d.pasoAPaso = pasoAPaso;
  return f;
}

// After a lesson was replayed: the windows as after the command of the
// record `linea` (the one undone; empty: none), every listing drawn from
// the data as it is now, and the windows painted again.
void Muestra(CDesk& d, std::string_view linea) {
  MouseHide();
  d.listadosEnEspera = false;
  programa::MuestraModelo(d, linea);
  for (CWnd* w = d.WndBase->NextWnd; w != nullptr; w = w->NextWnd) d.DibujaListado(*w);
  d.RepintaVentanas();
  MouseShow();
}

// A notice on row 25 until the next key, in the status line's colours.
void Avisa(CDesk& d, const std::string& texto) {
  Cuaderno& c = De(d);
  unsigned char* s = Pantalla();
  const auto fila = [s] {
    return std::string(reinterpret_cast<const char*>(s + Celda(Desde(), kFila)),
                       static_cast<std::size_t>(2 * (kHasta - Desde() + 1)));
  };
  if (!c.aviso) c.antesDelAviso = fila();
  MouseHide();
  const int fc = d.MenuBase->FGColor, bc = d.MenuBase->BGColor;
  for (int x = Desde(); x <= kHasta; ++x) {
    const std::size_t i = static_cast<std::size_t>(x - Desde());
    print(x, kFila, i < texto.size() ? texto[i] : ' ', fc, bc, s);
  }
  MouseShow();
  c.delAviso = fila();
  c.aviso = true;
}

// The notice taken away, row 25 as it was, unless something else wrote
// there since.
void QuitaAviso(CDesk& d) {
  if (!d.cuaderno || !d.cuaderno->aviso) return;
  Cuaderno& c = *d.cuaderno;
  c.aviso = false;
  unsigned char* s = Pantalla() + Celda(Desde(), kFila);
  if (std::memcmp(s, c.delAviso.data(), c.delAviso.size()) != 0) return;
  MouseHide();
  std::memcpy(s, c.antesDelAviso.data(), c.antesDelAviso.size());
  MouseShow();
}

// What is wrong with a file, for a message box: its name, and the line
// and what is wrong.
std::vector<std::string> Explica(const std::string& ruta, const Fallo& f) {
  std::vector<std::string> l{leccion::Cp437(ruta)};
  l.push_back(f.linea > 0 ? "linea " + std::to_string(f.linea) + ": " + f.que : f.que);
  return l;
}

// The program's variable that keeps the session from being kept is set.
bool SinEstadoEnEntorno() {
  const char* v = std::getenv(argumentos::VariableSinEstado().c_str());
  return v != nullptr && *v != '\0' && std::strcmp(v, "0") != 0;
}

// A lesson file's text given (the browser's) and its lines found: the
// failure, whole, as when the file is read.
std::optional<Fallo> LeeDado(const std::string& texto, Registros& r) {
  if (texto.size() > leccion::kMayorArchivo) return Fallo{0, "pasa de 16 MB"};
  Fallo f;
  if (!leccion::LeeArchivo(texto, Programa(), r, f)) return f;
  return std::nullopt;
}

// A lesson file read and its lines found: the failure, whole.
std::optional<Fallo> LeeRegistros(const std::string& ruta, Registros& r, archivos::Huella* h,
                                  bool sesion, std::string& texto) {
  std::string error;
  if (!archivos::Lee(ruta, leccion::kMayorArchivo, texto, error, h)) {
    if (error == "es demasiado grande") error = "pasa de 16 MB";
    return Fallo{0, error};
  }
  // The session's last line may have been cut by the way the program
  // ended: it is left out.
  if (sesion && !texto.empty() && texto.back() != '\n') texto.erase(texto.rfind('\n') + 1);
  Fallo f;
  if (!leccion::LeeArchivo(texto, Programa(), r, f)) return f;
  return std::nullopt;
}

}  // namespace

std::string Mensaje(const std::string& ruta, const Fallo& f) {
  return leccion::Cp437(ruta) + (f.linea > 0 ? ":" + std::to_string(f.linea) : "") + ": " + f.que;
}

std::optional<Fallo> Aplica(CDesk& desk, const Registros& r) {
  // Done quietly: no record is shown step by step meanwhile.
  const bool pasoAPaso = desk.pasoAPaso;
  desk.pasoAPaso = false;
  std::optional<Fallo> f = Reproduce(desk, r, programa::kDiferencias.aplicaLinea);
  desk.pasoAPaso = pasoAPaso;
  return f;
}

bool Prepara(const argumentos::Lectura& l, bool enDisco, Inicio& inicio, std::string& error) {
  inicio = {};
  inicio.conEstado = enDisco && !l.sinEstado && !SinEstadoEnEntorno();
  inicio.desdeSesion = l.continuar;
  if (l.continuar) {
    const std::string carpeta = archivos::CarpetaDeEstado(Programa());
    if (carpeta.empty()) {
      error = std::string(Programa()) + ": no hay carpeta de estado (falta HOME)";
      return false;
    }
    inicio.ruta = carpeta + "/" + kSesion;
    // No session yet: the program starts as without it.
    if (!archivos::HuellaDe(inicio.ruta).hay) return true;
  } else if (!l.leccion.empty()) {
    inicio.ruta = l.leccion;
  } else {
    return true;
  }
  std::string texto;
  std::optional<Fallo> f =
      LeeRegistros(inicio.ruta, inicio.registros, &inicio.huella, inicio.desdeSesion, texto);
  if (!f)
    EnSeco([&] {
      CDesk seco;
      f = Aplica(seco, inicio.registros);
      inicio.aMano = leccion::TextoArchivo(Programa(), seco.leccion.Lineas()) != texto;
    });
  if (!f) return true;
  error = std::string(Programa()) + ": " + inicio.ruta +
          (f->linea > 0 ? ":" + std::to_string(f->linea) : "") + ": " + leccion::Utf8(f->que);
  return false;
}

void Empieza(CDesk& desk, const Inicio& inicio) {
  Cuaderno& c = De(desk);
  if (!inicio.desdeSesion) {
    c.ruta = inicio.ruta;
    c.huella = inicio.huella;
    c.aMano = inicio.aMano;
  }
  if (!inicio.registros.lineas.empty()) {
    MouseHide();
    Repite(desk, inicio.registros);
    Muestra(desk, "");
  }
  c.conEstado = inicio.conEstado;
  if (!c.conEstado) return;
  const std::string carpeta = archivos::CarpetaDeEstado(Programa());
  if (carpeta.empty()) {
    c.errorSesion = "no hay carpeta de estado (falta HOME)";
    c.conEstado = false;
    return;
  }
  c.rutaSesion = carpeta + "/" + kSesion;
  desk.leccion.Sigue(&c);
  if (inicio.desdeSesion || !desk.leccion.Lineas().empty()) c.EmpiezaSesion();
}

std::string Nota(const CDesk& desk) {
  if (!desk.cuaderno) return {};
  const Cuaderno& c = *desk.cuaderno;
  // In a browser only what was lost: the page opened again goes on with
  // the session it kept.
  if (c.enNavegador)
    return c.errorSesion.empty()
               ? std::string()
               : "\n  La sesion no se pudo guardar en el navegador: " + c.errorSesion + ".\n";
  const std::string ruta = leccion::Cp437(c.rutaSesion);
  if (!c.errorSesion.empty())
    return "\n  La sesion no se pudo guardar en " + ruta + ": " + c.errorSesion + ".\n";
  if (!c.escrita) return {};
  return "\n  La sesion se guardo en " + ruta + ";\n  " + Programa() +
         " --continuar sigue con ella.\n";
}

bool Tecla(CDesk& desk, unsigned char scan, unsigned char ascii, bool alt) {
  QuitaAviso(desk);
  if (alt) {
    if (scan != keys::kBackspace || ascii != 0) return false;
    Deshaz(desk);
    return true;
  }
  if (scan == keys::scanOf('O') && ascii == 'O' - 0x40)
    Abre(desk);
  else if (scan == keys::scanOf('S') && ascii == 'S' - 0x40)
    Guarda(desk);
  else if (scan == keys::scanOf('E') && ascii == 'E' - 0x40)
    Exporta(desk);
  else
    return false;
  return true;
}

std::optional<Fallo> AbreArchivo(CDesk& desk, const std::string& ruta, const std::string* dado) {
  Cuaderno& c = De(desk);
  Registros r;
  archivos::Huella huella;
  std::string texto = dado != nullptr ? *dado : std::string();
  if (std::optional<Fallo> f =
          dado != nullptr ? LeeDado(texto, r) : LeeRegistros(ruta, r, &huella, false, texto))
    return f;
  const std::vector<std::string> antes = desk.leccion.Lineas();
  std::optional<Fallo> f;
  {
    SinTestigo callado(desk);
    MouseHide();
    // Checked whole first, quietly; refused, the lesson that was is done
    // again, else the new one is replayed as its commands draw it.
    f = Aplica(desk, r);
    if (f)
      Aplica(desk, DeLineas(antes));
    else
      Repite(desk, r);
    Muestra(desk, "");
  }
  if (f) return f;
  c.aperturas.push_back({antes, desk.leccion.Lineas(), c.ruta, c.huella, c.aMano});
  const auto lineas = [&c] {
    std::size_t n = 0;
    for (const Cuaderno::Apertura& a : c.aperturas) n += a.antes.size() + a.abierta.size();
    return n;
  };
  while (c.aperturas.size() > 1 &&
         (c.aperturas.size() > kAperturas ||
          lineas() > kLineasDeAperturas + antes.size() + desk.leccion.Lineas().size()))
    c.aperturas.erase(c.aperturas.begin());
  c.ruta = ruta;
  c.huella = huella;
  c.aMano = leccion::TextoArchivo(Programa(), desk.leccion.Lineas()) != texto;
  c.SigueA(antes);
  return std::nullopt;
}

namespace {

// A lesson refused whole, in a message box.
void Rechaza(CDesk& desk, const std::string& ruta, const Fallo& f) {
  std::vector<std::string> l = Explica(ruta, f);
  l.push_back("Nada de ella se ha hecho.");
  pregunta::Aviso(desk, "No se abrio la leccion", l);
}

// Opens the file `ruta` (its text `dado`, when the browser gave it) and
// says how it went.
void AbreYDice(CDesk& desk, const std::string& ruta, const std::string* dado) {
  if (const std::optional<Fallo> f = AbreArchivo(desk, ruta, dado)) return Rechaza(desk, ruta, *f);
  Avisa(desk, "Leccion abierta: " + leccion::Cp437(ruta) + " (" +
                  std::to_string(desk.leccion.Lineas().size()) + " registros)");
}

}  // namespace

void Abre(CDesk& desk) {
  // In a browser, the file its chooser gives.
  if (navegador::EnNavegador()) {
    std::string nombre, texto, error;
    if (navegador::Elige(leccion::kMayorArchivo, nombre, texto, error))
      AbreYDice(desk, nombre, &texto);
    else if (!error.empty())
      Rechaza(desk, nombre, Fallo{0, error});
    return;
  }
  Cuaderno& c = De(desk);
  std::string nombre = leccion::Cp437(c.ruta);
  if (!pregunta::Texto(desk, "Abrir una leccion", "Archivo de la leccion:", nombre)) return;
  AbreYDice(desk, leccion::Utf8(nombre), nullptr);
}

bool GuardaEn(CDesk& desk, const std::string& ruta, std::string& error) {
  Cuaderno& c = De(desk);
  error.clear();
  // A file that is not this lesson's as the program writes it (another
  // file, this one changed by someone since, or written by hand with
  // comments the lesson does not keep) is replaced only when the user says
  // so.
  const archivos::Huella ahora = archivos::HuellaDe(ruta);
  const bool suya = ruta == c.ruta && ahora == c.huella;
  if (ahora.hay && !(suya && !c.aMano)) {
    const char* por = suya               ? "tiene comentarios o lineas a mano que se perderian."
                      : ruta == c.ruta ? "ha cambiado desde que se abrio o se guardo."
                                       : "ya existe.";
    if (!pregunta::SiNo(desk, "Guardar la leccion",
                        {leccion::Cp437(ruta), por, "\xA8Sustituirlo por esta leccion?"}))
      return false;
  }
  archivos::Huella huella;
  if (!archivos::EscribeEntero(ruta, leccion::TextoArchivo(Programa(), desk.leccion.Lineas()),
                               error, &huella))
    return false;
  c.ruta = ruta;
  c.huella = huella;
  c.aMano = false;
  return true;
}

void Guarda(CDesk& desk) {
  // A browser has no file of the lesson's: the lesson is handed over as
  // the program's file, a download.
  if (navegador::EnNavegador()) {
    const std::string nombre = std::string(Programa()) + ".leccion";
    navegador::Ofrece(nombre, "application/octet-stream",
                      leccion::TextoArchivo(Programa(), desk.leccion.Lineas()));
    Avisa(desk, "Leccion descargada como " + nombre);
    return;
  }
  std::string ruta = De(desk).ruta;
  if (ruta.empty()) {
    std::string nombre = std::string(Programa()) + ".leccion";
    if (!pregunta::Texto(desk, "Guardar la leccion", "Archivo donde guardarla:", nombre)) return;
    ruta = leccion::Utf8(nombre);
  }
  std::string error;
  if (GuardaEn(desk, ruta, error)) {
    Avisa(desk, "Leccion guardada en " + leccion::Cp437(ruta));
  } else if (!error.empty()) {
    pregunta::Aviso(desk, "No se guardo la leccion",
                    {leccion::Cp437(ruta), error, "La leccion sigue en memoria."});
  }
}

void Deshaz(CDesk& desk) {
  Cuaderno& c = De(desk);
  const std::vector<std::string> antes = desk.leccion.Lineas();
  Registros destino;
  std::string deshecha;
  if (!c.aperturas.empty() && antes == c.aperturas.back().abierta) {
    // Right after an opening: the lesson before it, and its file.
    const Cuaderno::Apertura& a = c.aperturas.back();
    destino = DeLineas(a.antes);
    c.ruta = a.ruta;
    c.huella = a.huella;
    c.aMano = a.aMano;
    c.aperturas.pop_back();
  } else {
    if (antes.empty()) {
      beep();
      return;
    }
    // The last record that changed the data goes, with the searches after
    // it; a lesson of searches only goes whole.
    std::size_t n = antes.size();
    const auto soloMira = programa::kDiferencias.soloMira;
    while (n > 0 && soloMira != nullptr && soloMira(antes[n - 1])) --n;
    deshecha = antes[n > 0 ? n - 1 : antes.size() - 1];
    const std::size_t quedan = n > 0 ? n - 1 : 0;
    // Never behind the lesson last opened: that comes back first.
    if (!c.aperturas.empty() && quedan < c.aperturas.back().abierta.size())
      destino = DeLineas(c.aperturas.back().abierta);
    else
      destino = DeLineas({antes.begin(), antes.begin() + static_cast<long>(quedan)});
  }
  {
    SinTestigo callado(desk);
    MouseHide();
    Aplica(desk, destino);
    Muestra(desk, deshecha);
  }
  c.SigueA(antes);
}

namespace {

// The screen as it shows now, as text and as a page, and the name they
// go under, which says the program and the time.
struct Captura {
  std::string nombre, texto, html;
};
Captura Capta() {
  const std::string celdas(reinterpret_cast<const char*>(Pantalla()), kBytesPantalla);
  const auto* c = reinterpret_cast<const unsigned char*>(celdas.data());
  int anio = 0, mes = 0, dia = 0, h = 0, m = 0, s = 0;
  FechaDeHoy(anio, mes, dia);
  HoraDelDia(h, m, s);
  char cuando[32], titulo[64];
  std::snprintf(cuando, sizeof cuando, "%04d%02d%02d-%02d%02d%02d", anio % 10000, mes % 100,
                dia % 100, h % 100, m % 100, s % 100);
  std::snprintf(titulo, sizeof titulo, "%s, %02d/%02d/%04d %02d:%02d:%02d", Programa(), dia % 100,
                mes % 100, anio % 10000, h % 100, m % 100, s % 100);
  return {std::string(Programa()) + "-" + cuando, capturas::Texto(c), capturas::Html(c, titulo)};
}

}  // namespace

// The screen under the capture's name, never over a file already there;
// in a browser, handed over as downloads, with its picture.
void Exporta(CDesk& desk) {
  const Captura k = Capta();
  if (navegador::EnNavegador()) {
    navegador::Ofrece(k.nombre + ".txt", "text/plain;charset=utf-8", k.texto);
    navegador::Ofrece(k.nombre + ".html", "text/html;charset=utf-8", k.html);
    navegador::OfrecePantalla(k.nombre + ".png");
    Avisa(desk, "Pantalla descargada: " + leccion::Cp437(k.nombre) + ".txt, .html y .png");
    return;
  }
  std::string error;
  for (int n = 1; n < 100; ++n) {
    const std::string nombre = k.nombre + (n > 1 ? "-" + std::to_string(n) : std::string());
    bool existe = false;
    if (archivos::Crea(nombre + ".txt", k.texto, error, &existe)) {
      if (archivos::Crea(nombre + ".html", k.html, error, &existe)) {
        Avisa(desk, "Pantalla guardada en " + leccion::Cp437(nombre) + ".txt y .html");
        return;
      }
      std::remove((nombre + ".txt").c_str());
    }
    if (!existe) break;
  }
  beep();
  Avisa(desk, "No se guardo la pantalla: " + error);
}

// In a browser: the session kept by it from now on, and the lesson the
// page was opened with done first, as if it had been opened with Ctrl+O
// on an empty desktop; a lesson refused is said and nothing of it is done.
void EmpiezaEnNavegador(CDesk& desk) {
  if (!navegador::EnNavegador()) return;
  Cuaderno& c = De(desk);
  c.conEstado = c.enNavegador = true;
  desk.leccion.Sigue(&c);
  std::string nombre, texto, error;
  if (!navegador::LeccionDeInicio(nombre, texto, error)) return;
  // A session of no record leaves the desktop as it starts.
  Registros r;
  Fallo vacia;
  if (error.empty() && leccion::LeeArchivo(texto, Programa(), r, vacia) && r.lineas.empty()) return;
  if (!error.empty()) return Rechaza(desk, nombre, Fallo{0, error});
  if (const std::optional<Fallo> f = AbreArchivo(desk, nombre, &texto))
    return Rechaza(desk, nombre, *f);
  // Not an opening undo goes back from: the lesson is where the program
  // starts.
  c.aperturas.clear();
}

}  // namespace lecciones
