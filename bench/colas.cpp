// colas's "20 Elementos" with full boxes: each of the five boxes holds
// 100,000 elements (and then some), and the command is chosen again and
// again on the headless platform, the boxes' window on top as at
// start-up. Prints the time of one command (median and fastest of many),
// never a verdict; the goal is 2 ms, a frame and a half.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "arranque.h"
#include "comandos.h"
#include "headless.h"
#include "miembros.h"
#include "utils.h"
#include "ventanas.h"

namespace {

constexpr int kElementos = 100000;
constexpr int kRepeticiones = 31;

}  // namespace

int main() {
  plat::Headless hl;
  plat::install(&hl);
  auto desk = std::make_unique<CDesk>();
  arranque::Inicia(*desk);
  arranque::Pasadas(*desk);
  for (lista& caja : desk->Miembros().caja)
    for (int i = 0; i < kElementos; ++i) caja.push(static_cast<std::int16_t>(1 + i % 3));
  std::vector<double> ms;
  for (int i = 0; i < kRepeticiones; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    desk->MenuAccion(colas::kVeinteElementos);
    const auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("colas: \"20 Elementos\" with %d elements in each box (ms of one command)\n",
              kElementos);
  std::printf("%-52s %8s %8s\n", "command", "median", "fastest");
  std::printf("%-52s %8.2f %8.2f\n", "\"20 Elementos\" (goal: 2 ms)", ms[ms.size() / 2],
              ms.front());
  desk.reset();
  plat::install(nullptr);
  return 0;
}
