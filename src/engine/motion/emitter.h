#pragma once

#include <vector>

#include "engine/draw/graphic.h"
#include "engine/draw/sprite.h"

namespace engine {

/// Particles in its node's space. A Vec2 that is called a range holds the least and the most.
class Emitter final : public Graphic {
 public:
  /// Each particle takes one of each at random.
  std::vector<Sprite> sprites;
  std::vector<Color> colors;
  /// Particles at the start, and per second for `duration` seconds after it.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  float delay = 0;
  bool loop = false;
  bool emitting = true;
  bool playOnEnable = true;
  /// The box around the origin in which they are born.
  Vec2 area;
  /// Ranges: seconds, units a second, degrees from the x axis, units, degrees a second.
  Vec2 lifetime{1, 1};
  Vec2 speed{100, 100};
  Vec2 angle{0, 360};
  Vec2 size{24, 24};
  Vec2 spin;
  Vec2 gravity;
  /// The share of its speed that a particle loses in a second.
  float drag = 0;
  float endScale = 1;
  /// The shares of its life over which a particle appears and vanishes.
  float fadeIn = 0;
  float fadeOut = 0.4f;

  void Play();
  /// Those in flight live on.
  void Stop() { playing_ = false; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }

  void Draw(Mesh& mesh, const Rect& rect) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate(float deltaTime) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age, life, size, rotation, spin;
    int sprite;
    Color color;
  };

  void Spawn();

  std::vector<Particle> particles_;
  float time_ = 0;
  float owed_ = 0;
  bool playing_ = false;
  bool burstDone_ = false;
};

}  // namespace engine
