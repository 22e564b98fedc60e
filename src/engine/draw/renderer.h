#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/mesh.h"
#include "engine/draw/texture_cache.h"

namespace engine {

class Node;
class Stage;
struct GroupState;

/// Turns the stage into batches of quads. A frame is built from scratch and compared with the last
/// one, so components need no dirty flags and a still screen is still not drawn.
class Renderer {
 public:
  /// Laid out as SDL wants it, with premultiplied colour.
  struct Vertex {
    Vec2 position;
    uint8_t color[4];
    Vec2 uv;
  };
  struct Batch {
    SDL_Texture* texture;
    /// In pixels.
    Rect clip;
    int firstVertex;
    int vertexCount;
    bool operator==(const Batch&) const = default;
  };
  struct Frame {
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    int textureRevision = -1;
  };

  explicit Renderer(SDL_Renderer* target) : target_(target), textures_(target), mesh_(textures_) {}

  /// Returns whether the picture differs from the one built before.
  bool Build(Stage& stage);
  /// Draws what was built, without presenting it.
  void Draw();
  void Present();

  const Frame& frame() const { return frame_; }
  size_t textureBytes() const { return textures_.bytes(); }

 private:
  void AddNode(Node& node, const Rect& parentRect, const Affine& parentToPixels,
               const GroupState& above, Rect clip);
  void AddMesh(const Affine& toPixels, float alpha, bool additive, const Rect& clip);

  SDL_Renderer* target_;
  TextureCache textures_;
  Mesh mesh_;
  Frame frame_;
  Frame previous_;
  std::vector<int> indices_;
};

}  // namespace engine
