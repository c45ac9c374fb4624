#pragma once

#include <string>
#include <string_view>

#include "engine/preferences.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"
#include "game/flow_menus/level_exits.h"
#include "game/flow_menus/level_run.h"
#include "game/level_objects/doors.h"
#include "game/story/boss_dialogues.h"

namespace test {

/// A shipped boss level played through: the hero walks and talks by keys, and its blows land on a boss
/// through the same hit entry that the light attack calls, so that a fight takes a known number of
/// hits; the hero is kept standing while it fights, unless a test lets it fall.
class BossFightRun : public LevelRun {
public:
    template <class T>
    T& get(std::string_view path) {
        return *at(path).get<T>();
    }
    game::MorvelController& heroController() { return get<game::MorvelController>("/Kit/Player"); }

    /// Presses the interact key every half second until `done()` holds, for at most `seconds`.
    template <class Done>
    bool talkUntil(Done done, double seconds = 30) {
        for (int i = 0; i < seconds * 2 && !done(); ++i) {
            key("key:e");
            frames(29);
        }
        return done();
    }

    /// Strikes `boss` with blows of `damage` a third of a second apart until it is dead, keeping the hero
    /// at full health meanwhile; false if it still stands after `seconds`.
    bool strikeDown(game::EnemyHealth& boss, float damage, double seconds = 60) {
        for (int i = 0; i < seconds * 3 && !boss.dead; ++i) {
            boss.TakeLightDamage(damage);
            heroController().currentHealth = heroController().maxHealth;
            frames(20);
        }
        frames(2);
        return boss.dead;
    }

    /// Lets the hero fall where it stands, declines the revive offer and waits for the reload.
    void fall() {
        heroController().TakeMeleeDamage(1000);
        frames(30);
        key("key:backspace");
        frames(90);
    }

    bool doorOpen(std::string_view path) { return get<game::DoorAnim>(path).trigger; }
    int dialogueState() { return engine->prefs().getInt("dialogueState", 0); }
};

}  // namespace test
