/*
 * Estimates how long emitters run from their settings, and uses that to remove an effect's node on
 * a timer set once at start. Later changes to the emitters do not move that timer.
 */
#include "framework/anim/particle_system.h"

#include "engine/motion/emitter.h"
#include "engine/scene/register.h"

namespace ParticleSystemExtend {

float GetDuration(const Emitter& particle, bool allowLoop) {
  if (!particle.emitting) return 0;
  if (particle.loop && !allowLoop) return -1;
  const float lifetime = particle.lifetime.y;
  // With delay 1, duration 2 and longest lifetime 3 this gives 1 + 3 = 4; a duration of 5 gives 6.
  // Without a rate the duration does not count.
  return particle.rate <= 0 ? particle.delay + lifetime
                            : particle.delay + std::max(particle.duration, lifetime);
}

float GetParticleDuration(AnyNode gameObject, bool includeChildren, bool includeInactive,
                          bool allowLoop) {
  if (!includeChildren) {
    const Emitter* own = gameObject->Get<Emitter>();
    return own ? GetDuration(*own, allowLoop) : -1;
  }
  // Any real duration beats the -1 of a looping emitter.
  float longest = -1;
  for (const Emitter* emitter : gameObject->GetInChildren<Emitter>(includeInactive))
    longest = std::max(longest, GetDuration(*emitter, allowLoop));
  return longest;
}

}  // namespace ParticleSystemExtend

void ParticleSystemControl::OnStart() {
  if (!bDestroySelf) return;
  const float seconds = ParticleSystemExtend::GetParticleDuration(node(), true, false, false);
  After(std::max(seconds, 0.0f), Owned([this] { node().Destroy(); }));
}

void ParticleSystemControl::Play() {
  // An emitter on the node itself takes precedence; those below are started only without one.
  if (Emitter* own = node().Get<Emitter>()) return own->Play();
  for (Emitter* emitter : node().GetInChildren<Emitter>()) emitter->Play();
}

REGISTER_COMPONENT(ParticleSystemControl, Component, bDestroySelf, Play);
