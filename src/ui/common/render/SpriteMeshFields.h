// Layout field declarations shared by the procedural mesh components (included by their .cpp
// files only).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/ColorGradient.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiFields.h"

namespace wendle::mesh_fields {

// Each takes the component type `T` explicitly and a member of `T` or of a base of it.

/// A float field.
template <class T, class B, class M>
eng::UiField Float(std::string name, M B::*member) {
    // The member pointer is captured by value, so the accessors stay valid after this function
    // returns. Values arrive as double and are rounded to the nearest float on the way in.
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
    // The vector travels as two floats, x first; getter and setter must keep the same order.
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
    // Writes the member directly and does not set WantRebuild, so a mesh already built shows the
    // new sprite only after a rebuild.
    return eng::fields::SpriteName<T>(
        "Sprite", [](const T& t) { return t.Sprite; }, [](T& t, eng::SpritePtr s) { t.Sprite = std::move(s); });
}
// The setter bypasses SetColor, so neither its tolerance test nor its rebuild request applies
// here.
template <class T>
eng::UiField ColorField() {
    return eng::fields::Colour<T>(
        "Color", [](const T& t) { return t.Color; }, [](T& t, eng::Color c) { t.Color = c; });
}

/// A colour gradient as a record: "colorKeys" (lists of r, g, b, time), "alphaKeys" (lists of
/// alpha, time) and "mode" ("Blend" or "Fixed"); a missing member keeps what the gradient had. A
/// record of another shape is refused and changes nothing.
template <class T, class B>
eng::UiField GradientField(std::string name, eng::ColorGradient B::*member) {
    // Assembled by hand from three closures that share the member pointer: set parses a record,
    // get writes one, copy clones the gradient between components.
    eng::UiField f;
    f.name = std::move(name);
    f.kind = eng::UiFieldKind::Gradient;
    f.set = [member](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>&) {
        // A component of another type gives null here, and the write is refused.
        auto* t = dynamic_cast<T*>(&c);
        if (!t || !v.IsRecord()) {
            return false;
        }
        eng::ColorGradient& g = t->*member;
        // Parsing works on copies that start from the present keys. A list absent from the record
        // therefore keeps its old keys, and an early return on a bad item leaves the gradient
        // untouched.
        std::vector<eng::GradientColorKey> colorKeys = g.ColorKeys();
        std::vector<eng::GradientAlphaKey> alphaKeys = g.AlphaKeys();
        eng::GradientMode mode = g.mode;
        if (const eng::LayoutValue* list = v.Find("colorKeys")) {
            if (!list->IsList()) {
                return false;
            }
            // A list that is present replaces the old keys as a whole; nothing is merged.
            colorKeys.clear();
            for (const auto& item : list->items) {
                float k[4];
                if (!item.Floats(k, 4)) {
                    return false;
                }
                // The items [1, 0.5, 0, 0.25] become an orange key at time 0.25. Its alpha is
                // fixed at 1 because opacity is carried by the alpha keys.
                colorKeys.push_back({eng::Color{k[0], k[1], k[2], 1}, k[3]});
            }
        }
        if (const eng::LayoutValue* list = v.Find("alphaKeys")) {
            if (!list->IsList()) {
                return false;
            }
            alphaKeys.clear();
            for (const auto& item : list->items) {
                float k[2];
                if (!item.Floats(k, 2)) {
                    return false;
                }
                // The value comes first and the time second: [0.5, 1] means half opacity at time
                // 1.
                alphaKeys.push_back({k[0], k[1]});
            }
        }
        if (const eng::LayoutValue* m = v.Find("mode")) {
            // The match is exact, so "blend" in lower case refuses the whole record.
            if (m->IsString() && m->text == "Blend") {
                mode = eng::GradientMode::Blend;
            } else if (m->IsString() && m->text == "Fixed") {
                mode = eng::GradientMode::Fixed;
            } else {
                return false;
            }
        }
        // Reached only once every part has parsed, which is what makes a write all or nothing.
        g.SetKeys(std::move(colorKeys), std::move(alphaKeys));
        g.mode = mode;
        return true;
    };
    // Writes the same member names and number order that set reads, so its output can be fed back.
    // The alpha of a colour key is left out, as set has no place for it.
    f.get = [member](const eng::Component& c) {
        auto* t = dynamic_cast<const T*>(&c);
        if (!t) {
            // A component of another type yields a default value instead of a record.
            return eng::LayoutValue{};
        }
        const eng::ColorGradient& g = t->*member;
        std::vector<eng::LayoutValue> colorKeys, alphaKeys;
        for (const auto& k : g.ColorKeys()) {
            colorKeys.push_back(
                eng::LayoutValue::List({eng::LayoutValue::Number(k.color.r), eng::LayoutValue::Number(k.color.g),
                                        eng::LayoutValue::Number(k.color.b), eng::LayoutValue::Number(k.time)}));
        }
        for (const auto& k : g.AlphaKeys()) {
            alphaKeys.push_back(
                eng::LayoutValue::List({eng::LayoutValue::Number(k.alpha), eng::LayoutValue::Number(k.time)}));
        }
        // Any mode other than Fixed is written as "Blend".
        return eng::LayoutValue::Record(
            {{"colorKeys", eng::LayoutValue::List(std::move(colorKeys))},
             {"alphaKeys", eng::LayoutValue::List(std::move(alphaKeys))},
             {"mode", eng::LayoutValue::String(g.mode == eng::GradientMode::Fixed ? "Fixed" : "Blend")}});
    };
    f.copy = [member](const eng::Component& from, eng::Component& to, const eng::CloneMap&) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        // Both ends must be of the component type; otherwise the target keeps its gradient. The
        // clone map goes unused because the gradient is assigned as one value.
        if (a && b) {
            b->*member = a->*member;
        }
    };
    return f;
}

/// A 32-bit integer field.
template <class T, class B>
eng::UiField Int(std::string name, int32_t B::*member) {
    // The value stays an int32_t both ways, with no detour through double as in Float.
    return eng::fields::Int32<T>(
        std::move(name), [member](const T& t) { return t.*member; }, [member](T& t, int32_t v) { t.*member = v; });
}

}  // namespace wendle::mesh_fields
