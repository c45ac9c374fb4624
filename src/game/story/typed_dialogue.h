#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {
class TextElement;
}

namespace game {

class MorvelController;

/// A panel that types its sentences out one character after another and moves through them. Typing,
/// the sentence-complete test, advancing and closing are written here once; each box says only what
/// starts it, what advances it, whom it holds still and what it does besides.
class TypedDialogue : public engine::Component {
public:
    /// How a box moves on once the sentence shown is complete.
    enum class Advance {
        press,        // the interact button, on either input layer
        screenPress,  // the interact button, on the on-screen layer only
        timer,        // by itself, a while after the sentence is complete
    };
    struct Rules {
        Advance advance = Advance::press;
        bool runsAgain = false;  // the close clears the start latch, so the box can be started again
        double startDelay = 0;   // from the start check to the panel showing and the typing starting
    };

    explicit TypedDialogue(Rules rules) : rules_(rules) {}

    /// Types the sentence at `index`, one character (a whole UTF-8 sequence) per `typingSpeed`.
    engine::Sequence Type();
    /// Moves on to the next sentence, or closes the box after the last one.
    void NextSentence();

    engine::Ref<engine::TextElement> textDisplay;  // the typing appends to it, the close clears it
    std::vector<std::string> sentences;
    float typingSpeed = 0;           // seconds after each typed character
    engine::Ref<engine::Object> UI;  // the panel: on while the box is open

protected:
    /// The box's own fields: every class lists them first.
    void exposeBox(engine::Fields& fields);

    void frame() override;
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;

    /// Whether the box starts in this frame; asked only while the start latch is clear.
    virtual bool startsNow() = 0;
    /// What the advance needs besides the press or the timer and a complete sentence.
    virtual bool advancesNow() { return true; }
    /// The player that the box holds still while it is open, if it holds one.
    virtual MorvelController* holds() const { return nullptr; }
    /// The box's zone flag, which a player's body in its trigger raises, if it has one.
    virtual bool* zone() { return nullptr; }
    /// Seconds from a complete sentence to the timed advance.
    virtual double advanceDelay() const { return 2; }
    /// After the last sentence: none closes the box at once, a delay closes it that much later.
    virtual std::optional<double> closeDelay() const { return std::nullopt; }

    virtual void starting() {}  // before the panel shows
    virtual void opened() {}    // once the first character shows
    virtual void closing() {}   // before the panel goes

    /// Each frame: the start check, then the advance check with the same press.
    void startCheck();
    void advanceCheck();
    /// Sets the start latch and opens the box, at once or after the start delay.
    void begin();
    bool latched() const { return startLatch; }
    bool sentenceComplete() const;
    /// Whether the interact button went down in this frame, on both layers or on the on-screen one.
    bool interactPressed(bool screenOnly = false) const;

private:
    void open();
    void close();
    void hold(bool on);
    engine::Sequence openLater();
    engine::Sequence advanceLater();
    engine::Sequence closeLater(double delay);

    Rules rules_;
    int index = 0;              // the sentence being shown
    bool startLatch = false;    // the box has started
    bool advanceArmed = false;  // the sentence shown has armed its timed advance
};

}  // namespace game
