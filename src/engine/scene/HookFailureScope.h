// A scope that takes over the failures of component hooks on one object tree from the scene's log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Life.h"

namespace eng {

class Component;
class SceneObject;

/// One hook that threw while a scope was open.
struct HookFailure {
    std::string hook;        ///< "Awake", "OnEnable", ...
    std::string objectName;  ///< the name of the object whose component threw
    std::string reason;      ///< the exception's text; empty for an exception of no standard type
};

/// While it lives, a component hook (Awake, OnEnable, OnDisable, ...) that throws on `root` or on an object below it
/// is recorded here instead of being logged by the scene, so the code that made the hook run answers for the failure
/// once (a dialog manager closes the dialog whose opening failed). Failures of other objects are logged as before.
/// Scopes nest: the innermost one whose tree holds the object takes the failure. Main thread only; a scope lives on
/// the stack of the call that runs the hooks.
class HookFailureScope {
public:
    explicit HookFailureScope(const SceneObject& root);
    ~HookFailureScope();
    HookFailureScope(const HookFailureScope&) = delete;
    HookFailureScope& operator=(const HookFailureScope&) = delete;

    /// The failures taken so far, oldest first.
    [[nodiscard]] const std::vector<HookFailure>& Failures() const { return failures_; }

    /// Offers the failure of `hook` on `c` (with the exception's text) to the open scopes; false when none takes it,
    /// so the caller logs it. Called by the scene from within its handler.
    static bool Offer(const Component& c, std::string_view hook, std::string_view reason);

private:
    Ref<const SceneObject> root_;        ///< the tree whose failures this scope takes
    std::vector<HookFailure> failures_;  ///< what was taken
    HookFailureScope* outer_ = nullptr;  ///< the scope that was innermost before this one
};

}  // namespace eng
