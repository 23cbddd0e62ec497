// The UI behaviour base: one initialisation whatever comes first, cloning and click binding.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/ClickEventExtension.h"
#include "ui/common/widgets/UIBehaviourBase.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

/// Counts its initialisations.
class CountingBehaviour : public UIBehaviourBase {
public:
    // Anything other than 1 after set-up means that the base ran Initialize too often or not at
    // all.
    int inits = 0;

protected:
    void Initialize() override { ++inits; }
};

/// Another type, for the exact-type look-up of a clone.
class OtherBehaviour : public CountingBehaviour {};

/// Destroys itself on its set-up when told to by its (copied) field.
class FragileBehaviour : public UIBehaviourBase {
public:
    // Registered as a layout field below, which lets a clone take the value over from its source.
    bool fragile = false;
    int inits = 0;

protected:
    // Counts before the possible destruction, because the object must not be touched once it has
    // destroyed itself.
    void Initialize() override {
        ++inits;
        if (fragile) {
            eng::DestroyImmediate(this);
        }
    }
};

// Gives the type a name and describes its one flag by a getter and a setter. The inits counter is
// left out, so it is no layout field.
void RegisterFragile(eng::UiTypeTable& table) {
    table.Register<FragileBehaviour>("TestFragileBehaviour",
                                     {eng::fields::Flag<FragileBehaviour>(
                                         "fragile", [](const FragileBehaviour& f) { return f.fragile; },
                                         [](FragileBehaviour& f, bool v) { f.fragile = v; })});
}

class UIBehaviourBaseTest : public test::WidgetTest {
protected:
    void SetUp() override {
        // goItem and btnGo become children of the root, which also carries the UILink that GeRoot
        // is later asked for.
        root = Build(Layout("Dlg", std::vector<std::string>{"goItem", "btnGo"}));
        ASSERT_TRUE(root);
    }
    eng::SceneObject* root = nullptr;
};

TEST_F(UIBehaviourBaseTest, InitializeRunsOnceWhicheverStepComesFirst) {
    // On creation.
    auto* awake = root->FindChild("goItem")->AddComponent<CountingBehaviour>();
    // The object is active, so adding the component initialises it at once; the explicit call that
    // follows must find it done.
    EXPECT_EQ(awake->inits, 1);
    awake->DoInitIfDont();
    EXPECT_EQ(awake->inits, 1);

    // Forced before the object was ever active, then activated.
    eng::SceneObject* hidden = eng::SceneObject::Create("goHidden", root);
    hidden->SetActive(false);
    auto* early = hidden->AddComponent<CountingBehaviour>();
    // On an inactive object, adding the component alone does not initialise it.
    EXPECT_EQ(early->inits, 0);
    early->DoInitIfDont();
    EXPECT_EQ(early->inits, 1);
    hidden->SetActive(true);
    // A frame is run as well as the activation, so later life-cycle steps also get their chance to
    // initialise a second time.
    h.Frame();
    EXPECT_EQ(early->inits, 1);

    // Through the static AddComponent on an inactive object.
    eng::SceneObject* other = eng::SceneObject::Create("goOther", root);
    other->SetActive(false);
    // Unlike the member call on the hidden object, the static helper returns a component that is
    // already initialised, even though its object is inactive.
    auto* added = UIBehaviourBase::AddComponent<CountingBehaviour>(other);
    ASSERT_TRUE(added);
    EXPECT_TRUE(added->IsInitialized());
    EXPECT_EQ(added->inits, 1);
    other->SetActive(true);
    EXPECT_EQ(added->inits, 1);
    // A null object yields null, not a failure.
    EXPECT_EQ(UIBehaviourBase::AddComponent<CountingBehaviour>(nullptr), nullptr);

    // The search begins at the component's own object and goes on to its ancestors:
    // CountingBehaviour is found right here, UILink on the root.
    EXPECT_EQ(added->GeRoot<CountingBehaviour>(), added);
    EXPECT_EQ(added->GeRoot<UILink>(), root->GetComponent<UILink>());
    // A CountingBehaviour does not count as the derived OtherBehaviour, and no ancestor has one
    // either, so the search ends with null.
    EXPECT_EQ(added->GeRoot<OtherBehaviour>(), nullptr);
}

TEST_F(UIBehaviourBaseTest, ACloneIsAnActiveSiblingAtTheOriginInitialisedOnce) {
    eng::SceneObject* item = root->FindChild("goItem");
    // Position, scale and rotation are all moved off their defaults, so the checks on the clone
    // can tell a reset from a plain copy.
    item->transform().SetLocalPosition({5, 5, 0});
    item->transform().SetLocalScale({2, 2, 2});
    item->transform().SetLocalEulerAngles({0, 0, 30});
    root->SetLayer(5);
    // Switched off before the clone is made: the clone must come out active all the same.
    item->SetActive(false);
    auto* source = item->AddComponent<OtherBehaviour>();
    source->DoInitIfDont();

    // The cast succeeds only if the clone carries the derived type; a component of the base class
    // alone would give null.
    auto* copy = dynamic_cast<OtherBehaviour*>(source->Clone());
    ASSERT_TRUE(copy);
    eng::SceneObject& o = copy->GameObject();
    EXPECT_NE(&o, item);
    EXPECT_EQ(o.name(), "goItem");
    EXPECT_EQ(o.parent(), root);
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_EQ(o.layer(), 5);
    EXPECT_EQ(o.transform().LocalPosition(), (eng::Vector3{0, 0, 0}));
    EXPECT_EQ(o.transform().localScale(), (eng::Vector3{1, 1, 1}));
    EXPECT_EQ(o.transform().LocalRotation(), eng::Quaternion::Identity());
    // One, not two: the source's count does not carry over into a second run, and waking plus any
    // explicit set-up still initialise the clone once.
    EXPECT_EQ(copy->inits, 1);
    EXPECT_TRUE(copy->IsInitialized());
    EXPECT_EQ(source->inits, 1);

    // Without a parent there is no clone.
    eng::SceneObject* top = eng::SceneObject::Create("Top");
    // This object has no parent, so there is nowhere to place a sibling.
    auto* lone = top->AddComponent<CountingBehaviour>();
    EXPECT_EQ(lone->Clone(), nullptr);
}

TEST_F(UIBehaviourBaseTest, ACloneThatLostItsComponentGetsOneAgainWhenLayoutsKnowTheType) {
    // The type has to be registered before cloning, since that is how Clone can carry the flag
    // over and put a missing component back.
    eng::UiTypeTable::Ship(&RegisterFragile);
    auto* source = root->FindChild("goItem")->AddComponent<FragileBehaviour>();
    // Set after the source has initialised, so the source itself survives; only copies meet the
    // flag during their set-up.
    source->fragile = true;  // from now on copies destroy themselves as they wake
    auto* copy = dynamic_cast<FragileBehaviour*>(source->Clone());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->IsAlive());
    // False shows that this is a newly added component with default fields; the copied one had the
    // flag set and destroyed itself.
    EXPECT_FALSE(copy->fragile);
    EXPECT_EQ(copy->inits, 1);
    EXPECT_EQ(copy->GameObject().name(), "goItem");
}

TEST_F(UIBehaviourBaseTest, ClicksBindThroughTheRegistry) {
    auto* item = root->FindChild("goItem")->AddComponent<CountingBehaviour>();
    int clicks = 0;
    // One named handler is used throughout because removal has to match the delegate that was
    // added; two separately written lambdas would not be equal.
    const UIBehaviourBase::ClickHandler handler = [&clicks] { ++clicks; };  // copies of one delegate are equal
    item->RemoveClickEvent(handler);                                        // no button: nothing
    item->AddClickEvent(handler);
    // goItem had no button of its own; AddClickEvent put this one there.
    auto* button = root->FindChild("goItem")->GetComponent<eng::Button>();
    ASSERT_TRUE(button);
    button->Press();
    EXPECT_EQ(clicks, 1);
    item->RemoveClickEvent(handler);
    // The button is still there after the removal, but the press must reach nothing, so the count
    // stays at 1.
    button->Press();
    EXPECT_EQ(clicks, 1);

    // From here on bindings are also recorded per button, and the record must follow both the
    // adding and the removal.
    ClickEventExtension::SetOpenClickHook(true);
    item->AddClickEvent(handler);
    ASSERT_TRUE(ClickEventExtension::Record(button));
    button->Press();
    EXPECT_EQ(clicks, 2);
    item->RemoveClickEvent(handler);
    // The record itself outlives the removal; only its count falls back to 0.
    EXPECT_EQ(ClickEventExtension::Record(button)->count(), 0);
}

}  // namespace
}  // namespace wendle
