#pragma once

#include "framework/prelude.h"

namespace GameScene {

/// Lays a piece of a drawn link between two points of one row or one column: a horizontal piece
/// reaches half its width past both ends, a vertical one past its upper end only, so that the
/// corners close. It grows in from nothing.
void LayLine(Node& piece, Vec2 p1, Vec2 p2);
/// A round joint, or a numbered circle, centred on a point.
void LayJoint(Node& piece, Vec2 p, float size);
/// True when the two points share a row: the piece to take is a horizontal one.
inline bool IsHorizontal(Vec2 p1, Vec2 p2) { return p1.y == p2.y; }

}  // namespace GameScene
