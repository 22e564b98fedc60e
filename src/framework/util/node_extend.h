#pragma once

#include "framework/prelude.h"

namespace engine {
class Graphic;
}

/// One-line changes to a node, each touching only the value it names.
namespace NodeExtend {

inline Rect RectOf(AnyNode self) { return self->rect(); }
inline void SetWidth(AnyNode self, float width) { self->SetSize({width, self->size().y}); }
inline void SetHeight(AnyNode self, float height) { self->SetSize({self->size().x, height}); }
inline void SetSize(AnyNode self, float width, float height) { self->SetSize({width, height}); }
inline void SetPivot(AnyNode self, float x, float y) { self->pivot = {x, y}; }
inline void SetLocPos(AnyNode self, float x, float y) { self->SetLocalPosition({x, y}); }
inline void SetLocPos(AnyNode self, Vec2 position) { self->SetLocalPosition(position); }
inline void SetLocPosX(AnyNode self, float x) { SetLocPos(self, x, self->localPosition().y); }
inline void SetLocPosY(AnyNode self, float y) { SetLocPos(self, self->localPosition().x, y); }
/// A distance of the user interface, in units of the 3D scene.
inline void Set3DLocPosX(AnyNode self, float x) { SetLocPosX(self, x / 100); }
inline void SetPos(AnyNode self, float x, float y) { self->SetWorldPosition({x, y}); }
inline void SetAnchorPos(AnyNode self, float x, float y) { self->anchoredPosition = {x, y}; }
inline void SetAnchorPosX(AnyNode self, float x) { self->anchoredPosition.x = x; }
inline void SetAnchorPosY(AnyNode self, float y) { self->anchoredPosition.y = y; }
/// Degrees on screen, whatever the parents' turn.
void SetRotation(AnyNode self, float z);
inline void SetLocRotation(AnyNode self, float z) { self->rotation = z; }
inline void SetScale(AnyNode self, float v) { self->scale = {v, v}; }
inline void SetScale3(AnyNode self, float v) { SetScale(self, v); }
Graphic& SetAlpha(Graphic& self, float alpha);
/// On every graphic of the active nodes at and below it.
void SetColors(AnyNode self, Color color);

/// The component on the node at the path below it, or none.
template <class T>
T* FindC(AnyNode self, std::string_view name) {
  Node* found = self->Find(name);
  return found ? found->Get<T>() : nullptr;
}

inline void DestroySelf(AnyNode tf) { tf->Destroy(); }
/// Stops the children's tweens without completing them, then destroys the children.
void DestroysInChildren(AnyNode self);
inline bool IsActive(AnyNode self) { return self->active(); }
inline void Show(AnyNode self) { self->SetActive(true); }
inline void Hide(AnyNode self) { self->SetActive(false); }
/// The names from the root down, joined with ".".
std::string GetFullName(AnyNode self);
/// Degrees from the node to a world point: 0 down, 90 right, 180 up, 270 left.
float ToAngle(AnyNode self, Vec2 pos);

}  // namespace NodeExtend
