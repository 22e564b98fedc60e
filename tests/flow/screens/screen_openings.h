#pragma once

#include <functional>
#include <map>
#include <string>

/// How the game brings up each screen and dialog template, for the check that opens them all.
namespace ScreenOpenings {

/// A dialog, and the screen the game opens it over.
struct Dialog {
  std::string screen;
  std::function<void()> open;
  /// How long it takes to come to rest, in seconds.
  double settle = 1.5;
};

/// Every screen by template, each with the way the game goes there.
const std::map<std::string, std::function<void()>>& Screens();
/// Every dialog by template.
const std::map<std::string, Dialog>& Dialogs();
/// Templates that are never opened by themselves, each with the reason.
const std::map<std::string, std::string>& Pieces();

}  // namespace ScreenOpenings
