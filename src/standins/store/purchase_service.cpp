/*
 * Runs a test store whose lasting state lies in the device's preferences: pending payments, owned
 * products, subscription ends and a transaction counter. Initialize builds the product list from
 * the catalogue, and InitiatePurchase either fails the request or opens the sheet, which reports
 * back through Answer. Answer writes the payment to the ledger and then posts Deliver, which hands
 * it to the listener and confirms it if the listener is done with it. The listener is called from
 * posted callbacks, so the game is not re-entered in the middle of its own request.
 */
#include "standins/store/purchase_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/device.h"
#include "platform/json_record.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "standins/store/purchase_sheet.h"

namespace standins {
namespace {

// The service's own ledger, which the game's profile never touches.
constexpr const char* kPending = "StandInStore.Pending";
constexpr const char* kOwned = "StandInStore.Owned";
constexpr const char* kNextTransaction = "StandInStore.NextTransaction";
std::string SubscriptionKey(const std::string& id) { return "StandInStore.Subscription." + id; }

platform::Preferences& Ledger() { return platform::Device::Get().preferences(); }

/// The prices in US dollars by product id; a product that it lacks is not for sale.
platform::Json Catalogue() {
  const auto text = platform::Device::Get().resources().Read("Standins/store_catalogue.json");
  const auto json = text ? platform::Json::TryParse(*text) : std::nullopt;
  // A missing file, or one that is not a JSON object, gives an empty object: the products are
  // still listed, but none can be bought.
  return json && json->IsObject() ? *json : platform::Json(platform::Json::Object{});
}

std::vector<std::string> OwnedList() {
  const auto json = platform::Json::TryParse(Ledger().GetString(kOwned, "[]"));
  std::vector<std::string> owned;
  if (json && json->IsArray())
    for (const platform::Json& id : json->AsArray())
      if (id.IsString()) owned.push_back(id.AsString());
  return owned;
}

}  // namespace

struct PurchaseService::Payment {
  std::string productId;
  std::string transactionId;
  RECORD(Payment, productId, transactionId)
};

PurchaseService& PurchaseService::I() {
  static PurchaseService service;
  return service;
}

// The ledger stays, as it would across a restart, so the next Initialize delivers whatever is
// still pending.
void PurchaseService::Reset() {
  products_.clear();
  listener_ = {};
  initialized_ = false;
  outcome = Outcome::Accept;
  failInitialization = false;
}

void PurchaseService::Initialize(std::vector<std::pair<std::string, ProductKind>> products,
                                 StoreListener listener) {
  // Stored before the branch, since both posted answers read listener_ when they run.
  listener_ = std::move(listener);
  if (failInitialization) {
    platform::Device::Get().Post([this] { listener_.initializeFailed("PurchasingUnavailable"); });
    return;
  }
  const platform::Json catalogue = Catalogue();
  products_.clear();
  for (const auto& [id, kind] : products) {
    // The first entry of a repeated id wins, which keeps ids unique for Find.
    if (Find(id)) continue;
    StoreProduct product{.id = id, .kind = kind, .isoCurrencyCode = "USD"};
    const platform::Json& usd = catalogue[id];
    // A price of 5 becomes "$5.00". Without a number the product is listed with
    // availableToPurchase false, and InitiatePurchase turns it down.
    if (usd.IsNumber()) {
      product.localizedPrice = usd.AsDouble();
      product.localizedPriceString = fmt::format("${:.2f}", product.localizedPrice);
      product.availableToPurchase = true;
    }
    products_.push_back(std::move(product));
  }
  platform::Device::Get().Post([this] {
    // Set in the callback, so on a first start a purchase requested before the listener knows the
    // products fails as unavailable.
    initialized_ = true;
    listener_.initialized(products_);
    // Pending returns a copy, so a delivery that confirms its payment can rewrite the ledger
    // without disturbing this loop.
    for (const Payment& payment : Pending()) Deliver(payment);
  });
}

const StoreProduct* PurchaseService::Find(const std::string& productId) const {
  const auto found = std::find_if(products_.begin(), products_.end(),
                                  [&](const StoreProduct& p) { return p.id == productId; });
  return found == products_.end() ? nullptr : &*found;
}

bool PurchaseService::IsSubscribed(const std::string& productId) const {
  const auto until = platform::DateTime::TryParse(Ledger().GetString(SubscriptionKey(productId)));
  // No stored time that parses means no subscription. The end is exclusive: at that very moment it
  // is over.
  return until && platform::DateTime::Now() < *until;
}

void PurchaseService::InitiatePurchase(const std::string& productId) {
  const StoreProduct* product = Find(productId);
  if (!initialized_ || !product || !product->availableToPurchase)
    return Fail(productId, "ProductUnavailable");
  if (sheet) return Fail(productId, "ExistingPurchasePending");
  const auto owned = OwnedList();
  // Consumables pass this test however often they were bought.
  if ((product->kind == ProductKind::NonConsumable &&
       std::find(owned.begin(), owned.end(), productId) != owned.end()) ||
      (product->kind == ProductKind::Subscription && IsSubscribed(productId)))
    return Fail(productId, "DuplicateTransaction");
  // The scripted outcomes come after the store's own checks, so an owned product gives
  // DuplicateTransaction even when a test asks for a refusal.
  if (outcome == Outcome::Refuse) return Fail(productId, "PaymentDeclined");
  if (outcome == Outcome::Cancel) return Fail(productId, "UserCancelled");
  sheet = PurchaseSheet::Open(*product);
}

void PurchaseService::Answer(const std::string& productId, bool paid, bool declined) {
  if (!paid) return Fail(productId, declined ? "PaymentDeclined" : "UserCancelled");
  // The payment is on record before the game hears of it: from here on it is the player's.
  const Payment payment{productId, NewTransactionId()};
  std::vector<Payment> pending = Pending();
  pending.push_back(payment);
  SetPending(pending);
  const StoreProduct* product = Find(productId);
  // Ownership is written on payment and not on delivery, so a second purchase is refused even
  // while the first is still pending.
  if (product && product->kind == ProductKind::NonConsumable) {
    platform::Json::Array owned;
    for (std::string& id : OwnedList()) owned.emplace_back(std::move(id));
    owned.emplace_back(productId);
    Ledger().SetString(kOwned, platform::Json(std::move(owned)).Dump());
  }
  if (product && product->kind == ProductKind::Subscription)
    Ledger().SetString(SubscriptionKey(productId),
                       platform::DateTime::Now().AddDays(kSubscriptionDays).ToIso());
  platform::Device::Get().Post([this, payment] { Deliver(payment); });
}

void PurchaseService::Deliver(const Payment& payment) {
  const StoreProduct* found = Find(payment.productId);
  // Still pending: a second delivery of a payment that was completed meanwhile is none.
  const auto pending = Pending();
  // A product that this run does not list leaves its payment in the ledger, for a later Initialize
  // that does list it.
  if (!found || std::none_of(pending.begin(), pending.end(), [&](const Payment& p) {
        return p.transactionId == payment.transactionId;
      }))
    return;
  // A copy, so that the transaction id does not stick to the entry in products_.
  StoreProduct product = *found;
  product.transactionID = payment.transactionId;
  // Without a handler, or when it answers false, the payment stays pending until
  // ConfirmPendingPurchase.
  if (listener_.processPurchase && listener_.processPurchase(product))
    ConfirmPendingPurchase(payment.transactionId);
}

void PurchaseService::ConfirmPendingPurchase(const std::string& transactionId) {
  std::vector<Payment> pending = Pending();
  std::erase_if(pending, [&](const Payment& p) { return p.transactionId == transactionId; });
  SetPending(pending);
}

void PurchaseService::Fail(const std::string& productId, const std::string& reason) {
  // An unknown product is reported as a default one with the requested id, so the listener can
  // still tell which request failed.
  StoreProduct product;
  if (const StoreProduct* found = Find(productId)) product = *found;
  product.id = productId;
  platform::Device::Get().Post([this, product, reason] {
    if (listener_.purchaseFailed) listener_.purchaseFailed(product, reason);
  });
}

std::vector<PurchaseService::Payment> PurchaseService::Pending() const {
  const auto json = platform::Json::TryParse(Ledger().GetString(kPending, "[]"));
  // FromJson throws when the text is JSON but not a list of payments; the ledger then reads as
  // empty.
  try {
    return json ? platform::FromJson<std::vector<Payment>>(*json) : std::vector<Payment>();
  } catch (const platform::JsonError& error) {
    platform::Log::Warning(std::string("The test store's ledger is unreadable: ") + error.what());
    return {};
  }
}

void PurchaseService::SetPending(const std::vector<Payment>& payments) {
  Ledger().SetString(kPending, platform::ToJson(payments).Dump());
}

std::string PurchaseService::NewTransactionId() {
  // The raised counter is stored before the id is used, so later runs go on from it. The first id
  // begins with "TEST.0001.".
  const int number = Ledger().GetInt(kNextTransaction, 1);
  Ledger().SetInt(kNextTransaction, number + 1);
  // Not from the shared random source, whose draws belong to the game.
  return fmt::format("TEST.{:04d}.{}", number, platform::DateTime::Now().ToIso());
}

}  // namespace standins
