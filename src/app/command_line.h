#pragma once

#include <map>
#include <set>
#include <string>

/// Options by name; one without a value maps to "". Throws StartupError on anything unknown.
std::map<std::string, std::string> ParseCommandLine(int argc, char** argv,
                                                    const std::set<std::string>& withValue,
                                                    const std::set<std::string>& withoutValue);
