#pragma once

#include <memory>

#include "engine/scene/stage.h"
#include "framework/prelude.h"

/// A plain service made on first use.
template <class T>
class Singleton {
 public:
  static T& I() {
    if (!_instance) _instance = std::make_unique<T>();
    return *_instance;
  }
  /// The next I() makes a new one.
  static void Destroy() { _instance.reset(); }

 private:
  static inline std::unique_ptr<T> _instance;
};

/// A component that there is one of, kept under the node "SingletonRoot", which outlives screens.
/// I() makes it when the scene has none; a second one is reported and ignored.
template <class T>
class ComponentSingleton : public Component {
 public:
  static constexpr const char* RootName = "SingletonRoot";

  static T& I() {
    if (!_instance) Root().AddChild(TypeName(typeid(T))).template Add<T>();
    return *_instance;
  }
  void Dispose() { node().Destroy(); }

 protected:
  /// The subclass's own set-up, once it is the instance.
  virtual void Ctor() {}

  void OnCreate() override {
    if (_instance) {
      Log::Error("Singleton duplicated class:" + TypeName(typeid(T)));
      return;
    }
    _instance = static_cast<T*>(this);
    if (node().parent() != &Root()) node().SetParent(Root(), true);
    Ctor();
  }
  void OnDestroy() override {
    if (_instance.get() == this) _instance = nullptr;
  }

 private:
  static Node& Root() {
    Node& stage = Stage::Get().root();
    Node* root = stage.Find(RootName);
    return root ? *root : stage.AddChild(RootName);
  }

  static inline Ref<T> _instance;
};
