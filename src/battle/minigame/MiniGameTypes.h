// The layout types of the mini game's components, and the field makers its screens' types share.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/ui/UiFields.h"

namespace eng {
class UiTypeTable;
}

namespace wendle {

/// Declares the mini game's components and their fields to layouts, so the map, hero, bullet and enemy
/// templates set them; the managers ship it. Its field makers take a member `M` and serve the screens' types too.
class MiniGameTypes {
public:
    static void Register(eng::UiTypeTable& table);

    /// The class that holds the member `M`.
    template <auto M>
    using Owner = typename eng::fields::MemberClass<decltype(M)>::type;

    /// A float member as a layout number.
    template <auto M>
    static eng::UiField Float(std::string name) {
        using T = Owner<M>;
        return eng::fields::Number<T>(
            std::move(name), [](const T& t) { return t.*M; }, [](T& t, double v) { t.*M = static_cast<float>(v); });
    }

    /// A 32-bit integer member.
    template <auto M>
    static eng::UiField Int(std::string name) {
        using T = Owner<M>;
        return eng::fields::Int32<T>(
            std::move(name), [](const T& t) { return t.*M; }, [](T& t, int32_t v) { t.*M = v; });
    }

    /// A flag member.
    template <auto M>
    static eng::UiField Bool(std::string name) {
        using T = Owner<M>;
        return eng::fields::Flag<T>(
            std::move(name), [](const T& t) { return t.*M; }, [](T& t, bool v) { t.*M = v; });
    }

    /// A text member.
    template <auto M>
    static eng::UiField Str(std::string name) {
        using T = Owner<M>;
        return eng::fields::String<T>(
            std::move(name), [](const T& t) { return t.*M; }, [](T& t, std::string v) { t.*M = std::move(v); });
    }
};

}  // namespace wendle
