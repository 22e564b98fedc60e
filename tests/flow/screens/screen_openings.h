#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

/// How the game brings up each screen and dialog template, for the check that opens them all.
namespace ScreenOpenings {

/// A dialog, and the screen template that the game opens it over.
struct Dialog {
  std::string screen;
  std::function<void()> open;
  /// How long it takes to come to rest, in seconds.
  double settle = 1.5;
  /// Controls to tap in turn once it has, each showing texts of its own.
  std::vector<std::string> taps = {};
};

/// A screen, and the way the game goes there from the menu; none for the one that the start shows.
struct Screen {
  std::string scene;
  std::function<void()> go;
};

/// Every screen by template, and the templates that show only in a state of a screen.
const std::map<std::string, Screen>& Screens();
/// Every dialog by template; a state that the shipped settings never show has an entry of its
/// own, the template's name followed by a space and what sets that state apart.
const std::map<std::string, Dialog>& Dialogs();
/// Templates that are never opened by themselves, each with the reason.
const std::map<std::string, std::string>& Pieces();

}  // namespace ScreenOpenings
