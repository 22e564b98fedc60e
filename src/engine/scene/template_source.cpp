#include "engine/scene/template_source.h"

#include <map>

#include "platform/device.h"
#include "platform/resources.h"

namespace engine {
namespace {

using platform::Json;
using platform::JsonError;

constexpr int kMaxNesting = 32;

/// "$name" alone becomes the argument's value; "${name}" inside a text becomes its text.
Json Substitute(const Json& value, const Json& args) {
  Json result = value;
  if (value.IsArray()) {
    for (Json& item : result.EditArray()) item = Substitute(item, args);
  } else if (value.IsObject()) {
    for (auto& member : result.EditObject()) member.second = Substitute(member.second, args);
  } else if (value.IsString()) {
    std::string text = value.AsString();
    for (const auto& [name, arg] : args.AsObject()) {
      if (text == "$" + name) return arg;
      const size_t at = text.find("${" + name + "}");
      if (at != std::string::npos)
        text.replace(at, name.size() + 3, arg.IsString() ? arg.AsString() : arg.Dump());
    }
    result = text;
  }
  return result;
}

/// Objects merge member by member and anything else replaces. A null is kept, since it must also
/// hide what a piece further down gives.
void Merge(Json& base, const Json& overrides) {
  if (!base.IsObject() || !overrides.IsObject()) {
    base = overrides;
    return;
  }
  for (const auto& [key, value] : overrides.AsObject()) Merge(base.EditObject()[key], value);
}

/// Children that the piece does not have at its top go into the child that it names as its slot.
void MergeChildren(Json& piece, const Json& children) {
  const Json slot = piece["slot"];
  for (const auto& [name, child] : children.AsObject()) {
    Json change = Json().Set("children", Json::Object{{name, child}});
    if (slot.IsString() && !piece["children"].Has(name))
      change = Json().Set("children", Json::Object{{slot.AsString(), change}});
    Merge(piece, change);
  }
}

Json UsePiece(const Json& node, int depth) {
  if (depth > kMaxNesting) throw JsonError("a piece uses itself");
  if (!node.Has("use")) return node;
  Json piece = PackagedJson(node["use"].AsString());
  Json args = piece.Has("args") ? piece["args"] : Json::Object();
  piece.EditObject().erase("args");
  Json overrides = Json::Object();
  for (const auto& [key, value] : node.AsObject())
    if (key != "use" && key != "children") (args.Has(key) ? args : overrides).Set(key, value);
  piece = UsePiece(Substitute(piece, args), depth + 1);
  Merge(piece, overrides);
  if (node.Has("children")) MergeChildren(piece, node["children"]);
  return piece;
}

Json Expand(const Json& node, int depth) {
  Json expanded = UsePiece(node, depth);
  expanded.EditObject().erase("slot");
  if (Json* children = expanded.EditObject().Find("children")) {
    for (auto& [name, child] : children->EditObject()) {
      try {
        if (!child.IsNull()) child = Expand(child, depth + 1);
      } catch (const JsonError& error) {
        throw JsonError(name + ": " + error.what());
      }
    }
  }
  return expanded;
}

}  // namespace

const Json& PackagedJson(const std::string& path) {
  static std::map<std::string, Json> files;
  if (const auto found = files.find(path); found != files.end()) return found->second;
  const auto text = platform::Device::Get().resources().Read(path + ".json");
  if (!text) throw JsonError("there is no " + path + ".json");
  try {
    return files.emplace(path, Json::Parse(*text)).first->second;
  } catch (const JsonError& error) {
    throw JsonError(path + ".json: " + error.what());
  }
}

Json ExpandPieces(const Json& node) {
  // A piece that is built on its own takes the defaults of its arguments.
  if (!node.Has("args")) return Expand(node, 0);
  Json piece = Substitute(node, node["args"]);
  piece.EditObject().erase("args");
  return Expand(piece, 0);
}

}  // namespace engine
