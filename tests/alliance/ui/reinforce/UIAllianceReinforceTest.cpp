// The unit cell and the reinforcement dialog against the local server: badge pictures by group, stars and grey by
// level, the record's taking; the member line, the room that refuses the choice that would overflow, rows given
// back to the pool and reused, the send and its success, the units that never appear and the empty request.
#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/dialogs/AllianceDialogFixture.h"
#include "alliance/ui/reinforce/UIAllianceReinforce.h"
#include "alliance/ui/reinforce/UIAllianceReinforceItem.h"
#include "alliance/ui/reinforce/UnitItem.h"
#include "base/dialogs/UIUnitInfoDialog.h"
#include "base/units/UnitData.h"
#include "base/units/UnitItemData.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Life.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIAllianceReinforceData.h"

namespace wendle::test {

namespace {

eng::SpritePtr NamedSprite(const std::string& name) {
    auto s = std::make_shared<eng::Sprite>();
    s->name = name;
    return s;
}

/// A record of `count` units of kind `id` (taking `storage` each) of `group`, level `level` and `maxLevel` levels.
std::shared_ptr<UnitItemData> Record(int32_t group, int32_t level, int32_t maxLevel, int count = 1, int32_t id = 301,
                                     int32_t storage = 0) {
    auto cfg = std::make_shared<JCUnitData>();
    cfg->id = id;
    cfg->storage = storage;
    cfg->group = group;
    cfg->upgradeTime.assign(static_cast<size_t>(maxLevel), 1);
    auto data = std::make_shared<UnitItemData>();
    for (int i = 0; i < count; ++i) {
        auto rec = std::make_shared<CJsonUnit>();
        rec->id = 500 + i;
        rec->type = id;
        rec->lev = level;
        data->allUnitDatas.push_back(std::make_shared<UnitData>(rec->id, cfg, rec));
    }
    data->unitData = data->allUnitDatas.empty() ? std::make_shared<UnitData>(1, cfg, nullptr) : data->allUnitDatas[0];
    return data;
}

class UIAllianceReinforceTest : public AllianceDialogTest {
protected:
    /// Opens the dialog for the officer 5002, whose request holds 60 of 100.
    UIAllianceReinforce* Open(int64_t member = 5002, int32_t vip = 3) {
        UIAllianceReinforceData target;
        target.playerId = member;
        target.name = "Officer";
        target.lev = 22;
        target.vipLev = vip;
        return OpenShown<UIAllianceReinforce>("UIAllianceReinforce", target);
    }
    /// The shown own-unit cell of kind `type`, or null.
    static UnitItem* Cell(const UIAllianceReinforce& dialog, int32_t type) {
        for (UnitItem* cell : dialog.UnitCells()) {
            if (Shown(cell) && cell->Data() && cell->Data()->unitData->TypeID() == type) {
                return cell;
            }
        }
        return nullptr;
    }
    /// Taps the cell through the presser, its list dragged first when it lies outside its viewport.
    void Click(UnitItem* cell) {
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(PressShown(presser, cell->GameObject()));
    }
    static std::vector<int32_t> Kinds(const UIAllianceReinforce& dialog) {
        std::vector<int32_t> out;
        for (const auto& r : dialog.ShownUnits()) {
            out.push_back(r->unitData->TypeID());
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(UIAllianceReinforceTest, TheBadgeFollowsTheGroupTheStarsTheLevelAndLevelZeroIsGrey) {
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    UnitItem* cell = dialog->UnitCells().at(0);
    cell->sprType = {NamedSprite("foot"), NamedSprite("vehicle"), NamedSprite("air")};
    cell->sprStars = {NamedSprite("dim"), NamedSprite("lit")};
    struct Case {
        int32_t group;
        const char* picture;
    };
    for (const Case& c : {Case{1, "foot"}, Case{2, "vehicle"}, Case{3, "air"}, Case{0, "foot"}, Case{7, "air"}}) {
        SCOPED_TRACE(c.group);
        cell->SetUnitType(c.group);
        EXPECT_TRUE(Shown(cell->imgType.get()));
        EXPECT_EQ(cell->imgType->sprite()->name, c.picture);
    }
    cell->SetUnitType(-1);
    EXPECT_FALSE(Shown(cell->imgType.get()));

    // Level 0 of 3 levels on a cell of 5 stars: 3 stars, none reached, and the cell grey.
    cell->Show(Record(1, 0, 3), nullptr);
    ASSERT_EQ(cell->imgStars.size(), 5u);
    int visible = 0;
    for (const auto& star : cell->imgStars) {
        visible += Shown(star.get()) ? 1 : 0;
        EXPECT_EQ(star->sprite()->name, "dim");
    }
    EXPECT_EQ(visible, 3);
    ASSERT_NE(cell->_gray, nullptr);
    EXPECT_TRUE(cell->_gray->IsGray());
    cell->Show(Record(1, 2, 3), nullptr);
    EXPECT_FALSE(cell->_gray->IsGray());
    EXPECT_EQ(cell->imgStars[1]->sprite()->name, "lit");
    EXPECT_EQ(cell->imgStars[2]->sprite()->name, "dim");

    // A cell without a callback ignores clicks; the count text follows the record.
    EXPECT_EQ(cell->txtCnt->text(), "1");
    Click(cell);
    auto empty = Record(1, 1, 3, 0);
    EXPECT_EQ(empty->GetReinforceData(), nullptr);
    EXPECT_EQ(empty->count(), 0);
}

TEST_F(UIAllianceReinforceTest, TheInformationButtonOpensTheUnitInformationByNameWithTheUnitOnTabZero) {
    UIUnitInfoDialog::RegisterClass();
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    UnitItem* cell = Cell(*dialog, 302);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(Shown(cell->btnInfo.get())) << "the dialog's cells hide it";
    // Hidden here, so no player presses it: the cell's own handler is checked through the button's click.
    cell->btnInfo->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return ShownDialog("UIUnitInfoDialog") != nullptr; }));
    const auto& context = ShownDialog("UIUnitInfoDialog")->uicontext;
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->tabIndex, 0);
    const auto* unit = std::any_cast<std::shared_ptr<UnitData>>(&context->customContex);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(*unit, cell->Data()->unitData);
}

TEST_F(UIAllianceReinforceTest, TheRoomTakesTwoUnitsOf15From60Of100AndRefusesTheThird) {
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TxtLv()->text(), "22");
    EXPECT_TRUE(Shown(dialog->GoVip()));
    EXPECT_EQ(dialog->TxtVipLv()->text(), "3");
    EXPECT_EQ(dialog->TxtUserName()->text(), "Officer");
    EXPECT_EQ(dialog->TxtPower()->text(), "T:reinforce_need60/100");
    EXPECT_FLOAT_EQ(dialog->SliderPower()->fillAmount(), 0.6f);
    // Only the foot and vehicle kinds out of buildings; neither the bunker's unit nor those lent to the player.
    EXPECT_EQ(Kinds(*dialog), (std::vector<int32_t>{301, 302}));
    EXPECT_EQ(Cell(*dialog, 301)->txtCnt->text(), "3");

    Click(Cell(*dialog, 301));
    EXPECT_EQ(dialog->CurPower(), 75);
    Click(Cell(*dialog, 302));
    EXPECT_EQ(dialog->CurPower(), 90);
    EXPECT_EQ(dialog->TxtPower()->text(), "T:reinforce_need90/100");
    Click(Cell(*dialog, 301));
    EXPECT_EQ(dialog->CurPower(), 90) << "10 remain, less than a unit";
    EXPECT_TRUE(Wait([] { return UIPopupTips::tips() == "T:reinforce_full"; }));
    EXPECT_EQ(Cell(*dialog, 301)->txtCnt->text(), "2");
    ASSERT_EQ(dialog->ReinforceRows().size(), 2u);
    EXPECT_EQ(dialog->ReinforceRows()[0]->_txtReinforceCount->text(), "X1");
}

TEST_F(UIAllianceReinforceTest, AGivenBackRowGoesToThePoolAndServesTheNextKind) {
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Click(Cell(*dialog, 301));
    ASSERT_EQ(dialog->ReinforceRows().size(), 1u);
    UIAllianceReinforceItem* row = dialog->ReinforceRows()[0];
    Press(row->_btnDelete.get());
    EXPECT_TRUE(dialog->ReinforceRows().empty());
    EXPECT_EQ(dialog->RowPool(), std::vector<UIAllianceReinforceItem*>{row});
    EXPECT_FALSE(Shown(row));
    EXPECT_EQ(Cell(*dialog, 301)->txtCnt->text(), "3");
    EXPECT_EQ(dialog->CurPower(), 60);

    Click(Cell(*dialog, 302));
    EXPECT_EQ(dialog->ReinforceRows(), std::vector<UIAllianceReinforceItem*>{row});
    EXPECT_TRUE(Shown(row));
    EXPECT_EQ(row->ShowData()->unitData->TypeID(), 302);
}

TEST_F(UIAllianceReinforceTest, TheSendCarriesEachUnitsKindARefusalKeepsTheChoiceAndSuccessDisposes) {
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Press(dialog->BtnSend());
    EXPECT_FALSE(GameConnector::Instance()->Network().IsWaittingMsg("union.SendReinforcements"));
    EXPECT_EQ(net.Sent("union.SendReinforcements"), 0u);

    Click(Cell(*dialog, 301));
    Click(Cell(*dialog, 302));
    Press(dialog->BtnSend());
    ASSERT_TRUE(Settled("union.SendReinforcements"));
    EXPECT_EQ(net.Body("union.SendReinforcements"), R"({"player_id":5002,"units":{"101":301,"111":302}})");
    EXPECT_TRUE(dialog->IsShow()) << "the server's refusal keeps the choice";
    EXPECT_EQ(dialog->ReinforceRows().size(), 2u);

    const eng::Ref<UIAllianceReinforce> ref(dialog);  // the success frees it
    Press(dialog->BtnSend());
    ASSERT_TRUE(Wait([&] { return MessageShown("T:reinforce_send_success"); }));
    EXPECT_TRUE(!ref || ref->disposed());
}

TEST_F(UIAllianceReinforceTest, ARowStacksUnitsOfItsKindWithoutRefreshingItsCellAndCountsTheirSpace) {
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Click(Cell(*dialog, 301));
    ASSERT_EQ(dialog->ReinforceRows().size(), 1u);
    UIAllianceReinforceItem* row = dialog->ReinforceRows()[0];
    // Emptied, the row hides; a kind of 3 units that take 5 each then comes in unit by unit.
    EXPECT_NE(row->GetReinforce(), nullptr);
    EXPECT_FALSE(row->SetCount());
    EXPECT_FALSE(Shown(row));
    const auto kind = Record(1, 1, 3, 3, 309, 5);
    row->GameObject().SetActive(true);
    row->Show(kind, kind->allUnitDatas[0]);
    EXPECT_EQ(row->_txtReinforceCount->text(), "X1");
    EXPECT_EQ(row->_unitData->Data(), kind);
    // The same kind in a record of its own: counted, the cell not refreshed.
    const auto sameKind = Record(1, 1, 3, 1, 309, 5);
    row->Show(sameKind, kind->allUnitDatas[1]);
    EXPECT_EQ(row->_txtReinforceCount->text(), "X2");
    EXPECT_EQ(row->_unitData->Data(), kind);
    row->Show(sameKind, kind->allUnitDatas[2]);
    EXPECT_EQ(row->GetPower(), 15);
    eng::OrderedMap<int64_t, int32_t> send;
    row->GetSendData(send);
    EXPECT_EQ(send.size(), 3u);
    EXPECT_EQ(row->GetReinforce(), kind->allUnitDatas[0]) << "the first unit in goes out first";
    EXPECT_TRUE(row->SetCount());
    EXPECT_EQ(row->GetPower(), 10);
    EXPECT_EQ(row->_txtReinforceCount->text(), "X2");
}

TEST_F(UIAllianceReinforceTest, ARequestWithoutRoomFillsNothingAndAMemberWithoutVipShowsNoBadge) {
    auto* dialog = Open(5003, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Shown(dialog->GoVip()));
    EXPECT_EQ(dialog->MaxPower(), 0);
    EXPECT_FLOAT_EQ(dialog->SliderPower()->fillAmount(), 0.0f);
    Click(Cell(*dialog, 301));
    EXPECT_TRUE(dialog->ReinforceRows().empty());
    EXPECT_TRUE(Wait([] { return UIPopupTips::tips() == "T:reinforce_full"; }));
}

}  // namespace
}  // namespace wendle::test
