// Lessons that last: the desktop's lesson saved to a file and opened from
// one, undone a record at a time, kept on disk as it grows (so that no way
// the program ends loses it), and the screen exported. The keys, with no
// menu open: Ctrl+O opens, Ctrl+S saves, Alt+Backspace undoes, Ctrl+E
// exports.
//
// Opening and undoing replay a lesson into a fresh model (the program's
// NuevoModelo): what a file holds is checked whole first and refused whole
// when a line is no record of the program, so nothing of a bad file is
// applied; undo replays all but the last record. A lesson's file is only
// data: its lines are records and nothing else, read within the limits in
// leccion.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archivos.h"
#include "leccion.h"

class CDesk;

namespace argumentos {
struct Lectura;
}

namespace lecciones {

// What the desktop keeps of its lesson besides its lines.
struct Cuaderno;

// The name of the file the session is kept in, in the program's state
// folder.
inline constexpr char kSesion[] = "sesion.leccion";

// The lesson the program starts with, read before the terminal is touched.
struct Inicio {
  std::string ruta;          // the file it came from: the command line's, or the session's
  bool desdeSesion = false;  // --continuar
  bool conEstado = true;     // the session is kept
  leccion::Registros registros;
  archivos::Huella huella;
  // The file holds more than its records as the program writes them
  // (comments, blank lines, other spellings).
  bool aMano = false;
};

// Reads and checks what the command line asks the program to start with:
// its lesson file, or the last session (--continuar; none yet: an empty
// start); whether the session is kept on disk (where the program keeps it
// there, `enDisco`: not with --sin-estado, nor with the program's variable,
// ARBOLES_SIN_ESTADO, set to anything but 0). The
// lesson is checked whole against a model of its own, away from any
// screen. False, with `error` (UTF-8, a line to print) saying which file,
// which line and what is wrong, when it is refused.
bool Prepara(const argumentos::Lectura& l, bool enDisco, Inicio& inicio, std::string& error);

// The desktop starts with the lesson applied, replayed as its commands
// draw it, and from then on its session is kept on disk.
void Empieza(CDesk& desk, const Inicio& inicio);

// In a web browser (navegador.h), where the session is kept by the
// browser instead: from now on the browser keeps it after every record,
// undo and opening, and the desktop starts with the lesson the page was
// opened with, as Ctrl+O opens one (a lesson refused is said in a message
// box, and the desktop stays empty). Elsewhere, nothing.
void EmpiezaEnNavegador(CDesk& desk);

// What the closing lines end with: where the session was kept (and how to
// go on with it), or why it could not be; empty when it was not kept.
std::string Nota(const CDesk& desk);

// A key taken with no menu open: true when it was one of the lesson's
// keys, and then it was answered. Any key puts row 25 back as it was
// before a notice of these commands, if nothing else wrote there since.
bool Tecla(CDesk& desk, unsigned char scan, unsigned char ascii, bool alt);

// The commands the keys give. In a browser Ctrl+O takes the file its
// chooser gives, Ctrl+S hands the lesson over as <programa>.leccion and
// Ctrl+E the screen as text, HTML and a PNG picture, as downloads.
void Abre(CDesk& desk);     // Ctrl+O
void Guarda(CDesk& desk);   // Ctrl+S
void Deshaz(CDesk& desk);   // Alt+Backspace
void Exporta(CDesk& desk);  // Ctrl+E

// Opens the lesson file `ruta` (UTF-8) into the desktop, as Ctrl+O does
// once the name is given: the failure, whole, when it was refused (and then
// the desktop is as it was). With `texto`, that is the file's text (one a
// browser handed over) and `ruta` only names it.
std::optional<leccion::Fallo> AbreArchivo(CDesk& desk, const std::string& ruta,
                                          const std::string* texto = nullptr);
// Saves the lesson into `ruta` as it stands, asking first where the file is
// not this lesson's: false when it was not saved (`error` says why; empty
// when the user said no).
bool GuardaEn(CDesk& desk, const std::string& ruta, std::string& error);

// The data made again from nothing and `r`'s records done in order,
// quietly (none is shown step by step): the first that was refused, and
// then the data holds the records before it. Its line is the file's
// (r.numeros).
std::optional<leccion::Fallo> Aplica(CDesk& desk, const leccion::Registros& r);

// A failure as it is said: "FILE:LINE: what", or "FILE: what" (code page
// 437 text; the file's name is UTF-8 turned into it).
std::string Mensaje(const std::string& ruta, const leccion::Fallo& f);

}  // namespace lecciones
