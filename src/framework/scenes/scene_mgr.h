#pragma once

#include <string>

#include "framework/prelude.h"

class BgWaitingDialog;
class TutorialsControl;
class WaitingDialog;

/// The screen's size over the reference size.
struct StructWinScale {
  float x = 1;
  float y = 1;
  float min = 1;
  float max = 1;
};

/// Switches screens, opens dialogs on two layers and keeps the two busy overlays.
class SceneMgr {
 public:
  static inline Ref<Node> tfMainRoot;
  static inline Ref<Node> tfTopRoot;
  static inline Ref<Node> tfMainRoot3D;
  static inline std::string sCurSceneName;
  /// The alias that the screen was loaded with, or else its name.
  static inline std::string sEnterIn;
  static inline Ref<TutorialsControl> pTutorials;
  /// In opening order. A screen change empties the list but closes nothing.
  static inline std::vector<Ref<Node>> showingDialogs;
  static inline Ref<Node> objCurScene;
  static inline Ref<Node> objCurScene3D;
  static inline Ref<WaitingDialog> pWaiting;
  static inline Ref<BgWaitingDialog> pBgWaiting;
  static inline float width = 0, height = 0, widthH = 0, heightH = 0;
  static inline StructWinScale scale;

  static void SetBasicValues(Node& tfMainCanvas);

  /// The new screen takes input, and `callback` runs, once the old one has faded out.
  static Node& LoadScene(const std::string& sFile, const std::string& sAlias = "",
                         Action<> callback = {});
  static Node& LoadScene3D(const std::string& sFile, const std::string& sAlias = "",
                           Action<> callback = {});
  static bool IsSwitching() { return fade.IsActive(); }
  /// Whether a switch is fading out the screen that holds `node`.
  static bool IsLeaving(const Node& node);

  /// A template is laid out in its parent's space, so no world position is kept: the flag is
  /// there for callers that state it.
  template <class T>
  static T& AddNode(const std::string& sFile, const Ref<Node>& parent = nullptr,
                    [[maybe_unused]] bool worldPositionStays = false) {
    return OpenDialog(sFile, parent ? *parent : *tfMainRoot).Require<T>();
  }
  template <class T>
  static T& AddNode(const std::string& sFile, bool worldPositionStays) {
    return AddNode<T>(sFile, nullptr, worldPositionStays);
  }
  template <class T>
  static T& AddTopNode(const std::string& sFile, bool worldPositionStays = false) {
    return AddNode<T>(sFile, tfTopRoot, worldPositionStays);
  }
  /// As a child of the screen, with which it is destroyed.
  template <class T>
  static T& AddSceneNode(const std::string& sFile, bool worldPositionStays = false) {
    return AddNode<T>(sFile, IsSwitching() ? objNextScene : objCurScene, worldPositionStays);
  }
  /// As `AddNode`, for a dialog that acts on the screen now showing (during a switch, on the one
  /// coming in), such as the end of a level: it goes as soon as a switch begins to take that
  /// screen away, or when `CloseSceneDialogs` is called.
  template <class T>
  static T& AddSceneDialog(const std::string& sFile) {
    Node& dialog = OpenDialog(sFile, *tfMainRoot);
    std::erase_if(sceneDialogs, [](const Ref<Node>& other) { return other.IsGone(); });
    sceneDialogs.emplace_back(dialog);
    return dialog.Require<T>();
  }
  /// Destroys at once the dialogs opened with `AddSceneDialog`: for a screen that starts over.
  static void CloseSceneDialogs();
  /// Opens on a later frame, behind the busy overlay. `cBack` does not run when that fails.
  static void AddNode(const std::string& sFile, Action<Node&> cBack,
                      const Ref<Node>& parent = nullptr);
  static void RemoveDialog(const Node& obj);

  /// Blocks input at once, shows after `fShowTime` (never if negative) and times out into
  /// `callback` `fDestroyTime` later (never unless positive).
  static WaitingDialog& OpenWaiting(double fDestroyTime, double fShowTime, Action<> callback = {});
  static void SetWaitingProgress(float va);
  static void CloseWaiting();
  static BgWaitingDialog& OpenBgWaiting(double fDestroyTime, double fShowTime,
                                        Action<> callback = {});
  static void SetBgWaitingProgress(float va);
  static void CloseBgWaiting();

  /// One text for the next screen. Reading it empties the slot.
  static void SetData(std::string value) { data = std::move(value); }
  static std::string GetData() { return std::exchange(data, ""); }

 private:
  static void InitSceneSize(Node& tfMainCanvas);
  static Node& SwitchScene(const std::string& sFile, const std::string& sAlias, Action<> callback);
  static Node& OpenDialog(const std::string& sFile, Node& parent);
  static void _completed(const std::string& sFile, Node& parent);
  static void _closeHandle();

  /// Numbers the asynchronous opens; only the latest may complete.
  static inline int handle = 0;
  static inline Action<Node&> onHandleCompleted;
  static inline std::string data;
  static inline Action<> callback_complete;
  static inline Ref<Node> objNextScene;
  static inline std::vector<Ref<Node>> sceneDialogs;
  static inline Tween fade;
};
