#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// Four bytes a pixel, RGBA with premultiplied alpha, rows from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  /// A PNG or JPEG file; empty when it cannot be read.
  static Bitmap Load(const std::string& path);
  Bitmap Halved() const;
};

/// A picture, by value; the default one is none. A packaged picture is known from the index alone
/// and is decoded only when it is first drawn.
class Sprite {
 public:
  /// The edges that nine-slicing keeps unstretched, in units.
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  struct Data {
    std::string name;
    Vec2 size;
    Border border;
    float overhang = 0;
    /// Whether there is a second file with two pixels to a unit.
    bool hasDouble = false;
    /// The pixels of a picture that is not packaged, and how often they have changed.
    Bitmap bitmap;
    int revision = 0;
    uint64_t id = 0;
  };

  Sprite() = default;
  /// A packaged picture by resource path; none when there is none.
  static Sprite Find(const std::string& name);
  /// Like Find, for a picture that must be there: a miss is recorded as an error.
  static Sprite Load(const std::string& name);
  /// The packaged pictures whose names begin with `prefix`.
  static std::vector<Sprite> All(const std::string& prefix);
  static Sprite FromBitmap(Bitmap bitmap);
  static Sprite FromJson(const platform::Json& json);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;
  const Data& data() const { return *data_; }
  std::string name() const { return data_ ? data_->name : ""; }
  /// In units.
  Vec2 size() const { return data_ ? data_->size : Vec2(); }
  /// How far the picture's shadow or glow reaches beyond its size, on each side.
  float overhang() const { return data_ ? data_->overhang : 0; }
  /// For a picture made from a bitmap, such as a video's frame.
  void Replace(Bitmap bitmap);

 private:
  struct Index;

  explicit Sprite(Data data);

  std::shared_ptr<Data> data_;
};

}  // namespace engine
