#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
namespace detail {
template <class T>
void markSteps(T& component);
}

/// The component classes that scenes may name. Each game folder registers its own.
class Registry {
public:
    struct Entry {
        std::string name;
        const std::type_info* type;
        std::unique_ptr<Component> (*make)();
    };

    template <class T>
    void add(std::string name) {
        insert({std::move(name), &typeid(T), [] {
                    auto component = std::make_unique<T>();
                    detail::markSteps(*component);
                    return std::unique_ptr<Component>(std::move(component));
                }});
    }

    const Entry* find(std::string_view name) const;
    const Entry* find(const std::type_info& type) const;
    /// In name order.
    const std::vector<Entry>& entries() const { return entries_; }

private:
    void insert(Entry entry);
    std::vector<Entry> entries_;
};

/// The engine's own components: bodies, colliders, sprites, sounds, the interface.
void registerEngineComponents(Registry& registry);

}  // namespace engine
