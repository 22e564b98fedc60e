#include "services/analytics/level_fields.h"

LevelFields CurrentLevelFields() { return {}; }
