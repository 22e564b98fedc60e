/*
 * Turns image files into premultiplied pixels and hands out pictures as handles onto shared data.
 * Packaged pictures come from an index that is parsed on first use and holds names and sizes but
 * no pixels; other pictures carry their own bitmap. TextureCache keys its textures on the id that
 * the constructor assigns, and uploads a bitmap again when Replace has raised the revision.
 */
#include "engine/draw/sprite.h"

#include <SDL_image.h>

#include <map>

#include "engine/scene/template_source.h"
#include "platform/log.h"

namespace engine {

using platform::Json;

Bitmap Bitmap::Load(const std::string& path) {
  SDL_Surface* decoded = IMG_Load(path.c_str());
  SDL_Surface* rgba =
      decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(decoded);
  if (!rgba) return {};
  const auto* first = static_cast<const uint8_t*>(rgba->pixels);
  Bitmap bitmap{rgba->w, rgba->h, {first, first + size_t(rgba->pitch) * rgba->h}};
  SDL_FreeSurface(rgba);
  // Rounds to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. At alpha 255 the
  // sum would give the value back, so those pixels are skipped.
  for (uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end;
       pixel += 4)
    if (pixel[3] != 255)
      for (int i = 0; i < 3; ++i)
        pixel[i] = static_cast<uint8_t>((pixel[i] * pixel[3] + 127) / 255);
  return bitmap;
}

// Averages blocks of two by two, which needs premultiplied colours to be right. An odd last row or
// column is paired with itself: a width of 5 gives 3, the third from column 4 alone.
Bitmap Bitmap::Halved() const {
  Bitmap half{(width + 1) / 2, (height + 1) / 2};
  half.pixels.resize(size_t(half.width) * half.height * 4);
  uint8_t* out = half.pixels.data();
  for (int y = 0; y < height; y += 2) {
    const uint8_t* upper = &pixels[size_t(y) * width * 4];
    const uint8_t* lower = y + 1 < height ? upper + size_t(width) * 4 : upper;
    for (int x = 0; x < width; x += 2)
      for (int i = x * 4, next = x + 1 < width ? 4 : 0; i < x * 4 + 4; ++i)
        *out++ =
            static_cast<uint8_t>((upper[i] + upper[i + next] + lower[i] + lower[i + next] + 2) / 4);
  }
  return half;
}

/// The bake writes one row a picture: name, width, height, has a double, overhang, four borders.
struct Sprite::Index {
  static const std::map<std::string, Sprite>& Get() {
    static const std::map<std::string, Sprite> index = [] {
      std::map<std::string, Sprite> sprites;
      for (const Json& row : PackagedJson("sprites").AsArray()) {
        const auto number = [&](int column) { return row.At(column).AsFloat(); };
        sprites[row.At(0).AsString()] =
            Sprite({.name = row.At(0).AsString(),
                    .size = {number(1), number(2)},
                    .border = {number(5), number(6), number(7), number(8)},
                    .overhang = number(4),
                    .hasDouble = row.At(3).AsBool()});
      }
      return sprites;
    }();
    return index;
  }
};

Sprite::Sprite(Data data) : data_(std::make_shared<Data>(std::move(data))) {
  static uint64_t lastId = 0;
  data_->id = ++lastId;
}

Sprite Sprite::Find(const std::string& name) {
  const auto found = Index::Get().find(name);
  return found == Index::Get().end() ? Sprite() : found->second;
}

Sprite Sprite::Load(const std::string& name) {
  Sprite sprite = Find(name);
  if (!sprite) platform::RecordError("missing sprite " + name);
  return sprite;
}

std::vector<Sprite> Sprite::All(const std::string& prefix) {
  std::vector<Sprite> sprites;
  // Names are sorted, so those that share a prefix lie together from the lower bound on.
  for (auto it = Index::Get().lower_bound(prefix);
       it != Index::Get().end() && it->first.starts_with(prefix); ++it)
    sprites.push_back(it->second);
  return sprites;
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
  if (bitmap.pixels.empty()) return {};
  const Vec2 size(bitmap.width, bitmap.height);
  return Sprite({.size = size, .bitmap = std::move(bitmap)});
}

Sprite Sprite::FromJson(const Json& json) {
  Sprite sprite = Find(json.AsString());
  if (!sprite && !json.AsString().empty())
    throw platform::JsonError("missing sprite " + json.AsString());
  return sprite;
}

// At the same size the shared data changes in place, so other handles see the new pixels under the
// same id. At another size this handle gets new data and a new id, and the others keep the old
// picture.
void Sprite::Replace(Bitmap bitmap) {
  if (!data_ || data_->size != Vec2(bitmap.width, bitmap.height)) {
    *this = FromBitmap(std::move(bitmap));
    return;
  }
  data_->bitmap = std::move(bitmap);
  ++data_->revision;
}

}  // namespace engine
