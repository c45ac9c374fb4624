/*
 * Runs a text panel from start to close, one sentence at a time. Each frame asks whether to start,
 * then whether to advance; begin() leads to open(), which launches Type(), and NextSentence()
 * either launches it again for the next sentence or closes the box. The waits are coroutines, so
 * frames go on during them, and two flags keep later frames from launching the same wait twice:
 * startLatch for the opening, advanceArmed for the timed advance.
 */
#include "game/story/typed_dialogue.h"

#include "engine/bodies.h"
#include "engine/input.h"
#include "engine/interface.h"
#include "engine/object.h"
#include "game/core/player/morvel_controller.h"
#include "game/shared/names.h"

namespace game {

namespace {

/// The length in bytes of the UTF-8 character that starts at `at`; a stray byte counts as one, so
/// a damaged text is still typed to its end.
std::size_t characterLength(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is 0xE,
    // so three.
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (at + n > text.size()) return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

void TypedDialogue::exposeBox(engine::Fields& f) {
    f.required("textDisplay", textDisplay);
    f.required("sentences", sentences);
    f("typingSpeed", typingSpeed);
    f.required("UI", UI);
    f.method("NextSentence", &TypedDialogue::NextSentence);
}

engine::Sequence TypedDialogue::Type() {
    if (index >= int(sentences.size()) || !textDisplay) co_return;
    // A copy, because index or the list may change while the typing sleeps between characters.
    const std::string sentence = sentences[std::size_t(index)];
    textDisplay->wholeText = sentence;
    for (std::size_t at = 0; at < sentence.size();) {
        const std::size_t n = characterLength(sentence, at);
        hold(true);
        textDisplay->text.append(sentence, at, n);
        at += n;
        co_await engine::seconds(typingSpeed);
    }
}

bool TypedDialogue::sentenceComplete() const {
    return textDisplay && index < int(sentences.size()) && textDisplay->text == sentences[std::size_t(index)];
}

bool TypedDialogue::interactPressed(bool screenOnly) const {
    constexpr std::string_view interact = "Fire7";
    return input().screen().wentDown(interact) || (!screenOnly && input().device().wentDown(interact));
}

void TypedDialogue::frame() {
    startCheck();
    advanceCheck();
}

void TypedDialogue::startCheck() {
    if (!startLatch && startsNow()) begin();
}

void TypedDialogue::advanceCheck() {
    if (rules_.advance == Advance::timer) {
        if (!advanceArmed && advancesNow() && sentenceComplete()) {
            // Without this flag each frame of the delay would queue another advance, and sentences
            // would be skipped.
            advanceArmed = true;
            std::ignore = advanceLater();
        }
    } else if (interactPressed(rules_.advance == Advance::screenPress) && advancesNow() && sentenceComplete()) {
        NextSentence();
    }
}

void TypedDialogue::begin() {
    // Set before the delay, so the frames spent waiting can't begin the box again.
    startLatch = true;
    if (rules_.startDelay > 0)
        std::ignore = openLater();
    else
        open();
}

engine::Sequence TypedDialogue::openLater() {
    co_await engine::seconds(rules_.startDelay);
    open();
}

void TypedDialogue::open() {
    starting();
    advanceArmed = false;
    if (UI) UI->setActive(true);
    std::ignore = Type();
    opened();
}

void TypedDialogue::NextSentence() {
    // The cast makes the bound -1 for an empty list instead of letting it wrap round, so that case
    // goes to the close. With three sentences, index 0 and 1 move on and 2 closes.
    if (index < int(sentences.size()) - 1) {
        hold(true);
        ++index;
        if (textDisplay) textDisplay->text.clear();
        advanceArmed = false;
        std::ignore = Type();
    } else if (const std::optional<double> delay = closeDelay()) {
        // On the timer path advanceArmed stays set through this wait, so no second advance is
        // armed. A bubble with dialogueDisapear at 3 keeps its complete last sentence for 3 + 3 =
        // 6 s.
        std::ignore = closeLater(*delay);
    } else {
        close();
    }
}

engine::Sequence TypedDialogue::advanceLater() {
    co_await engine::seconds(advanceDelay());
    NextSentence();
}

engine::Sequence TypedDialogue::closeLater(double delay) {
    co_await engine::seconds(delay);
    close();
}

void TypedDialogue::close() {
    closing();
    if (UI) UI->setActive(false);
    hold(false);
    if (textDisplay) {
        textDisplay->text.clear();
        textDisplay->wholeText.clear();
    }
    index = 0;
    advanceArmed = false;
    if (rules_.runsAgain) startLatch = false;
}

void TypedDialogue::hold(bool on) {
    if (MorvelController* player = holds()) player->dialogue = on;
}

void TypedDialogue::triggerStaying(engine::Collider& other) {
    if (bool* near = zone(); near && tags::isPlayer(other.object().tag())) *near = true;
}

void TypedDialogue::triggerLeft(engine::Collider& other) {
    if (bool* near = zone(); near && tags::isPlayer(other.object().tag())) *near = false;
}

}  // namespace game
