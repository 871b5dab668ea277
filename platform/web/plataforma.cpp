// The platform on a web page. The page (pagina.js) hands the program its
// font and its input; the program hands the page its picture, its text,
// its sounds and the end of its life, through the functions below.
#include <emscripten.h>

#include <array>
#include <chrono>
#include <ctime>
#include <optional>
#include <string>

#include "cp437.h"
#include "fuente.h"
#include "input_queue.h"
#include "pintor.h"
#include "teclas.h"
#include "web.h"

// The page's side. Each is a method of the object the page passed in as
// the module's `pagina`. The bodies are JavaScript, which the C++ layout
// must not touch.
// clang-format off
EM_JS(int, web_fuente, (void* destino, int bytes), {
  const f = Module.pagina.fuente;
  if (!f || f.length !== bytes) return 0;
  HEAPU8.set(f, destino);
  return 1;
});
EM_JS(void, web_pinta, (const void* px, int x, int y, int w, int h), {
  Module.pagina.pinta(new Uint8ClampedArray(HEAPU8.buffer, px, 640 * 400 * 4), x, y, w, h);
});
EM_JS(void, web_fila, (int y, const char* texto), { Module.pagina.fila(y, UTF8ToString(texto)); });
EM_JS(void, web_anuncia, (const char* texto), { Module.pagina.anuncia(UTF8ToString(texto)); });
EM_JS(void, web_cursor, (int x, int y, int rgb), { Module.pagina.cursor(x, y, rgb); });
EM_JS(void, web_tono, (int hz, int ms), { Module.pagina.tono(hz, ms); });
EM_JS(void, web_conecta, (const void* celdas), { Module.pagina.conecta(Module, celdas); });
EM_JS(void, web_sale, (const char* texto), { Module.pagina.sale(UTF8ToString(texto)); });
EM_JS(void, web_termina, (int estado), { Module.pagina.termina(estado); });
EM_ASYNC_JS(void, web_duerme, (int ms), { await Module.pagina.duerme(ms); });
// The user's files. What the page hands over (a lesson it was opened with,
// a file chosen, why not) waits in `entregado` until the program copies it.
EM_JS(int, web_inicio, (), { return Module.pagina.inicio(); });
EM_ASYNC_JS(int, web_elige, (double limite), { return await Module.pagina.elige(limite); });
EM_JS(int, web_entregado_bytes, (void* destino), {
  const b = Module.pagina.entregado.bytes;
  if (destino !== 0) HEAPU8.set(b, destino);
  return b.length;
});
EM_JS(void, web_entregado_texto, (int error, char* destino, int bytes), {
  const e = Module.pagina.entregado;
  stringToUTF8(error ? e.error : e.nombre, destino, bytes);
});
EM_JS(int, web_guarda_sesion, (const char* texto, int bytes), {
  return Module.pagina.guardaSesion(UTF8ToString(texto, bytes));
});
EM_JS(void, web_ofrece, (const char* nombre, const char* tipo, const void* bytes, int n), {
  Module.pagina.ofrece(UTF8ToString(nombre), UTF8ToString(tipo), HEAPU8.slice(bytes, bytes + n));
});
EM_JS(void, web_ofrece_pantalla, (const char* nombre), {
  Module.pagina.ofrecePantalla(UTF8ToString(nombre));
});
// clang-format on

namespace plat {

namespace {

class Web;
Web* activa = nullptr;  // the platform the page's input goes to

class Web : public Platform {
 public:
  explicit Web(std::unique_ptr<web::Fuente> fuente)
      : fuente_(std::move(fuente)), pintor_(*fuente_) {
    activa = this;
    web_conecta(cells_.data());
  }
  ~Web() override { activa = nullptr; }

  unsigned char* cells() override { return cells_.data(); }
  void setTextColours(int fg, int bg) override {
    fg_ = fg;
    bg_ = bg;
  }
  void clearScreen() override {
    fillCells(cells_.data(), ' ', static_cast<unsigned char>((bg_ * 16 + fg_) & 0xFF));
  }
  void placeCursor(int x, int y) override {
    cursorX_ = x;
    cursorY_ = y;
  }
  void hideCursor() override { cursorX_ = cursorY_ = 0; }

  // Said at the next flush, in the place of the focus it comes with.
  void announce(std::string_view cp437) override { anuncio_ = web::utf8(cp437); }

  void flush() override {
    const web::Zona z = pintor_.pinta(cells_.data());
    if (z.w != 0) web_pinta(pintor_.pixeles(), z.x, z.y, z.w, z.h);
    for (int y = 1; y <= kRows; ++y)
      if (pintor_.filaCambiada(y)) web_fila(y, pintor_.texto(y).c_str());
    anunciaFoco();
    int rgb = 0;
    if (cursorX_ != 0) {
      const unsigned char a = cells_[static_cast<std::size_t>(cellOffset(cursorX_, cursorY_) + 1)];
      rgb = static_cast<int>(web::kPaleta[a & 0x0F]);
    }
    if (cursorX_ != cursorMostradoX_ || cursorY_ != cursorMostradoY_ || rgb != cursorRgb_) {
      cursorMostradoX_ = cursorX_;
      cursorMostradoY_ = cursorY_;
      cursorRgb_ = rgb;
      web_cursor(cursorX_, cursorY_, rgb);
    }
    if (tono_) web_tono(tono_->first, tono_->second);
    tono_.reset();
  }
  // The browser shows a picture at its own frame; nothing to wait for.
  void waitRetrace() override {}
  // Sent with the next flush: however many refusals a burst of input
  // makes between two pictures, one tone sounds, as the terminal rings once.
  void beep(int hz, int ms) override { tono_.emplace(hz, ms); }

  bool keyWaiting() override { return input_.keyWaiting(); }
  Key takeKey() override { return input_.takeKey(); }
  unsigned shiftState() override { return input_.shiftState(); }

  // The browser shows its own pointer and cannot be told to move it.
  bool mouseReset() override { return true; }
  void mouseVisible(bool) override {}
  void mousePlace(int, int) override {}
  Mouse mouseRead() override { return input_.readMouse(); }
  bool mousePending() override { return input_.mousePending(); }

  void timeOfDay(int& h, int& m, int& s) override {
    const std::tm t = ahora();
    h = t.tm_hour;
    m = t.tm_min;
    s = t.tm_sec;
  }
  void today(int& y, int& m, int& d) override {
    const std::tm t = ahora();
    y = t.tm_year + 1900;
    m = t.tm_mon + 1;
    d = t.tm_mday;
  }
  int msToNextSecond() override {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<int>(1000 - ms % 1000);
  }

  void idle(int ms) override {
    flush();
    web_duerme(ms);
  }

  [[noreturn]] void exitProgram(int code) override {
    flush();
    web_termina(code);
    emscripten_force_exit(code);
    __builtin_unreachable();
  }

  // The page keeps the session in the browser's storage, hands files over
  // as downloads and takes them from the browser's file chooser.
  bool inBrowser() override { return true; }
  bool startingLesson(std::string& name, std::string& bytes, std::string& error) override {
    if (web_inicio() == 0) return false;
    entregado(name, bytes, error);
    return true;
  }
  bool keepSession(std::string_view text, std::string& error) override {
    if (web_guarda_sesion(text.data(), static_cast<int>(text.size())) != 0) return true;
    std::string name, bytes;
    entregado(name, bytes, error);
    return false;
  }
  void offerFile(std::string_view name, std::string_view type, std::string_view bytes) override {
    web_ofrece(std::string(name).c_str(), std::string(type).c_str(), bytes.data(),
               static_cast<int>(bytes.size()));
  }
  // The picture of what the canvas shows once the screen reached it.
  void offerScreenPicture(std::string_view name) override {
    flush();
    web_ofrece_pantalla(std::string(name).c_str());
  }
  bool chooseFile(std::size_t limit, std::string& name, std::string& bytes,
                  std::string& error) override {
    const int r = web_elige(static_cast<double>(limit));
    if (r == 0) {
      error.clear();
      return false;
    }
    entregado(name, bytes, error);
    return error.empty();
  }

  void leave(std::string_view closingLines) override {
    flush();
    web_sale(web::utf8(closingLines).c_str());
  }

  // The page's input.
  bool tecla(const char* key, const char* code, unsigned mods) {
    const auto k = web::keyFromBrowser(key, code, mods);
    if (!k) return false;
    input_.pushKey(*k);
    return true;
  }
  void raton(int x, int y, int botones) {
    input_.pushMouse(Mouse{(botones & 1) != 0, (botones & 2) != 0, x, y});
  }
  void rueda(int x, int y, int botones, int muescas) {
    input_.pushMouse(Mouse{(botones & 1) != 0, (botones & 2) != 0, x, y, muescas});
  }

 private:
  // What has the focus is told to screen readers when it moves elsewhere:
  // the field where the text cursor shows (what is typed into it is not
  // told again: a screen reader echoes the keys itself), else the
  // toolkit's focus point, also when what shows there changes.
  // A text the program announced (a step's sentence) is said instead, and
  // the focus it came with counts as told.
  void anunciaFoco() {
    const bool campo = cursorX_ != 0;
    int x = cursorX_, y = cursorY_;
    if (!campo && !focusPoint(x, y)) {
      if (anuncio_) web_anuncia(anuncio_->c_str());
      anuncio_.reset();
      return;
    }
    web::Pintor::Anuncio a = pintor_.anuncio(x, y, campo);
    std::string& clave = campo ? a.rotulo : a.texto;
    const bool igual =
        y == foco_.y && a.desde == foco_.desde && campo == foco_.campo && clave == foco_.clave;
    if (anuncio_)
      web_anuncia(anuncio_->c_str());
    else if (!igual)
      web_anuncia(a.texto.c_str());
    anuncio_.reset();
    foco_ = {y, a.desde, campo, std::move(clave)};
  }

  // What the page handed over last.
  static void entregado(std::string& nombre, std::string& bytes, std::string& error) {
    std::array<char, 1024> t{};
    web_entregado_texto(0, t.data(), static_cast<int>(t.size()));
    nombre = t.data();
    web_entregado_texto(1, t.data(), static_cast<int>(t.size()));
    error = t.data();
    bytes.assign(static_cast<std::size_t>(web_entregado_bytes(nullptr)), '\0');
    if (!bytes.empty()) web_entregado_bytes(bytes.data());
  }

  static std::tm ahora() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
  }

  std::unique_ptr<web::Fuente> fuente_;
  web::Pintor pintor_;
  std::array<unsigned char, kCellBytes> cells_{};
  InputQueue input_;
  std::optional<std::pair<int, int>> tono_;
  int fg_ = 7, bg_ = 0;
  int cursorX_ = 0, cursorY_ = 0;
  int cursorMostradoX_ = 0, cursorMostradoY_ = 0, cursorRgb_ = 0;
  struct Foco {
    int y = 0, desde = 0;
    bool campo = false;
    std::string clave;  // a field's label, or all that was told
  } foco_;
  std::optional<std::string> anuncio_;
};

}  // namespace

std::unique_ptr<Platform> openWeb() {
  auto fuente = std::make_unique<web::Fuente>();
  if (web_fuente(fuente->data(), static_cast<int>(fuente->size())) == 0) {
    web_termina(1);
    return nullptr;
  }
  return std::make_unique<Web>(std::move(fuente));
}

}  // namespace plat

// What the page calls. A key returns 1 when it is one of the programs'
// keys, which the browser must then leave alone.
extern "C" {

EMSCRIPTEN_KEEPALIVE int web_tecla(const char* key, const char* code, int mods) {
  return plat::activa != nullptr && plat::activa->tecla(key, code, static_cast<unsigned>(mods)) ? 1
                                                                                                : 0;
}

EMSCRIPTEN_KEEPALIVE void web_raton(int x, int y, int botones) {
  if (plat::activa != nullptr) plat::activa->raton(x, y, botones);
}

// The wheel turned `muescas` notches (negative: up) at cell (x, y).
EMSCRIPTEN_KEEPALIVE void web_rueda(int x, int y, int botones, int muescas) {
  if (plat::activa != nullptr) plat::activa->rueda(x, y, botones, muescas);
}

// Where the page writes a key's two names (64 bytes each) for web_tecla.
EMSCRIPTEN_KEEPALIVE char* web_buzon() {
  static char buzon[128];
  return buzon;
}
}
