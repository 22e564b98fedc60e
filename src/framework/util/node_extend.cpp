/*
 * Changes nodes through the values they expose, and walks the parent chain where a result depends
 * on the ancestors.
 */
#include "framework/util/node_extend.h"

#include "engine/draw/graphic.h"

namespace NodeExtend {

void SetRotation(AnyNode self, float z) {
  float parents = 0;
  // Turns add up along the chain: under parents at 30 and 15 degrees, z = 90 stores 45.
  for (const Node* up = self->parent(); up; up = up->parent()) parents += up->rotation;
  self->rotation = z - parents;
}

Graphic& SetAlpha(Graphic& self, float alpha) {
  self.color.a = alpha;
  return self;
}

void SetColors(AnyNode self, Color color) {
  for (Graphic* graphic : self->GetInChildren<Graphic>()) graphic->color = color;
}

void DestroysInChildren(AnyNode self) {
  for (Node* child : self->Children()) {
    Tween::KillTarget(child);
    DestroySelf(*child);
  }
}

std::string GetFullName(AnyNode self) {
  std::string name = self->name;
  for (const Node* up = self->parent(); up; up = up->parent()) name.insert(0, up->name + '.');
  // 21 is the length of the searched text with its dot.
  for (size_t at; (at = name.find("Canvas (Environment).")) != std::string::npos;)
    name.erase(at, 21);
  return name;
}

float ToAngle(AnyNode self, Vec2 pos) {
  const Vec2 local = self->ToLocal(pos);
  // atan covers only half a turn, so the sign of x picks the half: (1, 0) gives 90 and (-1, 0)
  // gives 270.
  const float degrees = std::atan(local.y / local.x) * 57.29578f;
  return degrees + (local.x >= 0 ? 90 : 270);
}

}  // namespace NodeExtend
