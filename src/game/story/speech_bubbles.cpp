/*
 * Decides when enemy speech bubbles start, on top of the typed box's timer, and when talk markers
 * and signs go away. A player's body in the zone raises nearBoss, which a bubble needs both to
 * start and to advance; the marker and the sign react to the player's dialogue volume instead.
 */
#include "game/story/speech_bubbles.h"

#include "engine/bodies.h"
#include "engine/input.h"
#include "engine/object.h"
#include "game/core/combat/enemy_health.h"
#include "game/shared/names.h"

namespace game {

void SpeechBubble::exposeBubble(engine::Fields& f) {
    exposeBox(f);
    f("dialogueDisapear", dialogueDisapear);
    f("nearBoss", nearBoss);
}

// This class gives no zone(), so the base never lowers the flag when the player leaves.
void EnemyDialogue1::triggerEntered(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag())) nearBoss = true;
}

void EnemyDialogue2::expose(engine::Fields& f) {
    exposeBubble(f);
    f.required("eh", eh);
}

// Exactly 10 health is enough to start it; with no enemy set it stays silent.
bool EnemyDialogue2::startsNow() { return nearBoss && eh && eh->currentHealth <= 10; }

void DialogueMarker::expose(engine::Fields& f) { f.required("marker", marker); }

void DialogueMarker::volumeStaying(engine::TriggerVolume& other) {
    if (other.object().hasTag(tags::PlayerDialogueTrigger) && input().device().wentDown("Fire7") && marker)
        marker->setActive(false);
}

void StartDialogueAppear::expose(engine::Fields& f) { f.method("Disappear", &StartDialogueAppear::Disappear); }

void StartDialogueAppear::volumeEntered(engine::TriggerVolume& other) {
    if (other.object().hasTag(tags::PlayerDialogueTrigger)) invoke(&StartDialogueAppear::Disappear, 6);
}

void StartDialogueAppear::Disappear() { object().setActive(false); }

}  // namespace game
