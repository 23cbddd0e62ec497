// Layout passes over a subtree.
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/UiInterfaces.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

template <class I>
bool HasEnabled(const SceneObject& o) {
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (c && c->IsActiveAndEnabled() && dynamic_cast<I*>(c)) {
            return true;
        }
    }
    return false;
}

RectTransform* AsRect(Transform* t) { return dynamic_cast<RectTransform*>(t); }

template <class F>
void Calculate(RectTransform* rt, F&& action) {
    if (!rt || !rt->GameObject().ActiveInHierarchy()) {
        return;
    }
    SceneObject& o = rt->GameObject();
    // A subtree without elements or groups has no layout of its own to compute.
    if (!HasEnabled<ILayoutElement>(o) && !HasEnabled<ILayoutGroup>(o)) {
        return;
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        Calculate(AsRect(&o.GetChild(i)->transform()), action);
    }
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (auto* e = dynamic_cast<ILayoutElement*>(c); e && c->IsActiveAndEnabled()) {
            action(*e);
        }
    }
}

template <class F>
void Control(RectTransform* rt, F&& action) {
    if (!rt || !rt->GameObject().ActiveInHierarchy()) {
        return;
    }
    SceneObject& o = rt->GameObject();
    if (!HasEnabled<ILayoutController>(o)) {
        return;
    }
    for (int selfFirst = 1; selfFirst >= 0; --selfFirst) {
        for (size_t i = 0; i < o.ComponentCount(); ++i) {
            Component* c = o.ComponentAt(i);
            auto* ctl = dynamic_cast<ILayoutController*>(c);
            if (ctl && c->IsActiveAndEnabled() &&
                (dynamic_cast<ILayoutSelfController*>(c) != nullptr) == (selfFirst == 1)) {
                action(*ctl);
            }
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        Control(AsRect(&o.GetChild(i)->transform()), action);
    }
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rt) {
    if (!rt || !rt->IsAlive()) {
        return;
    }
    UiSystem* ui = UiSystem::Existing();
    if (!ui || ui->RebuildingLayout()) {
        return;
    }
    RectTransform* root = rt;
    for (;;) {
        SceneObject* p = root->GameObject().parent();
        RectTransform* prt = p ? AsRect(&p->transform()) : nullptr;
        if (!prt || !HasEnabled<ILayoutGroup>(*p)) {
            break;
        }
        root = prt;
    }
    if (root == rt && !HasEnabled<ILayoutController>(rt->GameObject())) {
        return;  // not under a group and not a controller: nothing lays it out
    }
    ui->MarkLayoutDirty(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
    if (!rt || !rt->IsAlive()) {
        return;
    }
    UiSystem* ui = UiSystem::Current();
    const bool was = ui && ui->RebuildingLayout();
    if (ui) {
        ui->SetRebuildingLayout(true);
    }
    Calculate(rt, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(rt, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(rt, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(rt, [](ILayoutController& c) { c.SetLayoutVertical(); });
    if (ui) {
        ui->SetRebuildingLayout(was);
    }
}

}  // namespace eng
