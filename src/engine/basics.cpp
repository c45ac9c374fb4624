/*
 * Holds the working parts of several small engine services: restoring class-wide fields, seeded
 * random numbers, number and JSON text, a bounded log, layer and tag lookups, the class registry,
 * and events. They are largely independent of one another. Class-wide fields link themselves into
 * a list on construction, and the registry stays sorted by name so that lookups can search by
 * halves. An event walks its bindings and finds each component and method by name at the moment it
 * fires.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/class_wide.h"
#include "engine/event.h"
#include "engine/internal/fields_walk.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/registry.h"
#include "engine/settings.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Class-wide fields

namespace detail {
namespace {
// A local static behind a function is ready whenever the first field is constructed, whatever
// order the statics of different source files are initialised in.
ClassWideBase*& firstClassWide() {
    static ClassWideBase* first = nullptr;
    return first;
}
}  // namespace

// Links itself in at the head, so the walk goes from the last built to the first. The list holds
// plain pointers, so a field must stay alive while a restore can reach it.
ClassWideBase::ClassWideBase() {
    next = firstClassWide();
    firstClassWide() = this;
}

void restoreClassWideFields() {
    for (ClassWideBase* f = firstClassWide(); f; f = f->next) f->restore();
}
}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Random: xoshiro256**, seeded through splitmix64, so a seed gives the same run everywhere.

void Random::reseed(std::uint64_t seed) {
    // Each word is mixed from a different counter value by steps that keep distinct inputs
    // distinct, so the four words cannot all be 0, a state the generator would never leave.
    for (auto& s : state_) {
        seed += 0x9e3779b97f4a7c15ull;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        s = z ^ (z >> 31);
    }
}

std::uint64_t Random::next() {
    const auto rotl = [](std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
    // The result comes from the state before it moves on. The updates below depend on their order,
    // as later ones use words that earlier ones have changed.
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

// `max` is excluded: 0 to 3 gives 0, 1 or 2. An empty or reversed range returns `min` without
// drawing, so the sequence does not move on.
int Random::range(int min, int max) {
    if (max <= min) return min;
    // Taken in 64 bits because the distance between two ints may not fit in an int.
    const auto span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
    return int(std::int64_t(min) + std::int64_t(next() % span));
}

float Random::range(float min, float max) {
    // The top 53 bits fill a double's precision exactly. Narrowing the result to float below can
    // still round it up to `max`.
    const double unit = double(next() >> 11) * (1.0 / 9007199254740992.0);  // [0, 1)
    return float(min + (max - min) * unit);
}

// Draws points in the cube until one falls within the sphere, about two tries on average, which
// spreads them evenly. Braces evaluate x, y and z in order, so a seed repeats the same points.
Vec3 Random::insideUnitSphere() {
    for (;;) {
        const Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

// ---------------------------------------------------------------------------------------------
// Log

std::string formatNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Shortest text that reads back as the same float, since the game's numbers are floats.
    char buffer[64];
    const auto f = float(value);
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
    if (ec != std::errc()) return "0";
    std::string text(buffer, end);
    // Testing the text also catches a tiny negative double that became -0 when narrowed to float.
    if (text == "-0") text = "0";
    return text;
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xf];
                    out += hex[c & 0xf];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

void Log::write(std::string_view line) {
    // Drops the older half in one go, so that a full log does not shift all its lines on every
    // write. With a memory of 100, the 101st line leaves 51.
    if (lines_.size() >= memory_) lines_.erase(lines_.begin(), lines_.begin() + std::ptrdiff_t(memory_ / 2));
    lines_.emplace_back(line);
    if (sink) sink(line);
}

void Log::write(float number) { write(formatNumber(number)); }

// ---------------------------------------------------------------------------------------------
// Settings

int Settings::layer(std::string_view name) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return int(i);
    // `layersMeet` takes a negative index as meeting nothing, so an unknown layer can be passed
    // straight on.
    return -1;
}

bool Settings::layersMeet(int a, int b) const {
    if (a < 0 || b < 0 || std::size_t(a) >= meets.size() || std::size_t(b) >= meets.size()) return false;
    // Row `a` is a bit mask with one bit per layer: binary 1001 meets layers 0 and 3. Only row `a`
    // is read, so a mutual pair needs its bit in both rows.
    return ((meets[std::size_t(a)] >> b) & 1u) != 0;
}

bool Settings::knowsTag(std::string_view tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

// ---------------------------------------------------------------------------------------------
// Registry

void Registry::insert(Entry entry) {
    // Keeps the order that the search by name depends on. An equal name goes in front of the
    // earlier entry, so the later registration is the one found.
    auto at = std::lower_bound(entries_.begin(), entries_.end(), entry.name,
                               [](const Entry& e, const std::string& n) { return e.name < n; });
    entries_.insert(at, std::move(entry));
}

const Registry::Entry* Registry::find(std::string_view name) const {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), name,
                               [](const Entry& e, std::string_view n) { return e.name < n; });
    return at != entries_.end() && at->name == name ? &*at : nullptr;
}

const Registry::Entry* Registry::find(const std::type_info& type) const {
    // The order is by name, so a search by type has to look through the entries one by one.
    for (const Entry& e : entries_)
        if (*e.type == type) return &e;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Events

namespace {

void fireBinding(const Event::Binding& b, const float* number, const bool* flag) {
    if (!b.target || b.target->removed()) return;
    for (const auto& c : b.target->components()) {
        if (c->className() != b.component) continue;
        const std::optional<MethodSlot> m = detail::findMethod(*c, b.method);
        // Only the first component of that class is tried; a missing method ends the binding
        // quietly.
        if (!m) return;
        float n = number ? *number : 0;
        bool f = flag ? *flag : false;
        if (b.hasArgument) {
            // A fixed argument takes the place of the fired value. Text that is no number leaves
            // `n` as it was: "true" keeps the fired number and sets the flag, while "12" gives 12
            // and false.
            std::from_chars(b.argument.data(), b.argument.data() + b.argument.size(), n);
            f = b.argument == "true";
        }
        m->call(*c, *m, n, f, b.argument);
        // Leaving straight after the call means the loop does not go on over a component list the
        // method may have changed.
        return;
    }
}

}  // namespace

// With no value fired, a binding without a fixed argument passes 0 and false.
void Event::fire() const {
    for (const auto& b : bindings) fireBinding(b, nullptr, nullptr);
}
void Event::fire(float value) const {
    for (const auto& b : bindings) fireBinding(b, &value, nullptr);
}
void Event::fire(bool value) const {
    for (const auto& b : bindings) fireBinding(b, nullptr, &value);
}

}  // namespace engine
