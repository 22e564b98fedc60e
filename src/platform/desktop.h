#pragma once

#include <string>
#include <vector>

namespace platform {

/// The clipboard and the link opener. A headless one only remembers what it was asked.
class Desktop {
 public:
  explicit Desktop(bool headless) : headless_(headless) {}

  /// Opens an http, https or mailto link and refuses any other.
  bool OpenLink(const std::string& url);
  void Copy(const std::string& text);

  const std::string& lastLink() const { return lastLink_; }
  const std::string& lastCopied() const { return lastCopied_; }

 private:
  bool headless_;
  std::string lastLink_;
  std::string lastCopied_;
  std::vector<int> openers_;
};

}  // namespace platform
