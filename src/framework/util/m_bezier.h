#pragma once

#include <vector>

#include "framework/util/vec3.h"

/// Points on quadratic and cubic curves, of any vector type with + and * by a real.
namespace MBezier {

template <class P>
P GetPoint(float t, P p0, P p1, P p2) {
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

template <class P>
P GetPoint(float t, P p0, P p1, P p2, P p3) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

/// p0, vertexCount - 1 points between, then p2 itself: just the two ends below 2.
template <class P>
std::vector<P> Creator(P p0, P p1, P p2, int vertexCount) {
  std::vector<P> points{p0};
  for (int i = 1; i < vertexCount; ++i)
    points.push_back(GetPoint(1.0f / vertexCount * i, p0, p1, p2));
  points.push_back(p2);
  return points;
}

/// vertexCount + 1 points, ends included; none below 0. A count of 0 has no step.
template <class P>
std::vector<P> Creator(P p0, P p1, P p2, P p3, int vertexCount) {
  std::vector<P> points;
  for (int i = 0; i <= vertexCount; ++i)
    points.push_back(GetPoint(1.0f / vertexCount * i, p0, p1, p2, p3));
  return points;
}

/// The control point is given from the start; the end is where it is.
template <class P>
std::vector<P> CreatorBy(P p0, P p1, P p2, int vertexCount) {
  return Creator(p0, p0 + p1, p2, vertexCount);
}

template <class P>
std::vector<P> CreatorBy(P p0, P p1, P p2, P p3, int vertexCount) {
  return Creator(p0, p0 + p1, p0 + p2, p3, vertexCount);
}

}  // namespace MBezier
