#include "engine/draw/sprite_load.h"

#include <vector>

#include "platform/device.h"

namespace engine {

struct SpriteLoad::State {
  std::string key;
  Status status = Status::Loading;
  Sprite sprite;
  std::vector<Action<SpriteLoad>> waiting;
};

namespace {

/// Runs what waits for the load on the next frame, which is when an answer from outside would
/// come. The answer holds the load, so a caller need not keep the handle to be called.
void AnswerLater(std::shared_ptr<SpriteLoad::State> state, std::function<void()> before) {
  platform::Device::Get().Post([state = std::move(state), before = std::move(before)] {
    if (before) before();
    for (const Action<SpriteLoad>& done : std::exchange(state->waiting, {}))
      done(SpriteLoad::Of(state));
  });
}

}  // namespace

SpriteLoad SpriteLoad::Start(const std::string& key) {
  auto state = std::make_shared<State>();
  state->key = key;
  AnswerLater(state, [state = state.get()] {
    state->sprite = Sprite::Find(state->key);
    state->status = state->sprite ? Status::Succeeded : Status::Failed;
  });
  return Of(std::move(state));
}

SpriteLoad SpriteLoad::Of(std::shared_ptr<State> state) {
  SpriteLoad load;
  load.state_ = std::move(state);
  return load;
}

const std::string& SpriteLoad::key() const {
  static const std::string kNone;
  return state_ ? state_->key : kNone;
}

SpriteLoad::Status SpriteLoad::status() const { return state_ ? state_->status : Status::Failed; }

Sprite SpriteLoad::sprite() const { return state_ ? state_->sprite : Sprite(); }

void SpriteLoad::OnDone(Action<SpriteLoad> done) const {
  if (!state_) return;
  state_->waiting.push_back(std::move(done));
  if (IsDone()) AnswerLater(state_, nullptr);
}

void SpriteLoad::Release() {
  if (state_) state_->waiting.clear();
  state_.reset();
}

}  // namespace engine
