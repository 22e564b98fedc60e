#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// A program that the bench starts and listens to. It reports on a pipe that it finds as
/// descriptor `kReportDescriptor`, and shares no other descriptor of the bench's but the standard
/// ones. `program` is looked for on the path unless it names a folder.
class Child final {
 public:
  static constexpr int kReportDescriptor = 3;

  struct Options {
    std::string program;
    std::vector<std::string> arguments;
    /// NAME=value entries that replace the bench's own; a bare NAME takes it away.
    std::vector<std::string> environment;
    /// Where its standard error goes; empty: where the bench's goes.
    std::string errorFile;
  };

  struct End {
    /// As `waitpid` gives it.
    int status = 0;

    bool IsClean() const;
  };

  explicit Child(const Options& options);
  /// Stops it first when it still runs.
  ~Child();
  Child(const Child&) = delete;

  /// The next line that it reports, without its end; throws when it ends or takes longer than
  /// `seconds` first.
  std::string ReadLine(double seconds);
  /// The most memory that it has held so far, in megabytes: the high-water mark of its resident
  /// set. The figure that `wait4` gives would not do, as it keeps the bench's own across the start
  /// of the program.
  double PeakMegabytes() const;
  /// Asks it to quit, and after a grace period makes it.
  End Stop();
  End Wait();

 private:
  std::string name_;
  pid_t pid_ = -1;
  int report_ = -1;
  std::string buffered_;
};
