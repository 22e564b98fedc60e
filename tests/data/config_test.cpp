/*
 * Checks how constants and tables are filled from JSON files and how the player's group sends a
 * table to a variant file. The tests write small files under Json/ or use the packaged ones, run
 * the Init calls and read the resulting values. The group is settled before tables are loaded,
 * because LoadJson picks the file by it.
 */
#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/config/user_group_mgr.h"
#include "data/profile_test.h"
#include "framework/loading/util_file.h"
#include "platform/date_time.h"

using testing::ElementsAre;

using Configuration = ProfileTest;

TEST_F(Configuration, ConstantsAreFilledByExactNameAndKind) {
  // Names must match in case too: "LinkNum": 9 leaves linkNum at 2. A numeric text such as "12" is
  // taken as a number, and the unknown name does no harm.
  Util::File::WriteFile("Json/cf_const.json", R"({
    "linkNum": 2.0, "kindNum": "12", "boomTime": 2.5, "nomoveNum": 3.5, "LinkNum": 9,
    "isOpenSignIn": true, "isOpenPropFreeBtn": 1, "comboMinTime": 0.25,
    "rangeBattleTokenTime": ["2027-01-01T00:00:00", "2027-02-01T00:00:00"], "unknown": 1})");
  Util::File::WriteFile("Json/gift_const.json",
                        R"({"stallsUpDirectly": [[5, 2], [10, 3]], "stallsDownTime": "1|2"})");
  UserGroupMgr::I().UpdateGroup(std::nullopt);
  // Both are set beforehand so that a value left alone can be told from one that was read: 7 has
  // no entry in the file, and the flag finds the number 1 there.
  gift_const::stallsMin = 7;
  cf_const::isOpenPropFreeBtn = false;
  cf_const::Init();
  gift_const::Init();
  EXPECT_EQ(cf_const::linkNum, 2);
  EXPECT_EQ(cf_const::kindNum, 12);
  EXPECT_EQ(cf_const::boomTime, 2) << "ties go to even";
  // 3.5 becomes 4 while 2.5 becomes 2, which neither cutting off nor rounding halves up would give
  // together.
  EXPECT_EQ(cf_const::nomoveNum, 4);
  EXPECT_TRUE(cf_const::isOpenSignIn);
  EXPECT_FALSE(cf_const::isOpenPropFreeBtn) << "a number is no flag";
  EXPECT_FLOAT_EQ(cf_const::comboMinTime, 0.25f);
  EXPECT_THAT(cf_const::rangeBattleTokenTime,
              ElementsAre("2027-01-01T00:00:00", "2027-02-01T00:00:00"));
  EXPECT_THAT(gift_const::stallsUpDirectly, ElementsAre(ElementsAre(5, 2), ElementsAre(10, 3)));
  EXPECT_EQ(gift_const::stallsDownTime, "1|2");
  EXPECT_EQ(gift_const::stallsMin, 7) << "a constant missing from its file keeps its value";
}

TEST_F(Configuration, ThePackagedTablesLoad) {
  UserGroupMgr::I().Init();
  DataCfg::Init();
  EXPECT_GT(cf_const::linkNum, 0);
  EXPECT_GT(gift_const::stallsMax, 0);
  EXPECT_GT(difficulty_const::activeLevel, 0);
  EXPECT_FALSE(activity_const::winningStreakDate.empty());
  EXPECT_FALSE(DataCfg::cfgAdventureLevels.empty());
}

TEST_F(Configuration, AGroupIsDrawnWhenTheGroupFileChangesAndRedirectsItsFiles) {
  struct Case {
    int maxlv;
    int issue;
    bool mayBeNew;
  };
  Util::File::WriteFile("Json/cfbt_Stores_new.json", R"([{"index": 7, "id": "variant"}])");
  Util::File::WriteFile("Json/cfbt_Stores.json", R"([{"index": 1, "id": "plain"}])");
  int version = 1;
  // An issue of 100 puts a player at level 0 into the new group and an issue of 0 does not. At
  // level 5 even 100 leaves the player out.
  for (const Case& row : {Case{0, 100, true}, Case{0, 0, false}, Case{5, 100, false}}) {
    SCOPED_TRACE(testing::Message() << row.maxlv << " " << row.issue);
    DB::User->SetMaxlv(row.maxlv);
    Util::File::WriteFile("Json/cfgUserGroup.json",
                          fmt::format(R"({{"version": {}, "issue": {}, "group1": {{}},
                                "group2": {{"Json/cfbt_Stores": "Json/cfbt_Stores_new"}}}})",
                                      ++version, row.issue));
    UserGroupMgr::I().Init();
    const bool isNew = UserGroupMgr::I().kType() == UserGroupType::New;
    EXPECT_EQ(isNew, row.mayBeNew);
    EXPECT_EQ(DB::UserGroup->Version(), version);
    // The group is the last two digits of the clock's milliseconds, from 0 to 99: 1234567 gives
    // 67. The comparison needs the clock to stand still after Init.
    EXPECT_EQ(DB::UserGroup->GroupID(),
              static_cast<int>((DateTime::UtcNow() - DateTime::Epoch()).milliseconds % 100));
    const auto stores = UserGroupMgr::I().LoadJson<std::vector<cfbt_Stores>>("Json/cfbt_Stores");
    ASSERT_TRUE(stores);
    EXPECT_EQ(stores->at(0).id, isNew ? "variant" : "plain");
  }
  const int group = DB::UserGroup->GroupID();
  driver.Wait(0.5);
  UserGroupMgr::I().Init();
  EXPECT_EQ(DB::UserGroup->GroupID(), group) << "the same version keeps the group";

  // The last case above left the type other than New, so it is set by hand before UpdateGroup
  // brings in the redirects of group2.
  UserGroupMgr::I().SetKType(UserGroupType::New);
  UserGroupMgr::I().UpdateGroup(std::nullopt);
  EXPECT_EQ(UserGroupMgr::I().Redirect("Json/cfbt_Stores"), "Json/cfbt_Stores_new");
}
