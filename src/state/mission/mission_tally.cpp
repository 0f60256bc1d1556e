/*
 * Registers the shared mission tally with the platform under its name.
 */
#include "state/mission/mission_tally.h"

namespace zel {

void MissionTally::describe(Statics& statics) {
    statics.shared("tally", tally);
}

}  // namespace zel
