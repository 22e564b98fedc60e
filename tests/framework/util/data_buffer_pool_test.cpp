/*
 * Buffers changes to a nested record by dotted paths and checks when and how they reach it. Add
 * and ModifyInt only queue, Save applies the queue in order and reports through the callbacks, and
 * Write applies directly. The fixture's callback logs each applied change as path, value and full
 * name.
 */
#include "framework/util/data_buffer_pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::Json;
using testing::ElementsAre;

struct Bag {
  int gold = 10;
  std::vector<int> props{1, 2, 3};
  RECORD(Bag, gold, props)
};

// Nested records are reached through their field names, as in bag.gold.
struct Profile {
  Bag bag;
  std::string name = "Ann";
  RECORD(Profile, bag, name)
};

class Buffer : public testing::Test {
 protected:
  void SetUp() override {
    pool.SetRoot(profile);
    pool.callback_add = [this](std::string path, Json, std::string name, Json value) {
      applied.push_back(path + "=" + value.Dump() + "@" + name);
    };
  }

  // Declared before the pool whose root it is, so it is destroyed after it.
  Profile profile;
  DataBufferPool<Profile> pool{"user"};
  std::vector<std::string> applied;
};

TEST_F(Buffer, ChangesWaitForSave) {
  int ends = 0;
  pool.callback_send = [&] { ++ends; };
  pool.ModifyInt("bag.gold", 5);
  pool.ModifyInt("bag.gold", 2);
  // The number after the hyphen is an index, not a negative: 1 replaces the second element and 2
  // reads the third.
  pool.Add("bag.props.|List<int>-1", 7);
  // A change with its own callback runs that instead of being written, so the unknown path does no
  // harm.
  pool.Add("bag.missing", 1, [&] { applied.push_back("ran"); });
  EXPECT_EQ(profile.bag.gold, 10);
  pool.Save();
  EXPECT_EQ(profile.bag.gold, 17) << "both amounts on the value read the first time";
  EXPECT_THAT(profile.bag.props, ElementsAre(1, 7, 3));
  EXPECT_THAT(applied, ElementsAre("bag.gold=17@user.bag.gold",
                                   "bag.props=7@user.bag.props.|List<int>-1", "ran"));
  EXPECT_EQ(ends, 1);
  pool.Save();
  EXPECT_EQ(ends, 1) << "an empty buffer calls nothing";
}

TEST_F(Buffer, WriteAppliesAtOnce) {
  pool.Write("name", "Bob");
  EXPECT_EQ(profile.name, "Bob");
  EXPECT_EQ(pool._get_value("bag.props.|List<int>-2").AsInt(), 3);
}

TEST_F(Buffer, AWrongPathOrValueStopsTheSave) {
  pool.Add("name", "Cy");
  pool.Add("nothing.gold", 1);
  EXPECT_THROW(pool.Save(), std::invalid_argument);
  EXPECT_EQ(profile.name, "Cy") << "what came before stays applied";
  // Emptied between the cases, so that a leftover entry cannot cause the next throw.
  pool.Clear();
  pool.Add("bag.gold", "many");
  EXPECT_ANY_THROW(pool.Save());
  pool.Clear();
  pool.Add("bag.props.|List<int>-9", 1);
  EXPECT_THROW(pool.Save(), std::out_of_range);
}

}  // namespace
