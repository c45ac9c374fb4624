#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "game/bosses/health_windows.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class EnemyHealth;

/// The volley of a boss who stands his ground: while his health lies in one of the script's windows and
/// the hero is in its box, each time its timer has run out it raises the attack lock `aa` for
/// `insertFreeze`, fires "Attack1" and, after their delays, places clones of its templates at its points.
/// While a sibling's lock or a stage's shield holds it, it sees nobody. The boss's controller and the
/// siblings poll `aa` and `stopChasing`.
class BossVolley : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float timeBtwShots = 0;  // until the next volley may start; runs below 0 while nobody is in reach
    float insertTimeBtwShots = 0;
    float freeze = 0;  // what is left of the attack lock
    float insertFreeze = 0;
    engine::Ref<engine::Object> attackPos;  // centre of the detection box
    float attackRangeX = 0, attackRangeY = 0;
    engine::LayerMask whatIsEnemy;       // the hero's layer
    engine::Ref<EnemyHealth> eh;         // eh: the boss's health
    engine::Ref<engine::Object> player;  // kept for the scene; the volley never reads it
    bool aa = false;                     // aa: the attack lock
    bool stopChasing = false;            // the hero was in reach, in a window, in this frame

    /// The volley's sound step: the bosses' volleys are silent.
    void Sound() {}
    template <std::size_t index>
    void Shot();

protected:
    /// One clone of a volley: which template, at which point, how long after the volley starts.
    struct Clone {
        engine::Ref<engine::Object>* original;
        engine::Ref<engine::Object>* point;
        float* delay;
    };
    struct Shape {
        std::vector<HealthWindow> windows;  // it acts while the health is in any of them
        double soundDelay;                  // of the volley's "Sound", which plays nothing
        const char* reload = "insertTimeBtwShots";  // how the member spells the timer's reload
    };
    explicit BossVolley(Shape shape) : shape_(std::move(shape)) {}

    /// The member's clones, in the order of their delayed calls; set by its constructor.
    void clones(std::initializer_list<Clone> list) { clones_.assign(list); }

    void started() override;
    void frame() override;

    /// Any flag set: the siblings' locks, the boss's death, the stage's shield.
    virtual bool held() const = 0;
    /// At a volley's start, after its clones are issued: what a member adds.
    virtual void volleyStarted() {}

    engine::SpriteAnimation* anim = nullptr;

private:
    void volley();

    Shape shape_;
    std::vector<Clone> clones_;
};

template <std::size_t index>
void BossVolley::Shot() {
    const Clone& shot = clones_[index];
    clone(**shot.original, (*shot.point)->position());
}

}  // namespace game
