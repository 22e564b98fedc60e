#pragma once

#include "framework/prelude.h"

namespace engine {
class Emitter;
}

/// How long particle effects last.
namespace ParticleSystemExtend {

/// Seconds: 0 when it does not emit, -1 when it loops and loops are not allowed.
float GetDuration(const Emitter& particle, bool allowLoop);
/// The longest of the node's own emitter, or of all below it; -1 without any.
float GetParticleDuration(AnyNode gameObject, bool includeChildren, bool includeInactive,
                          bool allowLoop);

}  // namespace ParticleSystemExtend

/// Plays its effects, and with `bDestroySelf` removes its node once they have run.
class ParticleSystemControl final : public Component {
 public:
  void Play();

  bool bDestroySelf = false;

 protected:
  void OnStart() override;
};
