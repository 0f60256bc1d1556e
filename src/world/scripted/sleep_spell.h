#pragma once

#include "player/life/life_script.h"

namespace zel {

/// Puts somebody to sleep as soon as its own object appears.
class SleepSpell final : public Component {
public:
    static void describe(Type<SleepSpell>& type) { type.field("victim", &SleepSpell::victim).required(); }

private:
    void onStart() override;

    Ref<LifeScript> victim;
};

}  // namespace zel
