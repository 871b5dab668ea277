// Files: bounded reads, whole writes through a renamed temporary file, the
// state folder, and the session's file that grows a line at a time.
#include "archivos.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace archivos {

namespace {

// Reads and writes whole files, and words failures as short Spanish reasons. The inner helpers
// return 0 or an errno, which their callers turn into text through Motivo. EscribeEntero and
// Diario::Empieza share Reemplaza, which fills a temporary file and renames it over the target, so
// that a reader finds either the old contents or the new. A Diario keeps that file open and
// locked, and its descriptor, line starts and end offset must change together. Empieza has to
// succeed before Agrega or Recorta can work, and a failed write closes the diary until the next
// Empieza.
struct Motivos {
  int errnum;
  const char* texto;
};
constexpr Motivos kMotivos[] = {
    {ENOENT, "no existe"},
    {EACCES, "no hay permiso"},
    {EPERM, "no hay permiso"},
    {EISDIR, "es una carpeta"},
    {ENOTDIR, "una parte del camino no es una carpeta"},
    {ENOSPC, "el disco esta lleno"},
    {EDQUOT, "se acabo la cuota del disco"},
    {EROFS, "el disco es de solo lectura"},
    {EFBIG, "el archivo seria demasiado grande"},
    {ENAMETOOLONG, "el nombre es demasiado largo"},
    {ELOOP, "demasiados enlaces simbolicos"},
    {EIO, "error de entrada o salida del disco"},
    {EMFILE, "demasiados archivos abiertos"},
    {ENFILE, "demasiados archivos abiertos"},
    {EEXIST, "ya existe"},
    {EBUSY, "esta ocupado"},
    {ETXTBSY, "esta ocupado"},
    {EWOULDBLOCK, "otra sesion del programa lo esta usando"},
    {EXDEV, "esta en otro disco"},
};

long long Nanosegundos(const struct stat& st) {
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

Huella HuellaDe(const struct stat& st) {
  return Huella{true, st.st_dev, st.st_ino, st.st_size, Nanosegundos(st)};
}

// Returns false in every case, so that a caller can set the reason and fail in one statement.
bool ConMotivo(std::string& error, int errnum) {
  error = Motivo(errnum);
  return false;
}

// Writes all of `texto` at the file's current end: 0, or the errno.
int EscribeTodo(int fd, std::string_view texto) {
  while (!texto.empty()) {
    const ssize_t n = ::write(fd, texto.data(), texto.size());
    if (n < 0) {
      // A signal that came before any byte was written is no failure: the same bytes are tried
      // again.
      if (errno == EINTR) continue;
      return errno;
    }
    // A write may take only part of the text; the loop goes on with what is left.
    texto.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// The folder a path lies in and the file's own name.
std::string Carpeta(const std::string& ruta) {
  const std::size_t barra = ruta.rfind('/');
  if (barra == std::string::npos) return ".";
  // A file right under the root has its only slash at 0, where the cut would give an empty name:
  // "/a" gives "/", "/a/b" gives "/a" and "a" gives ".".
  return barra == 0 ? "/" : ruta.substr(0, barra);
}
std::string Nombre(const std::string& ruta) {
  const std::size_t barra = ruta.rfind('/');
  return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

// The folder's own entry flushed, so that a rename in it reaches the disk.
void SincronizaCarpeta(const std::string& carpeta) {
  const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Done as far as it goes: the rename already stands, so a failure here is not passed on.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The permissions a new file gets: those the user's umask leaves of 0666.
mode_t PermisosNuevos() {
  // umask can only be read by setting it, so a second call puts the old value back. With a mask of
  // 022 the result is 0644.
  const mode_t m = ::umask(0);
  ::umask(m);
  return 0666 & ~m;
}

// Writes `texto` into a new temporary file beside `ruta`, flushed to the
// disk, and renames it to `ruta`. The file keeps `modo`. With `abierto`,
// the file is left open there (locked for this program when `bloquea`);
// else closed. 0, or the errno, with nothing left behind.
int Reemplaza(const std::string& ruta, std::string_view texto, mode_t modo, bool bloquea,
              int* abierto) {
  // The temporary file lies in the target's own folder because rename cannot cross file systems.
  std::string plantilla = Carpeta(ruta) + "/." + Nombre(ruta) + ".XXXXXX";
  const int fd = ::mkostemp(plantilla.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  int e = 0;
  // Locked before the rename, so that the file is already held when it appears under its final
  // name. The lock goes with the open file, not with the path, and survives the rename.
  if (bloquea && ::flock(fd, LOCK_EX | LOCK_NB) != 0) e = errno;
  // mkostemp creates the file for its owner alone, so the wanted permissions are set explicitly;
  // fchmod is not subject to the umask.
  if (e == 0 && ::fchmod(fd, modo) != 0) e = errno;
  if (e == 0) e = EscribeTodo(fd, texto);
  // The contents are flushed before the rename, lest a crash leave the final name on a file whose
  // data never reached the disk.
  if (e == 0 && ::fsync(fd) != 0) e = errno;
  if (e == 0 && ::rename(plantilla.c_str(), ruta.c_str()) != 0) e = errno;
  if (e != 0) {
    ::unlink(plantilla.c_str());
    ::close(fd);
    return e;
  }
  SincronizaCarpeta(Carpeta(ruta));
  if (abierto != nullptr) {
    *abierto = fd;
    return 0;
  }
  return ::close(fd) == 0 ? 0 : errno;
}

// The folders of `ruta` made where they are missing, each for the user
// alone: 0, or the errno.
int HazCarpetas(const std::string& ruta) {
  // Each prefix that ends before a slash, or at the end of the path, is made in turn: "/a/b" makes
  // "/a" and then "/a/b". Starting at 1 skips the empty prefix before a leading slash.
  for (std::size_t i = 1; i <= ruta.size(); ++i) {
    if (i < ruta.size() && ruta[i] != '/') continue;
    const std::string parte = ruta.substr(0, i);
    if (::mkdir(parte.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  // mkdir also answers EEXIST when a plain file has the name, so the last part is checked to be a
  // folder.
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0) return errno;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

}  // namespace

std::string Motivo(int errnum) {
  for (const Motivos& m : kMotivos)
    if (m.errnum == errnum) return m.texto;
  return std::string("error del sistema ") + std::to_string(errnum);
}

// A path that cannot be examined gives a default Huella instead of an error.
Huella HuellaDe(const std::string& ruta) {
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0) return {};
  return HuellaDe(st);
}

bool Lee(const std::string& ruta, std::size_t limite, std::string& texto, std::string& error,
         Huella* huella) {
  texto.clear();
  // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO, and O_NOCTTY
  // keeps a terminal from becoming the controlling one. Both kinds are refused below by the
  // regular file test.
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return ConMotivo(error, errno);
  struct stat st {};
  bool hecho = false;
  // The open descriptor is examined, not the path, so the checks apply to the very file that is
  // read.
  if (::fstat(fd, &st) != 0) {
    ConMotivo(error, errno);
  } else if (S_ISDIR(st.st_mode)) {
    error = "es una carpeta";
  } else if (!S_ISREG(st.st_mode)) {
    error = "no es un archivo normal";
  } else if (static_cast<unsigned long long>(st.st_size) > limite) {
    error = "es demasiado grande";
  } else {
    // Read to the end, which may lie past the size the file had.
    texto.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t leidos = 0;
    for (;;) {
      if (leidos == texto.size()) {
        if (texto.size() > limite) break;
        texto.resize(std::min(limite + 1, texto.size() * 2));
      }
      const ssize_t n = ::read(fd, texto.data() + leidos, texto.size() - leidos);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        ConMotivo(error, errno);
        break;
      }
      if (n == 0) {
        hecho = true;
        break;
      }
      leidos += static_cast<std::size_t>(n);
    }
    texto.resize(leidos);
    if (hecho && leidos > limite) {
      hecho = false;
      error = "es demasiado grande";
    }
    // The stamp was taken before the reading, so a write that came during it can show as a
    // difference from a later stamp.
    if (hecho && huella != nullptr) *huella = HuellaDe(st);
  }
  ::close(fd);
  if (!hecho) texto.clear();
  return hecho;
}

bool EscribeEntero(const std::string& ruta, std::string_view texto, std::string& error,
                   Huella* huella) {
  // Through a symbolic link, the file it names; a file replaced keeps its
  // permissions.
  std::string destino = ruta;
  mode_t modo = PermisosNuevos();
  struct stat st {};
  if (::stat(ruta.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return ConMotivo(error, EISDIR);
    if (!S_ISREG(st.st_mode)) {
      error = "no es un archivo normal";
      return false;
    }
    modo = st.st_mode & 07777;
    char real[PATH_MAX];
    // The rename must replace the file a link points to; on the link's own path it would replace
    // the link.
    if (::realpath(ruta.c_str(), real) != nullptr) destino = real;
  }
  if (const int e = Reemplaza(destino, texto, modo, false, nullptr); e != 0)
    return ConMotivo(error, e);
  // Taken after the rename, since the new file has another inode and time than the one examined
  // above.
  if (huella != nullptr) *huella = HuellaDe(ruta);
  return true;
}

bool Crea(const std::string& ruta, std::string_view texto, std::string& error, bool* existe) {
  if (existe != nullptr) *existe = false;
  // O_EXCL makes the check for an existing file and the creation one step, so a file already there
  // is never overwritten.
  const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (existe != nullptr) *existe = errno == EEXIST;
    return ConMotivo(error, errno);
  }
  int e = EscribeTodo(fd, texto);
  // close can report a late write error; it counts only if no earlier one is held.
  if (::close(fd) != 0 && e == 0) e = errno;
  if (e == 0) return true;
  ::unlink(ruta.c_str());
  return ConMotivo(error, e);
}

std::string CarpetaDeEstado(std::string_view programa) {
  const char* xdg = std::getenv("XDG_STATE_HOME");
  std::string base;
  // Only absolute paths are accepted. A relative XDG_STATE_HOME is passed over for HOME, and with
  // neither the result is empty. The folder is named here, not created.
  if (xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    base = std::string(home) + "/.local/state";
  } else {
    return {};
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/" + std::string(programa);
}

bool Diario::Empieza(const std::string& ruta, const std::string& cabecera,
                     const std::vector<std::string>& lineas, std::string& error) {
  error_.clear();
  if (const int e = HazCarpetas(Carpeta(ruta)); e != 0) return ConMotivo(error, e);
  // A file another session of the program holds is left alone.
  if (ruta != ruta_ || fd_ < 0) {
    const int viejo = ::open(ruta.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (viejo >= 0) {
      const bool tomado = ::flock(viejo, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
      ::close(viejo);
      if (tomado) return ConMotivo(error, EWOULDBLOCK);
    }
  }
  std::string texto = cabecera + '\n';
  std::vector<off_t> inicios;
  inicios.reserve(lineas.size());
  for (const std::string& l : lineas) {
    // Each start is the offset before its line is added: a header "H" with lines "ab" and "c"
    // gives starts 2 and 5 and an end of 7.
    inicios.push_back(static_cast<off_t>(texto.size()));
    texto += l;
    texto += '\n';
  }
  int fd = -1;
  if (const int e = Reemplaza(ruta, texto, 0600, true, &fd); e != 0) return ConMotivo(error, e);
  // The previous file is let go only once the new one is in place, so a failed Empieza leaves the
  // diary as it was. Cierra also resets the fields, which is why they are filled after it.
  Cierra();
  fd_ = fd;
  ruta_ = ruta;
  fin_ = static_cast<off_t>(texto.size());
  inicios_ = std::move(inicios);
  return true;
}

bool Diario::Agrega(std::string_view linea) {
  if (fd_ < 0) return false;
  std::string t(linea);
  t += '\n';
  std::size_t hechos = 0;
  // Written at fin_ and not at the descriptor's own position, which ftruncate in Recorta does not
  // move back.
  while (hechos < t.size()) {
    const ssize_t n =
        ::pwrite(fd_, t.data() + hechos, t.size() - hechos, fin_ + static_cast<off_t>(hechos));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Falla(errno);
    hechos += static_cast<std::size_t>(n);
  }
  // The line is recorded only when all of it is written, so inicios_ and fin_ describe whole
  // lines.
  inicios_.push_back(fin_);
  fin_ += static_cast<off_t>(t.size());
  return true;
}

// Keeps the first `n` lines and the header. With starts 2 and 5, Recorta(1) cuts the file at 5 and
// the next Agrega writes there; an `n` at or above the line count changes nothing.
bool Diario::Recorta(std::size_t n) {
  if (fd_ < 0) return false;
  if (n >= inicios_.size()) return true;
  const off_t hasta = inicios_[n];
  if (::ftruncate(fd_, hasta) != 0) return Falla(errno);
  fin_ = hasta;
  inicios_.resize(n);
  return true;
}

// Keeps the reason in error_ and closes the file, so that later calls to Agrega and Recorta return
// false at once.
bool Diario::Falla(int errnum) {
  error_ = Motivo(errnum);
  Cierra();
  return false;
}

// Closing the descriptor also gives up its lock. It may be called with nothing open, and ruta_
// keeps its value, so Empieza tests fd_ along with it.
void Diario::Cierra() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  inicios_.clear();
  fin_ = 0;
}

}  // namespace archivos
