#pragma once

#include "framework/async/asset_loader.h"

/// Large pictures loaded by key, one entry a key, with their progress reported every frame. A
/// failed load can be tried again every 2 to 3 s; the background busy overlay may cover the wait.
class AsyncLoadMgr final : public Component {
 public:
  struct Info {
    std::string key;
    AssetHandle handle;
    Action<const Sprite&> onRes;
    Action<float> onProgress;
    /// Still loading.
    bool isValid = true;
    bool isReload = false;
    double reloadTime = 0;
    /// The overlay was opened for this load and is still to be closed.
    bool isOpenMask = false;
    /// Tell the player, once, when it fails.
    bool isCheckNetWork = false;
  };

  static AsyncLoadMgr& I() { return *instance; }

  /// A repeated request replaces the callbacks but keeps the first request's flags; a sprite that
  /// is already there is handed over at once.
  void LoadSprite(const std::string& key, Action<const Sprite&> onRes,
                  Action<float> onProgress = {}, bool isReload = false, bool isOpenMask = false,
                  bool isCheckNetWork = false);
  /// Drops the callbacks; the sprite still loads.
  void cancel(const std::string& key);
  /// Drops the entry and its load, and the overlay that waits for it.
  void Release(const std::string& key);
  void ReleaseAll();

 protected:
  void OnCreate() override { instance = this; }
  void OnUpdate(float deltaTime) override;

 private:
  Info* Find(const std::string& key);
  void Failed(Info& info, float deltaTime);

  static inline Ref<AsyncLoadMgr> instance;
  std::vector<Info> sprites;
};
