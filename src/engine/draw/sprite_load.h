#pragma once

#include <memory>
#include <string>

#include "engine/core/action.h"
#include "engine/draw/sprite.h"

namespace engine {

/// A picture fetched by key, as a phone fetches large pictures that are not packaged. It ends on a
/// later frame, always, with the sprite or with a failure; on this machine the keys are the
/// packaged pictures. The default handle has no load.
class SpriteLoad {
 public:
  enum class Status { Loading, Succeeded, Failed };

  SpriteLoad() = default;
  static SpriteLoad Start(const std::string& key);

  bool IsValid() const { return state_ != nullptr; }
  const std::string& key() const;
  Status status() const;
  bool IsDone() const { return status() != Status::Loading; }
  /// From 0 to 1.
  float progress() const { return IsDone() ? 1 : 0; }
  /// None unless it succeeded.
  Sprite sprite() const;
  /// Runs once, on the frame on which the load ends, or on the next one if it has ended.
  void OnDone(Action<SpriteLoad> done) const;
  /// Drops the callbacks and forgets the load; the handle becomes empty.
  void Release();

  struct State;
  static SpriteLoad Of(std::shared_ptr<State> state);

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
