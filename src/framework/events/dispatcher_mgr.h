#pragma once

#include <any>
#include <string>

#include "framework/prelude.h"

/// The string-keyed event bus. A listener hears only emits with as many arguments as it has
/// parameters; objects are passed by reference. It is either a member function,
/// `On(key, this, &Menu::Refresh)`, or a lambda. One that belongs to a component ends with it.
class DispatcherMgr {
 public:
  class Listener {
   public:
    template <class T, class Method>
    Listener(T* object, Method method)
        : arity_(Signature<Method>::kArity),
          object_(object),
          function_(reinterpret_cast<const char*>(&method), sizeof method),
          call_([object, method](const AnyArgs& args) {
            Signature<Method>::Apply([&](auto&&... params) { (object->*method)(params...); }, args);
          }) {
      if constexpr (std::is_base_of_v<Object, T>) owner_ = object;
    }

    template <class F>
    Listener(OwnedCall<F> owned) : Listener(std::move(owned.call)) {
      owner_ = owned.owner;
      object_ = owner_.object();
      function_ = typeid(F).name();
    }

    template <class... Args>
    Listener(Action<Args...> action)
        : Listener([action](const std::remove_reference_t<Args>&... args) { action(args...); }) {}

    /// A free lambda equals no other listener.
    template <class F>
    requires requires { &F::operator(); }
    Listener(F call)
        : arity_(Signature<F>::kArity),
          call_([call](const AnyArgs& args) mutable { Signature<F>::Apply(call, args); }) {}

    bool IsDead() const { return owner_.IsSet() && !owner_; }
    bool Accepts(const AnyArgs& args) const { return !IsDead() && args.size() == arity_; }
    void operator()(const AnyArgs& args) const { call_(args); }
    bool operator==(const Listener& other) const {
      return object_ && object_ == other.object_ && owner_.Is(other.owner_) &&
             function_ == other.function_;
    }

   private:
    size_t arity_;
    const void* object_ = nullptr;
    std::string function_;
    AnyRef owner_;
    std::function<void(const AnyArgs&)> call_;
  };

  /// Refuses a listener that the key already has.
  template <class... L>
  static void On(const std::string& key, L... listener) {
    AddMethod(key, Listener(listener...));
  }
  template <class... L>
  static void Once(const std::string& key, L... listener) {
    AddMethodOnce(key, Listener(listener...));
  }
  /// A global listener outlives screen changes.
  template <class... L>
  static void OnG(const std::string& key, L... listener) {
    AddMethodG(key, Listener(listener...));
  }

  template <class... L>
  static void Off(const std::string& key, L... listener) {
    DelMethod(key, Listener(listener...));
  }
  static void Off(const std::string& key);
  template <class... L>
  static void OffG(const std::string& key, L... listener) {
    DelMethodG(key, Listener(listener...));
  }
  static void OffG(const std::string& key);

  /// Calls the global, then the one-shot, then the ordinary listeners, each newest first.
  template <class... Args>
  static void Emit(const std::string& key, Args&&... args) {
    Dispatch(key, AnyArgs{PackArg(std::forward<Args>(args))...});
  }

  using RequestHandler = std::function<std::any(const std::any&)>;
  /// The first handler of a key stays.
  static void OnB(const std::string& key, RequestHandler handler) {
    AddMethodBack(key, std::move(handler));
  }
  template <class T>
  static std::optional<T> EmitB(const std::string& key, const std::any& value) {
    const std::any reply = Request(key, value);
    return reply.has_value() ? std::optional(std::any_cast<T>(reply)) : std::nullopt;
  }

  /// Drops everything but the global listeners.
  static void Clear();
  static int CountListeners();

 private:
  static void AddMethod(const std::string& key, Listener listener);
  static void AddMethodOnce(const std::string& key, Listener listener);
  static void AddMethodG(const std::string& key, Listener listener);
  static void AddMethodBack(const std::string& key, RequestHandler handler);
  static void DelMethod(const std::string& key, const Listener& listener);
  static void DelMethodG(const std::string& key, const Listener& listener);
  static void Dispatch(const std::string& key, const AnyArgs& args);
  static std::any Request(const std::string& key, const std::any& value);
};
