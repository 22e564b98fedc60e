/*
 * Lays a JSON settings file over built-in defaults and checks that the keys it names change while
 * the others keep their values, and that a file which cannot be taken raises a StartupError. A
 * further test sorts relative names into those that stay in a folder and those that could leave
 * it.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/log.h"
#include "support/temporary_folder.h"

namespace {

using platform::Json;
using platform::Settings;

Settings Defaults() {
  return Settings(Json::Parse(R"({"dataServer": "", "flightMode": false, "retry": 10})"));
}

}  // namespace

TEST(Settings, TheUsersFileOverridesTheDefaults) {
  TemporaryFolder folder;
  const std::string file = folder.path + "/settings.json";
  platform::Files::Write(file, R"({"dataServer": "https://example.org", "retry": 2.5})");
  Settings settings = Defaults();
  settings.Override(file);
  EXPECT_EQ(settings.Text("dataServer"), "https://example.org");
  // The default is the whole number 10 and the file gives 2.5, so the check for a value's kind
  // must not tell whole numbers from fractions.
  EXPECT_EQ(settings.Get("retry").AsDouble(), 2.5);
  EXPECT_FALSE(settings.Get("flightMode").AsBool());
}

TEST(Settings, AFaultyFileStopsTheStartNamingItAndTheCause) {
  TemporaryFolder folder;
  const std::string file = folder.path + "/settings.json";
  const std::pair<const char*, const char*> faults[] = {
      {R"({"dataServer": )", "malformed"},
      {R"({"dataSever": "x"})", "dataSever"},
      {R"({"flightMode": "yes"})", "wrong kind"},
      {R"([1, 2])", "malformed"},
  };
  for (const auto& [content, cause] : faults) {
    platform::Files::Write(file, content);
    // Built anew for each fault, so nothing that a failed override may leave behind reaches the
    // next case.
    Settings settings = Defaults();
    try {
      settings.Override(file);
      ADD_FAILURE() << content << " was taken";
    } catch (const platform::StartupError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(file)) << content;
      EXPECT_THAT(error.what(), testing::HasSubstr(cause)) << content;
    }
  }
  Settings settings = Defaults();
  EXPECT_THROW(settings.Override(folder.path + "/missing.json"), platform::StartupError);
}

TEST(Files, NamesFromOutsideStayInTheirFolder) {
  for (const char* inside : {"Json/cfgLevels.json", "1.0.0/x", "a..b"})
    EXPECT_TRUE(platform::Files::StaysInside(inside)) << inside;
  // Any ".." component is refused, even in a/b/../c, which would resolve to a/c; the dots within
  // a..b are part of a name.
  for (const char* outside : {"", "/etc/passwd", "../secret", "Json/../../x", "a/b/../c"})
    EXPECT_FALSE(platform::Files::StaysInside(outside)) << outside;
}
