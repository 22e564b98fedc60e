/*
 * Keeps the energy count and the start time of the running refill period, both stored in the user
 * model. Spending from full starts a period, and `SetTimer` turns its start time into a countdown
 * whose end adds one energy and starts the next. `InitPysical` first credits the time away.
 * Changes reach the gauge through the two events.
 */
#include "minigames/park/physical_mgr.h"

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/user.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "framework/language/language_extend.h"
#include "framework/util/helper.h"
#include "minigames/park/rules/energy_rules.h"

namespace {

// An empty or unreadable time counts as now, which leaves a whole period to wait.
DateTime ReadTime(const std::string& text) {
  return DateTime::TryParse(text).value_or(DateTime::Now());
}

}  // namespace

int PhysicalMgr::GetPhysical() { return DB::User->Physical(); }
void PhysicalMgr::SetPhysical(int value) { DB::User->SetPhysical(value); }
std::string PhysicalMgr::GetPhysicalTime() { return DB::User->PhysicalTime(); }
void PhysicalMgr::SetPhysicalTime(const std::string& value) { DB::User->SetPhysicalTime(value); }

void PhysicalMgr::OnCreate() { instance = this; }

bool PhysicalMgr::DeductionPhysical(int num) {
  const int a = GetPhysical();
  if (a < num) return false;
  // Raised before the value is stored, so a listener must use the number it is given and not
  // GetPhysical.
  OnPhysicalChange(a - num);
  SetPhysical(a - num);
  // A period is already running: its start stays, so that spending again does not lengthen the
  // wait.
  if (isTime) return true;
  isTime = true;
  SetPhysicalTime(DateTime::Now().ToString());
  SetTimer();
  return true;
}

bool PhysicalMgr::AddPhysical(int num) {
  int v = GetPhysical() + num;
  if (v >= maxPhysical) {
    isTime = false;
    SetPhysicalTime("");
    v = maxPhysical;
  }
  SetPhysical(v);
  OnPhysicalChange(v);
  return v >= maxPhysical;
}

void PhysicalMgr::AddPhysicalOne() {
  // Written before AddPhysical, which clears the time again if this point fills the energy.
  SetPhysicalTime(DateTime::Now().ToString());
  AddPhysical(1);
  SetTimer();
}

void PhysicalMgr::InitPysical() {
  if (std::exchange(isInit, true)) return;
  neddPhysicalTime = cf_const::needPhysicalTime;
  // Nothing runs while full; `isTime` stays false, so that the first spend starts a period.
  if (isFull()) return;
  isTime = true;
  const std::string stored = GetPhysicalTime();
  const std::optional<DateTime> start = DateTime::TryParse(stored);
  if (!start) {
    // Empty, or unreadable: a whole period starts now.
    SetPhysicalTime(DateTime::Now().ToString());
  } else {
    const Energy::CatchUp caught =
        Energy::Credit(GetPhysical(), maxPhysical, *start, DateTime::Now(), neddPhysicalTime);
    if (caught.energy != GetPhysical()) AddPhysical(caught.energy - GetPhysical());
    // When the credit fills the energy there is no start to store, and AddPhysical has already
    // emptied the time.
    if (caught.periodStart && !isFull()) SetPhysicalTime(caught.periodStart->ToString());
  }
  SetTimer();
}

void PhysicalMgr::SetTimer() {
  // Ends the earlier countdown first; two at once would each add energy.
  tweener.Kill();
  if (isFull()) {
    OnPhysicalTimeProgress(LanguageExtend::Localized("Language186"));
    return;
  }
  const int left =
      Energy::SecondsLeft(ReadTime(GetPhysicalTime()), DateTime::Now(), neddPhysicalTime);
  tweener = Tween::Value(left, 0, left, Owned([this](double value) {
                           OnPhysicalTimeProgress(
                               Util::Helper::FormatTimer(static_cast<int>(value), "mm:ss", false));
                         }))
                .SetEase(Ease::Linear)
                .SetId("ResurgenceTimer")
                .OnComplete(Owned([this] { AddPhysicalOne(); }));
}

void PhysicalMgr::OnUpdate(float) {
  // Developer keys; only a debug build reports keys at all.
  const Input& input = Input::Get();
  if (input.KeyPressed("P"))
    DeductionPhysical(1);
  else if (input.KeyPressed("O"))
    AddPhysicalOne();
}

REGISTER_COMPONENT(PhysicalMgr, Component, maxPhysical);
