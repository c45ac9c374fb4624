// Scene files: the settings file, scenes and templates, read once, checked whole, then built.
#include "engine/scene_files.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_set>

#include "engine/engine.h"
#include "engine/event.h"
#include "engine/internal/fields_walk.h"
#include "engine/internal/scene_model.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/settings.h"

namespace fs = std::filesystem;

namespace engine {

using detail::ComponentEntry;
using detail::FieldEntry;
using detail::ObjectEntry;
using detail::Where;
using detail::whereOf;

// The result reads like scenes/Cave.yaml:12: /Gate/Lock: unknown tag "Key". Problems of a file as
// a whole have no object and drop that part, and a line of 0 stands for a problem with no known
// place.
std::string Problem::text() const {
    std::string out = file + ":" + std::to_string(line) + ": ";
    if (!object.empty()) out += object + ": ";
    return out + what;
}

namespace {

/// Objects may nest this deep; deeper means a file that refers to itself through an alias.
constexpr int deepest = 48;
/// A scene, with the templates it uses, makes at most this many objects: hundreds of times a level's,
/// and twice the largest crowd a benchmark builds. Objects repeated through aliases are refused on their
/// own; templates that use others that use others, ten at each turn, reach the limit in a few files.
constexpr int mostObjects = 100000;

// One file as parsed, or the reason it could not be. When ok is false, root holds nothing and
// error can go into a problem list as it stands, so callers test ok first.
struct Document {
    std::string file;  // as opened, for messages
    YAML::Node root;
    bool ok = false;
    Problem error;
};

// A list, a mapping or a null gives the fallback, so callers that must tell a wrong kind from an
// empty text test the node themselves.
std::string scalarOr(const YAML::Node& node, std::string fallback = {}) {
    return node.IsScalar() ? node.Scalar() : fallback;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pieces: the objects of a scene as they are checked and then built

namespace {

// One object of the scene between reading and building. Assembler::make fills it except for
// object, which build sets when it moves the components out. entry points into Parts::entries or
// Parts::templates, so the entries list must be complete before the first piece is made.
struct Piece {
    const ObjectEntry* entry = nullptr;
    Piece* parent = nullptr;
    std::vector<Piece*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::string> classNames;  // of `components`, in order
    int layer = 0;
    Object* object = nullptr;
};

/// A reference field to point at its object once the scene is built.
struct Link {
    Piece* from;
    Where where;
    std::string owner;  // "Class.field", for messages
    // Refers into a component that make has created. The component sits behind a unique_ptr, so it
    // keeps its address when ownership passes from the piece to the built object, and build can
    // assign through the slot after that.
    RefSlot slot;
    std::string path;
    std::string templateName;  // set for `{template: NAME}`
    Piece* target = nullptr;
};

/// A method bound by name in an event field.
struct EventLink {
    Piece* from;
    Where where;
    std::string owner;
    Event* event;
    // An index, since more bindings may be added to the event after this one and a pointer into
    // the vector could be left behind when it grows.
    std::size_t index;
    std::string path;
    std::string argument;
    bool hasArgument = false;
    Piece* target = nullptr;
};

}  // namespace

// What a scene needs between prepare and build. Pieces point into entries and templates, and links
// and events point at pieces and into their components, so all of it lives and goes together. It
// is filled in order: entries are read whole, pieces are made from them, then links are followed,
// which can add templates, pieces and more links.
struct PreparedScene::Parts {
    std::string name;
    std::vector<ObjectEntry> entries;              // the scene's roots as written
    std::map<std::string, ObjectEntry> templates;  // template objects that references name
    // A deque, because adding at the end leaves earlier pieces where they are; parent, children,
    // roots and links hold plain pointers to them.
    std::deque<Piece> pieces;                      // parents before children
    std::vector<Piece*> roots;
    std::map<std::string, Piece*> templateRoots;
    std::vector<Link> links;
    std::vector<EventLink> events;
};

PreparedScene::PreparedScene(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
// Defined where Parts is complete, as the unique_ptr needs the whole type to delete it.
PreparedScene::~PreparedScene() = default;
const std::string& PreparedScene::name() const { return parts_->name; }

// ---------------------------------------------------------------------------------------------
// The files

struct SceneFiles::Impl {
    // Held by reference, so the registry must outlive this object.
    const Registry& registry;
    std::vector<std::string> folders;
    // A map keeps its elements in place as it grows, so a reference that document returned stays
    // good while nested templates load more files.
    std::map<std::string, Document> documents;  // by path within the data folder
    std::vector<std::string> order;             // scene names the settings list, in build order
    mutable std::vector<std::string> scenes;
    mutable bool scenesListed = false;
    std::function<bool(std::string_view)> animationLookup;
    // Unset until an animation is first asked for; an empty set is an answer of its own, that the
    // folders have none.
    std::optional<std::set<std::string, std::less<>>> animations;

    Impl(const Registry& r, std::vector<std::string> f) : registry(r), folders(std::move(f)) {}

    /// The last folder's copy of a file, as laid over the data folder; empty if none has it.
    std::string locate(const std::string& relative) const {
        // With the folders base and extra, a file in extra hides the one at the same path in base
        // as a whole; the two are not merged. The error_code form of is_regular_file makes a path
        // that can't be examined count as absent instead of throwing.
        for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
            const fs::path p = fs::path(*it) / relative;
            std::error_code ec;
            if (fs::is_regular_file(p, ec)) return p.string();
        }
        return {};
    }

    /// The stems of the files in a sub-folder, across every folder, sorted.
    std::vector<std::string> stems(const std::string& sub, const std::string& extension) const {
        // The set sorts the names and drops repeats, so a file laid over another of the same name
        // is listed once.
        std::set<std::string> found;
        for (const auto& folder : folders) {
            std::error_code ec;
            // A sub-folder that does not exist sets ec at once and the loop does not run. The loop
            // is written out because a range-based one would advance with the operator that
            // throws.
            for (fs::directory_iterator it(fs::path(folder) / sub, ec), end; !ec && it != end; it.increment(ec)) {
                if (!it->is_regular_file(ec)) continue;
                if (!extension.empty() && it->path().extension() != extension) continue;
                found.insert(it->path().stem().string());
            }
        }
        return {found.begin(), found.end()};
    }

    // Loads a file once and keeps the outcome, failures included: a file that was missing or
    // malformed at the first request stays so for the life of this object, whatever changes on
    // disk. A parse error ends up in the document's error instead of reaching the caller as an
    // exception.
    const Document& document(const std::string& relative) {
        if (auto it = documents.find(relative); it != documents.end()) return it->second;
        Document doc;
        doc.file = locate(relative);
        if (doc.file.empty()) {
            doc.file = relative;
            doc.error = {relative, 0, "", "no such file"};
        } else {
            try {
                doc.root = YAML::LoadFile(doc.file);
                doc.ok = true;
            } catch (const YAML::Exception& e) {
                doc.error = {doc.file, e.mark.is_null() ? 0 : e.mark.line + 1, "", e.msg};
            }
        }
        return documents.emplace(relative, std::move(doc)).first->second;
    }

    bool hasAnimation(std::string_view name) {
        // A lookup that has been set answers alone, and the animations folders are not read.
        if (animationLookup) return animationLookup(name);
        if (!animations) {
            const auto all = stems("animations", "");
            animations.emplace(all.begin(), all.end());
        }
        // Like an empty catalog of pictures, a data folder without animations accepts every name.
        return animations->empty() || animations->count(name) != 0;
    }

    // The scenes of the settings come first, in build order, then the files the settings do not
    // mention, sorted. With the order Title, Cave and the files Bonus, Cave and Title, the list is
    // Title, Cave, Bonus. The reference returned is to a member that is rebuilt on the next call
    // after readSettings stores a new order.
    const std::vector<std::string>& sceneList() const {
        if (!scenesListed) {
            const auto files = stems("scenes", ".yaml");
            scenes = order;
            for (const auto& f : files)
                if (std::find(scenes.begin(), scenes.end(), f) == scenes.end()) scenes.push_back(f);
            scenesListed = true;
        }
        return scenes;
    }
};

// ---------------------------------------------------------------------------------------------
// Reading objects, with the templates they use merged in

namespace {

// Turns YAML nodes into ObjectEntry trees. An object that uses a template is filled by reading the
// template first and its own keys over it, so the trees that come out hold no more uses to follow.
// Problems are added to the list and reading goes on with the next key or object.
class Reader {
public:
    Reader(SceneFiles::Impl& files, std::vector<Problem>& problems) : files_(files), problems_(problems) {}

    void problem(const Where& where, const std::string& object, std::string what) {
        problems_.push_back({where.file, where.line, object, std::move(what)});
    }

    /// Reads `node` over `out`: a fresh entry is filled, an existing one (a template's) merged into.
    void object(const YAML::Node& node, const std::string& file, const std::string& parentPath, ObjectEntry& out,
                int depth, bool fresh = true) {
        const Where where = whereOf(file, node);
        // Refused objects count too. Object 100001 adds the one message and later ones return
        // silently, so a runaway file does not flood the list. Returning here also ends the
        // recursion, since the object's children are not read.
        if (++objects_ > mostObjects) {
            if (objects_ == mostObjects + 1)
                problem(where, parentPath,
                        "more than " + std::to_string(mostObjects) +
                            " objects; do its templates use others many times over?");
            return;
        }
        // Roots are at depth 0; a child goes one deeper, and so does the body of a template that
        // an object uses. Depth 48 is still read and 49 is refused.
        if (depth > deepest) {
            problem(where, parentPath, "objects nest too deeply; does the file refer to itself?");
            return;
        }
        // An alias gives back the very node it names, at the place it was first written. Read twice in
        // one file, an object repeats through aliases, which a few lines can do a million times over.
        if (node.IsMap() && node.Mark().pos >= 0 && !read_.back().insert(node.Mark().pos).second) {
            problem(where, parentPath, "an object written again through an alias; repeated objects use a template");
            return;
        }
        // Tested before any key is looked up, since yaml-cpp throws when a scalar is indexed by a
        // key.
        if (!node.IsMap()) {
            problem(where, parentPath, "an object is written as a mapping of keys, such as {name: Gate}");
            return;
        }
        const YAML::Node name = node["name"];
        const YAML::Node use = node["use"];
        // The template is read into the same entry first, and the keys written here go over it.
        // For {use: Gate, name: Left, angle: 90}, out first holds all that Gate has; then its name
        // becomes Left and its angle 90, and the rest stays as Gate wrote it.
        if (fresh && use) {
            const std::string templateName = scalarOr(use);
            useTemplate(templateName, whereOf(file, use), parentPath, out, depth);
            if (!name) out.path = join(parentPath, out.name);
        }
        // The name is settled before the other keys, whatever their order in the file, because
        // problems found below quote out.path. Children that came with a template still have paths
        // under its old name and are renamed as well.
        if (name) {
            out.name = scalarOr(name);
            out.path = join(parentPath, out.name);
            renamePaths(out);
        } else if (fresh && !use) {
            out.path = join(parentPath, out.name);
        }
        // Set after the template has been read, so it points at the object as used here and not
        // into the template's file.
        out.where = where;

        for (const auto& item : node) {
            const std::string key = scalarOr(item.first);
            const YAML::Node& value = item.second;
            const Where at = whereOf(file, value.IsNull() ? item.first : value);
            std::string why;
            if (key == "name" || key == "use") {
                // Both keys were acted on above; what remains is to report a value of the wrong
                // kind.
                if (!value.IsScalar()) problem(at, out.path, key + " wants a text");
            } else if (key == "tag") {
                std::string tag;
                // The entry is filled even after a problem. That does no harm, because prepare
                // hands back no scene once a problem has been added.
                if (!detail::readText(value, tag, why)) problem(at, out.path, "tag " + why);
                out.tag = tag;
                out.tagWhere = at;
            } else if (key == "layer") {
                std::string layer;
                if (!detail::readText(value, layer, why)) problem(at, out.path, "layer " + why);
                out.layer = layer;
                out.layerWhere = at;
            } else if (key == "active") {
                if (!detail::readBool(value, out.active, why)) problem(at, out.path, "active " + why);
            } else if (key == "position") {
                if (!detail::readVec3(value, out.position, why)) problem(at, out.path, "position " + why);
            } else if (key == "angle") {
                if (!detail::readFloat(value, out.angle, why)) problem(at, out.path, "angle " + why);
            } else if (key == "scale") {
                if (!detail::readVec3(value, out.scale, why, 1)) problem(at, out.path, "scale " + why);
            } else if (key == "components") {
                components(value, file, out);
            } else if (key == "children") {
                children(value, file, out, depth);
            } else {
                problem(whereOf(file, item.first), out.path, "unknown key \"" + key + "\"");
            }
        }
    }

    /// A template's object, as a scene that uses it or a reference that names it sees it.
    bool useTemplate(const std::string& name, const Where& where, const std::string& parentPath, ObjectEntry& out,
                     int depth) {
        // using_ is the chain of templates being read. If Gate uses Door and Door uses Gate, the
        // second request for Gate finds it in the chain and stops. Two uses side by side are fine,
        // as the first has been popped by then.
        if (std::find(using_.begin(), using_.end(), name) != using_.end()) {
            problem(where, join(parentPath, name), "template \"" + name + "\" uses itself");
            return false;
        }
        // The name becomes part of a file path, so it has to be plain: ../settings would leave the
        // templates folder, and a name with a slash in it would reach into a sub-folder.
        if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
            name.starts_with('.')) {
            problem(where, parentPath, "no template named \"" + name + "\"");
            return false;
        }
        const Document& doc = files_.document("templates/" + name + ".yaml");
        if (!doc.ok) {
            // A missing file is reported at the object that asks for it. A file that is there but
            // does not parse is reported at its own line.
            if (doc.error.line == 0 && doc.error.what == "no such file")
                problem(where, parentPath, "no template named \"" + name + "\"");
            else
                problems_.push_back(doc.error);
            return false;
        }
        using_.push_back(name);
        // Positions that tell an alias count from the start of one file, so each reading of a
        // template gets a set of its own. With a shared set, objects at position 40 in two files
        // would be taken for the same one, and a template used twice would be refused. Both stacks
        // are popped again below, in step.
        read_.emplace_back();
        // The template's file name serves as the object's name unless the template, or after it
        // the object that uses it, writes another.
        out.name = name;
        object(doc.root, doc.file, parentPath, out, depth + 1);
        read_.pop_back();
        using_.pop_back();
        return true;
    }

    /// Gives the children of a renamed object their new paths.
    static void renamePaths(ObjectEntry& entry) {
        // Paths are stored in full, so a new name has to run through the whole tree below: once
        // entry.path is /Left, the child at /Gate/Lock becomes /Left/Lock, and its own children
        // follow. The caller sets entry.path first.
        for (ObjectEntry& c : entry.children) {
            c.path = join(entry.path, c.name);
            renamePaths(c);
        }
    }

private:
    static std::string join(const std::string& parent, const std::string& name) { return parent + "/" + name; }

    void components(const YAML::Node& node, const std::string& file, ObjectEntry& out) {
        if (node.IsNull()) return;
        if (!node.IsMap()) {
            problem(whereOf(file, node), out.path, "components are written as a mapping of class names to fields");
            return;
        }
        for (const auto& item : node) {
            const std::string className = scalarOr(item.first);
            // A class that a template already put here is merged into instead of added, so an
            // object has at most one component of a class. A merged component keeps its place in
            // the order.
            auto it = std::find_if(out.components.begin(), out.components.end(),
                                   [&](const ComponentEntry& c) { return c.className == className; });
            if (it == out.components.end()) {
                out.components.push_back({className, whereOf(file, item.first)});
                it = std::prev(out.components.end());
            }
            const YAML::Node& fields = item.second;
            // A class name with nothing after it is enough to add the component with its defaults.
            if (fields.IsNull()) continue;
            if (!fields.IsMap()) {
                problem(whereOf(file, fields), out.path, className + " wants a mapping of fields");
                continue;
            }
            for (const auto& f : fields) {
                const std::string name = scalarOr(f.first);
                const Where at = whereOf(file, f.second.IsNull() ? f.first : f.second);
                // This belongs to the component as a whole and is kept in the entry. Left among
                // the fields, it would have to be asked for by the component or be reported as
                // unknown.
                if (name == "enabled") {
                    std::string why;
                    if (!detail::readBool(f.second, it->enabled, why))
                        problem(at, out.path, className + ".enabled " + why);
                    continue;
                }
                auto field = std::find_if(it->fields.begin(), it->fields.end(),
                                          [&](const FieldEntry& e) { return e.name == name; });
                // A node is rebound, never assigned: assigning one writes into the parsed file it came from.
                if (field != it->fields.end()) {
                    // The later value replaces the earlier one whole: a list written over a
                    // template's list is not appended to it.
                    field->value.reset(f.second);
                    field->where = at;
                } else
                    it->fields.push_back({name, f.second, at});
            }
        }
    }

    void children(const YAML::Node& node, const std::string& file, ObjectEntry& out, int depth) {
        if (node.IsNull()) return;
        if (!node.IsSequence()) {
            problem(whereOf(file, node), out.path, "children are written as a list of objects");
            return;
        }
        for (const auto& child : node) {
            // A child named as one of the template's merges over it; any other is added.
            if (child.IsMap() && child["name"] && !child["use"]) {
                // If Gate has a child Lock, then {use: Gate, children: [{name: Lock, angle: 90}]}
                // turns that Lock and leaves its other values alone. The false tells object that
                // the entry is already filled, so it sets what is written and does not start
                // afresh.
                const std::string name = scalarOr(child["name"]);
                auto it = std::find_if(out.children.begin(), out.children.end(),
                                       [&](const ObjectEntry& c) { return c.name == name; });
                if (it != out.children.end()) {
                    object(child, file, out.path, *it, depth + 1, false);
                    continue;
                }
            }
            // The entry is added first and filled in place. The reference stays good, because
            // reading a child adds to the child's own list of children and not to this one.
            out.children.emplace_back();
            object(child, file, out.path, out.children.back(), depth + 1);
        }
    }

    SceneFiles::Impl& files_;
    std::vector<Problem>& problems_;
    std::vector<std::string> using_;  // the templates being read, to tell one that uses itself
    // For the file being read and each template it is inside of, where its objects read so far stand.
    std::vector<std::unordered_set<int>> read_{1};
    int objects_ = 0;  // read so far
};

// ---------------------------------------------------------------------------------------------
// Making the components and checking every value

struct Checks {
    const Settings& settings;
    const Resources& resources;
    SceneFiles::Impl& files;
    std::vector<Problem>& problems;
    bool standalone = false;  // a template checked alone: paths from the scene's roots can't be followed
};

// Writer and Assembler need each other: make creates a Writer, and the Writer reports problems and
// stores links through the Assembler. The Writer methods that do so are defined after both
// classes.
class Assembler;

/// Sets a component's fields from what the file wrote, reporting what does not fit.
class Writer final : public Fields {
public:
    // One Writer serves one component. The component's expose calls field and its kin, which look
    // up by name what the file wrote. used_ runs parallel to entry.fields and records the ones the
    // component asked for, which finish needs.
    Writer(Assembler& assembler, Piece& piece, const ComponentEntry& entry)
        : assembler_(assembler), piece_(piece), entry_(entry), used_(entry.fields.size(), false) {}

    void finish();

    void field(std::string_view name, bool& v) override {
        read(name, [&](auto& n, auto& w) { return detail::readBool(n, v, w); });
    }
    void field(std::string_view name, int& v) override {
        read(name, [&](auto& n, auto& w) { return detail::readInt(n, v, w); });
    }
    void field(std::string_view name, float& v) override {
        read(name, [&](auto& n, auto& w) { return detail::readFloat(n, v, w); });
    }
    void field(std::string_view name, std::string& v) override {
        read(name, [&](auto& n, auto& w) { return detail::readText(n, v, w); });
    }
    void field(std::string_view name, Vec2& v) override {
        read(name, [&](auto& n, auto& w) { return detail::readVec2(n, v, w); });
    }
    void field(std::string_view name, Vec3& v) override {
        read(name, [&](auto& n, auto& w) { return detail::readVec3(n, v, w); });
    }
    void field(std::string_view name, Color& v) override {
        read(name, [&](auto& n, auto& w) { return detail::readColor(n, v, w); });
    }
    void field(std::string_view name, Rect& v) override {
        read(name, [&](auto& n, auto& w) { return detail::readRect(n, v, w); });
    }
    void field(std::string_view name, std::vector<std::string>& v) override {
        read(name, [&](auto& n, auto& w) { return detail::readTexts(n, v, w); });
    }
    void texts(std::string_view name, std::vector<std::string>& v, Need need) override {
        // find leaves the used mark alone; the call to field sets it. The test is on the list
        // after reading, so a default list with entries is enough when the file leaves the field
        // out.
        const FieldEntry* f = find(name);
        field(name, v);
        if (need == Need::required && v.empty())
            problem(f ? f->where : entry_.where, std::string(name) + " must have at least one entry");
    }
    void field(std::string_view name, std::vector<float>& v) override {
        read(name, [&](auto& n, auto& w) { return detail::readFloats(n, v, w); });
    }
    void field(std::string_view name, LayerMask& v) override;
    void field(std::string_view name, Event& v) override;
    void choice(std::string_view name, int& v, Choices choices) override;
    void named(std::string_view name, std::string& v, Names kind) override;
    void positive(std::string_view name, float& v) override {
        field(name, v);
        // Tested after reading, so a default of 0 or less is reported too, at the component if the
        // file has no such field. Written this way round, the test also catches a NaN.
        if (v > 0) return;
        const FieldEntry* f = find(name);
        problem(f ? f->where : entry_.where, std::string(name) + " must be above 0");
    }
    void reference(std::string_view name, RefSlot slot, Need need) override;
    void references(std::string_view name, RefListSlot slot) override;
    void requiredReferences(std::string_view name, RefListSlot slot) override {
        references(name, slot);
        // The size is that of the list after references has resized it, so an entry that is null
        // counts as one.
        if (slot.size(slot.list) > 0) return;
        const FieldEntry* f = find(name);
        problem(f ? f->where : entry_.where, std::string(name) + " must have at least one entry");
    }

private:
    const FieldEntry* find(std::string_view name) const {
        for (const FieldEntry& f : entry_.fields)
            if (f.name == name) return &f;
        return nullptr;
    }
    // Looks a field up and marks it as used. Every kind of field is read through here; one that
    // went through find alone would be reported by finish as unknown.
    const FieldEntry* take(std::string_view name) {
        for (std::size_t i = 0; i < entry_.fields.size(); ++i)
            if (entry_.fields[i].name == name) {
                used_[i] = true;
                return &entry_.fields[i];
            }
        return nullptr;
    }
    template <class F>
    void read(std::string_view name, F&& parse) {
        const FieldEntry* f = take(name);
        // A field that the file leaves out is no problem: the component keeps the value it was
        // made with.
        if (!f) return;
        std::string why;
        if (!parse(f->value, why)) problem(f->where, std::string(name) + " " + why);
    }
    std::string owner(std::string_view field) const { return entry_.className + "." + std::string(field); }
    void problem(const Where& where, std::string what);
    void link(std::string_view name, RefSlot slot, const YAML::Node& value, const Where& where);

    Assembler& assembler_;
    Piece& piece_;
    const ComponentEntry& entry_;
    std::vector<bool> used_;
};

// Turns entries into pieces with real components, then connects them. make runs for all the roots
// before resolve is called once, because a path may lead to an object that stands later in the
// file.
class Assembler {
public:
    Assembler(Checks checks, PreparedScene::Parts& parts) : checks_(checks), parts_(parts) {}

    Checks& checks() { return checks_; }
    PreparedScene::Parts& parts() { return parts_; }

    void problem(const Where& where, const std::string& object, std::string what) {
        checks_.problems.push_back({where.file, where.line, object, std::move(what)});
    }

    // Adds the piece before its children, which gives pieces the order that build needs: a
    // parent's object exists by the time its child is created. An unknown tag, layer or class is
    // reported and the work goes on, so one run can report problems from the whole scene.
    Piece* make(const ObjectEntry& entry, Piece* parent) {
        Piece& piece = parts_.pieces.emplace_back();
        piece.entry = &entry;
        piece.parent = parent;
        if (parent) parent->children.push_back(&piece);
        if (entry.tag && !checks_.settings.knowsTag(*entry.tag))
            problem(entry.tagWhere, entry.path, "unknown tag \"" + *entry.tag + "\"");
        if (entry.layer) {
            piece.layer = checks_.settings.layer(*entry.layer);
            if (piece.layer < 0) {
                problem(entry.layerWhere, entry.path, "unknown layer \"" + *entry.layer + "\"");
                piece.layer = 0;
            }
        }
        for (const ComponentEntry& c : entry.components) {
            const Registry::Entry* type = checks_.files.registry.find(c.className);
            if (!type) {
                problem(c.where, entry.path, "unknown class \"" + c.className + "\"");
                continue;
            }
            auto component = type->make();
            if (!c.enabled) component->setEnabled(false);
            // expose makes the component name its fields, and the writer fills them and notes
            // links and events. finish must come after it, since until then it is not known which
            // fields nobody asked for.
            Writer writer(*this, piece, c);
            component->expose(writer);
            writer.finish();
            // Both lists grow together, and an unknown class is left out of both, so components[i]
            // and classNames[i] belong to each other; checkEvent relies on that.
            piece.components.push_back(std::move(component));
            piece.classNames.push_back(c.className);
        }
        for (const ObjectEntry& child : entry.children) make(child, &piece);
        return &piece;
    }

    /// The template objects that references name, each made once, and every path followed.
    void resolve() {
        // By index, with the size read anew at each turn: a template made here may bring
        // references to further templates, which are added at the end and reached by this same
        // loop.
        for (std::size_t i = 0; i < parts_.links.size(); ++i) {
            if (parts_.links[i].templateName.empty()) continue;
            // Copies: making the template adds links, which may move the list.
            const std::string name = parts_.links[i].templateName;
            const Where where = parts_.links[i].where;
            Piece* root = templateRoot(name, where, parts_.links[i].from);
            // Taken after templateRoot, as a reference from before could point into the list's old
            // place.
            Link& l = parts_.links[i];
            l.target = root;
            if (root) accepts(l, root);
        }
        // Paths wait until the loop above is done, because the templates made there add pieces and
        // path links of their own.
        for (Link& l : parts_.links) {
            if (!l.templateName.empty()) continue;
            bool unknown = false;
            l.target = follow(l.from, l.path, unknown);
            if (!l.target) {
                if (!unknown) problem(l.where, l.from->entry->path, l.owner + ": no object at \"" + l.path + "\"");
                continue;
            }
            accepts(l, l.target);
        }
        for (EventLink& e : parts_.events) checkEvent(e);
    }

private:
    // References to one template share a single tree of pieces. A template whose field refers to
    // the template itself does not go round in circles: make just notes the link, and when resolve
    // comes to it the finished root is found here.
    Piece* templateRoot(const std::string& name, const Where& where, Piece* from) {
        if (auto it = parts_.templateRoots.find(name); it != parts_.templateRoots.end()) return it->second;
        // Stored before reading, so a template that fails is remembered as null. Later references
        // to it get no target and do not repeat its problems.
        parts_.templateRoots[name] = nullptr;
        auto [slot, fresh] = parts_.templates.try_emplace(name);
        Reader reader(checks_.files, checks_.problems);
        if (!reader.useTemplate(name, where, from->entry->path, slot->second, 0)) return nullptr;
        // While being read, the tree had the path of the object that refers to it. From here on it
        // stands for itself, so problems found in making it name a place such as {template:
        // Coin}/Glow.
        slot->second.path = "{template: " + name + "}";
        Reader::renamePaths(slot->second);
        Piece* root = make(slot->second, nullptr);
        parts_.templateRoots[name] = root;
        return root;
    }

    /// Follows `.`, `./Child`, `../Sibling`, `Child` and `/Root/Child`. `unknown` tells a path from the
    /// scene's roots that a template checked alone cannot follow.
    Piece* follow(Piece* from, std::string_view path, bool& unknown) {
        // Above a root of the scene stands the scene itself, whose children are its roots; above a
        // template's root there is nothing.
        Piece* at = from;
        // The search stands either on a piece, with at set, or at the scene above the roots, with
        // atScene true and at null. When neither holds, the path has led nowhere and the loop
        // ends. From the root Gate, ../Door/Lock goes up to the scene, finds Door among the roots
        // and then Lock among Door's children.
        bool atScene = false;
        if (path.starts_with('/')) {
            path.remove_prefix(1);
            at = nullptr;
            atScene = true;
        }
        while ((at || atScene) && !path.empty()) {
            const auto slash = path.find('/');
            const std::string_view part = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
            // An empty part is skipped like a dot, so a doubled slash or one at the end changes
            // nothing. An empty path does not enter the loop at all and gives the starting object.
            if (part.empty() || part == ".") continue;
            if (part == "..") {
                if (atScene) return nullptr;
                // Neither a scene's root nor a template's root has a parent. The first is in the
                // list of roots and can step up to its siblings; for the second both at and
                // atScene end up empty, and the search fails.
                atScene = !at->parent && std::find(parts_.roots.begin(), parts_.roots.end(), at) != parts_.roots.end();
                at = at->parent;
                continue;
            }
            const std::vector<Piece*>& among = atScene ? parts_.roots : at->children;
            Piece* found = nullptr;
            // Among children of the same name, the first is found.
            for (Piece* c : among)
                if (c->entry->name == part) {
                    found = c;
                    break;
                }
            // A template checked alone can't tell what the scene that uses it will hold.
            if (!found && atScene && checks_.standalone) unknown = true;
            at = found;
            atScene = false;
        }
        // The scene itself is no object, so a path that ends there, such as a lone slash, finds
        // nothing.
        return atScene ? nullptr : at;
    }

    void accepts(const Link& l, Piece* target) {
        // A slot without a test takes any object. Otherwise one fitting component on the target is
        // enough.
        if (!l.slot.accepts) return;
        for (const auto& c : target->components)
            if (l.slot.accepts(c.get())) return;
        // Used for the wording alone: a type that is registered can be named in the message, and
        // any other reads as "suitable".
        const Registry::Entry* wanted = l.slot.type ? checks_.files.registry.find(*l.slot.type) : nullptr;
        const std::string what = l.templateName.empty() ? "\"" + l.path + "\"" : "template \"" + l.templateName + "\"";
        problem(l.where, l.from->entry->path,
                l.owner + ": " + what + " has no " + (wanted ? wanted->name : std::string("suitable")) + " component");
    }

    // Confirms before anything runs that a binding leads to a method: the object by its path, the
    // component by the class name written in the file, the method through findMethod. The target
    // is kept in the link for build.
    void checkEvent(EventLink& e) {
        const Event::Binding& b = e.event->bindings[e.index];
        bool unknown = false;
        e.target = follow(e.from, e.path, unknown);
        if (!e.target) {
            if (!unknown) problem(e.where, e.from->entry->path, e.owner + ": no object at \"" + e.path + "\"");
            return;
        }
        for (std::size_t i = 0; i < e.target->components.size(); ++i) {
            if (e.target->classNames[i] != b.component) continue;
            const std::optional<MethodSlot> found = detail::findMethod(*e.target->components[i], b.method);
            if (!found) {
                problem(e.where, e.from->entry->path,
                        e.owner + ": " + b.component + " has no method \"" + b.method + "\"");
                return;
            }
            checkArgument(e, *found);
            return;
        }
        // Tells two mistakes apart: a class that is not registered at all, and a registered one
        // that this object lacks.
        if (!checks_.files.registry.find(b.component))
            problem(e.where, e.from->entry->path, e.owner + ": unknown class \"" + b.component + "\"");
        else
            problem(e.where, e.from->entry->path,
                    e.owner + ": \"" + e.path + "\" has no " + b.component + " component");
    }

    void checkArgument(const EventLink& e, const MethodSlot& m) {
        const Event::Binding& b = e.event->bindings[e.index];
        // A binding without an argument passes here, also when the method takes one.
        if (!b.hasArgument) return;
        std::string why;
        // Wraps the text as a scalar node, so an argument such as 1.5 or true is parsed by the
        // same functions as values in the files.
        const YAML::Node argument(b.argument);
        bool ok = true;
        if (m.takes == MethodSlot::Takes::nothing) {
            problem(e.where, e.from->entry->path, e.owner + ": " + b.method + " takes no argument");
            return;
        }
        if (m.takes == MethodSlot::Takes::number) {
            float f = 0;
            ok = detail::readFloat(argument, f, why);
        } else if (m.takes == MethodSlot::Takes::flag) {
            bool f = false;
            ok = detail::readBool(argument, f, why);
        }
        // Methods that take neither a number nor a flag nor nothing leave ok true, so for them the
        // text passes as written.
        if (!ok) problem(e.where, e.from->entry->path, e.owner + ": the argument of " + b.method + " " + why);
    }

    Checks checks_;
    PreparedScene::Parts& parts_;
};

// Adds the object's path and the class name, so callers begin with the field: "speed wants a
// number" becomes "Mover.speed wants a number".
void Writer::problem(const Where& where, std::string what) {
    assembler_.problem(where, piece_.entry->path, entry_.className + "." + what);
}

// Reports fields that the component did not ask for, such as a misspelt name. A field with a bad
// value is marked as used all the same, so it is not reported a second time here.
void Writer::finish() {
    for (std::size_t i = 0; i < entry_.fields.size(); ++i)
        if (!used_[i])
            assembler_.problem(entry_.fields[i].where, piece_.entry->path,
                               "unknown field \"" + entry_.fields[i].name + "\" of " + entry_.className);
}

void Writer::field(std::string_view name, LayerMask& v) {
    const FieldEntry* f = take(name);
    if (!f) return;
    std::vector<std::string> names;
    std::string why;
    // A single layer may be written without a list: Ground means the same as [Ground].
    if (f->value.IsScalar())
        names.push_back(f->value.Scalar());
    else if (!detail::readTexts(f->value, names, why))
        return problem(f->where, std::string(name) + " wants a list of layer names");
    LayerMask mask;
    for (const auto& n : names) {
        const int layer = assembler_.checks().settings.layer(n);
        // Numbers 0 to 31 fit the mask, and a shift of a 32-bit value by 32 or more is undefined.
        // Layers 0 and 3 set the bits 1 and 8. An unknown name is reported and the remaining ones
        // are still gathered.
        if (layer < 0 || layer >= 32)
            problem(f->where, std::string(name) + ": unknown layer \"" + n + "\"");
        else
            mask.bits |= 1u << layer;
    }
    v = mask;
}

// The file has a name and the component gets its index: with the choices left, right and both, the
// text right gives 1. The match is exact, capitals included, and v keeps its value when nothing
// matches.
void Writer::choice(std::string_view name, int& v, Choices choices) {
    const FieldEntry* f = take(name);
    if (!f) return;
    if (f->value.IsScalar())
        for (int i = 0; i < choices.count; ++i)
            if (f->value.Scalar() == choices.names[i]) {
                v = i;
                return;
            }
    std::string list;
    for (int i = 0; i < choices.count; ++i) list += (i ? ", " : "") + std::string(choices.names[i]);
    problem(f->where, std::string(name) + " wants one of " + list + ", not \"" +
                          (f->value.IsScalar() ? f->value.Scalar() : std::string("a list")) + "\"");
}

void Writer::named(std::string_view name, std::string& v, Names kind) {
    const FieldEntry* f = take(name);
    if (!f) return;
    std::string why;
    if (!detail::readText(f->value, v, why)) return problem(f->where, std::string(name) + " " + why);
    // An empty text names nothing, so there is nothing to look up.
    if (v.empty()) return;
    Checks& checks = assembler_.checks();
    bool known = true;
    const char* what = "";
    switch (kind) {
        case Names::sprite:
            // A sprite's name can be unknown or ambiguous, so spriteProblem words the message and
            // the common one at the end is not used.
            if (const std::string wrong = checks.resources.spriteProblem(v); !wrong.empty())
                return problem(f->where, std::string(name) + ": " + wrong);
            break;
        case Names::sound:
            known = checks.resources.hasSound(v), what = "sound";
            break;
        case Names::animation:
            known = checks.files.hasAnimation(v), what = "animation";
            break;
        case Names::scene: {
            const auto& scenes = checks.files.sceneList();
            known = std::find(scenes.begin(), scenes.end(), v) != scenes.end(), what = "scene";
            break;
        }
        case Names::tag:
            known = checks.settings.knowsTag(v), what = "tag";
            break;
        case Names::layer:
            known = checks.settings.layer(v) >= 0, what = "layer";
            break;
    }
    if (!known) problem(f->where, std::string(name) + ": unknown " + what + " \"" + v + "\"");
}

// Notes a reference for resolve to follow, since the object it names may not have been made yet.
// Null and an empty path leave the slot as it is, with no link and no problem; a caller that
// requires a value has to test for it first, as reference does.
void Writer::link(std::string_view name, RefSlot slot, const YAML::Node& value, const Where& where) {
    Link l{&piece_, where, owner(name), slot};
    if (value.IsNull()) return;
    if (value.IsScalar()) {
        l.path = value.Scalar();
        if (l.path.empty()) return;
    } else if (value.IsMap() && value.size() == 1 && value["template"] && value["template"].IsScalar()) {
        l.templateName = value["template"].Scalar();
    } else {
        return problem(where, std::string(name) + " wants a path such as /Player or ./Child, or {template: NAME}");
    }
    assembler_.parts().links.push_back(std::move(l));
}

void Writer::reference(std::string_view name, RefSlot slot, Need need) {
    const FieldEntry* f = take(name);
    // Missing, null and empty text all count as not set. That is fine for an optional reference;
    // for a required one the problem points at the field if it was written, or else at the
    // component.
    if (!f || f->value.IsNull() || (f->value.IsScalar() && f->value.Scalar().empty())) {
        if (need == Need::required) {
            const Where& where = f ? f->where : entry_.where;
            problem(where, std::string(name) + " must be set: it is a required reference");
        }
        return;
    }
    link(name, slot, f->value, f->where);
}

void Writer::references(std::string_view name, RefListSlot slot) {
    const FieldEntry* f = take(name);
    if (!f || f->value.IsNull()) return;
    if (!f->value.IsSequence()) return problem(f->where, std::string(name) + " wants a list of paths");
    // The list gets its full size before any slot is taken from it, because the slots refer to its
    // elements and growing it later could move them. An entry that is null keeps its place and
    // stays unset.
    slot.resize(slot.list, f->value.size());
    for (std::size_t i = 0; i < f->value.size(); ++i)
        link(name, slot.at(slot.list, i), f->value[i], whereOf(f->where.file, f->value[i]));
}

void Writer::field(std::string_view name, Event& v) {
    const FieldEntry* f = take(name);
    if (!f || f->value.IsNull()) return;
    std::vector<YAML::Node> items;
    if (f->value.IsSequence())
        for (const auto& i : f->value) items.push_back(i);
    else
        items.push_back(f->value);
    // The file's bindings take the place of those the component was made with. A missing or null
    // field has returned above and leaves them alone.
    v.bindings.clear();
    for (const YAML::Node& item : items) {
        const Where where = whereOf(f->where.file, item);
        Event::Binding b;
        std::string path;
        if (item.IsScalar()) {
            // PATH:Class.method or PATH:Class.method(argument)
            std::string_view text = item.Scalar();
            // The dot is searched for after the colon, so dots in the path do not count. In
            // ./Door:Gate.open(1.5) the colon is at 6 and the dot at 11: the path is ./Door, the
            // component is the 4 characters from 7, Gate, and open(1.5) is left for the method.
            const auto colon = text.find(':');
            const auto dot = colon == std::string_view::npos ? colon : text.find('.', colon);
            if (dot == std::string_view::npos) {
                problem(where, std::string(name) + " wants PATH:Class.method, not \"" + item.Scalar() + "\"");
                continue;
            }
            path = std::string(text.substr(0, colon));
            b.component = std::string(text.substr(colon + 1, dot - colon - 1));
            std::string_view method = text.substr(dot + 1);
            // For open(1.5) the parenthesis is at 4 and the size is 9, so the argument is the 3
            // characters from 5, 1.5, and the method becomes open. Empty parentheses also count as
            // an argument, an empty text, which checkArgument refuses for a method that takes
            // nothing.
            if (const auto open = method.find('('); open != std::string_view::npos && method.ends_with(')')) {
                b.argument = std::string(method.substr(open + 1, method.size() - open - 2));
                b.hasArgument = true;
                method = method.substr(0, open);
            }
            b.method = std::string(method);
        } else if (item.IsMap()) {
            path = scalarOr(item["object"], ".");
            b.component = scalarOr(item["component"]);
            b.method = scalarOr(item["method"]);
            if (item["argument"]) {
                b.argument = scalarOr(item["argument"]);
                b.hasArgument = true;
            }
            for (const auto& key : item) {
                const std::string k = scalarOr(key.first);
                if (k != "object" && k != "component" && k != "method" && k != "argument")
                    problem(where, std::string(name) + ": unknown key \"" + k + "\" in a binding");
            }
        } else {
            problem(where, std::string(name) + " wants a list of bindings");
            continue;
        }
        // Catches texts such as Door:.open and Door:Gate. that have both separators but no name on
        // one side of the dot.
        if (b.component.empty() || b.method.empty()) {
            problem(where, std::string(name) + ": a binding names a component and a method");
            continue;
        }
        // The binding goes in first, because the link stores its index, size() - 1. The argument
        // stays in the binding, where checkArgument reads it. The link's pointer to v stays good
        // because the event is part of a component that does not move.
        v.bindings.push_back(std::move(b));
        assembler_.parts().events.push_back(
            {&piece_, where, owner(name), &v, v.bindings.size() - 1, path, {}, false, nullptr});
    }
}

/// Reads a scene file's objects into `parts`.
/// False if the file can't be read at all; its other problems are added as they are found.
bool readScene(SceneFiles::Impl& files, const std::string& name, PreparedScene::Parts& parts,
               std::vector<Problem>& problems) {
    const auto& scenes = files.sceneList();
    // The list has the scenes that the settings name and those found in the folders, so any other
    // name is refused before a path is made of it.
    if (std::find(scenes.begin(), scenes.end(), name) == scenes.end()) {
        problems.push_back({"scenes/" + name + ".yaml", 0, "", "no scene named \"" + name + "\""});
        return false;
    }
    const Document& doc = files.document("scenes/" + name + ".yaml");
    if (!doc.ok) {
        problems.push_back(doc.error);
        return false;
    }
    if (!doc.root.IsMap()) {
        problems.push_back({doc.file, whereOf(doc.file, doc.root).line, "",
                            "a scene is written as a mapping with a name and a list of objects"});
        return false;
    }
    // One Reader for the whole scene, so the count of objects and the check for repeated ones
    // cover all its roots together.
    Reader reader(files, problems);
    for (const auto& item : doc.root) {
        const std::string key = scalarOr(item.first);
        const Where at = whereOf(doc.file, item.first);
        if (key == "name") {
            if (scalarOr(item.second) != name)
                problems.push_back(
                    {at.file, at.line, "",
                     "the scene is named \"" + scalarOr(item.second) + "\" but its file \"" + name + "\""});
        } else if (key == "objects") {
            if (item.second.IsNull()) continue;
            if (!item.second.IsSequence()) {
                problems.push_back({at.file, at.line, "", "objects are written as a list"});
                continue;
            }
            for (const auto& o : item.second) {
                parts.entries.emplace_back();
                // Roots have an empty parent path, so a root named Gate gets the path /Gate.
                // Reading does not add to parts.entries, so the reference to its last element
                // holds throughout.
                reader.object(o, doc.file, "", parts.entries.back(), 0);
            }
        } else {
            problems.push_back({at.file, at.line, "", "unknown key \"" + key + "\""});
        }
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// SceneFiles

SceneFiles::SceneFiles(const Registry& registry, std::vector<std::string> folders)
    : impl_(std::make_unique<Impl>(registry, std::move(folders))) {}

SceneFiles::~SceneFiles() = default;

const std::vector<std::string>& SceneFiles::scenes() const { return impl_->sceneList(); }
std::vector<std::string> SceneFiles::templates() const { return impl_->stems("templates", ".yaml"); }

void SceneFiles::setAnimationLookup(std::function<bool(std::string_view)> lookup) {
    impl_->animationLookup = std::move(lookup);
}

std::unique_ptr<PreparedScene> SceneFiles::prepare(std::string_view name, const Settings& settings,
                                                   const Resources& resources, std::vector<Problem>& problems) {
    auto parts = std::make_unique<PreparedScene::Parts>();
    parts->name = std::string(name);
    // The list may already hold problems from other calls; this one succeeds if it adds none.
    const std::size_t before = problems.size();
    if (!readScene(*impl_, parts->name, *parts, problems)) return nullptr;
    Assembler assembler(Checks{settings, resources, *impl_, problems}, *parts);
    // Pieces keep pointers to these entries, so this starts after readScene has finished adding
    // them. Problems found while reading do not stop it, and classes, fields and paths are checked
    // in the same run.
    for (const ObjectEntry& e : parts->entries) parts->roots.push_back(assembler.make(e, nullptr));
    assembler.resolve();
    if (problems.size() != before) return nullptr;
    return std::unique_ptr<PreparedScene>(new PreparedScene(std::move(parts)));
}

std::vector<Problem> SceneFiles::checkScene(std::string_view name, const Settings& settings,
                                            const Resources& resources) {
    std::vector<Problem> problems;
    // The prepared scene is dropped at once; the problems are what is wanted.
    prepare(name, settings, resources, problems);
    return problems;
}

std::vector<Problem> SceneFiles::checkTemplate(std::string_view name, const Settings& settings,
                                               const Resources& resources) {
    std::vector<Problem> problems;
    PreparedScene::Parts parts;
    Reader reader(*impl_, problems);
    ObjectEntry& entry = parts.templates[std::string(name)];
    if (!reader.useTemplate(std::string(name), {"templates/" + std::string(name) + ".yaml", 0}, "", entry, 0))
        return problems;
    // The last value sets standalone: a path such as /Player is then let pass, as no scene is
    // there to look in, while one that climbs above the template's root is reported.
    Assembler assembler(Checks{settings, resources, *impl_, problems, true}, parts);
    // Stored before resolve, so a reference from the template to itself finds this tree instead of
    // reading the file again.
    parts.templateRoots[std::string(name)] = assembler.make(entry, nullptr);
    assembler.resolve();
    return problems;
}

// Works in passes: first the objects with their components, then the references and event targets
// between them. It takes the components out of the pieces, so a prepared scene can be built once.
std::vector<Object*> SceneFiles::build(PreparedScene& scene, Engine& engine) {
    PreparedScene::Parts& parts = *scene.parts_;
    // Parents come before their children in this list, so p.parent->object has been set by the
    // time it is needed.
    for (Piece& p : parts.pieces) {
        const ObjectEntry& e = *p.entry;
        Object& o = engine.createTemplate(e.name, p.parent ? p.parent->object : nullptr);
        p.object = &o;
        if (e.tag) o.setTag(*e.tag);
        o.setLayer(p.layer);
        o.setActive(e.active);
        o.setLocalPosition(e.position);
        o.setLocalAngle(e.angle);
        o.setLocalScale(e.scale);
        for (auto& c : p.components) o.add(std::move(c));
        p.components.clear();
    }
    // Every object exists by now, so a reference may point to an object that stands later in the
    // file or to one made from a template.
    for (Link& l : parts.links)
        if (l.target) l.slot.assign(l.slot.ref, l.target->object);
    for (EventLink& e : parts.events)
        if (e.target) e.event->bindings[e.index].target = e.target->object;
    // Objects made for template references were created above as well, but they are not roots of
    // the scene and are left out of the result.
    std::vector<Object*> roots;
    for (Piece* r : parts.roots) roots.push_back(r->object);
    return roots;
}

// ---------------------------------------------------------------------------------------------
// The settings file

bool SceneFiles::readSettings(Settings& settings, std::vector<Problem>& problems) {
    const std::size_t before = problems.size();
    // The document is kept from the first reading, so a second call does not see edits made to the
    // file in between.
    const Document& doc = impl_->document("settings.yaml");
    if (!doc.ok) {
        problems.push_back(doc.error);
        return false;
    }
    const auto problem = [&](const YAML::Node& node, std::string what) {
        problems.push_back({doc.file, whereOf(doc.file, node).line, "", std::move(what)});
    };
    const auto bindings = [&](const YAML::Node& node, const char* sourceKey, std::vector<InputBinding>& out) {
        // The rows of the file replace those in settings instead of adding to them.
        out.clear();
        if (!node.IsSequence()) return problem(node, "wants a list of {name, " + std::string(sourceKey) + "}");
        for (const auto& row : node) {
            InputBinding b;
            std::string why;
            if (!row.IsMap() || !row["name"] || !row[sourceKey]) {
                problem(row, "each row has a name and a " + std::string(sourceKey));
                continue;
            }
            b.name = scalarOr(row["name"]);
            b.source = scalarOr(row[sourceKey]);
            // The value is optional, and a row without one keeps the default of InputBinding.
            if (row["value"] && !detail::readFloat(row["value"], b.value, why)) problem(row["value"], "value " + why);
            out.push_back(std::move(b));
        }
    };
    if (!doc.root.IsMap()) {
        problem(doc.root, "the settings are written as a mapping of keys");
        return false;
    }
    std::string why;
    // The layers come first: `meets` names them.
    if (const YAML::Node layers = doc.root["layers"]) {
        // Read into a local list first, so a bad list leaves the layers in settings as they were.
        // The limit is 32 because each layer has one bit in the masks below.
        std::vector<std::string> names;
        if (!detail::readTexts(layers, names, why) || names.empty() || names.size() > 32)
            problem(layers, "layers wants a list of 1 to 32 names");
        else
            settings.layers = names;
    }
    // All bits are set, so a layer without a row under meets starts out meeting every layer. There
    // is one mask per layer, so this must come after the layers are read and before the rows are.
    settings.meets.assign(settings.layers.size(), ~0u);
    for (const auto& item : doc.root) {
        const std::string key = scalarOr(item.first);
        const YAML::Node& v = item.second;
        if (key == "physicsStep") {
            if (!detail::readDouble(v, settings.physicsStep, why) || settings.physicsStep <= 0)
                problem(v, "physicsStep wants a number of seconds above 0");
        } else if (key == "longestFrame") {
            if (!detail::readDouble(v, settings.longestFrame, why) || settings.longestFrame <= 0)
                problem(v, "longestFrame wants a number of seconds above 0");
        } else if (key == "gravity") {
            if (!detail::readVec2(v, settings.gravity, why)) problem(v, "gravity " + why);
        } else if (key == "layers") {
        } else if (key == "meets") {
            // A layer listed here meets only the layers it names; two layers meet if neither rules the other out.
            if (!v.IsMap()) {
                problem(v, "meets wants a mapping of a layer to the layers it meets");
                continue;
            }
            for (const auto& row : v) {
                const int layer = settings.layer(scalarOr(row.first));
                std::vector<std::string> others;
                if (layer < 0) {
                    problem(row.first, "unknown layer \"" + scalarOr(row.first) + "\"");
                    continue;
                }
                if (!detail::readTexts(row.second, others, why)) {
                    problem(row.second, "meets wants a list of layer names");
                    continue;
                }
                std::uint32_t bits = 0;
                for (const auto& o : others) {
                    const int other = settings.layer(o);
                    if (other < 0)
                        problem(row.second, "unknown layer \"" + o + "\"");
                    else
                        bits |= 1u << other;
                }
                // With the layers Ground, Hero and Ghost as 0, 1 and 2 and the row Hero: [Ground],
                // Hero's mask is 1. The loops at the end then clear Hero's bit, 2, in Ghost's
                // mask, because Ghost's bit is missing from Hero's. So Hero meets Ground but
                // neither Ghost nor itself.
                settings.meets[std::size_t(layer)] = bits;
            }
        } else if (key == "tags") {
            std::vector<std::string> tags;
            if (!detail::readTexts(v, tags, why)) {
                problem(v, "tags wants a list of names");
                continue;
            }
            // Untagged is made a known tag even if the file leaves it out: Player, Enemy becomes
            // Untagged, Player, Enemy.
            if (std::find(tags.begin(), tags.end(), "Untagged") == tags.end()) tags.insert(tags.begin(), "Untagged");
            settings.tags = tags;
        } else if (key == "inputs") {
            bindings(v, "source", settings.inputs);
        } else if (key == "clickKeys") {
            bindings(v, "key", settings.clickKeys);
        } else if (key == "screenKeys") {
            bindings(v, "key", settings.screenKeys);
        } else if (key == "advertising") {
            if (!v.IsMap()) {
                problem(v, "advertising wants {gameId, testMode}");
                continue;
            }
            for (const auto& row : v) {
                const std::string k = scalarOr(row.first);
                if (k == "gameId")
                    settings.advertisingGameId = scalarOr(row.second);
                else if (k == "testMode") {
                    if (!detail::readBool(row.second, settings.advertisingTestMode, why))
                        problem(row.second, "testMode " + why);
                } else
                    problem(row.first, "unknown key \"" + k + "\"");
            }
        } else if (key == "scenes") {
            std::vector<std::string> order;
            if (!detail::readTexts(v, order, why)) {
                problem(v, "scenes wants a list of scene names in build order");
                continue;
            }
            for (const auto& s : order)
                if (impl_->locate("scenes/" + s + ".yaml").empty()) problem(v, "no scene file for \"" + s + "\"");
            impl_->order = order;
            // Makes sceneList start over, since a list made before this call does not have the new
            // order.
            impl_->scenesListed = false;
        } else {
            problem(item.first, "unknown key \"" + key + "\"");
        }
    }
    // Which layers meet is the same both ways.
    for (std::size_t a = 0; a < settings.meets.size(); ++a)
        for (std::size_t b = 0; b < settings.meets.size(); ++b)
            if (((settings.meets[a] >> b) & 1u) == 0) settings.meets[b] &= ~(1u << a);
    // Values that were read well have been stored in settings even when this is false.
    return problems.size() == before;
}

// ---------------------------------------------------------------------------------------------

std::string findDataFolder(std::string_view executable) {
    // A folder set in the environment is taken as it is, without looking for settings.yaml in it;
    // an empty variable counts as unset.
    if (const char* set = std::getenv("MORVEL_DATA"); set && *set) return set;
    std::error_code ec;
    // On Linux this link leads to the running program, so the search does not depend on the
    // working directory. If resolving it gives an error, the path passed in is used.
    fs::path at = fs::weakly_canonical(fs::path("/proc/self/exe"), ec);
    if (ec || at.empty()) at = fs::weakly_canonical(fs::path(executable), ec);
    // Goes up from the program's own folder: for /work/build/bin/game it tries
    // /work/build/bin/data, /work/build/data, /work/data and /data, and the nearest one with a
    // settings.yaml wins.
    for (fs::path p = at.parent_path(); !p.empty(); p = p.parent_path()) {
        if (fs::is_regular_file(p / "data" / "settings.yaml", ec)) return (p / "data").string();
        // The parent of the root is the root itself, so without this the loop would not end.
        if (p == p.root_path()) break;
    }
    return {};
}

}  // namespace engine
