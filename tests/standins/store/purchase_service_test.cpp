/*
 * Runs the purchase service through start, purchase and restart on a booted stage, and reads the
 * outcome from its callbacks, which write to the fixture's products, events and transactions.
 * Start stands for a new run of the game: it resets the service but not these records, so one list
 * of events can span several runs. Such a list therefore also shows what a restart did not deliver
 * again.
 */
#include "standins/store/purchase_service.h"

#include "engine/scene/stage.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/game_test.h"

using standins::ProductKind;
using standins::PurchaseService;
using standins::StoreProduct;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The service as one run of the game sees it; `complete` is what the game answers.
class TestStore : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    Start();
  }

  // The flag is written on each call, after Reset and before Initialize, so a failing start does
  // not carry over to the next one.
  void Start(bool fails = false) {
    PurchaseService::I().Reset();
    PurchaseService::I().failInitialization = fails;
    PurchaseService::I().Initialize(
        {{"zellora.coins.s", ProductKind::Consumable},
         {"zellora.noads", ProductKind::NonConsumable},
         {"zellora.vip.week", ProductKind::Subscription},
         {"not.in.the.catalogue", ProductKind::Consumable}},
        {.initialized = [this](std::vector<StoreProduct> all) { products = all; },
         .initializeFailed = [this](std::string reason) { events.push_back("init " + reason); },
         .processPurchase =
             [this](const StoreProduct& p) {
               events.push_back("bought " + p.id);
               transactions.push_back(p.transactionID);
               // False leaves the payment open, and the service hands it over again at the next
               // start. The member is read at each call, so a test can change the answer between
               // starts.
               return complete;
             },
         .purchaseFailed =
             [this](const StoreProduct& p, std::string reason) {
               events.push_back("failed " + p.id + " " + reason);
             }});
    Step();
  }

  // An empty button skips the tap, for requests that end without one; otherwise the step before
  // the tap gives the dialog a frame to appear.
  void Buy(const std::string& id, const std::string& button) {
    PurchaseService::I().InitiatePurchase(id);
    Step();
    if (!button.empty()) Tap(button);
    Step();
  }

  bool complete = true;
  std::vector<StoreProduct> products;
  std::vector<std::string> events, transactions;
};

}  // namespace

TEST_F(TestStore, PricesWhatItsCatalogueKnows) {
  ASSERT_EQ(products.size(), 4u);
  EXPECT_EQ(products[0].localizedPriceString, "$0.99");
  EXPECT_TRUE(products[0].availableToPurchase);
  EXPECT_FALSE(products[3].availableToPurchase);
  Buy("not.in.the.catalogue", "");
  EXPECT_THAT(events, ElementsAre("failed not.in.the.catalogue ProductUnavailable"));
}

TEST_F(TestStore, SaysWhatItIsStopsGameTimeAndPaysOnceConfirmed) {
  PurchaseService::I().InitiatePurchase("zellora.coins.s");
  Step();
  EXPECT_TRUE(Stage::Get().IsFrozen());
  EXPECT_EQ(TextAt("Root/Note"), "Test purchase: no money is charged");
  EXPECT_EQ(TextAt("Root/Price"), "$0.99");
  Tap("Pay");
  Step();
  EXPECT_FALSE(Stage::Get().IsFrozen());
  EXPECT_THAT(events, ElementsAre("bought zellora.coins.s"));
  EXPECT_FALSE(transactions.front().empty());
  Start();
  EXPECT_THAT(events, ElementsAre("bought zellora.coins.s")) << "completed: never again";
}

TEST_F(TestStore, ReportsACancelAndARefusedCard) {
  Buy("zellora.coins.s", "Cancel");
  Buy("zellora.coins.s", "Decline");
  // Refuse fails the purchase without a tap, with the same reason as the Decline button.
  PurchaseService::I().outcome = standins::Outcome::Refuse;
  Buy("zellora.coins.s", "");
  EXPECT_THAT(events, ElementsAre("failed zellora.coins.s UserCancelled",
                                  "failed zellora.coins.s PaymentDeclined",
                                  "failed zellora.coins.s PaymentDeclined"));
}

// The purchase and the first restart are answered with false, the second restart with true, which
// makes three deliveries; the third restart adds none.
TEST_F(TestStore, DeliversAPaymentThatTheGameDidNotCompleteAtTheNextStart) {
  complete = false;
  Buy("zellora.coins.s", "Pay");
  Start();
  complete = true;
  Start();
  Start();
  EXPECT_THAT(events, ElementsAre("bought zellora.coins.s", "bought zellora.coins.s",
                                  "bought zellora.coins.s"));
  EXPECT_EQ(transactions[0], transactions[2]) << "the same payment each time";
  events.clear();
  Start();
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(TestStore, KeepsWhatIsOwnedAndASubscriptionUntilItEnds) {
  Buy("zellora.noads", "Pay");
  Buy("zellora.noads", "");
  Buy("zellora.vip.week", "Pay");
  EXPECT_TRUE(PurchaseService::I().IsSubscribed("zellora.vip.week"));
  Start();
  EXPECT_TRUE(PurchaseService::I().IsSubscribed("zellora.vip.week")) << "across runs";
  Buy("zellora.vip.week", "");
  // One second past the term, so the check does not rest on the exact moment of expiry.
  Clock::Advance(PurchaseService::kSubscriptionDays * 86400 + 1);
  EXPECT_FALSE(PurchaseService::I().IsSubscribed("zellora.vip.week"));
  EXPECT_THAT(
      events,
      ElementsAre("bought zellora.noads", "failed zellora.noads DuplicateTransaction",
                  "bought zellora.vip.week", "failed zellora.vip.week DuplicateTransaction"));
}

TEST_F(TestStore, PaysByItselfAfterAFewSeconds) {
  PurchaseService::I().InitiatePurchase("zellora.coins.s");
  Wait(3.5);
  EXPECT_THAT(events, ElementsAre("bought zellora.coins.s"));
}

TEST_F(TestStore, CanFailToStart) {
  // SetUp has already started the service with success and left no event, so the single event
  // comes from this second start.
  Start(true);
  EXPECT_THAT(events, ElementsAre("init PurchasingUnavailable"));
  EXPECT_FALSE(PurchaseService::I().IsInitialized());
}
