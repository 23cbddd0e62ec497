// Sending an event to a chosen object's handlers, or to the nearest handler up the tree.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/scene/SceneObject.h"

namespace eng {

/// Dispatch helpers. A handler may destroy its own object (or others) while it runs: every
/// component is checked for life just before its call, and a destroyed object gets no more.
struct ExecuteEvents {
    /// Calls `fn(handler)` on every active and enabled component of `target` implementing `H`;
    /// true when there was at least one.
    template <class H, class F>
    static bool Execute(SceneObject* target, F&& fn) {
        if (!target || !target->IsAlive()) {
            return false;
        }
        auto& list = Scratch();
        const size_t base = list.size();  // nested dispatch shares the scratch list
        Collect<H>(*target, list);
        const size_t end = list.size();
        bool any = false;
        for (size_t i = base; i < end; ++i) {
            Component* c = list[i];
            if (!c->IsAlive() || !c->IsActiveAndEnabled()) {
                continue;
            }
            if (auto* h = dynamic_cast<H*>(c)) {
                any = true;
                fn(*h);
            }
        }
        list.resize(base);
        return any;
    }

    /// True when `target` has an active and enabled component implementing `H`.
    template <class H>
    [[nodiscard]] static bool CanHandle(const SceneObject* target) {
        if (!target || !target->IsAlive()) {
            return false;
        }
        for (size_t i = 0; i < target->ComponentCount(); ++i) {
            Component* c = target->ComponentAt(i);
            if (c && c->IsActiveAndEnabled() && dynamic_cast<H*>(c)) {
                return true;
            }
        }
        return false;
    }

    /// The nearest object from `start` up its parents that can handle `H`, or null.
    template <class H>
    [[nodiscard]] static SceneObject* GetEventHandler(SceneObject* start) {
        for (SceneObject* o = start; o; o = o->parent()) {
            if (CanHandle<H>(o)) {
                return o;
            }
        }
        return nullptr;
    }

    /// Sends to the nearest handler up the tree from `start`; returns the object that took it.
    template <class H, class F>
    static SceneObject* ExecuteHierarchy(SceneObject* start, F&& fn) {
        SceneObject* target = GetEventHandler<H>(start);
        if (target) {
            Execute<H>(target, fn);
        }
        return target;
    }

private:
    template <class H>
    static void Collect(const SceneObject& target, std::vector<Component*>& out) {
        for (size_t i = 0; i < target.ComponentCount(); ++i) {
            Component* c = target.ComponentAt(i);
            if (c && dynamic_cast<H*>(c)) {
                out.push_back(c);
            }
        }
    }
    /// One list reused by every dispatch, so dispatch allocates nothing once it has grown.
    static std::vector<Component*>& Scratch();
};

}  // namespace eng
