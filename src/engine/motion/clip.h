#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/sprite.h"
#include "engine/motion/ease.h"

namespace engine {

/// Keyframes for properties of a node and its descendants; see docs/templates.md. Copies share
/// their data.
class Clip {
 public:
  /// X and Y are offsets from where the node rests. Emit restarts the node's emitter.
  enum class Property {
    X,
    Y,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,
    Alpha,
    Width,
    Height,
    Fill,
    Active,
    Color,
    Sprite,
    Emit,
  };
  NESTED_ENUM_NAMES(Property, X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Width, Height, Fill,
                    Active, Color, Sprite, Emit)

  struct Value {
    float number = 0;
    Color color;
    Sprite sprite;

    /// Sprites do not blend: the first one holds until t is 1.
    static Value Blend(const Value& from, const Value& to, float t);
  };
  struct Key {
    double time;
    Value value;
    /// How the value arrives here from the key before.
    Ease ease;
  };
  struct Track {
    std::string path;
    Property property;
    std::vector<Key> keys;

    Value At(double time) const;
  };
  struct Cue {
    double time;
    std::string parameter;
  };
  struct Data {
    double length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
  };

  /// An object, or the resource path of a file that holds one.
  static Clip FromJson(const platform::Json& json);

  const Data* operator->() const { return data_.get(); }

 private:
  std::shared_ptr<const Data> data_ = std::make_shared<Data>();
};

}  // namespace engine
