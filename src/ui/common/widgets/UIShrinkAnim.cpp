// The shrink animation: the ratio's frame task and the nodes it places.
#include "ui/common/widgets/UIShrinkAnim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/WidgetCopy.h"

namespace wendle {
namespace {

// Slides a set of nodes between two placements and describes the component to the layout system.
// `SetState` picks a target ratio and starts the `Animate` task, which moves `_curRatio` towards
// it frame by frame; each step goes through `SetRatio`, the one place that moves nodes. Disabling
// stops the task but keeps both ratios, so enabling can resume from where it stood. The helpers
// above the methods read, write and clone the node list for layouts, and a static initializer
// ships the registration.
bool ReadVector(const eng::LayoutValue* v, eng::Vector2& out) {
    float a[2] = {};
    if (!v || !v->Floats(a, 2)) {
        return false;
    }
    out = {a[0], a[1]};
    return true;
}

eng::LayoutValue WriteVector(eng::Vector2 v) {
    return eng::LayoutValue::List({eng::LayoutValue::Number(v.x), eng::LayoutValue::Number(v.y)});
}

// AnimNodes as layouts write them: [{"Node": {"$ref": path}, "Offset": [x, y], "BasePos": [x, y]}, ...].
// The builder hands over the resolved references of the whole list in document order.
eng::UiField AnimNodesField() {
    using T = UIShrinkAnim;
    eng::UiField f;
    f.name = "AnimNodes";
    f.kind = eng::UiFieldKind::List;
    f.set = [](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        auto* self = dynamic_cast<T*>(&c);
        if (!self || !(v.IsList() || v.IsNull())) {
            return false;
        }
        std::vector<T::AnimItem> items;
        // Index of the next unused entry in `refs`. Only items with a `$ref` record use one up: if
        // the first of three items has no node, the second takes `refs[0]` and the third
        // `refs[1]`.
        size_t next = 0;
        for (const eng::LayoutValue& item : v.items) {
            T::AnimItem a;
            if (!item.IsRecord()) {
                return false;
            }
            if (const eng::LayoutValue* n = item.Find("Node"); n && n->IsRecord() && n->Find("$ref")) {
                eng::Component* target = next < refs.size() ? refs[next].component : nullptr;
                eng::SceneObject* object = next < refs.size() ? refs[next].object : nullptr;
                if (!target && object) {
                    target = &object->transform();  // a rect transform, or refused below
                }
                // A target of another type gives null; the item is kept and `SetRatio` skips it.
                a.Node = dynamic_cast<eng::RectTransform*>(target);
                // Advances even when the reference did not resolve, or every later item would get
                // its neighbour's node.
                ++next;
            }
            // A missing vector keeps its default, while one that is present but does not read as
            // two numbers rejects the whole list.
            if ((item.Find("Offset") && !ReadVector(item.Find("Offset"), a.Offset)) ||
                (item.Find("BasePos") && !ReadVector(item.Find("BasePos"), a.BasePos))) {
                return false;
            }
            items.push_back(std::move(a));
        }
        // Assigned only after every item has been read, so a rejected list leaves the previous
        // nodes in place.
        self->AnimNodes = std::move(items);
        return true;
    };
    f.get = [](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (auto* self = dynamic_cast<const T*>(&c)) {
            for (const T::AnimItem& a : self->AnimNodes) {
                eng::RectTransform* n = a.Node.get();
                items.push_back(eng::LayoutValue::Record(
                    {{"Node", n ? eng::LayoutValue::String(n->GameObject().name()) : eng::LayoutValue{}},
                     {"Offset", WriteVector(a.Offset)},
                     {"BasePos", WriteVector(a.BasePos)}}));
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    f.copy = [](const eng::Component& from, eng::Component& to, const eng::CloneMap& map) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (!a || !b) {
            return;
        }
        b->AnimNodes.clear();
        // Node references go through the clone map, while the two vectors are copied as they are.
        for (const T::AnimItem& item : a->AnimNodes) {
            b->AnimNodes.push_back({CopyRef(item.Node, map), item.Offset, item.BasePos});
        }
    };
    return f;
}

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIShrinkAnim;
    table.Register<T>("UIShrinkAnim",
                      {AnimNodesField(),
                       Number<T>(
                           "ShrinkAnimTime", [](const T& t) { return t.ShrinkAnimTime; },
                           [](T& t, double v) { t.ShrinkAnimTime = static_cast<float>(v); }),
                       Number<T>(
                           "RevertAnimTime", [](const T& t) { return t.RevertAnimTime; },
                           [](T& t, double v) { t.RevertAnimTime = static_cast<float>(v); }),
                       Flag<T>(
                           "RealTime", [](const T& t) { return t.RealTime; }, [](T& t, bool v) { t.RealTime = v; })},
                      {{"SetState", [](eng::Component& c, const eng::LayoutValue& v) {
                            // Arguments of any other type are ignored.
                            if (v.type == eng::LayoutValue::Type::Bool) {
                                static_cast<T&>(c).SetState(v.flag);
                            }
                        }}});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIShrinkAnim::SetState(bool shrink) {
    const float dest = shrink ? 1.0f : 0.0f;
    // The target is only ever 0 or 1, so the exact comparison is reliable. Repeating the current
    // state leaves a running animation alone.
    if (dest == _destRatio) {
        return;
    }
    // Stored even when the component is inactive: `StartAnim` then does nothing, and `OnEnable`
    // finds the two ratios different and starts the task.
    _destRatio = dest;
    StopAnim();
    StartAnim();
}

void UIShrinkAnim::OnEnable() {
    // Exact comparison works because a finished animation sets the ratio to `_destRatio` itself,
    // not to a sum of steps.
    if (_curRatio != _destRatio) {
        StartAnim();
    }
}

void UIShrinkAnim::OnDisable() { StopAnim(); }

void UIShrinkAnim::StartAnim() {
    if (IsActiveAndEnabled()) {  // an inactive one starts when it is enabled again
        anim_ = StartRoutine(Animate());
    }
}

void UIShrinkAnim::StopAnim() {
    if (anim_) {
        StopRoutine(anim_);
        anim_ = {};
    }
}

void UIShrinkAnim::SetRatio(float r) {
    _curRatio = r;
    // Positions are recorded once, before the first move, and replace any `BasePos` from the
    // layout. Recording again later would take shifted positions as the base and add the offset
    // twice.
    if (!_inited) {
        _inited = true;
        for (AnimItem& item : AnimNodes) {
            if (eng::RectTransform* n = item.Node.get()) {
                item.BasePos = n->AnchoredPosition();
            }
        }
    }
    // Only the placement is clamped. With `BasePos` (10, 0), `Offset` (0, -100) and ratio 0.25 the
    // node stands at (10, -25).
    const float t = std::clamp(r, 0.0f, 1.0f);
    for (const AnimItem& item : AnimNodes) {
        if (eng::RectTransform* n = item.Node.get()) {
            n->SetAnchoredPosition(item.BasePos + item.Offset * t);
        }
    }
}

eng::Routine UIShrinkAnim::Animate() {
    for (;;) {
        const eng::Clock& clock = eng::Engine::Current()->GetClock();
        const auto dt = static_cast<float>(RealTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
        const float diff = _destRatio - _curRatio;
        // The direction picks the duration. For a frame of 0.1 s the default times give a step of
        // 0.1 when shrinking (1 s) and 0.2 when reverting (0.5 s).
        const float time = diff > 0 ? ShrinkAnimTime : RevertAnimTime;
        // A time of 0 or less would divide by zero: such an animation is over at once.
        const float step = time > 0 ? dt / time : INFINITY;
        // The last step lands on the target instead of passing it: with steps of 0.3 the ratio
        // runs 0.3, 0.6, 0.9, then 1. An infinite step always ends here.
        if (std::fabs(diff) <= step) {
            SetRatio(_destRatio);
            co_return;
        }
        SetRatio(diff > 0 ? _curRatio + step : _curRatio - step);
        co_await eng::NextFrame{};
    }
}

}  // namespace wendle
