// The scopes that take over failing component hooks from the scene's log.
#include "engine/scene/HookFailureScope.h"

#include "engine/core/GlobalState.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace eng {
namespace {

/// The innermost open scope, null when none is open.
struct OpenScopes {
    HookFailureScope* innermost = nullptr;
};

bool Holds(const SceneObject& root, const SceneObject* o) {
    for (; o; o = o->parent()) {
        if (o == &root) {
            return true;
        }
    }
    return false;
}

}  // namespace

HookFailureScope::HookFailureScope(const SceneObject& root) : root_(&root) {
    OpenScopes& open = Global<OpenScopes>();
    outer_ = open.innermost;
    open.innermost = this;
}

HookFailureScope::~HookFailureScope() {
    OpenScopes& open = Global<OpenScopes>();
    if (open.innermost == this) {
        open.innermost = outer_;
    }
}

bool HookFailureScope::Offer(const Component& c, std::string_view hook, std::string_view reason) {
    if (!HasGlobal<OpenScopes>()) {
        return false;  // no scope was ever opened: the usual case, which makes nothing
    }
    const SceneObject* o = &c.GameObject();
    for (HookFailureScope* s = Global<OpenScopes>().innermost; s; s = s->outer_) {
        if (const SceneObject* root = s->root_.get(); root && Holds(*root, o)) {
            s->failures_.push_back(HookFailure{std::string(hook), o->name(), std::string(reason)});
            return true;
        }
    }
    return false;
}

}  // namespace eng
