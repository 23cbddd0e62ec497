// Layout passes over a subtree.
#include "engine/ui/LayoutRebuilder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/GlobalState.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiInterfaces.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

// What a component's class is to the layout passes. A class never changes what it is, so each class is asked once,
// by the identity of its type record, instead of by casts on every mark: a widget shown again marks its graphics
// for a layout rebuild, and the casts were most of that mark's cost.
enum LayoutRole : uint8_t {
    kElement = 1,     // ILayoutElement
    kGroup = 2,       // ILayoutGroup
    kController = 4,  // ILayoutController
};

uint8_t AskRoles(const Component& c) {
    return static_cast<uint8_t>((dynamic_cast<const ILayoutElement*>(&c) ? kElement : 0) |
                                (dynamic_cast<const ILayoutGroup*>(&c) ? kGroup : 0) |
                                (dynamic_cast<const ILayoutController*>(&c) ? kController : 0));
}

// The answers so far, in a table of fixed size (open addressing by the type record's address), so that a class
// met for the first time in the middle of a show allocates nothing. Far more slots than a program has component
// classes; when it is full a class is asked by casts every time.
struct LayoutRoleCache {
    static constexpr size_t kSlots = 1024;  // a power of two
    std::array<const std::type_info*, kSlots> types{};
    std::array<uint8_t, kSlots> roles{};
};

uint8_t RolesOf(const Component& c) {
    const std::type_info* type = &typeid(c);
    LayoutRoleCache& cache = Global<LayoutRoleCache>();
    size_t at = (reinterpret_cast<uintptr_t>(type) >> 4) & (LayoutRoleCache::kSlots - 1);
    for (size_t probe = 0; probe < LayoutRoleCache::kSlots; ++probe) {
        if (cache.types[at] == type) {
            return cache.roles[at];
        }
        if (!cache.types[at]) {
            cache.types[at] = type;
            cache.roles[at] = AskRoles(c);
            return cache.roles[at];
        }
        at = (at + 1) & (LayoutRoleCache::kSlots - 1);
    }
    return AskRoles(c);
}

/// Whether an active and enabled component of `o` has `role`.
bool HasEnabled(const SceneObject& o, LayoutRole role) {
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (c && c->IsActiveAndEnabled() && (RolesOf(*c) & role) != 0) {
            return true;
        }
    }
    return false;
}

// By the kind bit a rect transform sets, not by a cast: every mark walks the parents through this.
RectTransform* AsRect(Transform* t) {
    return t && t->HasKind(Component::kKindRectTransform) ? static_cast<RectTransform*>(t) : nullptr;
}

template <class F>
void Calculate(RectTransform* rt, F&& action) {
    if (!rt || !rt->GameObject().ActiveInHierarchy()) {
        return;
    }
    SceneObject& o = rt->GameObject();
    // A subtree without elements or groups has no layout of its own to compute.
    if (!HasEnabled(o, kElement) && !HasEnabled(o, kGroup)) {
        return;
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        Calculate(AsRect(&o.GetChild(i)->transform()), action);
    }
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (auto* e = LayoutRebuilder::AsLayoutElement(c); e && c->IsActiveAndEnabled()) {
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
    if (!HasEnabled(o, kController)) {
        return;
    }
    for (int selfFirst = 1; selfFirst >= 0; --selfFirst) {
        for (size_t i = 0; i < o.ComponentCount(); ++i) {
            Component* c = o.ComponentAt(i);
            auto* ctl = c && (RolesOf(*c) & kController) != 0 ? dynamic_cast<ILayoutController*>(c) : nullptr;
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

ILayoutElement* LayoutRebuilder::AsLayoutElement(Component* c) {
    return c && (RolesOf(*c) & kElement) != 0 ? dynamic_cast<ILayoutElement*>(c) : nullptr;
}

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
        if (!prt || !HasEnabled(*p, kGroup)) {
            break;
        }
        root = prt;
    }
    if (root == rt && !HasEnabled(rt->GameObject(), kController)) {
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
