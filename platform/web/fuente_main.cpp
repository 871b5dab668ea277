// Converts PSF console fonts into the page's code page 437 font (see
// fuente.h): fuente_cp437 OUT FONT.psf [FONT.psf ...], each glyph taken
// from the first font that has it.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuente.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT FONT.psf [FONT.psf ...]\n", argv[0]);
    return 2;
  }
  std::vector<std::vector<std::uint8_t>> bytes;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
      return 1;
    }
    bytes.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::vector<std::span<const std::uint8_t>> psfs(bytes.begin(), bytes.end());
  const auto r = plat::web::fuenteCp437(psfs);
  if (const auto* error = std::get_if<std::string>(&r)) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return 1;
  }
  const auto& f = std::get<plat::web::Fuente>(r);
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(f.data()), static_cast<std::streamsize>(f.size()));
  return out ? 0 : 1;
}
