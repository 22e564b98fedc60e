#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "platform/date_time.h"
#include "standins/bridge/scripted_answers.h"

class PurchaseSheet;

namespace standins {

/// What the store sells a product as.
enum class ProductKind { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// A product as the service describes it.
struct StoreProduct {
  std::string id;
  ProductKind kind = ProductKind::Consumable;
  /// "$4.99", in the player's currency.
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  bool availableToPurchase = false;
  /// Set on a product that has just been bought.
  std::string transactionID;
};

/// The listener of the game: every answer arrives on a later frame.
struct StoreListener {
  std::function<void(std::vector<StoreProduct>)> initialized;
  std::function<void(std::string reason)> initializeFailed;
  /// True when the game is done with the purchase; false leaves it pending until
  /// ConfirmPendingPurchase.
  std::function<bool(const StoreProduct&)> processPurchase;
  std::function<void(const StoreProduct&, std::string reason)> purchaseFailed;
};

/// The phone's purchase service on a desktop: a labelled test sheet that takes no money. It keeps
/// its own ledger in the preferences: a payment is recorded when the player pays and stays until
/// the game completes it, so a purchase that the game never heard of is delivered again at the
/// next start. The game completes a purchase in the frame that grants it, and a frame's writes
/// are stored together, so a purchase is neither lost nor granted twice.
class PurchaseService final {
 public:
  static PurchaseService& I();

  /// Answers with the products that the catalogue knows, then delivers every payment that is
  /// still pending.
  void Initialize(std::vector<std::pair<std::string, ProductKind>> products,
                  StoreListener listener);
  bool IsInitialized() const { return initialized_; }
  /// Opens the sheet; the answer comes as a processed or a failed purchase.
  void InitiatePurchase(const std::string& productId);
  void ConfirmPendingPurchase(const std::string& transactionId);
  /// Whether a subscription to the product is running now.
  bool IsSubscribed(const std::string& productId) const;

  // For tests and the sheet.
  /// Refuse declines without a sheet; Cancel backs out without one.
  Outcome outcome = Outcome::Accept;
  bool failInitialization = false;
  engine::Ref<PurchaseSheet> sheet;
  /// The sheet's answer: true pays, false cancels; `declined` stands for a card that is refused.
  void Answer(const std::string& productId, bool paid, bool declined = false);
  /// Forgets the run's products and listener, as a new start of the program would.
  void Reset();

  /// How long a subscription runs.
  static constexpr int kSubscriptionDays = 7;

 private:
  struct Payment;
  std::vector<Payment> Pending() const;
  void SetPending(const std::vector<Payment>& payments);
  const StoreProduct* Find(const std::string& productId) const;
  void Deliver(const Payment& payment);
  void Fail(const std::string& productId, const std::string& reason);
  std::string NewTransactionId();

  std::vector<StoreProduct> products_;
  StoreListener listener_;
  bool initialized_ = false;
};

}  // namespace standins
