// Shape building and pose maths for the Bullet scene.
#include "engine/physics/detail/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/detail/Convert.h"

namespace Engine::Physics {
namespace {

constexpr float MinimumExtent = 1e-4f;

// Drops the sign and applies the floor: -2 gives 2, and 0 gives 1e-4.
float Extent(float value) { return std::max(std::abs(value), MinimumExtent); }

}  // namespace

// Recurses to the root and composes on the way back: the local position is scaled, rotated, then
// moved by the parent's pose. A parent at x = 10 with scale 2 and no rotation puts a child at
// local x = 1 at 12. Scales multiply per axis, so the shear of a rotated child under an uneven
// scale is not represented.
WorldPose PoseOf(const Transform& transform) {
  const Transform* parent = transform.GetParent();
  if (parent == nullptr) {
    return {transform.GetLocalPosition(), transform.GetLocalRotation(), transform.GetLocalScale()};
  }
  const WorldPose up = PoseOf(*parent);
  return {up.Position + up.Rotation * (up.Scale * transform.GetLocalPosition()),
          up.Rotation * transform.GetLocalRotation(), up.Scale * transform.GetLocalScale()};
}

// The sign of the scale is dropped, so a mirrored collider gets the same shape. The caller owns
// the result.
std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape, glm::vec3 lossyScale) {
  const glm::vec3 scale = glm::abs(lossyScale);
  switch (shape.Type) {
    case ColliderShape::Kind::Box: {
      // Size is the full edge length while Bullet wants half of it: size 2 under scale 3 gives 3.
      const glm::vec3 half = glm::abs(shape.Size * scale) * 0.5f;
      return std::make_unique<btBoxShape>(btVector3(Extent(half.x), Extent(half.y), Extent(half.z)));
    }
    case ColliderShape::Kind::Sphere: {
      // A Bullet sphere cannot become an ellipsoid, so the largest axis scale sets the radius.
      const float largest = std::max({scale.x, scale.y, scale.z});
      return std::make_unique<btSphereShape>(Extent(shape.Radius * largest));
    }
    case ColliderShape::Kind::Capsule: {
      // Direction indexes the scale and must be 0, 1 or 2. The two other axes set the radius, the
      // larger scale winning. Height includes the caps: height 2 with radius 0.5 leaves a length
      // of 1, while height 0.6 would go negative and is held at 0, which makes a ball.
      const int axis = shape.Direction;
      const int across0 = (axis + 1) % 3;
      const int across1 = (axis + 2) % 3;
      const float radius = Extent(shape.Radius * std::max(scale[across0], scale[across1]));
      // Bullet's height is the distance between the cap centres.
      const float length = std::max(std::abs(shape.Height * scale[axis]) - 2.0f * radius, 0.0f);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, length);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, length);
      return std::make_unique<btCapsuleShape>(radius, length);
    }
    case ColliderShape::Kind::None:
      break;
  }
  return nullptr;
}

namespace {

// Spheres and capsules are segments with a radius (a sphere's segment is a point).
struct Segment {
  btVector3 From;
  btVector3 To;
  btScalar Radius;
};

// Returns false and leaves `out` alone for other shapes. A capsule's half height excludes its
// caps, so the segment runs between the cap centres, along the column of the basis that is its up
// axis.
bool AsSegment(const btConvexShape& shape, const btTransform& pose, Segment& out) {
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    out = {pose.getOrigin(), pose.getOrigin(), static_cast<const btSphereShape&>(shape).getRadius()};
    return true;
  }
  if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    const btVector3 half = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
    out = {pose.getOrigin() - half, pose.getOrigin() + half, capsule.getRadius()};
    return true;
  }
  return false;
}

btScalar Clamp01(btScalar value) { return std::clamp(value, btScalar(0), btScalar(1)); }

// Squared distance between two segments (Ericson, Real-Time Collision Detection, 5.1.9).
btScalar SegmentDistance2(const Segment& one, const Segment& two) {
  // Compared with squared lengths, so a segment shorter than about 1e-6 counts as a point and is
  // never divided by.
  constexpr btScalar Tiny = 1e-12f;
  const btVector3 d1 = one.To - one.From;
  const btVector3 d2 = two.To - two.From;
  const btVector3 r = one.From - two.From;
  const btScalar a = d1.length2();
  const btScalar e = d2.length2();
  const btScalar f = d2.dot(r);
  btScalar s = 0;
  btScalar t = 0;
  if (a <= Tiny && e <= Tiny) return r.length2();
  if (a <= Tiny) {
    t = Clamp01(f / e);
  } else {
    const btScalar c = d1.dot(r);
    if (e <= Tiny) {
      s = Clamp01(-c / a);
    } else {
      const btScalar b = d1.dot(d2);
      const btScalar denominator = a * e - b * b;
      // For parallel segments the denominator vanishes and any s serves as a start, so 0 is taken.
      // When t then falls outside 0 to 1 it is held at that end and s is worked out again for that
      // end point, or the pair would not be the closest.
      s = denominator > Tiny ? Clamp01((b * f - c * e) / denominator) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = Clamp01(-c / a);
      } else if (t > 1) {
        t = 1;
        s = Clamp01((b - c) / a);
      }
    }
  }
  return ((one.From + d1 * s) - (two.From + d2 * t)).length2();
}

// The box is centred at the origin. An axis within its bounds adds nothing, so a point inside
// gives 0; the point (3, 0, 5) against half extents of 1 gives 4 + 16 = 20.
btScalar PointBoxDistance2(const btVector3& point, const btVector3& half) {
  btScalar sum = 0;
  for (int i = 0; i < 3; ++i) {
    const btScalar outside = std::max(std::abs(point[i]) - half[i], btScalar(0));
    sum += outside * outside;
  }
  return sum;
}

// Squared distance from a segment to a box centred at the origin (the segment in box space).
// Between the parameters where the segment crosses a face plane the distance squared is one
// quadratic, so its minimum on each stretch is found exactly.
btScalar SegmentBoxDistance2(const btVector3& from, const btVector3& to, const btVector3& half) {
  const btVector3 d = to - from;
  // Room for the two ends and at most two face planes on each of three axes.
  std::array<btScalar, 8> cuts{0, 1};
  std::size_t count = 2;
  for (int i = 0; i < 3; ++i) {
    // A segment that runs along a pair of planes does not cross them, and dividing by its tiny
    // step would blow up.
    if (std::abs(d[i]) < 1e-9f) continue;
    for (const btScalar bound : {-half[i], half[i]}) {
      const btScalar t = (bound - from[i]) / d[i];
      if (t > 0 && t < 1) cuts[count++] = t;
    }
  }
  // Only the filled slots are sorted; the unused ones hold zeros that would move to the front.
  std::sort(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(count));
  btScalar best = PointBoxDistance2(from, half);
  for (std::size_t k = 0; k + 1 < count; ++k) {
    const btScalar t0 = cuts[k];
    const btScalar t1 = cuts[k + 1];
    // No plane is crossed within a stretch, so its middle tells for each axis which side of the
    // box the whole stretch is on.
    const btVector3 middle = from + d * ((t0 + t1) * 0.5f);
    btScalar quadratic = 0;
    btScalar linear = 0;
    for (int i = 0; i < 3; ++i) {
      btScalar offset = 0;
      if (middle[i] > half[i]) {
        offset = from[i] - half[i];
      } else if (middle[i] < -half[i]) {
        offset = from[i] + half[i];
      } else {
        continue;
      }
      // On an outside axis the gap at t is offset + d * t. Summing the squares gives the quadratic
      // and linear terms, and the constant does not affect where the minimum lies.
      quadratic += d[i] * d[i];
      linear += 2 * d[i] * offset;
    }
    // With no quadratic term the distance is constant on the stretch, so its start will do. From
    // (-3, 2, 0) to (3, 2, 0) past half extents of 1, the cuts are 1/3 and 2/3, and the middle
    // stretch gives a squared distance of 1.
    const btScalar t = quadratic > 0 ? std::clamp(-linear / (2 * quadratic), t0, t1) : t0;
    best = std::min(best, PointBoxDistance2(from + d * t, half));
  }
  return best;
}

bool GjkOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
  btGjkEpaSolver2::sResults result;
  const btVector3 guess = poseA.getOrigin() - poseB.getOrigin();
  // False when the cores themselves meet (or GJK gives up on shapes that just touch).
  if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, result)) return true;
  return result.distance <= a.getMargin() + b.getMargin();
}

}  // namespace

bool ShapesOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
  // The game's shapes are mostly spheres, capsules and boxes: exact closed forms for those, GJK
  // for box against box.
  Segment one;
  Segment two;
  const bool roundA = AsSegment(a, poseA, one);
  const bool roundB = AsSegment(b, poseB, two);
  if (roundA && roundB) {
    // Comparing squares avoids a root.
    const btScalar reach = one.Radius + two.Radius;
    return SegmentDistance2(one, two) <= reach * reach;
  }
  if (roundA && b.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const btVector3 half = static_cast<const btBoxShape&>(b).getHalfExtentsWithMargin();
    // Moving the segment into box space is a rigid motion, so distances hold and the radius can be
    // compared as it is.
    return SegmentBoxDistance2(poseB.invXform(one.From), poseB.invXform(one.To), half) <= one.Radius * one.Radius;
  }
  if (roundB && a.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const btVector3 half = static_cast<const btBoxShape&>(a).getHalfExtentsWithMargin();
    return SegmentBoxDistance2(poseA.invXform(two.From), poseA.invXform(two.To), half) <= two.Radius * two.Radius;
  }
  return GjkOverlap(a, poseA, b, poseB);
}

void ResizeBox(btBoxShape& box, glm::vec3 halfExtents) {
  const btVector3 half(Extent(halfExtents.x), Extent(halfExtents.y), Extent(halfExtents.z));
  // The margin is capped at a tenth of the smallest half extent so that it cannot use up a thin
  // box: a half extent of 0.1 gets 0.01.
  const btScalar margin = std::min<btScalar>(CONVEX_DISTANCE_MARGIN, 0.1f * half.minAxis());
  // The margin must be set first, because btBoxShape adjusts its dimensions when its margin
  // changes and would alter ones already set.
  box.setMargin(margin);
  box.setImplicitShapeDimensions(half - btVector3(margin, margin, margin));
}

bool SamePose(glm::vec3 p0, glm::quat r0, glm::vec3 p1, glm::quat r1) {
  const glm::vec3 d = p1 - p0;
  // The tolerance grows with the coordinates, as float rounding does: at 1000 it is about 0.0011.
  const float tolerance = 1e-4f + 1e-6f * std::max(std::abs(p0.x), std::max(std::abs(p0.y), std::abs(p0.z)));
  if (std::abs(d.x) > tolerance || std::abs(d.y) > tolerance || std::abs(d.z) > tolerance) return false;
  // A quaternion and its negation are the same rotation, hence the absolute value. For unit
  // quaternions the limit is a turn of about 0.16 degrees.
  return std::abs(glm::dot(r0, r1)) > 1.0f - 1e-6f;
}

}  // namespace Engine::Physics
