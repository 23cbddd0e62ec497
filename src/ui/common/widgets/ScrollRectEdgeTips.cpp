// Edge indicators of a scroll view.
#include "ui/common/widgets/ScrollRectEdgeTips.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/WidgetCopy.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Turns up to four indicator objects on or off by comparing the edges of a scroll view's content
// with those of its viewport. Waking finds the scroll view and listens for its value changes; that
// event, waking and enabling all lead to the same Refresh, which works from current geometry and
// keeps no state between calls. This helper skips unset indicators and those already in the wanted
// state, so repeated refreshes cause no needless activation changes.
void Show(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (eng::SceneObject* obj = o.get(); obj && obj->ActiveSelf() != on) {
        obj->SetActive(on);
    }
}

// The layout fields: the watched view, the four indicators and the threshold.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = ScrollRectEdgeTips;
    // The four indicators differ only in the member they fill, so a pointer to member lets one
    // helper build all their fields.
    auto indicator = [](std::string name, eng::Ref<eng::SceneObject> T::*member) {
        return ObjectRef<T>(
            std::move(name), [member](const T& t) { return (t.*member).get(); },
            [member](T& t, eng::SceneObject* o) { t.*member = o; });
    };
    table.Register<T>(
        "ScrollRectEdgeTips",
        {ComponentRef<T, eng::ScrollRect>(
             "ScrollView", "ScrollRect", [](const T& t) { return t.ScrollView.get(); },
             [](T& t, eng::ScrollRect* s) { t.ScrollView = s; }),
         indicator("Left", &T::Left), indicator("Right", &T::Right), indicator("Top", &T::Top),
         indicator("Bottom", &T::Bottom),
         Number<T>(
             "Thresh", [](const T& t) { return t.Thresh; }, [](T& t, double v) { t.Thresh = static_cast<float>(v); })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void ScrollRectEdgeTips::Awake() {
    if (!ScrollView) {
        ScrollView = Utility::FindParent<eng::ScrollRect>(&transform(), true);
    }
    eng::ScrollRect* sv = ScrollView.get();
    if (!sv) {
        return;  // nothing to watch: idle
    }
    sv->onValueChanged.AddListener(eng::Delegate<void(eng::Vector2)>(this, &ScrollRectEdgeTips::OnValueChanged));
    // ScrollView is public and can change later; OnDestroy has to unhook from the view that was
    // hooked here.
    hooked_ = sv;
    Refresh();
}

// Catches up with changes to content or viewport that raised no event while the indicators were
// not being refreshed.
void ScrollRectEdgeTips::OnEnable() { Refresh(); }

void ScrollRectEdgeTips::OnDestroy() {
    if (eng::ScrollRect* sv = hooked_.get()) {
        sv->onValueChanged.RemoveListener(eng::Delegate<void(eng::Vector2)>(this, &ScrollRectEdgeTips::OnValueChanged));
    }
    hooked_ = nullptr;
}

void ScrollRectEdgeTips::OnValueChanged(eng::Vector2 position) {
    (void)position;
    Refresh();
}

void ScrollRectEdgeTips::Refresh() {
    const eng::ScrollRect* sv = ScrollView.get();
    const eng::RectTransform* content = sv ? sv->content() : nullptr;
    const eng::RectTransform* viewport = sv ? sv->Viewport() : nullptr;
    if (!content || !viewport) {
        // Without both rectangles there is nothing to compare, so the indicators stay as they are.
        return;
    }
    const eng::Rect view = viewport->rect();
    eng::Rect body = content->rect();
    const eng::Vector3 at = content->LocalPosition();
    // The content's rectangle is relative to its own pivot; adding the local position brings it
    // into its parent's space. This matches the viewport's rectangle when the viewport is that
    // parent and the content is neither scaled nor rotated.
    body.x += at.x;
    body.y += at.y;
    // With a view of 0..100, content 300 wide and Thresh 10, content starting at -50 shows Left
    // (-50 < -10) and Right (250 - 100 > 10). Starting at -8 it hides Left. An axis that does not
    // scroll hides both its indicators.
    Show(Left, sv->horizontal && body.xMin() - view.xMin() < -Thresh);
    Show(Right, sv->horizontal && body.xMax() - view.xMax() > Thresh);
    Show(Top, sv->vertical && body.yMax() - view.yMax() > Thresh);
    Show(Bottom, sv->vertical && body.yMin() - view.yMin() < -Thresh);
}

bool ScrollRectEdgeTips::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* c = dynamic_cast<ScrollRectEdgeTips*>(&copy);
    if (!c) {
        return false;
    }
    // The hooked view is left out on purpose: it records a subscription of this component, which
    // the copy does not have.
    c->ScrollView = CopyRef(ScrollView, map);
    c->Left = CopyRef(Left, map);
    c->Right = CopyRef(Right, map);
    c->Top = CopyRef(Top, map);
    c->Bottom = CopyRef(Bottom, map);
    c->Thresh = Thresh;
    return true;
}

}  // namespace wendle
