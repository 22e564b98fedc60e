/*
 * Reads the live scene to tell what a player could see and press. VisiblePart cuts a node down to
 * what the stage and its clipping ancestors leave, and both the texts and the touch points rest on
 * it. Reach asks the input system's hit test instead of trusting bounds, so a covered button
 * counts as out of reach. PointOf turns a path into one such point, and Look gathers everything in
 * one walk of the tree.
 */
#include "driver/inspect.h"

#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/scenes/scene_mgr.h"

namespace Inspect {
namespace {

/// Paths start at a screen, a dialog or a stand-in: the layers above them tell nobody anything.
std::string PathOf(const Node& node) {
  // Cuts off the layer and the slash after it: inside a layer "Root/Top", the node
  // "Root/Top/Shop/Buy" becomes "Shop/Buy". A root that is null is passed over.
  for (const Node* layer :
       {SceneMgr::tfMainRoot.get(), SceneMgr::tfTopRoot.get(), &Stage::Get().overlay()})
    if (layer && layer != &node && node.IsInside(*layer))
      return node.Path().substr(layer->Path().size() + 1);
  return node.Path();
}

Rect VisiblePart(const Node& node) {
  Rect visible = node.WorldBounds().Intersection(Stage::Get().root().rect());
  // Every clipping ancestor can shrink the rectangle further. An empty result means that nothing
  // of the node is left to see.
  for (const Node* above = node.parent(); above; above = above->parent())
    if (above->clips) visible = visible.Intersection(above->WorldBounds());
  return visible;
}

// The group's alpha and the text's own are multiplied: 0.5 times 0.01 gives 0.005, which is below
// the limit and counts as hidden.
bool IsShown(Text& text) {
  return !text.text.empty() && text.enabled() &&
         GroupState::Of(text.node()).alpha * text.color.a > 0.01f &&
         !VisiblePart(text.node()).IsEmpty();
}

// The stand-ins' cards and sheets on the overlay ask something of the player, so they count as
// dialogs; the banner strip beside them only shows.
bool AsksThePlayer(Node& node) {
  bool asks = false;
  node.Walk([&](Node& inner) { asks = asks || inner.Get<Touchable>(); });
  return asks;
}

bool IsDialog(Node& node) {
  const auto& showing = SceneMgr::showingDialogs;
  return node.Get<DialogBase>() ||
         (node.parent() == &Stage::Get().overlay() && AsksThePlayer(node)) ||
         std::any_of(showing.begin(), showing.end(),
                     [&](const Ref<Node>& open) { return open.get() == &node; });
}

int Whole(float pixels) { return static_cast<int>(std::lround(pixels)); }

}  // namespace

std::optional<Vec2> Reach(Node& node) {
  const Rect visible = VisiblePart(node);
  if (!node.IsLive() || visible.IsEmpty()) return std::nullopt;
  const Affine& toPixels = Stage::Get().worldToPixels();
  // Tries up to 16 spots, as fractions of the visible part and the middle first, so a partly
  // covered node is still found through a free one.
  for (const float y : {0.5f, 0.15f, 0.85f, 0.02f}) {
    for (const float x : {0.5f, 0.15f, 0.85f, 0.02f}) {
      const Vec2 exact = toPixels * visible.At({x, y});
      // Rounded before the hit test, so the test is made on the very pixel that is returned.
      const Vec2 point(Whole(exact.x), Whole(exact.y));
      const Touchable* pressed = Input::Get().HitTest(toPixels.Inverse() * point).press;
      // A hit on another node's control, even one lying inside this node, does not count.
      if (pressed && &pressed->node() == &node) return point;
    }
  }
  return std::nullopt;
}

Vec2 PointOf(const std::string& path) {
  std::vector<Vec2> points;
  Stage::Get().root().Walk([&](Node& node) {
    // The added slashes make whole names match: "play" fits "Menu/play" but not "Menu/replay". The
    // name test before it saves building most paths.
    if (!path.ends_with(node.name) || !("/" + node.Path()).ends_with("/" + path)) return;
    // Unreachable matches are left out, so two nodes with the same ending are ambiguous only if
    // both can be touched.
    if (const std::optional<Vec2> point = Reach(node)) points.push_back(*point);
  });
  if (points.size() != 1)
    throw std::invalid_argument(points.empty() ? "a finger cannot reach " + path
                                               : path + " is ambiguous");
  return points.front();
}

void Look(Json& answer) {
  Json::Array dialogs, buttons, texts;
  Stage::Get().root().Walk([&](Node& node) {
    if (!node.IsLive()) return;
    if (IsDialog(node)) dialogs.emplace_back(node.name);
    if (auto* text = node.Get<Text>(); text && IsShown(*text))
      texts.emplace_back(Json::Object{
          {"path", PathOf(node)}, {"text", text->text}, {"overflow", text->Overflows()}});
    const auto* control = node.Get<Touchable>();
    const std::optional<Vec2> point = control && control->IsTappable() ? Reach(node) : std::nullopt;
    if (!point) return;
    // Includes the hit padding and is not cut to the visible part, so it can be larger than what
    // is seen.
    const Vec2 size =
        Stage::Get().worldToPixels().Bounds(node.WorldBounds().Grown(control->hitPadding)).size();
    buttons.emplace_back(Json::Object{{"path", PathOf(node)},
                                      {"x", Whole(point->x)},
                                      {"y", Whole(point->y)},
                                      {"w", Whole(size.x)},
                                      {"h", Whole(size.y)}});
  });
  answer.Set("screen", SceneMgr::sCurSceneName)
      .Set("dialogs", dialogs)
      .Set("buttons", buttons)
      .Set("texts", texts);
}

}  // namespace Inspect
