// The player family registers its classes here.
#include "engine/registry.h"
#include "game/core/player/checkpoints.h"
#include "game/core/player/fire_states.h"
#include "game/core/player/health_displays.h"
#include "game/core/player/morvel_controller.h"
#include "game/core/player/revive_offer.h"
#include "game/core/registration.h"

namespace game {

// Pairs each class of the family with a name. Each string repeats its class name letter for
// letter, odd spellings such as MorvelHPDisapear and the lower-case showhealth included, so a
// renamed class needs a decision about its string too. The numbered BlockCheckPoints and BlockPos
// classes are types of their own, and each has its own entry. registerCore() calls this before the
// combat, audio and camera families, and passes the same registry to all of them.
void registerPlayer(engine::Registry& r) {
    r.add<MorvelController>("MorvelController");
    r.add<MorvelHP>("MorvelHP");
    r.add<MorvelHPDisapear>("MorvelHPDisapear");
    r.add<GameMaster>("GameMaster");
    r.add<CheckPoints>("CheckPoints");
    r.add<PlayerPos>("PlayerPos");
    r.add<BlockCheckPoints>("BlockCheckPoints");
    r.add<BlockCheckPoints1>("BlockCheckPoints1");
    r.add<BlockCheckPoints2>("BlockCheckPoints2");
    r.add<BlockCheckPoints3>("BlockCheckPoints3");
    r.add<BlockCheckPoints4>("BlockCheckPoints4");
    r.add<BlockPos>("BlockPos");
    r.add<BlockPos1>("BlockPos1");
    r.add<BlockPos2>("BlockPos2");
    r.add<BlockPos3>("BlockPos3");
    r.add<BlockPos4>("BlockPos4");
    r.add<StateReset>("StateReset");
    r.add<NoFirstCheck>("NoFirstCheck");
    r.add<StateChanger>("StateChanger");
    r.add<ColorChanger>("ColorChanger");
    r.add<SkullFireChanger>("SkullFireChanger");
    r.add<BoosterForPurple>("BoosterForPurple");
    r.add<DisplayHP>("DisplayHP");
    r.add<HealthBar>("HealthBar");
    r.add<PlayerHPUI>("PlayerHPUI");
    r.add<showhealth>("showhealth");
    r.add<PadButton>("PadButton");
    r.add<PadManager>("PadManager");
    r.add<ButtonManager>("ButtonManager");
    r.add<HP2>("HP2");
    r.add<MorvelLastLevel>("MorvelLastLevel");
    r.add<MorvelLastLevel2>("MorvelLastLevel2");
    r.add<Dash>("Dash");
}

}  // namespace game
