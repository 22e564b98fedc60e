#pragma once

#include "engine/core/geometry.h"
#include "framework/util/vec3.h"

/// Vectors and colours in one call.
namespace Utils {

inline Vec3 Vec3(float x, float y, float z) { return {x, y, z}; }
inline ::Vec3 Vec3(float v) { return {v, v, v}; }
inline Vec3i Vec3Int(int x, int y, int z) { return {x, y, z}; }
inline Vec3i Vec3Int(int v) { return {v, v, v}; }
inline engine::Vec2 Vec2(float x, float y) { return {x, y}; }
inline engine::Vec2 Vec2(float v) { return {v, v}; }
inline engine::Vec2i Vec2Int(int x, int y) { return {x, y}; }
inline engine::Vec2i Vec2Int(int v) { return {v, v}; }
/// White with the given alpha.
inline engine::Color ColorA(float a) { return engine::Color::White().WithAlpha(a); }

}  // namespace Utils
