/*
 * Glides the camera to a second target for as long as a flag on another object stays up. The
 * shared frame step asks the subclass through `held()` and then takes one `AxisFollow` step, so a
 * subclass supplies only the flag to read.
 */
#include "game/core/camera/camera_followers.h"

#include "engine/object.h"
#include "game/bosses/boss_arenas.h"
#include "game/core/camera/axis_follow.h"
#include "game/enemies/wave_spawners.h"
#include "game/story/epilogue.h"

namespace game {

void SecondTargetFollower::expose(engine::Fields& f) {
    f("Target2", Target2);
    f("FollowSpeed", FollowSpeed);
    f("FollowSpeed2", FollowSpeed2);
}

void SecondTargetFollower::frame() {
    // The rates are read anew each frame, so a change in play acts at once. At rate 2, a 0.02 s
    // frame covers 0.04 of the remaining way.
    if (held() && Target2) AxisFollow{FollowSpeed, FollowSpeed2}.step(object(), Target2->position(), frameTime());
}

// A lock removed during play still reads as it was left: lowered.

void CameraController2Plus::expose(engine::Fields& f) {
    SecondTargetFollower::expose(f);
    f("eS2", eS2);
}
bool CameraController2Plus::held() const { return eS2 && eS2->newPos2; }

void CameraController2Plus2::expose(engine::Fields& f) {
    SecondTargetFollower::expose(f);
    f("hPUI3", hPUI3);
}
bool CameraController2Plus2::held() const { return hPUI3 && hPUI3->newPos; }

void CameraController2Plus3::expose(engine::Fields& f) {
    SecondTargetFollower::expose(f);
    f("eC", eC);
}
bool CameraController2Plus3::held() const { return eC && eC->newPos; }

void CameraController2Plus4::expose(engine::Fields& f) {
    SecondTargetFollower::expose(f);
    f("eC2", eC2);
}
bool CameraController2Plus4::held() const { return eC2 && eC2->newPos; }

}  // namespace game
