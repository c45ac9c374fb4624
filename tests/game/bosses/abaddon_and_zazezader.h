#pragma once

// Abaddon's and Zazezader's arenas as they ship, played by keys: the walk in, the words, the fight with
// the hero's blows dealt as its attacks deal them, the closing words and the way out.

#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "game/bosses/summon_stages.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"
#include "game/enemies/ranged/ranged_attacks.h"
#include "game/flow_menus/level_run.h"
#include "game/story/boss_dialogues.h"

namespace test {

class LateBossFight : public LevelRun {
public:
    /// The fight's root in the scene, and its boss's name under it.
    LateBossFight(const std::string& scene, std::string fight, std::string boss)
        : fight_("/" + fight), boss_(fight_ + "/" + boss) {
        started = engine->scenes().start(scene);
        frames(2);
    }

    game::EnemyHealth& boss() { return *at(boss_).get<game::EnemyHealth>(); }
    engine::Object& bossObject() { return at(boss_); }
    game::MorvelController& hero() { return *at("/Kit/Player").get<game::MorvelController>(); }
    game::SummonStages& stages() { return *bossObject().get<game::SummonStages>(); }
    game::EnemyHealth& follower(int i) {
        return *at(fight_ + "/" + followerName + std::to_string(i)).get<game::EnemyHealth>();
    }
    engine::Object& followerObject(int i) { return at(fight_ + "/" + followerName + std::to_string(i)); }
    bool timeStopped() { return engine->clock().timeScale() == 0; }
    float heroX() { return LevelRun::hero().x; }

    /// Turns the pages of a dialogue with the interact key until its end flag rises, at most 30 s.
    bool talkThrough(const bool& ended) {
        for (int i = 0; i < 60 && !ended; ++i) {
            key("key:e");
            frames(29);
        }
        return ended;
    }

    /// Walks in through the words, if they come, to just inside the arena.
    void walkIn(float arenaX) {
        runRightTo(-12.5f);
        auto& words = *at("/Pre-fight Dialogue").get<game::VampireDialogue>();
        frames(10);
        if (hero().dialogue) talkThrough(words.firstDialogueEnded);
        runRightTo(arenaX);
    }

    /// Fights as a player would, with blows of `damage` every 0.35 s: at the boss while no shield
    /// stands, and at the stage's followers while one does. The hero's health is kept up, since only the
    /// way through is under test here.
    void fightToTheEnd(float damage = 4) {
        for (int i = 0; i < 2000 && !boss().dead; ++i) {
            hero().currentHealth = hero().maxHealth;
            if (stages().inShield) {
                for (int f = 1; f <= 6; ++f)
                    if (followerObject(f).active() && !follower(f).dead) follower(f).TakeLightDamage(damage);
            } else {
                boss().TakeLightDamage(damage);
            }
            frames(21);
        }
    }

    /// The hero falls in the fight and turns the revive offer down; the scene loads again.
    void dieAndComeBack() {
        hero().TakeMeleeDamage(1000);
        frames(20);
        key("key:backspace");
        for (int i = 0; i < 300 && loads.size() < 2; ++i) frames(1);
        frames(2);
    }

    bool started = false;
    std::string followerName;

private:
    std::string fight_, boss_;
};

/// One of the two fights, with the hero standing in the volleys' box and out of the swing's reach.
struct Boss {
    const char* scene;
    const char* fight;
    const char* name;
    const char* follower;
    const char* shield;
    float heroX;
};
inline const Boss abaddon{"Boss 8", "Abaddon Fight", "Abaddon", "Demon", "BlackShield", -2};
inline const Boss zazezader{"Boss 9", "Zazezader Fight", "Zazezader", "OneEyed", "ElectroShield", 4};

struct Fight : LateBossFight {
    explicit Fight(const Boss& b) : LateBossFight(b.scene, b.fight, b.name), b(b) {
        followerName = b.follower;
        // The words are over and the hero stands in reach of the volleys.
        if (engine::Object* words = engine->find("/Pre-fight Dialogue"))
            words->get<game::VampireDialogue>()->firstDialogueEnded = true;
        at("/Kit/Player").setPosition({b.heroX, -1.13f, -1});
        frames(2);
    }
    game::BossSkill& shield(int stage) {
        return *at(std::string("/") + b.fight + "/" + b.shield + std::to_string(stage)).get<game::BossSkill>();
    }
    engine::Object& shieldObject(int stage) {
        return at(std::string("/") + b.fight + "/" + b.shield + std::to_string(stage));
    }
    /// The volley scripts, in their order on the boss.
    std::vector<game::RangedScript*> volleys() {
        std::vector<game::RangedScript*> out;
        for (const auto& c : bossObject().components())
            if (auto* v = dynamic_cast<game::RangedScript*>(c.get())) out.push_back(v);
        return out;
    }
    /// Which volley script started at this health, all of them ready: its class name, or "".
    std::string volleyAt(float health) {
        bossObject().get<game::SummonStages>()->setEnabled(false);
        for (game::RangedScript* v : volleys()) v->timeBtwShots = 0;
        boss().currentHealth = health;
        frames(1);
        std::string started;
        for (game::RangedScript* v : volleys())
            if (v->aa) started += std::string(v->className());
        return started;
    }
    /// Which stage fired at this health: 1 to 4, or 0.
    int stageAt(float health) {
        boss().currentHealth = health;
        frames(1);
        run(1.1);
        for (int stage = 4; stage >= 1; --stage)
            if (shieldObject(stage).active()) return stage;
        return 0;
    }
    void run(double seconds) { frames(int(seconds * 60 + 0.5)); }

    Boss b;
};

}  // namespace test
