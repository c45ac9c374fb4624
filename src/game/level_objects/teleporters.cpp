#include "game/level_objects/teleporters.h"

#include <tuple>

#include "engine/bodies.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "game/core/camera/camera_rig.h"
#include "game/shared/names.h"

namespace game {

namespace {
// The camera's follow speeds: while it catches up with a teleported hero, and otherwise.
constexpr float buttonCatchUp = 20;
constexpr float autoCatchUp = 50;
constexpr float usualFollow = 2;
// From the press to the move.
constexpr double buttonDelay = 0.5;
// How long the camera catches up after the hero walks into an automatic teleporter.
constexpr float autoCatchUpTime = 1;
// The depth the hero stands at.
constexpr float heroDepth = -1;
}  // namespace

void Teleporter::expose(engine::Fields& f) {
    f.required("Portal", Portal);
    f.required("Player", Player);
    f.required("cC2", cC2);
}

engine::Sequence Teleporter::teleportAfter(double delay) {
    co_await engine::seconds(delay);
    const engine::Vec3 target = Portal->position();
    Player->setPosition({target.x, target.y, heroDepth});
}

void Teleporter::send(double delay) {
    std::ignore = teleportAfter(delay);
    log().write("you'll be teleported");
}

void Teleporter::triggerStaying(engine::Collider& other) {
    if (hears(other.object().tag())) nearPort = true;
}

void Teleporter::triggerLeft(engine::Collider& other) {
    if (hears(other.object().tag())) nearPort = false;
}

void Teleportation::expose(engine::Fields& f) {
    Teleporter::expose(f);
    f("insertCoolDown", insertCoolDown);
}

void Teleportation::frame() {
    if (nearPort && input().device().wentDown("Fire7")) {
        coolDown = insertCoolDown;
        send(buttonDelay);
    }
    if (coolDown > 0) {
        cC2->FollowSpeed = buttonCatchUp;
        coolDown -= frameTime();
    } else {
        cC2->FollowSpeed = usualFollow;
    }
}

bool Teleportation::hears(std::string_view tag) const { return tags::isPlayer(tag); }

void TeleportationAuto::expose(engine::Fields& f) {
    Teleporter::expose(f);
    f("stateMorvel", stateMorvel);
}

void TeleportationAuto::frame() {
    stateMorvel = prefs().getInt(prefs::FireState);
    if (auto* capsule = object().get<engine::CapsuleCollider>()) capsule->setEnabled(stateMorvel == 1);
    // Sent again in every frame that it stays: each move lands in the next frame.
    if (nearPort) send(0);
    cC2->FollowSpeed = coolDown > 0 ? autoCatchUp : usualFollow;
    coolDown -= frameTime();
}

void TeleportationAuto::triggerEntered(engine::Collider& other) {
    if (hears(other.object().tag())) coolDown = autoCatchUpTime;
}

// The blue fire alone: the red and purple bodies pass.
bool TeleportationAuto::hears(std::string_view tag) const { return tag == tags::Player; }

void TeleportationDisactivate::expose(engine::Fields& f) { f.required("tP", tP); }

void TeleportationDisactivate::frame() { tP->setEnabled(nearPort); }

void TeleportationDisactivate::triggerStaying(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag())) nearPort = true;
}

void TeleportationDisactivate::triggerLeft(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag())) nearPort = false;
}

}  // namespace game
