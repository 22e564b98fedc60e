/*
 * Ties the two list members to their vectors and gives a new period its defaults.
 */
#include "data/models/challenge.h"

namespace DataCenter {

IChallenge::IChallenge() {
  DB_BIND_LIST(usedid, Usedid);
  DB_BIND_LIST(lvStar, LvStar);
  IChallenge::InitData();
}

void IChallenge::InitData() {
  cid = maxlv = newlv = chestid = posid = 0;
  bHellMode = bReceive = unlock = false;
  // Empties the vectors themselves, past their list wrappers.
  usedid = {};
  refTime = DateTime::Today().ToString();
  lvStar = {};
}

}  // namespace DataCenter
