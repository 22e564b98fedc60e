/*
 * Looks up a game's tickets, falling back to the configured start without storing it.
 */
#include "data/models/small_models.h"

#include "data/config/const_tables.h"

namespace DataCenter {

int AmusementPark::GetTickets(const std::string& key) {
  const int* found = tickets.Find(key);
  return found ? *found : cf_const::parkGameCount;
}

}  // namespace DataCenter
