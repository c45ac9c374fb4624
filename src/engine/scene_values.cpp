// Reading the values of scene files: numbers, vectors, colours and lists.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/internal/scene_model.h"

namespace engine::detail {

Where whereOf(const std::string& file, const YAML::Node& node) {
    const YAML::Mark mark = node.Mark();
    return {file, mark.is_null() ? 0 : mark.line + 1};
}

namespace {

const char* typeName(const YAML::Node& node) {
    switch (node.Type()) {
        case YAML::NodeType::Null:
            return "nothing";
        case YAML::NodeType::Scalar:
            return "a single value";
        case YAML::NodeType::Sequence:
            return "a list";
        case YAML::NodeType::Map:
            return "a mapping";
        default:
            return "nothing";
    }
}

// Returns false every time, so a reader can set the reason and fail in one `return`. A scalar is
// quoted as written, while other nodes are named by kind, as in "wants a number, not a list".
bool wrong(const YAML::Node& node, std::string_view wanted, std::string& why) {
    why = "wants " + std::string(wanted) + ", not ";
    if (node.IsScalar())
        why += "\"" + node.Scalar() + "\"";
    else
        why += typeName(node);
    return false;
}

// Parses the whole scalar as a `T` and assigns `out` only at the end, so a failed read leaves the
// caller's value as it was.
template <class T>
bool readNumber(const YAML::Node& node, T& out, std::string& why, std::string_view wanted) {
    if (!node.IsScalar()) return wrong(node, wanted, why);
    std::string_view text = node.Scalar();
    // `std::from_chars` takes a leading minus but no plus, so "+5" must lose its sign to be read
    // as 5.
    if (text.starts_with('+')) text.remove_prefix(1);
    const std::string_view bare = text.starts_with('-') ? text.substr(1) : text;
    // `std::from_chars` doesn't know YAML's dotted spellings and would fail on them as plain bad
    // text; catching them here gives the more exact reason.
    if (bare == ".inf" || bare == ".Inf" || bare == ".INF" || bare == ".nan" || bare == ".NaN" || bare == ".NAN") {
        why = "\"" + node.Scalar() + "\" is not a finite number";
        return false;
    }
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for `T` ends here, such as 1e50 read into a float.
    if (ec == std::errc::result_out_of_range) {
        why = "\"" + node.Scalar() + "\" is not a finite number";
        return false;
    }
    // Parsing stops at the first character that doesn't fit, so `end` must reach the end of the
    // text: "12px" is refused, and so is "1.5" when `T` is int.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return wrong(node, wanted, why);
    // `std::from_chars` accepts "inf" and "nan" without the dot, and those get past the spellings
    // tested above.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            why = "\"" + node.Scalar() + "\" is not a finite number";
            return false;
        }
    }
    out = value;
    return true;
}

// `out` needs room for `most` floats. A shorter list leaves the remaining elements at the caller's
// defaults, and a bad item leaves the earlier ones already written, which is why callers pass a
// local array.
bool readNumbers(const YAML::Node& node, float* out, std::size_t least, std::size_t most, std::string& why,
                 std::string_view wanted) {
    if (!node.IsSequence() || node.size() < least || node.size() > most) return wrong(node, wanted, why);
    for (std::size_t i = 0; i < node.size(); ++i)
        if (!readNumber(node[i], out[i], why, "numbers")) return false;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Only these six spellings count; "yes", "on" or "1" are refused.
bool readBool(const YAML::Node& node, bool& out, std::string& why) {
    if (node.IsScalar()) {
        const std::string& t = node.Scalar();
        if (t == "true" || t == "True" || t == "TRUE") return out = true, true;
        if (t == "false" || t == "False" || t == "FALSE") return out = false, true;
    }
    return wrong(node, "true or false", why);
}

bool readInt(const YAML::Node& node, int& out, std::string& why) {
    return readNumber(node, out, why, "a whole number");
}
bool readFloat(const YAML::Node& node, float& out, std::string& why) { return readNumber(node, out, why, "a number"); }
bool readDouble(const YAML::Node& node, double& out, std::string& why) {
    return readNumber(node, out, why, "a number");
}

// An empty value reads as an empty text, and a scalar is kept as written, so 007 stays "007".
bool readText(const YAML::Node& node, std::string& out, std::string& why) {
    if (node.IsNull()) return out.clear(), true;
    if (!node.IsScalar()) return wrong(node, "a text", why);
    out = node.Scalar();
    return true;
}

bool readVec2(const YAML::Node& node, Vec2& out, std::string& why) {
    float v[2] = {};
    if (!readNumbers(node, v, 2, 2, why, "[x, y]")) return false;
    out = {v[0], v[1]};
    return true;
}

// `z` stands in when the list has two numbers: [1, 2] with `z` 5 gives (1, 2, 5).
bool readVec3(const YAML::Node& node, Vec3& out, std::string& why, float z) {
    float v[3] = {0, 0, z};
    if (!readNumbers(node, v, 2, 3, why, "[x, y] or [x, y, z]")) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool readRect(const YAML::Node& node, Rect& out, std::string& why) {
    float v[4] = {};
    if (!readNumbers(node, v, 4, 4, why, "[x, y, width, height]")) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// Alpha stays 1 unless given. List components are taken as they are, without being held to 0 to 1.
bool readColor(const YAML::Node& node, Color& out, std::string& why) {
    if (node.IsScalar()) {
        const std::string& t = node.Scalar();
        if (t.size() == 7 || t.size() == 9) {
            if (t[0] == '#') {
                float parts[4] = {1, 1, 1, 1};
                bool ok = true;
                // `i` steps over digit pairs, with the digits at `i + 1` and `i + 2` going to
                // `parts[i / 2]`: "#ff8000" gives 1, 128/255 and 0. Nine characters add a fourth
                // pass for alpha.
                for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
                    const int hi = hexDigit(t[i + 1]), lo = i + 2 < t.size() ? hexDigit(t[i + 2]) : -1;
                    if (hi < 0 || lo < 0) ok = false;
                    if (ok) parts[i / 2] = float(hi * 16 + lo) / 255.0f;
                }
                if (ok) {
                    out = {parts[0], parts[1], parts[2], parts[3]};
                    return true;
                }
            }
        }
        return wrong(node, "a colour: [r, g, b], [r, g, b, a] or \"#rrggbb\"", why);
    }
    float v[4] = {1, 1, 1, 1};
    if (!readNumbers(node, v, 3, 4, why, "a colour: [r, g, b], [r, g, b, a] or \"#rrggbb\"")) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool readTexts(const YAML::Node& node, std::vector<std::string>& out, std::string& why) {
    if (node.IsNull()) return out.clear(), true;
    if (node.IsScalar()) {
        // A block of text is a text per line: how terrain is drawn in a scene.
        std::vector<std::string> lines;
        const std::string& block = node.Scalar();
        // A line break ends a line rather than starting another, so "ab\n\ncd\n" gives "ab", ""
        // and "cd": blank lines inside are kept, and the final break adds none.
        for (std::size_t at = 0; at < block.size();) {
            // Without a further line break `find` returns `npos`, which `min` turns into the end
            // of the block.
            const std::size_t end = std::min(block.find('\n', at), block.size());
            lines.push_back(block.substr(at, end - at));
            at = end + 1;
        }
        out = std::move(lines);
        return true;
    }
    if (!node.IsSequence()) return wrong(node, "a list of texts, or a block of lines", why);
    // Gathered apart from `out`, so a bad item further on leaves the caller's list unchanged.
    std::vector<std::string> texts;
    for (const auto& item : node) {
        if (!item.IsScalar()) return wrong(item, "a text", why);
        texts.push_back(item.Scalar());
    }
    out = std::move(texts);
    return true;
}

// An empty value gives an empty list, but a lone number is refused: 5 has to be written [5]. `out`
// is replaced only once every item has been read.
bool readFloats(const YAML::Node& node, std::vector<float>& out, std::string& why) {
    if (node.IsNull()) return out.clear(), true;
    if (!node.IsSequence()) return wrong(node, "a list of numbers", why);
    std::vector<float> numbers;
    for (const auto& item : node) {
        float f = 0;
        if (!readFloat(item, f, why)) return false;
        numbers.push_back(f);
    }
    out = std::move(numbers);
    return true;
}

}  // namespace engine::detail
