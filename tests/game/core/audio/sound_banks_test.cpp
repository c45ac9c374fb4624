/*
 * Checks which clip each sound bank plays for a name, on which source, and when it stays silent.
 * PlaySound is called without an instance and reaches the bank that last started, so a bank must
 * be on the stage and have had a frame before a call is heard. Results are read in two ways: the
 * audio's voices give clip, source and order, while stage.count tells how often a sound was
 * played. SoundManager also makes footsteps of its own from the player's flags, which the last
 * tests set by hand on a disabled controller.
 */
#include "game/core/audio/sound_banks.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/resources.h"
#include "game/core/player/morvel_controller.h"
#include "support/stage.h"

using namespace engine;
using namespace game;

namespace {

/// Every bank on one object with its sound source, as the level kit places them.
struct Banks {
    // SoundManager is not added here, since it also takes a player and a footstep clip; the name
    // table's test adds it itself. The source goes on first, and the banks on this object share
    // it.
    explicit Banks(test::Stage& stage) : object(stage.place("Sounds")) {
        source = &stage.add<SoundSource>(object);
        stage.add<SoundManager2>(object);
        stage.add<SoundManager3>(object);
        stage.add<SoundManagerBoss>(object);
        stage.add<SoundManagerBoss2>(object);
        stage.add<SoundManagerMenu>(object);
    }
    Object& object;
    SoundSource* source;
};

// Copies the clip names in the order the audio holds its voices, which the overlap test compares
// as the order of the calls.
std::vector<std::string> clipsPlaying(const Audio& audio) {
    std::vector<std::string> out;
    for (const Audio::Voice& v : audio.voices()) out.emplace_back(v.clip);
    return out;
}

struct Named {
    // A plain function pointer is enough because PlaySound is static, so one table can hold rows
    // for different banks.
    void (*play)(std::string_view);
    const char* name;
    const char* path;
};

TEST(SoundBanks, EachNamePlaysItsClipFromItsPath) {
    // The folder cannot be worked out from the bank: SoundManager2 plays Chest from the Game
    // folder and its other clips from EnemySE. The name can differ from the clip too, as Footstep
    // plays Steps.
    const Named table[] = {
        {SoundManager::PlaySound, "Jump", "MP3/PlayerSE/Jump"},
        {SoundManager::PlaySound, "Dash", "MP3/PlayerSE/Dash"},
        {SoundManager::PlaySound, "Attack1", "MP3/PlayerSE/Attack1"},
        {SoundManager::PlaySound, "MorvelHit", "MP3/PlayerSE/MorvelHit"},
        {SoundManager::PlaySound, "Attack2", "MP3/PlayerSE/Attack2"},
        {SoundManager::PlaySound, "Attack3", "MP3/PlayerSE/Attack3"},
        {SoundManager::PlaySound, "Coin", "MP3/Game/Coin"},
        {SoundManager::PlaySound, "HP", "MP3/Game/HP"},
        {SoundManager::PlaySound, "Win", "MP3/Game/Win"},
        {SoundManager::PlaySound, "Footstep", "MP3/PlayerSE/Steps"},
        {SoundManager2::PlaySound, "EnemyHit", "MP3/EnemySE/EnemyHit"},
        {SoundManager2::PlaySound, "Bite", "MP3/EnemySE/Bite"},
        {SoundManager2::PlaySound, "Slash1", "MP3/EnemySE/Slash1"},
        {SoundManager2::PlaySound, "Block1", "MP3/EnemySE/Block1"},
        {SoundManager2::PlaySound, "Bow", "MP3/EnemySE/Bow"},
        {SoundManager2::PlaySound, "Chest", "MP3/Game/Chest"},
        {SoundManager2::PlaySound, "Spell1", "MP3/EnemySE/Spell1"},
        {SoundManager2::PlaySound, "Spell2", "MP3/EnemySE/Spell2"},
        {SoundManager2::PlaySound, "Impact1", "MP3/EnemySE/Impact1"},
        {SoundManager2::PlaySound, "Breath1", "MP3/EnemySE/Breath1"},
        {SoundManager3::PlaySound, "Slash2", "MP3/EnemySE/Slash2"},
        {SoundManager3::PlaySound, "Axe1", "MP3/EnemySE/Axe1"},
        {SoundManager3::PlaySound, "Axe2", "MP3/EnemySE/Axe2"},
        {SoundManager3::PlaySound, "Axe3", "MP3/EnemySE/Axe3"},
        {SoundManager3::PlaySound, "Axe4", "MP3/EnemySE/Axe4"},
        {SoundManager3::PlaySound, "Punch1", "MP3/EnemySE/Punch1"},
        {SoundManager3::PlaySound, "Punch2", "MP3/EnemySE/Punch2"},
        {SoundManager3::PlaySound, "Spear1", "MP3/EnemySE/Spear1"},
        {SoundManagerBoss::PlaySound, "Spell3", "MP3/EnemySE/Spell3"},
        {SoundManagerBoss::PlaySound, "Spell4", "MP3/EnemySE/Spell4"},
        {SoundManagerBoss::PlaySound, "Spell5", "MP3/EnemySE/Spell5"},
        {SoundManagerBoss::PlaySound, "Spell6", "MP3/EnemySE/Spell6"},
        {SoundManagerBoss::PlaySound, "Spell7", "MP3/EnemySE/Spell7"},
        {SoundManagerBoss::PlaySound, "Spell8", "MP3/EnemySE/Spell8"},
        {SoundManagerBoss::PlaySound, "Spell9", "MP3/EnemySE/Spell9"},
        {SoundManagerBoss::PlaySound, "Spell10", "MP3/EnemySE/Spell10"},
        {SoundManagerBoss::PlaySound, "Spell11", "MP3/EnemySE/Spell11"},
        {SoundManagerBoss::PlaySound, "Spell12", "MP3/EnemySE/Spell12"},
        {SoundManagerBoss::PlaySound, "Explosion1", "MP3/EnemySE/Explosion1"},
        {SoundManagerBoss::PlaySound, "Explosion2", "MP3/EnemySE/Explosion2"},
        {SoundManagerBoss2::PlaySound, "Spell13", "MP3/EnemySE/Spell13"},
        {SoundManagerBoss2::PlaySound, "Spell14", "MP3/EnemySE/Spell14"},
        {SoundManagerMenu::PlaySound, "Click0", "MP3/Game/Click0"},
        {SoundManagerMenu::PlaySound, "Click1", "MP3/Game/Click1"},
        {SoundManagerMenu::PlaySound, "Click2", "MP3/Game/Click2"},
    };
    // Guards against a row lost or added by accident; change the number together with the table.
    EXPECT_EQ(std::size(table), 45u);

    test::Stage stage;
    Banks banks(stage);
    auto& hero = stage.place("Player");
    stage.add<MorvelController>(hero).setEnabled(false);  // stands still: no steps of its own
    auto& player = stage.add<SoundManager>(banks.object);
    player.rp = hero.get<MorvelController>();
    // This field supplies the clip behind the name Footstep, which is why that row expects a path
    // ending in Steps.
    player.footStep = "Steps";
    stage.frames(1);

    for (const Named& n : table) {
        const auto& voices = stage.engine().audio().voices();
        // voices refers to the live list, so the last id is copied before the call. A larger id
        // afterwards proves that this call added a voice, and that the checks do not read one left
        // by an earlier row.
        const std::uint64_t before = voices.empty() ? 0 : voices.back().id;
        n.play(n.name);
        ASSERT_FALSE(voices.empty()) << n.name;
        ASSERT_GT(voices.back().id, before) << n.name;
        EXPECT_EQ(voices.back().clip, n.path) << n.name;
        EXPECT_EQ(voices.back().source, banks.source) << n.name;
        EXPECT_FLOAT_EQ(voices.back().volumeScale, 1) << n.name;
    }
}

TEST(SoundBanks, ANameMustMatchItsOwnBankExactly) {
    test::Stage stage;
    Banks banks(stage);
    stage.frames(1);
    // Four near misses: wrong case, a trailing space, a name that belongs to another bank, and an
    // empty name.
    SoundManagerBoss::PlaySound("spell3");
    SoundManagerBoss::PlaySound("Spell3 ");
    SoundManager2::PlaySound("Slash2");  // a name of the weapons bank
    SoundManager2::PlaySound("");
    EXPECT_TRUE(stage.engine().audio().voices().empty());

    // The correct name is heard, so the silence above came from the names and not from a bank that
    // had not started.
    SoundManagerBoss::PlaySound("Spell3");
    EXPECT_EQ(clipsPlaying(stage.engine().audio()), std::vector<std::string>{"MP3/EnemySE/Spell3"});
}

TEST(SoundBanks, PlaysOverlapOnTheSharedSource) {
    test::Stage stage;
    // A length of 1 s keeps the first Axe1 sounding at 0.2 s, when the second begins; a bank that
    // replaced its clip would leave only one of them.
    stage.engine().audio().setLength("MP3/EnemySE/Axe1", 1);
    Banks banks(stage);
    stage.frames(1);
    SoundManager3::PlaySound("Axe1");
    stage.run(0.2);
    SoundManager3::PlaySound("Axe1");
    SoundManager2::PlaySound("EnemyHit");
    EXPECT_EQ(clipsPlaying(stage.engine().audio()),
              (std::vector<std::string>{"MP3/EnemySE/Axe1", "MP3/EnemySE/Axe1", "MP3/EnemySE/EnemyHit"}));
    EXPECT_EQ(stage.count("sound", "Axe1"), 2);
}

// Follows one bank class through three states: none started, one started and then removed with its
// object, and a second one started. A call in the first or third gap must do nothing, even though
// the class may still remember the removed bank.
TEST(SoundBanks, ABankThatHasNotStartedInThisScenePlaysNothing) {
    test::Stage stage;
    SoundManagerMenu::PlaySound("Click1");  // no bank yet

    auto& first = stage.place("Sounds");
    stage.add<SoundSource>(first);
    stage.add<SoundManagerMenu>(first);
    stage.frames(1);
    SoundManagerMenu::PlaySound("Click1");
    EXPECT_EQ(stage.count("sound", "Click1"), 1);

    // The next scene has no bank of its own: the last one's source went with its scene.
    stage.engine().remove(first);
    stage.frames(1);
    SoundManagerMenu::PlaySound("Click1");
    // The count is still 1, from the call made while the first bank stood.
    EXPECT_EQ(stage.count("sound", "Click1"), 1);

    // A bank that starts later takes over, its source and clips with it.
    auto& second = stage.place("Sounds");
    auto& source = stage.add<SoundSource>(second);
    stage.add<SoundManagerMenu>(second);
    stage.frames(1);
    SoundManagerMenu::PlaySound("Click2");
    EXPECT_EQ(stage.count("sound", "Click2"), 1);
    // Compares the source's address, since a sound played through anything but the new source
    // would still raise the count.
    EXPECT_EQ(stage.engine().audio().voices().back().source, &source);
}

TEST(SoundBanks, AClipTheResourcesLackPlaysNothing) {
    test::Stage stage;
    // The other tests list no sounds and still hear their clips. Naming one here is what makes
    // Click1 count as lacking.
    stage.engine().resources().addSound("MP3/Game/Click0");  // a catalogue without the other clicks
    Banks banks(stage);
    stage.frames(1);
    SoundManagerMenu::PlaySound("Click1");
    EXPECT_TRUE(stage.engine().audio().voices().empty());
    SoundManagerMenu::PlaySound("Click0");
    EXPECT_EQ(stage.count("sound", "Click0"), 1);
}

/// A player and the player's bank, the player's own steps held still so the test sets its flags.
struct Footsteps {
    explicit Footsteps(test::Stage& stage) {
        auto& hero = stage.place("Player");
        player = &stage.add<MorvelController>(hero);
        // A disabled controller does not overwrite walking, grounded and dialogue, so the bank
        // sees just what the test sets.
        player->setEnabled(false);
        auto& sounds = stage.place("Sounds");
        stage.add<SoundSource>(sounds);
        auto& bank = stage.add<SoundManager>(sounds);
        bank.rp = player;
        bank.footStep = "Steps";
    }
    MorvelController* player;
};

TEST(SoundBanks, AWalkOnTheGroundIsHeardEvery35Hundredths) {
    test::Stage stage;
    Footsteps steps(stage);
    steps.player->walking = true;
    steps.player->grounded = true;
    stage.run(1.0);  // steps at 0, 0.35 and 0.7 s
    EXPECT_EQ(stage.count("sound", "Steps"), 3);
    // The run ends at 1.4 s, with the fourth step heard at 1.05 s and a fifth not yet counted.
    stage.run(0.4);  // 1.05 s
    EXPECT_EQ(stage.count("sound", "Steps"), 4);
}

// Each case changes one condition from a walk that is already heard, so a failure names the
// condition the bank ignores.
TEST(SoundBanks, StandingJumpingTalkingOrAStoppedClockSilenceTheSteps) {
    struct Case {
        const char* what;
        bool walking, grounded, dialogue, stopped;
    };
    const Case cases[] = {
        {"standing", false, true, false, false},
        {"in the air", true, false, false, false},
        {"in a dialogue", true, true, true, false},
        {"time stopped", true, true, false, true},
    };
    for (const Case& c : cases) {
        test::Stage stage;
        Footsteps steps(stage);
        steps.player->walking = steps.player->grounded = true;
        stage.frames(1);
        // The first step proves that the bank is working before it is silenced.
        EXPECT_EQ(stage.count("sound", "Steps"), 1) << c.what;
        steps.player->walking = c.walking;
        steps.player->grounded = c.grounded;
        steps.player->dialogue = c.dialogue;
        if (c.stopped) stage.engine().clock().setTimeScale(0);
        // At 0.35 s a step, 2 s of unbroken walking would add at least five.
        stage.run(2);
        EXPECT_EQ(stage.count("sound", "Steps"), 1) << c.what;
    }
}

TEST(SoundBanks, TheFootstepByNamePlaysWhateverThePlayerDoes) {
    test::Stage stage;
    Footsteps steps(stage);
    stage.frames(1);
    // No step has come by itself, so the one counted below belongs to the call by name.
    EXPECT_EQ(stage.count("sound", "Steps"), 0);
    SoundManager::PlaySound("Footstep");
    EXPECT_EQ(stage.count("sound", "Steps"), 1);
}

}  // namespace
