// A test's own folder for the files it writes, the program's state folder
// and home pointed into it, and the working folder moved there, all put
// back when it goes: no test reaches the user's home or leaves a file.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class Carpeta {
 public:
  Carpeta() {
    std::string plantilla = std::filesystem::temp_directory_path().string() + "/leccion-XXXXXX";
    if (mkdtemp(plantilla.data()) == nullptr) throw std::runtime_error("no temporary folder");
    ruta_ = plantilla;
    antes_ = std::filesystem::current_path();
    std::filesystem::current_path(ruta_);
    Pon("HOME", ruta_);
    Pon("XDG_STATE_HOME", ruta_ + "/estado");
  }
  ~Carpeta() {
    std::error_code e;
    std::filesystem::current_path(antes_, e);
    for (auto it = entorno_.rbegin(); it != entorno_.rend(); ++it) {
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
    }
    std::filesystem::remove_all(ruta_, e);
  }
  Carpeta(const Carpeta&) = delete;
  Carpeta& operator=(const Carpeta&) = delete;

  const std::string& Ruta() const { return ruta_; }
  std::string En(const std::string& nombre) const { return ruta_ + "/" + nombre; }

  // An environment variable set (or, with no value, unset) until the end.
  void Pon(const std::string& nombre, std::optional<std::string> valor) {
    const char* v = std::getenv(nombre.c_str());
    entorno_.emplace_back(nombre, v != nullptr ? std::optional<std::string>(v) : std::nullopt);
    if (valor)
      setenv(nombre.c_str(), valor->c_str(), 1);
    else
      unsetenv(nombre.c_str());
  }

  void Escribe(const std::string& nombre, const std::string& texto) const {
    std::ofstream(En(nombre), std::ios::binary) << texto;
  }
  std::string Lee(const std::string& nombre) const {
    std::ifstream f(En(nombre), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // The names in the folder, in order.
  std::vector<std::string> Nombres() const {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(ruta_))
      n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
  }

 private:
  std::string ruta_;
  std::filesystem::path antes_;
  std::vector<std::pair<std::string, std::optional<std::string>>> entorno_;
};
