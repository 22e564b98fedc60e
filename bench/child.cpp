/*
 * Starts a program with the write end of a pipe as its report descriptor, reads what it reports
 * line by line, and ends and reaps it. The constructor spawns it and then closes the bench's own
 * copy of the write end. Stop and Wait both reap the process and set `pid_` to -1, which tells the
 * destructor that nothing is left to stop. PeakMegabytes looks the process up by `pid_`, so it has
 * to come before either of them.
 */
#include "child.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

constexpr auto kGrace = std::chrono::seconds(5);

// Without a '=' the search gives npos and the whole entry is the name, so "LANG=C" and a bare
// "LANG" both name LANG.
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

/// The bench's environment with `changes` made.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) {
    const std::string name = NameOf(*entry);
    if (std::none_of(changes.begin(), changes.end(),
                     [&](const std::string& change) { return NameOf(change) == name; }))
      entries.emplace_back(*entry);
  }
  // A bare name has done its work above, where it kept the inherited entry out.
  for (const std::string& change : changes)
    if (change.find('=') != std::string::npos) entries.push_back(change);
  return entries;
}

// The pointers lead into `texts`, which must stay unchanged while they are in use. The null at the
// end marks where the list stops.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

bool Child::End::IsClean() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

Child::Child(const Options& options)
    : name_(options.program.substr(options.program.rfind('/') + 1)) {
  int channel[2];
  if (pipe2(channel, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  // Duplicating a descriptor onto itself would leave it to close at the start of the program.
  if (channel[1] == kReportDescriptor) {
    const int moved = fcntl(channel[1], F_DUPFD_CLOEXEC, kReportDescriptor + 1);
    close(channel[1]);
    channel[1] = moved;
  }
  report_ = channel[0];

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, channel[1], kReportDescriptor);
  if (!options.errorFile.empty())
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, options.errorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The actions run in the order in which they were added, so the pipe is already copied to the
  // report descriptor when all those above it are closed.
  posix_spawn_file_actions_addclosefrom_np(&actions, kReportDescriptor + 1);

  std::vector<std::string> arguments{options.program};
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
  std::vector<std::string> environment = EnvironmentWith(options.environment);
  const int failed = posix_spawnp(&pid_, options.program.c_str(), &actions, nullptr,
                                  Pointers(arguments).data(), Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // While this copy stayed open, ReadLine would never see the end of the pipe after the program
  // had ended.
  close(channel[1]);
  if (failed) {
    close(report_);
    throw std::runtime_error("cannot start " + options.program + ": " + std::strerror(failed));
  }
}

Child::~Child() {
  // As a process number, -1 would send the signal to every process that the bench may signal.
  if (pid_ > 0) Stop();
  close(report_);
}

std::string Child::ReadLine(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (buffered_.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{report_, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) == 0)
      throw std::runtime_error(name_ + " reported nothing in " + std::to_string(seconds) + " s");
    char chunk[4096];
    const ssize_t got = read(report_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw std::runtime_error(name_ + " ended before it reported");
    buffered_.append(chunk, size_t(got));
  }
  const size_t end = buffered_.find('\n');
  std::string line = buffered_.substr(0, end);
  // What came after the line stays for the next call: from "a\nb" it returns "a" and keeps "b".
  buffered_.erase(0, end + 1);
  return line;
}

// The kernel gives the figure in kB, so 204800 becomes 200.
double Child::PeakMegabytes() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  throw std::runtime_error(name_ + " has no memory to measure");
}

Child::End Child::Stop() {
  kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + kGrace;
  End end;
  while (waitpid(pid_, &end.status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      // SIGKILL cannot be caught or ignored, so a wait without a deadline will do.
      return Wait();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  pid_ = -1;
  return end;
}

Child::End Child::Wait() {
  End end;
  while (waitpid(pid_, &end.status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  return end;
}
