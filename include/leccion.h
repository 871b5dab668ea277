// What was done to a program's data, as records: each operation (a client
// made, an element pushed, a field declared) is one small value that one
// function of the program applies, and that reads and writes as one line of
// text. The lesson is the lines of the records applied since the start, in
// order: applied again to a fresh desktop they give the same data.
//
// A line is words separated by blanks. A word that is empty or holds a
// blank, a quote or a "#" is written in quotes, a quote inside it doubled;
// a "#" where a word would start begins a comment that runs to the end of
// the line. The line is UTF-8; its words reach the program as code page
// 437 text, as the keyboard gives it (a letter the code page lacks taken as
// its plain letter, as where letters are typed).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace leccion {

// The lambdas that visit a record's alternatives, one each.
template <class... F>
struct Casos : F... {
  using F::operator()...;
};
template <class... F>
Casos(F...) -> Casos<F...>;

// Builds a line word by word.
class Linea {
 public:
  // A word of code page 437 text.
  Linea& Palabra(std::string_view cp437);
  Linea& Numero(long n);
  const std::string& Texto() const { return texto_; }

 private:
  std::string texto_;
};

// The words of `utf8`, as code page 437 text; false, with `error` saying
// why, when a quote is left open or a character has no code page 437 form.
bool Palabras(std::string_view utf8, std::vector<std::string>& palabras, std::string& error);

// The words of a record's line, the first naming its kind: false, with
// `error` saying why, when the line has none or they do not split.
bool PalabrasDeRegistro(std::string_view utf8, std::vector<std::string>& palabras,
                        std::string& error);

// A reader's refusal in one statement: `error` says why, and the answer is
// false.
inline bool Falla(std::string& error, const char* por) {
  error = por;
  return false;
}

// Reads a record of type `Operacion` from `linea` with `lee(linea, op,
// error)` and replays it with `repite(desk, op)`: what is wrong with the
// line, or an empty text once it was replayed.
template <class Operacion, class Desk, class Lee, class Repite>
std::string RepiteLinea(Desk& desk, std::string_view linea, Lee lee, Repite repite) {
  Operacion op;
  std::string error;
  if (!lee(linea, op, error)) return error;
  repite(desk, op);
  return {};
}

// A whole number of at most `cifras` digits written as a word, with a "-"
// in front when `conSigno`; false for anything else.
bool Entero(std::string_view palabra, long& n, bool conSigno = false, int cifras = 6);

// The records applied since the start, as their lines.
class Leccion {
 public:
  void Anota(std::string linea) { lineas_.push_back(std::move(linea)); }
  // Drops the last line, which the next one makes needless.
  void Quita() { lineas_.pop_back(); }
  const std::vector<std::string>& Lineas() const { return lineas_; }

 private:
  std::vector<std::string> lineas_;
};

}  // namespace leccion
