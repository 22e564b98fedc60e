#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Arguments for a callee that is known only by name. Objects travel by reference and arrive as
/// `T&`; texts of any form arrive as std::string; everything else must match exactly.
using AnyArgs = std::vector<std::any>;

template <class T>
std::any PackArg(T&& value) {
  using Plain = std::remove_cvref_t<T>;
  if constexpr (std::is_base_of_v<Object, Plain>)
    return static_cast<Object*>(&value);
  else if constexpr (std::is_base_of_v<AnyRef, Plain>)
    return static_cast<Object*>(&*value);
  else if constexpr (std::is_convertible_v<T, std::string_view>)
    return std::string(value);
  else
    return std::any(std::forward<T>(value));
}

template <class Param>
decltype(auto) UnpackArg(const std::any& arg) {
  using Plain = std::remove_cvref_t<Param>;
  if constexpr (std::is_base_of_v<Object, Plain>)
    return dynamic_cast<Plain&>(*std::any_cast<Object*>(arg));
  else
    return std::any_cast<const Plain&>(arg);
}

/// The parameters of a lambda or of a member function.
template <class F>
struct Signature : Signature<decltype(&F::operator())> {};

template <class R, class... Params>
struct Signature<R (*)(Params...)> {
  static constexpr size_t kArity = sizeof...(Params);

  /// Calls `call` with the first kArity arguments.
  template <class F>
  static decltype(auto) Apply(F&& call, [[maybe_unused]] const AnyArgs& args) {
    return [&]<size_t... I>(std::index_sequence<I...>)->decltype(auto) {
      return call(UnpackArg<Params>(args.at(I))...);
    }
    (std::index_sequence_for<Params...>());
  }
};

template <class R, class C, class... Params>
struct Signature<R (C::*)(Params...)> : Signature<R (*)(Params...)> {};
template <class R, class C, class... Params>
struct Signature<R (C::*)(Params...) const> : Signature<R (*)(Params...)> {};

}  // namespace engine
