// The colas desktop after start-up, driven as the user drives it.
#pragma once

#include "arranque.h"
#include "fixture.h"

class ColasTest : public ConBucle<DeskTest> {
 protected:
  void SetUp() override {
    DeskTest::SetUp();
    desktop = ScreenNow();
    arranque::Inicia(*desk);
    hl.spinLimit = 100000;
  }

  unsigned char Do(unsigned id) { return desk->MenuAccion(id); }

  Buffer desktop;  // the background before any window opened
};
