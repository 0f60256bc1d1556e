#pragma once

#include <string_view>

namespace zel {

/// Life or battery as it is kept between missions, where it comes back a point at a time.
struct SavedStore {
    int (*remaining)();
    void (*setRemaining)(int);
    int (*maximum)();
    int (*startTime)();  ///< The regeneration clock at the last point gained; 0 while not regenerating.
    void (*setStartTime)(int);
    int clockUnitsPerPoint;
    std::string_view logName;

    bool isFull() const { return remaining() >= maximum(); }
    /// Pays for the time since the last point.
    void catchUp() const;
    /// False when it is full already.
    bool gainPoint() const;
};

extern const SavedStore savedLife;
extern const SavedStore savedBattery;

}  // namespace zel
