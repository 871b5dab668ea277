// A Term: started, ended, and shown in failure messages.
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "impl.h"

namespace e2e {

// The emulator starts before the process, so there is a screen for its first output. If either
// step throws, impl_ is already built and its destructor cleans up.
Term::Term(Options options) : impl_(std::make_unique<Impl>()) {
  auto& m = *impl_;
  m.opt = std::move(options);
  m.modes.keyboardProtocol = m.opt.keyboardProtocol;
  // A name with a slash is used as given, such as /bin/sh; a bare name is looked up in
  // E2E_BIN_DIR.
  m.path = m.opt.program.find('/') != std::string::npos
               ? m.opt.program
               : std::string(E2E_BIN_DIR) + "/" + m.opt.program;
  if (access(m.path.c_str(), X_OK) != 0) {
    throw std::runtime_error("no program to run at " + m.path);
  }
  m.startEmulator();
  m.startProcess();
}

Term::~Term() = default;

TempDir::TempDir() {
  const char* tmp = std::getenv("TMPDIR");
  std::string plantilla = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/e2e-XXXXXX";
  // mkdtemp replaces the X's in place, so the string holds the real path afterwards.
  if (mkdtemp(plantilla.data()) == nullptr) throw std::runtime_error("cannot make " + plantilla);
  path_ = plantilla;
}

TempDir::~TempDir() {
  std::error_code e;
  // The overload with an error code is used so that a failed removal does not throw out of a
  // destructor.
  std::filesystem::remove_all(path_, e);
}

const std::string& Term::home() const { return impl_->home; }

Term::Impl::~Impl() {
  // Comes first, while the emulator and the descriptors still exist.
  kill();
  if (vt != nullptr) vterm_free(vt);
  for (int fd : {master, slave, reports}) {
    if (fd >= 0) close(fd);
  }
}

std::string Term::dump() const {
  const auto& m = *impl_;
  std::ostringstream os;
  os << "--- screen " << cols() << "x" << rows() << ", alternate screen " << (m.alt ? "on" : "off")
     << ", cursor " << (m.cursorVisible ? "shown" : "hidden") << ", mouse modes";
  for (int mode : {1000, 1002, 1003, 1006}) {
    if (decMode(mode)) os << " " << mode;
  }
  os << ", bells " << m.bells << " ---\n";
  const std::string screen = screenText();
  std::istringstream lines(screen);
  std::string line;
  for (int y = 1; std::getline(lines, line); ++y) {
    os << (y < 10 ? " " : "") << y << "|" << line << "\n";
  }
  os << "--- program: ";
  if (m.ended)
    os << m.status.describe();
  else if (m.isStopped)
    os << "stopped";
  else
    os << "running";
  if (m.execErrno != 0) os << " (could not start: " << std::strerror(m.execErrno) << ")";
  // Capped at the size of raw so the substr below cannot start before 0: 5000 bytes are shown from
  // 4400, 100 bytes from 0.
  const std::size_t tail = std::min<std::size_t>(m.raw.size(), 600);
  os << "; last " << tail << " of " << m.raw.size() << " output bytes: ---\n"
     << escaped(std::string_view(m.raw).substr(m.raw.size() - tail)) << "\n";
  return os.str();
}

}  // namespace e2e
