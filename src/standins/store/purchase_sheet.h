#pragma once

#include "engine/scene/component.h"
#include "standins/store/purchase_service.h"

namespace engine {
class Text;
}

// Outside the stand-ins' namespace, so that templates can name it.
/// The test store's payment sheet, on the device's layer above the whole game: Pay, a refused
/// card, or Cancel; it pays by itself after a few seconds. Game time stands still meanwhile.
class PurchaseSheet final : public engine::Component {
 public:
  static constexpr double kSeconds = 3;

  static PurchaseSheet& Open(const standins::StoreProduct& product);

  void ClickPay() { Finish(true, false); }
  void ClickDecline() { Finish(false, true); }
  void ClickCancel() { Finish(false, false); }

 protected:
  void OnUpdate(float deltaTime) override;

 private:
  friend struct engine::Reflection;

  void Finish(bool paid, bool declined);

  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> countdown;
  std::string productId;
  double remaining = kSeconds;
};
