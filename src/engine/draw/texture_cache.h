#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/font.h"
#include "engine/draw/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A picture's place in a texture; `uv.min` is its bottom left corner.
struct Region {
  SDL_Texture* texture = nullptr;
  Rect uv;
  /// For a glyph: its box around the pen, in pixels, y up.
  Rect box;
};

/// Uploads pictures and glyphs as they are first drawn. Small ones share pages, so that a screen
/// takes few draw calls; large ones have textures of their own, which go when they fall out of use.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// `density` is the pixels that a unit of the picture covers; it picks the reduced copy.
  const Region& Get(const Sprite& sprite, float density);
  const Region& Get(Font& font, char32_t code, float pixelSize, float stroke);
  const Region& White();

  /// Regions are good until this is called.
  void BeginFrame(float windowDensity);
  /// Changes whenever the content of a texture does.
  int revision() const { return revision_; }
  size_t bytes() const;

 private:
  using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

  struct Entry {
    Region region;
    Texture own{nullptr, nullptr};
    size_t area = 0;
    int usedAt = 0;
    int revision = 0;
  };
  struct Shelf {
    int y, height, used;
  };
  struct Page {
    Texture texture;
    std::vector<Shelf> shelves;
  };

  Entry& Touch(uint64_t key, bool& isNew);
  Texture MakeTexture(int width, int height);
  void Upload(Entry& entry, const Bitmap& bitmap, bool alone);
  void Pack(Entry& entry, const Bitmap& bitmap);
  bool Reserve(Page& page, int width, int height, Vec2i& corner) const;
  bool PagesAreStale() const;

  SDL_Renderer* renderer_;
  std::unordered_map<uint64_t, Entry> entries_;
  /// Neighbours in the tree often draw the same picture.
  uint64_t lastKey_ = ~uint64_t{0};
  Entry* lastEntry_ = nullptr;
  std::vector<Page> pages_;
  int pageSize_ = 2048;
  int frame_ = 0;
  int revision_ = 0;
  /// How many pages there were just after they were last rebuilt.
  size_t pagesNeeded_ = 1;
  bool justRebuilt_ = false;
};

}  // namespace engine
