/*
 * Stores local poses and works out world poses only when they are read. A setter that changes
 * something marks the node and its descendants stale, and the next read refreshes the ancestors
 * first and then the node. World setters convert into the parent's space and then use the local
 * setters.
 */
#include "platform/scene/component.h"

namespace zel {

void Object::setLocalPosition(Vec3 position) {
    // An equal value leaves the cache and the components alone, and a destroyed object keeps its
    // last pose.
    if (local.position == position || isDestroyed()) return;
    local.position = position;
    invalidatePose();
}

void Object::setLocalRotation(Quat rotation) {
    if (local.rotation == rotation || isDestroyed()) return;
    local.rotation = rotation;
    invalidatePose();
}

void Object::setLocalScale(Vec3 scale) {
    if (local.scale == scale || isDestroyed()) return;
    local.scale = scale;
    invalidatePose();
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(parentNode ? parentNode->toLocal(position) : position);
}

// World rotation is the parent's times the local one, so the parent's inverse goes in front. For a
// unit quaternion the conjugate is that inverse.
void Object::setRotation(Quat rotation) {
    // Rotations that are read, turned and set again every frame would otherwise drift from unit length.
    setLocalRotation(glm::normalize(parentNode ? glm::conjugate(parentNode->rotation()) * rotation : rotation));
}

void Object::lookAt(Vec3 point) {
    const Vec3 direction = normalized(point - position());
    if (direction != Vec3(0)) setRotation(lookRotation(direction));
}

Mat4 Object::matrix() const {
    const Pose& pose = worldPose();
    Mat4 result = glm::mat4_cast(pose.rotation);
    // Scaling the columns applies scale before rotation, the same order as in `toWorld`.
    for (int axis = 0; axis < 3; ++axis) result[axis] *= pose.scale[axis];
    result[3] = Vec4(pose.position, 1);
    return result;
}

Vec3 Object::toWorld(Vec3 localPoint) const {
    const Pose& pose = worldPose();
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

// Undoes `toWorld` backwards: position, rotation, then scale. With the object at x 10, unrotated
// and scaled by 2, world x 16 gives (16 - 10) / 2 = 3. An axis with scale 0 gives 0 instead of a
// division by zero.
Vec3 Object::toLocal(Vec3 worldPoint) const {
    const Pose& pose = worldPose();
    Vec3 point = glm::conjugate(pose.rotation) * (worldPoint - pose.position);
    for (int axis = 0; axis < 3; ++axis) point[axis] = pose.scale[axis] == 0 ? 0 : point[axis] / pose.scale[axis];
    return point;
}

void Object::refreshPose() const {
    poseIsStale = false;
    if (!parentNode) {
        cachedWorld = local;
        return;
    }
    const Pose& above = parentNode->worldPose();
    cachedWorld = {parentNode->toWorld(local.position), above.rotation * local.rotation, above.scale * local.scale};
}

// Everything below a stale node is stale already.
void Object::invalidatePose() {
    // Reading a node refreshes its ancestors too, so a fresh node never lies below a stale one and
    // the walk can stop here. Until the pose is read again, further moves do not call `onMoved`.
    if (std::exchange(poseIsStale, true)) return;
    for (const auto& component : attached) {
        if (component->live) component->onMoved();
    }
    for (const auto& node : childNodes) node->invalidatePose();
}

}  // namespace zel
