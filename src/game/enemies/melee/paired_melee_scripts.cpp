#include "game/enemies/melee/paired_melee_scripts.h"

namespace game {

void AssassinFOV::expose(engine::Fields& f) {
    f("aa", aa);
    f("stopChasing", stopChasing);
}

void AssassinFOV2::expose(engine::Fields& f) {
    f("aa2", aa2);
    f("stopChasing2", stopChasing2);
}

void Assassin2FOV::expose(engine::Fields& f) {
    f("aa", aa);
    f("stopChasing", stopChasing);
}

void Assassin2FOV2::expose(engine::Fields& f) {
    f("aa2", aa2);
    f("stopChasing2", stopChasing2);
}

void DarknessFOVMelee::expose(engine::Fields& f) {
    f("aa", aa);
    f("stopChasing", stopChasing);
}

void DarknessFOVMelee2::expose(engine::Fields& f) {
    f("aa2", aa2);
    f("stopChasing2", stopChasing2);
}

void MinotaurFOVMelee::expose(engine::Fields& f) {
    f("aa", aa);
    f("stopChasing", stopChasing);
}

void MinotaurFOVMelee2::expose(engine::Fields& f) {
    f("aa2", aa2);
    f("stopChasing2", stopChasing2);
}

void ShadowDemonFOV::expose(engine::Fields& f) {
    f("aa", aa);
    f("stopChasing", stopChasing);
}

void ShadowDemonFOV2::expose(engine::Fields& f) {
    f("aa2", aa2);
    f("stopChasing2", stopChasing2);
}

void Skeleton2FOVMelee::expose(engine::Fields& f) {
    f("aa", aa);
    f("stopChasing", stopChasing);
}

void Skeleton2FOVMelee2::expose(engine::Fields& f) {
    f("aa2", aa2);
    f("stopChasing2", stopChasing2);
}

void Skeleton3FOVMelee::expose(engine::Fields& f) {
    f("aa", aa);
    f("stopChasing", stopChasing);
}

void Skeleton3FOVMelee2::expose(engine::Fields& f) {
    f("aa2", aa2);
    f("stopChasing2", stopChasing2);
}

void Skeleton4FOVMelee::expose(engine::Fields& f) {
    f("aa", aa);
    f("stopChasing", stopChasing);
}

void Skeleton4FOVMelee2::expose(engine::Fields& f) {
    f("aa2", aa2);
    f("stopChasing2", stopChasing2);
}

}  // namespace game
