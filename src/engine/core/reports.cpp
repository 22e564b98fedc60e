/*
 * Keeps named callbacks in one map for the whole run and calls them on request.
 */
#include "engine/core/reports.h"

#include <map>
#include <stdexcept>

#include "platform/json.h"

namespace engine::Reports {
namespace {

struct Entry {
  AnyRef owner;
  Report report;
};

std::map<std::string, Entry>& All() {
  static std::map<std::string, Entry> reports;
  return reports;
}

}  // namespace

void Set(const std::string& name, AnyRef owner, Report report) {
  All()[name] = {owner, std::move(report)};
}

platform::Json Get(const std::string& name) {
  const auto found = All().find(name);
  // An owner that was empty from the start never counts as gone, so its report lasts until it is
  // replaced.
  if (found == All().end() || found->second.owner.IsGone() || !found->second.report)
    throw std::invalid_argument("the game shows no " + name);
  return found->second.report();
}

}  // namespace engine::Reports
