// The hall's activity boxes on their own synthesised layouts: the base box's countdown and click binding, and the
// alliance war box's visibility by war state, its stage line, its sign-up pop-up once per login after the arrival
// pop-ups, and the two kept behaviours (a hidden box misses state changes; a disable before the pop-up loses it).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceWarMgr.h"
#include "app/HallMainState.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCFunction.gen.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "hall/UIHallMainBox.h"
#include "hall/UIHallMainGVGBox.h"
#include "net/records/AllianceRecords.gen.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

constexpr int64_t kBoxNow = 1767600000;

/// A box that counts the clicks reaching it through the base's binding.
class CountingBox final : public UIHallMainBox {
public:
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

class UIHallMainBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Utility::SetServerTime(kBoxNow);
        dialogs = FakeDialogs::Install();
        // Function 10072 without conditions: unlocked whenever a war exists.
        auto table = eng::json::ParseRecord<JCFunction>(
            R"({"function":{"1":{"id":1,"extraData":{"funcID":"10072","baseFuncID":"0"}}}})");
        ASSERT_TRUE(table) << table.error();
        std::shared_ptr<JCFunction> rows = *table;
        FunctionMgr::Instance()->SetTableSource([rows] { return rows; });
        (void)FunctionMgr::Instance()->GetFunctionCfg(0);
        AllianceWarMgr::InstallPort();
        AllianceWarMgr::IsShowedPopUp() = false;
        HallMainState::havePopupShow() = false;
    }
    void TearDown() override {
        for (eng::SceneObject* root : roots) {
            eng::Destroy(root);
        }
        DialogsPort::Install(nullptr);
        AllianceWarGatePort::Install(nullptr);
        HallMainState::havePopupShow() = false;
    }
    /// A box of `type` on its own synthesised layout, its fields set.
    template <class T>
    T* Box(const char* type) {
        const std::vector<eng::WidgetRow> widgets = {{"goBox", eng::WidgetKind::Registered, type}};
        std::vector<std::string> problems;
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
        roots.push_back(canvas);
        eng::SceneObject* root = eng::LayoutBuilder::Build(eng::SynthesizeLayout("Boxes", widgets), canvas, &problems);
        EXPECT_TRUE(root && problems.empty()) << ::testing::PrintToString(problems);
        if (!root) {
            return nullptr;
        }
        EXPECT_TRUE(eng::CheckLayout(*root, widgets).empty());
        auto* box = dynamic_cast<T*>(root->FindChild("goBox")->GetComponent<UIHallMainBox>());
        EXPECT_TRUE(box && box->_btnActivity && box->_txtTimer && box->_txtName);
        return box;
    }
    /// The war in `stage`, its stage ending `left` seconds from now.
    static void War(EAllianceWarState stage, int32_t left = 90) {
        auto war = std::make_shared<CJsonAllianceWarBase>();
        war->stage = static_cast<int32_t>(stage);
        war->stageEndTime = static_cast<int32_t>(kBoxNow) + left;
        AllianceWarMgr::Instance()->UpdateBaseData(war);
    }
    size_t PopUps() const { return dialogs->Of("open").size(); }

    eng::test::EngineHarness h;
    EchoTexts texts{"T:", "", {{UIHallMainBox::kTimerKey, "left {0}"}}};
    std::shared_ptr<FakeDialogs> dialogs;
    std::vector<eng::SceneObject*> roots;
    eng::test::UiDriver ui{h};
};

TEST_F(UIHallMainBoxTest, TheCountdownTicksEverySecondPastZeroAndTheAreaClicksThroughTheSlot) {
    // The test's own box, with the base's fields, on a synthesised layout.
    const eng::UiType* base = eng::UiTypeTable::Instance().Find("UIHallMainBox");
    ASSERT_TRUE(base);
    eng::UiTypeTable::Instance().Register<CountingBox>("CountingBox", base->fields).bases = {"UIHallMainBox"};
    CountingBox* box = Box<CountingBox>("CountingBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->_txtTimer->text(), "left " + Utility::ToDHM(0)) << "created at 0";
    box->SetTime(2);
    EXPECT_EQ(box->_txtTimer->text(), "left " + Utility::ToDHM(2));
    h.RunFor(1.05);
    EXPECT_EQ(box->_txtTimer->text(), "left " + Utility::ToDHM(1));
    h.RunFor(2);
    EXPECT_EQ(box->_txtTimer->text(), "left ") << "past zero the argument is empty";
    EXPECT_LT(box->RemainTime(), 0) << "the tick goes on below zero";
    box->SetName("Stage");
    EXPECT_EQ(box->_txtName->text(), "Stage");

    ASSERT_TRUE(ui.Click(box->_btnActivity->GameObject(), ""));
    EXPECT_EQ(box->clicks, 1);
}

TEST_F(UIHallMainBoxTest, TheWarBoxIsHiddenWithoutAWarAndInClose) {
    auto* box = Box<UIHallMainGVGBox>("UIHallMainGVGBox");
    ASSERT_TRUE(box);
    box->Show();
    EXPECT_FALSE(box->GameObject().ActiveSelf()) << "no war";
    War(EAllianceWarState::Close);
    box->GameObject().SetActive(true);
    box->Show();
    EXPECT_FALSE(box->GameObject().ActiveSelf()) << "a war in Close";
    War(EAllianceWarState::Battle);
    box->GameObject().SetActive(true);
    box->Show();
    EXPECT_TRUE(box->GameObject().ActiveSelf());
    EXPECT_EQ(box->_txtName->text(), "T:ui_alliance_war_0:" + AllianceWarMgr::Instance()->GetStageName());
    EXPECT_EQ(box->RemainTime(), 89) << "shown at 90, one second taken";
    EXPECT_FALSE(AllianceWarMgr::IsShowedPopUp()) << "only Join asks for the pop-up";
}

TEST_F(UIHallMainBoxTest, InJoinThePopUpOpensAfterTheArrivalPopUpsAndOncePerLogin) {
    HallMainState::havePopupShow() = true;
    War(EAllianceWarState::Join);
    auto* box = Box<UIHallMainGVGBox>("UIHallMainGVGBox");
    ASSERT_TRUE(box);
    box->Show();
    EXPECT_TRUE(AllianceWarMgr::IsShowedPopUp());
    EXPECT_TRUE(box->Coroutine());
    h.RunFor(3);
    EXPECT_EQ(PopUps(), 0u) << "the arrival pop-ups still run";
    HallMainState::havePopupShow() = false;
    ASSERT_TRUE(h.RunUntil([&] { return PopUps() == 1; }, 60));
    EXPECT_EQ(dialogs->Of("open")[0].texts, std::vector<std::string>{UIHallMainGVGBox::kPopUp});
    EXPECT_FALSE(dialogs->Of("open")[0].context) << "no context and no wait";
    EXPECT_FALSE(dialogs->Of("open")[0].needwait);

    // The hall left and entered again: a new box in the same login asks for nothing.
    box->OnUIDisable();
    auto* again = Box<UIHallMainGVGBox>("UIHallMainGVGBox");
    ASSERT_TRUE(again);
    again->Show();
    EXPECT_FALSE(again->Coroutine());
    h.RunFor(2);
    EXPECT_EQ(PopUps(), 1u);
}

TEST_F(UIHallMainBoxTest, ABoxFirstShownInPrepareRequestsNothingEvenWhenTheWarGoesBackToJoin) {
    War(EAllianceWarState::Prepare);
    auto* box = Box<UIHallMainGVGBox>("UIHallMainGVGBox");
    ASSERT_TRUE(box);
    box->Show();
    EXPECT_TRUE(box->GameObject().ActiveSelf());
    EXPECT_FALSE(AllianceWarMgr::IsShowedPopUp());
    EXPECT_FALSE(box->Coroutine());
    h.RunFor(2);
    EXPECT_EQ(PopUps(), 0u);
}

// Kept as the box has it: disabling the hall before the pop-up opens stops the routine while the flag stays set,
// so that login never sees the pop-up.
TEST_F(UIHallMainBoxTest, DisablingTheHallBeforeThePopUpOpensLosesItForTheLogin) {
    HallMainState::havePopupShow() = true;
    War(EAllianceWarState::Join);
    auto* box = Box<UIHallMainGVGBox>("UIHallMainGVGBox");
    ASSERT_TRUE(box);
    box->Show();
    ASSERT_TRUE(box->Coroutine());
    box->OnUIDisable();
    EXPECT_FALSE(box->Coroutine());
    HallMainState::havePopupShow() = false;
    box->Show();
    h.RunFor(3);
    EXPECT_EQ(PopUps(), 0u);
    EXPECT_TRUE(AllianceWarMgr::IsShowedPopUp());
}

// Kept as the box has it: its own Show hides it, the disable drops its subscription, and a state change that would
// show it again goes unseen until its group shows it.
TEST_F(UIHallMainBoxTest, AHiddenWarBoxMissesStateChangesUntilItsGroupShowsItAgain) {
    War(EAllianceWarState::Battle);
    auto* box = Box<UIHallMainGVGBox>("UIHallMainGVGBox");
    ASSERT_TRUE(box);
    box->Show();
    ASSERT_TRUE(box->GameObject().ActiveSelf());
    War(EAllianceWarState::Close);  // the state change event shows it through its subscription: hidden
    EXPECT_FALSE(box->GameObject().ActiveSelf());
    War(EAllianceWarState::Battle);
    EXPECT_FALSE(box->GameObject().ActiveSelf()) << "no subscription while hidden";
    box->Show();
    EXPECT_TRUE(box->GameObject().ActiveSelf());
}

}  // namespace
}  // namespace wendle::test
