#pragma once

#include <string>

namespace Global {

/// The feedback mail to `address` about this device and the player `uid`, as a mailto link
/// whose subject and body are escaped whole: no character of them can add a field or end the text.
std::string FeedbackLink(const std::string& address, const std::string& uid);

}  // namespace Global
