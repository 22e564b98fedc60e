/*
 * Shows the payment sheet, counts it down and reports how it ended. The buttons and the timeout
 * meet in Finish, which closes the sheet and passes the answer to PurchaseService.
 */
#include "standins/store/purchase_sheet.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"

PurchaseSheet& PurchaseSheet::Open(const standins::StoreProduct& product) {
  engine::Stage& stage = engine::Stage::Get();
  auto& sheet =
      engine::Instantiate("Standins/PurchaseSheet", stage.overlay()).Require<PurchaseSheet>();
  sheet.productId = product.id;
  sheet.priceText->text = product.localizedPriceString;
  stage.FreezeWhile(sheet);
  return sheet;
}

void PurchaseSheet::OnUpdate(float deltaTime) {
  remaining -= deltaTime;
  // A sheet left alone counts as paid.
  if (remaining <= 0) return Finish(true, false);
  if (countdown) countdown->text = fmt::format("{}", std::ceil(remaining));
}

void PurchaseSheet::Finish(bool paid, bool declined) {
  // A tap and the timeout can both reach one sheet; a second answer would record a second payment.
  if (node().IsDestroyed()) return;
  node().Destroy();
  standins::PurchaseService::I().Answer(productId, paid, declined);
}

REGISTER_COMPONENT(PurchaseSheet, engine::Component, priceText, countdown, ClickPay, ClickDecline,
                   ClickCancel);
