/*
 * Turns values into console text in two layers. The Text functions and ObjectMessage build strings
 * from ValueToString, Title and Message, and the Log functions hand the finished string to _log in
 * one call, so a dump goes out in one piece. The templates are defined below the class because
 * callers instantiate them with their own types. Record fields are reached through
 * platform::ForEachField, and values without a plain form go through platform::ToJson. The
 * stopwatch is independent of the logging.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "platform/json_record.h"
#include "platform/reflect.h"

/// A developer's logger: coloured, bold or italic lines in the console's markup, framed titles and
/// dumps of lists, maps and records. It writes past the log switch, straight to the console; no
/// shipped code calls it.
class MDebug final {
 public:
  enum class Color { green, black, blue, cyan, white, yellow, red };

  static std::string Message(const std::string& message, Color color = Color::green,
                             bool bold = false, bool italic = false);
  static std::string Title(const std::string& title, int level = 0, Color color = Color::green);
  static std::string Space(int number) { return std::string(std::max(number, 0), ' '); }
  /// `character` is not used: always "=".
  static std::string Character(int number, const std::string& character = "=");
  /// Numbers, texts and flags as they are; anything else as JSON.
  template <class T>
  static std::string ValueToString(const T& value);
  /// Each field of a record on its own line.
  template <class T>
  static std::string ObjectMessage(const T& content);

  static void _log(const std::string& message, bool error = false);
  static void Log(const std::string& message, Color color = Color::green) {
    _log(Message(message, color));
  }
  static void LogBold(const std::string& m, Color c = Color::green) { _log(Message(m, c, true)); }
  static void LogItalic(const std::string& m, Color c = Color::green) {
    _log(Message(m, c, false, true));
  }
  static void LogBoldItalic(const std::string& m, Color c = Color::green) {
    _log(Message(m, c, true, true));
  }
  static void LogWarning(const std::string& message) { _log(Message(message, Color::yellow)); }
  // Carries no colour markup; the prefix that _log adds marks it instead.
  static void LogError(const std::string& message) { _log(message, true); }
  static void LogTitle(const std::string&, int = 0, Color = Color::green) {}
  template <class T>
  static void LogObject(const T& content, Color color = Color::green) {
    _log(Message(Name<T>(), color, true) + "\n" + ObjectMessage(content));
  }
  template <class T>
  static void LogObjects(const std::vector<T>& content);
  template <class T>
  static void LogList(const std::vector<T>& content, const std::string& title = "");
  template <class T>
  static void LogLine(const std::vector<T>& content, const std::string& title = "");
  template <class T>
  static void LogArray(const std::vector<T>& content);
  template <class T>
  static void LogList2(const std::vector<std::vector<T>>& content);
  template <class K, class V>
  static void LogDict(const std::map<K, V>& content);

  /// Starts the stopwatch, or goes on after WatchEnd.
  static void WatchStart();
  // Discards the counted time and starts from zero, even while the stopwatch is running.
  static void WatchRStart();
  /// Stops it and gives the whole milliseconds it has counted.
  static int64_t WatchEnd();

  /// The dumps, as they are written.
  template <class T>
  static std::string ArrayText(const std::vector<T>& content);
  template <class T>
  static std::string LineText(const std::vector<T>& content, const std::string& title = "");
  template <class T>
  static std::string ListText(const std::vector<T>& content, const std::string& title = "");

 private:
  // The type's name as the engine reports it, for the titles of the dumps.
  template <class T>
  static std::string Name() {
    return engine::TypeName(typeid(T));
  }
  static std::string End() { return Title("End", 0, Color::green); }
};

template <class T>
std::string MDebug::ValueToString(const T& value) {
  // The order of the branches matters: bool is arithmetic too, so testing it later would print
  // "true" instead of "True". Texts are returned directly, without the quotes that JSON would add.
  if constexpr (std::is_same_v<T, std::string>)
    return value;
  else if constexpr (std::is_same_v<T, bool>)
    return value ? "True" : "False";
  else if constexpr (std::is_arithmetic_v<T>)
    return fmt::format("{}", value);
  else
    return platform::ToJson(value).Dump();
}

template <class T>
std::string MDebug::ObjectMessage(const T& content) {
  std::string text;
  // Only the name is coloured and bold; the value follows plain, so a field hp of 5 reads "hp : 5"
  // after four spaces once the markup is rendered.
  platform::ForEachField(content, [&](const char* name, const auto& value) {
    text += Space(4) + Message(std::string(name) + " : ", Color::green, true) +
            ValueToString(value) + "\n";
  });
  return text;
}

template <class T>
void MDebug::LogObjects(const std::vector<T>& content) {
  if (content.empty()) return;
  std::string text = Title(Name<T>() + " List") + "\n";
  // Each record gets a level 1 title ending in its index, with its fields beneath. ObjectMessage
  // already ends its lines, so the extra line break leaves a blank line between records.
  for (size_t i = 0; i < content.size(); ++i)
    text += Title(Name<T>() + "_" + std::to_string(i), 1) + "\n" + ObjectMessage(content[i]) + "\n";
  _log(text + End());
}

template <class T>
std::string MDebug::ListText(const std::vector<T>& content, const std::string& title) {
  // An empty list yields a yellow title without an End line, and the given title is not used.
  // LogList still prints this, while the other dumps stay silent when empty.
  if (content.empty()) return Title(Name<T>() + " List", 0, Color::yellow) + "\n\n";
  std::string text = Title(title.empty() ? Name<T>() + " List" : title) + "\n\n";
  // Unlike the other dumps, every element but a text is written as JSON.
  for (size_t i = 0; i < content.size(); ++i) {
    if constexpr (std::is_same_v<T, std::string>)
      text += std::to_string(i) + "==>" + content[i] + "\n";
    else
      text += std::to_string(i) + "==>" + platform::ToJson(content[i]).Dump() + "\n";
  }
  return text + End();
}

template <class T>
void MDebug::LogList(const std::vector<T>& content, const std::string& title) {
  _log(ListText(content, title));
}

template <class T>
std::string MDebug::LineText(const std::vector<T>& content, const std::string& title) {
  std::string text = Title(title.empty() ? Name<T>() + " List" : title) + "\n";
  // The items share one line and each is followed by a comma, the last included: 1, 2 and 3 give
  // "1,2,3,".
  for (const T& item : content) text += ValueToString(item) + ",";
  return text + "\n" + End();
}

template <class T>
void MDebug::LogLine(const std::vector<T>& content, const std::string& title) {
  // LineText itself still frames an empty list with a title and End; only the logging is skipped.
  if (!content.empty()) _log(LineText(content, title));
}

template <class T>
std::string MDebug::ArrayText(const std::vector<T>& content) {
  std::string text = Title(Name<T>() + " List") + "\n";
  // One numbered line per element, so {7, 9} gives "0==>7" and "1==>9".
  for (size_t i = 0; i < content.size(); ++i)
    text += std::to_string(i) + "==>" + ValueToString(content[i]) + "\n";
  return text + End();
}

template <class T>
void MDebug::LogArray(const std::vector<T>& content) {
  if (!content.empty()) _log(ArrayText(content));
}

template <class T>
void MDebug::LogList2(const std::vector<std::vector<T>>& content) {
  if (content.empty()) return;
  // The title names the inner element type. An empty row leaves no line but still takes up a row
  // number: {{5, 6}, {}, {7}} gives "0,0==>5", "0,1==>6" and "2,0==>7".
  std::string text = Title(Name<T>() + " List") + "\n";
  for (size_t i = 0; i < content.size(); ++i)
    for (size_t j = 0; j < content[i].size(); ++j)
      text += fmt::format("{},{}==>{}\n", i, j, ValueToString(content[i][j]));
  _log(text + End());
}

template <class K, class V>
void MDebug::LogDict(const std::map<K, V>& content) {
  if (content.empty()) return;
  // Only the value type is named in the title. The lines follow the map's key order, not the order
  // of insertion.
  std::string text = Title(Name<V>() + " Dict") + "\n\n";
  for (const auto& [key, value] : content)
    text += ValueToString(key) + "==>" + ValueToString(value) + "\n";
  _log(text + End());
}
