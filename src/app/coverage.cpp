#include "app/coverage.h"

#include <filesystem>
#include <yaml-cpp/yaml.h>

#include "engine/component.h"
#include "engine/registry.h"
#include "engine/scenes.h"

namespace app {

namespace {

constexpr double frameSeconds = 1.0 / 60.0;

/// The component classes of an object node and its children, and the templates it names.
void readObject(const YAML::Node& node, std::set<std::string>& classes, std::vector<std::string>& templates) {
    if (!node.IsMap()) return;
    if (const YAML::Node use = node["use"]; use && use.IsScalar()) templates.push_back(use.Scalar());
    if (const YAML::Node components = node["components"]; components && components.IsMap()) {
        for (const auto& c : components) {
            classes.insert(c.first.as<std::string>());
            // A field {template: NAME} clones that template at run time.
            if (!c.second.IsMap()) continue;
            for (const auto& field : c.second)
                if (field.second.IsMap() && field.second["template"] && field.second["template"].IsScalar())
                    templates.push_back(field.second["template"].Scalar());
        }
    }
    if (const YAML::Node children = node["children"]; children && children.IsSequence())
        for (const YAML::Node& child : children) readObject(child, classes, templates);
}

}  // namespace

void recordStarts(engine::Engine& engine, std::set<std::string>& into) {
    engine.onCreate = [&into](const engine::Component& c) { into.emplace(c.className()); };
}

void runEachScene(Session& session, double seconds, std::vector<std::string>& problems) {
    engine::Engine& engine = session.engine();
    for (const std::string& scene : session.files().scenes()) {
        if (!engine.scenes().start(scene)) {
            problems.push_back("\"" + scene + "\" can't be started");
            continue;
        }
        for (double t = 0; t < seconds; t += frameSeconds) engine.advance(frameSeconds);
    }
}

std::set<std::string> templateClasses(const std::vector<std::string>& dataFolders, const std::string& name,
                                      std::vector<std::string>& problems) {
    std::set<std::string> classes;
    std::set<std::string> seen;
    std::vector<std::string> pending{name};
    while (!pending.empty()) {
        const std::string next = pending.back();
        pending.pop_back();
        if (!seen.insert(next).second) continue;
        std::string file;
        // Later folders lie over earlier ones.
        for (auto folder = dataFolders.rbegin(); folder != dataFolders.rend() && file.empty(); ++folder)
            if (std::filesystem::exists(*folder + "/templates/" + next + ".yaml"))
                file = *folder + "/templates/" + next + ".yaml";
        if (file.empty()) {
            problems.push_back("no template \"" + next + "\"");
            continue;
        }
        try {
            readObject(YAML::LoadFile(file), classes, pending);
        } catch (const YAML::Exception& e) {
            problems.push_back(file + ": " + e.msg);
        }
    }
    return classes;
}

Coverage coverage(const engine::Registry& registry, const std::set<std::string>& started,
                  const std::set<std::string>& awaited) {
    Coverage out;
    for (const auto& entry : registry.entries()) {
        ++out.classes;
        if (started.contains(entry.name)) continue;
        (awaited.contains(entry.name) ? out.awaited : out.unused).push_back(entry.name);
    }
    return out;
}

}  // namespace app
