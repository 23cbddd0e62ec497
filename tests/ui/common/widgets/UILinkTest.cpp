// The name list of layouts: the name table, look-ups, click binding and the layout fields.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/common/widgets/ButtonClickScale.h"
#include "ui/common/widgets/UILink.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

// Start of the logged line; the tests append the requested name. The text has to match the logged
// one exactly, or the checks for its absence would pass without proving anything.
const char* const kNotFound = "出错啦!!AddClickEvent Failed.Cannot find the gameobject named: ";
const char* const kNoHandler = "出错啦!!AddClickEvent Failed.回调空的 named: ";

class UILinkTest : public test::WidgetTest {
protected:
    /// Builds a dialog of `names` and returns its link.
    UILink* Dialog(const std::vector<std::string>& names) {
        root = Build(Layout("Dlg", names));
        // Null when the build failed, so callers assert the link before they use it or Child().
        return root ? root->GetComponent<UILink>() : nullptr;
    }
    // Looks the child up in the scene and not through the link, which gives the tests an
    // independent answer to compare with.
    eng::SceneObject* Child(const char* name) const { return root->FindChild(name); }

    eng::SceneObject* root = nullptr;
    // Handlers capture the fixture and append here. Tests clear it between steps so that each
    // check sees just the latest clicks.
    std::vector<std::string> calls;  // what the handlers saw, in order
};

TEST_F(UILinkTest, ASynthesisedLayoutFindsEveryNameOfItsTable) {
    const auto widgets =
        eng::WidgetTable({"btnClose", "txtTitle", "imgIcon", "goContainer", "toggleSound", "inputName"});
    root = Build(Layout("Dlg", widgets));
    ASSERT_TRUE(root);
    EXPECT_TRUE(eng::CheckLayout(*root, widgets).empty());
    auto* link = root->GetComponent<UILink>();
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->IsInitialized());
    for (const auto& w : widgets) {
        // The same object must come from the link's table and from a search of the scene.
        EXPECT_EQ(link->Get(w.name), root->FindChild(w.name)) << w.name;
    }
    EXPECT_EQ(link->Get<eng::Text>("txtTitle"), Child("txtTitle")->GetComponent<eng::Text>());
    EXPECT_EQ(link->Get<eng::Toggle>("toggleSound"), Child("toggleSound")->GetComponent<eng::Toggle>());
    EXPECT_EQ(link->Get("txtMissing"), nullptr);
    EXPECT_EQ(link->Get<eng::Text>("txtMissing"), nullptr);
    // Cast to the base class first, so that the two pointers are compared as the same type.
    EXPECT_EQ(static_cast<eng::Transform*>(link->rectTransform()), &root->transform());
}

TEST_F(UILinkTest, TheTableTakesTheLaterDuplicateOwnNamesForEmptyOnesAndSkipsRecordsWithoutObjects) {
    eng::LayoutNode tree = Layout("Dlg", std::vector<std::string>{"btnA", "btnB", "txtC", "imgD"});
    eng::LayoutValue* list = LinkList(tree);
    // In each record member 0 is the name and member 1 the object; the edits below change the
    // layout before anything is built from it.
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items.size(), 4u);
    list->items[1].members[0].second = eng::LayoutValue::String("btnA");  // btnB's record says btnA
    list->items[2].members[0].second = eng::LayoutValue::String("");      // txtC's record has no name
    list->items[3].members[1].second = eng::LayoutValue{};                // imgD's record has no object
    // The name is set again so that the missing object is the one thing wrong with this record.
    list->items[3].members[0].second = eng::LayoutValue::String("imgD");
    root = Build(tree);
    ASSERT_TRUE(root);
    auto* link = root->GetComponent<UILink>();
    ASSERT_EQ(link->links.size(), 4u);
    // The record keeps the object it was given; only its name was changed.
    EXPECT_EQ(link->links[1].gamobject.get(), Child("btnB"));

    // Both records now claim btnA, and the second, holding btnB's object, replaces the first. The
    // name btnB is then in no record, so it finds nothing although such an object exists.
    EXPECT_EQ(link->Get("btnA"), Child("btnB"));
    EXPECT_EQ(link->Get("btnB"), nullptr);
    // With an empty name the record is entered under its object's own name, txtC.
    EXPECT_EQ(link->Get("txtC"), Child("txtC"));
    EXPECT_EQ(link->Get("imgD"), nullptr);

    // A destroyed object counts as absent for every caller.
    SetDebugMode(true);
    eng::test::LogCapture log;
    // The table still has an entry for btnA, but its object is now gone. The look-up does not fall
    // back to the first record, whose object is alive.
    eng::DestroyImmediate(Child("btnB"));
    EXPECT_EQ(link->Get("btnA"), nullptr);
    EXPECT_EQ(link->Get<eng::Button>("btnA"), nullptr);
    link->AddClickEvent("btnA", [this] { calls.push_back("a"); });
    EXPECT_TRUE(log.Contains(std::string(kNotFound) + "btnA"));
    // The name resolves here, so the complaint is about the empty handler.
    link->AddClickEvent("txtC", nullptr);
    EXPECT_TRUE(log.Contains(std::string(kNoHandler) + "txtC"));
    EXPECT_EQ(Child("txtC")->GetComponent<eng::Button>(), nullptr);  // nothing added without a handler
    // The not-found check comes first.
    log.Clear();
    link->AddClickEvent("nothing", nullptr);
    EXPECT_TRUE(log.Contains(std::string(kNotFound) + "nothing"));
    EXPECT_FALSE(log.Contains(kNoHandler));
}

TEST_F(UILinkTest, ErrorLinesNeedTheDebugSwitchAndAnEmptyListFindsNothing) {
    eng::LayoutNode tree = Layout("Dlg", std::vector<std::string>{"btnA"});
    // The child btnA is still built; it is just no longer listed.
    LinkList(tree)->items.clear();
    root = Build(tree);
    ASSERT_TRUE(root);
    auto* link = root->GetComponent<UILink>();
    EXPECT_EQ(link->Get("btnA"), nullptr);
    // An empty list still counts as initialised.
    EXPECT_TRUE(link->IsInited());

    SetDebugMode(false);
    {
        // The capture lives in its own block so that it ends before the next one starts.
        eng::test::LogCapture log;
        link->AddClickEvent("btnA", [this] { calls.push_back("a"); });
        EXPECT_FALSE(log.Contains(kNotFound));
    }
    SetDebugMode(true);
    eng::test::LogCapture log;
    link->AddClickEvent("btnA", [this] { calls.push_back("a"); });
    EXPECT_TRUE(log.Contains(std::string(kNotFound) + "btnA"));
    // The name is unknown to the link, so these calls must do nothing, even though the scene does
    // have a btnA that could be hidden or disabled.
    link->SetVisible("btnA", false);
    link->SetButtonEnable("btnA", false);
    EXPECT_TRUE(Child("btnA")->ActiveSelf());
    EXPECT_TRUE(Child("btnA")->GetComponent<eng::Button>()->interactable());
}

TEST_F(UILinkTest, TheTableIsBuiltOnceAndCanBeForcedBeforeActivation) {
    eng::LayoutNode tree = Layout("Dlg", std::vector<std::string>{"btnA", "btnB"});
    tree.active = false;
    root = Build(tree);
    ASSERT_TRUE(root);
    root->SetActive(false);
    auto* link = root->GetComponent<UILink>();
    // Built inactive, the link has not woken and has no table yet.
    EXPECT_FALSE(link->IsInitialized());
    // Builds the table while the dialog is still inactive; activation must not build it again.
    link->DoInitIfDont();
    EXPECT_TRUE(link->IsInitialized());
    EXPECT_EQ(link->Get("btnA"), Child("btnA"));
    // Later changes of the list are not seen.
    link->links.push_back({"late", Child("btnB")});
    root->SetActive(true);
    // Had activation rebuilt the table, the record pushed above would be found under this name.
    EXPECT_EQ(link->Get("late"), nullptr);
}

TEST_F(UILinkTest, ClickBindingChoosesTheEventByWhatTheObjectCarries) {
    // Three cases: a normal button, a button made non-interactable below, and an image with no
    // button.
    UILink* link = Dialog({"btnPlain", "btnStiff", "imgBare"});
    ASSERT_TRUE(link);
    // Must happen before the binding: AddClickEvent looks at this flag when called to decide which
    // event gets the handler.
    Child("btnStiff")->GetComponent<eng::Button>()->SetInteractable(false);
    h.Frame();

    // No button: one is added, interactable, and clicked as usual.
    link->AddClickEvent("imgBare", [this] { calls.push_back("bare"); });
    auto* added = Child("imgBare")->GetComponent<eng::Button>();
    ASSERT_TRUE(added);
    EXPECT_TRUE(added->interactable());
    EXPECT_TRUE(ui.Click("imgBare"));
    EXPECT_EQ(calls, (std::vector<std::string>{"bare"}));

    // Two bindings run in binding order.
    link->AddClickEvent("btnPlain", [this] { calls.push_back("p1"); });
    link->AddClickEvent("btnPlain", [this] { calls.push_back("p2"); });
    calls.clear();
    EXPECT_TRUE(ui.Click("btnPlain"));
    EXPECT_EQ(calls, (std::vector<std::string>{"p1", "p2"}));
    // With both flags set the new handler replaces those bound before: p1 and p2 are gone and one
    // click gives p3 alone.
    link->AddClickEvent(
        "btnPlain", [this] { calls.push_back("p3"); }, true, true);
    calls.clear();
    EXPECT_TRUE(ui.Click("btnPlain"));
    EXPECT_EQ(calls, (std::vector<std::string>{"p3"}));

    // Not interactable: a click-scale component clicks, after the release animation.
    link->AddClickEvent("btnStiff", [this] { calls.push_back("s1"); });
    link->AddClickEvent("btnStiff", [this] { calls.push_back("s2"); });
    auto* scale = Child("btnStiff")->GetComponent<ButtonClickScale>();
    ASSERT_TRUE(scale);
    // Neither handler went to the button's own event; both sit on the click-scale component.
    EXPECT_EQ(Child("btnStiff")->GetComponent<eng::Button>()->onClick.ListenerCount(), 0u);
    calls.clear();
    EXPECT_TRUE(ui.Click("btnStiff"));
    // The click is taken at once, but the handlers wait for the release animation. They have not
    // run after 0.1 s and have by 0.2 s, in binding order.
    EXPECT_TRUE(calls.empty());
    h.RunFor(0.1);
    EXPECT_TRUE(calls.empty());
    h.RunFor(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"s1", "s2"}));
    // The replacing form works on the click-scale event too: s1 and s2 are dropped, and s3 runs
    // after the same wait.
    link->AddClickEvent(
        "btnStiff", [this] { calls.push_back("s3"); }, true, true);
    calls.clear();
    EXPECT_TRUE(ui.Click("btnStiff"));
    h.RunFor(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"s3"}));
}

TEST_F(UILinkTest, ButtonEnableDoesNotStopAClickScaleButton) {
    UILink* link = Dialog({"btnStiff", "imgBare"});
    ASSERT_TRUE(link);
    // Sends the next binding to the click-scale component, which does not depend on the button's
    // interactable flag.
    Child("btnStiff")->GetComponent<eng::Button>()->SetInteractable(false);
    link->AddClickEvent("btnStiff", [this] { calls.push_back("scale"); });
    h.Frame();
    link->SetButtonEnable("btnStiff", false);
    EXPECT_TRUE(ui.Click("btnStiff"));
    h.RunFor(0.2);
    // The handler still runs with the button disabled, so SetButtonEnable cannot be used to block
    // a name bound this way.
    EXPECT_EQ(calls, (std::vector<std::string>{"scale"}));

    // Interactable again: a later binding goes to the button, the earlier one stays.
    link->SetButtonEnable("btnStiff", true);
    link->AddClickEvent("btnStiff", [this] { calls.push_back("button"); });
    calls.clear();
    EXPECT_TRUE(ui.Click("btnStiff"));
    // One click now feeds two events: the button's handler runs immediately, the click-scale one
    // follows after its animation. That is why the order is button, then scale.
    EXPECT_EQ(calls, (std::vector<std::string>{"button"}));
    h.RunFor(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"button", "scale"}));

    // A name without a button gets one, set as asked.
    link->SetButtonEnable("imgBare", false);
    // The call both creates the button and applies the flag, so the new button starts out
    // disabled.
    ASSERT_TRUE(Child("imgBare")->GetComponent<eng::Button>());
    EXPECT_FALSE(Child("imgBare")->GetComponent<eng::Button>()->interactable());
}

TEST_F(UILinkTest, ComponentLookUpAddsAMissingComponentUnboundAndBindsOnTheNextCall) {
    UILink* link = Dialog({"imgBare", "btnOk"});
    ASSERT_TRUE(link);
    h.Frame();
    // The image has no button, so this call adds and returns one, but the handler passed with it
    // is not bound.
    auto* first = link->Get<eng::Button>("imgBare", [this] { calls.push_back("first"); });
    ASSERT_TRUE(first);
    EXPECT_EQ(first, Child("imgBare")->GetComponent<eng::Button>());
    EXPECT_TRUE(ui.Click("imgBare"));
    // The click lands on the new button and still finds no handler.
    EXPECT_TRUE(calls.empty());
    // The button exists now, so the same call returns it and binds. Only "second" is heard
    // afterwards, which shows that "first" was dropped and not kept for later.
    EXPECT_EQ(link->Get<eng::Button>("imgBare", [this] { calls.push_back("second"); }), first);
    EXPECT_TRUE(ui.Click("imgBare"));
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));

    // Get with a handler binds it without the component step.
    calls.clear();
    // The button is already there, so a single call both returns the object and binds the handler.
    EXPECT_EQ(link->Get("btnOk", [this] { calls.push_back("ok"); }), Child("btnOk"));
    EXPECT_TRUE(ui.Click("btnOk"));
    EXPECT_EQ(calls, (std::vector<std::string>{"ok"}));
}

TEST_F(UILinkTest, RepeatedLookUpsNeverHandOutAGoneComponentOrOneOfAnotherType) {
    UILink* link = Dialog({"btnOk"});
    ASSERT_TRUE(link);
    eng::SceneObject* ok = Child("btnOk");
    auto* button = link->Get<eng::Button>("btnOk");
    ASSERT_EQ(button, ok->GetComponent<eng::Button>());
    // Asking twice for one type must give the same component.
    EXPECT_EQ(link->Get<eng::Button>("btnOk"), button);
    // One name is asked for under a second type and then the first again; an answer remembered for
    // the name alone would hand back the wrong type.
    EXPECT_EQ(link->Get<eng::Graphic>("btnOk"), ok->GetComponent<eng::Image>());  // the first graphic
    EXPECT_EQ(link->Get<eng::Button>("btnOk"), button);
    // Destroys just the component while its object and table entry remain.
    eng::DestroyImmediate(button);
    auto* fresh = link->Get<eng::Button>("btnOk");
    // The look-up must not return the destroyed button; it adds a new one, which the scene then
    // reports as well.
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->IsAlive());
    EXPECT_EQ(fresh, ok->GetComponent<eng::Button>());
    eng::DestroyImmediate(ok);
    // With the whole object gone there is nowhere to add a button, so the answer is null.
    EXPECT_EQ(link->Get<eng::Button>("btnOk"), nullptr);
}

TEST_F(UILinkTest, VisibilityTogglesAndTheOwnObject) {
    UILink* link = Dialog({"goPanel", "toggleSound", "imgFlag"});
    ASSERT_TRUE(link);
    link->SetVisible("goPanel", false);
    EXPECT_FALSE(Child("goPanel")->ActiveSelf());
    // Hiding twice leaves it hidden: the call sets a state and does not flip it.
    link->SetVisible("goPanel", false);
    EXPECT_FALSE(Child("goPanel")->ActiveSelf());
    link->SetVisible("goPanel", true);
    EXPECT_TRUE(Child("goPanel")->ActiveSelf());

    std::vector<bool> states;
    link->AddToggleClickEvent("toggleSound", [&states](bool on) { states.push_back(on); });
    link->AddToggleClickEvent("imgFlag", nullptr);  // a toggle is added all the same
    EXPECT_TRUE(Child("imgFlag")->GetComponent<eng::Toggle>());
    // An unknown name binds nothing, so the click below is reported once, not twice.
    link->AddToggleClickEvent("missing", [&states](bool on) { states.push_back(on); });
    h.Frame();
    EXPECT_TRUE(ui.Click("toggleSound"));
    // The toggle starts on, so the first click reports false.
    EXPECT_EQ(states, (std::vector<bool>{false}));

    // The own object: a button is added to the root, which then takes clicks on its free area.
    link->SetClickEvent(nullptr);
    EXPECT_EQ(root->GetComponent<eng::Button>(), nullptr);
    link->SetClickEvent([this] { calls.push_back("root"); });
    auto* own = root->GetComponent<eng::Button>();
    ASSERT_TRUE(own);
    // Pressed directly, so the result does not depend on where a pointer would hit the root.
    own->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"root"}));
}

TEST_F(UILinkTest, ACopyLinksTheCopiesOfItsChildren) {
    UILink* link = Dialog({"btnA", "txtB"});
    ASSERT_TRUE(link);
    // The link is copied together with the children it refers to, and its records must follow them
    // into the copy.
    eng::SceneObject* copy = eng::Instantiate(*root, &canvas->transform());
    ASSERT_TRUE(copy);
    auto* copied = copy->GetComponent<UILink>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->Get("btnA"), copy->FindChild("btnA"));
    EXPECT_EQ(copied->Get("txtB"), copy->FindChild("txtB"));
    // Without this check a shared table could go unnoticed: a copied dialog would then act on the
    // source's children.
    EXPECT_NE(copied->Get("btnA"), Child("btnA"));
}

TEST(UILinkRecordTest, RecordsOrderByNameWithoutCaseAndIncompleteOnesLast) {
    // This test has no fixture, so it needs a harness of its own before it creates scene objects.
    eng::test::EngineHarness h;
    eng::SceneObject* a = eng::SceneObject::Create("a");
    eng::SceneObject* b = eng::SceneObject::Create("b");
    // Alpha and alphaLower differ in case and in object yet must compare as equal, so the object
    // plays no part in the order. The last two are incomplete, one without a name and one without
    // an object.
    const UILink::link alpha{"Alpha", a}, beta{"beta", b}, alphaLower{"alpha", b}, noName{"", a},
        noObject{"zed", nullptr};
    struct Case {
        const UILink::link* self;
        const UILink::link* other;
        int expected;
    };
    // A null other gives 1, and so does an incomplete record on the left, even against another
    // incomplete one. An incomplete record on the right gives -1. Complete pairs go by name: Alpha
    // before beta is -1, the reverse 1.
    const std::vector<Case> cases = {
        {&alpha, &alpha, 0},      {&alpha, nullptr, 1},    {&alpha, &beta, -1},    {&beta, &alpha, 1},
        {&alpha, &alphaLower, 0}, {&noName, &alpha, 1},    {&noObject, &alpha, 1}, {&alpha, &noName, -1},
        {&alpha, &noObject, -1},  {&noName, &noObject, 1},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].self->CompareTo(cases[i].other), cases[i].expected) << "case " << i;
    }
    eng::DestroyImmediate(b);
    EXPECT_EQ(beta.CompareTo(&alpha), 1);  // its object is gone
}

}  // namespace
}  // namespace wendle
