#include "standins/ui/stand_in_card.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"

StandInCard& StandInCard::Open(const std::string& templatePath,
                               std::function<void(bool)> finished) {
  engine::Stage& stage = engine::Stage::Get();
  auto& card = engine::Instantiate(templatePath, stage.overlay()).Require<StandInCard>();
  card.finished_ = std::move(finished);
  stage.FreezeWhile(card);
  return card;
}

void StandInCard::OnUpdate(float deltaTime) {
  remaining_ -= deltaTime;
  if (remaining_ <= 0) return Finish(true);
  // Rounded up, so 2.1 seconds left shows 3 and the label does not reach 0.
  if (countdown) countdown->text = fmt::format("{}", std::ceil(remaining_));
}

void StandInCard::Finish(bool done) {
  if (node().IsDestroyed()) return;
  node().Destroy();
  // Emptied before the call, so the callback cannot run a second time.
  if (finished_) std::exchange(finished_, {})(done);
}

REGISTER_COMPONENT(StandInCard, engine::Component, countdown, ClickDone, ClickCancel);
