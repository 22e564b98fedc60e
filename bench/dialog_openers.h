#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {
class Node;
}

/// How the game opens a dialog: on which screen, and the call that opens it there with the data
/// that it shows. The call takes the template's path and returns the dialog's node.
struct DialogOpener {
  using Open = std::function<engine::Node&(const std::string& path)>;

  std::string screen = "MainScene";
  Open open;
};

/// By template path, each dialog that takes more than a plain open on the main menu. Without
/// `open`, it opens plainly on its screen.
const std::map<std::string, DialogOpener>& DialogOpeners();
