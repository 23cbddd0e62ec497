// The troop ratios: the remembered ratio, the dialog's table with its validity and maximum rules, the panel's rows,
// toggles and confirmation, clicked through a synthesised panel.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/SlgUnitTables.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EventTap.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/march/SlgGoOutPercentSettingModel.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"
#include "worldmap/ui/march/UISlgGoOutPercentSetting.h"
#include "worldmap/ui/march/UISlgGoOutPercentSettingData.h"
#include "worldmap/ui/march/UISlgGoOutPercentSettingItem.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace {

using U = ESlgUnitType;

// Ids 101 and 103 share type 2 at different levels, so the owned share of infantry has to be
// summed over both; types 1 and 3 have one id each.
constexpr const char* kSoldiers = R"({"slg_soldier": {
    "101": {"id": 101, "type": 2, "level": 5}, "103": {"id": 103, "type": 2, "level": 4},
    "111": {"id": 111, "type": 1, "level": 5}, "121": {"id": 121, "type": 3, "level": 5}}})";

// Wires the ratio table and the march model to each other on one object and builds the panel in a
// separate tree. A test fills the table through `data`, shows it with `InitUI(data)`, then works
// the widgets and reads the table back. Nothing is shown until a test calls `InitUI`.
class PercentSettingTest : public WorldMapUiTest {
protected:
    PercentSettingTest() {
        AddTable<JCSlgSoldier>(kSoldiers);
        auto player = std::make_shared<CJsonPlayer>();
        // `SetLimit` writes into `base2` without checking it, so the player record must have one
        // before a test runs.
        player->base2 = std::make_shared<CJsonBase>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        host = eng::SceneObject::Create("UISlgGoOutTo");
        data = host->AddComponent<UISlgGoOutPercentSettingData>();
        model = host->AddComponent<UISlgGoOutModel>();
        model->Initialize();
        model->SetPercentSettingData(data);
        data->Initialize();
        // The link runs both ways: the model reads the ratios when it fills a march, and the table
        // needs the model's limit for the owned share. Both objects are initialised before this
        // second half of the link is made.
        data->SetGoOutModel(model);
        request = std::make_shared<SlgReqMarchData>();
        request->isSuoHero = true;
        model->SetMarchData(request);
        root = Build("Dlg", {{"Panel", eng::WidgetKind::Registered, "UISlgGoOutPercentSetting", {}, 0, {}, true}});
        // `panel` stays null when the tree could not be built, which is why each test asserts it
        // before touching a row.
        panel = root ? root->FindChild("Panel")->GetComponent<UISlgGoOutPercentSetting>() : nullptr;
    }
    // Sets the largest march through building attribute 3 and has the model work its limit out
    // again. It may be called in the middle of a test: the owned share moves with it, while an
    // entry already in the table stays as it was.
    void SetLimit(int64_t limit) {
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->building_attr.InsertOrAssign(3, limit);
        model->CalculateGoOutCntLimit();
    }
    // `_item1` is the tanks' row, `_item2` the infantry's and `_item3` the aircraft's. Neither
    // lookup is checked, so the name must be one the panel has.
    [[nodiscard]] UISlgGoOutPercentSettingItem* Row(const char* name) const {
        return root->FindChild(std::string("Panel/") + name)->GetComponent<UISlgGoOutPercentSettingItem>();
    }
    [[nodiscard]] std::string Total() const { return TextOf(panel->_txtPercent.get()); }
    // True means that the click reached the button, not that the entry changed: a plus or minus
    // refused by the validity rule still returns true.
    bool Press(const char* row, const char* button) { return ui.Click(std::string("Dlg/Panel/") + row + "/" + button); }

    eng::SceneObject* host = nullptr;
    UISlgGoOutPercentSettingData* data = nullptr;
    UISlgGoOutModel* model = nullptr;
    std::shared_ptr<SlgReqMarchData> request;
    eng::SceneObject* root = nullptr;
    UISlgGoOutPercentSetting* panel = nullptr;
};

TEST_F(PercentSettingTest, TheOthersLeaveTheMaximumAndPlusAtItIsRefused) {
    ASSERT_NE(panel, nullptr);
    // A thousand of each kind against a limit of 100 puts the owned share far above 100%, leaving
    // the sum of the three entries as the only bound in play.
    GiveSoldiers({{101, 1000}, {111, 1000}, {121, 1000}});
    SetLimit(100);
    data->SetUnitPercent(U::Tank, 40);
    data->SetUnitPercent(U::Soldier, 50);
    data->SetUnitPercent(U::AirPlane, 10);
    panel->InitUI(data);
    EXPECT_TRUE(Shown(panel));
    // 100 - 40 - 50 = 10: a row's maximum is what the other two leave, and its own entry is not
    // subtracted.
    EXPECT_EQ(data->GetUnitMaxPercentByType(U::AirPlane), 10);
    ASSERT_TRUE(Press("_item3", "_btnAdd"));
    EXPECT_EQ(data->GetUnitPercent(U::AirPlane), 10) << "11 would pass 100";
    EXPECT_EQ(Row("_item3")->PercentValue(), 10);
    // Stepping down to 9 makes the sum 40 + 50 + 9 = 99, so the same check that refused 11 lets
    // this through.
    ASSERT_TRUE(Press("_item3", "_btnSub"));
    EXPECT_EQ(data->GetUnitPercent(U::AirPlane), 9);
    EXPECT_EQ(Total(), "99% / 100%") << "the total follows every change";
    EXPECT_EQ(TextOf(Row("_item3")->_txtPercent.get()), "9");
}

TEST_F(PercentSettingTest, TheOwnedShareBoundsTheRow) {
    ASSERT_NE(panel, nullptr);
    GiveSoldiers({{101, 200}, {103, 100}});  // 300 infantry
    // 300 owned of a march of 1000 is a share of 30%. The other entries are empty and would leave
    // 100, so the smaller bound, the share, decides.
    SetLimit(1000);
    data->SetUnitPercent(U::Soldier, 30);
    panel->InitUI(data);
    EXPECT_EQ(data->GetUnitMaxPercentByType(U::Soldier), 30);
    // The plus would make 31, one above the share, and the entry stays where it is.
    ASSERT_TRUE(Press("_item2", "_btnAdd"));
    EXPECT_EQ(data->GetUnitPercent(U::Soldier), 30);
    // The range check takes zero but no negative value, so a row can be emptied and not driven
    // below that.
    EXPECT_FALSE(data->CheckUnitPercentValid(U::Soldier, -1));
    EXPECT_TRUE(data->CheckUnitPercentValid(U::Soldier, 0));
}

TEST_F(PercentSettingTest, AnEntryAboveTheShareRefusesMinusAndIsLoweredWhenTheRowIsShown) {
    ASSERT_NE(panel, nullptr);
    GiveSoldiers({{101, 30}});
    SetLimit(100);  // a share of 30
    // `SetUnitPercent` stores what it is given without applying the share; the 50 is lowered once
    // the row is shown.
    data->SetUnitPercent(U::Soldier, 50);
    panel->InitUI(data);
    EXPECT_EQ(data->GetUnitPercent(U::Soldier), 30) << "showing the row runs the slider rule, which lowers it";
    EXPECT_EQ(Row("_item2")->PercentValue(), 30);
    EXPECT_FLOAT_EQ(Row("_item2")->_percentSlider->value(), 30);

    // 30 owned of 50 is 60%, which makes an entry of 50 valid again.
    SetLimit(50);  // a share of 60
    Row("_item2")->_percentSlider->SetValue(50);
    EXPECT_EQ(data->GetUnitPercent(U::Soldier), 50);
    // Changing the limit does not touch the table, so the entry of 50 now stands above its maximum
    // of 30 until a slider move corrects it.
    SetLimit(100);  // a hero change raised the limit: a share of 30 again
    // The validity check looks at the resulting value, not at the direction of the step: 49 is
    // still over 30, so even a minus is refused.
    ASSERT_TRUE(Press("_item2", "_btnSub"));
    EXPECT_EQ(data->GetUnitPercent(U::Soldier), 50) << "49 is still above the share";
    // The two inputs treat an invalid value differently. The buttons refuse it and keep the old
    // entry, while the slider lowers it to the maximum, here from 45 to 30.
    Row("_item2")->_percentSlider->SetValue(45);
    EXPECT_EQ(data->GetUnitPercent(U::Soldier), 30) << "the slider holds it at the maximum";
}

TEST_F(PercentSettingTest, TheTotalTextAndTheRowTexts) {
    ASSERT_NE(panel, nullptr);
    // The number in the text key is not the row number: the infantry's key ends in 1 but its row
    // is `_item2`, and the tanks' key ends in 2 but their row is `_item1`.
    texts.texts = {{"group_name_1", "Infantry"}, {"group_name_2", "Tanks"}, {"group_name_3", "Aircraft"}};
    GiveSoldiers({{101, 100}, {111, 100}, {121, 100}});
    SetLimit(100);
    data->SetUnitPercent(U::Tank, 20);
    data->SetUnitPercent(U::Soldier, 30);
    data->SetUnitPercent(U::AirPlane, 0);
    panel->InitUI(data);
    EXPECT_EQ(Total(), "50% / 100%");
    EXPECT_EQ(TextOf(Row("_item1")->_txtUnitName.get()), "Tanks");
    EXPECT_EQ(TextOf(Row("_item2")->_txtUnitName.get()), "Infantry");
    // The name is compared exactly, the space in it included.
    EXPECT_EQ(Sprite(Row("_item3")->_unitIcon.get()), "wuqizhongxin_ feiji");
    EXPECT_EQ(TextOf(Row("_item1")->_txtPercent.get()), "20");
}

TEST_F(PercentSettingTest, ConfirmFillsByThePanelAndRemembersOnlyWithTheToggleOn) {
    ASSERT_NE(panel, nullptr);
    GiveSoldiers({{101, 100}});
    SetLimit(10);
    // The remembered 20% and the dialog's 50% differ on purpose of the check below: with a limit
    // of 10 they would fill 2 and 5 soldiers, so the count tells which map was used.
    auto remembered = std::make_shared<UnitPercentMap>();
    (*remembered)[U::Soldier] = 20;
    SlgGoOutPercentSettingModel::Instance().SaveUnitPercentSetting(remembered);

    // This goes into the table's own map. The remembered one is not read here, because
    // `ReadPercentSettingData` is not called.
    data->SetUnitPercent(U::Soldier, 50);
    panel->InitUI(data);
    EXPECT_EQ(Sprite(panel->_btnIsDefault->GameObject().GetComponent<eng::Image>()), "build_nok_000");
    EventTap<CEvent::SlgGoOutPercentSettingConfirm, CEvent::SlgGoOutPercentSelectSoldier> tap;
    ASSERT_TRUE(ui.Click("Dlg/Panel/_btnConfirm"));
    EXPECT_EQ(tap.Count<CEvent::SlgGoOutPercentSettingConfirm>(), 1u);
    EXPECT_EQ(tap.Count<CEvent::SlgGoOutPercentSelectSoldier>(), 1u) << "the table's answer to the confirm";
    EXPECT_FALSE(Shown(panel)) << "confirm hides the panel";
    ASSERT_EQ(model->SelectSoldier().size(), 1u);
    EXPECT_EQ(model->SelectSoldier()[0]->number, 5) << "the panel's 50% of 10";
    // A reference to the singleton, so the checks after the second confirm see its state at that
    // time.
    const auto& kept = SlgGoOutPercentSettingModel::Instance();
    // Pointers are compared, so this also rules out an equal copy having been saved in its place.
    EXPECT_EQ(kept.UnitPercent(), remembered) << "the earlier ratio stays in force";
    EXPECT_EQ(kept.UnitPercent()->at(U::Soldier), 20);

    // The confirm hid the panel, so it has to be shown again before its buttons can be clicked.
    panel->InitUI(data);
    ASSERT_TRUE(ui.Click("Dlg/Panel/_btnIsDefault"));
    EXPECT_TRUE(data->UsePercent);
    EXPECT_EQ(Sprite(panel->_btnIsDefault->GameObject().GetComponent<eng::Image>()), "build_ok_000");
    // The fill runs before the table is remembered.
    struct Watch : CEventOwner {
        std::shared_ptr<UnitPercentMap> seen;
    } watch;
    // Reads the remembered map at the moment of the fill event, which fixes the order of the
    // confirm: fill first, save afterwards. Swapping the two would make `seen` the table's map.
    CEventManager::RegEventHandler<CEvent::SlgGoOutPercentSelectSoldier>(
        &watch, [&watch](const EventSender&, const CEvent::SlgGoOutPercentSelectSoldier&) {
            watch.seen = SlgGoOutPercentSettingModel::Instance().UnitPercent();
        });
    ASSERT_TRUE(ui.Click("Dlg/Panel/_btnConfirm"));
    // The handler captures `watch` by reference, so it is taken off before that local goes out of
    // scope.
    CEventManager::UnregEventHandler(&watch);
    EXPECT_EQ(watch.seen, remembered) << "not yet saved while the fill runs";
    // The save keeps the pointer, not a copy, so a later change to the table also changes what is
    // remembered.
    EXPECT_EQ(kept.UnitPercent(), data->UnitPercent()) << "the table's map itself";
    EXPECT_TRUE(kept.UsePercent);
}

TEST_F(PercentSettingTest, ASliderMoveAfterReadingTheRememberedRatioChangesItWithoutAConfirm) {
    ASSERT_NE(panel, nullptr);
    GiveSoldiers({{101, 100}});
    SetLimit(100);
    auto remembered = std::make_shared<UnitPercentMap>();
    (*remembered)[U::Soldier] = 20;
    SlgGoOutPercentSettingModel::Instance().SaveUnitPercentSetting(remembered);
    // Takes over the remembered map by pointer and switches the toggle on with it.
    data->ReadPercentSettingData();
    EXPECT_TRUE(data->UsePercent);
    EXPECT_EQ(data->UnitPercent(), remembered) << "one map, shared";
    panel->InitUI(data);
    // All 100 soldiers are owned against a limit of 100, so no bound interferes and 35 comes from
    // the rounding alone.
    Row("_item2")->_percentSlider->SetValue(35.7F);
    EXPECT_EQ(data->GetUnitPercent(U::Soldier), 35) << "the slider's value rounded down";
    ASSERT_TRUE(ui.Click("Dlg/Panel/_btnClose"));
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(remembered->at(U::Soldier), 35) << "no confirm, yet the remembered ratio changed";

    // Forgetting the ratio leaves the dialog's entries alone.
    SlgGoOutPercentSettingModel::Instance().Initialize();
    // Initialising the singleton swaps in a new empty map instead of clearing the old one;
    // clearing it would empty the dialog's table too, since both held the same map.
    EXPECT_FALSE(SlgGoOutPercentSettingModel::Instance().UsePercent);
    EXPECT_TRUE(SlgGoOutPercentSettingModel::Instance().UnitPercent()->empty());
    EXPECT_EQ(data->GetUnitPercent(U::Soldier), 35);

    // A reset of the dialog's table gives it an empty map of its own: a map it shared keeps its entries.
    data->Initialize();
    // A type without an entry reads as 0.
    EXPECT_EQ(data->GetUnitPercent(U::Soldier), 0);
    EXPECT_EQ(remembered->at(U::Soldier), 35);
}

TEST_F(PercentSettingTest, WithoutALimitTheShareIsUnboundedAndNoEntryGoesBelowZero) {
    ASSERT_NE(panel, nullptr);
    GiveSoldiers({{101, 5}});
    // With a limit of 0 there is nothing to take a share of, so the five owned soldiers set no
    // bound and the sum of the entries alone decides.
    SetLimit(0);
    data->SetUnitPercent(U::Tank, 70);
    data->SetUnitPercent(U::Soldier, 60);
    // The tanks' 70 leave 30: 70 + 30 is exactly 100 and passes, 70 + 31 does not. The infantry's
    // present entry of 60 plays no part, because the check replaces it.
    EXPECT_TRUE(data->CheckUnitPercentValid(U::Soldier, 30));
    EXPECT_FALSE(data->CheckUnitPercentValid(U::Soldier, 31));
    EXPECT_EQ(data->GetUnitMaxPercentByType(U::Soldier), 30);
    // 100 - 70 - 60 would be -30; the maximum stops at 0, and a slider held at it cannot write a
    // negative entry.
    EXPECT_EQ(data->GetUnitMaxPercentByType(U::AirPlane), 0) << "the others already pass 100";
    panel->InitUI(data);
    Row("_item3")->_percentSlider->SetValue(5);
    EXPECT_EQ(data->GetUnitPercent(U::AirPlane), 0);
    for (const auto& [type, value] : *data->UnitPercent()) {
        EXPECT_GE(value, 0);
    }
}

TEST_F(PercentSettingTest, TheTipTogglesAndCloseKeepsTheEntries) {
    ASSERT_NE(panel, nullptr);
    GiveSoldiers({{101, 100}});
    SetLimit(100);
    data->SetUnitPercent(U::Soldier, 10);
    panel->InitUI(data);
    EXPECT_FALSE(Shown(panel->_goTipContent.get()));
    ASSERT_TRUE(ui.Click("Dlg/Panel/_btnTip"));
    EXPECT_TRUE(Shown(panel->_goTipContent.get()));
    ASSERT_TRUE(ui.Click("Dlg/Panel/_btnTip"));
    EXPECT_FALSE(Shown(panel->_goTipContent.get()));
    ASSERT_TRUE(ui.Click("Dlg/Panel/_btnClose"));
    // Closing discards nothing: the entry stays in the table until `Initialize` empties it and
    // switches the toggle off.
    EXPECT_EQ(data->GetUnitPercent(U::Soldier), 10);
    data->Initialize();
    EXPECT_EQ(data->GetUnitToTalPercent(), 0);
    EXPECT_FALSE(data->UsePercent);
}

}  // namespace
}  // namespace wendle::test
