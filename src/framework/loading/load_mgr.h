#pragma once

#include <optional>

#include "engine/draw/sprite.h"
#include "framework/prelude.h"
#include "platform/json_record.h"

/// Packaged resources by their path without extension. A downloaded text wins over a packaged one.
class LoadMgr {
 public:
  /// A copy of a template under `parent`; none, and a recorded error, when there is no template.
  static Node* LoadRes(const std::string& sFile, AnyNode parent);
  /// A missing sprite is recorded as an error; Sprite::Find only asks.
  static Sprite LoadSprite(const std::string& s_file) { return Sprite::Load(s_file); }

  /// `type` is the downloaded file's extension.
  static std::optional<std::string> LoadText(const std::string& sFile, const std::string& type);

  /// None without a file. Only the declared type is ever built, and a downloaded copy that does
  /// not read as one gives way to the packaged copy.
  template <class T>
  static std::optional<T> LoadJson(const std::string& s_file) {
    std::optional<T> value;
    ReadJson(s_file, [&](const Json& json) { value = FromJson<T>(json); });
    return value;
  }
  /// Ignores downloaded copies.
  template <class T>
  static std::optional<T> LoadPackagedJson(const std::string& s_file) {
    std::optional<T> value;
    ReadPackagedJson(s_file, [&](const Json& json) { value = FromJson<T>(json); });
    return value;
  }
  /// For readers of their own: `read` throws JsonError to refuse a copy.
  static void ReadJson(const std::string& s_file, const std::function<void(const Json&)>& read);

  /// An atlas is a folder of sprites.
  static void LoadAtlas(const std::string& path);
  static Sprite LoadAtlasSprite(const std::string& path, const std::string& name);
  static void DeleteAtlas(const std::string& path);
  /// How many atlases are held: a screen that leaves lets go of its own.
  static size_t AtlasCount();

 private:
  static void ReadPackagedJson(const std::string& s_file,
                               const std::function<void(const Json&)>& read);
};
