#pragma once

#include "framework/prelude.h"
#include "standins/store/purchase_service.h"

/// One product handed to the purchase service: a store row's whole id and its kind.
struct ProductInfo {
  std::string productId;
  standins::ProductKind type = standins::ProductKind::Consumable;
};

/// The one way to the platform's purchase service. It lives for the whole run, so the service's
/// answers, which may come after any screen has gone, always find it.
class IAPManager final {
 public:
  static IAPManager& I();

  /// Registers the products under their store ids; nothing once the service is up.
  void Init(std::vector<ProductInfo> infos);
  bool IsInitialized() const { return bInitialized; }
  /// False, with a log line, when the product cannot be bought now; else the sheet opens 0.1 s
  /// later, and the store row is on record as in flight from then on.
  bool Buy(const std::string& productId, int storeIndex);
  /// Restoring is for Apple's platforms; here it answers at once.
  void RestorePurchases(Action<> cBack);
  /// Whether the service reports a subscription of the product as running.
  bool IsSubscribed(const std::string& productId) const;

  Action<bool, const std::vector<standins::StoreProduct>&, const std::string&> initCall;
  /// Run after every successful initialisation; views add and remove themselves.
  Event<> initSuccEndCall;
  Action<bool, const standins::StoreProduct&, const std::string&> buyCall;
  std::vector<ProductInfo> infos;

 private:
  void OnInitialized(const std::vector<standins::StoreProduct>& products);
  bool OnProcessPurchase(const standins::StoreProduct& product);
  void OnPurchaseFailed(const standins::StoreProduct& product, const std::string& reason);

  bool bInitialized = false;
  std::vector<standins::StoreProduct> products;
};
