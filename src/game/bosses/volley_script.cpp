/*
 * Turns one attack into a set of sounds and clones, each with its own delay. `attack` plays or
 * releases at once whatever has no delay and starts a waiting sequence for the rest; both routes
 * end in the same `release`.
 */
#include "game/bosses/volley_script.h"

#include "engine/object.h"

namespace game {

// `releases` takes its size from `shape` before that is moved from, so it must be declared ahead
// of `shape_`.
VolleyScript::VolleyScript(Shape shape)
    : RangedScript(shape.cycle), releases(shape.releases.size()), shape_(std::move(shape)) {}

// Releases may share a point by name: with points A, B, A, index 2 gives 0, so only the first A is
// exposed and later read.
std::size_t VolleyScript::pointOf(std::size_t index) const {
    for (std::size_t i = 0; i < index; ++i)
        if (shape_.releases[i].at == shape_.releases[index].at) return i;
    return index;
}

void VolleyScript::expose(engine::Fields& f) {
    RangedScript::expose(f);
    for (std::size_t i = 0; i < releases.size(); ++i) {
        const DelayedSpawn::Names& names = shape_.releases[i];
        f.required(names.what, releases[i].what);
        if (pointOf(i) == i) f.required(names.at, releases[i].at);
        f(names.delay, releases[i].delay);
    }
}

void VolleyScript::attack() {
    for (std::size_t s = 0; s < shape_.sounds.size(); ++s) {
        const SwingSound& sound = shape_.sounds[s];
        if (sound.delay > 0)
            std::ignore = Sound(s);
        else
            sound.play(sound.clip);
    }
    for (std::size_t r = 0; r < releases.size(); ++r) {
        if (releases[r].delay > 0)
            std::ignore = Shot(r);
        else
            release(r);
    }
}

engine::Sequence VolleyScript::Sound(std::size_t index) {
    const SwingSound sound = shape_.sounds[index];
    co_await engine::seconds(sound.delay);
    sound.play(sound.clip);
}

engine::Sequence VolleyScript::Shot(std::size_t index) {
    co_await engine::seconds(releases[index].delay);
    release(index);
}

void VolleyScript::release(std::size_t index) {
    // The point's position is read now, after any delay, so a point that moved meanwhile places
    // the clone at its new position.
    clone(*releases[index].what, releases[pointOf(index)].at->position());
    if (shape_.eachRelease) shape_.eachRelease->play(shape_.eachRelease->clip);
}

}  // namespace game
