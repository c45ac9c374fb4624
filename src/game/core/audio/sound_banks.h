#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/class_wide.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace game {

class MorvelController;

// Every sound effect plays by name through one of six banks, without a reference: a bank's class-wide
// `PlaySound(name)` plays the clip of that name once, over whatever else plays; a name the bank lacks,
// or a bank with no started instance in the scene, plays nothing. A bank sits on an object with a
// sound source; its start step keeps that source and loads its clips into class-wide fields, which
// outlive a scene load and are overwritten by the next bank of the same kind to start.

/// One name of a bank: what callers pass, where its clip is loaded from, and the field that keeps it.
struct BankClip {
    std::string_view name;
    std::string_view path;  // empty for a clip the bank loads itself (the footstep)
    engine::ClassWide<engine::SoundClip>* clip;
};

/// What every bank does; a bank itself holds only its list of clips, in the order they load.
template <class Bank>
class SoundBank : public engine::Component {
public:
    /// Plays the clip of that name once; the name must match exactly, case and all.
    static void PlaySound(std::string_view clip) {
        for (const BankClip& c : Bank::clips())
            if (c.name == clip) return play(*c.clip);
    }

    /// The source of the bank's most recently started instance; every clip plays on it.
    static inline engine::ClassWide<engine::Ref<engine::SoundSource>> audioS;

protected:
    void started() override {
        audioS = engine::Ref<engine::SoundSource>(object().template get<engine::SoundSource>());
        loadClips();
    }

    void loadClips() {
        for (const BankClip& c : Bank::clips())
            if (!c.path.empty()) *c.clip = audio().clip(c.path);
    }

    static void play(const engine::SoundClip& clip) {
        const engine::Ref<engine::SoundSource>& source = audioS.get();
        // A source left behind by an earlier scene is gone: the bank has not started in this one.
        if (source && !source->object().removed()) source->playOneShot(clip);
    }
};

using Clip = engine::ClassWide<engine::SoundClip>;

/// The player and pickups; also the footsteps, every 0.35 s while the player walks on the ground.
class SoundManager final : public SoundBank<SoundManager> {
public:
    using SoundBank::PlaySound;
    /// The footstep step, run by the bank's own repeated call.
    void PlaySound();
    void expose(engine::Fields& fields) override;

    engine::Ref<MorvelController> rp;  // rp: the player, whose steps are heard
    std::string footStep;              // the footstep clip's file name under "MP3/PlayerSE/"

    static Clip morvelWalk, morvelJump, morvelDash, morvelAttack1, morvelHit, morvelAttack2, morvelAttack3, coinPick,
        healthPick, winSound;
    static std::span<const BankClip> clips();

protected:
    void started() override;
};

/// Enemy hits and small enemy sounds.
class SoundManager2 final : public SoundBank<SoundManager2> {
public:
    static Clip enemyHit, enemyBite, enemySlashSword, enemyBlock, enemyBow, ChestHit, enemySpell, enemySpell2,
        enemyImpact, enemyBreath;
    static std::span<const BankClip> clips();
};

/// Enemy weapons.
class SoundManager3 final : public SoundBank<SoundManager3> {
public:
    static Clip enemySlash2, enemyAxe, enemyAxe2, enemyAxe3, enemyAxe4, enemyPunch1, enemyPunch2, enemySpear1;
    static std::span<const BankClip> clips();
};

/// Spells and explosions.
class SoundManagerBoss final : public SoundBank<SoundManagerBoss> {
public:
    static Clip enemySpell3, enemySpell4, enemySpell5, enemySpell6, enemySpell7, enemySpell8, enemySpell9, enemySpell10,
        enemySpell11, enemySpell12, Explode, Explode2;
    static std::span<const BankClip> clips();
};

/// Two late boss spells.
class SoundManagerBoss2 final : public SoundBank<SoundManagerBoss2> {
public:
    static Clip enemySpell13, enemySpell14;
    static std::span<const BankClip> clips();
};

/// Interface clicks.
class SoundManagerMenu final : public SoundBank<SoundManagerMenu> {
public:
    static Clip MenuClick0, MenuClick1, MenuClick2;
    static std::span<const BankClip> clips();
};

}  // namespace game
