#include "ai/creatures/types.h"

#include "ai/bosses/demon_lord.h"
#include "ai/bosses/last_cry.h"
#include "ai/bosses/plant.h"
#include "ai/bosses/plant_bed.h"
#include "ai/creatures/big_cat.h"
#include "ai/creatures/commander.h"
#include "ai/creatures/crawler.h"
#include "ai/creatures/demon.h"
#include "ai/creatures/fat_zombie.h"
#include "ai/creatures/fire_guardian.h"
#include "ai/creatures/knight.h"
#include "ai/creatures/proximity_bomb.h"
#include "ai/creatures/samurai.h"
#include "ai/creatures/watch_dog.h"
#include "ai/creatures/zombie.h"
#include "ai/creatures/zombie_life.h"

namespace zel {

void addCreatureTypes(Registry& types) {
    types.add<Crawler1_AI>("Crawler1_AI");
    types.add<WatchDogAgentScript>("WatchDogAgentScript");
    types.add<ProximityBombScript>("ProximityBombScript");
    types.add<TZombieAgentScript>("TZombieAgentScript");
    types.add<ZombieLifeScript>("ZombieLifeScript");
    types.add<FatJoeZombieScript>("FatJoeZombieScript");
    types.add<BigCatAgentScript>("BigCatAgentScript");
    types.add<DemonAgentScript>("DemonAgentScript");
    types.add<SamuraiAgentScript>("SamuraiAgentScript");
    types.add<AI_CommanderScript>("AI_CommanderScript");
    types.add<AI_CrockScript>("AI_CrockScript");
    types.add<AI_KnightScript>("AI_KnightScript");
    types.add<AI_DiabloScript>("AI_DiabloScript");
    types.add<SummonEnemies>("SummonEnemies");
    types.add<AI_PlantScript>("AI_PlantScript");
    types.add<PlantBed>("PlantBed");
    types.add<LastCry>("LastCry");
}

}  // namespace zel
