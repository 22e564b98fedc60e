/*
 * Draws given batches with plain SDL calls, using a white texture of the right size for each
 * texture key, made at its first use and kept until the Floor is destroyed.
 */
#include "floor.h"

Floor::~Floor() {
  for (const auto& [key, texture] : textures_) SDL_DestroyTexture(texture);
}

SDL_Texture* Floor::TextureFor(const Batch& batch) {
  SDL_Texture*& texture = textures_[batch.texture];
  if (texture) return texture;
  texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                              batch.textureWidth, batch.textureHeight);
  std::vector<Uint32> white(size_t(batch.textureWidth) * batch.textureHeight, 0xffffffff);
  SDL_UpdateTexture(texture, nullptr, white.data(), batch.textureWidth * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void Floor::DrawFrame(const std::vector<SDL_Vertex>& vertices, const std::vector<Batch>& batches) {
  // Two triangles for each four vertices: the second four give 4, 5, 6, 4, 6, 7. A batch's
  // vertices are passed from its first one on, so its indices start at 0 and one growing list
  // serves them all.
  while (indices_.size() / 6 < vertices.size() / 4) {
    const int first = static_cast<int>(indices_.size() / 6 * 4);
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const Batch& batch : batches) {
    SDL_RenderSetClipRect(renderer_, &batch.clip);
    SDL_RenderGeometry(renderer_, TextureFor(batch), &vertices[batch.firstVertex],
                       batch.vertexCount, indices_.data(), batch.vertexCount / 4 * 6);
  }
  WaitForPixels(renderer_);
  SDL_RenderPresent(renderer_);
}

void WaitForPixels(SDL_Renderer* renderer) {
  // A pixel cannot be read back until the drawing queued before it is done.
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}
