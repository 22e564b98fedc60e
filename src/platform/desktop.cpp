#include "platform/desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log.h"

namespace platform {

bool Desktop::OpenLink(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:"))
    return false;
  lastLink_ = url;
  if (headless_) return true;

  std::erase_if(openers_, [](int process) { return waitpid(process, nullptr, WNOHANG) != 0; });
  // The link is one argument of a program that is started directly: no shell ever reads it.
  std::string program = "xdg-open";
  char* const arguments[] = {program.data(), lastLink_.data(), nullptr};
  pid_t process = 0;
  if (posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    Log::Warning("Cannot open links: xdg-open is not installed.");
    return false;
  }
  openers_.push_back(process);
  return true;
}

void Desktop::Copy(const std::string& text) {
  lastCopied_ = text;
  if (!headless_) SDL_SetClipboardText(text.c_str());
}

}  // namespace platform
