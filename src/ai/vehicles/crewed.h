#pragma once

#include "platform/scene.h"

namespace zel {

/// The five seats of a vehicle. A soldier is aboard while his object is inactive.
class Crewed {
public:
    static constexpr std::size_t seatCount = 5;

    Ref<Object> enemyOperator1, enemyOperator2, enemyOperator3, enemyOperator4, enemyOperator5;
    /// Fills the seats in order. A prefab in it stands for a new soldier of that kind, who begins aboard.
    std::vector<Ref<Object>> crew;

protected:
    template <class T>
    static void describeSeats(Type<T>& type) {
        type.field("enemyOperator1", &Crewed::enemyOperator1);
        type.field("enemyOperator2", &Crewed::enemyOperator2);
        type.field("enemyOperator3", &Crewed::enemyOperator3);
        type.field("enemyOperator4", &Crewed::enemyOperator4);
        type.field("enemyOperator5", &Crewed::enemyOperator5);
        type.field("crew", &Crewed::crew);
    }

    void seatCrew(Vec3 where);
    /// Does nothing if the seat is empty, or its soldier is already outside.
    void letOut(std::size_t seat, Vec3 where, bool ignoresMajorNoise);

private:
    Ref<Object>& occupant(std::size_t seat);
};

}  // namespace zel
