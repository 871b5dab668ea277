// campos's steps: recorded from the memory, the stack and the field as the
// operation leaves them, told in a sentence each and drawn in Memoria and
// Pila.
#include "demostracion.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "miembros.h"
#include "pasos.h"
#include "tecleo.h"
#include "valor.h"
#include "ventanas.h"

using namespace utils;

namespace campos {

namespace {

// A name or a text as the sentences quote it: «x».
std::string Q(std::string_view t) { return "\xAE" + std::string(t) + "\xAF"; }

// Only 1 takes the singular, so zero reads "0 bytes".
std::string Cuenta(long n, const char* uno, const char* varios) {
  return std::to_string(n) + ' ' + (n == 1 ? uno : varios);
}

// A pattern in hexadecimal, its `bytes` bytes from the top one down, with
// an "h": FFFBh.
std::string Hex(const unsigned char* b, int bytes) {
  std::string t;
  char h[4];
  // The lowest byte comes first in memory, so the walk goes down from the last one to give the
  // digits in written order: FB FF becomes FFFBh.
  for (int i = bytes - 1; i >= 0; --i) {
    std::snprintf(h, sizeof h, "%02X", b[i]);
    t += h;
  }
  return t + 'h';
}
// A single byte goes without the "h", which is kept for whole patterns.
std::string Hex(unsigned char b) {
  char h[4];
  std::snprintf(h, sizeof h, "%02X", b);
  return h;
}
// `v` in `cifras` hexadecimal digits, with an "h".
std::string HexDe(std::uint64_t v, int cifras) {
  // `cifras` is a minimum width filled with zeros; a longer value is not cut. Sixteen digits, the
  // "h" and the closing zero fit in the 24 characters.
  char h[24];
  std::snprintf(h, sizeof h, "%0*llXh", cifras, static_cast<unsigned long long>(v));
  return h;
}

// "int de 16 bits".
std::string DeBits(int tipo) {
  return std::string(TipoDe(tipo).nombre) + " de " + std::to_string(8 * TipoDe(tipo).bytes) +
         " bits";
}

// 2^bits, the values a type's bits tell apart: 65536.
long long Potencia(int tipo) { return 1LL << (8 * TipoDe(tipo).bytes); }

// A number as read from the start of a text, written as the sentences
// write it: its sign, its digits without the zeros in front, a decimal
// comma and the decimals without the zeros behind ("0,1", "-2,5").
std::string Escrito(const tecleo::Numero& n) {
  std::string e(n.enteros);
  // With zeros alone the search finds nothing and returns npos; the minimum turns that into the
  // whole length, so "000" is emptied here and becomes "0" below, while "007" becomes "7".
  e.erase(0, std::min(e.find_first_not_of('0'), e.size()));
  if (e.empty()) e = "0";
  std::string f(n.decimales);
  while (!f.empty() && f.back() == '0') f.pop_back();
  if (!f.empty()) e += ',' + f;
  // The sign is put back whatever the digits are, so a typed "-0" comes out as "-0"; PorQueEntero
  // turns that into "0" itself.
  return (n.negativo ? "-" : "") + e;
}

// How much of `texto` the number read from it takes.
std::size_t Largo(std::string_view texto, const tecleo::Numero& n) {
  // For "-2,5 kg" the sign and the 2 make 2; the comma found there adds itself and one decimal, 4
  // in all. PorQueFlotante compares this with the length of the text to tell whether something was
  // left unread.
  std::size_t k = (n.negativo ? 1 : 0) + n.enteros.size();
  if (k < texto.size() && tecleo::Decimal(static_cast<unsigned char>(texto[k])))
    k += 1 + n.decimales.size();
  return k;
}

// The significant digits the sentences write of a floating value: enough
// to show where each format rounds.
int CifrasDe(Flotante f) {
  // Indexed by the number of the Flotante value, so the entries must keep the order of that
  // enumeration, and a further format needs its own entry.
  static constexpr int kCifras[] = {15, 21, 25};
  return kCifras[static_cast<int>(f)];
}

// Valid only for a floating type: its scalar number less 8 is the Flotante value, so 8 gives value
// 0. Callers test EsFlotante first.
Flotante FormatoDe(int tipo) { return static_cast<Flotante>(Escalar(tipo) - 8); }

// A floating element that is not zero as its significand (from 1 up to 2,
// or below 1 for a subnormal one) times a power of two.
struct Escala {
  std::string mantisa;  // "1,60000002384185..."
  int exp = 0;
};
// Splits the stored bits back into significand and power of two. In single precision 0,1 has
// exponent 123, which gives 123 - 127 = -4, and its significand is about 1,60000002. Zero must be
// dealt with before calling, as it has no such form.
Escala EscalaDe(const unsigned char* b, Flotante formato) {
  const Disposicion l = DisposicionDe(formato);
  const Partes p = Descompone(b, formato);
  const bool extendido = formato == Flotante::kExtendido;
  // The leading one single and double precision leave out, for a normal
  // value.
  const std::uint64_t m =
      extendido || p.exponente == 0 ? p.mantisa : p.mantisa | std::uint64_t{1} << l.mantisa;
  // The negative power places the binary point just after the leading bit, which is bit 63 in the
  // extended format. A subnormal value has exponent field 0 but is scaled as if it were 1, hence
  // the maximum; without it the power would be one too low.
  return {Decimal(m, extendido ? -63 : -l.mantisa, CifrasDe(formato)),
          std::max(p.exponente, 1) - l.sesgo};
}

// "bits 8 a 15".
std::string Bits(int desde, int hasta) {
  return "bits " + std::to_string(desde) + " a " + std::to_string(hasta);
}

// A sentence that starts with a small letter starts with a capital.
std::string Mayuscula(std::string t) {
  // Only the plain letters a to z change; a sentence that starts with a digit, a sign or a quoted
  // name is left as it is.
  if (!t.empty() && t[0] >= 'a' && t[0] <= 'z') t[0] = static_cast<char>(t[0] - 'a' + 'A');
  return t;
}

// A character's code page byte, and for a char what it is worth as a
// signed number.
std::string Codigo(int tipo, unsigned char c) {
  // The literal is split after \xA2 because the "d" that follows is also a hexadecimal digit and
  // would be read as part of the escape. The other split literals of these sentences are cut for
  // the same reason.
  std::string t =
      "c\xA2"
      "digo de " +
      Q(std::string(1, static_cast<char>(c))) + " en la p\xA0gina 437 (" + std::to_string(c);
  // Scalar 2 is the signed char, where a byte from 128 up stands for a negative number: 200 gives
  // 200 - 256 = -56.
  if (Escalar(tipo) == 2 && c >= 128)
    t += "; como char, con signo, " + std::to_string(c) + " - 256 = " + std::to_string(c - 256);
  return t + ")";
}

// The blocks' numbers, "1 2 5".
std::string ListaBloques(const std::vector<int>& b, std::size_t desde, std::size_t hasta) {
  // `hasta` is left out of the range, as in Graba and Pon.
  std::string t;
  for (std::size_t k = desde; k < hasta; ++k) t += (t.empty() ? "" : " ") + std::to_string(b[k]);
  return t;
}

// Why an integer element, typed as `t`, holds `b`, whose pattern is
// `patron`: the wrap of a value too large for its type, two's complement.
std::vector<std::string> PorQueEntero(int tipo, std::string_view t, const unsigned char* b,
                                      const std::string& patron) {
  const tecleo::Numero n = tecleo::Lee(t, ConSigno(tipo));
  if (n.enteros.empty()) return {t.empty() ? "sin texto, se guarda 0" : "sin cifras, se guarda 0"};
  std::vector<std::string> v;
  std::string escrito = Escrito(n);
  // Without this a typed "-0" would be explained with a sign that the stored zero does not have.
  if (escrito == "-0") escrito = "0";
  const long long guardado = ValorEntero(tipo, b);
  const int bits = 8 * TipoDe(tipo).bytes;
  // The sign is dropped only to count the digits. Eighteen of them fit in a long long, so atoll
  // below cannot overflow; a longer number is not converted, and only its low bits are told.
  const std::string cifras = escrito.front() == '-' ? escrito.substr(1) : escrito;
  // What was typed, when it is a number of 18 digits at most.
  const bool corto = cifras.size() <= 18;
  const long long escrita = corto ? std::atoll(escrito.c_str()) : 0;
  // The difference is what the wrap took away or added. For a 16-bit int, 70000 is stored as 4464,
  // so m is 65536 and the sentence reads 70000 - 65536 = 4464; -40000 gives m = -65536 and reads
  // -40000 + 65536 = 25536.
  if (corto && escrita != guardado) {
    const long long m = escrita - guardado;
    v.push_back(escrito + " no cabe en un " + DeBits(tipo) + ": se guarda " + escrito +
                (m > 0 ? " - " : " + ") + std::to_string(std::llabs(m)) + " = " +
                std::to_string(guardado));
  } else if (!corto) {
    v.push_back(escrito + " no cabe en un " + DeBits(tipo) + ": se guardan sus " +
                std::to_string(bits) + " bits bajos, " + std::to_string(guardado));
  }
  // This works on the stored value, so it can follow a wrap sentence: 40000 in a 16-bit int is
  // first 40000 - 65536 = -25536, then 65536 - 25536 = 40000 = 9C40h. A plain -5 gives 65536 - 5 =
  // 65531 = FFFBh.
  if (guardado < 0)
    v.push_back(std::to_string(guardado) + " en complemento a dos: " +
                std::to_string(Potencia(tipo)) + " - " + std::to_string(-guardado) + " = " +
                std::to_string(Potencia(tipo) + guardado) + " = " + patron);
  else if (corto && escrita == guardado)
    v.push_back(escrito + " cabe en un " + DeBits(tipo) + ": " + escrito + " = " + patron);
  else
    v.push_back(std::to_string(guardado) + " = " + patron);
  return v;
}

// Why a floating element, typed as `t`, holds `b`, whose pattern is
// `patron`: the value stored and its rounding, its sign, exponent and
// mantissa (the extended format's integer bit), and the three together.
std::vector<std::string> PorQueFlotante(int tipo, std::string_view t, const unsigned char* b,
                                        const std::string& patron) {
  const tecleo::Numero n = tecleo::Lee(t, true);
  const std::string escrito = Escrito(n);
  const Flotante formato = FormatoDe(tipo);
  const Disposicion l = DisposicionDe(formato);
  // The stored value is written out so that it can be compared as text with what was typed. In
  // single precision 0,1 comes back as 0,100000001490116, which differs, so the sentence speaks of
  // the nearest value; 0,5 comes back the same and is told as exact.
  const std::string valor = Decimal(b, formato, CifrasDe(formato));
  const Partes p = Descompone(b, formato);
  const char* nombre = TipoDe(tipo).nombre;
  std::vector<std::string> v;
  if (Largo(t, n) < t.size())
    v.push_back("de " + Q(t) + " se lee " + escrito + "; lo que sigue no es parte del n\xA3mero");
  if (n.enteros.empty() && n.decimales.empty())
    v.push_back("sin cifras, se guarda 0");
  else if (valor == escrito)
    v.push_back(escrito + " se guarda exacto en un " + nombre);
  else
    v.push_back(escrito + " como " + nombre + " es " + valor + ": el " + nombre +
                " m\xA0s cercano");
  const std::string signo = "signo " + std::string(p.negativo ? "1" : "0");
  // Zero and subnormal values share exponent field 0, so zero, with its empty mantissa, has to be
  // picked out first.
  if (p.exponente == 0 && p.mantisa == 0) {
    v.push_back(std::string(p.negativo ? "menos cero" : "el cero") + ": " + signo +
                ", exponente 0 y mantisa 0");
  } else if (p.exponente == 0) {
    v.push_back("no llega al menor exponente: " + signo +
                ", exponente 0 y mantisa sin el 1 de delante (subnormal)");
  } else {
    // The exponent is told in the direction of storing, power plus bias: for 0,1 in single
    // precision, -4 + 127 = 123. Leido tells the same sum backwards.
    const Escala a = EscalaDe(b, formato);
    v.push_back(std::string(p.negativo ? "-" : "+") + a.mantisa + " x 2^" + std::to_string(a.exp) +
                ": " + signo + ", exponente " + std::to_string(a.exp) + " + " +
                std::to_string(l.sesgo) + " = " + std::to_string(p.exponente));
  }
  // Four bits to a digit, rounded up: the 23 bits of single precision take (23 + 3) / 4 = 6
  // digits.
  const std::string mantisa = HexDe(p.mantisa, (l.mantisa + 3) / 4);
  if (formato == Flotante::kExtendido)
    v.push_back(
        "mantisa de 64 bits con su bit entero, el 63, expl\xA1"
        "cito: " +
        mantisa);
  else
    v.push_back("la mantisa, " + std::to_string(l.mantisa) +
                " bits: lo que sigue al 1 de delante, que no se guarda: " + mantisa);
  v.push_back("signo (1 bit), exponente (" + std::to_string(l.exponente) + ") y mantisa (" +
              std::to_string(l.mantisa) + ") juntos: " + patron);
  return v;
}

}  // namespace

// Must be built before the operation is applied: it copies the blocks and the stack as they are
// now, and the steps are replayed on these copies. The place of the focus in both windows is kept
// too, because Dibuja moves it.
Demostracion::Demostracion(CDesk& d, const Operacion& op) : desk_(d), op_(op) {
  bloques_ = BloquesDe(d);
  // The entries in use run from index 1 to `tope`, so in the copy the top of the stack is the last
  // element, and back(), push_back and pop_back act on it.
  pila_.assign(pila + 1, pila + 1 + tope);
  for (const unsigned id : {kVentanaMemoria, kVentanaPila})
    if (const CWnd* w = d.Ventana(id)) {
      int* f = id == kVentanaMemoria ? focoMemoria_ : focoPila_;
      f[0] = w->FocoX;
      f[1] = w->FocoY;
    }
  const Nodo* n = nullptr;
  // A field to be deleted has to be copied now, since its node is gone by the time Acaba runs.
  // When there is no such number the blocks stay empty, but the number is kept for the sentence
  // that says so.
  if (const auto* b = std::get_if<Borra>(&op)) {
    n = d.Miembros().Dato(b->numero);
    dato_.numero = b->numero;
  }
  if (n != nullptr) Toma(*n, dato_.numero);
}

// Copies everything the steps need, so that nothing points into the node afterwards. Block k of
// the list holds byte k of the field.
void Demostracion::Toma(const Nodo& n, int numero) {
  // The name as the field keeps it, without its blank.
  dato_.nombre = n._name;
  if (!dato_.nombre.empty() && dato_.nombre.back() == ' ') dato_.nombre.pop_back();
  dato_.tipo = n._tipo;
  dato_.size = n._size;
  dato_.numero = numero;
  dato_.color = ColorDeCampo(numero);
  dato_.bloques.assign(n.BLK, n.BLK + n._bytes);
  dato_.bytes.assign(n.Bytes(), n.Bytes() + n._bytes);
}

// The Borra passed on serves only to find the field by its number; nothing is deleted. `consulta_`
// must be set before Acaba, which would otherwise tell a deletion. A number without a field leaves
// no steps, and EnsenaConsulta then shows nothing.
Demostracion::Demostracion(CDesk& d, int consultado) : Demostracion(d, Borra{consultado}) {
  consulta_ = true;
  Acaba(!dato_.bloques.empty());
}

// Puts the focus back where it was before the steps. The windows are looked up again instead of
// being remembered, and one that is not there is passed over.
Demostracion::~Demostracion() {
  for (const unsigned id : {kVentanaMemoria, kVentanaPila})
    if (CWnd* w = desk_.Ventana(id)) {
      const int* f = id == kVentanaMemoria ? focoMemoria_ : focoPila_;
      w->PonFoco(f[0], f[1]);
    }
}

// Each step holds a full copy of the blocks and the stack, so Dibuja can draw one without
// replaying those before it. Callers therefore change `bloques_` and `pila_` first if the step is
// to show the change. `desde` and `hasta` are byte positions in the field, the second left out,
// turned here into the numbers of the blocks to light.
void Demostracion::Graba(std::string frase, int desde, int hasta) {
  Paso p;
  p.frase = std::move(frase);
  p.bloques = bloques_;
  p.pila = pila_;
  for (int k = desde; k < hasta; ++k) p.luz.push_back(dato_.bloques[static_cast<std::size_t>(k)]);
  pasos_.push_back(std::move(p));
}

// Brings bytes of the finished field into the replayed memory, where until then its blocks hold 0.
void Demostracion::Pon(int desde, int hasta) {
  for (int k = desde; k < hasta; ++k) {
    const auto i = static_cast<std::size_t>(k);
    bloques_[static_cast<std::size_t>(dato_.bloques[i])] = {dato_.color, dato_.bytes[i]};
  }
}

// Called once the operation has been tried, to record its steps from the outcome. The consultation
// is tested first because its `op_` is a Borra as well.
void Demostracion::Acaba(bool hecho) {
  if (consulta_) {
    if (hecho) Leido();
    return;
  }
  if (const auto* o = std::get_if<Declara>(&op_)) {
    const programa::MiembrosDesk& m = desk_.Miembros();
    if (hecho) {
      // The field made is the last of the chain.
      Toma(*m.NTope, m.Campos);
      Declarado(*o);
      return;
    }
    // On a failure the reason is worked out again, as the operation only tells that it failed:
    // first the count of fields, then the room left, and what remains is the name or the
    // allocation.
    const int bytes = TipoDe(o->tipo).bytes * o->size;
    if (m.Campos + 1 > kMaxCampos)
      Graba("Ya hay " + std::to_string(kMaxCampos) + " datos: " + Q(o->nombre) + " no cabe");
    else if (desk_.Mem + bytes > kBloques)
      Graba(Q(o->nombre) + " necesita " + Cuenta(bytes, "byte", "bytes") + " y quedan " +
            std::to_string(kBloques - desk_.Mem) + ": no se declara");
    else
      Graba("No se pudo declarar " + Q(o->nombre) + ": su nombre ya es de otro, o no hay memoria");
    return;
  }
  if (hecho)
    Borrado();
  else
    Graba("No hay dato " + std::to_string(dato_.numero) + ": no se borra nada");
}

// Expects `dato_` to hold the finished field while `bloques_` and `pila_` are still those from
// before. It tells the size, takes the blocks one by one, and then lets Escribe fill them.
void Demostracion::Declarado(const Declara& o) {
  const Dato& f = dato_;
  const int bytes = static_cast<int>(f.bytes.size());
  const TipoEscalar& t = TipoDe(f.tipo);
  const std::string x = Q(f.nombre);
  // The value text as the dialog reads it (an array's trailing "," gone).
  PasoValor valor(o.tipo, o.size);
  for (const char c : o.valor) valor.Tecla(static_cast<unsigned char>(c));
  valor.Fin();
  const std::string& texto = valor.Texto();

  // Its size, and why.
  if (!EsArreglo(f.tipo))
    Graba(x + " es un " + t.nombre + ": " + Cuenta(bytes, "byte", "bytes") + ", " +
          Cuenta(bytes, "bloque", "bloques") + " de la memoria");
  else if (Escalar(f.tipo) <= 2 && f.size == static_cast<int>(texto.size()) + 1)
    Graba(x + " es un arreglo de " + std::to_string(f.size) + ' ' + t.nombre + ": " + Q(texto) +
          " y el cero final, " + Cuenta(bytes, "byte", "bytes"));
  else
    Graba(x + " es un arreglo de " + std::to_string(f.size) + ' ' + t.nombre + ": " +
          std::to_string(f.size) + " x " + std::to_string(t.bytes) + " = " +
          Cuenta(bytes, "byte", "bytes") + ", " + Cuenta(bytes, "bloque", "bloques"));

  // Each block from the top of the stack: the smallest free one.
  for (int k = 0; k < bytes; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    // The block takes the field's colour but a zero byte: its content comes later, in Escribe.
    bloques_[static_cast<std::size_t>(f.bloques[i])] = {f.color, 0};
    Graba("Bloque " + std::to_string(f.bloques[i]) + ", cima de la pila (el menor libre): byte " +
              std::to_string(k) + " de " + x,
          k, k + 1);
    // The step was recorded with the block still on the stack, so the size, counted from 1, is the
    // place of the top to light. The pop comes after, and the next step shows the block gone.
    pasos_.back().luzPila = static_cast<int>(pila_.size());
    pasos_.back().pilaArriba = true;
    pila_.pop_back();
  }

  Escribe(texto);
  // `Mem` already counts this field, since the operation is over, so the difference is what is
  // left after it.
  Graba(x + " queda en " + (bytes == 1 ? "el bloque " : "los bloques ") +
            ListaBloques(f.bloques, 0, f.bloques.size()) + ": quedan " +
            Cuenta(kBloques - desk_.Mem, "byte libre", "bytes libres"),
        0, bytes);
}

// Replays the bytes in the order of the field, reading them from `dato_` and explaining them with
// the text typed.
void Demostracion::Escribe(const std::string& texto) {
  const Dato& f = dato_;
  const int bytes = static_cast<int>(f.bytes.size());
  const int escalar = Escalar(f.tipo);
  const std::string x = Q(f.nombre);
  const auto byteDe = [&](int k) { return "Byte " + std::to_string(k) + " de " + x + ": "; };

  if (escalar <= 2) {
    // Characters: each its code page byte; a text's zero, and what is
    // after it.
    int k = 0;
    // Stops at the first zero. "Ana" in an array of 6 gives a step for each of bytes 0 to 2, one
    // for the zero in byte 3, and a single one for bytes 4 and 5.
    for (; k < bytes && f.bytes[static_cast<std::size_t>(k)] != 0; ++k) {
      Pon(k, k + 1);
      Graba(byteDe(k) + Hex(f.bytes[static_cast<std::size_t>(k)]) + ", " +
                Codigo(f.tipo, f.bytes[static_cast<std::size_t>(k)]),
            k, k + 1);
    }
    if (k == bytes) return;
    Pon(k, k + 1);
    Graba(byteDe(k) + (EsArreglo(f.tipo) ? "00, el cero que cierra el texto"
                                         : "00, el c\xA2"
                                           "digo 0: no hay car\xA0"
                                           "cter"),
          k, k + 1);
    // Moves past the zero; a lone character ends here, its only byte being told.
    if (++k == bytes) return;
    Pon(k, bytes);
    Graba(k + 1 == bytes ? byteDe(k) + "tras el cero, queda en 0"
                         : "Bytes " + std::to_string(k) + " a " + std::to_string(bytes - 1) +
                               " de " + x + ": tras el cero, quedan en 0",
          k, bytes);
    return;
  }

  const int ancho = TipoDe(f.tipo).bytes;
  const std::vector<std::string_view> textos = TextosDeElementos(f.tipo, texto, f.size);
  for (int j = 0; j < f.size; ++j) {
    const int desde = j * ancho;
    const unsigned char* b = f.bytes.data() + desde;
    const std::string e = EsArreglo(f.tipo) ? Q(f.nombre + '[' + std::to_string(j) + ']') : x;
    // One step covers all that is left: with two values for an int array of 5, j is 2 and bytes 4
    // to 9 are told together, so the loop can end.
    if (j >= static_cast<int>(textos.size())) {
      // The elements the text gives nothing for.
      Pon(desde, bytes);
      if (j + 1 == f.size)
        Graba(e + ": el texto no le da valor: queda en 0", desde, bytes);
      else
        Graba(e + " a " + Q(f.nombre + '[' + std::to_string(f.size - 1) + ']') +
                  ": el texto no les da valor: quedan en 0",
              desde, bytes);
      return;
    }
    const std::string_view t = textos[static_cast<std::size_t>(j)];
    const std::string patron = Hex(b, ancho);
    // A scalar's name was said; an array's element is named.
    for (const std::string& frase : EsFlotante(f.tipo) ? PorQueFlotante(f.tipo, t, b, patron)
                                                       : PorQueEntero(f.tipo, t, b, patron))
      Graba(EsArreglo(f.tipo) ? e + ": " + frase : Mayuscula(frase), desde, desde + ancho);
    // The reasons above were recorded with these bytes still at 0; now each is put in its block.
    // For FFFBh byte 0 is FB, bits 0 to 7, and byte 1 is FF, bits 8 to 15.
    for (int k = 0; k < ancho; ++k) {
      Pon(desde + k, desde + k + 1);
      Graba("Byte " + std::to_string(k) + " de " + e + ": " + Hex(b[k]) + ", " +
                Bits(8 * k, 8 * k + 7) + " de " + patron + (k == 0 ? ": el bajo va primero" : ""),
            desde + k, desde + k + 1);
    }
  }
}

// Works on the copy taken by the constructor, as the node no longer exists.
void Demostracion::Borrado() {
  const Dato& f = dato_;
  const int bytes = static_cast<int>(f.bloques.size());
  const std::string x = Q(f.nombre);
  Graba("Se borra " + x + ", el dato " + std::to_string(f.numero) + ": " +
            (bytes == 1 ? "su bloque, el " : "sus " + std::to_string(bytes) + " bloques, ") +
            ListaBloques(f.bloques, 0, f.bloques.size()) +
            (bytes == 1 ? ", vuelve a la pila" : ", vuelven a la pila"),
        0, bytes);
  // From the last byte to the first, each block onto the top of the stack.
  for (int k = bytes - 1; k >= 0; --k) {
    const int b = f.bloques[static_cast<std::size_t>(k)];
    bloques_[static_cast<std::size_t>(b)] = {};
    // Here the push comes before the recording, unlike the pop in Declarado, so the step shows the
    // block already on top and the new size is its place.
    pila_.push_back(static_cast<std::int16_t>(b));
    Graba("Bloque " + std::to_string(b) + " (byte " + std::to_string(k) + " de " + x +
              ") a la cima de la pila: queda libre",
          k, k + 1);
    pasos_.back().luzPila = static_cast<int>(pila_.size());
    pasos_.back().pilaArriba = true;
  }
  // The real stack as the operation left it, against the one replayed by pushes alone. With 9 8 2
  // on the stack, freeing block 5 gives 9 8 2 5, which differs from 9 8 5 2, so the sentence tells
  // of a sort; if both agree it says the order was already right.
  const std::vector<std::int16_t> ordenada(pila + 1, pila + 1 + tope);
  const bool estaba = ordenada == pila_;
  pila_ = ordenada;
  Graba(std::string(estaba ? "La pila ya est\xA0 de mayor a menor"
                           : "La pila se ordena de mayor a menor") +
        ": en la cima, el " + std::to_string(pila_.empty() ? 0 : pila_.back()) +
        ", el menor libre");
  pasos_.back().luzPila = static_cast<int>(pila_.size());
  pasos_.back().pilaArriba = true;
}

// Tells the way back from bytes to value. Memory and stack do not change, so the steps differ only
// in their sentence and in the blocks lit.
void Demostracion::Leido() {
  const Dato& f = dato_;
  const int bytes = static_cast<int>(f.bytes.size());
  const int escalar = Escalar(f.tipo);
  const std::string x = Q(f.nombre);
  Graba("Se lee " + x + ", " +
            (EsArreglo(f.tipo) ? "arreglo de " + std::to_string(f.size) + ' ' : "") +
            TipoDe(f.tipo).nombre + ", de " + (bytes == 1 ? "su bloque " : "sus bloques ") +
            ListaBloques(f.bloques, 0, f.bloques.size()),
        0, bytes);

  if (escalar <= 2) {
    const auto caracter = [&](int k) {
      return Q(std::string(1, static_cast<char>(f.bytes[static_cast<std::size_t>(k)])));
    };
    // A lone character has no closing zero, so its byte is shown whatever it is, even 0.
    if (!EsArreglo(f.tipo)) {
      Graba(x + ": byte " + Hex(f.bytes[0]) + " del bloque " + std::to_string(f.bloques[0]) + ", " +
                Codigo(f.tipo, f.bytes[0]),
            0, 1);
      Graba(x + " vale " + caracter(0), 0, 1);
      return;
    }
    int k = 0;
    std::string texto;
    for (; k < bytes && f.bytes[static_cast<std::size_t>(k)] != 0; ++k) {
      const std::string e = Q(f.nombre + '[' + std::to_string(k) + ']');
      texto += static_cast<char>(f.bytes[static_cast<std::size_t>(k)]);
      Graba(e + ": byte " + Hex(f.bytes[static_cast<std::size_t>(k)]) + ", " + caracter(k), k,
            k + 1);
    }
    // When the loop ran to the end there was no zero, and the last sentence says so; otherwise k
    // is the zero's position and what follows it is told as outside the text.
    if (k < bytes) {
      Graba(Q(f.nombre + '[' + std::to_string(k) + ']') + ": byte 00: aqu\xA1 acaba el texto", k,
            k + 1);
      if (k + 1 < bytes)
        Graba(Q(f.nombre + '[' + std::to_string(k + 1) + ']') +
                  (k + 2 == bytes ? ": tras el cero, no es del texto"
                                  : " a " + Q(f.nombre + '[' + std::to_string(bytes - 1) + ']') +
                                        ": tras el cero, no son del texto"),
              k + 1, bytes);
    }
    Graba(x + " vale " + Q(texto) + ": " +
              Cuenta(static_cast<long>(texto.size()),
                     "car\xA0"
                     "cter",
                     "caracteres") +
              (k < bytes ? " y su cero" : ", sin cero"),
          0, bytes);
    return;
  }

  const int ancho = TipoDe(f.tipo).bytes;
  const bool flotante = EsFlotante(f.tipo);
  std::string todos;
  for (int j = 0; j < f.size; ++j) {
    const int desde = j * ancho;
    const unsigned char* b = f.bytes.data() + desde;
    const std::string e = EsArreglo(f.tipo) ? Q(f.nombre + '[' + std::to_string(j) + ']') : x;
    const auto dice = [&](const std::string& frase) {
      Graba(e + ": " + frase, desde, desde + ancho);
    };
    std::string leidos;
    // The bytes in memory order, beside the pattern read from last to first: "FB FF" and FFFBh.
    for (int k = 0; k < ancho; ++k) leidos += (k == 0 ? "" : " ") + Hex(b[k]);
    const std::string patron = Hex(b, ancho);
    dice("bytes " + leidos + "; del \xA3ltimo al primero, " + patron);
    std::string valor;
    if (!flotante) {
      const long long v = ValorEntero(f.tipo, b);
      valor = std::to_string(v);
      // Adding the power gives back the pattern read without sign: for FFFBh, 65536 - 5 = 65531,
      // and the sentence reads 65531 - 65536 = -5.
      if (v < 0)
        dice(patron + " tiene el bit de signo: " + std::to_string(Potencia(f.tipo) + v) + " - " +
             std::to_string(Potencia(f.tipo)) + " = " + valor);
      else
        dice(patron + " = " + valor);
    } else {
      const Flotante formato = FormatoDe(f.tipo);
      const Disposicion l = DisposicionDe(formato);
      const Partes p = Descompone(b, formato);
      valor = Decimal(b, formato, CifrasDe(formato));
      const std::string signo = "signo " + std::string(p.negativo ? "1" : "0");
      if (p.exponente == 0 && p.mantisa == 0) {
        dice(signo + ", exponente 0 y mantisa 0: vale " + valor);
      } else {
        // In single precision an exponent field of 123 reads 123 - 127 = -4; a field of 0 has no
        // subtraction to show and is given as the lowest power, -126.
        const Escala a = EscalaDe(b, formato);
        dice(signo + ", exponente " +
             (p.exponente != 0 ? std::to_string(p.exponente) + " - " + std::to_string(l.sesgo) +
                                     " = " + std::to_string(a.exp)
                               : "0, el menor: " + std::to_string(a.exp)) +
             ", mantisa " + a.mantisa);
        dice("vale " + std::string(p.negativo ? "-" : "+") + a.mantisa + " x 2^" +
             std::to_string(a.exp) + " = " + valor);
      }
    }
    // Floating values are parted by semicolons because the comma is already their decimal mark.
    todos += (j == 0 ? "" : flotante ? "; " : ", ") + valor;
  }
  Graba(x + " vale " + (EsArreglo(f.tipo) ? "{" + todos + "}" : todos), 0, bytes);
}

// `n` counts from 0 and must be below the number of steps. A window that cannot be shown is
// skipped, and the sentence is returned all the same.
std::string Demostracion::Dibuja(CDesk& d, int n) {
  const Paso& p = pasos_[static_cast<std::size_t>(n)];
  // The other window first, then the one the step looks at, on top.
  for (const bool pila : {!p.pilaArriba, p.pilaArriba}) {
    Sitio foco;
    CWnd* w = pila ? MuestraPila(d, p.pila, p.luzPila, &foco)
                   : MuestraMemoria(d, p.bloques, p.luz, &foco);
    if (w == nullptr) continue;
    const int* antes = pila ? focoPila_ : focoMemoria_;
    // A place above 0 is where the step's light fell, and the window moves there; with nothing lit
    // it returns to the focus the user had.
    if (foco.x > 0)
      w->PonFoco(foco.x, foco.y);
    else
      w->PonFoco(antes[0], antes[1]);
    w->PaintWindow(Pantalla());
  }
  return p.frase;
}

// The order matters: the state before is copied, then the operation runs, then its steps are
// recorded and shown. The result is that of the operation, and the focus comes back when `demo` is
// destroyed on return.
bool AplicaPasoAPaso(CDesk& d, const Operacion& op) {
  Demostracion demo(d, op);
  const bool hecho = Aplica(d, op);
  demo.Acaba(hecho);
  pasoapaso::Ensena(d, demo);
  return hecho;
}

void EnsenaConsulta(CDesk& d, int n) {
  Demostracion demo(d, n);
  if (demo.Pasos() > 0) pasoapaso::Ensena(d, demo);
}

}  // namespace campos
