// The rules pop-up, the unlock confirmation and the context menu.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCItemData.gen.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ports/FakeBagMgr.h"
#include "support/UiDriver.h"
#include "ui/common/localization/UILocalization.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopMenu.h"
#include "ui/shared/UIPopupRule.h"
#include "ui/shared/UIPopupUnlockTip.h"

namespace wendle::test {
namespace {

// Null counts as not shown, so a path lookup that finds nothing reads the same as a hidden object.
// The hierarchy check takes the parents into account too: a button that is itself active but sits
// under an inactive menu is not shown.
bool Shown(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }

// Inside this fixture the member Shown(key) hides the free Shown(object), so object visibility
// cannot be asked for by that name here.
class UIPopupRuleTest : public PopupTest {
protected:
    UIPopupRuleTest() { UIPopupRule::RegisterClass(); }
    std::string Shown(const std::string& key) {
        UIPopupRule::ShowRule(key);
        Until([] { return UIPopupRule::Instance() && UIPopupRule::Instance()->IsShow(); });
        return UIPopupRule::Instance() ? UIPopupRule::Instance()->txtDesc->text() : "<none>";
    }
};

TEST_F(UIPopupRuleTest, TheLinesComeFromTheNumberedKeysEachEndingALine) {
    // For the key "r" the title comes from r_t, the line count from r_n and the lines from r_0
    // upward. Each line ends in a newline, the last one included.
    texts.texts["r_t"] = "Rules";
    texts.texts["r_n"] = "3";
    for (int i = 0; i < 3; ++i) {
        texts.texts["r_" + std::to_string(i)] = "line" + std::to_string(i);
    }
    EXPECT_EQ(Shown("r"), "line0\nline1\nline2\n");
    EXPECT_EQ(UIPopupRule::Instance()->txtTitle->text(), "Rules");

    texts.texts["r_n"] = "250";
    std::string expect;
    for (int i = 0; i < 100; ++i) {
        expect += (i < 3 ? "line" : "T:r_") + std::to_string(i) + "\n";
    }
    EXPECT_EQ(Shown("r"), expect) << "at most a hundred lines";

    // Without a number line (or with one that is no number) the title stands alone.
    texts.texts["q_t"] = "Only";
    texts.texts["q_n"] = "many";
    EXPECT_EQ(Shown("q"), "");
    EXPECT_EQ(UIPopupRule::Instance()->txtTitle->text(), "Only");

    // This overload takes the title and the lines themselves, with no key lookup. The instance is
    // already loaded and showing, so the new text can be read straight after the call without
    // waiting.
    UIPopupRule::ShowRule("Direct", {"a", "b"});
    EXPECT_EQ(UIPopupRule::Instance()->txtDesc->text(), "a\nb\n");
    eng::test::UiDriver ui{h};
    ASSERT_TRUE(ui.Click("btnClose"));
    // A destroyed instance and one that is merely hidden both count as closed.
    EXPECT_TRUE(Until([] { return !UIPopupRule::Instance() || !UIPopupRule::Instance()->IsShow(); }));
}

class UIPopupUnlockTipTest : public PopupTest {
protected:
    UIPopupUnlockTipTest() { UIPopupUnlockTip::RegisterClass(); }
    // Shows the dialog with a single cost row and waits for it. The result is null if it never
    // loaded, which is why the tests assert on it before touching its fields. The title and
    // content given here are the ones the first test checks.
    UIPopupUnlockTip* ShowCost(int64_t need, std::function<void()> cb) {
        JCItemData cost;
        cost.type = static_cast<int32_t>(EType::TYPE_R1);
        cost.number = need;
        UIPopupUnlockTip::Show("Unlock", "Sure?", {cost}, std::move(cb));
        Until([] { return UIPopupUnlockTip::Instance() && UIPopupUnlockTip::Instance()->IsShow(); });
        return UIPopupUnlockTip::Instance();
    }
    // Copes with no instance, so it can also be asked from inside the unlock callback, whatever
    // has become of the dialog by then.
    static bool Open() { return UIPopupUnlockTip::Instance() && UIPopupUnlockTip::Instance()->IsShow(); }

    // Installed while the fixture is constructed, before any dialog exists. The tests fill owned,
    // keyed by item type, ahead of ShowCost so that the amounts are in place when the cost cells
    // are drawn.
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    eng::test::UiDriver ui{h};
};

TEST_F(UIPopupUnlockTipTest, AShortCostIsRedAndTheUnlockExplainsAndStays) {
    texts.texts["not_enough_resource_tip"] = "Not enough";
    // Seven owned against ten needed gives the text "7/10", the red colour and a false _isEnough.
    bag->owned[EType::TYPE_R1] = 7;
    int calls = 0;
    UIPopupUnlockTip* dlg = ShowCost(10, [&calls] { ++calls; });
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->_txtTitle->text(), "Unlock");
    EXPECT_EQ(dlg->_txtContent->text(), "Sure?");
    ASSERT_EQ(dlg->_listItem.size(), 1u);
    UIPopupUnlockTipCell* cell = dlg->_listItem[0].get();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(Shown(&cell->GameObject()));
    EXPECT_EQ(cell->txtCount->text(), "7/10");
    EXPECT_EQ(cell->txtCount->color(), eng::Color(1, 0, 0, 1));
    EXPECT_FALSE(dlg->_isEnough);
    // The visible cell is a separate object from _costItemTemp, so showing a cost must not switch
    // the template on.
    EXPECT_FALSE(Shown(&dlg->_costItemTemp->GameObject())) << "the template itself stays hidden";

    ASSERT_TRUE(ui.Click("btnUnlock"));
    // The tip is a pop-up of its own and is waited for like the others.
    EXPECT_TRUE(Until([] { return UIPopupTips::Instance() && UIPopupTips::Instance()->IsShow(); }));
    EXPECT_EQ(UIPopupTips::Instance()->_txtTips->text(), "Not enough");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Open());
}

TEST_F(UIPopupUnlockTipTest, EnoughClosesThenCallsBackAndCellsAreReused) {
    bag->owned[EType::TYPE_R1] = 12;
    // Starts as true so that the check below fails unless the callback really ran and found the
    // dialog closed.
    bool openAtCall = true;
    int calls = 0;
    // Sampling Open() while the callback runs is what fixes the order: a look after the click
    // could not tell closing first from closing last.
    UIPopupUnlockTip* dlg = ShowCost(10, [&] {
        ++calls;
        openAtCall = Open();
    });
    ASSERT_TRUE(dlg);
    UIPopupUnlockTipCell* cell = dlg->_listItem[0].get();
    EXPECT_EQ(cell->txtCount->text(), "12/10");
    EXPECT_EQ(cell->txtCount->color(), eng::Color(0, 1, 0, 1));
    ASSERT_TRUE(ui.Click("btnUnlock"));
    // Read directly after the click with no wait, so the callback has to run within the click
    // itself.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(openAtCall) << "closed before the call back";

    // Shown again with no cost: the old cell hides, the unlock needs nothing.
    UIPopupUnlockTip::Show("Again", "", {}, nullptr);
    EXPECT_TRUE(Until([] { return Open(); }));
    EXPECT_EQ(UIPopupUnlockTip::Instance(), dlg) << "the loaded instance is reused";
    // The cell pointer from the first showing is still used here: cells are kept and hidden when
    // the new cost list is shorter, not destroyed.
    EXPECT_FALSE(Shown(&cell->GameObject()));
    // With an empty cost list nothing can be short, so the flag that was set by the 12 of 10 stays
    // true.
    EXPECT_TRUE(dlg->_isEnough);
}

/// A host layout holding the menu: its panel, the fixed buttons, the custom template and the two
/// containers, each container under its own root; and a button below the menu.
class UIPopMenuTest : public PopupTest {
protected:
    // The object names matter: Child() and the click paths find the parts by them, so a renamed
    // part has to be renamed in the tests as well.
    UIPopMenuTest() {
        eng::SceneObject* c = eng::SceneObject::Create("Canvas");
        c->AddComponent<eng::Canvas>();
        c->AddComponent<eng::GraphicRaycaster>();
        auto* scaler = c->AddComponent<eng::CanvasScaler>();
        scaler->referenceResolution = {800, 600};
        eng::SceneObject* b = &Rect("btnBelow", c, {200, 100}, {100, 40})->GameObject();
        b->AddComponent<eng::Image>();
        below = b->AddComponent<eng::Button>();
        below->onClick.AddListener([this] { ++belowClicks; });

        eng::SceneObject* m = &Rect("Menu", c, {400, 300}, {800, 600})->GameObject();
        m->AddComponent<eng::Image>();  // the mask's hit area
        // Added while the object still has no children, so the menu can only find its panel,
        // buttons and containers after this constructor has made them.
        menu = m->AddComponent<UIPopMenu>();
        eng::SceneObject* bg = &Rect("imgBg", m, {0, 0}, {200, 200})->GameObject();
        bg->AddComponent<eng::Image>();
        // The buttons stand 60 apart and are 30 high, so they do not overlap and a click on one
        // cannot land on another.
        const std::pair<const char*, float> fixed[] = {{"btnVisit", 60}, {"btnMore", 0}, {"btnUnion", -60}};
        for (const auto& [n, y] : fixed) {
            eng::SceneObject* b = &Rect(n, bg, {0, y}, {80, 30})->GameObject();
            b->AddComponent<eng::Image>();
            b->AddComponent<eng::Button>();
        }
        eng::SceneObject* custom = &Rect("goCustom", m, {0, 0}, {120, 40})->GameObject();
        custom->AddComponent<eng::Image>();
        custom->AddComponent<eng::Button>();
        Rect("txtLabel", custom, {0, 0}, {120, 40})->GameObject().AddComponent<UILocalization>();
        Rect("goContainer", &Rect("goDown", m, {0, 0}, {10, 10})->GameObject(), {0, 0}, {10, 10});
        Rect("goContainerUp", &Rect("goUp", m, {0, 0}, {10, 10})->GameObject(), {0, 0}, {10, 10});
    }
    // Returns the transform, so a caller can go on to the object through GameObject() or nest the
    // call as a parent argument.
    eng::RectTransform* Rect(const std::string& name, eng::SceneObject* parent, eng::Vector2 pos, eng::Vector2 size) {
        eng::SceneObject* o = eng::SceneObject::Create(name, parent);
        auto* rt = o->AddComponent<eng::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    // The path is relative to the menu, not to the canvas, unlike the paths given to ui.Click.
    eng::SceneObject* Child(const std::string& path) { return menu->GameObject().FindChild(path); }
    // Entry i carries the text "key<i>" and the parameter i * 10, and its callback appends that
    // parameter to params. The parameter has to stay an int, as std::any_cast<int> throws for any
    // other type. The callbacks hold this fixture's pointer, so they must not run after it is
    // gone.
    std::vector<std::shared_ptr<UIPopMenuCustomData>> Customs(int n) {
        std::vector<std::shared_ptr<UIPopMenuCustomData>> out;
        for (int i = 0; i < n; ++i) {
            auto d = std::make_shared<UIPopMenuCustomData>();
            d->btnText = "key" + std::to_string(i);
            d->param = i * 10;
            d->callback = [this](std::any p) { params.push_back(std::any_cast<int>(p)); };
            out.push_back(d);
        }
        return out;
    }

    UIPopMenu* menu = nullptr;
    eng::Button* below = nullptr;
    int belowClicks = 0;
    std::vector<int> params;
    eng::test::UiDriver ui{h};
};

TEST_F(UIPopMenuTest, TheFixedFormShowsTheButtonsOfTheBitsAndAPressHidesTheMenu) {
    std::vector<EPopMenuShowType> heard;
    // The number is a set of bits: 5 is 1 + 4, which shows Visit and Union and leaves More hidden.
    // The tap test below passes 1 alone and gets Visit.
    menu->SetShow({400, 300, 0}, 5, [&heard](EPopMenuShowType t) { heard.push_back(t); });
    EXPECT_TRUE(Shown(Child("imgBg/btnVisit")));
    EXPECT_FALSE(Shown(Child("imgBg/btnMore")));
    EXPECT_TRUE(Shown(Child("imgBg/btnUnion")));
    EXPECT_TRUE(Shown(Child("goDown")));
    EXPECT_FALSE(Shown(Child("goUp")));
    ASSERT_TRUE(ui.Click("Menu/imgBg/btnVisit"));
    // Comparing the whole list also shows that one click reports once.
    EXPECT_EQ(heard, (std::vector<EPopMenuShowType>{EPopMenuShowType::Visit}));
    EXPECT_FALSE(Shown(&menu->GameObject()));

    menu->SetShow({400, 300, 0}, static_cast<int32_t>(EPopMenuShowType::All), nullptr);
    EXPECT_TRUE(Shown(Child("imgBg/btnMore")));
    ASSERT_TRUE(ui.Click("Menu/imgBg/btnMore"));  // no callback: only hidden
    EXPECT_FALSE(Shown(&menu->GameObject()));
}

TEST_F(UIPopMenuTest, CustomButtonsOpenUpwardNearTheBottomAndKeepTheMenuOpen) {
    // On a canvas 600 high with 0 at its centre, -250 leaves 50 units to the bottom edge, while
    // three buttons of 40 would take 120.
    menu->SetShow({0, -250, 0}, Customs(3));
    EXPECT_TRUE(Shown(Child("goUp")));
    EXPECT_FALSE(Shown(Child("goDown")));
    ASSERT_EQ(menu->CustomBtns().size(), 3u);
    EXPECT_EQ(menu->CustomBtns()[0]->GameObject().parent(), Child("goUp/goContainerUp"));
    for (const char* n : {"imgBg/btnVisit", "imgBg/btnMore", "imgBg/btnUnion"}) {
        EXPECT_FALSE(Shown(Child(n))) << n;
    }
    EXPECT_EQ(menu->CustomBtns()[2]->GameObject().GetComponentInChildren<UILocalization>()->Key(), "key2");

    // At the centre they open downward, the same buttons moved over; a fourth is made.
    menu->SetShow({0, 0, 0}, Customs(4));
    EXPECT_TRUE(Shown(Child("goDown")));
    EXPECT_FALSE(Shown(Child("goUp")));
    ASSERT_EQ(menu->CustomBtns().size(), 4u);
    for (const auto& b : menu->CustomBtns()) {
        EXPECT_EQ(b->GameObject().parent(), Child("goDown/goContainer"));
    }
    menu->CustomBtns()[1]->Press();
    // Button 1 has been bound by two SetShow calls, yet 10 arrives once: the later binding
    // replaces the earlier one instead of adding to it.
    EXPECT_EQ(params, (std::vector<int>{10}));
    EXPECT_TRUE(Shown(&menu->GameObject())) << "a custom button leaves the menu open";

    menu->SetShow({0, 0, 0}, Customs(2));
    // Two entries leave the list at four buttons, so index 3 is still valid here.
    EXPECT_FALSE(Shown(&menu->CustomBtns()[3]->GameObject())) << "unused buttons hide";
    // Taken before Dispose, which empties the list it is reached through.
    eng::SceneObject* first = &menu->CustomBtns()[0]->GameObject();
    menu->Dispose();
    EXPECT_TRUE(menu->CustomBtns().empty());
    EXPECT_FALSE(first->IsAlive());
}

TEST_F(UIPopMenuTest, ATapOutsideHidesTheMenuAndReachesTheWidgetBelow) {
    menu->SetShow({400, 300, 0}, 1, nullptr);
    const eng::Vector2 at = eng::test::UiDriver::Centre(below->GameObject());
    // The press and the release each get a frame of their own, so the input is seen as a tap with
    // a beginning and an end.
    eng::Input::Get().InjectTouch(0, eng::TouchPhase::Began, at);
    h.Frame();
    eng::Input::Get().InjectTouch(0, eng::TouchPhase::Ended, at);
    h.Frame();
    EXPECT_FALSE(Shown(&menu->GameObject()));
    // Exactly one click: the tap that hides the menu is neither swallowed by it nor delivered
    // twice.
    EXPECT_EQ(belowClicks, 1);
    // Shown again, it comes back with its panel.
    menu->SetShow({400, 300, 0}, 1, nullptr);
    EXPECT_TRUE(Shown(Child("imgBg/btnVisit")));
}

}  // namespace
}  // namespace wendle::test
