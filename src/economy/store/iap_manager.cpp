/*
 * Passes purchases between the game and the platform's purchase service. Initialising registers
 * the products and keeps the list that the service returns; buying looks a product up in that list
 * and schedules the request. Results arrive later through the service's callbacks and go on to
 * `initCall` and `buyCall`, so their owner should set them before the first request.
 */
#include "economy/store/iap_manager.h"

#include "data/db.h"
#include "data/models/gift_stalls.h"
#include "economy/store/stores_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "services/sdk/appsflyer_sdk.h"

namespace {

void Say(const std::string& line) { Log::Info("IAPManager " + line); }

}  // namespace

IAPManager& IAPManager::I() {
  static IAPManager manager;
  return manager;
}

void IAPManager::Init(std::vector<ProductInfo> list) {
  // The flag is set only on success, so after a failed attempt this can be called again with a new
  // list.
  if (bInitialized) return;
  infos = std::move(list);
  std::vector<std::pair<std::string, standins::ProductKind>> registered;
  for (const ProductInfo& info : infos)
    registered.emplace_back(StoresMgr::Id(info.productId), info.type);
  standins::PurchaseService::I().Initialize(
      std::move(registered),
      {.initialized = [this](std::vector<standins::StoreProduct> all) { OnInitialized(all); },
       .initializeFailed = [this](const std::string& reason) { initCall(false, {}, reason); },
       .processPurchase = [this](const standins::StoreProduct& p) { return OnProcessPurchase(p); },
       .purchaseFailed = [this](const standins::StoreProduct& p,
                                const std::string& reason) { OnPurchaseFailed(p, reason); }});
}

void IAPManager::OnInitialized(const std::vector<standins::StoreProduct>& all) {
  // The flag and the list are set before the callbacks run, so a callback can already buy.
  bInitialized = true;
  products = all;
  initCall(true, products, "");
  initSuccEndCall();
}

bool IAPManager::Buy(const std::string& productId, int storeIndex) {
  if (!bInitialized) {
    Say("ID:" + productId + ". Not init.");
    return false;
  }
  // Products were registered under `StoresMgr::Id`, so the caller must pass that id and not the
  // one from `ProductInfo`.
  const auto found =
      std::find_if(products.begin(), products.end(),
                   [&](const standins::StoreProduct& p) { return p.id == productId; });
  if (found == products.end() || !found->availableToPurchase) {
    Say("ID:" + productId + ".Not found or is not available for purchase");
    return false;
  }
  // Free: the purchase goes on whatever screen has gone meanwhile.
  TweenMgr::DelayCall(0.1, [productId, storeIndex] {
    // The row is recorded before the service is asked, so even an immediate answer finds it.
    DB::GiftStalls->AddRecordStoreIndex(storeIndex);
    standins::PurchaseService::I().InitiatePurchase(productId);
  });
  // True means only that the request is scheduled; the outcome comes through `buyCall`.
  return true;
}

bool IAPManager::OnProcessPurchase(const standins::StoreProduct& product) {
  AppsflyerSDK::SendEvent("af_purchase", {{"af_currency", product.isoCurrencyCode},
                                          {"af_revenue", product.localizedPrice},
                                          {"af_quantity", "1"},
                                          {"af_content_type", product.transactionID},
                                          {"af_content_id", product.id}});
  // The grant has to be stored by the time this returns, because returning true completes the
  // purchase.
  buyCall(true, product, "");
  // Complete at once: the grant and the completion are stored in the same frame.
  return true;
}

void IAPManager::OnPurchaseFailed(const standins::StoreProduct& product,
                                  const std::string& reason) {
  Say("ID:" + product.id + ". purchase fail: " + reason);
  buyCall(false, product, reason);
}

void IAPManager::RestorePurchases(Action<> cBack) {
  if (!bInitialized) {
    Say("RestorePurchases FAIL. Not init.");
    // Both paths run the callback, so a caller waiting for the end of the restore is released even
    // though nothing was restored.
    return cBack();
  }
  Say("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
  cBack();
}

bool IAPManager::IsSubscribed(const std::string& productId) const {
  return standins::PurchaseService::I().IsSubscribed(productId);
}
