#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace game {

class MorvelController;

// Every sound effect plays by name through one of six banks, without a reference: a bank's class-wide
// `PlaySound(name)` plays the clip of that name once, over whatever else plays; a name the bank lacks,
// or a bank with no started instance in the scene, plays nothing.

/// The player and pickups; also the footsteps, every 0.35 s while the player walks on the ground.
class SoundManager final : public engine::Component {
public:
    static void PlaySound(std::string_view clip);
    /// The footstep step, run by the bank's own repeated call.
    void PlaySound();
    void expose(engine::Fields& fields) override;

    engine::Ref<MorvelController> rp;
    std::string footStep;  // the footstep clip's file name under "MP3/PlayerSE/"

protected:
    void started() override;
};

/// Enemy hits and small enemy sounds.
class SoundManager2 final : public engine::Component {
public:
    static void PlaySound(std::string_view clip);

protected:
    void started() override;
};

/// Enemy weapons.
class SoundManager3 final : public engine::Component {
public:
    static void PlaySound(std::string_view clip);

protected:
    void started() override;
};

/// Spells and explosions.
class SoundManagerBoss final : public engine::Component {
public:
    static void PlaySound(std::string_view clip);

protected:
    void started() override;
};

/// Two late boss spells.
class SoundManagerBoss2 final : public engine::Component {
public:
    static void PlaySound(std::string_view clip);

protected:
    void started() override;
};

/// Interface clicks.
class SoundManagerMenu final : public engine::Component {
public:
    static void PlaySound(std::string_view clip);

protected:
    void started() override;
};

}  // namespace game
