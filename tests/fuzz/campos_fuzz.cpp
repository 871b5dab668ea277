// libFuzzer target for campos's new-field dialog.
//
// An input is a short header, then keys:
//
//   in use    bytes of the memory taken before (mod 61), by one char array
//   refused   the allocation, counted from the first dialog's start, that
//             is refused (0: none)
//   keys      one a byte: 0x00-0x7E that character (8 Backspace, 13 Enter,
//             27 Esc), 0x7F a click outside the dialog, 0x80-0xFF the key
//             without a character whose scan code is the byte - 0x80
//
// The dialog is opened again and again until the keys are used up, each
// key typed while it waits, and Esc once they are gone. The sanitizers
// watch every write; after each dialog the memory's invariants must hold,
// and a field it made must hold exactly what its value text gives: the
// text's characters or zeros for characters, and for numbers the host C
// library's conversion of each element text, zeros for elements the text
// does not give.
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dialogos.h"
#include "headless.h"
#include "invariantes.h"
#include "ventanas.h"

namespace keys = plat::keys;

namespace {

[[noreturn]] void Falla(const std::string& que) {
  std::fprintf(stderr, "campos_fuzz: %s\n", que.c_str());
  std::abort();
}

// The longest prefix of digits with at most one "." among them, behind a
// "-" when the type has a sign.
std::string Prefijo(const std::string& t, bool signo) {
  std::size_t n = signo && !t.empty() && t[0] == '-' ? 1 : 0;
  bool punto = false;
  for (; n < t.size(); ++n) {
    if (t[n] == '.' && !punto) {
      punto = true;
      continue;
    }
    if (t[n] < '0' || t[n] > '9') break;
  }
  return t.substr(0, n);
}

// The bytes a field of type `tipo` and `size` elements must hold for the
// value text, as the C library converts numbers; empty when the host
// cannot tell (its long double is not the x87 format).
std::vector<unsigned char> Esperado(int tipo, int size, const std::string& texto) {
  using namespace campos;
  const int escalar = Escalar(tipo), ancho = TipoDe(tipo).bytes;
  std::vector<unsigned char> b(static_cast<std::size_t>(ancho * size), 0);
  if (escalar <= 2) {
    std::memcpy(b.data(), texto.data(), std::min(texto.size(), b.size()));
    return b;
  }
  if (escalar == 10 && LDBL_MANT_DIG != 64) return {};
  std::string t = texto;
  if (EsArreglo(tipo) && !t.empty() && t.back() == ',') t.pop_back();
  // A single value's "," is its decimal point.
  if (!EsArreglo(tipo))
    for (char& c : t)
      if (c == ',') c = '.';
  std::size_t desde = 0;
  for (int j = 0; j < size && desde <= t.size(); ++j) {
    const std::size_t coma = t.find(',', desde);
    const std::string e =
        Prefijo(t.substr(desde, coma == std::string::npos ? std::string::npos : coma - desde),
                ConSigno(tipo));
    unsigned char* el = b.data() + j * ancho;
    if (escalar <= 7) {
      std::uint32_t v = 0;
      for (char c : e)
        if (c != '-') v = v * 10u + static_cast<std::uint32_t>(c - '0');  // the low 32 bits
      if (!e.empty() && e[0] == '-') v = 0u - v;                          // two's complement
      for (int k = 0; k < ancho; ++k) el[k] = static_cast<unsigned char>(v >> (8 * k));
    } else if (escalar == 8) {
      const float f = std::strtof(e.c_str(), nullptr);
      std::memcpy(el, &f, 4);
    } else if (escalar == 9) {
      const double d = std::strtod(e.c_str(), nullptr);
      std::memcpy(el, &d, 8);
    } else {
      const long double ld = std::strtold(e.c_str(), nullptr);
      std::memcpy(el, &ld, 10);
    }
    if (coma == std::string::npos) break;
    desde = coma + 1;
  }
  return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::Headless hl;
  plat::install(&hl);
  utils::Instalado = utils::Activo = utils::LB = utils::RB = 0;
  utils::MouseX = utils::MouseY = 0;
  hl.spinLimit = 100000;
  {
    CDesk desk;
    const int usados = size > 0 ? data[0] % 61 : 0;
    if (usados > 0) {
      campos::Valores v;
      if (!v.Reserva(2, usados)) Falla("no memory for the field in use");
      auto* n = new campos::Nodo(12, "ocupado ", usados, usados);
      v.Pasa(*n);
      desk.Miembros().Agrega(n);
    }
    hl.failAllocation(size > 1 ? data[1] : 0);

    std::size_t pos = 2;
    std::string valor;  // the value text, while the dialog is in its value step
    hl.onIdle = [&] {
      // The value step's echo, up to the cursor behind it.
      valor = hl.cursorY == 15 && hl.cursorX >= 23 ? hl.row(15, 23, hl.cursorX - 1) : "";
      if (pos >= size) {
        hl.key(keys::kEsc, 27);
        return;
      }
      const std::uint8_t b = data[pos++];
      if (b == 0x7F) {
        hl.mouse(1, 1, true);
        hl.mouse(1, 1, false);
      } else if (b < 0x80) {
        hl.key(utils::To_Scan_Code(b), b);
      } else {
        hl.key(static_cast<unsigned char>(b - 0x80), 0);
      }
    };
    while (pos < size) {
      const std::size_t antes = pos;
      const int campos = desk.Miembros().Campos;
      valor.clear();
      campos::NuevoDato(desk);
      const std::string problema = campos_prueba::ProblemaDelModelo(desk);
      if (!problema.empty()) Falla(problema);
      if (desk.Miembros().Campos > campos) {
        const campos::Nodo& n = *desk.Miembros().NTope;
        const std::vector<unsigned char> esperado = Esperado(n._tipo, n._size, valor);
        if (!esperado.empty() && std::memcmp(esperado.data(), n.Bytes(), esperado.size()) != 0)
          Falla("field of type " + std::to_string(n._tipo) + " does not hold \"" + valor + "\"");
      }
      if (pos == antes) ++pos;  // no dialog (no memory for its window): the next key
    }
  }
  plat::install(nullptr);
  return 0;
}
