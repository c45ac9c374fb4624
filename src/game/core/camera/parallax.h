#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace game {

/// On the parent of a background's layers: follows a part of the camera's movement for parallax, and
/// moves the outermost layer to the other end as the camera nears an edge, for an endless background.
class ScrollingBG final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    bool scrolling = false;    // recycle the layers
    bool paralax = false;      // follow the camera horizontally
    bool paralaxY = false;     // and vertically
    float backgroundSize = 0;  // width of one layer: the step when one moves to the other end
    float paralaxSpeed = 0;    // the part of the camera's movement that the group follows
    float paralaxSpeedY = 0;
    float viewZone = 6;  // how near the camera may come to the outer layer before recycling

    engine::Ref<engine::Object> cameraTransform;      // the main camera
    std::vector<engine::Ref<engine::Object>> layers;  // the children, in order
    int leftIndex = 0, rightIndex = 0;                // the outermost layers
    float lastCameraX = 0, lastCameraY = 0;

protected:
    void started() override;
    void frame() override;

private:
    void scrollLeft();
    void scrollRight();
};

}  // namespace game
