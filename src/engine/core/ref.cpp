/*
 * Counts the holders of an object's anchor, which are the object itself and the handles to it; the
 * last to let go deletes the anchor.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {
namespace {

void Release(detail::Anchor* anchor) {
  if (anchor && --anchor->holders == 0) delete anchor;
}

}  // namespace

Object::Object() : anchor_(new detail::Anchor{this, 1}) {}

Object::~Object() {
  // Cleared before letting go, since the remaining handles read it to see that the object is dead.
  anchor_->object = nullptr;
  Release(anchor_);
}

AnyRef& AnyRef::operator=(const AnyRef& other) {
  // The copy takes its hold first, so assigning a handle to itself cannot drop the last one.
  AnyRef copy(other);
  std::swap(anchor_, copy.anchor_);
  return *this;
}

AnyRef::~AnyRef() { Release(anchor_); }

Object& AnyRef::Checked(const std::type_info& handleType) const {
  if (Object* alive = object()) return *alive;
  throw DeadRefError((anchor_ ? "use of a dead " : "use of an empty ") + TypeName(handleType));
}

std::string TypeName(const std::type_info& type) {
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = readable ? readable : type.name();
  std::free(readable);
  return name;
}

}  // namespace engine
