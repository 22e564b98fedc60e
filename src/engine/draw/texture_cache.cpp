/*
 * Keeps sprites and glyphs in textures under 64-bit keys, uploading them when Get first asks.
 * Touch finds or makes the entry and stamps it with the frame; Upload then gives the pixels a
 * texture of their own or has Pack place them on a shelf of the last page. Space on a page is not
 * handed back piece by piece, so BeginFrame, which comes before a frame's Gets, drops all pages
 * once there are more than the last rebuild needed.
 */
#include "engine/draw/texture_cache.h"

#include <SDL.h>

#include <cstring>
#include <utility>

#include "platform/device.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace engine {
namespace {

constexpr int kFramesToKeepLarge = 240;
constexpr uint64_t kGlyphBit = uint64_t{1} << 63;

/// Level 0 has two pixels to a unit and each further one half as many.
int LevelFor(const Sprite::Data& sprite, float density) {
  if (!sprite.bitmap.pixels.empty()) return 1;
  // The factor lets a copy be enlarged by up to about 1.14 before the finer one is taken. At
  // density 0.5, 0.44 is under 1 and 1/2 but over 1/4, which gives level 2.
  int level = sprite.hasDouble ? 0 : 1;
  while (level < 4 && density * 0.88f <= 1.0f / float(1 << level)) ++level;
  return level;
}

Bitmap LoadLevel(const Sprite::Data& sprite, int level) {
  const std::string file = sprite.name + (level == 0 ? "@2.png" : ".png");
  Bitmap bitmap = Bitmap::Load(platform::Device::Get().resources().PathOf(file));
  if (bitmap.pixels.empty()) platform::RecordError("cannot read the picture " + file);
  for (; level > 1; --level) bitmap = bitmap.Halved();
  return bitmap;
}

/// Adds a pixel on each side, so that filtering never reads a neighbour on the page.
Bitmap WithRim(const Bitmap& bitmap, bool repeatEdge) {
  Bitmap padded{bitmap.width + 2, bitmap.height + 2};
  padded.pixels.resize(size_t(padded.width) * padded.height * 4);
  const size_t rowBytes = size_t(bitmap.width) * 4;
  // With repeatEdge the rows run from -1 to the height, and the clamp copies the outer rows into
  // the rim. Otherwise the rim keeps the zeros from resize and is transparent.
  for (int y = repeatEdge ? -1 : 0; y < bitmap.height + repeatEdge; ++y) {
    const uint8_t* from = &bitmap.pixels[std::clamp(y, 0, bitmap.height - 1) * rowBytes];
    uint8_t* to = &padded.pixels[size_t(y + 1) * padded.width * 4];
    std::memcpy(to + 4, from, rowBytes);
    if (!repeatEdge) continue;
    std::memcpy(to, from, 4);
    std::memcpy(to + 4 + rowBytes, from + rowBytes - 4, 4);
  }
  return padded;
}

}  // namespace

TextureCache::Entry& TextureCache::Touch(uint64_t key, bool& isNew) {
  isNew = false;
  if (key != lastKey_ || !lastEntry_) {
    const auto [found, inserted] = entries_.try_emplace(key);
    isNew = inserted;
    lastKey_ = key;
    // Map elements do not move when the map grows, so this pointer holds until BeginFrame erases
    // entries, and it is cleared there first.
    lastEntry_ = &found->second;
  }
  lastEntry_->usedAt = frame_;
  return *lastEntry_;
}

const Region& TextureCache::Get(const Sprite& sprite, float density) {
  const Sprite::Data& data = sprite.data();
  const int level = LevelFor(data, density);
  bool isNew = false;
  Entry& entry = Touch(data.id << 3 | level, isNew);
  // For a bitmap, the exchange stands before isNew so that a new entry stores its revision too;
  // the other way round, the next Get could upload the same pixels again.
  if (data.bitmap.pixels.empty()) {
    if (isNew) Upload(entry, LoadLevel(data, level), false);
  } else if (std::exchange(entry.revision, data.revision) != data.revision || isNew) {
    Upload(entry, data.bitmap, true);
  }
  return entry.region;
}

const Region& TextureCache::Get(Font& font, char32_t code, float pixelSize, float stroke) {
  const auto quarters = [](float pixels) {
    // Never negative, so adding a half rounds; lround would be a call for every glyph drawn.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<uint64_t>(pixels * 4 + 0.5f) & 0xfff;
  };
  bool isNew = false;
  // From the low end: 24 bits of code, 12 of stroke, 12 of size, then the font's id. Size and
  // stroke count quarter pixels, so 12.3 becomes 49 and shares a glyph with 12.25.
  Entry& entry = Touch(kGlyphBit | uint64_t(font.id()) << 48 | quarters(pixelSize) << 36 |
                           quarters(stroke) << 24 | code,
                       isNew);
  if (!isNew) return entry.region;
  const Font::Glyph glyph = font.Rasterize(code, pixelSize, stroke);
  if (glyph.bitmap.pixels.empty()) return entry.region;
  Upload(entry, WithRim(glyph.bitmap, false), false);
  const Rect box{{glyph.left, glyph.top - glyph.bitmap.height},
                 {glyph.left + glyph.bitmap.width, glyph.top}};
  // Upload replaces the whole region, so the box is set after it. It grows by the transparent rim
  // that WithRim added.
  entry.region.box = box.Grown({1, 1});
  return entry.region;
}

const Region& TextureCache::White() {
  bool isNew = false;
  Entry& entry = Touch(0, isNew);
  if (isNew) Upload(entry, {1, 1, {255, 255, 255, 255}}, false);
  return entry.region;
}

TextureCache::Texture TextureCache::MakeTexture(int width, int height) {
  Texture texture(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
      SDL_DestroyTexture);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(
      texture.get(),
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                 SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                 SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
  return texture;
}

void TextureCache::Upload(Entry& entry, const Bitmap& bitmap, bool alone) {
  if (bitmap.pixels.empty()) return;
  ++revision_;
  entry.area = size_t(bitmap.width) * bitmap.height;
  // On a page of 2048 the limits are 104857 pixels and a side under 1024: 320 by 320 is packed,
  // 330 by 330 is not.
  const bool small = entry.area < size_t(pageSize_) * pageSize_ / 40 &&
                     std::max(bitmap.width, bitmap.height) < pageSize_ / 2;
  if (small && !alone) return Pack(entry, WithRim(bitmap, true));
  // A bitmap of another size gets a new id in Sprite::Replace, so a texture that exists already
  // has the right size.
  if (!entry.own) entry.own = MakeTexture(bitmap.width, bitmap.height);
  SDL_UpdateTexture(entry.own.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
  entry.region = {entry.own.get(), {{0, 1}, {1, 0}}};
}

void TextureCache::Pack(Entry& entry, const Bitmap& bitmap) {
  Vec2i corner;
  while (pages_.empty() || !Reserve(pages_.back(), bitmap.width, bitmap.height, corner))
    pages_.push_back({MakeTexture(pageSize_, pageSize_)});
  SDL_Texture* page = pages_.back().texture.get();
  const SDL_Rect place{corner.x, corner.y, bitmap.width, bitmap.height};
  SDL_UpdateTexture(page, &place, bitmap.pixels.data(), bitmap.width * 4);
  entry.region = {page,
                  {Vec2(place.x + 1, place.y + place.h - 1) / float(pageSize_),
                   Vec2(place.x + place.w - 1, place.y + 1) / float(pageSize_)}};
}

bool TextureCache::Reserve(Page& page, int width, int height, Vec2i& corner) const {
  // A shelf of 64 takes heights from 35 to 64, so low pictures do not waste a tall shelf.
  auto shelf = std::find_if(page.shelves.begin(), page.shelves.end(), [&](const Shelf& other) {
    return height <= other.height && height * 3 + 24 >= other.height * 2 &&
           other.used + width <= pageSize_;
  });
  if (shelf == page.shelves.end()) {
    const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    const int rounded = (height + 7) / 8 * 8;
    if (top + rounded > pageSize_) return false;
    shelf = page.shelves.insert(shelf, {top, rounded, 0});
  }
  corner = {std::exchange(shelf->used, shelf->used + width), shelf->y};
  return true;
}

bool TextureCache::PagesAreStale() const { return pages_.size() > pagesNeeded_; }

void TextureCache::BeginFrame(float windowDensity) {
  ++frame_;
  lastEntry_ = nullptr;
  // The rebuilt frame has been drawn by now, so the page count is what one screen needs. This must
  // precede PagesAreStale: against the old count, a screen that needs more pages would be rebuilt
  // every frame.
  if (std::exchange(justRebuilt_, false)) pagesNeeded_ = std::max<size_t>(pages_.size(), 1);
  // What earlier screens left on the pages has pushed this one onto another page, where its draw
  // calls would multiply. Starting over brings back only what is still drawn.
  const int wantedSize = windowDensity > 1.14f ? 4096 : 2048;
  const bool rebuild = std::exchange(pageSize_, wantedSize) != wantedSize || PagesAreStale();
  if (!rebuild && frame_ % 60 != 0) return;
  // Entries without a texture of their own go only in a rebuild, together with the pages. Large
  // ones go by age, at most 300 frames after their last use, as a sweep runs every 60 frames.
  std::erase_if(entries_, [&](const auto& item) {
    return item.second.own ? frame_ - item.second.usedAt > kFramesToKeepLarge : rebuild;
  });
  if (!rebuild) return;
  pages_.clear();
  justRebuilt_ = true;
}

size_t TextureCache::bytes() const {
  size_t pixels = pages_.size() * pageSize_ * pageSize_;
  for (const auto& [key, entry] : entries_)
    if (entry.own) pixels += entry.area;
  return pixels * 4;
}

}  // namespace engine
