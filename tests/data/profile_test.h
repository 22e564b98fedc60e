#pragma once

#include <functional>

#include "data/db.h"
#include "data/models/all.h"
#include "data/server/data_manager.h"
#include "support/game_test.h"

namespace platform {
inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }
}  // namespace platform

/// A booted game with the sixteen profile models registered, nothing read yet, and the tables
/// loaded after the models were made.
class ProfileTest : public GameTest {
 protected:
  void SetUp() override;

  DataCenter::IAssembleDB& Store(const char* name) {
    return *DataCenter::DataManager::I().Find(name);
  }
  /// A preference as stored: a number, a text, or null.
  static Json Pref(const std::string& key);
  static void SetPref(const std::string& key, const Json& value);
};

/// Runs `body` in a process of its own, as one run of the game, and fails when it fails there.
/// The profile lives in statics, so a restart is a second run. No other thread may run meanwhile:
/// a server that the runs talk to is a TestServerProcess.
void RunApart(const std::function<void()>& body);

/// One run of the game over a data folder that outlives it, signed in to nothing yet.
class ProfileRun final {
 public:
  ProfileRun(const std::string& dataDir, const std::string& dataUrl);
  ~ProfileRun();

  void Wait(double seconds) { driver.Wait(seconds); }
  /// Sends a GET and waits for its answer; for telling a server in another process what to do.
  void Tell(const std::string& url);
  /// Waits until every store's queue is idle, or fails after `seconds`.
  void WaitForUploads(double seconds = 60);

  Driver driver;
};

/// A folder for a test's data that goes with it.
class TemporaryDir final {
 public:
  TemporaryDir();
  ~TemporaryDir();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// Lets the star map count these many levels, as its table would.
void SetUpNeighbours();
