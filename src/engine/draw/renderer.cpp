#include "engine/draw/renderer.h"

#include <SDL.h>

#include <array>
#include <cstring>

#include "engine/draw/graphic.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "platform/log.h"

namespace engine {
namespace {

static_assert(sizeof(Renderer::Vertex) == sizeof(SDL_Vertex));

// A graphic may draw well beyond its rectangle, as particles do; only what is far off is skipped.
constexpr float kCullMargin = 700;
constexpr int kNodesAhead = 4;

uint8_t ToByte(float value) {
  // Never negative, so adding a half rounds; lround would be a call for every colour drawn.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

bool Renderer::Build(Stage& stage) {
  std::swap(frame_, previous_);
  frame_.vertices.clear();
  frame_.batches.clear();
  const Affine& toPixels = stage.worldToPixels();
  mesh_.windowDensity_ = toPixels.xAxis.x;
  textures_.BeginFrame(mesh_.windowDensity_);
  AddNode(stage.root(), {}, toPixels, {}, toPixels.Bounds(stage.root().rect()));
  frame_.textureRevision = textures_.revision();
  return frame_.textureRevision != previous_.textureRevision ||
         frame_.batches != previous_.batches ||
         (!frame_.vertices.empty() && std::memcmp(frame_.vertices.data(), previous_.vertices.data(),
                                                  frame_.vertices.size() * sizeof(Vertex)) != 0);
}

void Renderer::AddNode(Node& node, const Rect& parentRect, const Affine& parentToPixels,
                       const GroupState& above, Rect clip) {
  if (!node.active()) return;
  const Affine toPixels = parentToPixels * node.TransformIn(parentRect);
  const Rect rect = node.RectIn(parentRect);
  const GroupState state = above.Below(node);
  if (node.clips) clip = clip.Intersection(toPixels.Bounds(rect));
  if (clip.IsEmpty() || !toPixels.IsInvertible()) return;

  Graphic* graphic = node.graphic();
  if (graphic && graphic->enabled() && state.alpha * graphic->color.a > 0 &&
      !clip.Intersection(toPixels.Bounds(rect.Grown({kCullMargin, kCullMargin}))).IsEmpty()) {
    mesh_.quads.clear();
    mesh_.density_ = toPixels.yAxis.Length();
    // Not Guarded: that would read every node's name, which lies apart from what drawing reads.
    try {
      graphic->Draw(mesh_, rect);
      graphic->effect(mesh_);
    } catch (const std::exception& error) {
      platform::RecordError(node.name + ": " + error.what());
    }
    AddMesh(toPixels, state.alpha, graphic->additive, clip);
  }
  // Nodes and their graphics lie apart in memory, and waiting for each in turn would take most of
  // the time: the next few are asked for while this one is drawn.
  const auto prefetchNode = [&](int i) {
    if (i < node.childCount()) __builtin_prefetch(&node.Child(i));
  };
  for (int i = 0; i < kNodesAhead; ++i) prefetchNode(i);
  for (int i = 0; i < node.childCount(); ++i) {
    prefetchNode(i + kNodesAhead);
    if (i + 1 < node.childCount()) __builtin_prefetch(node.Child(i + 1).graphic());
    AddNode(node.Child(i), rect, toPixels, state, clip);
  }
}

void Renderer::AddMesh(const Affine& toPixels, float alpha, bool additive, const Rect& clip) {
  Color lastColor{-1, -1, -1, -1};
  std::array<uint8_t, 4> bytes{};
  for (const Mesh::Quad& quad : mesh_.quads) {
    std::vector<Batch>& batches = frame_.batches;
    if (batches.empty() || batches.back().texture != quad.texture || batches.back().clip != clip)
      batches.push_back({quad.texture, clip, static_cast<int>(frame_.vertices.size()), 0});
    batches.back().vertexCount += 4;

    Vec2 nudge;
    if (quad.snapToPixels && toPixels.xAxis.y == 0) {
      // The bias keeps a glyph and its outline from rounding an exact half in different ways.
      const Vec2 first = toPixels * quad.corners[0].position;
      nudge = Vec2(std::floor(first.x + 0.507f), std::floor(first.y + 0.507f)) - first;
    }
    for (const Mesh::Vertex& corner : quad.corners) {
      // The corners of a mesh mostly share one colour, which is converted once.
      if (corner.color != lastColor) {
        lastColor = corner.color;
        const float a = std::min(lastColor.a * alpha, 1.0f);
        // With premultiplied colour, light that covers nothing needs no blend mode of its own.
        bytes = {ToByte(lastColor.r * a), ToByte(lastColor.g * a), ToByte(lastColor.b * a),
                 ToByte(additive ? 0 : a)};
      }
      Vertex& vertex = frame_.vertices.emplace_back();
      vertex.position = toPixels * corner.position + nudge;
      std::memcpy(vertex.color, bytes.data(), bytes.size());
      vertex.uv = corner.uv;
    }
  }
}

void Renderer::Draw() {
  while (indices_.size() / 6 < frame_.vertices.size() / 4) {
    const int first = static_cast<int>(indices_.size() / 6 * 4);
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
  }
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawColor(target_, 0x0c, 0x20, 0x38, 0xff);
  SDL_RenderClear(target_);
  for (const Batch& batch : frame_.batches) {
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    const SDL_Rect clip{whole(batch.clip.min.x), whole(batch.clip.min.y), whole(batch.clip.width()),
                        whole(batch.clip.height())};
    SDL_RenderSetClipRect(target_, &clip);
    SDL_RenderGeometry(target_, batch.texture,
                       reinterpret_cast<const SDL_Vertex*>(&frame_.vertices[batch.firstVertex]),
                       batch.vertexCount, indices_.data(), batch.vertexCount / 4 * 6);
  }
}

void Renderer::Present() { SDL_RenderPresent(target_); }

}  // namespace engine
