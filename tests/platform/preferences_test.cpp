/*
 * Checks that the preference store keeps committed values whole through a reopening, a killed
 * writer, a damaged file and a full disk. Values are readable as soon as they are set but reach
 * the file on Commit. The harsh cases run in child processes, which may be killed or limited
 * without harming the test run, and the parent then opens the same path to see what was stored.
 */
#include "platform/preferences.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files.h"
#include "support/temporary_folder.h"

namespace {

using platform::Preferences;

constexpr int kKeysPerFrame = 40;

/// Every frame writes its number into all the keys, as one transaction.
[[noreturn]] void WriteFramesForever(const std::string& path) {
  Preferences preferences(path);
  for (int frame = 1;; ++frame) {
    // Key 3 of frame 7 holds "frame 7 3", so a commit stored only in part would show as keys with
    // different frame numbers.
    for (int key = 0; key < kKeysPerFrame; ++key)
      preferences.SetString(fmt::format("key{}", key), fmt::format("frame {} {}", frame, key));
    preferences.Commit();
  }
}

/// Runs out of room as on a full disk, where writes past a limit fail, and exits with 0 when the
/// store behaved: reported it once, kept what it had whole, and stored it all once there was room.
[[noreturn]] void RunOutOfRoom(const std::string& path) {
  // By default this signal ends the process when a file passes its size limit. Ignored, it lets
  // the write fail with an error instead.
  signal(SIGXFSZ, SIG_IGN);
  Preferences preferences(path);
  preferences.SetString("gold", "100");
  preferences.Commit();
  int reports = 0;
  preferences.onWriteFailure = [&] { ++reports; };
  // Only the soft limit drops to 64 KiB. The hard one stays open, so the limit can be lifted again
  // below.
  rlimit room{64 << 10, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &room);
  // One mebibyte, far beyond the limit, so the commit cannot fit.
  preferences.SetString("gold", std::string(1 << 20, '9'));
  preferences.SetInt("claimed", 1);
  // The second commit runs only if the first failed. Both must fail, yet the count checked at the
  // end allows a single report.
  const bool failed = !preferences.Commit() && !preferences.Commit();
  const bool readable = preferences.GetInt("claimed") == 1;
  const bool whole = [&] {
    // A second store on the same path sees what is in the file: the old gold and no claim, so
    // neither half of the failed commit got through.
    const Preferences meanwhile(path);
    return meanwhile.GetString("gold") == "100" && !meanwhile.Has("claimed");
  }();
  room.rlim_cur = RLIM_INFINITY;
  setrlimit(RLIMIT_FSIZE, &room);
  const bool retried = preferences.Commit();
  // std::exit runs no destructors of locals, so what the parent finds was written by the retried
  // commit.
  std::exit(failed && readable && whole && retried && reports == 1 ? 0 : 1);
}

class Preference : public testing::Test {
 protected:
  TemporaryFolder folder;
  std::string path = folder.path + "/preferences.db";
};

}  // namespace

TEST_F(Preference, IsReadableAtOnceAndStoredWhenCommitted) {
  {
    Preferences preferences(path);
    preferences.SetInt("level", 7);
    preferences.SetFloat("volume", 0.5f);
    preferences.SetString("name", "Ann");
    EXPECT_EQ(preferences.GetInt("level"), 7);
    EXPECT_EQ(preferences.GetInt("name", -1), -1)
        << "a value of another type reads as the fallback";
    preferences.Commit();
    preferences.Delete("name");
    preferences.Commit();
  }
  const Preferences reopened(path);
  EXPECT_EQ(reopened.GetInt("level"), 7);
  EXPECT_EQ(reopened.GetFloat("volume"), 0.5f);
  EXPECT_FALSE(reopened.Has("name"));
}

TEST_F(Preference, AProcessKilledWhileWritingLeavesWholeFrames) {
  for (int round = 0; round < 6; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // The child never returns from this call, so it cannot run the rest of the test as a second
    // copy.
    if (writer == 0) WriteFramesForever(path);
    // From 15 to 115 ms over the six rounds, so the kill lands at different points of the writing.
    usleep(15'000 + round * 20'000);
    kill(writer, SIGKILL);
    // Waits until the writer is really gone, so the store is not opened beside it.
    waitpid(writer, nullptr, 0);

    const Preferences reopened(path);
    ASSERT_TRUE(reopened.setAsidePath().empty()) << "the store opens as it is";
    const std::string first = reopened.GetString("key0");
    // Cuts off the key's number: "frame 7 0" becomes "frame 7". If no commit was ever finished,
    // the text is empty and every other key must be empty too.
    const std::string frame = first.substr(0, first.rfind(' '));
    for (int key = 0; key < kKeysPerFrame; ++key)
      ASSERT_EQ(reopened.GetString(fmt::format("key{}", key)),
                first.empty() ? "" : fmt::format("{} {}", frame, key))
          << "round " << round;
  }
}

TEST_F(Preference, ADamagedFileIsSetAsideAndKept) {
  const std::string progress = "this is not a database, but it is someone's progress";
  platform::Files::Write(path, progress);
  {
    Preferences fresh(path);
    ASSERT_EQ(fresh.setAsidePath(), path + ".damaged-1");
    EXPECT_TRUE(fresh.Keys().empty());
    fresh.SetInt("level", 1);
    EXPECT_TRUE(fresh.Commit());
  }
  // Spoils the new store's file as well. The second copy must get the next number and leave the
  // first untouched.
  platform::Files::Write(path, "damaged once more");
  const Preferences again(path);
  EXPECT_EQ(again.setAsidePath(), path + ".damaged-2");
  EXPECT_EQ(platform::Files::Read(path + ".damaged-1"), progress) << "never overwritten";
  EXPECT_EQ(platform::Files::Read(path + ".damaged-2"), "damaged once more");
}

TEST_F(Preference, AFailingWriteIsReportedOnceAndTriedAgain) {
  // Runs in a child process, so the file size limit and the ignored signal do not reach the other
  // tests. The exit code carries the verdict.
  EXPECT_EXIT(RunOutOfRoom(path), testing::ExitedWithCode(0), "");
  const Preferences reopened(path);
  EXPECT_EQ(reopened.GetInt("claimed"), 1);
  EXPECT_EQ(reopened.GetString("gold").size(), size_t{1} << 20);
}
