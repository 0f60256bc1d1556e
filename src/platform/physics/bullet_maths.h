/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/maths.h"

namespace zel::physics {

inline btVector3 toBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform toBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), toBullet(position));
}

inline Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat fromBullet(const btQuaternion& rotation) {
    // Bullet's quaternion constructor takes w last, the engine's takes it first, so the order
    // differs in each direction.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace zel::physics
