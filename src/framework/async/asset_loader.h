#pragma once

#include <memory>
#include <string>

#include "engine/draw/sprite.h"
#include "framework/prelude.h"

/// A sprite that arrives on a later frame. The handle is valid from the request until Release.
class AssetHandle final {
 public:
  bool IsValid() const { return state_ && !state_->released; }
  bool IsDone() const { return state_ && state_->done; }
  bool Succeeded() const { return IsDone() && static_cast<bool>(state_->sprite); }
  /// From 0 to 1.
  float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
  const Sprite& Result() const { return state_->sprite; }
  /// Runs once, on completion, unless the handle is released first. Replaces an earlier one.
  void OnCompleted(Action<> completed) const;
  void ClearCompleted() const;
  void Release();

 private:
  friend AssetHandle LoadSpriteAsync(const std::string& key);

  struct State {
    std::string key;
    Sprite sprite;
    bool done = false;
    bool released = false;
    Action<> completed;
  };
  std::shared_ptr<State> state_;
};

/// Starts loading the sprite of a key; it fails when there is none.
AssetHandle LoadSpriteAsync(const std::string& key);
