// Another player's hero: the arrangement by the record's medal, the score from the snapshot's parts, four empty
// slots that ignore clicks, the exclusive group hidden without the piece, no buttons or badges, the header's type
// kept on the world-map tab and a close that destroys the dialog.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/HeroData.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/attributes/UIHeroAttrCom2.h"
#include "heroes/ui/attributes/UIHeroAttrItem.h"
#include "heroes/ui/details/HeroDetailsFixture.h"
#include "heroes/ui/details/UIHeroDetailsOther.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/equipment/UIHeroEquipPartData.h"
#include "heroes/ui/panels/UIHeroDetailMedalCom.h"
#include "heroes/ui/panels/UIHeroDetailSkillCom.h"
#include "heroes/ui/panels/UIHeroDetailTalentCom.h"
#include "support/ButtonPress.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/shared/RedDotCom.h"

namespace wendle::test {
namespace {

// Feeds the dialog hand-built snapshots and checks that it shows what the snapshot holds, not what
// the viewer owns. A test fills a UIHeroDetailsOtherData with a hero and, where wanted, a medal,
// an exclusive piece or a score, and Show passes it on inside the context. Parts left unset are
// cases in themselves: they give the plain arrangement, the empty slots and the hidden exclusive
// group.
class UIHeroDetailsOtherTest : public HeroDetailsTest {
protected:
    /// Another player's hero of `type` (not in the viewer's roster).
    static std::shared_ptr<HeroData> OtherHero(int32_t type, int64_t level, int32_t star) {
        // The record is put straight into a HeroData with the type's table row. Id 99001 is not
        // among the heroes the fixture gives, so a lookup in the viewer's roster could not supply
        // the values.
        auto record = std::make_shared<CJsonHero>();
        record->id = 99001;
        record->hero_type = type;
        record->level = level;
        record->hero_color = star;
        return std::make_shared<HeroData>(99001, HeroMgr::Instance()->GetHeroConfig(type), record);
    }
    // Medal 101 with a server record of level 1 and star 1. If the table lookup fails the result
    // is null, which the caller must check before reading a score from it.
    static std::shared_ptr<MedalData> ActiveMedal() {
        auto medal = MedalMgr::Instance()->GetOnceMedalData(101);
        auto record = std::make_shared<CJsonMedal>();
        record->id = 101;
        record->level = 1;
        record->star = 1;
        if (medal) {
            medal->SetServerData(record);
        }
        return medal;
    }
    UIHeroDetailsOther* Show(UIHeroDetailsOtherData record) {
        // The record travels by value under its exact type inside the any, so a later change to
        // the test's copy does not reach an open dialog.
        return Open<UIHeroDetailsOther>(std::make_shared<UIContex>(std::any(std::move(record))));
    }
};

TEST_F(UIHeroDetailsOtherTest, WithoutMedalThePlainArrangementAndNoDevelopmentButtons) {
    UIHeroDetailsOtherData record;
    // Type 1001 has medal 101 in the tables and the medal feature is open, so the plain
    // arrangement can come only from the snapshot's empty medal.
    record.heroData = OtherHero(1001, 205, 11);
    UIHeroDetailsOther* dlg = Show(record);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetLayer(), &CUILayer::FREE_UI);
    EXPECT_FALSE(dlg->HaveMedal()) << "the record has none, whatever the viewer's medal feature";
    EXPECT_TRUE(Shown(dlg->goPanelB.get()) && Shown(dlg->goPanelC.get()));
    EXPECT_FALSE(Shown(dlg->goPanelD.get()) || Shown(dlg->goPanelE.get()) || Shown(dlg->goPanelF.get()));
    // The casts bring the widgets to one base type, which the braced list needs for its elements.
    for (const eng::Component* c : {static_cast<const eng::Component*>(dlg->btnUp.get()),
                                    static_cast<const eng::Component*>(dlg->btnUpgrade.get()),
                                    static_cast<const eng::Component*>(dlg->btnSpecialEquip.get())}) {
        EXPECT_FALSE(Shown(c));
    }
    EXPECT_FALSE(Shown(dlg->btnBook.get()));
    EXPECT_FALSE(Shown(dlg->imgUpRed.get()));
    EXPECT_FALSE(Shown(dlg->imgBreakRed.get())) << "no break badge for another player's hero";
    EXPECT_FALSE(Shown(dlg->SkillPanel()->_btnSkillUp.get()));
    EXPECT_FALSE(Shown(dlg->TalentPanel()->_btnTalentRefresh.get()));

    // The text is read before the switch and compared with itself afterwards, so the test does not
    // depend on the type's wording.
    const std::string type = TextOf(dlg->txtHeroType.get());
    ASSERT_TRUE(PressTab(ui, dlg->goTab.get(), 1));
    EXPECT_EQ(TextOf(dlg->txtHeroType.get()), type) << "the base type text stays on the world-map tab";

    ASSERT_TRUE(ui.Click("btnClose"));
    // The dialog is gone from the manager after a frame, and unlike the own-hero dialog it opens
    // no roster on closing.
    h.Frame();
    EXPECT_EQ(mgr->Get<UIHeroDetailsOther>(), nullptr) << "closing destroys it";
    EXPECT_TRUE(Opened().empty());
}

TEST_F(UIHeroDetailsOtherTest, AZeroScoreAddsTheSnapshotsExclusivePieceAndMedalToTheBase) {
    // The piece has to be given first, because the snapshot below borrows it from the viewer's
    // equipment manager.
    GiveSpecial(56);
    UIHeroDetailsOtherData record;
    record.heroData = OtherHero(6010, 80, 10);
    record.medalData = ActiveMedal();
    record.specialEquipData = HeroEquipMgr::Instance()->GetHeroSpecialEquip(6010);
    ASSERT_TRUE(record.medalData && record.specialEquipData);
    // No ordinary equipment term appears in the sum, since this snapshot has no equipment list.
    // ShowScore is left unset here, which makes the dialog add up the parts.
    const int64_t expected =
        record.heroData->ScoreBase() + record.specialEquipData->EquipScore() + record.medalData->Score();
    UIHeroDetailsOther* dlg = Show(record);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->goAttribute->score->txtAttrValue.get()), std::to_string(expected));
    // The tables give the medal to type 1001, not to 6010, so the arrangement follows the medal in
    // the record and not the hero's type.
    EXPECT_TRUE(dlg->HaveMedal());
    EXPECT_FALSE(Shown(dlg->goPanelE->_btnUp.get()) || Shown(dlg->goPanelE->_btnUnlock.get()));
    EXPECT_TRUE(Shown(dlg->goSpEquip.get()));
    EXPECT_TRUE(Shown(dlg->goSpStars.get()));
    // The first dialog is disposed of and a frame run, so the next Show fills a new one from the
    // changed record.
    dlg->Dispose();
    h.Frame();

    // A score other than zero is shown as it stands and wins over the sum, although the medal and
    // the piece are still in the record.
    record.ShowScore = 1234;
    dlg = Show(record);
    EXPECT_EQ(TextOf(dlg->goAttribute->score->txtAttrValue.get()), "1234");
}

TEST_F(UIHeroDetailsOtherTest, NoEquipmentListLeavesFourEmptyRootsThatIgnoreClicks) {
    UIHeroDetailsOtherData record;
    record.heroData = OtherHero(6010, 80, 10);  // a type with exclusive equipment, the record without the piece
    UIHeroDetailsOther* dlg = Show(record);
    ASSERT_NE(dlg, nullptr);
    for (int32_t part = 1; part <= 4; ++part) {
        SCOPED_TRACE(part);
        // The slot object and its root exist even without equipment; what is missing is the data,
        // and with it the item widget and the badge.
        UIHeroEquipPartData* slot = dlg->EquipPart(part);
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(Shown(slot->root.get()));
        EXPECT_EQ(slot->equipData, nullptr);
        EXPECT_FALSE(Shown(slot->equipItem.get()));
        EXPECT_EQ(slot->redDotCom->redNum, 0);
    }
    // The frame after the click leaves room for a delayed reaction, so the empty tip and the empty
    // list mean that the click was really ignored.
    ASSERT_TRUE(ui.Click("goEquip1"));
    h.Frame();
    EXPECT_EQ(Tip(), "");
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(Shown(dlg->goSpEquip.get())) << "the exclusive group is hidden without the piece";
}

}  // namespace
}  // namespace wendle::test
