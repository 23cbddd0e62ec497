// The head labels of cities, creeps and resource points: texts, owner colours, the alliance row and flag, the
// shield, and the event creep's multiplier tag.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "util/time/UtilityTime.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/tiles/UISlgHeadCity.h"
#include "worldmap/ui/tiles/UISlgHeadEnemy.h"
#include "worldmap/ui/tiles/UISlgHeadResource.h"
#include "worldmap/ui/WorldMapUiFixture.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {
namespace {

using K = eng::WidgetKind;
// Fills the head labels of cities, creeps and resource points from hand-made records and reads
// back the texts, sprites and visibility. Each label is built from a small widget tree that
// carries the paths its component binds, and Initialize is then called directly, with no map or
// visual manager involved. The city tests depend on who is looking, so SetUp logs a player in, and
// on the server clock, which is pinned to kNow. The records point to config rows that are locals
// of the test, so a row has to live as long as the label may read it.
constexpr int64_t kNow = 1'800'000'000;

class UISlgHeadTest : public WorldMapUiTest {
protected:
    // Logs in player 77 of union 31. City labels are coloured by comparing their owner with this
    // player, so a city of union 31 counts as an ally's and one of union 44 as a stranger's.
    void SetUp() override {
        auto login =
            eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{"account":{"server_id":5,"player_id":77},)"
                                                R"("player":{"player_id":77,"base2":{"id":77,"union_id":31}}}})");
        ASSERT_TRUE(login) << login.error();
        SelfPlayerInfo::Instance()->Login(*login);
        Utility::SetServerTime(kNow);
    }
    // Builds the widgets first and adds the component afterwards, so the children it binds are
    // already there. Gives null when the tree could not be built, which the tests check before
    // they use the label.
    template <class T>
    T* Label(const std::vector<eng::WidgetRow>& widgets) {
        eng::SceneObject* root = Build("Head", widgets);
        return root ? root->AddComponent<T>() : nullptr;
    }
    // The paths are nested: the level text lies under "lvbg" and the alliance name under "uniBG",
    // so hiding "uniBG" takes the alliance name away with it.
    UISlgHeadCity* CityLabel() {
        return Label<UISlgHeadCity>({{"txtPos", K::Txt, {}},
                                     {"txtName", K::Txt, {}},
                                     {"lvbg", K::Go, {}},
                                     {"lvbg/txtLv", K::Txt, {}},
                                     {"uniBG", K::Img, {}},
                                     {"uniBG/txtUninName", K::Txt, {}},
                                     {"imgShield", K::Img, {}}});
    }
    // Makes a level 12 city named "Keep" at (7, 9), with the owner's record attached. A unionId of
    // 0 stands for no alliance and leaves the alliance name empty. No protection entry is set; the
    // shield test adds its own.
    static CityInfo City(int64_t playerId, int64_t unionId, int32_t unionIcon) {
        CityInfo city;
        city.pos = {7, 9};
        city.playerId = playerId;
        city.level = 12;
        city.cityName = "Keep";
        city.slgPlayerInfo = std::make_shared<SlgPlayerInfo>();
        city.slgPlayerInfo->playerId = playerId;
        city.slgPlayerInfo->unionId = unionId;
        city.slgPlayerInfo->unionIcon = unionIcon;
        city.slgPlayerInfo->unionName = unionId ? "Wolves" : "";
        return city;
    }
};

TEST_F(UISlgHeadTest, ACityLabelColoursTheNameByOwnerAndShowsTheAllianceRowOnlyWithAnAlliance) {
    struct Case {
        const char* name;
        int64_t player, alliance;
        std::string shown;
    };
    // The own city is in alliance 31 as well, yet it takes the own colour: the check for the
    // player comes before the one for the alliance. The stranger and the loner both get the bare
    // name without a colour tag.
    for (const Case& c : std::vector<Case>{{"own", kPlayerId, 31, "<color=#8aff6f>Keep</color>"},
                                           {"ally", 500, 31, "<color=#4edcff>Keep</color>"},
                                           {"stranger", 501, 44, "Keep"},
                                           {"loner", 502, 0, "Keep"}}) {
        SCOPED_TRACE(c.name);
        UISlgHeadCity* label = CityLabel();
        ASSERT_NE(label, nullptr);
        label->Initialize(nullptr, City(c.player, c.alliance, 3));
        EXPECT_EQ(TextOf(label->_txtName.get()), c.shown);
        EXPECT_EQ(TextOf(label->_txtPos.get()), "[7,9]");
        EXPECT_EQ(TextOf(label->_txtLv.get()), "12");
        EXPECT_EQ(Shown(label->GameObject().FindChild("uniBG")), c.alliance != 0);
        if (c.alliance != 0) {
            EXPECT_EQ(TextOf(label->_txtUninName.get()), "Wolves");
        }
        // Checked for the loner too: the flag sprite is set from the icon number even while the
        // alliance row is hidden.
        EXPECT_EQ(Sprite(label->_uniBG.get()), "u_f3");
    }
}

TEST_F(UISlgHeadTest, AFlagOfZeroShowsTheFirstFlag) {
    UISlgHeadCity* label = CityLabel();
    ASSERT_NE(label, nullptr);
    // Flag sprites are numbered from 1, so an icon of 0 falls back to "u_f1" and does not ask for
    // "u_f0".
    label->Initialize(nullptr, City(500, 44, 0));
    EXPECT_EQ(Sprite(label->_uniBG.get()), "u_f1");
}

TEST_F(UISlgHeadTest, TheShieldShowsWhileTheProtectionRunsAndDuringTheTruceForEveryCity) {
    UISlgHeadCity* label = CityLabel();
    ASSERT_NE(label, nullptr);
    struct Case {
        int64_t expiry;  // 0: no protection entry
        bool shown;
    };
    // The last case is the boundary: a protection that expires exactly at the current second is
    // already over, so the expiry must lie strictly after now.
    for (const Case& c : std::vector<Case>{{0, false}, {kNow + 60, true}, {kNow, false}}) {
        CityInfo city = City(500, 44, 1);
        // With an expiry of 0 the city keeps no state map of its own making, which covers a record
        // that carries no states.
        if (c.expiry) {
            auto states = std::make_shared<CityInfo::StateMap>();
            states->InsertOrAssign(1, c.expiry);
            city.stateExpireTime = states;
        }
        label->Initialize(nullptr, city);
        EXPECT_EQ(Shown(label->_imgShield.get()), c.shown) << c.expiry;
    }
    // A season whose truce runs now: every city label shows its shield.
    const auto previous = ActivityMgrPort::Current();
    auto activities = std::make_shared<FakeSeasonActivities>();
    // The season began 60 s ago and the truce is open from minute 0 for 60 minutes, so 3540 s of
    // it are left at kNow.
    activities->season = ActivityMgrPort::ServerTypeConfig{4001, kNow - 60};
    ActivityMgrPort::Install(activities);
    AddJsonTable<JCSlgTime>(R"({"slg_time":{"1":{"1":{"id":1,"group":1,"type":3,"open_time":[[0,60]]}}}})");
    // The manager is dropped after the season and the table are set, so that the one made on the
    // next line works from them.
    SLGHelpMgr::DestroyInstance();
    ASSERT_TRUE(SLGHelpMgr::Instance()->GetCurTimeState().Contains(SLGHelpMgr::SlgState::truce));
    // This city has no protection entry and showed no shield in the first case above, so the
    // shield can come only from the truce.
    label->Initialize(nullptr, City(500, 44, 1));
    EXPECT_TRUE(Shown(label->_imgShield.get()));
    ActivityMgrPort::Install(previous);
}

TEST_F(UISlgHeadTest, ACreepLabelShowsTheArrowOnlyForAnEventCreepWithTheTagOfItsMultiplier) {
    JCSlgMapEnemyData row;
    row.lv = 8;
    row.extraData = std::make_shared<JCSlgMapEnemyDataEx>();
    row.extraData->name = "wolf";
    struct Case {
        SlgEnemyType type;
        int32_t mult;
        bool arrow;
        const char* tag;
    };
    // The creep's type decides about the arrow, not the multiplier: an event creep with a
    // multiplier of 1 still gets the arrow and an "x1" tag, while a solo creep with 10 gets
    // neither.
    for (const Case& c : std::vector<Case>{{SlgEnemyType::ActivityEnemy, 10, true, "slhd_icon_x10"},
                                           {SlgEnemyType::ActivityEnemy, 1, true, "slhd_icon_x1"},
                                           {SlgEnemyType::SoloEnemy, 10, false, ""}}) {
        auto* label = Label<UISlgHeadEnemy>({{"txtPos", K::Txt, {}},
                                             {"txtName", K::Txt, {}},
                                             {"lvbg", K::Go, {}},
                                             {"lvbg/txtLv", K::Txt, {}},
                                             {"imgArrow", K::Img, {}},
                                             {"imgArrow/imgTag", K::Img, {}}});
        ASSERT_NE(label, nullptr);
        auto info = std::make_shared<SlgEnemyInfo>(std::make_shared<ZoneUnitData>());
        // The record keeps the address of the test's row, which is declared outside the loop and
        // so outlives each label's Initialize.
        info->jCSlgMapEnemyData = &row;
        info->slgEnemyType = c.type;
        info->mult = c.mult;
        label->Initialize(nullptr, info);
        EXPECT_EQ(TextOf(label->_txtName.get()), "T:wolf");
        EXPECT_EQ(TextOf(label->_txtLv.get()), "8");
        EXPECT_EQ(Shown(label->_imgArrow.get()), c.arrow) << c.mult;
        // The tag is a child of the arrow, so its sprite says something only when the arrow shows;
        // the solo creep's tag is left unchecked.
        if (c.arrow) {
            auto* tag = label->_imgArrow->FindChild("imgTag")->GetComponent<eng::Image>();
            EXPECT_EQ(Sprite(tag), c.tag);
            // The sprite name alone would not show where it is loaded from, so the folder is
            // compared as well.
            EXPECT_EQ(SpriteRoot(tag), UISlgHeadEnemy::kTagFolder);
        }
    }
}

TEST_F(UISlgHeadTest, AResourceLabelShowsTheNameOfItsRowAndItsLevel) {
    auto* label = Label<UISlgHeadResource>(
        {{"txtPos", K::Txt, {}}, {"txtName", K::Txt, {}}, {"lvbg", K::Go, {}}, {"lvbg/txtLv", K::Txt, {}}});
    ASSERT_NE(label, nullptr);
    JCSlgResourceData row;
    row.extraData = std::make_shared<JCSlgResourceDataEx>();
    row.extraData->name = "res_food";
    ResourceInfo info;
    info.jcsResourceData = &row;
    info.Level = 3;
    label->Initialize(nullptr, info);
    EXPECT_EQ(TextOf(label->_txtName.get()), "T:res_food");
    EXPECT_EQ(TextOf(label->_txtLv.get()), "3");
    // A text widget built here starts out with its own name as its text. Finding "txtPos" still
    // there shows that Initialize bound the widget but left it alone, unlike the city label, which
    // writes the cell into it.
    EXPECT_EQ(TextOf(label->_txtPos.get()), "txtPos") << "bound, never written";
}

}  // namespace
}  // namespace wendle::test
