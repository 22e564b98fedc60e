/*
 * Tests the upload queue of a single User store against a server that answers only when told to.
 * Setters gather into change sets, the store posts the first set through Post, and the test holds
 * the callback until it calls Answer. The queue is also kept in StorageMgr under the user's id, so
 * a sign-in can switch between the queues of different users.
 */
#include "data/models/user.h"
#include "data/store/abs_dispatch_servlet.h"
#include "framework/loading/storage_mgr.h"
#include "support/game_test.h"

using DataCenter::AssembleDB;
using DataCenter::DataInfo;

namespace {

/// Answers the uploads when the test says so.
class FakeServer final : public DataCenter::AbsDispatchServlet {
 public:
  struct Sent {
    std::string store;
    Json data;
    Action<bool> answer;
  };

  // The request's number is the count so far, so the first is 1; that is the number Abort receives
  // for it.
  int Post(const std::string& dbname, const DataInfo& info, Action<bool> cbFinish) override {
    sent.push_back({dbname, platform::ToJson(info.data), std::move(cbFinish)});
    return static_cast<int>(sent.size());
  }
  void Abort(int request) override { aborted.push_back(request); }
  void Answer(bool success) { sent.back().answer(success); }

  std::vector<Sent> sent;
  std::vector<int> aborted;
};

class UploadQueue : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    SignIn("u1");
  }
  // The new session number is what marks answers to earlier requests as outdated. Calling this
  // again without a sign-out acts as a change of user.
  void SignIn(const std::string& userid) {
    server.bLogined = true;
    ++server.nSession;
    store().InitQueueDispatch(userid);
  }
  AssembleDB<DataCenter::User>& store() {
    return static_cast<AssembleDB<DataCenter::User>&>(*user.Asse);
  }
  std::vector<Json> QueuedData() {
    std::vector<Json> data;
    for (const DataInfo& set : store().Queue()) data.push_back(platform::ToJson(set.data));
    return data;
  }

  // Must stay above `user`, because members are made in the order of their declaration and the
  // model is created by the server.
  FakeServer server;
  DataCenter::User& user = server.Create<DataCenter::User>("");
};

Json Parsed(const char* text) { return Json::Parse(text); }

}  // namespace

TEST_F(UploadQueue, ABurstIsOneChangeSetAndLaterChangesGatherBehindTheOneInFlight) {
  user.SetMaxlv(1);
  // Shorter than the time in which changes gather, so both levels fall into one set and only the
  // newer is sent.
  Wait(0.05);
  user.SetMaxlv(2);
  Wait(0.2);
  ASSERT_EQ(server.sent.size(), 1u);
  EXPECT_EQ(server.sent[0].data, Parsed(R"({"maxlv": 2})"));

  user.SetNewlv(5);
  Wait(0.2);
  user.SetSiDay(3);
  user.SetScStar(4);
  Wait(0.2);
  EXPECT_EQ(server.sent.size(), 1u) << "one request at a time";
  // The set in flight stays first in the queue and takes no more changes; the three later ones
  // share a second set, though they came in two bursts.
  EXPECT_THAT(QueuedData(),
              testing::ElementsAre(Parsed(R"({"maxlv": 2})"),
                                   Parsed(R"({"newlv": 5, "siDay": 3, "scStar": 4})")));
  // The set in flight is stored as well, so it would not be lost if the game ended before the
  // answer.
  EXPECT_EQ(StorageMgr::GetString("DispatchQueueStorage.u1.User"),
            R"([{"code":0,"msg":null,"data":{"maxlv":2}},)"
            R"({"code":0,"msg":null,"data":{"newlv":5,"siDay":3,"scStar":4}}])");

  server.Answer(true);
  ASSERT_EQ(server.sent.size(), 2u) << "the next set follows at once";
  EXPECT_EQ(server.sent[1].data, Parsed(R"({"newlv": 5, "siDay": 3, "scStar": 4})"));
  // Success removes the first set; after the last one the stored queue is an empty list, not a
  // missing key.
  server.Answer(true);
  EXPECT_TRUE(store().IsSettled());
  EXPECT_EQ(StorageMgr::GetString("DispatchQueueStorage.u1.User"), "[]");
}

TEST_F(UploadQueue, AFailedSetIsRetriedUnchangedEveryTenSeconds) {
  user.SetMaxlv(1);
  Wait(0.2);
  server.Answer(false);
  user.SetMaxlv(2);
  Wait(0.2);
  EXPECT_THAT(QueuedData(),
              testing::ElementsAre(Parsed(R"({"maxlv": 1})"), Parsed(R"({"maxlv": 2})")));
  // With the 0.2 above, 9.8 seconds have passed since the failure, so no retry yet. The next 0.3
  // make it 10.1.
  Wait(9.6);
  EXPECT_EQ(server.sent.size(), 1u);
  Wait(0.3);
  ASSERT_EQ(server.sent.size(), 2u);
  // The newer level 2 waits behind and is not merged into the set that is tried again.
  EXPECT_EQ(server.sent[1].data, Parsed(R"({"maxlv": 1})"));
  server.Answer(false);
  Wait(10.1);
  EXPECT_EQ(server.sent.size(), 3u) << "no limit and no back-off";
}

TEST_F(UploadQueue, SigningOutIdlesTheQueueAndKeepsItForThatUser) {
  user.SetMaxlv(7);
  Wait(0.2);
  server.Answer(false);
  server.bLogined = false;
  // Long enough for a retry, which must not happen while signed out.
  Wait(10.1);
  EXPECT_EQ(server.sent.size(), 1u);
  EXPECT_TRUE(store().IsIdle());

  SignIn("u2");
  EXPECT_TRUE(store().Queue().empty());
  // The set left by the failed upload comes back from storage, under the id of its user.
  SignIn("u1");
  EXPECT_THAT(QueuedData(), testing::ElementsAre(Parsed(R"({"maxlv": 7})")));
  store().DequeueEnabled();
  EXPECT_EQ(server.sent.size(), 2u);
}

TEST_F(UploadQueue, AnAnswerForAnEarlierSignInIsIgnored) {
  user.SetMaxlv(7);
  Wait(0.2);
  // A copy, because Answer only reaches the newest request and this one is answered after a second
  // was sent.
  FakeServer::Sent first = server.sent[0];
  SignIn("u2");
  EXPECT_THAT(server.aborted, testing::ElementsAre(1));
  user.SetMaxlv(8);
  Wait(0.2);
  ASSERT_EQ(server.sent.size(), 2u);
  // A success would normally drop the first set in the queue, which by now is the second user's.
  first.answer(true);
  EXPECT_THAT(QueuedData(), testing::ElementsAre(Parsed(R"({"maxlv": 8})")))
      << "the answer of the first user's request leaves the second user's queue alone";
  server.Answer(true);
  EXPECT_TRUE(store().IsSettled());
}

TEST_F(UploadQueue, AQueueUnderTheOlderKeyMovesToTheUsersKey) {
  // This older key names no user; the queue goes to whoever signs in next, and the key is removed.
  StorageMgr::SetString("DispatchQueueStorage.User",
                        R"([{"code":0,"msg":null,"data":{"maxlv":4}}])");
  // Another store's queue that cannot be parsed, which must not disturb the one under test.
  StorageMgr::SetString("DispatchQueueStorage.u3.Other", "not json");
  SignIn("u3");
  EXPECT_THAT(QueuedData(), testing::ElementsAre(Parsed(R"({"maxlv": 4})")));
  EXPECT_FALSE(StorageMgr::IsHave("DispatchQueueStorage.User"));
  EXPECT_EQ(StorageMgr::GetString("DispatchQueueStorage.u3.User"),
            R"([{"code":0,"msg":null,"data":{"maxlv":4}}])");
}
