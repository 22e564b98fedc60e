#include "framework/loading/storage_mgr.h"
#include "services/cloud/sdk_firebase_auth.h"
#include "services/cloud/sdk_firebase_db.h"
#include "standins/cloud/cloud_auth_stand_in.h"
#include "standins/cloud/cloud_documents_stand_in.h"
#include "support/game_test.h"

namespace Bridge = standins::Bridge;
using standins::CloudAuthStandIn;
using standins::CloudDocumentsStandIn;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

namespace {

constexpr const char* kAuth = "com.quendro.sdk.firebase.FireAuthSDK";
constexpr const char* kDocs = "com.quendro.sdk.firebase.FirestoreSDK";

class CloudServices : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
  }

  std::vector<std::string> answers;
  Action<bool> Record(const std::string& name) {
    // The name goes in front of the result, so a single list shows both who was answered and in
    // what order.
    return [this, name](bool ok) { answers.push_back(name + (ok ? " yes" : " no")); };
  }
};

}  // namespace

TEST_F(CloudServices, SignInsAreKeyedPerPlatformAndAnsweredOnALaterFrame) {
  SdkFirebaseAuth::login("google", "g-token", Record("first"));
  SdkFirebaseAuth::login("google", "g-token", Record("second"));
  SdkFirebaseAuth::login("facebook", "f-token", Record("facebook"));
  const auto google = Bridge::CallsOf(kAuth, "SignInGoogle");
  ASSERT_EQ(google.size(), 2u);
  EXPECT_EQ(google[0].args, (standins::BridgeArgs{"g-token", "Google_1"}));
  EXPECT_EQ(google[1].args, (standins::BridgeArgs{"g-token", "Google_2"}));
  EXPECT_EQ(Bridge::CallsOf(kAuth, "SignInFacebook")[0].args,
            (standins::BridgeArgs{"f-token", "FaceBook_3"}))
      << "one counter numbers the sign-ins of both platforms";
  EXPECT_THAT(answers, IsEmpty());
  Step();
  EXPECT_THAT(answers, ElementsAre("first yes", "second yes", "facebook yes"));
}

TEST_F(CloudServices, AnswersFindTheirCallbacksInAnyOrderAndBadOnesFailWhatWaits) {
  CloudAuthStandIn::I().answers.late = true;
  SdkFirebaseAuth::login("google", "a", Record("a"));
  SdkFirebaseAuth::login("google", "b", Record("b"));
  // Google_2 belongs to the second request, so b is answered before a. Google_9 was never given
  // out and is ignored, and any code other than "succ" must not count as success; here "fail"
  // gives no.
  Bridge::Send("FireAuthSDK", "OnSignInComplete", R"({"key":"Google_2","code":"succ"})");
  Bridge::Send("FireAuthSDK", "OnSignInComplete", R"({"key":"Google_9","code":"succ"})");
  Bridge::Send("FireAuthSDK", "OnSignInComplete", R"({"key":"Google_1","code":"fail"})");
  Step();
  EXPECT_THAT(answers, ElementsAre("b yes", "a no"));

  SdkFirebaseAuth::login("google", "c", Record("c"));
  // Without a readable key the answer cannot be matched, so the request still waiting is failed.
  Bridge::Send("FireAuthSDK", "OnSignInComplete", "not json");
  Step();
  EXPECT_THAT(answers, ElementsAre("b yes", "a no", "c no")) << "it does not wait for ever";
}

TEST_F(CloudServices, TokensAndPlatformsThatCannotSignIn) {
  SdkFirebaseAuth::login("google", "", Record("empty"));
  EXPECT_THAT(answers, ElementsAre("empty no")) << "at once";
  // Neither of these two callbacks is called: their names are missing from the answers even after
  // the wait.
  SdkFirebaseAuth::login("twitter", "token", Record("other"));
  SdkFirebaseAuth::login("apple", "token", Record("apple"));
  CloudAuthStandIn::I().outcome = standins::Outcome::Refuse;
  SdkFirebaseAuth::login("facebook", "token", Record("refused"));
  Wait(0.5);
  EXPECT_THAT(answers, ElementsAre("empty no", "refused no"));
  // The empty token was turned down before anything reached the bridge.
  EXPECT_THAT(Bridge::CallsOf(kAuth, "SignInGoogle"), IsEmpty());
  EXPECT_EQ(SdkFirebaseAuth::getUserInfo(), std::nullopt);
}

TEST_F(CloudServices, TheSignedInUserAsTheProfileLayerReadsIt) {
  EXPECT_EQ(SdkFirebaseAuth::getUserInfo(), std::nullopt);
  EXPECT_THAT(SdkFirebaseAuth::getAccount(), testing::Each(""));

  // An empty callback is allowed; the sign-in goes through all the same.
  SdkFirebaseAuth::login("google", "token", {});
  Step();
  const std::string id = *CloudAuthStandIn::I().userId;
  EXPECT_THAT(SdkFirebaseAuth::getUserInfo(), Optional(ElementsAre(id, "Test player")));
  EXPECT_THAT(SdkFirebaseAuth::getAccount(),
              ElementsAre(id, "Test player", "", "", "google.com", "provider-" + id))
      << "the firebase entry is skipped";

  StorageMgr::SetString("User_LoginPlatform", "apple");
  StorageMgr::SetString("User_AppleName", "Apple name");
  // With no id from the cloud, the profile falls back to a fixed id and the name stored for the
  // platform.
  CloudAuthStandIn::I().userId = "";
  EXPECT_THAT(SdkFirebaseAuth::getUserInfo(), Optional(ElementsAre("userid", "Apple name")));

  StorageMgr::SetString("EDITOR_USER_ID", "ReloginTest_google");
  SdkFirebaseAuth::SignOut(true);
  EXPECT_EQ(SdkFirebaseAuth::getUserInfo(), std::nullopt);
  // The default "?" would come back if the key were gone, so this tells a key that is still stored
  // from a deleted one.
  EXPECT_EQ(StorageMgr::GetString("EDITOR_USER_ID", "?"), "");
}

TEST_F(CloudServices, DocumentsAreWrittenMergedAndRead) {
  std::vector<std::string> reads;
  const auto read = [&](std::optional<std::string> data, std::string code) {
    reads.push_back(data.value_or("none") + " " + code);
  };
  // Comes before the write on purpose: a document that does not exist is a success without data,
  // not a failure.
  SdkFirebaseDB::ReadDoc("users", "abc", read);
  SdkFirebaseDB::WriteDoc("users", "abc", R"({"a":1,"b":{"c":[1,2]}})", Record("write"));
  // Merges at the top level: a is replaced, d is added and b stays as written.
  SdkFirebaseDB::UpdateDoc("users", "abc", Json::Object{{"a", 2}, {"d", "x"}}, Record("update"));
  // With nothing to change no call is made, hence the count of one below, and the callback is not
  // called either.
  SdkFirebaseDB::UpdateDoc("users", "abc", {}, Record("empty update"));
  SdkFirebaseDB::ReadDoc("users", "abc", read);
  EXPECT_EQ(Bridge::CallsOf(kDocs, "UpdateDoc").size(), 1u);
  Step();
  EXPECT_THAT(reads, ElementsAre("none succ", R"({"a":2,"b":{"c":[1,2]},"d":"x"} succ)"));
  EXPECT_THAT(answers, ElementsAre("write yes", "update yes"));
  // The key joins collection, document and a number. The update carries 1 although a read and a
  // write came before it, and the second read carries 2, so the number is not one count over all
  // requests.
  EXPECT_EQ(Bridge::CallsOf(kDocs, "UpdateDoc")[0].args[3], standins::BridgeValue("users_abc_1"));
  EXPECT_EQ(Bridge::CallsOf(kDocs, "ReadDoc")[1].args[2], standins::BridgeValue("users_abc_2"));
}

TEST_F(CloudServices, FailedDocumentRequestsSayNo) {
  std::vector<std::string> reads;
  SdkFirebaseDB::WriteDoc("users", "abc", "[1]", Record("not an object"));
  // The text is no JSON object and cannot be stored, yet even this failure is held back until the
  // next frame.
  EXPECT_THAT(answers, IsEmpty()) << "on a later frame";
  CloudDocumentsStandIn::I().outcome = standins::Outcome::Refuse;
  // The content is valid this time, so the refusal alone makes it fail.
  SdkFirebaseDB::WriteDoc("users", "abc", "{}", Record("refused"));
  SdkFirebaseDB::ReadDoc("users", "abc", [&](std::optional<std::string> data, std::string code) {
    reads.push_back(data.value_or("none") + " " + code);
  });
  Step();
  EXPECT_THAT(answers, ElementsAre("not an object no", "refused no"));
  EXPECT_THAT(reads, ElementsAre("none fail"));
  EXPECT_THAT(CloudDocumentsStandIn::I().documents["users"], IsEmpty());
}

TEST(CloudDocuments, ConvertNestedJson) {
  const Json::Object tree = SdkFirebaseDB::DeserializeToDictionary(R"({"a":{"b":[1,{"c":2}]}})");
  ASSERT_TRUE(tree.Find("a")->IsObject());
  const Json& list = (*tree.Find("a"))["b"];
  ASSERT_TRUE(list.IsArray());
  EXPECT_EQ(list.At(0).AsInt(), 1);
  EXPECT_EQ(list.At(1)["c"].AsInt(), 2);
  // Text that is not an object at its top gives an empty result instead of an error, so a caller
  // cannot tell it from "{}".
  EXPECT_TRUE(SdkFirebaseDB::DeserializeToDictionary("[1]").empty());
  EXPECT_EQ(SdkFirebaseDB::DeserializeToArray("[1,[2]]").size(), 2u);
}

TEST(RandomStrings, AreDigitsAndLatinLetters) {
  const std::string nonce = RandomStringBuilder::instance.Create(32);
  EXPECT_EQ(nonce.size(), 32u);
  EXPECT_TRUE(std::all_of(nonce.begin(), nonce.end(), [](char c) { return std::isalnum(c); }));
  // Two equal strings of 32 random characters are too unlikely to upset this check.
  EXPECT_NE(nonce, RandomStringBuilder::instance.Create(32));
}
