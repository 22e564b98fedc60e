#pragma once

#include <SDL.h>

#include <map>
#include <vector>

/// The least that drawing a frame can cost: the same vertices handed to SDL as they are, with
/// textures of the same sizes, and nothing of the engine in between.
class Floor final {
 public:
  struct Batch {
    /// Batches with the same texture share one here too.
    const void* texture;
    int textureWidth, textureHeight;
    SDL_Rect clip;
    int firstVertex, vertexCount;
  };

  explicit Floor(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~Floor();
  Floor(const Floor&) = delete;

  /// Clears, draws every batch, waits for the pixels and presents.
  void DrawFrame(const std::vector<SDL_Vertex>& vertices, const std::vector<Batch>& batches);

 private:
  SDL_Texture* TextureFor(const Batch& batch);

  SDL_Renderer* renderer_;
  std::map<const void*, SDL_Texture*> textures_;
  std::vector<int> indices_;
};

/// Makes the drawing that has been queued happen, as presenting alone need not.
void WaitForPixels(SDL_Renderer* renderer);
