#pragma once

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

/// The rewarded-video button on the revive offer's panel. Declared here with what the player reads;
/// completed with the adverts.
class RewardedAdsButton final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    int reviveVideo = 0;  // 1: a video was watched to the end
};

}  // namespace game
