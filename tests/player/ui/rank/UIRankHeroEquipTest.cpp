// The hero and equipment rankings' rows: the ranked piece's name and score with its pop-up, the ranked hero's name
// and score with the other player's hero details, and the models kept on the row's player for the next click.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/HeroData.h"
#include "heroes/ui/details/UIHeroDetailsOtherData.h"
#include "heroes/ui/HeroDialogs.h"
#include "net/records/HeroRecords.gen.h"
#include "player/ui/rank/RankUiFixture.h"
#include "player/ui/rank/UIRank.h"
#include "player/ui/rank/UIRankHeroEquip.h"
#include "ui/framework/CGameUI.h"
#include "ui/shared/UIPopHeroEquip.h"

namespace wendle::test {
namespace {

// Checks the rows of the two ranking tabs that show a hero or a piece of equipment, from the tab
// click to the dialog a row opens. The fixture feeds small JSON tables to the config manager,
// encoded and named after the table's own key, so that the ids used here resolve to models.
// OpenTab steps past the refused reply before it reaches the wanted tab. The tests keep the first
// model or record as a shared pointer and compare it after later clicks, so a rebuilt one shows up
// as a different pointer.
template <class T>
void AddTable(const std::string& json) {
    JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
}

class UIRankHeroEquipTest : public RankUiTest {
protected:
    void SetUp() override {
        RankUiTest::SetUp();
        RegisterHeroDialogs();
        UIPopHeroEquip::RegisterClass();
        AddTable<JCHero>(R"({"hero": {"6001": {"id": 6001, "quality": 2, "group": 6, "skill": 101,
                                               "starCosts": [{}]}}})");
        AddTable<JCHeroEquipBase>(R"({"equip_base": {"30101": {"id": 30101, "group": 1, "color": 3, "part": 1,
                                                              "suit": 1}}})");
        // Medal 88 names hero 6001 as its target, which ties it to the hero row above; the two ids
        // have to stay in step for the details to carry a medal.
        AddTable<JCMedal>(R"({"medal": {"88": {"id": 88, "color": 3, "target": [6001]}}})");
    }
    /// Opens the dialog and shows tab `tab` past the scenario's refused reply.
    UIRank* OpenTab(int tab) {
        // This helper returns a value, so the fatal ASSERT macros cannot be used in it; failures
        // are recorded with EXPECT and the callers stop on a null dialog.
        UIRank* dlg = OpenRank();
        EXPECT_NE(dlg, nullptr);
        EXPECT_TRUE(Settled(kRank));
        // The opening takes the first ranking reply and Tab1 the second, the refused one. Clicking
        // the wanted tab directly would hand it the refusal and leave its rows unfilled.
        for (const std::string& t : {std::string("Tab1"), "Tab" + std::to_string(tab)}) {
            EXPECT_TRUE(ui.Click("UIRank/goTabs/" + t));
            EXPECT_TRUE(Settled(kRank));
        }
        return dlg;
    }
};

TEST_F(UIRankHeroEquipTest, AnEquipmentRowShowsThePiecesNameAndScoreAndItsButtonThePopUp) {
    UIRank* dlg = OpenTab(4);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->CurType(), ERankType::RANK_TYPE_HERO_EQUIP);
    // Tabs 4 and 5 share list 3, so the current type is checked first to know which ranking filled
    // the row.
    std::vector<UIRankHeroEquip*> rows = Rows<UIRankHeroEquip>(dlg->List(3));
    ASSERT_EQ(rows.size(), 1u);
    UIRankHeroEquip* row = rows[0];
    // Held to the end of the test: while this pointer keeps the model alive, a newly built one
    // cannot take its address and pass for the same.
    std::shared_ptr<HeroEquipData> equip = row->CachedEquip();
    ASSERT_NE(equip, nullptr) << "the model is kept on the player";
    EXPECT_FALSE(equip->IsPreviewData);
    EXPECT_EQ(TextOf(row->txtEquipName.get()), equip->Name());
    EXPECT_NE(TextOf(row->txtEquipName.get()).find("hero_equip_30101_name"), std::string::npos);
    EXPECT_EQ(TextOf(row->txtScore.get()), std::to_string(equip->EquipScore));
    EXPECT_EQ(TextOf(row->txtUserName.get()), "Smith");
    EXPECT_TRUE(Shown(row->goEquipScore.get()));
    EXPECT_FALSE(Shown(row->goHeroSocre.get()));

    ASSERT_TRUE(ui.Click(row->GameObject(), "btnClickEquip"));
    ASSERT_TRUE(h.RunUntil([] { return UIPopHeroEquip::Instance() && UIPopHeroEquip::Instance()->IsShow(); }, 60, kDt));
    EXPECT_EQ(row->CachedEquip(), equip) << "a second showing keeps the model";
}

TEST_F(UIRankHeroEquipTest, AHeroRowOpensTheOtherPlayersHeroWithItsMedalAndPiecesAndReusesTheRecord) {
    UIRank* dlg = OpenTab(5);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->CurType(), ERankType::RANK_TYPE_HERO_SCORE);
    std::vector<UIRankHeroEquip*> rows = Rows<UIRankHeroEquip>(dlg->List(3));
    ASSERT_EQ(rows.size(), 1u);
    UIRankHeroEquip* row = rows[0];
    std::shared_ptr<HeroData> hero = row->CachedHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(TextOf(row->txtEquipName.get()), hero->Name());
    EXPECT_EQ(TextOf(row->txtScore.get()), "4321") << "the ranked hero's score";
    EXPECT_TRUE(Shown(row->goHeroSocre.get()));
    EXPECT_FALSE(Shown(row->goEquipScore.get()));
    EXPECT_EQ(row->CachedShowData(), nullptr) << "built at the first click";

    ASSERT_TRUE(ui.Click(row->GameObject(), "btnClickEquip"));
    std::shared_ptr<UIHeroDetailsOtherData> shown = row->CachedShowData();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->heroData, hero);
    EXPECT_NE(shown->medalData, nullptr) << "the hero's first medal";
    ASSERT_TRUE(shown->equipData.has_value());
    EXPECT_EQ(shown->equipData->size(), 1u) << "the normal piece; the exclusive one has no row";
    EXPECT_EQ(shown->ShowScore, 4321);
    ASSERT_TRUE(h.RunUntil([this] { return mgr->Get("UIHeroDetailsOther") != nullptr; }, 60, kDt));
    CGameUI* details = mgr->Get("UIHeroDetailsOther");
    ASSERT_NE(details->uicontext, nullptr);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. It matches
    // the record held by value, not a shared pointer to it, so the hero inside is compared and not
    // the record's address.
    const auto* record = std::any_cast<UIHeroDetailsOtherData>(&details->uicontext->customContex);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->heroData, hero);

    // Back from the details, the second press reuses the record.
    ASSERT_TRUE(ui.Click("UIHeroDetailsOther/btnClose"));
    // Closing may remove the dialog or just hide it, and either counts as back at the ranking.
    ASSERT_TRUE(h.RunUntil(
        [this] { return !mgr->Get("UIHeroDetailsOther") || !mgr->Get("UIHeroDetailsOther")->IsShow(); }, 60, kDt));
    ASSERT_TRUE(ui.Click(row->GameObject(), "btnClickEquip"));
    EXPECT_EQ(row->CachedShowData(), shown) << "a second click reuses the record";
}

}  // namespace
}  // namespace wendle::test
