#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/registry.h"
#include "engine/settings.h"

namespace test {

/// A small scene for tests: place objects, press, advance, then read what was heard.
///
///     Stage stage;
///     auto& door = stage.place("Door", {2, 0});
///     stage.frames(12);
///     EXPECT_TRUE(stage.logged("Opened"));
class Stage {
public:
    explicit Stage(engine::Settings settings = defaultSettings(), std::uint64_t seed = 1);
    virtual ~Stage();

    engine::Engine& engine() { return *engine_; }
    engine::Registry& registry() { return registry_; }
    engine::Settings& settings() { return settings_; }

    /// A new object in the running scene, switched on.
    engine::Object& place(std::string name, engine::Vec3 position = {}, engine::Object* parent = nullptr);
    template <class T>
    T& add(engine::Object& object) {
        if (!registry_.find(typeid(T))) registry_.add<T>(typeid(T).name());
        return object.add<T>();
    }

    /// Input, on the device layer unless said: held until released; a tap lasts one frame.
    enum class Layer { device, screen };
    void press(std::string_view name, float value = 1, Layer layer = Layer::device);
    void release(std::string_view name, Layer layer = Layer::device);
    void tap(std::string_view name, Layer layer = Layer::device);

    /// Runs frames of the physics step's length (or `seconds` each).
    void frames(int count = 1);
    void framesOf(int count, double seconds);
    /// Runs whole frames until at least `seconds` of real time have passed.
    void run(double seconds);

    /// What the log, the sounds and the animation triggers received, in order.
    const std::vector<std::string>& heard() const { return heard_; }
    bool logged(std::string_view line) const;
    int count(std::string_view kind, std::string_view value) const;
    void forget() { heard_.clear(); }

    static engine::Settings defaultSettings();

private:
    engine::Settings settings_;
    engine::Registry registry_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::string> heard_;
};

}  // namespace test
