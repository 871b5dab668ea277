// A calendar date as the clock service gives it.
#pragma once

#include <cstdint>

struct date {
  std::int16_t da_year = 0;  // four digits
  std::int8_t da_day = 0;    // 1 to 31
  std::int8_t da_mon = 0;    // 1 to 12
};

// Today's date from the platform's clock.
date Hoy();
