// The quantity chooser, the star row, the break-through badge, the cost line, the in-dialog
// panel base and the purchase dialog, on synthesised layouts.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "support/DebugSwitch.h"
#include "support/ports/FakeBagMgr.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/PopupFixture.h"
#include "ui/shared/UIBuySomething.h"
#include "ui/shared/UICommonBaseCom.h"
#include "ui/shared/UICommonBreakLv.h"
#include "ui/shared/UICommonSlider.h"
#include "ui/shared/UICommonStar.h"
#include "ui/shared/UIConsumeItem.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Drives small UI widgets with real clicks, typed text and direct setter calls, then reads back
// their texts, colours, sprite names and active flags. SmallWidgetsTest owns the canvas and turns
// widget rows into a layout; the slider and star fixtures build theirs in their constructors, so
// the canvas has to come from the base constructor. The purchase dialog takes another path: it is
// opened through the window manager with a payload and watched until it shows or closes. Shown
// treats a null object as not shown, and an active object under an inactive parent as not shown
// either.
bool Shown(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }

/// The pop-up fixture with a canvas and a synthesised layout of `widgets` under it.
class SmallWidgetsTest : public PopupTest {
protected:
    // Runs before the constructors of derived fixtures, which already call Build and so need the
    // canvas to exist.
    SmallWidgetsTest() {
        canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
    }
    // Layout problems are reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value. The test goes on after a bad build, so callers check the widgets they
    // fetch.
    eng::SceneObject* Build(const std::string& name, const std::vector<eng::WidgetRow>& widgets) {
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout(name, widgets, UILink::SynthesisOptions()), canvas, &problems);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        return root;
    }
    // Finds a widget by name through the UILink on the layout's root. A null root or a root
    // without a link gives null instead of a crash, which lets a test fail on its own ASSERT.
    template <class T>
    T* Widget(eng::SceneObject* root, const std::string& name) {
        UILink* link = root ? root->GetComponent<UILink>() : nullptr;
        return link ? link->Get<T>(name) : nullptr;
    }

    eng::SceneObject* canvas = nullptr;
    eng::test::UiDriver ui{h};
};

class UICommonSliderTest : public SmallWidgetsTest {
protected:
    // Only the registered slider is named in the layout; its buttons, field and bar are made along
    // with it, which is why clicks can address "Dlg/Slider/_btnSub".
    UICommonSliderTest() {
        root = Build("Dlg", {{"Slider", eng::WidgetKind::Registered, "UICommonSlider"}});
        slider = Widget<UICommonSlider>(root, "Slider");
    }
    // Clears the record first, so `heard` holds only what this initialisation and later input
    // reported. The default value goes last in InitSliderCom, after the callback.
    void Init(int64_t min, int64_t max, int64_t def) {
        heard.clear();
        UICommonSlider::InitSliderCom(
            slider, min, max, [this](int64_t v) { heard.push_back(v); }, def);
    }
    std::string Field() { return slider->_inputCount->text(); }
    // The bar holds value / max, not the position between min and max.
    float Bar() { return slider->_sliderProcess->value(); }

    eng::SceneObject* root = nullptr;
    UICommonSlider* slider = nullptr;
    std::vector<int64_t> heard;
};

TEST_F(UICommonSliderTest, ShowingTellsTheDefaultAndTheButtonsStepWithinTheBounds) {
    ASSERT_TRUE(slider);
    Init(1, 10, 3);
    EXPECT_EQ(Field(), "3");
    // 3 of 10 gives 0.3. Measured from the minimum it would be 2 / 9, about 0.22.
    EXPECT_FLOAT_EQ(Bar(), 0.3f);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 3);
    EXPECT_TRUE(slider->_inputCount->interactable());
    // From 3 the presses give 2, then 1, and the third is held at the minimum of 1.
    for (int64_t expect : {2, 1, 1}) {
        ASSERT_TRUE(ui.Click("Dlg/Slider/_btnSub"));
        EXPECT_EQ(heard.back(), expect);
        EXPECT_EQ(Field(), std::to_string(expect));
    }
    EXPECT_FLOAT_EQ(Bar(), 0.1f);
    ASSERT_TRUE(ui.Click("Dlg/Slider/_btnAdd"));
    EXPECT_EQ(heard.back(), 2);
    EXPECT_EQ(slider->CurProcess(), 2);
}

TEST_F(UICommonSliderTest, TheSliderAndTheFieldGiveValuesWithinTheBounds) {
    Init(1, 10, 3);
    struct Case {
        float slider;
        int64_t expect;
    };
    // The bar position times the maximum is rounded down, then raised to the minimum: 0.55 gives
    // 5.5 and so 5, 0.99 gives 9.9 and so 9, and 0.0 gives 0, which becomes 1.
    for (const Case c : {Case{0.55f, 5}, Case{1.0f, 10}, Case{0.0f, 1}, Case{0.99f, 9}}) {
        slider->_sliderProcess->SetValue(c.slider);
        EXPECT_EQ(heard.back(), c.expect) << c.slider;
        EXPECT_EQ(Field(), std::to_string(c.expect));
    }
    struct Typed {
        const char* text;
        int64_t before;  ///< the value before the text
        int64_t expect;
    };
    // Text that is no number, or empty, falls to the minimum 1. "1,500" is taken past its comma
    // and cut to 10, as is a number too long for 64 bits. "4.5" keeps the value before it;
    // starting from 6 tells this apart from rounding to 4 or 5.
    for (const Typed c : {Typed{"abc", 5, 1}, Typed{"1,500", 5, 10}, Typed{"7", 5, 7}, Typed{"4.5", 6, 6},
                          Typed{"99999999999999999999999", 5, 10}, Typed{"", 5, 1}}) {
        // The extra 0.001 keeps the product just above the whole number, 5.01 for 5, so float
        // error cannot make rounding down land one lower.
        slider->_sliderProcess->SetValue(static_cast<float>(c.before) / 10 + 0.001f);
        // Stops here if the starting value is not in place, since the "4.5" case means nothing
        // without it.
        ASSERT_EQ(slider->CurProcess(), c.before);
        slider->_inputCount->SetText(c.text);
        EXPECT_EQ(heard.back(), c.expect) << c.text;
        EXPECT_EQ(Field(), std::to_string(c.expect)) << c.text;
        // The bar ends on the exact tenth, 0.6 after "4.5", and not on the 0.601 it was moved to.
        EXPECT_FLOAT_EQ(Bar(), static_cast<float>(c.expect) / 10) << c.text;
    }
}

TEST_F(UICommonSliderTest, EmptyAndInvertedBoundsHoldTheValue) {
    // With a maximum of 0 the value / max ratio has no meaning, and the bar is expected to read 0.
    Init(0, 0, 0);
    EXPECT_FLOAT_EQ(Bar(), 0);
    slider->_sliderProcess->SetValue(0.7f);
    ASSERT_TRUE(ui.Click("Dlg/Slider/_btnAdd"));
    slider->_inputCount->SetText("12");
    for (int64_t v : heard) {
        EXPECT_EQ(v, 0);
    }
    // The bar was moved to 0.7 by hand, so reading 0 here means that the widget put it back.
    EXPECT_FLOAT_EQ(Bar(), 0);

    // The minimum lies above the maximum. The minimum wins: each kind of input below reports 2.
    Init(2, 1, 1);
    // Drops the reports of the initialisation, so that the count below covers the four inputs
    // alone.
    heard.clear();
    ASSERT_TRUE(ui.Click("Dlg/Slider/_btnSub"));
    ASSERT_TRUE(ui.Click("Dlg/Slider/_btnAdd"));
    slider->_sliderProcess->SetValue(0.2f);
    slider->_inputCount->SetText("0");
    // One report for each input, even though the value stays at 2. Anything the widget writes back
    // to its own field and bar must not report a second time.
    ASSERT_EQ(heard.size(), 4u);
    for (int64_t v : heard) {
        EXPECT_EQ(v, 2);
    }
}

class UICommonStarTest : public SmallWidgetsTest {
protected:
    // The component is added after the layout is built, so the five slot images it looks for by
    // name are already under the root.
    UICommonStarTest() {
        root = Build("Stars", eng::WidgetTable({"imgStar0", "imgStar1", "imgStar2", "imgStar3", "imgStar4"}));
        stars = root->AddComponent<UICommonStar>();
    }
    std::vector<std::string> Sprites() {
        std::vector<std::string> out;
        for (int i = 0; i < 5; ++i) {
            eng::SceneObject* o = root->FindChild("imgStar" + std::to_string(i));
            const auto* helper = o ? o->GetComponent<ImageRefHelper>() : nullptr;
            out.push_back(!Shown(o) ? "<hidden>" : helper ? helper->ResName() : "<none>");
        }
        return out;
    }
    eng::SceneObject* root = nullptr;
    UICommonStar* stars = nullptr;
};

TEST_F(UICommonStarTest, StarsBeyondTheSlotsWrapInHigherTiers) {
    using S = std::vector<std::string>;
    // The unlit sprite, followed by the lit sprites of the first, second and third tier.
    const std::string off = "ui_icon_xx01", t1 = "ui_icon_xx02", t2 = "ui_icon_xx03", t3 = "ui_icon_xx04";
    stars->SetStar(3);
    EXPECT_EQ(Sprites(), (S{t1, t1, t1, off, off}));
    EXPECT_EQ(stars->star, 3);
    stars->SetStar(7);
    // A position maps to slot position % 5. Positions 5 and 6 therefore land on slots 0 and 1 and
    // replace the first tier there with the second.
    EXPECT_EQ(Sprites(), (S{t2, t2, t1, t1, t1}));
    // The maximum is raised before the count, because SetStar cuts a count above the maximum.
    stars->SetMaxStar(15);
    stars->SetStar(12);
    // Positions 10 and 11 put the third tier on slots 0 and 1, while slots 2 to 4 keep the second
    // tier from positions 7 to 9.
    EXPECT_EQ(Sprites(), (S{t3, t3, t2, t2, t2}));
    // Past the maximum the count is cut to it.
    stars->SetStar(40);
    EXPECT_EQ(stars->star, 15);
    // Positions 5 and above never go dark: after 7 a count of 2 keeps the second tier on 2-4.
    stars->SetMaxStar(10);
    stars->SetStar(7);
    stars->SetStar(2);
    // Positions 2 to 4 darken their own slots. The unlit positions 5 and 6 leave slots 0 and 1 as
    // positions 0 and 1 drew them; had they drawn dark, both slots would read unlit.
    EXPECT_EQ(Sprites(), (S{t1, t1, off, off, off}));
    EXPECT_EQ(root->FindChild("imgStar0")->GetComponent<ImageRefHelper>()->DefaultRoot(), stars->sprRoot);
}

TEST_F(UICommonStarTest, TheMaximumHidesTheSlotsBeyondIt) {
    stars->SetMaxStar(3);
    stars->SetStar(3);
    const std::vector<std::string> s = Sprites();
    EXPECT_EQ(s[3], "<hidden>");
    EXPECT_EQ(s[4], "<hidden>");
    EXPECT_EQ(s[2], "ui_icon_xx02");
    // Fewer slots: the cache is rebuilt and the tiers wrap every two.
    stars->SetMaxStar(5);
    stars->SetStarNumber(2);
    stars->SetStar(5);
    // Five stars on two slots: positions 0 and 1 draw the first tier, 2 and 3 the second, and 4
    // the third on slot 4 % 2 = 0. Slot 1 stays with the second tier.
    EXPECT_EQ(Sprites()[0], "ui_icon_xx04");
    EXPECT_EQ(Sprites()[1], "ui_icon_xx03");
    // Positions below 5 go dark on their slots: 3 of 5 leaves both slots unlit.
    stars->SetStar(3);
    EXPECT_EQ(Sprites()[0], "ui_icon_xx01");
    EXPECT_EQ(Sprites()[1], "ui_icon_xx01");
    stars->SetMaxStar(0);
    stars->SetStar(3);  // no positions: nothing drawn, no fault
    EXPECT_EQ(stars->star, 0);
}

TEST_F(SmallWidgetsTest, TheBreakBadgeShowsFromLevel200AtElevenStars) {
    eng::SceneObject* root = Build("Badge", eng::WidgetTable({"txtBreakLv"}));
    auto* badge = root->AddComponent<UICommonBreakLv>();
    struct Case {
        int64_t lv;
        int star;
        bool shown;
        const char* text;
    };
    // The text is the level minus 200, so 205 reads "5" and 200 reads "0". The two hidden cases
    // each miss one condition: 10 stars at level 205, and level 199 with 12 stars.
    for (const Case c :
         {Case{205, 11, true, "5"}, Case{205, 10, false, ""}, Case{199, 12, false, ""}, Case{200, 11, true, "0"}}) {
        badge->SetLevel(c.lv, c.star);
        // The badge turns off its own object. The last case follows two hidden ones, so SetLevel
        // also has to work on an inactive badge and bring it back.
        EXPECT_EQ(root->ActiveSelf(), c.shown) << c.lv << "/" << c.star;
        if (c.shown) {
            EXPECT_EQ(root->FindChild("txtBreakLv")->GetComponent<eng::Text>()->text(), c.text);
        }
    }
}

TEST_F(SmallWidgetsTest, TheCostLineShowsOnlyThePositiveAmounts) {
    auto bag = FakeBagMgr::Install();
    // The 100 owned lies between the two R2 costs used below, 500 and 50, so one cannot be paid
    // and the other can.
    bag->owned[EType::TYPE_R2] = 100;
    bag->owned[EType::TYPE_ITEM] = 3;
    eng::SceneObject* root = Build("Cost", {{"Cost", eng::WidgetKind::Registered, "UIConsumeItem"}});
    auto* cost = Widget<UIConsumeItem>(root, "Cost");
    ASSERT_TRUE(cost);
    // The synthesiser leaves optional references unset: bind each in a group of its own.
    for (auto [name, member] : std::vector<std::pair<std::string, eng::Ref<eng::Text> UIConsumeItem::*>>{
             {"txtTime", &UIConsumeItem::txtTime},
             {"txtR1", &UIConsumeItem::txtR1},
             {"txtR2", &UIConsumeItem::txtR2},
             {"txtR5", &UIConsumeItem::txtR5},
             {"txtR6", &UIConsumeItem::txtR6},
             {"txtR88", &UIConsumeItem::txtR88}}) {
        // Each text needs a parent of its own because the widget hides the group around a text. In
        // a shared group, one zero amount would hide the others as well.
        eng::SceneObject* group = eng::SceneObject::Create("go" + name, &cost->GameObject());
        eng::SceneObject* t = eng::SceneObject::Create(name, group);
        cost->*member = t->AddComponent<eng::Text>();
    }
    // Looks through the hierarchy, so a group also reads as hidden when the cost line itself is.
    auto group = [&](const std::string& name) { return Shown(cost->GameObject().FindChild("go" + name)); };

    // The arguments start with the time in seconds, then the R1 and R2 amounts; the final flag
    // asks for the check against the bag.
    cost->SetContent(0, 0, 500, 0, 0, true);
    EXPECT_EQ(cost->txtTime->text(), "0");
    EXPECT_FALSE(group("txtR1"));
    EXPECT_TRUE(group("txtR2"));
    EXPECT_FALSE(group("txtR5"));
    EXPECT_FALSE(group("txtR6"));
    EXPECT_EQ(cost->txtR2->text(), "500");
    EXPECT_EQ(cost->txtR2->color(), eng::Color(1, 0, 0, 1)) << "100 owned of 500";

    cost->SetContent(3725, 1500, 50, 2, 3, true);
    EXPECT_EQ(cost->txtTime->text(), Utility::ToSampleDayHourMin(3725));
    EXPECT_EQ(cost->txtR1->text(), "1,500");
    // 50 of the 100 owned can be paid, so the red left by the previous call has to turn back to
    // white.
    EXPECT_EQ(cost->txtR2->color(), eng::Color(1, 1, 1, 1));
    for (const char* n : {"txtR1", "txtR2", "txtR5", "txtR6"}) {
        EXPECT_TRUE(group(n)) << n;
    }

    // The flag is false, and this test gave the bag no amount of this kind, yet 5 still reads red.
    cost->SetR88(5, false);
    EXPECT_EQ(cost->txtR88->text(), "5");
    EXPECT_EQ(cost->txtR88->color(), eng::Color(1, 0, 0, 1)) << "checked whatever the switch says";
    EXPECT_TRUE(group("txtR88"));
    cost->SetR88(0, true);
    EXPECT_FALSE(group("txtR88"));
}

/// A panel that records its hooks in order.
class RecordingPanel final : public UICommonBaseCom {
public:
    std::vector<std::string> calls;
    bool linked = false;
    // Gives the test access to the arguments that the base class keeps from Show.
    [[nodiscard]] const std::vector<std::any>& Args() const { return args; }

protected:
    // Records whether the base had already found the link when this hook ran.
    void OnAwake() override {
        linked = _uiLink != nullptr;
        calls.push_back("awake");
    }
    void RegisterEvent() override {
        calls.push_back("register");
        // Subscribes with the panel as the owner, which lets the base drop the subscription
        // without knowing about it.
        CEventManager::RegEventHandler<CEvent::ChargeConfigUpdate>(
            this, [this](const EventSender&, CEvent::ChargeConfigUpdate) { calls.push_back("event"); });
    }
    // Only records the call and removes nothing, so a subscription that is gone after hiding was
    // removed by the base class.
    void UnRegisterEvent() override { calls.push_back("unregister"); }
    // The suffix records whether the object was active when the hook ran: OnShow comes after
    // switching on, OnHide after switching off.
    void OnShow() override { calls.push_back(std::string("show:") + (GameObject().ActiveSelf() ? "on" : "off")); }
    void OnHide() override { calls.push_back(std::string("hide:") + (GameObject().ActiveSelf() ? "on" : "off")); }
    void OnDispose() override { calls.push_back("dispose"); }
};

TEST_F(SmallWidgetsTest, APanelRegistersOnShowAndDropsItsSubscriptionsOnHide) {
    eng::SceneObject* root = Build("Panel", eng::WidgetTable({"txtA"}));
    auto* panel = root->AddComponent<RecordingPanel>();
    EXPECT_TRUE(panel->linked);
    // Switched off first, so "show:on" proves that Show itself activates the object.
    root->SetActive(false);
    panel->Show({std::any(7)});
    ASSERT_EQ(panel->Args().size(), 1u);
    EXPECT_EQ(std::any_cast<int>(panel->Args()[0]), 7);
    CEventManager::FireEvent(EventSender(), CEvent::ChargeConfigUpdate());
    // Dispose on a shown panel hides it first, giving unregister, hide and dispose in that order.
    panel->Dispose();
    // Fired after the panel is gone from view. Exactly one "event" in the list below means that
    // this second one did not reach it.
    CEventManager::FireEvent(EventSender(), CEvent::ChargeConfigUpdate());
    EXPECT_EQ(panel->calls,
              (std::vector<std::string>{"awake", "register", "show:on", "event", "unregister", "hide:off", "dispose"}));
}

class UIBuySomethingTest : public SmallWidgetsTest {
protected:
    // The dialog class has to be registered before a test opens it by type.
    UIBuySomethingTest() { UIBuySomething::RegisterClass(); }
    // Wraps the payload in a std::any that holds the shared pointer, so test and dialog share one
    // object. The result may be null if the dialog never showed; callers assert on it.
    UIBuySomething* OpenWith(std::shared_ptr<BuySomethingData> data) {
        auto ctx = std::make_shared<UIContex>(data ? std::any(data) : std::any());
        mgr->OpenUI<UIBuySomething>(ctx);
        Until([this] { return mgr->Get<UIBuySomething>() && mgr->Get<UIBuySomething>()->IsShow(); });
        return mgr->Get<UIBuySomething>();
    }
    // A dialog that was never made and one that exists but is not shown both count as closed.
    bool IsOpen() {
        UIBuySomething* d = mgr->Get<UIBuySomething>();
        return d && d->IsShow();
    }
};

TEST_F(UIBuySomethingTest, WithoutPayloadItLogsAndCloses) {
    // The design's error lines reach the log with the debug switch on.
    ASSERT_TRUE(wendle::test::SetDebugSwitch(true));
    eng::test::LogCapture log;
    mgr->OpenUI<UIBuySomething>(std::make_shared<UIContex>());
    // Runs for a fixed time, since waiting for "not open" could be met before the dialog had
    // opened at all.
    Run(0.5);
    EXPECT_TRUE(log.Contains("UIBuySomething 传参为空 请修改"));
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIBuySomethingTest, ItShowsThePriceAndBuysOnce) {
    // The payload below names no button text, so the label comes from this key. It must be set
    // before the dialog opens.
    texts.texts["continue_purchase_buy"] = "Continue";
    int bought = 0;
    // The last argument is the end time of the offer; 0 means no countdown.
    auto data = std::make_shared<BuySomethingData>(
        "Title", "Desc", 1234, [&bought](std::any) { ++bought; }, 0);
    UIBuySomething* dlg = OpenWith(data);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->txtTitle->text(), "Title");
    EXPECT_EQ(dlg->txtDesc->text(), "Desc");
    // The price is written without grouping, unlike the "1,500" of the cost line.
    EXPECT_EQ(dlg->txtCost->text(), "1234");
    EXPECT_EQ(dlg->txtButton->text(), "Continue");
    ASSERT_TRUE(ui.Click("btnBuy"));
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(Until([this] { return !IsOpen(); }));
}

TEST_F(UIBuySomethingTest, ACountdownRefreshesEachSecondAndClosesWhenTheOfferEnds) {
    // Fixes the server clock, so the offer's end lies exactly three seconds ahead.
    Utility::SetServerTime(1'700'000'000);
    auto data = std::make_shared<BuySomethingData>("T", "{0} left for {1}", 50, nullptr, Utility::GetServerTime() + 3);
    // A button text in the payload takes the place of the default label.
    data->btn = "Buy now";
    UIBuySomething* dlg = OpenWith(data);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->txtButton->text(), "Buy now");
    // In the description {0} is the time left and {1} the price.
    EXPECT_EQ(dlg->txtDesc->text(), Utility::ToDHM(3) + " left for 50");
    EXPECT_TRUE(Until([&] { return !IsOpen(); }));
    // The dialog must not close early: the clock has reached the end time by then.
    EXPECT_GE(Utility::GetServerTime(), data->timer);

    // An offer already over closes at its first step.
    data->timer = Utility::GetServerTime() - 10;
    OpenWith(data);
    // A tenth of a second is less than one refresh of the countdown, so the closing cannot wait
    // for the next full second.
    Run(0.1);
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace wendle::test
