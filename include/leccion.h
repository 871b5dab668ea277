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

#include <cstddef>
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

// Code page 437 text as UTF-8, each code as its glyph (what a message
// shows, written where UTF-8 is read); and UTF-8 as code page 437, a
// character the code page lacks as its plain letter or else as "?".
std::string Utf8(std::string_view cp437);
std::string Cp437(std::string_view utf8);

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

// A whole number of at most `cifras` digits written as a word, with a "-"
// in front when `conSigno`; false for anything else.
bool Entero(std::string_view palabra, long& n, bool conSigno = false, int cifras = 6);

// Reads a record of type `Operacion` from `linea` with `lee(linea, op,
// error)` and carries it out with `hace(desk, op)`, which keeps what it did
// in the desktop's lesson: what is wrong with the line, or an empty text
// once the record was done and kept as itself. A record that was not done
// (a client that exists already, a box with nothing to take out) is what
// `porQueNo(desk, op)` says of it; an empty answer lets it pass (a search
// repeated, which the lesson keeps once).
template <class Operacion, class Desk, class Lee, class Hace, class Texto, class PorQueNo>
std::string HazLinea(Desk& desk, std::string_view linea, Lee lee, Hace hace, Texto texto,
                     PorQueNo porQueNo) {
  Operacion op;
  std::string error;
  if (!lee(linea, op, error)) return error;
  const unsigned long antes = desk.leccion.Anotadas();
  hace(desk, op);
  const auto& l = desk.leccion.Lineas();
  if (desk.leccion.Anotadas() != antes && !l.empty() && l.back() == texto(op)) return {};
  return porQueNo(desk, op);
}

// The records applied since the start, as their lines.
class Leccion {
 public:
  // Who is told of every line added and taken back (the session kept on
  // disk as it grows).
  class Testigo {
   public:
    virtual void Anotada(const std::string& linea) = 0;
    virtual void Quitada() = 0;

   protected:
    ~Testigo() = default;
  };

  void Anota(std::string linea) {
    lineas_.push_back(std::move(linea));
    ++anotadas_;
    if (testigo_ != nullptr) testigo_->Anotada(lineas_.back());
  }
  // Drops the last line, which the next one makes needless.
  void Quita() {
    lineas_.pop_back();
    if (testigo_ != nullptr) testigo_->Quitada();
  }
  const std::vector<std::string>& Lineas() const { return lineas_; }
  // Lines added so far, whatever was taken back since.
  unsigned long Anotadas() const { return anotadas_; }

  // The lesson started again from nothing, its witness told nothing: what
  // replaying a lesson into a fresh model begins with.
  void Vacia() { lineas_.clear(); }
  // Who is told from now on (null: nobody); the one told until now.
  Testigo* Sigue(Testigo* t) {
    Testigo* antes = testigo_;
    testigo_ = t;
    return antes;
  }

 private:
  std::vector<std::string> lineas_;
  unsigned long anotadas_ = 0;
  Testigo* testigo_ = nullptr;
};

// A lesson file: UTF-8 text, a record a line. Its first line (blank lines
// and comments may come before it) names the program and the version of
// the format, "arboles leccion 1"; blank lines and "#" comments may come
// anywhere. A file is read whole or not at all, within these limits.
inline constexpr int kVersion = 1;
inline constexpr std::size_t kMayorArchivo = 16u << 20;  // bytes
inline constexpr std::size_t kMayorLinea = 1024;         // bytes of one line
inline constexpr std::size_t kMayorRegistros = 200000;

// The first line of `programa`'s lesson files.
std::string Cabecera(std::string_view programa);

// A lesson's records as a file's text.
std::string TextoArchivo(std::string_view programa, const std::vector<std::string>& lineas);

// What is wrong with a file, and where: its line (from 1), or 0 for the
// file as a whole. `que` is code page 437 text.
struct Fallo {
  int linea = 0;
  std::string que;
};

// The record lines of a lesson file of `programa` and where each stands
// in the file; false, with `fallo` saying what and where, when the text is
// not such a file (no first line, another program's, a later version, a
// line too long, a character that is not text, a word left open, too many
// records). The records themselves are read when they are replayed.
struct Registros {
  std::vector<std::string> lineas;
  std::vector<int> numeros;  // the line of the file each came from
};
bool LeeArchivo(std::string_view texto, std::string_view programa, Registros& r, Fallo& fallo);

}  // namespace leccion
