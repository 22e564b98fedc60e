/*
 * Builds a detached node tree from a JSON description. The builder first creates all nodes and
 * components, then reads the component fields, whose references are resolved by NodeBinder, then
 * sizes images and lets each component check itself. A fault in a single property or field is
 * recorded with its place, and the building goes on. Descriptions loaded by path are expanded once
 * and kept. Hooks wait until Instantiate, or another caller of Adopt, puts the tree under a live
 * parent.
 */
#include "engine/scene/template.h"

#include <cctype>
#include <map>

#include "engine/draw/image.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template_source.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace engine {
namespace {

using platform::Json;
using platform::JsonError;

/// The two anchors, as a rectangle in fractions of the parent.
Rect ReadAnchors(const Json& json) {
  static const std::map<std::string, Rect> kNamed = {
      {"center", {{0.5, 0.5}, {0.5, 0.5}}}, {"top", {{0.5, 1}, {0.5, 1}}},
      {"bottom", {{0.5, 0}, {0.5, 0}}},     {"left", {{0, 0.5}, {0, 0.5}}},
      {"right", {{1, 0.5}, {1, 0.5}}},      {"top-left", {{0, 1}, {0, 1}}},
      {"top-right", {{1, 1}, {1, 1}}},      {"bottom-left", {{0, 0}, {0, 0}}},
      {"bottom-right", {{1, 0}, {1, 0}}},   {"fill", {{0, 0}, {1, 1}}}};
  if (json.IsString()) {
    const auto named = kNamed.find(json.AsString());
    if (named == kNamed.end()) throw JsonError("unknown place " + json.AsString());
    return named->second;
  }
  const Vec2 min = Vec2::FromJson(json);
  // Two numbers put both anchors on one point. Four give the lower left and upper right: [0, 1, 1,
  // 1] stretches along the parent's top edge.
  if (json.AsArray().size() == 2) return {min, min};
  return {min, {json.At(2).AsFloat(), json.At(3).AsFloat()}};
}

void ReadMargin(Node& node, const Json& json) {
  // One number serves all sides; otherwise the order is left, top, right, bottom.
  const auto side = [&](int i) { return (json.IsNumber() ? json : json.At(i)).AsFloat(); };
  const Vec2 low(side(0), side(3));
  const Vec2 high(side(2), side(1));
  node.FillParent();
  // For [10, 20, 30, 40] and a centred pivot, sizeDelta is (-40, -60) and the x position is 10 -
  // 20 = -10. In a parent 720 wide with a centred pivot, the node spans -350 to 330, which is 10
  // in from the left and 30 from the right.
  node.sizeDelta = -(low + high);
  node.anchoredPosition = low + node.sizeDelta * node.pivot;
}

// The pivot accepts the same named places as the anchors, so "top" means (0.5, 1). "children" is
// handled by BuildNode, and "note" is allowed but has no effect.
void ReadProperty(Node& node, const std::string& key, const Json& value) {
  if (key == "pos")
    node.anchoredPosition = Vec2::FromJson(value);
  else if (key == "size")
    node.sizeDelta = Vec2::FromJson(value);
  else if (key == "scale")
    node.scale = Vec2::FromJson(value);
  else if (key == "rotation")
    node.rotation = value.AsFloat();
  else if (key == "pivot")
    node.pivot = ReadAnchors(value).min;
  else if (key == "active")
    node.SetActive(value.AsBool());
  else if (key == "clips")
    node.clips = value.AsBool();
  else if (key == "tag")
    node.tag = value.AsString();
  else if (key == "margin")
    ReadMargin(node, value);
  else if (key == "anchor") {
    const Rect anchors = ReadAnchors(value);
    node.anchorMin = anchors.min;
    node.anchorMax = anchors.max;
  } else if (key != "children" && key != "note")
    throw JsonError("unknown property");
}

/// The one node of that name nearest below `scope`, if any.
Node* FindBelow(const Node& scope, std::string_view name) {
  // Searches one level at a time. Two matches on the same level are an error, but a nearer match
  // hides any deeper one.
  for (std::vector<Node*> level = scope.Children(); !level.empty();) {
    std::vector<Node*> next;
    Node* found = nullptr;
    for (Node* node : level) {
      if (node->name == name && std::exchange(found, node))
        throw JsonError(fmt::format("more than one node is named {}", name));
      for (Node* child : node->Children()) next.push_back(child);
    }
    if (found) return found;
    level = std::move(next);
  }
  return nullptr;
}

class NodeBinder final : public Binder {
 public:
  explicit NodeBinder(Node& node) : node_(node) {}

  Node& FindNode(std::string_view path) const override {
    // A path such as "../Title" is taken from this node exactly, without a search.
    if (path.starts_with('.')) return node_.At(path);
    const std::string_view first = path.substr(0, path.find('/'));
    // The search starts below the node and widens by one ancestor at a time. Only the first name
    // is searched for: for "Panel/Title" the nearest Panel is found, and "Title" must then be its
    // direct child. For "Panel" alone the rest is empty, which At resolves to the found node.
    for (const Node* scope = &node_; scope; scope = scope->parent())
      if (Node* found = FindBelow(*scope, first))
        return found->At(path.substr(std::min(path.size(), first.size() + 1)));
    throw JsonError(fmt::format("there is no node {}", path));
  }

  WiredHandler FindHandler(std::string_view name) const override {
    const size_t colon = name.find(':');
    // "Panel:Close" starts at the node Panel and looks for "Close" there, then on its ancestors.
    // Without a colon, npos + 1 wraps to 0, so the whole text is the handler's name and the search
    // starts at this node.
    const Node* start = colon == std::string_view::npos ? &node_ : &FindNode(name.substr(0, colon));
    for (const Node* scope = start; scope; scope = scope->parent())
      for (const auto& component : scope->components())
        for (const Members::Handler& handler : Members::Of(*component).handlers)
          if (handler.name == name.substr(colon + 1)) return {*component, handler.call};
    throw JsonError(fmt::format("there is no handler {}", name));
  }

 private:
  Node& node_;
};

}  // namespace

class TemplateBuilder {
 public:
  explicit TemplateBuilder(std::string file) : file_(std::move(file)) {}

  std::unique_ptr<Node> Build(const Json& expanded) {
    // "shop/Item" names the root "Item"; without a slash the whole name is used.
    auto root = std::make_unique<Node>(file_.substr(file_.rfind('/') + 1));
    BuildNode(*root, expanded);
    // References may point anywhere in the tree, so fields wait until all of it exists.
    for (const auto& [component, fields] : components_) ReadFields(*component, *fields);
    // Waits for the fields, because a sprite is one of the things that they may set.
    for (Node* node : unsized_)
      if (auto* image = node->Get<Image>(); image && image->sprite) image->SetNativeSize();
    for (const auto& entry : components_)
      Checked(entry.first->node(), TypeName(typeid(*entry.first)),
              [&] { entry.first->CheckTemplate(); });
    return root;
  }

 private:
  template <class F>
  void Checked(const Node& node, std::string_view what, F&& step) {
    // Catching here confines a failure to one step, so a single build can report several mistakes.
    try {
      step();
    } catch (const std::exception& error) {
      platform::RecordError(
          fmt::format("{}.json: {}: {}: {}", file_, node.Path(), what, error.what()));
    }
  }

  void BuildNode(Node& node, const Json& description) {
    for (const auto& member : description.AsObject()) {
      const auto& key = member.first;
      const auto& value = member.second;
      // A null counts as if the key were absent.
      if (value.IsNull()) continue;
      Checked(node, key, [&] {
        // An upper-case first letter marks a component class, anything else a property of the
        // node. The component is attached now, but its JSON is only remembered, since its fields
        // are read later.
        if (std::isupper(static_cast<unsigned char>(key[0])))
          components_.emplace_back(&node.Attach(ComponentType::Named(key).create()), &value);
        else
          ReadProperty(node, key, value);
      });
    }
    // Without a size or margin, a stretched node spans its anchors exactly instead of adding the
    // default 100 by 100. With equal anchors the node is noted for its image's native size, and
    // keeps the default if it has no sprite.
    if (description["size"].IsNull() && description["margin"].IsNull()) {
      if (node.anchorMin == node.anchorMax)
        unsized_.push_back(&node);
      else
        node.sizeDelta = {};
    }
    if (description["children"].IsNull()) return;
    for (const auto& [name, child] : description["children"].AsObject())
      if (!child.IsNull()) BuildNode(node.AddChild(name), child);
  }

  void ReadFields(Component& component, const Json& fields) {
    // This outer check catches what fails before any one field is reached, such as an unregistered
    // base class or JSON that is not an object.
    Checked(component.node(), "fields", [&] {
      const Members members = Members::Of(component);
      for (const auto& member : fields.AsObject())
        if (!member.second.IsNull())
          Checked(component.node(), member.first,
                  [&] { ReadField(component, members, member.first, member.second); });
    });
  }

  static void ReadField(Component& component, const Members& members, const std::string& name,
                        const Json& value) {
    // Handled by name for every component, because Members::Of stops short of Component itself.
    if (name == "enabled") return component.SetEnabled(value.AsBool());
    // The first match wins, so a derived class's field hides a base's field of the same name.
    for (const Members::Field& field : members.fields)
      if (field.name == name) return field.read(field.value, value, NodeBinder(component.node()));
    throw JsonError(TypeName(typeid(component)) + " has no such field");
  }

  std::string file_;
  // Points into the JSON passed to Build, which must outlive the reading of the fields.
  std::vector<std::pair<Component*, const Json*>> components_;
  std::vector<Node*> unsized_;
};

bool HasTemplate(const std::string& path) {
  return platform::Device::Get().resources().Has(path + ".json");
}

std::unique_ptr<Node> BuildTemplate(const std::string& path) {
  static std::map<std::string, Json> expanded;
  if (!expanded.contains(path)) {
    const Json& source = PackagedJson(path);
    try {
      // If the expansion throws, nothing is stored, and the next call tries again.
      expanded.emplace(path, ExpandPieces(source));
    } catch (const JsonError& error) {
      throw JsonError(path + ".json: " + error.what());
    }
  }
  return TemplateBuilder(path).Build(expanded.at(path));
}

std::unique_ptr<Node> BuildTemplate(const std::string& name, const Json& description) {
  // The expanded JSON is a temporary that lives until the end of this statement, long enough for
  // the pointers that Build keeps.
  return TemplateBuilder(name).Build(ExpandPieces(description));
}

Node& Instantiate(const std::string& path, AnyNode parent) {
  return parent->Adopt(BuildTemplate(path));
}

}  // namespace engine
