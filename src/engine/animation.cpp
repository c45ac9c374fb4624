/*
 * Reads controllers written in YAML, each a set of clips with transitions between them, and plays
 * them on objects. Reader turns the text into a Controller, and Animations keeps one per name,
 * which the SpriteAnimation components that name it share. Animations::advance steps the
 * components that are switched on: a step moves the clip's time, fires the calls it passed, takes
 * at most one transition, then writes the sprite and fields for the time reached. Fields and
 * methods are found by name, by handing a Lookup to a component's expose(), both in play and when
 * check() tests a controller. Calls and writes can switch the animation itself off, so a step asks
 * again after them whether it is still on.
 */
#include "engine/animation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <yaml-cpp/yaml.h>

#include "engine/drawing.h"
#include "engine/engine.h"
#include "engine/event.h"
#include "engine/internal/scheduling.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/resources.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// What a controller file holds, once read.

namespace detail {

/// A value written in a clip. It is kept in every form it can be read in, and the field it is
/// written to takes the form it needs: `true` suits a bool, `3` an int, a float or a text.
struct AnimatedValue {
    // The form is what the text looked like in the file. A flag also fills `number` with 1 or 0,
    // and a scalar of any form keeps its `text` as written, so `3` written to a text field gives
    // "3".
    enum class Form { number, flag, text, numbers };
    Form form = Form::text;
    double number = 0;
    bool flag = false;
    std::string text;
    std::vector<float> numbers;
};

// A field given a single `value` instead of keys is stored as one key at time 0, which then holds
// for the whole clip.
struct FieldKey {
    double time = 0;
    AnimatedValue value;
};

/// Writes one field of a component on the object or one of its children, from keys in time.
struct FieldTrack {
    std::string path;  // "." for the object itself, else a child path
    std::string component;
    std::string field;
    bool linear = false;  // blend numbers between keys; otherwise each key holds until the next
    std::vector<FieldKey> keys;
    // Keys carry no line of their own, so problems with any of them are reported at the line of
    // the entry.
    int line = 0;
};

// These come from either spelling in the file: `frames` with a rate, where the times are worked
// out, or `sprites`, where they are written.
struct SpriteKey {
    double time = 0;
    std::string sprite;
    int line = 0;
};

/// Calls a bound method when the clip passes its time.
struct CallKey {
    double time = 0;
    std::string path;
    std::string component;
    std::string method;
    // Left out in the file, it stays at its defaults: 0, false and an empty text.
    AnimatedValue argument;
    int line = 0;
};

// Only the declaration is here. The current value belongs to each SpriteAnimation, in its values_
// at the same index, so components that share a controller don't share parameters.
struct Parameter {
    std::string name;
    ParameterKind kind = ParameterKind::flag;
};

// `parameter` is an index into Controller::parameters. The reader drops a condition on an unknown
// name, so one that is kept has a valid index. `value` matters only to the four comparisons, not
// to set and unset.
struct Condition {
    enum class Test { set, unset, above, below, equal, unequal };
    int parameter = -1;
    Test test = Test::set;
    float value = 0;
};

struct Transition {
    int from = -1;  // -1: from any state
    int to = -1;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    // Counted in clip lengths, not seconds: 1 is the end of the first round, 2.5 the middle of the
    // third round of a looping clip.
    double exitTime = 0;
};

struct State {
    std::string name;
    double speed = 1;
    // In seconds at speed 1. It is the time of the clip's last key unless the file gives a length,
    // except that `frames` add the time that their last picture is shown.
    double length = 0;
    bool loop = false;
    std::vector<SpriteKey> sprites;
    std::vector<FieldTrack> tracks;
    std::vector<CallKey> calls;
    int line = 0;
};

// fromAny and fromState point into `transitions`, so that vector must not grow or be copied once
// they are filled. The owner keeps the controller behind a unique_ptr, so its address holds while
// components play it.
struct Controller {
    std::string file;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    // The transitions that each step looks at, in the order written: those from any state, and
    // those from each state.
    std::vector<const Transition*> fromAny;
    std::vector<std::vector<const Transition*>> fromState;
    int start = 0;
    // False for text that is not YAML, has no map at its root or has no states. Lesser problems
    // are only noted, and the rest of the controller can still play.
    bool readable = true;
    std::vector<AnimationProblem> problems;  // found while reading

    // Gives the first state of that name, or -1. Of two states with the same name, the later one
    // is never found by it.
    int state(std::string_view name) const {
        for (std::size_t i = 0; i < states.size(); ++i)
            if (states[i].name == name) return int(i);
        return -1;
    }
    int parameter(std::string_view name) const {
        for (std::size_t i = 0; i < parameters.size(); ++i)
            if (parameters[i].name == name) return int(i);
        return -1;
    }
};

}  // namespace detail

namespace {

using detail::AnimatedValue;
using detail::Controller;

// The cast is needed because std::isspace is undefined for a negative char, which the bytes of
// non-ASCII text can be.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Takes the whole text or nothing: "0.5" passes, "0.5s" fails because reading stops before the
// end. std::from_chars ignores the locale, so the decimal point is a point everywhere, and it
// refuses a leading '+', which is why that is taken off first. On failure `out` may already hold
// the part that was read.
bool readNumber(std::string_view text, double& out) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, out);
    // Every number of a clip ends up in a float, so one beyond a float's range is not finite either.
    return ec == std::errc() && at == end && std::isfinite(out) && std::abs(out) <= std::numeric_limits<float>::max();
}

// ---------------------------------------------------------------------------------------------
// Reading a controller

/// Reads the text of a controller file into a `Controller`, noting every problem with its line.
///
///     parameters: {Speed: float, Ground: bool, Dash: trigger}
///     start: Idle
///     states:
///       Idle: {loop: true, rate: 8, frames: [Idle1, Idle2, Idle3]}
///       Open:
///         sprites: [[0, Open1], [0.1, Open2]]
///         set:
///           - {path: Wall, component: Collider, field: enabled, keys: [[0, true], [0.1, false]]}
///         calls:
///           - {time: 0.1, component: Door, method: Opened}
///     transitions:
///       - {from: Idle, to: Open, when: [Ground, Speed > 0.1]}
///       - {from: any, to: Dash, when: Dash}
///       - {from: Open, to: Idle, exitTime: 1}
class Reader {
public:
    explicit Reader(Controller& c) : c_(c) {}

    void read(std::string_view text) {
        YAML::Node root;
        try {
            root = YAML::Load(std::string(text));
        } catch (const YAML::Exception& e) {
            c_.readable = false;
            c_.problems.push_back({c_.file, e.mark.line >= 0 ? e.mark.line + 1 : 0, e.msg});
            return;
        }
        // An empty file ends here too, as its root is a null node and not a map.
        if (!root.IsMap()) {
            c_.readable = false;
            problem(root, "an animation file is a map with parameters, states and transitions");
            return;
        }
        // Entries with unknown names are reported but don't stop the reading, so one pass can list
        // several problems.
        for (const auto& item : root) {
            const std::string key = item.first.Scalar();
            if (key != "parameters" && key != "start" && key != "states" && key != "transitions")
                problem(item.first, "unknown entry '" + key + "'");
        }
        // Parameters and states come before the transitions, whatever their order in the file,
        // because a transition stores both as indices.
        readParameters(root["parameters"]);
        readStates(root["states"]);
        if (c_.states.empty()) {
            c_.readable = false;
            problem(root, "no states");
            return;
        }
        if (const YAML::Node start = root["start"]) {
            c_.start = c_.state(start.Scalar());
            if (c_.start < 0) {
                problem(start, "unknown state '" + start.Scalar() + "'");
                // A start that names no state is reported and replaced by the first state, so the
                // controller can still play.
                c_.start = 0;
            }
        }
        readTransitions(root["transitions"]);
        // Done only now that `transitions` has its final size: a push_back after this could move
        // its elements and leave these pointers dangling.
        c_.fromState.assign(c_.states.size(), {});
        for (const detail::Transition& t : c_.transitions) {
            if (t.from < 0)
                c_.fromAny.push_back(&t);
            else if (std::size_t(t.from) < c_.states.size())
                c_.fromState[std::size_t(t.from)].push_back(&t);
        }
    }

private:
    void problem(const YAML::Node& at, std::string what) {
        const int line = at.Mark().line >= 0 ? at.Mark().line + 1 : 0;
        c_.problems.push_back({c_.file, line, std::move(what)});
    }

    bool number(const YAML::Node& n, double& out, std::string_view what) {
        if (n.IsScalar() && readNumber(n.Scalar(), out)) return true;
        problem(n, std::string(what) + " must be a finite number");
        return false;
    }

    bool flag(const YAML::Node& n, bool& out, std::string_view what) {
        if (n.IsScalar() && (n.Scalar() == "true" || n.Scalar() == "false")) {
            out = n.Scalar() == "true";
            return true;
        }
        problem(n, std::string(what) + " must be true or false");
        return false;
    }

    // Decides the form by how a scalar looks. yaml-cpp tags quoted scalars with "!", so `3` is a
    // number and `true` a flag, while "3" and "true" in quotes stay texts.
    bool value(const YAML::Node& n, AnimatedValue& out) {
        if (n.IsScalar()) {
            out.text = n.Scalar();
            const bool quoted = n.Tag() == "!";
            if (!quoted && (out.text == "true" || out.text == "false")) {
                out.form = AnimatedValue::Form::flag;
                out.flag = out.text == "true";
                out.number = out.flag ? 1 : 0;
            } else if (!quoted && readNumber(out.text, out.number)) {
                out.form = AnimatedValue::Form::number;
            } else {
                out.form = AnimatedValue::Form::text;
            }
            return true;
        }
        if (n.IsSequence()) {
            out.form = AnimatedValue::Form::numbers;
            for (const auto& e : n) {
                double d = 0;
                // One bad part fails the whole list, so a key is never kept with some of its
                // numbers missing.
                if (!number(e, d, "each part of a list value")) return false;
                out.numbers.push_back(float(d));
            }
            return true;
        }
        problem(n, "a value is a number, true or false, a text or a list of numbers");
        return false;
    }

    // Without this a misspelt entry, such as `frame` for `frames`, would be ignored without a
    // word.
    void unknownKeys(const YAML::Node& map, std::initializer_list<std::string_view> known) {
        for (const auto& item : map) {
            const std::string key = item.first.Scalar();
            if (std::find(known.begin(), known.end(), key) == known.end())
                problem(item.first, "unknown entry '" + key + "'");
        }
    }

    void readParameters(const YAML::Node& node) {
        if (!node) return;
        if (!node.IsMap()) return problem(node, "parameters are a map of names to float, bool or trigger");
        for (const auto& item : node) {
            detail::Parameter p;
            p.name = item.first.Scalar();
            const std::string kind = item.second.IsScalar() ? item.second.Scalar() : "";
            if (kind == "float")
                p.kind = detail::ParameterKind::number;
            else if (kind == "bool")
                p.kind = detail::ParameterKind::flag;
            else if (kind == "trigger")
                p.kind = detail::ParameterKind::trigger;
            else {
                problem(item.second, "parameter '" + p.name + "' must be float, bool or trigger");
                // The parameter is left out, so conditions that name it are reported as well, as
                // using an unknown parameter.
                continue;
            }
            // Both declarations are kept, but lookups by name stop at the first.
            if (c_.parameter(p.name) >= 0) problem(item.first, "parameter '" + p.name + "' is declared twice");
            c_.parameters.push_back(std::move(p));
        }
    }

    // A state with nothing after its name is allowed: it has no keys and a length of 0. A state
    // whose body is not a map is reported but still added, so that transitions which name it don't
    // raise a second problem.
    void readStates(const YAML::Node& node) {
        if (!node) return;
        if (!node.IsMap()) return problem(node, "states are a map of names to clips");
        for (const auto& item : node) {
            detail::State s;
            s.name = item.first.Scalar();
            s.line = item.first.Mark().line + 1;
            if (c_.state(s.name) >= 0) problem(item.first, "state '" + s.name + "' is declared twice");
            if (item.second.IsMap())
                readClip(item.second, s);
            else if (!item.second.IsNull())
                problem(item.second, "state '" + s.name + "' must be a map");
            c_.states.push_back(std::move(s));
        }
    }

    // Fills the state from its map. `longest` follows the latest time seen in any part of the clip
    // and becomes the length, unless the file gives one.
    void readClip(const YAML::Node& n, detail::State& s) {
        unknownKeys(n, {"speed", "loop", "length", "rate", "frames", "sprites", "set", "calls"});
        double longest = 0;
        if (n["speed"]) number(n["speed"], s.speed, "speed");
        if (n["loop"]) flag(n["loop"], s.loop, "loop");
        if (n["frames"] && n["sprites"]) problem(n["sprites"], "a clip has frames or sprites, not both");
        if (const YAML::Node frames = n["frames"]) {
            double rate = 0;
            if (!n["rate"]) {
                problem(frames, "frames need a rate, in frames per second");
            } else if (number(n["rate"], rate, "rate") && rate <= 0) {
                problem(n["rate"], "rate must be above 0");
                // Zero keeps the branch below from laying out the frames, which with this rate
                // would have infinite or backward times.
                rate = 0;
            }
            if (!frames.IsSequence()) {
                problem(frames, "frames are a list of sprite names");
            } else if (rate > 0) {
                // Frame i starts at i / rate, and the clip lasts one frame beyond the start of the
                // last. Three frames at rate 8 start at 0, 0.125 and 0.25 s, and the length is
                // 0.375 s, so each is shown equally long.
                for (std::size_t i = 0; i < frames.size(); ++i)
                    s.sprites.push_back({double(i) / rate, frames[i].Scalar(), frames[i].Mark().line + 1});
                longest = double(frames.size()) / rate;
            }
        } else if (n["rate"]) {
            problem(n["rate"], "a rate goes with frames");
        }
        if (const YAML::Node sprites = n["sprites"]) {
            if (!sprites.IsSequence()) problem(sprites, "sprites are a list of [time, sprite]");
            for (const auto& key : sprites) {
                double t = 0;
                if (!key.IsSequence() || key.size() != 2 || !key[1].IsScalar()) {
                    problem(key, "a sprite key is [time, sprite]");
                    continue;
                }
                if (!time(key[0], t)) continue;
                s.sprites.push_back({t, key[1].Scalar(), key.Mark().line + 1});
                // Here the length ends at the last key, with no time added for its sprite. A
                // looping clip of such keys needs a `length` beyond the last one if that sprite is
                // to stay in view.
                longest = std::max(longest, t);
            }
        }
        if (const YAML::Node set = n["set"]) {
            if (!set.IsSequence()) problem(set, "set is a list of fields with their keys");
            for (const auto& entry : set) readTrack(entry, s, longest);
        }
        if (const YAML::Node calls = n["calls"]) {
            if (!calls.IsSequence()) problem(calls, "calls are a list of methods with their times");
            for (const auto& entry : calls) readCall(entry, s, longest);
        }
        s.length = longest;
        // A given length replaces the one worked out, also when it is shorter. A looping clip then
        // wraps before it shows the keys that lie beyond it.
        if (n["length"] && number(n["length"], s.length, "length") && s.length < 0) {
            problem(n["length"], "length must not be negative");
            s.length = 0;
        }
        const auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
        // Playing walks the keys in order and counts on rising times. The sort is stable, so of
        // keys at the same time the one written last wins, and calls at the same time run in the
        // order written.
        std::stable_sort(s.sprites.begin(), s.sprites.end(), byTime);
        std::stable_sort(s.calls.begin(), s.calls.end(), byTime);
        for (auto& t : s.tracks) std::stable_sort(t.keys.begin(), t.keys.end(), byTime);
    }

    bool time(const YAML::Node& n, double& t) {
        if (!number(n, t, "a time")) return false;
        if (t < 0) {
            problem(n, "a time must not be negative");
            return false;
        }
        return true;
    }

    // A missing path means the object itself. A missing component leaves the name empty, by which
    // readTrack and readCall know to drop the entry.
    void target(const YAML::Node& n, std::string& path, std::string& component) {
        path = n["path"] ? n["path"].Scalar() : ".";
        if (n["component"])
            component = n["component"].Scalar();
        else
            problem(n, "the component is missing");
    }

    // Adds one field track, from a list of keys or a constant value. A faulty key is left out and
    // the others are kept.
    void readTrack(const YAML::Node& n, detail::State& s, double& longest) {
        if (!n.IsMap()) return problem(n, "a field entry is a map with component, field and keys");
        unknownKeys(n, {"path", "component", "field", "keys", "value", "blend"});
        detail::FieldTrack t;
        t.line = n.Mark().line + 1;
        target(n, t.path, t.component);
        if (n["field"])
            t.field = n["field"].Scalar();
        else
            problem(n, "the field is missing");
        if (const YAML::Node blend = n["blend"]) {
            if (blend.Scalar() == "linear")
                t.linear = true;
            else if (blend.Scalar() != "step")
                problem(blend, "blend is step or linear");
        }
        if (n["value"] && n["keys"]) problem(n["value"], "a field has keys or a value, not both");
        // A constant keeps its key at time 0 and does not touch `longest`, so it adds nothing to
        // the clip's length.
        if (const YAML::Node v = n["value"]) {
            detail::FieldKey key;
            if (value(v, key.value)) t.keys.push_back(std::move(key));
        } else if (const YAML::Node keys = n["keys"]; keys && keys.IsSequence()) {
            for (const auto& k : keys) {
                detail::FieldKey key;
                if (!k.IsSequence() || k.size() != 2) {
                    problem(k, "a key is [time, value]");
                    continue;
                }
                // The tests run in this order and stop at the first failure, so a key is reported
                // once and only a good one can lengthen the clip.
                if (!time(k[0], key.time) || !value(k[1], key.value)) continue;
                longest = std::max(longest, key.time);
                t.keys.push_back(std::move(key));
            }
        } else {
            problem(n, "a field needs keys: [[time, value], ...] or a value");
        }
        // A track without keys must not get through, since sample() reads the first key without
        // looking whether there is one.
        if (!t.keys.empty() && !t.component.empty() && !t.field.empty()) s.tracks.push_back(std::move(t));
    }

    void readCall(const YAML::Node& n, detail::State& s, double& longest) {
        if (!n.IsMap()) return problem(n, "a call is a map with time, component and method");
        unknownKeys(n, {"time", "path", "component", "method", "argument"});
        detail::CallKey c;
        c.line = n.Mark().line + 1;
        // A call without a time stays at 0 and so fires as the state is entered.
        if (n["time"] && !time(n["time"], c.time)) return;
        target(n, c.path, c.component);
        if (n["method"])
            c.method = n["method"].Scalar();
        else
            problem(n, "the method is missing");
        if (n["argument"] && !value(n["argument"], c.argument)) return;
        longest = std::max(longest, c.time);
        if (!c.component.empty() && !c.method.empty()) s.calls.push_back(std::move(c));
    }

    void readTransitions(const YAML::Node& node) {
        if (!node) return;
        if (!node.IsSequence()) return problem(node, "transitions are a list");
        for (const auto& n : node) {
            if (!n.IsMap()) {
                problem(n, "a transition is a map with from, to and when or exitTime");
                continue;
            }
            unknownKeys(n, {"from", "to", "when", "exitTime"});
            detail::Transition t;
            // A failed part clears this but the reading goes on, so one transition can report
            // several problems. It is stored only if every part was good.
            bool sound = true;
            if (!n["from"] || !n["to"]) {
                problem(n, "a transition needs from and to");
                continue;
            }
            // For "any" the index stays -1, so a state that is itself called "any" can't be named
            // as the source of a transition.
            if (n["from"].Scalar() != "any") {
                t.from = c_.state(n["from"].Scalar());
                if (t.from < 0) {
                    problem(n["from"], "unknown state '" + n["from"].Scalar() + "'");
                    sound = false;
                }
            }
            t.to = c_.state(n["to"].Scalar());
            if (t.to < 0) {
                problem(n["to"], "unknown state '" + n["to"].Scalar() + "'");
                sound = false;
            }
            if (const YAML::Node exit = n["exitTime"]) {
                t.hasExitTime = number(exit, t.exitTime, "exitTime");
                sound = sound && t.hasExitTime;
            }
            if (const YAML::Node when = n["when"]) {
                if (when.IsScalar()) {
                    sound = condition(when, t) && sound;
                } else if (when.IsSequence()) {
                    // The condition is read before `sound` is looked at. The other way round, &&
                    // would skip the conditions after the first bad one and leave them unreported.
                    for (const auto& w : when) sound = condition(w, t) && sound;
                } else {
                    problem(when, "when is a condition or a list of them");
                    sound = false;
                }
            }
            // Asked only of a transition that is good so far, or one whose sole condition was
            // unreadable would also be reported as having none.
            if (!t.hasExitTime && t.conditions.empty() && sound) {
                problem(n, "a transition needs a condition or an exit time");
                sound = false;
            }
            if (sound) c_.transitions.push_back(std::move(t));
        }
    }

    /// "Ground", "!Ground", "Speed > 0.1", "Speed < 0.1", "Speed == 2", "Ground != true".
    bool condition(const YAML::Node& n, detail::Transition& t) {
        using Test = detail::Condition::Test;
        // The string must live to the end of the method, as the views taken below point into it.
        const std::string text = n.Scalar();
        std::string_view s = trim(text);
        bool negated = false;
        if (s.starts_with('!')) {
            negated = true;
            s = trim(s.substr(1));
        }
        // A leading '!' is gone by now, so the first of these characters begins the operator. In
        // "Speed > 0.1" it is at index 6, which leaves "Speed" as the name once trimmed. Without
        // an operator the whole text is the name.
        const auto op = s.find_first_of("<>=!");
        const std::string name(trim(s.substr(0, op)));
        detail::Condition c;
        c.parameter = c_.parameter(name);
        if (c.parameter < 0) {
            problem(n, "unknown parameter '" + name + "'");
            return false;
        }
        const auto kind = c_.parameters[std::size_t(c.parameter)].kind;
        if (op == std::string_view::npos) {
            // A name alone asks whether something is set, which makes sense for a bool or a
            // trigger but not for a float.
            if (kind == detail::ParameterKind::number) {
                problem(n, "the float '" + name + "' needs a comparison, such as '" + name + " > 0'");
                return false;
            }
            c.test = negated ? Test::unset : Test::set;
            t.conditions.push_back(c);
            return true;
        }
        std::string_view rest = s.substr(op);
        // Only == and != are two characters long. ">= 1" is therefore read as '>' with the operand
        // "= 1", which is then refused as a number.
        std::string_view oper = rest.substr(0, rest.starts_with("==") || rest.starts_with("!=") ? 2 : 1);
        const std::string_view operand = trim(rest.substr(oper.size()));
        // Triggers can be tested only by name, and a '!' in front can't be combined with a
        // comparison.
        if (negated || kind == detail::ParameterKind::trigger || oper == "=" || oper == "!") {
            problem(n, "can't read the condition '" + text + "'");
            return false;
        }
        if (kind == detail::ParameterKind::flag) {
            if ((oper != "==" && oper != "!=") || (operand != "true" && operand != "false")) {
                problem(n, "a bool is compared with == or != to true or false");
                return false;
            }
            // The bool is expected set when operator and operand agree. "Ground != false" gives
            // false on both sides, which are equal, so it tests for set; "Ground != true" gives
            // false and true, so it tests for unset.
            c.test = (oper == "==") == (operand == "true") ? Test::set : Test::unset;
            t.conditions.push_back(c);
            return true;
        }
        double v = 0;
        if (!readNumber(operand, v)) {
            problem(n, "'" + std::string(operand) + "' is not a finite number");
            return false;
        }
        // Narrowed to float because the parameters are floats: 0.1 in the file then equals a
        // parameter set to 0.1f, which the double would not.
        c.value = float(v);
        c.test = oper == ">" ? Test::above : oper == "<" ? Test::below : oper == "==" ? Test::equal : Test::unequal;
        t.conditions.push_back(c);
        return true;
    }

    Controller& c_;
};

// ---------------------------------------------------------------------------------------------
// Reaching fields and methods by name

/// Finds one exposed field or bound method of a component by name. For a field it tells whether a
/// value suits it and, if asked, writes the value; for a method it keeps the slot.
class Lookup final : public Fields {
public:
    /// Looks for a field, writing `value` into it if `write`.
    Lookup(std::string_view name, const AnimatedValue* value, bool write) : name_(name), value_(value), write_(write) {}
    /// Looks for a method.
    explicit Lookup(std::string_view name) : name_(name), value_(&none_), forMethod_(true) {}

    // `found` says that the name was there, `fits` that the value suits it. Both stay false when
    // expose() offers nothing of that name.
    bool found = false;
    bool fits = false;
    MethodSlot slot;

    // A bool also takes a number, with anything but 0 as true.
    void field(std::string_view n, bool& v) override {
        if (take(n, value_->form == Form::flag || value_->form == Form::number) && write_)
            v = value_->form == Form::flag ? value_->flag : value_->number != 0;
    }
    // Numbers are rounded, not cut, so a blend that has reached 2.6 writes 3. A flag works as
    // well, since reading it also set its number to 1 or 0.
    void field(std::string_view n, int& v) override {
        if (take(n, value_->form == Form::number || value_->form == Form::flag) && write_)
            v = int(std::lround(value_->number));
    }
    void field(std::string_view n, float& v) override {
        if (take(n, value_->form == Form::number) && write_) v = float(value_->number);
    }
    // Any scalar suits a text, which gets it as it was written in the file. The comparison saves
    // assigning the same text again on every step.
    void field(std::string_view n, std::string& v) override {
        if (take(n, value_->form != Form::numbers) && write_ && v != value_->text) v = value_->text;
    }
    void field(std::string_view n, Vec2& v) override {
        if (take(n, list(2, 2)) && write_) v = {value_->numbers[0], value_->numbers[1]};
    }
    // A list of two numbers leaves z as it is.
    void field(std::string_view n, Vec3& v) override {
        if (take(n, list(2, 3)) && write_)
            v = {value_->numbers[0], value_->numbers[1], value_->numbers.size() > 2 ? value_->numbers[2] : v.z};
    }
    // A list of three sets alpha to 1, unlike the z of a Vec3, which keeps its present value.
    void field(std::string_view n, Color& v) override {
        if (take(n, list(3, 4)) && write_)
            v = {value_->numbers[0], value_->numbers[1], value_->numbers[2],
                 value_->numbers.size() > 3 ? value_->numbers[3] : 1.0f};
    }
    void field(std::string_view n, Rect& v) override {
        if (take(n, list(4, 4)) && write_)
            v = {value_->numbers[0], value_->numbers[1], value_->numbers[2], value_->numbers[3]};
    }
    // Kinds that a clip can't write still go through take(), so that they count as found but
    // unfit. check() then says that the value does not suit, not that there is no such field.
    void field(std::string_view n, LayerMask&) override { take(n, false); }
    void field(std::string_view n, std::vector<std::string>&) override { take(n, false); }
    void field(std::string_view n, std::vector<float>&) override { take(n, false); }
    void field(std::string_view n, Event&) override { take(n, false); }
    // A choice is given by its name or its index. Any other form, an unknown name or an index out
    // of range leaves it unfit, and nothing is written.
    void choice(std::string_view n, int& v, Choices choices) override {
        int index = -1;
        if (value_->form == Form::number) index = int(std::lround(value_->number));
        if (value_->form == Form::text)
            for (int i = 0; i < choices.count; ++i)
                if (value_->text == choices.names[i]) index = i;
        if (take(n, index >= 0 && index < choices.count) && write_) v = index;
    }
    void reference(std::string_view n, RefSlot, Need) override { take(n, false); }
    void references(std::string_view n, RefListSlot) override { take(n, false); }
    void method(std::string_view n, MethodSlot s) override {
        // Fields and methods are looked up apart: a search for a field passes over a method of the
        // same name, and the other way round.
        if (!forMethod_ || found || n != name_) return;
        found = fits = true;
        slot = s;
    }

private:
    using Form = AnimatedValue::Form;
    // Each field() above asks this first and writes only on true. The first field of the name
    // settles the search, so at most one is written even if expose() offers the name twice.
    bool take(std::string_view n, bool suits) {
        if (forMethod_ || found || n != name_) return false;
        found = true;
        fits = suits;
        return suits;
    }
    bool list(std::size_t least, std::size_t most) const {
        return value_->form == Form::numbers && value_->numbers.size() >= least && value_->numbers.size() <= most;
    }

    std::string_view name_;
    // In a search for a method `value_` points here, because expose() still offers every field and
    // the overloads read the value's form before take() turns them away.
    AnimatedValue none_;
    const AnimatedValue* value_ = nullptr;
    bool write_ = false;
    bool forMethod_ = false;
};

/// The object itself, reached in a clip as the component "Object": its switch and local transform.
constexpr std::string_view objectPseudoClass = "Object";
/// Any component's own switch, reached in a clip as its field "enabled".
constexpr std::string_view switchPseudoField = "enabled";

// Playing and check() both ask this, so what is reported as unfit is also what is not written.
// "active" takes only true or false here, while bool fields of components take numbers as well.
bool objectFieldFits(std::string_view field, const AnimatedValue& v) {
    using Form = AnimatedValue::Form;
    if (field == "active") return v.form == Form::flag;
    if (field == "angle") return v.form == Form::number;
    if (field == "position" || field == "scale")
        return v.form == Form::numbers && v.numbers.size() >= 2 && v.numbers.size() <= 3;
    return false;
}

void writeObjectField(Object& o, std::string_view field, const AnimatedValue& v) {
    if (!objectFieldFits(field, v)) return;
    if (field == "active") {
        o.setActive(v.flag);
    } else if (field == "angle") {
        // Compared as floats, since that is how the angle is stored, so that an unchanged angle is
        // not set again on each step.
        if (o.localAngle() != float(v.number)) o.setLocalAngle(float(v.number));
    } else {
        const Vec3 now = field == "position" ? o.localPosition() : o.localScale();
        // With two numbers the present z is carried over, so a flat position or scale does not
        // disturb depth.
        const Vec3 next{v.numbers[0], v.numbers[1], v.numbers.size() > 2 ? v.numbers[2] : now.z};
        if (next == now) return;
        if (field == "position")
            o.setLocalPosition(next);
        else
            o.setLocalScale(next);
    }
}

bool numeric(const AnimatedValue& v) {
    return v.form == AnimatedValue::Form::number || v.form == AnimatedValue::Form::numbers;
}

/// The value of a track at a clip time: the last key at or before it, or a blend toward the next.
const AnimatedValue& sample(const detail::FieldTrack& track, double time, AnimatedValue& scratch) {
    const auto& keys = track.keys;
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time + detail::timeTolerance) ++i;
    // Before the first key its value already holds, as the index starts at 0. The tolerance lets a
    // key count as reached when rounding leaves the time a hair short of it.
    const AnimatedValue& at = keys[i].value;
    // Beyond this line the next key is later than `time` and this one earlier, so the division
    // below can't be by zero.
    if (!track.linear || i + 1 >= keys.size() || time <= keys[i].time) return at;
    const AnimatedValue& next = keys[i + 1].value;
    // Only numbers, or lists of equal length, can be blended. Anything else holds until its next
    // key, even in a linear track.
    if (!numeric(at) || at.form != next.form || at.numbers.size() != next.numbers.size()) return at;
    // With keys 2 at 0 s and 4 at 0.4 s, a time of 0.1 s gives 0.25, and the value is 2 + 2 * 0.25
    // = 2.5.
    const double f = (time - keys[i].time) / (keys[i + 1].time - keys[i].time);
    // The blend is built in the caller's scratch, so the reference returned is good only until
    // that scratch is used for another sample. Reusing it also keeps the list's memory from one
    // blend to the next.
    scratch.form = at.form;
    scratch.number = at.number + (next.number - at.number) * f;
    scratch.numbers.resize(at.numbers.size());
    for (std::size_t k = 0; k < at.numbers.size(); ++k)
        scratch.numbers[k] = float(at.numbers[k] + (next.numbers[k] - at.numbers[k]) * f);
    return scratch;
}

// Accepts a relative name with parts between slashes, such as "enemies/Skeleton". "../x", "/x" and
// "a//b" are refused, and so is any backslash, which some platforms take as a separator.
bool safeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    std::string_view rest = name;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// SpriteAnimation

/// What the clip of the current state writes to: one per field track, found by path and class name
/// on first use and kept while the animation runs.
struct SpriteAnimation::Targets : detail::InSlabs {
    // At most one of the two is set: the object for a track on "Object", otherwise the component.
    // Both empty means not found yet.
    struct Target {
        Ref<Object> object;
        Ref<Component> component;
    };
    // Index for index the same as the tracks of the current state; enter() sizes it anew for each
    // state.
    std::vector<Target, detail::SlabAllocator<Target>> tracks;
    AnimatedValue scratch;
    bool stepping = false;
    // Set when the animation is switched off in the middle of its own step, where apply() may hold
    // a reference into `tracks`. The list is then cleared at the end of the step.
    bool dropAfterStep = false;
};

SpriteAnimation::SpriteAnimation() : targets_(std::make_unique<Targets>()) {}

SpriteAnimation::~SpriteAnimation() {
    // Leaves no pointer to this component in the list that Animations::advance copies from.
    if (listed_) std::erase(engine().animations().running_, this);
}

void SpriteAnimation::expose(Fields& f) { f("controller", controller, Names::animation); }

void SpriteAnimation::switchedOn() {
    // `listed_` keeps the component in the running list at most once, so that it is not stepped
    // twice in one pass.
    if (!listed_) {
        engine().animations().running_.push_back(this);
        listed_ = true;
    }
    // Switched on again, it plays from its first state; parameters keep what was set.
    state_ = -1;
    pending_ = -1;
}

void SpriteAnimation::switchedOff() {
    if (listed_) {
        std::erase(engine().animations().running_, this);
        listed_ = false;
    }
    // The targets may include its own object: letting go of them keeps a removed object from living on.
    if (targets_->stepping)
        targets_->dropAfterStep = true;
    else
        targets_->tracks.clear();
}

// Ties the component to the controller that its field names, and is called wherever one is needed,
// so a changed name takes effect at the next step, play or parameter set. The usual case ends at
// the first line. The second remembers a name that led nowhere, so a missing controller is not
// looked up on every step.
bool SpriteAnimation::bind() {
    if (controller_ && boundName_ == controller) return true;
    if (!controller_ && boundName_ == controller && !controller.empty()) return false;
    boundName_ = controller;
    controller_ = controller.empty() ? nullptr : engine().animations().find(controller);
    // This points to a sprite name inside the old controller, so it must not be compared with
    // names of the new one.
    shown_ = nullptr;
    // A new controller starts with every parameter at 0, and nothing is carried over from the old
    // one, even under the same name.
    values_.assign(controller_ ? controller_->parameters.size() : 0, 0.0f);
    state_ = -1;
    pending_ = -1;
    targets_->tracks.clear();
    return controller_ != nullptr;
}

int SpriteAnimation::parameterIndex(std::string_view name) const {
    return controller_ ? controller_->parameter(name) : -1;
}

// A parameter of another kind is skipped in silence, while one that does not exist is traced. The
// tracer is tested first so that the message is built only when someone listens.
int SpriteAnimation::parameterIndex(std::string_view name, detail::ParameterKind kind) const {
    const int i = parameterIndex(name);
    if (i >= 0) return controller_->parameters[std::size_t(i)].kind == kind ? i : -1;  // of another kind: ignored
    // A component that sets what its controller lacks would leave its figure without the state it asks for.
    if (controller_ && engine().tracer) engine().trace("unknown-parameter", controller + ": " + std::string(name));
    return -1;
}

void SpriteAnimation::setFloat(std::string_view parameter, float value) {
    // Binding before the value is stored matters for a component that sets parameters before its
    // first step: binding later would reset the value to 0.
    bind();
    if (const int i = parameterIndex(parameter, detail::ParameterKind::number); i >= 0) values_[std::size_t(i)] = value;
}

void SpriteAnimation::setBool(std::string_view parameter, bool value) {
    bind();
    if (const int i = parameterIndex(parameter, detail::ParameterKind::flag); i >= 0)
        values_[std::size_t(i)] = value ? 1.0f : 0.0f;
}

void SpriteAnimation::setTrigger(std::string_view parameter) {
    // Traced before the lookup, so a trigger that the controller lacks shows up as well.
    engine().trace("trigger", parameter);
    bind();
    if (const int i = parameterIndex(parameter, detail::ParameterKind::trigger); i >= 0) values_[std::size_t(i)] = 1;
}

void SpriteAnimation::resetTrigger(std::string_view parameter) {
    bind();
    if (const int i = parameterIndex(parameter, detail::ParameterKind::trigger); i >= 0) values_[std::size_t(i)] = 0;
}

// Reads a parameter of any kind, with bools and triggers as 0 or 1. It does not bind, so it gives
// 0 until something else has, and also for an unknown name.
float SpriteAnimation::getFloat(std::string_view parameter) const {
    const int i = parameterIndex(parameter);
    return i >= 0 ? values_[std::size_t(i)] : 0.0f;
}

bool SpriteAnimation::getBool(std::string_view parameter) const { return getFloat(parameter) != 0; }
bool SpriteAnimation::triggerSet(std::string_view parameter) const { return getFloat(parameter) != 0; }

void SpriteAnimation::play(std::string_view name) {
    if (!bind()) return;
    const int s = controller_->state(name);
    if (s < 0) return;
    // Only a request, which the next step with time in it carries out. Asking for the state
    // already playing does not restart it, and it withdraws an earlier request for another.
    pending_ = s == state_ ? -1 : s;
}

std::string_view SpriteAnimation::state() const {
    if (!controller_ || state_ < 0) return {};
    return controller_->states[std::size_t(state_)].name;
}

// Goes on counting past 1: a looping clip of 0.5 s gives 2.5 after 1.25 s. A clip without length
// counts as finished at once, so an exit time of up to 1 lets it go.
float SpriteAnimation::normalizedTime() const {
    if (!controller_ || state_ < 0) return 0;
    const double length = controller_->states[std::size_t(state_)].length;
    return length > 0 ? float(time_ / length) : 1.0f;
}

// Moves the animation on by `seconds` of time and writes what the clip then shows. With 0 seconds
// it still enters its first state, but a state already playing keeps its time, and only its values
// are written again.
void SpriteAnimation::step(double seconds) {
    if (!bind()) return;
    targets_->stepping = true;
    if (state_ < 0) {
        // A play() made before the first step replaces the controller's start state, so the start
        // state is not entered at all.
        const int first = pending_ >= 0 ? pending_ : controller_->start;
        pending_ = -1;
        enter(first);
    } else if (seconds > 0) {
        // A requested state uses up the step: its clip starts at 0, and no transition is looked at
        // until the next one.
        if (pending_ >= 0) {
            const int next = pending_;
            pending_ = -1;
            enter(next);
        } else {
            const detail::State& s = controller_->states[std::size_t(state_)];
            const double before = time_;
            time_ += seconds * s.speed;
            // Calls fire before the transitions are looked at, so a trigger that a called method
            // sets can be acted on in the same step.
            fireCalls(before, time_);
            // A called method may have switched the animation off, and then no transition is
            // taken.
            if (activeAndEnabled()) {
                using Test = detail::Condition::Test;
                const auto holds = [&](const detail::Condition& c) {
                    const float v = values_[std::size_t(c.parameter)];
                    switch (c.test) {
                        case Test::set:
                            return v != 0;
                        case Test::unset:
                            return v == 0;
                        case Test::above:
                            return v > c.value;
                        case Test::below:
                            return v < c.value;
                        case Test::equal:
                            return v == c.value;
                        case Test::unequal:
                            return v != c.value;
                    }
                    return false;
                };
                // Transitions from any state come first, then those of the state playing; one a frame.
                const detail::Transition* taken = nullptr;
                for (int pass = 0; pass < 2 && !taken; ++pass)
                    for (const detail::Transition* t :
                         pass == 0 ? controller_->fromAny : controller_->fromState[std::size_t(state_)]) {
                        // Otherwise a condition that stays true would restart the clip on every
                        // step. A transition written from a state to itself, by name, is still
                        // allowed.
                        if (t->from < 0 && t->to == state_) continue;
                        // In a looping clip an exit time of 1 stays passed in all later rounds, so
                        // a condition that comes true in round three is acted on at once and not
                        // at that round's end.
                        if (t->hasExitTime && normalizedTime() + detail::timeTolerance < t->exitTime) continue;
                        // A transition with an exit time and no conditions passes here, since
                        // all_of is true for an empty list.
                        if (!std::all_of(t->conditions.begin(), t->conditions.end(), holds)) continue;
                        taken = t;
                        break;
                    }
                if (taken) {
                    // Only the triggers that this transition asked for are used up. Others stay
                    // set until a transition takes them or resetTrigger() clears them.
                    for (const detail::Condition& c : taken->conditions)
                        if (controller_->parameters[std::size_t(c.parameter)].kind == detail::ParameterKind::trigger)
                            values_[std::size_t(c.parameter)] = 0;
                    // The new clip starts at 0: time left over from the old one is not carried
                    // across.
                    enter(taken->to);
                }
            }
        }
    }
    // Also reached on the step that enters a state, so its first picture and values show without a
    // step's delay.
    if (activeAndEnabled()) apply();
    targets_->stepping = false;
    if (targets_->dropAfterStep) {
        targets_->dropAfterStep = false;
        // The list was left alone while apply() could be using it; now it can be cleared, which
        // lets go of the objects it held.
        if (!activeAndEnabled()) targets_->tracks.clear();
    }
}

// Starts a state from the beginning. The targets found so far belonged to the tracks of the old
// state, so they are dropped and looked up again for the new ones.
void SpriteAnimation::enter(int state) {
    state_ = state;
    time_ = 0;
    targets_->tracks.clear();
    targets_->tracks.resize(controller_->states[std::size_t(state)].tracks.size());
    // The window leaves out its lower end, so it has to start before 0 for calls at time 0 to fire
    // on entry.
    fireCalls(-std::numeric_limits<double>::infinity(), 0);
}

namespace {

Object* objectAt(Object& self, std::string_view path) {
    if (path.empty() || path == ".") return &self;
    return self.child(path);
}

// Of several components of the same class, the first on the object is the one that clips reach.
Component* componentNamed(Object& o, std::string_view className) {
    for (const auto& c : o.components())
        if (c->className() == className) return c.get();
    return nullptr;
}

}  // namespace

// Fires the calls whose times lie after `from` and up to `to`, both in clip time that keeps
// counting across rounds. A long step that spans several rounds fires the calls of each.
void SpriteAnimation::fireCalls(double from, double to) {
    const detail::State& s = controller_->states[std::size_t(state_)];
    if (s.calls.empty()) return;
    const double tol = detail::timeTolerance;
    // Rounds need a length above 0, or the offset below would never grow and the loop would not
    // end.
    const bool cycles = s.loop && s.length > 0;
    // The target is looked up afresh at each call, since an earlier one may have removed it. A
    // path, component or method that is not there is passed over in silence.
    const auto call = [&](const detail::CallKey& c) {
        Object* o = objectAt(object(), c.path);
        if (!o || o->removed()) return;
        Component* target = componentNamed(*o, c.component);
        if (!target) return;
        Lookup find(c.method);
        target->expose(find);
        if (!find.found) return;
        find.slot.call(*target, find.slot, float(c.argument.number), c.argument.flag, c.argument.text);
    };
    // The calls of each round of the clip in the window (from, to], in time order.
    const double first = cycles && std::isfinite(from) ? std::max(0.0, std::floor((from + tol) / s.length)) : 0;
    for (double round = first;; ++round) {
        const double offset = cycles ? round * s.length : 0;
        if (offset > to + tol) break;
        for (const detail::CallKey& c : s.calls) {
            const double at = offset + c.time;
            // A call exactly at `to` fires now and not again in the next step, where the same time
            // is `from`. The tolerance is applied alike at both ends, so rounding neither doubles
            // a call nor loses it.
            if (at <= from + tol || at > to + tol) continue;
            // Asked before each call, because the one before may have switched the animation off.
            if (!activeAndEnabled() || state_ < 0) return;
            call(c);
        }
        if (!cycles) break;
    }
}

void SpriteAnimation::apply() {
    const detail::State& s = controller_->states[std::size_t(state_)];
    // A looping clip wraps: with a length of 0.375, time 1.0 becomes 0.25. Any other keeps its
    // time beyond the end, so the last keys go on holding.
    const double t = s.loop && s.length > 0 ? std::fmod(time_, s.length) : time_;
    if (!s.sprites.empty()) {
        std::size_t i = 0;
        while (i + 1 < s.sprites.size() && s.sprites[i + 1].time <= t + detail::timeTolerance) ++i;
        // Components stay on their object for its life, so the first sprite found stays the first.
        if (!sprite_) sprite_ = object().get<Sprite>();
        const std::string& frame = s.sprites[i].sprite;
        // The address of the name stands for the key, which is quicker to compare than the text.
        // The write count tells whether other code has changed the sprite since, in which case the
        // clip sets its own again.
        if (sprite_ && (&frame != shown_ || sprite_->writes() != shownWrites_)) {
            if (sprite_->sprite() != frame) sprite_->setSprite(frame);
            shown_ = &frame;
            // Read after the sprite is set, so the animation's own write is not taken for someone
            // else's on the next step.
            shownWrites_ = sprite_->writes();
        }
    }
    for (std::size_t i = 0; i < s.tracks.size() && i < targets_->tracks.size(); ++i) {
        const detail::FieldTrack& track = s.tracks[i];
        auto& target = targets_->tracks[i];
        const bool forObject = track.component == objectPseudoClass;
        // Found again when what it reached was removed, and looked for again until it is there.
        if ((target.object && target.object->removed()) || (target.component && target.component->object().removed()))
            target = {};
        if (!target.object && !target.component) {
            Object* o = objectAt(object(), track.path);
            if (o && !o->removed()) {
                if (forObject)
                    target.object = o;
                else
                    target.component = componentNamed(*o, track.component);
            }
        }
        const AnimatedValue& value = sample(track, t, targets_->scratch);
        if (forObject && target.object) {
            writeObjectField(*target.object, track.field, value);
        } else if (target.component) {
            // The switch belongs to every component, so it is set directly and not searched for
            // among the fields that expose() offers.
            if (track.field == switchPseudoField) {
                if (value.form == AnimatedValue::Form::flag) target.component->setEnabled(value.flag);
            } else {
                // The write happens inside expose(), as the field of that name goes by. A value
                // that does not suit the field leaves it as it was.
                Lookup write(track.field, &value, true);
                target.component->expose(write);
            }
        }
        // A track can switch off its own object or this component, and then the tracks after it
        // are not written.
        if (!activeAndEnabled()) return;
    }
}

// ---------------------------------------------------------------------------------------------
// Animations

struct Animations::Entry {
    std::unique_ptr<Controller> controller;  // none for a name that leads to no file
};

Animations::Animations(Engine& engine) : engine_(engine) {}
Animations::~Animations() {
    // A component that is destroyed after this would otherwise try to take itself off a list that
    // is gone.
    for (SpriteAnimation* a : running_) a->listed_ = false;
}

// Folders added later come first in the search. Controllers that were already read stay as they
// are, even if the new folder has a file of the same name.
void Animations::addFolder(std::string folder) {
    folders_.push_back(std::move(folder));
    // A name that led nowhere may lead to a file now.
    std::erase_if(controllers_, [](const auto& item) { return !item.second->controller; });
}

void Animations::define(std::string name, std::string_view text) {
    auto entry = std::make_unique<Entry>();
    entry->controller = std::make_unique<Controller>();
    // With no file behind the text, problems are reported under the controller's own name.
    entry->controller->file = name;
    Reader(*entry->controller).read(text);
    controllers_[std::move(name)] = std::move(entry);
}

// Gives the entry for a name, reading its file on first use, and never gives null. A name without
// a file gets an entry with no controller, so the disk is not searched again until addFolder()
// drops such entries.
Animations::Entry* Animations::entry(std::string_view name) {
    if (auto it = controllers_.find(name); it != controllers_.end()) return it->second.get();
    auto entry = std::make_unique<Entry>();
    // A name comes from scene data: it may pick a file under animations/ and nothing outside it.
    if (safeName(name)) {
        // The last folder that has the file supplies all of it: files of the same name are not
        // merged. One that opens but can't be read as a controller still ends the search, and
        // keeps its problems for check().
        for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) {
            const std::filesystem::path file =
                std::filesystem::path(*folder) / "animations" / (std::string(name) + ".yaml");
            std::ifstream in(file);
            if (!in) continue;
            std::ostringstream text;
            text << in.rdbuf();
            entry->controller = std::make_unique<Controller>();
            entry->controller->file = file.string();
            Reader(*entry->controller).read(text.str());
            break;
        }
    }
    return controllers_.emplace(std::string(name), std::move(entry)).first->second.get();
}

bool Animations::knows(std::string_view name) { return find(name) != nullptr; }

// Null both for a name without a file and for a file that could not be read, so whoever gets a
// controller can count on at least one state.
const detail::Controller* Animations::find(std::string_view name) {
    const Entry* e = entry(name);
    return e->controller && e->controller->readable ? e->controller.get() : nullptr;
}

// Starts from the problems found while reading and adds those that need the picture catalogue and
// the registered classes. It works on the stored entry, so it also covers controllers that can't
// be played.
std::vector<AnimationProblem> Animations::check(std::string_view name) {
    const Entry* e = entry(name);
    if (!e->controller) return {{"", 0, "unknown animation '" + std::string(name) + "'"}};
    const Controller& c = *e->controller;
    std::vector<AnimationProblem> out = c.problems;
    const Resources& resources = engine_.resources();
    const Registry& registry = engine_.registry();
    const auto problem = [&](int line, std::string what) { out.push_back({c.file, line, std::move(what)}); };
    // A throwaway instance of a class shows what it exposes.
    const auto instance = [&](const std::string& className, int line) -> std::unique_ptr<Component> {
        // Null has two meanings here: "Object" is no registered class and needs no instance, while
        // an unknown class has just been reported. The loop over the tracks tells them apart by
        // the name.
        if (className == objectPseudoClass) return nullptr;
        const Registry::Entry* r = registry.find(className);
        if (!r) {
            problem(line, "unknown class '" + className + "'");
            return nullptr;
        }
        return r->make();
    };
    for (const detail::State& s : c.states) {
        for (const detail::SpriteKey& k : s.sprites)
            if (const std::string wrong = resources.spriteProblem(k.sprite); !wrong.empty()) problem(k.line, wrong);
        for (const detail::FieldTrack& t : s.tracks) {
            const std::unique_ptr<Component> probe = instance(t.component, t.line);
            if (!probe && t.component != objectPseudoClass) continue;
            for (const detail::FieldKey& k : t.keys) {
                bool found = true, fits = true;
                if (!probe) {
                    found = t.field == "active" || t.field == "angle" || t.field == "position" || t.field == "scale";
                    fits = objectFieldFits(t.field, k.value);
                } else if (t.field == switchPseudoField) {
                    // `found` stays true, as every component has this switch; only a value other
                    // than true or false is wrong.
                    fits = k.value.form == AnimatedValue::Form::flag;
                } else {
                    // With writing off, the Lookup only records whether the field is there and
                    // whether the value would suit it.
                    Lookup look(t.field, &k.value, false);
                    probe->expose(look);
                    found = look.found;
                    fits = look.fits;
                }
                if (!found) {
                    problem(t.line, t.component + " has no field '" + t.field + "'");
                    // A missing field is missing for all keys of the track, so it is reported once
                    // and the other keys are skipped.
                    break;
                }
                if (!fits) problem(t.line, "'" + k.value.text + "' does not suit " + t.component + "." + t.field);
            }
        }
        for (const detail::CallKey& k : s.calls) {
            const std::unique_ptr<Component> probe = instance(k.component, k.line);
            if (!probe) continue;
            Lookup look(k.method);
            probe->expose(look);
            if (!look.found) problem(k.line, k.component + " has no method '" + k.method + "'");
        }
    }
    return out;
}

void Animations::advance(float seconds) {
    // The pass runs over a copy because a step can switch animations on or off, which changes
    // `running_`. One switched on meanwhile waits for the next pass, and one switched off is
    // skipped by the test at the end of the loop. The copy is a member, so its memory is reused.
    pass_ = running_;
    const std::size_t n = pass_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Thousands of animations wait on memory for each once the scene outgrows the caches: what those
        // some turns ahead will read is asked for now, so that it is there when their turn comes.
        if (i + 12 < n) {
            // Fetching goes in two stages: twelve turns ahead the component itself, a cache line
            // at a time, and six turns ahead what it points to. The second stage has to read the
            // component's pointers, so the first must have had time to arrive.
            const char* ahead = reinterpret_cast<const char*>(pass_[i + 12]);
            for (std::size_t line = 0; line < sizeof(SpriteAnimation); line += 64) __builtin_prefetch(ahead + line);
        }
        if (i + 6 < n) {
            const SpriteAnimation& ahead = *pass_[i + 6];
            __builtin_prefetch(&ahead.object());
            __builtin_prefetch(ahead.values_.data());
            __builtin_prefetch(ahead.targets_.get());
            // This may still be null, which does no harm, as a prefetch of an invalid address does
            // not fault.
            __builtin_prefetch(ahead.sprite_);
        }
        SpriteAnimation* a = pass_[i];
        if (a->listed_ && a->activeAndEnabled()) a->step(seconds);
    }
}

// Makes these classes known under the names given here, which check() then finds in the registry
// when a clip's track or call uses one of them.
void registerAnimationComponents(Registry& registry) {
    registry.add<Sprite>("Sprite");
    registry.add<Light>("Light");
    registry.add<Camera>("Camera");
    registry.add<SpriteAnimation>("SpriteAnimation");
}

}  // namespace engine
