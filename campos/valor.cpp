// Value texts made into the simulated machine's elements: integers reduced
// to their width, and decimal fractions rounded to the nearest binary
// floating-point value with exact arithmetic on big integers.
#include "valor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "miembros.h"
#include "tecleo.h"

namespace campos {

namespace {

// A non-negative integer of any size, 32 bits a limb, least significant
// first; just what the conversion needs.
class Grande {
 public:
  explicit Grande(std::uint32_t v = 0) {
    if (v != 0) d_.push_back(v);
  }

  bool Cero() const { return d_.empty(); }

  // Number of bits, 0 for zero.
  int Bits() const {
    if (d_.empty()) return 0;
    int n = 32 * static_cast<int>(d_.size() - 1);
    for (std::uint32_t top = d_.back(); top != 0; top >>= 1) ++n;
    return n;
  }

  // this = this * m + a
  void MulSuma(std::uint32_t m, std::uint32_t a) {
    std::uint64_t lleva = a;
    for (std::uint32_t& x : d_) {
      lleva += static_cast<std::uint64_t>(x) * m;
      x = static_cast<std::uint32_t>(lleva);
      lleva >>= 32;
    }
    if (lleva != 0) d_.push_back(static_cast<std::uint32_t>(lleva));
  }

  Grande Desplazado(int bits) const {
    Grande r;
    if (d_.empty()) return r;
    const int limbs = bits / 32, resto = bits % 32;
    r.d_.assign(static_cast<std::size_t>(limbs), 0);
    std::uint32_t lleva = 0;
    for (std::uint32_t x : d_) {
      r.d_.push_back(resto == 0 ? x : (x << resto) | lleva);
      lleva = resto == 0 ? 0 : x >> (32 - resto);
    }
    if (lleva != 0) r.d_.push_back(lleva);
    return r;
  }

  friend int Compara(const Grande& a, const Grande& b) {
    if (a.d_.size() != b.d_.size()) return a.d_.size() < b.d_.size() ? -1 : 1;
    for (std::size_t i = a.d_.size(); i-- > 0;)
      if (a.d_[i] != b.d_[i]) return a.d_[i] < b.d_[i] ? -1 : 1;
    return 0;
  }

  // this = this / d, giving the remainder (d > 0).
  std::uint32_t DivideEntre(std::uint32_t d) {
    std::uint64_t resto = 0;
    for (std::size_t i = d_.size(); i-- > 0;) {
      const std::uint64_t v = (resto << 32) | d_[i];
      d_[i] = static_cast<std::uint32_t>(v / d);
      resto = v % d;
    }
    while (!d_.empty() && d_.back() == 0) d_.pop_back();
    return static_cast<std::uint32_t>(resto);
  }

  // The decimal digits, "0" for zero.
  std::string Cifras() const {
    Grande n = *this;
    std::string t;
    while (!n.Cero()) {
      char trozo[16];
      std::snprintf(trozo, sizeof trozo, "%09u", static_cast<unsigned>(n.DivideEntre(1000000000)));
      t.insert(0, trozo);
    }
    const std::size_t primera = t.find_first_not_of('0');
    return primera == std::string::npos ? "0" : t.substr(primera);
  }

  // this -= b, for b no greater than this.
  void Resta(const Grande& b) {
    std::int64_t presta = 0;
    for (std::size_t i = 0; i < d_.size(); ++i) {
      std::int64_t v = static_cast<std::int64_t>(d_[i]) - presta -
                       (i < b.d_.size() ? static_cast<std::int64_t>(b.d_[i]) : 0);
      presta = v < 0 ? 1 : 0;
      d_[i] = static_cast<std::uint32_t>(v + (presta << 32));
    }
    while (!d_.empty() && d_.back() == 0) d_.pop_back();
  }

 private:
  std::vector<std::uint32_t> d_;
};

// Quotient of a / b, which the caller knows to be below 2^bits (bits <= 64),
// with a left as the remainder.
std::uint64_t Divide(Grande& a, const Grande& b, int bits) {
  std::uint64_t q = 0;
  for (int i = bits - 1; i >= 0; --i) {
    const Grande parte = b.Desplazado(i);
    if (Compara(parte, a) <= 0) {
      a.Resta(parte);
      q |= std::uint64_t{1} << i;
    }
  }
  return q;
}

struct Formato {
  int precision;  // significand bits, the leading one included
  int sesgo;      // exponent bias
  int maxExp;     // the all-ones exponent field
  int bytes;
};
constexpr Formato kFormatos[] = {{24, 127, 255, 4}, {53, 1023, 2047, 8}, {64, 16383, 32767, 10}};

void PonLE(unsigned char* b, int n, std::uint64_t v) {
  for (int i = 0; i < n; ++i, v >>= 8) b[i] = static_cast<unsigned char>(v & 0xFF);
}

// Writes significand q (precision bits, leading one included; 0 for zero)
// and biased exponent into the format's bytes.
void Codifica(const Formato& f, std::uint64_t q, int exp, unsigned char* bytes) {
  if (f.precision == 64) {
    PonLE(bytes, 8, q);
    PonLE(bytes + 8, 2, static_cast<std::uint64_t>(exp));
    return;
  }
  const int fraccion = f.precision - 1;
  const std::uint64_t bits =
      (static_cast<std::uint64_t>(exp) << fraccion) | (q & ((std::uint64_t{1} << fraccion) - 1));
  PonLE(bytes, f.bytes, bits);
}

}  // namespace

std::uint64_t LeeLE(const unsigned char* b, int n) {
  std::uint64_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[i];
  return v;
}

long long ValorEntero(int tipo, const unsigned char* b) {
  const int bytes = TipoDe(tipo).bytes;
  const std::uint64_t v = LeeLE(b, bytes);
  const std::uint64_t signo = std::uint64_t{1} << (8 * bytes - 1);
  if (ConSigno(tipo) && (v & signo) != 0)
    return static_cast<long long>(v) - 2 * static_cast<long long>(signo);
  return static_cast<long long>(v);
}

Disposicion DisposicionDe(Flotante formato) {
  const Formato& f = kFormatos[static_cast<int>(formato)];
  const int mantisa = f.precision == 64 ? 64 : f.precision - 1;
  return {mantisa, 8 * f.bytes - 1 - mantisa, f.sesgo};
}

Partes Descompone(const unsigned char* bytes, Flotante formato) {
  const Formato& f = kFormatos[static_cast<int>(formato)];
  const Disposicion l = DisposicionDe(formato);
  Partes p;
  p.negativo = (bytes[f.bytes - 1] & 0x80) != 0;
  if (f.precision == 64) {
    p.mantisa = LeeLE(bytes, 8);
    p.exponente = static_cast<int>(LeeLE(bytes + 8, 2) & 0x7FFF);
    return p;
  }
  const std::uint64_t bits = LeeLE(bytes, f.bytes);
  p.mantisa = bits & ((std::uint64_t{1} << l.mantisa) - 1);
  p.exponente = static_cast<int>((bits >> l.mantisa) & static_cast<std::uint64_t>(f.maxExp));
  return p;
}

std::string Decimal(std::uint64_t m, int exp2, int cifras) {
  Grande n(static_cast<std::uint32_t>(m >> 32));
  n = n.Desplazado(32);
  n.MulSuma(1, static_cast<std::uint32_t>(m));
  // m x 2^exp2 = m x 5^k / 10^k for k = -exp2: the decimal point k digits
  // from the right.
  int k = 0;
  if (exp2 >= 0) {
    n = n.Desplazado(exp2);
  } else {
    k = -exp2;
    for (int i = 0; i < k; ++i) n.MulSuma(5, 0);
  }
  std::string digitos = n.Cifras();
  if (static_cast<int>(digitos.size()) <= k)
    digitos.insert(0, static_cast<std::size_t>(k + 1) - digitos.size(), '0');
  const std::string entera = digitos.substr(0, digitos.size() - static_cast<std::size_t>(k));
  std::string fraccion = digitos.substr(entera.size());
  while (!fraccion.empty() && fraccion.back() == '0') fraccion.pop_back();
  // Significant digits: the integer part's, unless it is 0; then the
  // decimals' from their first nonzero one.
  int quedan = cifras - (entera == "0" ? 0 : static_cast<int>(entera.size()));
  std::size_t corte = 0;
  bool significativa = entera != "0";
  while (corte < fraccion.size() && quedan > 0) {
    significativa = significativa || fraccion[corte] != '0';
    if (significativa) --quedan;
    ++corte;
  }
  std::string t = entera;
  if (corte > 0) t += ',' + fraccion.substr(0, corte);
  if (corte < fraccion.size()) t += "...";
  return t;
}

std::string Decimal(const unsigned char* bytes, Flotante formato, int cifras) {
  const Formato& f = kFormatos[static_cast<int>(formato)];
  const Disposicion l = DisposicionDe(formato);
  const Partes p = Descompone(bytes, formato);
  const std::string signo = p.negativo ? "-" : "";
  std::uint64_t m = p.mantisa;
  if (p.exponente == f.maxExp) {
    const std::uint64_t fraccion = f.precision == 64 ? m & ~(std::uint64_t{1} << 63) : m;
    return fraccion == 0 ? signo + "infinito" : "NaN";
  }
  // The leading one single and double precision leave out, for a normal
  // value; the extended format stores its own.
  if (f.precision != 64 && p.exponente != 0) m |= std::uint64_t{1} << l.mantisa;
  const int exp2 = std::max(p.exponente, 1) - f.sesgo - (f.precision - 1);
  return signo + Decimal(m, exp2, cifras);
}

std::uint32_t Entero(std::string_view texto) {
  const tecleo::Numero numero = tecleo::Lee(texto, true);
  std::uint32_t v = 0;
  for (char c : numero.enteros) v = v * 10u + static_cast<std::uint32_t>(c - '0');
  return numero.negativo ? 0u - v : v;
}

void Convierte(std::string_view texto, Flotante formato, unsigned char* bytes) {
  const Formato& f = kFormatos[static_cast<int>(formato)];
  std::memset(bytes, 0, static_cast<std::size_t>(f.bytes));

  // The longest valid prefix as n / 10^decimales.
  const tecleo::Numero numero = tecleo::Lee(texto, true);
  Grande n, d(1);
  for (char c : numero.enteros) n.MulSuma(10, static_cast<std::uint32_t>(c - '0'));
  for (char c : numero.decimales) {
    n.MulSuma(10, static_cast<std::uint32_t>(c - '0'));
    d.MulSuma(10, 0);
  }
  // A minus is the sign bit, the top bit of the last byte in every format;
  // a minus before no digit at all is no number, and reads as 0.
  const bool cifras = !numero.enteros.empty() || !numero.decimales.empty();
  if (numero.negativo && cifras) bytes[f.bytes - 1] = 0x80;
  if (n.Cero()) return;

  // e = floor(log2(n / d)) is one of two values; q = floor(n / d * 2^s)
  // with s = precision - 1 - e then has exactly `precision` bits. Below
  // the normal range the scale stays that of the smallest exponent, and q
  // has fewer bits: a denormal.
  const int eMin = 1 - f.sesgo;
  int e = (n.Bits() - 1) - (d.Bits() - 1);
  std::uint64_t q = 0;
  Grande a, b;
  for (;;) {
    const int s = f.precision - 1 - std::max(e, eMin);
    a = s >= 0 ? n.Desplazado(s) : n;
    b = s >= 0 ? d : d.Desplazado(-s);
    q = Divide(a, b, f.precision);
    if (e <= eMin || q >> (f.precision - 1) != 0) break;
    --e;
  }
  e = std::max(e, eMin);
  // Round to nearest, ties to even; a carry out makes the next power of
  // two, and a denormal rounded up to it the smallest normal value.
  const int mitad = Compara(a.Desplazado(1), b);
  if (mitad > 0 || (mitad == 0 && (q & 1) != 0)) {
    const std::uint64_t tope =
        f.precision == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << f.precision) - 1;
    if (q == tope) {
      q = std::uint64_t{1} << (f.precision - 1);
      ++e;
    } else {
      ++q;
    }
  }
  const bool normal = q >> (f.precision - 1) != 0;
  const int exp = normal ? e + f.sesgo : 0;
  const unsigned char signo = bytes[f.bytes - 1];
  if (exp >= f.maxExp)  // above the normal range: infinity
    Codifica(f, f.precision == 64 ? std::uint64_t{1} << 63 : 0, f.maxExp, bytes);
  else
    Codifica(f, q, exp, bytes);
  bytes[f.bytes - 1] |= signo;
}

void Guarda(int tipo, std::string_view texto, int size, unsigned char* bytes) {
  const int escalar = Escalar(tipo);
  if (escalar <= 2) {
    if (!EsArreglo(tipo)) {
      if (!texto.empty()) bytes[0] = static_cast<unsigned char>(texto[0]);
      return;
    }
    const std::size_t n = std::min(texto.size(), static_cast<std::size_t>(size > 0 ? size - 1 : 0));
    std::memcpy(bytes, texto.data(), n);
    return;
  }
  const int ancho = kTipos[escalar - 1].bytes;
  int j = 0;
  for (const std::string_view elemento : TextosDeElementos(tipo, texto, size)) {
    unsigned char* b = bytes + j++ * ancho;
    if (escalar <= 7)
      PonLE(b, ancho, Entero(elemento));
    else
      Convierte(elemento, static_cast<Flotante>(escalar - 8), b);
  }
}

std::vector<std::string_view> TextosDeElementos(int tipo, std::string_view texto, int size) {
  std::vector<std::string_view> t;
  for (int j = 0; j < size; ++j) {
    // A scalar's "," is its decimal point; an array's separates elements.
    const std::size_t coma = EsArreglo(tipo) ? texto.find(',') : std::string_view::npos;
    t.push_back(texto.substr(0, coma));
    if (coma == std::string_view::npos) break;
    texto.remove_prefix(coma + 1);
  }
  return t;
}

}  // namespace campos

namespace programa {

void MiembrosDesk::QueEs(char (&tipo)[14], char (&nume)[19], char (&arreglo)[10],
                         const campos::Nodo* NAux) const {
  using namespace campos;
  std::snprintf(tipo, sizeof tipo, "%s", TipoDe(NAux->_tipo).nombre);
  std::snprintf(arreglo, sizeof arreglo, "%s", EsArreglo(NAux->_tipo) ? "(ARREGLO)" : "");
  const unsigned char* b = NAux->Bytes();
  // The first element of an integer type, from its little-endian bytes.
  std::uint32_t v = 0;
  for (int i = std::min(TipoDe(NAux->_tipo).bytes, 4) - 1; i >= 0; --i) v = (v << 8) | b[i];
  switch (Escalar(NAux->_tipo)) {
    case 1:
    case 2:
      nume[0] = static_cast<char>(b[0]);
      nume[1] = '\0';
      break;
    case 3:
      std::snprintf(nume, sizeof nume, "%u", static_cast<unsigned>(v));
      break;
    case 4:
    case 5:
      std::snprintf(nume, sizeof nume, "%d", static_cast<int>(static_cast<std::int16_t>(v)));
      break;
    case 6:
      std::snprintf(nume, sizeof nume, "%lu", static_cast<unsigned long>(v));
      break;
    case 7:
      std::snprintf(nume, sizeof nume, "%ld", static_cast<long>(static_cast<std::int32_t>(v)));
      break;
    case 8:
      std::snprintf(nume, sizeof nume, "numero flotante");
      break;
    case 9:
      std::snprintf(nume, sizeof nume, "numero doble");
      break;
    default:
      std::snprintf(nume, sizeof nume, "numero largo doble");
  }
}

}  // namespace programa
