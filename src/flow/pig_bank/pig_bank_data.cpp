/*
 * Reads and writes the bank through the player's profile, with each change of the gold passing the
 * clamp in SetPigBankGold.
 */
#include "flow/pig_bank/pig_bank_data.h"

#include <algorithm>

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/user.h"

PigBankData& PigBankData::I() {
  static PigBankData instance;
  return instance;
}

int PigBankData::nowGold() const { return DB::User->PigGold(); }

void PigBankData::SetPigBankGold(int n) {
  // The inner max keeps the upper bound from dropping below 0, since std::clamp needs ordered
  // bounds.
  DB::User->SetPigGold(std::clamp(n, 0, std::max(cf_const::maxPigReward, 0)));
}

int PigBankData::AddPigBankGold(platform::Random& random) {
  const int value = 10 * random.Range(10, 12);
  SetPigBankGold(nowGold() + value);
  // With a cap of 5000 and 4950 in the bank, a deposit of 110 stores 5000 and still returns 110.
  return value;
}

void PigBankData::InitPigBankPremiums(platform::Random& random) {
  SetPigBankGold(0);
  DB::User->SetPigPremiums(100 * random.Range(1, 7));
}

bool PigBankData::IsCanBuy() const { return nowGold() >= cf_const::minPigReward; }
