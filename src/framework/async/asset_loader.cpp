/*
 * Hands out handles whose state is shared with a task posted to the device, which finds the
 * sprite, marks the load done and then calls back.
 */
#include "framework/async/asset_loader.h"

#include "platform/device.h"

void AssetHandle::OnCompleted(Action<> completed) const {
  // A callback set after completion is stored but not run.
  if (state_) state_->completed = std::move(completed);
}

void AssetHandle::ClearCompleted() const {
  if (state_) state_->completed = nullptr;
}

void AssetHandle::Release() {
  if (!state_) return;
  state_->released = true;
  state_->completed = nullptr;
  state_.reset();
}

AssetHandle LoadSpriteAsync(const std::string& key) {
  AssetHandle handle;
  handle.state_ = std::make_shared<AssetHandle::State>();
  handle.state_->key = key;
  Device::Get().Post([state = handle.state_] {
    // The task keeps the state alive after Release, so it has to check.
    if (state->released) return;
    state->sprite = Sprite::Find(state->key);
    state->done = true;
    std::exchange(state->completed, nullptr)();
  });
  return handle;
}
