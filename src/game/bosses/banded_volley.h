#pragma once

#include <vector>

#include "game/bosses/boss_controller.h"
#include "game/bosses/volley_script.h"

namespace game {

/// The volley of a boss who stands his ground: the volley cycle, in which he acts only while his health
/// lies in one of the script's bands; outside them, or while `held()`, he sees nobody. Its clones may
/// share a template, a point or a delay, and the scene names each shared field once.
class BandedVolley : public VolleyScript {
public:
    void expose(engine::Fields& fields) override;

protected:
    BandedVolley(Shape volley, std::vector<HealthBand> bands);

    void started() override;
    bool halted() const override;
    /// The siblings' locks, the boss's death, a stage's shield: any set holds the volley.
    virtual bool held() const = 0;

private:
    /// The first release that names the same field as release `index` does.
    std::size_t firstNaming(std::size_t index, std::string_view DelayedSpawn::Names::*field) const;

    std::vector<DelayedSpawn::Names> names_;
    std::vector<HealthBand> bands_;
};

}  // namespace game
