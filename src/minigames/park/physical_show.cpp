/*
 * Shows the energy as a bar and a text, and the wait for the next point beside it. `OnStart` has
 * the manager credit the time away before the first drawing, then follows its two events until
 * `OnDestroy`. A subscriber gets full energy and the gauge is hidden.
 */
#include "minigames/park/physical_show.h"

#include "economy/subscription/subscription_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "minigames/park/physical_mgr.h"

void PhysicalShow::OnStart() {
  PhysicalMgr* mgr = PhysicalMgr::instance ? &*PhysicalMgr::instance : nullptr;
  if (!mgr) return;
  if (Global::pSubscription->JudgeSubscribed()) {
    mgr->AddPhysical(mgr->maxPhysical);
    node().SetActive(false);
    return;
  }
  mgr->InitPysical();
  // Copied before ShowEnergy, which divides by it.
  maxPhysical = mgr->maxPhysical;
  ShowEnergy(PhysicalMgr::GetPhysical());
  // The manager may have announced the full state inside InitPysical, before the listeners below
  // were added, so the text is set here too.
  if (mgr->isFull()) needTimeText->text = LanguageExtend::Localized("Language186");
  changeId = mgr->OnPhysicalChange.Add(Owned([this](int energy) { ShowEnergy(energy); }));
  timeId = mgr->OnPhysicalTimeProgress.Add(
      Owned([this](const std::string& text) { needTimeText->text = text; }));
}

void PhysicalShow::OnDestroy() {
  // The manager may be gone before the gauge.
  if (!PhysicalMgr::instance) return;
  PhysicalMgr::instance->OnPhysicalChange.Remove(changeId);
  PhysicalMgr::instance->OnPhysicalTimeProgress.Remove(timeId);
}

void PhysicalShow::ShowEnergy(int energy) {
  progressText->text = std::to_string(energy) + "/" + std::to_string(maxPhysical);
  // 3 of 5 fills 0.6 of the bar; dividing as integers would give 0.
  progressImage->fillAmount = static_cast<float>(energy) / static_cast<float>(maxPhysical);
}

REGISTER_COMPONENT(PhysicalShow, Component, progressImage, progressText, needTimeText);
