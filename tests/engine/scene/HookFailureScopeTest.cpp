// Failure scopes: a throwing hook on the scope's tree is taken from the scene's log; others are logged as before.
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/HookFailureScope.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineHarness.h"

namespace eng::test {
namespace {

/// A component whose hooks throw when asked to.
class Thrower : public Component {
public:
    // Either callback may stay unset: calling an empty std::function throws
    // std::bad_function_call, so without the checks in Awake and OnEnable an unset one would count
    // as a failing hook.
    std::function<void()> onAwake;
    std::function<void()> onEnable;

protected:
    void Awake() override {
        if (onAwake) {
            onAwake();
        }
    }
    void OnEnable() override {
        if (onEnable) {
            onEnable();
        }
    }
};

TEST(HookFailureScopeTest, AScopeTakesTheFailuresOfItsTreeAndLeavesTheOthersToTheLog) {
    EngineHarness h;
    SceneObject* dialog = SceneObject::Create("Dialog");
    SceneObject* widget = SceneObject::Create("btnOk", dialog);
    SceneObject* other = SceneObject::Create("Other");
    // Both trees go inactive before they get their components. The callbacks are assigned only
    // after AddComponent has returned, so the hooks must not run until SetActive(true) inside the
    // scope.
    dialog->SetActive(false);
    other->SetActive(false);
    auto* own = dialog->AddComponent<Thrower>();
    own->onAwake = [] { throw std::runtime_error("awake broke"); };
    own->onEnable = [] { throw std::runtime_error("enable broke"); };
    // An int has no what() text, so this failure reaches the scope with its hook and object but
    // without a message to quote.
    widget->AddComponent<Thrower>()->onEnable = [] { throw 7; };  // no standard exception
    other->AddComponent<Thrower>()->onEnable = [] { throw std::runtime_error("other broke"); };

    LogCapture log;
    {
        HookFailureScope scope(*dialog);
        dialog->SetActive(true);
        other->SetActive(true);  // not under the scope's root: the scene logs it
        // The three are Dialog's Awake, Dialog's OnEnable and btnOk's OnEnable; btnOk has no
        // onAwake, so its Awake passes. A throwing Awake thus stops neither the same component's
        // OnEnable nor the waking of the child. The assertion also guards the indexing below.
        ASSERT_EQ(scope.Failures().size(), 3u);
        EXPECT_EQ(scope.Failures()[0].hook, "Awake");
        EXPECT_EQ(scope.Failures()[0].objectName, "Dialog");
        EXPECT_EQ(scope.Failures()[0].reason, "awake broke");
        EXPECT_EQ(scope.Failures()[1].hook, "OnEnable");
        EXPECT_EQ(scope.Failures()[1].reason, "enable broke");
        EXPECT_EQ(scope.Failures()[2].objectName, "btnOk");
        EXPECT_EQ(scope.Failures()[2].reason, "");
    }
    // The single logged exception is Other's, so none of the three the scope took was logged as
    // well.
    EXPECT_EQ(log.Count(LogType::Exception), 1u);
    EXPECT_TRUE(log.Contains("OnEnable of a component on 'Other' failed: other broke"));

    // Once the scope has ended the scene logs the tree's failures again.
    log.Clear();
    // Dialog is still active from the block above, so it has to go inactive before SetActive(true)
    // can run OnEnable again.
    dialog->SetActive(false);
    dialog->SetActive(true);
    EXPECT_TRUE(log.Contains("OnEnable of a component on 'Dialog' failed: enable broke"));
}

TEST(HookFailureScopeTest, TheInnermostScopeHoldingTheObjectTakesItAndAGoneRootTakesNothing) {
    EngineHarness h;
    SceneObject* outer = SceneObject::Create("Outer");
    SceneObject* inner = SceneObject::Create("Inner");
    outer->SetActive(false);
    inner->SetActive(false);
    outer->AddComponent<Thrower>()->onEnable = [] { throw std::runtime_error("outer broke"); };
    inner->AddComponent<Thrower>()->onEnable = [] { throw std::runtime_error("inner broke"); };

    LogCapture log;
    HookFailureScope outerScope(*outer);
    {
        // Declared in its own block, the inner scope ends before the outer one, so the two nest
        // properly.
        HookFailureScope innerScope(*inner);
        inner->SetActive(true);
        outer->SetActive(true);  // the inner scope does not hold it: the outer one takes it
        ASSERT_EQ(innerScope.Failures().size(), 1u);
        EXPECT_EQ(innerScope.Failures()[0].reason, "inner broke");
    }
    ASSERT_EQ(outerScope.Failures().size(), 1u);
    EXPECT_EQ(outerScope.Failures()[0].reason, "outer broke");
    EXPECT_EQ(log.Count(LogType::Exception), 0u);

    SceneObject* gone = SceneObject::Create("Gone");
    HookFailureScope goneScope(*gone);
    DestroyImmediate(gone);
    // Late is created while goneScope and outerScope are both still open. It lies under neither
    // root, so its failure must reach the log, and a scope whose root was destroyed must not
    // mistake a newer object for that root.
    SceneObject* late = SceneObject::Create("Late");
    late->SetActive(false);
    late->AddComponent<Thrower>()->onEnable = [] { throw std::runtime_error("late broke"); };
    late->SetActive(true);
    EXPECT_TRUE(log.Contains("OnEnable of a component on 'Late' failed: late broke"));
    EXPECT_TRUE(goneScope.Failures().empty());
}

}  // namespace
}  // namespace eng::test
