/*
 * Sorts the arguments into a map of options, stopping with an error at the first one it cannot
 * place.
 */
#include "app/command_line.h"

#include "platform/log.h"

std::map<std::string, std::string> ParseCommandLine(int argc, char** argv,
                                                    const std::set<std::string>& withValue,
                                                    const std::set<std::string>& withoutValue) {
  std::map<std::string, std::string> options;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    // A value is taken as it stands: "--data-dir --help" makes "--help" the folder. An option
    // given twice keeps its last value.
    if (withoutValue.contains(name))
      options[name] = "";
    else if (!withValue.contains(name))
      throw platform::StartupError(fmt::format("Unknown option {}; see --help.", name));
    else if (++i == argc)
      throw platform::StartupError(fmt::format("The option {} needs a value.", name));
    else
      options[name] = argv[i];
  }
  return options;
}
