/*
 * Spawns, moves and draws short-lived sprites. Play only resets the clock; OnUpdate moves the
 * living particles, removes the expired ones and then spawns what is due, and Draw makes a quad of
 * each. Spawning and living are separate, so particles outlast the end of playing_, but disabling
 * the node clears them.
 */
#include "engine/motion/emitter.h"

#include "engine/draw/mesh.h"
#include "engine/scene/register.h"
#include "platform/random.h"

namespace engine {
namespace {

// Decoration has a source of its own, so that it never changes what a seed deals.
platform::Random g_random(1);

float Within(Vec2 range) { return g_random.Between(range.x, range.y); }

int AnyIndex(size_t count) { return g_random.Range(0, static_cast<int>(count)); }

}  // namespace

void Emitter::Play() {
  // Spawn picks an index into sprites, so an emitter without any must not start.
  playing_ = emitting && !sprites.empty();
  time_ = -delay;
  owed_ = 0;
  burstDone_ = false;
}

void Emitter::OnEnable() {
  if (playOnEnable) Play();
}

void Emitter::OnDisable() {
  playing_ = false;
  particles_.clear();
}

void Emitter::OnUpdate(float deltaTime) {
  for (Particle& particle : particles_) {
    particle.age += deltaTime;
    // The clamp keeps strong drag in a long frame from reversing the motion: drag 4 over 0.5
    // seconds would give a factor of -1.
    particle.velocity =
        (particle.velocity + gravity * deltaTime) * std::max(0.0f, 1 - drag * deltaTime);
    particle.position += particle.velocity * deltaTime;
    particle.rotation += particle.spin * deltaTime;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  // time_ starts at -delay and moves only while playing; nothing is spawned below 0.
  if (!playing_ || (time_ += deltaTime) < 0) return;
  // Fractions of a particle carry over to later frames. At 0.48 a frame, the third frame reaches
  // 1.44, spawns one and keeps 0.44. The burst is added once per run.
  owed_ += rate * deltaTime + (std::exchange(burstDone_, true) ? 0 : float(burst));
  for (; owed_ >= 1; owed_ -= 1) Spawn();
  if (time_ < duration) return;
  // A loop starts over with its burst but without the delay.
  playing_ = loop;
  time_ = 0;
  burstDone_ = false;
}

void Emitter::Spawn() {
  // An area of 40 by 20 gives x from -20 to 20 and y from -10 to 10. Particles start at a random
  // rotation only if the emitter has spin.
  particles_.push_back({.position = area * Vec2{Within({-0.5, 0.5}), Within({-0.5, 0.5})},
                        .velocity = Vec2::FromAngle(Within(angle)) * Within(speed),
                        .age = 0,
                        .life = Within(lifetime),
                        .size = Within(size),
                        .rotation = spin == Vec2() ? 0 : Within({0, 360}),
                        .spin = Within(spin),
                        .sprite = AnyIndex(sprites.size()),
                        .color = colors.empty() ? Color() : colors[AnyIndex(colors.size())]});
}

void Emitter::Draw(Mesh& mesh, const Rect&) {
  for (const Particle& particle : particles_) {
    const Sprite& sprite = sprites[particle.sprite];
    if (!sprite) continue;
    const float t = particle.age / particle.life;
    Color tint = particle.color * color;
    // A fade of 0 fails the test, so it never divides. With fadeOut 0.4, a particle at t = 0.8 has
    // half its alpha.
    if (t < fadeIn) tint.a *= t / fadeIn;
    if (1 - t < fadeOut) tint.a *= (1 - t) / fadeOut;
    // size is the drawn width: 24 on a sprite 48 wide gives 0.5, before endScale is blended in.
    const float scale = particle.size / sprite.size().x * Lerp(1.0f, endScale, t);
    mesh.SetSprite(sprite, size.y / sprite.size().x);
    mesh.AddQuad(Affine::From(particle.position, particle.rotation, {scale, scale}),
                 Rect::Around({}, sprite.size()).Grown({sprite.overhang(), sprite.overhang()}),
                 tint);
  }
}

}  // namespace engine

REGISTER_COMPONENT(engine::Emitter, engine::Graphic, sprites, colors, burst, rate, duration, delay,
                   loop, emitting, playOnEnable, area, lifetime, speed, angle, size, spin, gravity,
                   drag, endScale, fadeIn, fadeOut);
