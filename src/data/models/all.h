#pragma once

// Every profile model, for the code that walks or compares whole profiles.

#include "data/models/account.h"
#include "data/models/achievements.h"
#include "data/models/activity.h"
#include "data/models/challenge.h"
#include "data/models/gift_stalls.h"
#include "data/models/other.h"
#include "data/models/small_models.h"
#include "data/models/star_map.h"
#include "data/models/task.h"
#include "data/models/user.h"
