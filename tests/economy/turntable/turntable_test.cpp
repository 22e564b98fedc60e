/*
 * Spins the wheel to every sector of several layouts and checks that each stop lies within about
 * ten degrees of its sector's middle.
 */
#include "economy/turntable/turntable.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Turntable, StopsNearTheMiddleOfItsSectorWhenTheSectorsDoNotDivideTheCircle) {
  platform::Random random(7);
  Turntable wheel;
  for (const int sectors : {7, 8, 11}) {
    wheel.areaNum = sectors;
    const float width = 360.0f / static_cast<float>(sectors);
    for (int sector = 1; sector <= sectors; ++sector) {
      wheel.StartRotate(sector, random);
      // Clockwise, after whole turns of its own: the stop lies counter-clockwise from the top.
      const float stop = std::fmod(-wheel.EndAngle(), 360.0f);
      float offset = stop - width * static_cast<float>(sector - 1);
      // A stop just before the top reads as about 355 for sector 1; less one turn it is -5.
      if (offset > 180) offset -= 360;
      EXPECT_GE(offset, -10.01f) << sectors << " sectors, sector " << sector;
      EXPECT_LE(offset, 9.01f) << sectors << " sectors, sector " << sector;
    }
  }
}
