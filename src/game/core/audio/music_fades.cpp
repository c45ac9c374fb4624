/*
 * Times the music of menus, prologues, boss areas and endings. Each fader drives the source on its
 * own object through `fade()` and `switchMusic()`, while its waits run as sequences. The boss-area
 * faders share one trigger and one end-of-fight check in `BossAreaMusic` and differ only in
 * `entered()` and `fightOver()`.
 */
#include "game/core/audio/music_fades.h"

#include "engine/bodies.h"
#include "engine/object.h"
#include "game/shared/names.h"
#include "game/story/boss_dialogues.h"
#include "game/story/epilogue.h"

namespace game {

// Exposed so that others may read it, and so that the engine lets it go with the scene.
void MusicFader::exposeFader(engine::Fields& f) { f("audioS", audioS); }

void MusicFader::started() { audioS = engine::Ref<engine::SoundSource>(object().get<engine::SoundSource>()); }

// With no source on the object the fade ends at once and changes nothing.
void MusicFader::fade(float duration, float target) {
    std::ignore = FadeAudioSource::StartFade(*this, audioS, duration, target);
}

void MusicFader::switchMusic(bool on) {
    if (audioS) audioS->setEnabled(on);
}

void FadeMenu::expose(engine::Fields& f) {
    exposeFader(f);
    f.method("Fadeout", &FadeMenu::Fadeout);
}
void FadeMenu::Fadeout() { fade(1, 0); }

void FadePrologue::expose(engine::Fields& f) {
    exposeFader(f);
    f.method("Fadeout", &FadePrologue::Fadeout);
}
void FadePrologue::Fadeout() { fade(2, 0); }

void BossAreaMusic::frame() {
    // Either dialogue may end the fight. The latch is needed because the condition can stay true
    // for many frames, and each would start the steps anew.
    if (!fadeLatch && (VampireDialogue2::dialogueEnded2 || VampireDialogue4::dialogueEnded2)) {
        fadeLatch = true;
        std::ignore = fightOver();
    }
}

// Only the hero's plain body counts here: the other fire states' tags pass by.
void BossAreaMusic::triggerEntered(engine::Collider& other) {
    if (!other.object().hasTag(tags::Player)) return;
    std::ignore = entered();
    if (auto* box = object().get<engine::BoxCollider>()) box->setEnabled(false);
}

engine::Sequence FadeTest::entered() {
    fade(2, 0);
    // Half a second longer than the fade, so the source goes off only once it is silent.
    co_await engine::seconds(2.5);
    switchMusic(false);
}

engine::Sequence FadeTest::fightOver() {
    co_await engine::seconds(6);
    // The source must be on again before its volume rises; the entry fade left it at 0.
    switchMusic(true);
    fade(2, 1);
}

engine::Sequence FadeTest2::entered() {
    co_await engine::seconds(4);
    switchMusic(true);
    fade(2, 1);
}

engine::Sequence FadeTest2::fightOver() {
    co_await engine::seconds(4);
    // Silence comes 6 s after the dialogue, just when `FadeTest` brings its music back, so the two
    // do not overlap.
    fade(2, 0);
}

void FadeTest3::expose(engine::Fields& f) {
    exposeFader(f);
    f("timeSecondPart", timeSecondPart);
}

engine::Sequence FadeTest3::entered() {
    co_await engine::seconds(timeSecondPart);
    switchMusic(true);
    fade(0, 1);  // a fade of no length leaves the volume where it is
}

engine::Sequence FadeTest3::fightOver() {
    co_await engine::seconds(4);
    fade(2, 0);
}

void FadeLast::expose(engine::Fields& f) {
    exposeFader(f);
    f("timeToFade", timeToFade);
}

void FadeLast::frame() {
    if ((Epilogue1::theEND2 || Epilogue2::theEND2) && !fadeLatch) {
        fadeLatch = true;
        std::ignore = fadeLater();
    }
}

engine::Sequence FadeLast::fadeLater() {
    // The wait counts from the frame that sees the flag: with `timeToFade` 5, silence comes after
    // about 8 s.
    co_await engine::seconds(timeToFade);
    fade(3, 0);
}

}  // namespace game
