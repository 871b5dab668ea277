// Files, for the lessons and the screens the user keeps: read within a
// limit, written whole or not at all, and the session kept as it grows.
// Paths and file names are UTF-8, as the system has them; what goes wrong
// is said in Spanish, as code page 437 text.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace archivos {

// What a file was when it was last read or written, to tell later whether
// someone else changed it since.
struct Huella {
  bool hay = false;
  dev_t dispositivo = 0;
  ino_t nodo = 0;
  off_t bytes = 0;
  long long modificado = 0;  // nanoseconds
  bool operator==(const Huella&) const = default;
};

// The file at `ruta` now (`hay` false when there is none).
Huella HuellaDe(const std::string& ruta);

// Reads the regular file `ruta` whole into `texto`, when it holds at most
// `limite` bytes; false, with `error` saying why, for anything else (a
// folder, a device, a pipe, a file too large). Never blocks on a pipe.
bool Lee(const std::string& ruta, std::size_t limite, std::string& texto, std::string& error,
         Huella* huella = nullptr);

// Writes `texto` as the whole of `ruta`, through a temporary file in the
// same folder that is flushed to the disk and then renamed into place: the
// file is the old one or the new one, never half of either. A file
// replaced keeps its permissions; through a symbolic link, the file it
// names is replaced. False, with `error` saying why, and the old file as it
// was, when it could not be done.
bool EscribeEntero(const std::string& ruta, std::string_view texto, std::string& error,
                   Huella* huella = nullptr);

// Creates `ruta` (never replacing a file already there) with `texto`:
// false, with `error` saying why, when it could not (`existe` true when a
// file of that name was there).
bool Crea(const std::string& ruta, std::string_view texto, std::string& error, bool* existe);

// The folder where the program keeps its state: $XDG_STATE_HOME/<programa>,
// or ~/.local/state/<programa>; empty when neither can be found (no
// absolute XDG_STATE_HOME and no HOME).
std::string CarpetaDeEstado(std::string_view programa);

// Why a call failed, from errno, as a user is told it.
std::string Motivo(int errnum);

// A file that grows a line at a time and can take lines back: the session
// kept on disk. Each line is written by itself, so that what was written
// is on the disk's way when the program is killed; the file is held by
// this program alone while it is open (another one running finds it
// taken).
class Diario {
 public:
  Diario() = default;
  ~Diario() { Cierra(); }
  Diario(const Diario&) = delete;
  Diario& operator=(const Diario&) = delete;

  // Starts the file afresh at `ruta` with `cabecera` and `lineas` (each
  // followed by a line break), written whole as EscribeEntero writes
  // (its folder made when missing), and keeps it open to grow. False, with
  // `error` saying why, when it could not be done.
  bool Empieza(const std::string& ruta, const std::string& cabecera,
               const std::vector<std::string>& lineas, std::string& error);
  // A line added at the end, or the last one taken back; the lines after
  // the first `n` dropped. False, the file given up, when the disk refused.
  bool Agrega(std::string_view linea);
  bool Quita() { return Recorta(inicios_.empty() ? 0 : inicios_.size() - 1); }
  bool Recorta(std::size_t n);

  bool Abierto() const { return fd_ >= 0; }
  const std::string& Ruta() const { return ruta_; }
  // What went wrong last, when it was given up.
  const std::string& Error() const { return error_; }
  void Cierra();

 private:
  bool Falla(int errnum);

  int fd_ = -1;
  std::string ruta_;
  std::string error_;
  off_t fin_ = 0;               // where the next line goes
  std::vector<off_t> inicios_;  // where each line starts
};

}  // namespace archivos
