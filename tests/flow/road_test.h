#pragma once

#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/profile_test.h"
#include "data/storage.h"

/// A booted game with a fresh profile and the game's own tables; the constants are the test's.
class RoadTest : public ProfileTest {
 protected:
  void SetUp() override;
};
