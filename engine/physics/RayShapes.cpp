#include "engine/physics/RayShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/physics/BulletMath.h"

namespace engine {

namespace {

// Worked in double: a grazing ray's discriminant is a difference of near-equal squares, and
// rays reach thousands of units.
using V = glm::dvec3;

// The nearer root of a ray entering a sphere of `radius` around `centre`, when the ray starts
// outside it or on it; false when it misses, or the sphere lies behind.
bool EnterSphere(const V& o, const V& d, const V& centre, double radius, double& t, V& normal) {
  V rel = o - centre;
  double b = glm::dot(rel, d);
  double c = glm::dot(rel, rel) - radius * radius;
  if (c < 0.0) return false;
  double disc = b * b - c;
  if (disc < 0.0) return false;
  t = -b - std::sqrt(disc);
  if (t < 0.0) return false;
  normal = (rel + d * t) / radius;
  return true;
}

bool Finish(double t, const V& normal, float maxDistance, RayShapes::Hit& hit) {
  if (t > static_cast<double>(maxDistance)) return false;
  hit.distance = static_cast<float>(t);
  glm::vec3 n(normal);
  float len = glm::length(n);
  hit.normal = len > 0.f ? n / len : n;
  return true;
}

// One primitive, in its own frame; false for a shape that is not one of ours.
bool Primitive(const btCollisionShape* shape, const glm::vec3& o, const glm::vec3& d,
               float maxDistance, RayShapes::Hit& hit, bool& known) {
  known = true;
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      return RayShapes::Box(
          o, d, ToGlm(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin()),
          maxDistance, hit);
    case SPHERE_SHAPE_PROXYTYPE:
      return RayShapes::Sphere(o, d, static_cast<const btSphereShape*>(shape)->getRadius(),
                               maxDistance, hit);
    case CAPSULE_SHAPE_PROXYTYPE: {
      auto* capsule = static_cast<const btCapsuleShape*>(shape);
      return RayShapes::Capsule(o, d, capsule->getRadius(), capsule->getHalfHeight(),
                                capsule->getUpAxis(), maxDistance, hit);
    }
    default:
      known = false;
      return false;
  }
}

// A primitive at `pose` (world from shape): the ray goes into the shape's frame and the normal
// comes back out. The pose is a rotation and a translation, so distances carry over.
bool PosedPrimitive(const btCollisionObject* object, const btCollisionShape* shape,
                    const btTransform& pose, const glm::vec3& origin, const glm::vec3& direction,
                    float maxDistance, RayShapes::Hit& hit) {
  const btMatrix3x3& basis = pose.getBasis();
  glm::vec3 o = ToGlm((ToBt(origin) - pose.getOrigin()) * basis);
  glm::vec3 d = ToGlm(ToBt(direction) * basis);
  bool known = false;
  if (Primitive(shape, o, d, maxDistance, hit, known)) {
    hit.normal = ToGlm(basis * ToBt(hit.normal));
    return true;
  }
  if (known) return false;
  // Not a primitive of ours: Bullet's own test of the shape.
  btVector3 from = ToBt(origin), to = ToBt(origin + direction * maxDistance);
  btCollisionWorld::ClosestRayResultCallback cb(from, to);
  btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
  btCollisionWorld::rayTestSingle(fromT, toT, const_cast<btCollisionObject*>(object), shape, pose,
                                  cb);
  if (!cb.hasHit()) return false;
  hit.distance = cb.m_closestHitFraction * maxDistance;
  glm::vec3 n = ToGlm(cb.m_hitNormalWorld);
  float len = glm::length(n);
  hit.normal = len > 0.f ? n / len : n;
  return true;
}

}  // namespace

bool RayShapes::Box(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& half,
                    float maxDistance, Hit& hit) {
  V o(origin), d(direction), h(half);
  double tNear = -std::numeric_limits<double>::infinity();
  double tFar = std::numeric_limits<double>::infinity();
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0) {
      // Parallel to this pair of faces: inside the slab or never in the box.
      if (o[i] < -h[i] || o[i] > h[i]) return false;
      continue;
    }
    double t1 = (-h[i] - o[i]) / d[i];
    double t2 = (h[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tNear) {
      tNear = t1;
      axis = i;
    }
    if (t2 < tFar) tFar = t2;
  }
  // Missed, behind, or starting inside (it enters the box before it starts).
  if (axis < 0 || tNear > tFar || tNear < 0.0) return false;
  V normal(0.0);
  normal[axis] = d[axis] > 0.0 ? -1.0 : 1.0;
  return Finish(tNear, normal, maxDistance, hit);
}

bool RayShapes::Sphere(const glm::vec3& origin, const glm::vec3& direction, float radius,
                       float maxDistance, Hit& hit) {
  double t = 0.0;
  V normal(0.0);
  if (!EnterSphere(V(origin), V(direction), V(0.0), radius, t, normal)) return false;
  return Finish(t, normal, maxDistance, hit);
}

bool RayShapes::Capsule(const glm::vec3& origin, const glm::vec3& direction, float radius,
                        float halfSegment, int axis, float maxDistance, Hit& hit) {
  V o(origin), d(direction);
  double r = radius, h = halfSegment;
  const int k = axis, i = (axis + 1) % 3, j = (axis + 2) % 3;
  // Starting inside: nearer the segment than the radius.
  V onAxis(0.0);
  onAxis[k] = std::clamp(o[k], -h, h);
  V away = o - onAxis;
  if (glm::dot(away, away) < r * r) return false;
  // The capsule is the union of its side and its two caps; where the ray first meets one of
  // them it enters the capsule.
  double best = std::numeric_limits<double>::infinity();
  V bestNormal(0.0);
  double a = d[i] * d[i] + d[j] * d[j];
  if (a > 0.0) {
    double b = o[i] * d[i] + o[j] * d[j];
    double c = o[i] * o[i] + o[j] * o[j] - r * r;
    double disc = b * b - a * c;
    if (c >= 0.0 && disc >= 0.0) {
      double t = (-b - std::sqrt(disc)) / a;
      double along = o[k] + d[k] * t;
      if (t >= 0.0 && along >= -h && along <= h) {
        best = t;
        bestNormal = V(0.0);
        bestNormal[i] = (o[i] + d[i] * t) / r;
        bestNormal[j] = (o[j] + d[j] * t) / r;
      }
    }
  }
  for (double side : {-1.0, 1.0}) {
    V centre(0.0);
    centre[k] = side * h;
    double t = 0.0;
    V normal(0.0);
    if (EnterSphere(o, d, centre, r, t, normal) && t < best) {
      best = t;
      bestNormal = normal;
    }
  }
  if (!(best < std::numeric_limits<double>::infinity())) return false;
  return Finish(best, bestNormal, maxDistance, hit);
}

bool RayShapes::Object(const btCollisionObject* object, const glm::vec3& origin,
                       const glm::vec3& direction, float maxDistance, Hit& hit) {
  const btCollisionShape* shape = object->getCollisionShape();
  const btTransform& pose = object->getWorldTransform();
  if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE)
    return PosedPrimitive(object, shape, pose, origin, direction, maxDistance, hit);
  auto* compound = static_cast<const btCompoundShape*>(shape);
  bool found = false;
  for (int n = 0; n < compound->getNumChildShapes(); ++n) {
    Hit child;
    float limit = found ? hit.distance : maxDistance;
    if (PosedPrimitive(object, compound->getChildShape(n), pose * compound->getChildTransform(n),
                       origin, direction, limit, child) &&
        (!found || child.distance < hit.distance)) {
      hit = child;
      found = true;
    }
  }
  return found;
}

}  // namespace engine
