// The cut-out adjustment of a rectangle.
#include "ui/common/media/UINotchAdjust.h"

#include "engine/app/Application.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFields.h"
#include "ui/common/media/ScreenOrientationMonitor.h"
#include "util/host/AppUtil.h"

namespace wendle {
namespace {

using eng::ScreenOrientation;

// Layouts name the orientation by the platform's number (1 to 5) or by its name; 0 is none.
eng::UiField OrientationField() {
    using T = UINotchAdjust;
    // A list position is the orientation's number: the first entry holds place 0, so Portrait
    // falls on 1 and LandscapeLeft on 3. Reordering the names would change what numbers in layouts
    // select.
    eng::UiField f = eng::fields::Enum<T>(
        "Orientation", {"", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight", "AutoRotation"},
        [](const T& t) { return static_cast<int>(t.Orientation); },
        [](T& t, int v) { t.Orientation = static_cast<ScreenOrientation>(v); });
    // The lambda takes its own copy of the enum setter, since f.set is overwritten on the next
    // line and the field is returned by value; a reference to the local would dangle.
    auto enumSet = f.set;
    f.set = [enumSet](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        // Number 0 and empty text are turned down with false before the enum setter runs, so the
        // orientation keeps the value it had. A 3 or "LandscapeLeft" passes through to it.
        const bool none = (v.IsNumber() && v.number == 0) || (v.IsString() && v.text.empty());
        return !none && enumSet(c, v, refs);
    };
    return f;
}

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UINotchAdjust;
    // The mode names stand in the order of the AdjustMode values 0, 1 and 2, because the setter
    // casts the number straight to the enum. Refresh and Revert are also registered by name, with
    // their layout argument ignored.
    table.Register<T>(
        "UINotchAdjust",
        {OrientationField(),
         Enum<T>(
             "Mode", {"Size", "Pos", "StretchSize"}, [](const T& t) { return static_cast<int>(t.Mode); },
             [](T& t, int v) { t.Mode = static_cast<T::AdjustMode>(v); }),
         Number<T>(
             "OrgVal", [](const T& t) { return t.OrgVal; }, [](T& t, double v) { t.OrgVal = static_cast<float>(v); }),
         Number<T>(
             "Scale", [](const T& t) { return t.Scale; }, [](T& t, double v) { t.Scale = static_cast<float>(v); }),
         Flag<T>(
             "DelayRefresh", [](const T& t) { return t.DelayRefresh; }, [](T& t, bool v) { t.DelayRefresh = v; }),
         Flag<T>(
             "ResetOnDisable", [](const T& t) { return t.ResetOnDisable; },
             [](T& t, bool v) { t.ResetOnDisable = v; })},
        {{"Refresh", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).Refresh(); }},
         {"Revert", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).Revert(); }}});
}

[[maybe_unused]] const bool kShipped = [] {
    // Runs while the program's static objects are initialised; the constant exists only to trigger
    // this call, and nothing reads its value.
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// Not simply the opposite of landscape: auto-rotation is neither, so Revert tests both sides
// rather than using an else.
bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

// Insets of a stretched rectangle: the lower-left offset is (left, bottom), the upper-right one
// (-right, -top).
struct Insets {
    // The order of the members matters: InsetsOf fills them by position.
    float left, bottom, right, top;
};
Insets InsetsOf(const eng::RectTransform& rt) {
    const eng::Vector2 lo = rt.OffsetMin(), hi = rt.OffsetMax();
    // The upper-right offset is negated so that a positive inset points inward on each side: an
    // upper-right offset of (-30, -10) gives right 30 and top 10.
    return {lo.x, lo.y, -hi.x, -hi.y};
}
// Exact inverse of InsetsOf, so a caller can read all four insets, change one axis and write them
// back without moving the other.
void SetInsets(eng::RectTransform& rt, const Insets& in) {
    rt.SetOffsetMin({in.left, in.bottom});
    rt.SetOffsetMax({-in.right, -in.top});
}

}  // namespace

eng::RectTransform* UINotchAdjust::OwnRect() const {
    eng::Transform& t = transform();
    // The kind is tested before the cast because an object may carry a plain transform; Refresh
    // and Revert then get null and do nothing.
    return t.HasKind(kKindRectTransform) ? static_cast<eng::RectTransform*>(&t) : nullptr;
}

float UINotchAdjust::NotchHeightFor(ScreenOrientation o) const {
    // With an element laid out for LandscapeLeft and the screen in LandscapeRight, StretchSize
    // still gets the height, because it can inset either end of the axis. Size and Pos get 0
    // there, and in portrait all three modes do.
    const bool applies =
        o == Orientation || (Mode == AdjustMode::StretchSize && eng::IsLandscape(o) == eng::IsLandscape(Orientation));
    if (!applies) {
        return 0;
    }
    float h = AppUtil::GetNotchHeight() * Scale;
    if (h <= 0) {
        return h;
    }
    const eng::Canvas* canvas = eng::Canvas::FindFor(GameObject());
    // The root canvas is used, not the nearest one, because its rectangle is what gets compared
    // with the whole screen's pixels below.
    const eng::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    if (!root) {
        return h;  // no canvas: screen pixels
    }
    const eng::Transform& rootTransform = root->transform();
    if (!rootTransform.HasKind(kKindRectTransform)) {
        return h;
    }
    const eng::Rect units = static_cast<const eng::RectTransform&>(rootTransform).rect();
    const eng::Screen& screen = eng::Screen::Get();
    // A screen side of no pixels has no scale to units: the height stays in pixels rather than
    // becoming an infinity in the layout.
    if (eng::IsLandscape(Orientation)) {
        // Pixels become canvas units by the ratio of the two widths: a 90 pixel cut-out on a
        // screen 2400 pixels wide, under a root canvas 1920 units wide, gives 90 * 1920 / 2400 =
        // 72. Portrait does the same with the heights.
        return screen.width > 0 ? h * units.width / static_cast<float>(screen.width) : h;
    }
    return screen.height > 0 ? h * units.height / static_cast<float>(screen.height) : h;
}

// Results are computed from OrgVal and not from the present value on the adjusted axis, so
// repeated calls do not add the cut-out twice. OrgVal must therefore hold the layout's own number.
void UINotchAdjust::Refresh() {
    eng::RectTransform* rt = OwnRect();
    if (!rt || Orientation == ScreenOrientation::AutoRotation) {
        return;
    }
    const ScreenOrientation o = eng::Screen::Get().orientation;
    const int oi = static_cast<int>(o);
    // Only 1 to 4 name a fixed side of the screen. The check also lets the switches below treat
    // their default as LandscapeRight.
    if (oi < 1 || oi > 4) {
        return;  // no side for the cut-out: the values stay as they are
    }
    // The height may be 0, as when the screen has turned away from the laid-out orientation. The
    // code still goes on, so that Size drops back to the plain OrgVal.
    const float h = NotchHeightFor(o);
    switch (Mode) {
        case AdjustMode::Size: {
            // The whole vector is read first so that the other axis is written back unchanged.
            // With OrgVal 100 and a height of 72, a landscape element becomes 172 wide.
            eng::Vector2 size = rt->sizeDelta();
            (eng::IsLandscape(Orientation) ? size.x : size.y) = OrgVal + h;
            rt->SetSizeDelta(size);
            break;
        }
        case AdjustMode::Pos: {
            eng::Vector2 pos = rt->AnchoredPosition();
            // The sign moves the rectangle away from the cut-out, with y growing upward and x to
            // the right. In portrait an OrgVal of -20 and a height of 44 give y = -64, further
            // down; in landscape left the height is added to x.
            switch (o) {
                case ScreenOrientation::Portrait:
                    pos.y = OrgVal - h;
                    break;
                case ScreenOrientation::PortraitUpsideDown:
                    pos.y = OrgVal + h;
                    break;
                case ScreenOrientation::LandscapeLeft:
                    pos.x = OrgVal + h;
                    break;
                default:
                    pos.x = OrgVal - h;
                    break;
            }
            rt->SetAnchoredPosition(pos);
            break;
        }
        case AdjustMode::StretchSize: {
            Insets in = InsetsOf(*rt);
            // Both ends of the axis are written each time, so a turn from one landscape to the
            // other clears the inset on the old side. With OrgVal 10 and a height of 72, landscape
            // left gives left 82 and right 10, and landscape right swaps them.
            switch (o) {
                case ScreenOrientation::Portrait:
                    in.bottom = OrgVal;
                    in.top = OrgVal + h;
                    break;
                case ScreenOrientation::PortraitUpsideDown:
                    in.bottom = OrgVal + h;
                    in.top = OrgVal;
                    break;
                case ScreenOrientation::LandscapeLeft:
                    in.left = OrgVal + h;
                    in.right = OrgVal;
                    break;
                default:
                    in.left = OrgVal;
                    in.right = OrgVal + h;
                    break;
            }
            SetInsets(*rt, in);
            break;
        }
    }
}

void UINotchAdjust::Revert() {
    eng::RectTransform* rt = OwnRect();
    if (!rt || Orientation == ScreenOrientation::AutoRotation) {
        return;
    }
    // The axis comes from the laid-out orientation, not from the screen's present one, so the
    // result does not depend on how the device is held.
    const bool landscape = eng::IsLandscape(Orientation);
    const bool portrait = IsPortrait(Orientation);
    switch (Mode) {
        case AdjustMode::Size: {
            eng::Vector2 size = rt->sizeDelta();
            (landscape ? size.x : size.y) = OrgVal;
            rt->SetSizeDelta(size);
            break;
        }
        case AdjustMode::Pos: {
            eng::Vector2 pos = rt->AnchoredPosition();
            if (portrait) {
                pos.y = OrgVal;
            } else if (landscape) {
                pos.x = OrgVal;
            }
            rt->SetAnchoredPosition(pos);
            break;
        }
        case AdjustMode::StretchSize: {
            Insets in = InsetsOf(*rt);
            if (portrait) {
                // Both ends return to the same OrgVal, whichever of them carried the cut-out.
                in.bottom = in.top = OrgVal;
            } else if (landscape) {
                in.left = in.right = OrgVal;
            }
            SetInsets(*rt, in);
            break;
        }
    }
}

void UINotchAdjust::OnOrientationChange() { Refresh(); }

void UINotchAdjust::OnEnable() {
    if (ScreenOrientationMonitor* monitor = ScreenOrientationMonitor::Instance()) {
        // The target and method pair must be the same as in OnDisable, which removes the listener
        // by it.
        monitor->OrientationChangeCallback.AddListener({this, &UINotchAdjust::OnOrientationChange});
    }
    // The immediate path serves elements that want no delay and layouts shown outside a running
    // game; in both cases no routine is started.
    if (!DelayRefresh || !eng::Application::Get().IsPlaying()) {
        Refresh();
        return;
    }
    StopAllRoutines();  // a waiting refresh is replaced by this one
    StartRoutine(RefreshAtEndOfFrame());
}

void UINotchAdjust::OnDisable() {
    if (ScreenOrientationMonitor::HasInstance()) {
        ScreenOrientationMonitor::Instance()->OrientationChangeCallback.RemoveListener(
            {this, &UINotchAdjust::OnOrientationChange});
    }
    // The listener is already gone here, so a later turn of the screen cannot overwrite the
    // restored value through it.
    if (ResetOnDisable) {
        Revert();
    }
}

eng::Routine UINotchAdjust::RefreshAtEndOfFrame() {
    // The orientation and canvas size are read after the wait, so changes made during the rest of
    // the enabling frame are taken into account.
    co_await eng::EndOfFrame{};
    Refresh();
}

}  // namespace wendle
