#include "engine/scene/template.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "support/game_test.h"

using Templates = GameTest;

// A fault is recorded with its file and node, and so fails the test.
TEST_F(Templates, AllOfThemBuild) {
  int count = 0;
  for (const std::string& file : Files::List(Device::Get().resources().folder())) {
    const bool isTemplate = file == "Boot.json" || file.starts_with("Prefab/") ||
                            file.starts_with("_ScenePrefab/") || file.starts_with("Chests/");
    if (!isTemplate || !file.ends_with(".json")) continue;
    Guarded(file, [&] { BuildTemplate(file.substr(0, file.size() - 5)); });
    ++count;
  }
  EXPECT_GT(count, 4);
}
