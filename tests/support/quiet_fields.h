/*
 * Gives a field walk empty handlers, so that a test's subclass writes just the ones it wants and
 * the rest leave the component's values unread and unchanged.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fields.h"

namespace test {

/// A walk over what a component exposes that passes everything by; a test overrides the kinds it looks
/// for.
class QuietFields : public engine::Fields {
public:
    // A subclass that overrides one of these overloads hides the others by name. Calls through
    // engine::Fields& still reach them all, but a call on the subclass itself needs a
    // using-declaration to see them.
    void field(std::string_view, bool&) override {}
    void field(std::string_view, int&) override {}
    void field(std::string_view, float&) override {}
    void field(std::string_view, std::string&) override {}
    void field(std::string_view, engine::Vec2&) override {}
    void field(std::string_view, engine::Vec3&) override {}
    void field(std::string_view, engine::Color&) override {}
    void field(std::string_view, engine::Rect&) override {}
    void field(std::string_view, engine::LayerMask&) override {}
    void field(std::string_view, std::vector<std::string>&) override {}
    void field(std::string_view, std::vector<float>&) override {}
    void field(std::string_view, engine::Event&) override {}
    void choice(std::string_view, int&, engine::Choices) override {}
    void reference(std::string_view, engine::RefSlot, engine::Need) override {}
    void references(std::string_view, engine::RefListSlot) override {}
};

}  // namespace test
