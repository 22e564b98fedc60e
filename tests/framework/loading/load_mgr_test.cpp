/*
 * Checks where packaged and downloaded files are read from and which copy wins. A test writes a
 * copy with WriteFile, which puts it in the folder of the running version, and loads the list
 * again through FirstName(), whose result shows the source: English is the packaged one. A
 * downloaded copy that cannot be read as the wanted type must never leave the game without a list.
 */
#include "framework/loading/load_mgr.h"

#include "framework/language/language_manager.h"
#include "framework/loading/util_file.h"
#include "platform/device.h"
#include "platform/facts.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace {

using Language::ConfigurationData;
using Languages = OrderedMap<std::string, ConfigurationData>;

const std::string kList = "Language/Jsons/LanguageConfig";

class Loading : public GameTest {
 protected:
  static std::string FirstName() {
    const auto list = LoadMgr::LoadJson<Languages>(kList);
    // An unreadable list and an empty one both give an empty name, so neither can pass for
    // English.
    return list && !list->empty() ? list->begin()->second.name : "";
  }
};

TEST_F(Loading, ADownloadedCopyOfThisVersionWins) {
  const std::string packaged = *LoadMgr::LoadText(kList, ".json");
  EXPECT_EQ(FirstName(), "English");

  // Written through Files directly, since Util::File reaches just the folder of the running
  // version.
  Files::Write(Device::Get().dataDir() + "/0.0.1/" + kList + ".json", R"({"a": {"name": "Old"}})");
  EXPECT_EQ(LoadMgr::LoadText(kList, ".json"), packaged) << "another version's folder is ignored";

  Util::File::WriteFile(kList + ".json", R"({"a": {"name": "Klingon"}})");
  EXPECT_EQ(FirstName(), "Klingon");
  EXPECT_NE(LoadMgr::LoadText(kList, ".json"), packaged);
  EXPECT_EQ(LoadMgr::LoadText("No/Such", ".json"), std::nullopt);
}

TEST_F(Loading, ADownloadedCopyThatDoesNotReadGivesWayToThePackagedOne) {
  // Two of these are valid JSON of the wrong shape, a number as a name and an array as the map, so
  // parsing alone is not enough to accept a copy.
  for (const char* damaged : {"{not json", "null", R"({"a": {"name": 5}})", "[1, 2]"}) {
    Util::File::WriteFile(kList + ".json", damaged);
    EXPECT_EQ(FirstName(), "English") << damaged;
  }
}

TEST_F(Loading, ADownloadedCopyThatDoesNotReadGivesWayToTheLastOneThatDid) {
  Util::File::WriteFile(kList + ".json", R"({"a": {"name": "Klingon"}})");
  EXPECT_EQ(FirstName(), "Klingon");
  // The bad copy overwrites the good one under the same name, so Klingon can no longer come from
  // that file and must have been kept elsewhere.
  Util::File::WriteFile(kList + ".json", R"({"a": {"name": 5}})");
  EXPECT_EQ(FirstName(), "Klingon");
  Util::File::WriteFile(kList + ".json", R"({"a": {"name": "Vulcan"}})");
  EXPECT_EQ(FirstName(), "Vulcan");
  Util::File::WriteFile(kList + ".json", "{not json");
  EXPECT_EQ(FirstName(), "Vulcan");
}

TEST_F(Loading, FileNamesFromOutsideStayInTheFolder) {
  // The last name starts inside the folder and climbs out of it later, so a check of the beginning
  // alone would miss it.
  for (const char* name : {"", "/etc/passwd", "../escape.json", "Json/../../escape.json"}) {
    EXPECT_EQ(Util::File::GetPath(name), "") << name;
    EXPECT_THROW(Util::File::WriteFile(name, "x"), std::invalid_argument) << name;
    EXPECT_EQ(Util::File::ReadFile(name), std::nullopt) << name;
  }
  // The folders Json/a need not exist beforehand.
  Util::File::WriteFile("Json/a/b.json", "text");
  EXPECT_TRUE(Util::File::IsExistsByLoc("Json/a/b.json"));
  EXPECT_EQ(Util::File::ReadLocalText("Json/a/b.json"), "text");
  EXPECT_EQ(Util::File::GetPath("x"), Device::Get().dataDir() + "/" + Facts::Version() + "/x");
}

}  // namespace
