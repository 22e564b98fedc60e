/*
 * Keeps a list of sprite loads, one entry a key, and polls it each frame instead of using the
 * handles' completion callbacks. LoadSprite adds or reuses an entry, OnUpdate reports progress and
 * hands over the result, and Failed either drops the entry or retries. A delivered entry stays in
 * the list with its sprite until it is released, which lets a repeated request be answered at
 * once.
 */
#include "framework/async/async_load_mgr.h"

#include "engine/scene/register.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/util/m_math.h"

namespace {

double RetryDelay() { return MMath::Source().Between(2, 3); }

void TellNoNetwork() { Global::CreateTipDialog("Language193", false); }

}  // namespace

AsyncLoadMgr::Info* AsyncLoadMgr::Find(const std::string& key) {
  for (Info& info : sprites)
    if (info.key == key) return &info;
  return nullptr;
}

void AsyncLoadMgr::LoadSprite(const std::string& key, Action<const Sprite&> onRes,
                              Action<float> onProgress, bool isReload, bool isOpenMask,
                              bool isCheckNetWork) {
  if (isOpenMask)
    SceneMgr::OpenBgWaiting(40, 0.5, Owned([this, key] {
                              TellNoNetwork();
                              Release(key);
                            }));
  Info* info = Find(key);
  if (!info) {
    info = &sprites.emplace_back(Info{.key = key,
                                      .handle = LoadSpriteAsync(key),
                                      .isReload = isReload,
                                      .reloadTime = RetryDelay(),
                                      .isOpenMask = isOpenMask,
                                      .isCheckNetWork = isCheckNetWork});
  }
  info->onRes = std::move(onRes);
  info->onProgress = std::move(onProgress);
  // A load just started is not done yet, so only a repeated request gets past this line.
  if (!info->handle.Succeeded()) return;
  info->onProgress(1);
  // Keeps OnUpdate from delivering the same sprite a second time.
  info->isValid = false;
  if (isOpenMask) SceneMgr::CloseBgWaiting();
  info->onRes(info->handle.Result());
}

void AsyncLoadMgr::OnUpdate(float deltaTime) {
  // Callbacks may load or release; keys keep their place while the list changes.
  std::vector<std::string> keys;
  for (const Info& info : sprites) keys.push_back(info.key);
  for (const std::string& key : keys) {
    // Looked up afresh for each key, since an earlier callback may have erased the entry or moved
    // the list's storage.
    Info* info = Find(key);
    if (!info || !info->isValid) continue;
    info->onProgress(info->handle.PercentComplete());
    if (!info->handle.IsDone()) continue;
    if (!info->handle.Succeeded()) {
      Failed(*info, deltaTime);
      continue;
    }
    info->isValid = false;
    if (std::exchange(info->isOpenMask, false)) SceneMgr::CloseBgWaiting();
    // A copy, because the callback may release its own entry and so destroy the stored one while
    // it runs.
    const Action<const Sprite&> onRes = info->onRes;
    onRes(info->handle.Result());
  }
}

void AsyncLoadMgr::Failed(Info& info, float deltaTime) {
  // OnUpdate comes here every frame while the handle stays failed; clearing the flag limits the
  // notice to one.
  if (std::exchange(info.isCheckNetWork, false)) TellNoNetwork();
  if (std::exchange(info.isOpenMask, false)) SceneMgr::CloseBgWaiting();
  if (!info.isReload) {
    // `info` lies in this list and must not be used after the erase.
    std::erase_if(sprites, [&](const Info& other) { return &other == &info; });
    return;
  }
  // With 2.5 s left and frames of 0.5 s, the fifth frame reaches 0 and starts the retry.
  if ((info.reloadTime -= deltaTime) > 0) return;
  info.reloadTime = RetryDelay();
  info.handle.Release();
  info.handle = LoadSpriteAsync(info.key);
}

void AsyncLoadMgr::cancel(const std::string& key) {
  // The entry stays, so a later LoadSprite of the key attaches new callbacks to the same load.
  if (Info* info = Find(key)) {
    info->onRes = nullptr;
    info->onProgress = nullptr;
  }
}

void AsyncLoadMgr::Release(const std::string& key) {
  Info* info = Find(key);
  if (!info) return;
  // An overlay left up would time out later into a false network error.
  if (info->isOpenMask) SceneMgr::CloseBgWaiting();
  info->handle.Release();
  std::erase_if(sprites, [&](const Info& other) { return other.key == key; });
}

void AsyncLoadMgr::ReleaseAll() {
  // Walks a copy, as Release erases from the list.
  for (const Info& info : std::vector(sprites)) Release(info.key);
}

REGISTER_COMPONENT(AsyncLoadMgr, Component);
