// Layout field declarations shared by the procedural mesh components (included by their .cpp
// files only).
#pragma once

#include <array>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/UiFields.h"

namespace wendle::mesh_fields {

// Each takes the component type `T` explicitly and a member of `T` or of a base of it.

/// A float field.
template <class T, class B, class M>
eng::UiField Float(std::string name, M B::*member) {
    return eng::fields::Number<T>(
        std::move(name), [member](const T& t) { return t.*member; },
        [member](T& t, double v) { t.*member = static_cast<float>(v); });
}

/// A flag field.
template <class T, class B, class M>
eng::UiField Bool(std::string name, M B::*member) {
    return eng::fields::Flag<T>(
        std::move(name), [member](const T& t) { return t.*member; }, [member](T& t, bool v) { t.*member = v; });
}

/// A 2D vector field.
template <class T, class B, class M>
eng::UiField Vec2(std::string name, M B::*member) {
    return eng::fields::Vector<T, 2>(
        std::move(name),
        [member](const T& t) {
            const eng::Vector2 v = t.*member;
            return std::array<float, 2>{v.x, v.y};
        },
        [member](T& t, const std::array<float, 2>& a) {
            t.*member = eng::Vector2{a[0], a[1]};
        });
}

/// The sprite and the colour of a `SpriteMeshBase` subclass.
template <class T>
eng::UiField SpriteField() {
    return eng::fields::SpriteName<T>(
        "Sprite", [](const T& t) { return t.Sprite; }, [](T& t, eng::SpritePtr s) { t.Sprite = std::move(s); });
}
template <class T>
eng::UiField ColorField() {
    return eng::fields::Colour<T>(
        "Color", [](const T& t) { return t.Color; }, [](T& t, eng::Color c) { t.Color = c; });
}

}  // namespace wendle::mesh_fields
