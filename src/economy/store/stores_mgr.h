#pragma once

#include "framework/prelude.h"

struct cfbt_Stores;
enum class BuySpotType;
enum class PropID;
namespace standins {
struct StoreProduct;
}

/// Sells the rows of the store table for real money: starts a purchase and grants it when the
/// purchase service reports it. Every result reaches the game as "BuySuccessCallBack" or
/// "BuyFailCallBack" with the row's GiftType.
class StoresMgr final {
 public:
  static std::vector<const cfbt_Stores*> Get(BuySpotType type);
  static std::vector<const cfbt_Stores*> GetCfgsByTypeAndPropID(BuySpotType type, PropID propId);
  static const cfbt_Stores* GetExeAd();
  static const cfbt_Stores* GetBattleTokenCfg();
  /// The first row of the product, which is the one that is priced and granted.
  static const cfbt_Stores* FindByProduct(const std::string& productId);
  static std::string Id(const std::string& id);

  /// No adverts: remove-ads bought, or a subscription that removes them.
  bool ExeAd() const;
  void SetExeAd(bool value);

  /// Wires the purchase service's answers to this manager and registers every row's product; the
  /// loading screen's last step.
  void InitPurchases();

  /// `callback` hears only whether the sheet was asked for; the outcome comes on the bus.
  void BuyPay(const cfbt_Stores& cfg, Action<bool> callback, bool b_track);
  void InitCallBack(bool isSuc, const std::vector<standins::StoreProduct>& products,
                    const std::string& err);
  void BuyCallBack(bool isSuc, const standins::StoreProduct& pro, const std::string& err);

 private:
  void Grant(const cfbt_Stores& cfg, const std::string& item, bool& sawExeAd);
  void Track(const cfbt_Stores& cfg, const std::string& item, const standins::StoreProduct& pro);
};
