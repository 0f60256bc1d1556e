#include "platform/scene/ref.h"

namespace zel {

Entity::Entity() {
    static std::uint64_t made = 0;
    serialNumber = ++made;
}

Entity::~Entity() {
    while (firstRef) firstRef->reset();
}

void RefBase::bind(Entity* newEntity, void* newTyped) {
    typed = newTyped;
    if (newEntity == entity) return;
    if (entity) {
        (previous ? previous->next : entity->firstRef) = next;
        if (next) next->previous = previous;
    }
    entity = newEntity;
    previous = nullptr;
    next = entity ? entity->firstRef : nullptr;
    if (next) next->previous = this;
    if (entity) entity->firstRef = this;
}

void RefBase::retarget(Entity& copy) {
    // A copy has the same class, so the part that is referred to lies at the same offset.
    const std::ptrdiff_t offset = static_cast<char*>(typed) - reinterpret_cast<char*>(entity);
    bind(&copy, reinterpret_cast<char*>(&copy) + offset);
}

void RefBase::fault() {
    throw Fault("use of a reference that was never set");
}

}  // namespace zel
