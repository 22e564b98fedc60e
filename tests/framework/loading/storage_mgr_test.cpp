/*
 * Checks how typed values are kept in storage and which default a reader gets when a value is
 * missing or damaged. Flags are stored as integers, dates as text and records as JSON, so the
 * tests write in one form and read in another.
 */
#include "framework/loading/storage_mgr.h"

#include "support/game_test.h"

namespace {

using Storage = GameTest;

TEST_F(Storage, FlagsAreOneOrZero) {
  StorageMgr::SetBool("flag", true);
  EXPECT_EQ(StorageMgr::GetInt("flag", 0), 1);
  StorageMgr::SetInt("flag", 2);
  EXPECT_FALSE(StorageMgr::GetBool("flag", true)) << "only 1 is true";
  EXPECT_TRUE(StorageMgr::GetBool("missing", true));
  EXPECT_FALSE(StorageMgr::GetBool("missing", false));
  StorageMgr::DelKey("flag");
  EXPECT_FALSE(StorageMgr::IsHave("flag"));
}

TEST_F(Storage, DatesFallBackByWhatIsStored) {
  const DateTime fallback(2020, 11, 2);
  EXPECT_EQ(StorageMgr::GetDateTime("date", fallback), fallback);
  StorageMgr::SetString("date", "");
  EXPECT_EQ(StorageMgr::GetDateTime("date", fallback), fallback);
  StorageMgr::SetString("date", "2021/3/4 5:06:07");
  EXPECT_EQ(StorageMgr::GetDateTime("date", fallback), DateTime(2021, 3, 4, 5, 6, 7));
  StorageMgr::SetString("date", "no date");
  // Text that is no date gives the present time, not the fallback as for a missing or empty value.
  // The equality needs a clock that stands still between the two calls.
  EXPECT_EQ(StorageMgr::GetDateTime("date", fallback), DateTime::Now()) << "the present time";
  EXPECT_EQ(MDateTime::Parse("no date", fallback), fallback);
}

TEST_F(Storage, RecordsAreJson) {
  // The default is itself JSON text, which is parsed when the key is missing.
  EXPECT_TRUE(StorageMgr::GetObject<std::vector<int>>("ranks", "[]").empty());
  StorageMgr::SetObject("rank", StructWinRank{.score = 5, .rank = 2});
  EXPECT_EQ(StorageMgr::GetString("rank"), R"({"score":5,"rank":2})");
  EXPECT_EQ(StorageMgr::GetObject<StructWinRank>("rank", "{}").rank, 2);
  StorageMgr::SetString("rank", "{damaged");
  // The 9 comes from the default text; the 2 stored before is lost with the damaged value.
  EXPECT_EQ(StorageMgr::GetObject<StructWinRank>("rank", R"({"rank":9})").rank, 9)
      << "an unreadable text gives the default, so it cannot fail every launch";
}

}  // namespace
