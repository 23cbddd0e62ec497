// The full-screen scale.
#include "ui/common/media/AutoScaleFullScreen.h"

#include <algorithm>
#include <string>

#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// Built once per registered type, so that the getters and setters work on the concrete class and
// not on the shared base.
template <class T>
std::vector<eng::UiField> Fields() {
    using namespace eng::fields;
    auto vec = [](const char* name, eng::Vector2 T::*member) {
        return Vector<T, 2>(
            name,
            [member](const T& t) {
                const eng::Vector2 v = t.*member;
                return std::array<float, 2>{v.x, v.y};
            },
            [member](T& t, const std::array<float, 2>& a) {
                t.*member = eng::Vector2{a[0], a[1]};
            });
    };
    return {
        vec("BaseResolution", &T::BaseResolution), vec("TargetResolution", &T::TargetResolution),
        Flag<T>(
            "refreshStart", [](const T& t) { return t.refreshStart; }, [](T& t, bool v) { t.refreshStart = v; }),
        Flag<T>(
            "refreshEnable", [](const T& t) { return t.refreshEnable; }, [](T& t, bool v) { t.refreshEnable = v; })};
}

// Besides the fields, this registers `Refresh` as an action that can be called by name; its
// argument is ignored. The cast relies on the table passing a component of type T.
template <class T>
void RegisterOne(eng::UiTypeTable& table, const char* name) {
    table.Register<T>(name, Fields<T>(),
                      {{"Refresh", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).Refresh(); }}});
}

void RegisterTypes(eng::UiTypeTable& table) {
    RegisterOne<AutoScaleFullScreen>(table, "AutoScaleFullScreen");
    RegisterOne<game::AutoScaleFullScreen>(table, "game.AutoScaleFullScreen");
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// Picks the factor at which the scaled target just covers the screen on both axes. It divides by
// `w` and by the target's sides, so these must not be zero; `Refresh` checks that first.
std::optional<float> FullScreenScale(float w, float h, float baseWidth, eng::Vector2 target) {
    const float tx = target.x, ty = target.y;
    const float d = tx - baseWidth;       // how much wider the target is than the base width
    // A 1920 x 1080 screen with base width 1280 gives 1080 / 1.5 = 720.
    const float v = h / (w / baseWidth);  // the screen's height in units in which it is baseWidth wide
    const float r = ty - v;               // how much taller the target is than the screen
    if (d > 0 && r > 0) {
        // Too large both ways: the smaller shrink is taken so that neither side falls short. On a
        // 1280 x 720 screen a 1600 x 800 target gives min(0.2, 0.1), so 0.9 and a size of 1440 x
        // 720.
        return 1 - std::min(d / tx, r / ty);
    }
    if (d < 0 && r < 0) {
        // Too small both ways: the larger growth wins. A 1000 x 600 target gives max(0.28, 0.2),
        // so 1.28 and a size of 1280 x 768.
        return 1 + std::max(-d / tx, -r / ty);
    }
    if (r >= 0 && d < 0) {
        // Only the width falls short, so it alone sets the growth; the height, already sufficient,
        // grows with it.
        return 1 - d / tx;
    }
    if (d >= 0 && r < 0) {
        // Only the height falls short: 1600 x 600 against 720 gives 1.2.
        return 1 - r / ty;
    }
    return std::nullopt;  // fills one side exactly and the other at least
}

void AutoScaleFullScreenBase::Refresh() {
    const eng::Screen& screen = eng::Screen::Get();
    if (TargetResolution.x == 0 || TargetResolution.y == 0 || screen.width == 0) {
        // Nothing to measure by: dividing would write infinities into the scale.
        if (!warned_) {
            warned_ = true;
            eng::Logger::Write(eng::LogType::Warning,
                               "AutoScaleFullScreen on " + GameObject().name() + ": no scale for a target of " +
                                   std::to_string(TargetResolution.x) + " x " + std::to_string(TargetResolution.y) +
                                   " on a screen " + std::to_string(screen.width) + " wide; scale left");
        }
        return;
    }
    if (const std::optional<float> c = FullScreenScale(
            static_cast<float>(screen.width), static_cast<float>(screen.height), BaseResolution.x, TargetResolution)) {
        transform().SetLocalScale({*c, *c, 0});
    }
}

// The scale is computed from the sizes and not from the current scale, so a refresh here and
// another on enabling do not add up.
void AutoScaleFullScreenBase::Start() {
    if (refreshStart) {
        Refresh();
    }
}

void AutoScaleFullScreenBase::OnEnable() {
    if (refreshEnable) {
        Refresh();
    }
}

}  // namespace wendle
