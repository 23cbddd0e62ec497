// The battle hero and weapon info panels: their queues, one slide-in of 1.5 s at a time, entries with nothing to
// show, the suit and exclusive skills, the weapon items and hiding.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/weapons/WeaponData.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/hud/HudTestSupport.h"
#include "battle/ui/hud/UIBattleHeroInfo.h"
#include "battle/ui/hud/UIBattleWeaponInfo.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "heroes/equipment/EquipmentRows.h"
#include "heroes/HeroCardData.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/framework/PopupFixture.h"
#include "ui/shared/HeroCardItem.h"

namespace wendle::test {
namespace {

using Place = CEvent::BattleInputCmdEvt::OnPlaceUnitEvent;

// Fills in just the two fields these tests vary, the hero type and the instance id. The other
// event fields keep their defaults, so an expectation about the panel must not depend on them.
Place Placed(int32_t heroType, int64_t instanceId) {
    Place e;
    e.unitType = heroType;
    e.instanceId = instanceId;
    return e;
}

// Both panels sit under one "Hud" link and are stepped by the same frame loop. A hero test first
// fills the attacker's record through the Add helpers, then calls EnterBattle, queues entries with
// DisplayHeroInfo and runs a frame, because entries are taken from the queue in a frame and not in
// the call. The weapon panel needs no battle record, since its weapons arrive with the call.
class BattleInfoPanelsTest : public PopupTest {
protected:
    static constexpr int32_t kWithExclusive = 6010;  // hero rows: 6010 has an exclusive piece, 6030 none
    static constexpr int32_t kPlain = 6030;

    BattleInfoPanelsTest() {
        AddEquipmentRows();
        std::vector<eng::WidgetRow> widgets = UIBattleHeroInfo::WidgetRows("goHeroInfo");
        for (eng::WidgetRow& w : UIBattleWeaponInfo::WidgetRows("goWeaponInfo")) {
            // The loop variable is a non-const reference so that the row's strings are moved into
            // the joined table instead of copied.
            widgets.push_back(std::move(w));
        }
        // The rows of both panels go into one build, so a single link can hand out both of them by
        // name.
        UILink* link = BuildWidgets("Hud", widgets);
        heroPanel = link->Get<UIBattleHeroInfo>("goHeroInfo");
        weaponPanel = link->Get<UIBattleWeaponInfo>("goWeaponInfo");
        attacker = std::make_shared<CJsonPlayer>();
        // One frame passes before the test body, so a test starts with panels that have already
        // been through a frame.
        h.RunFrames(1);
    }

    /// Gives the attacker hero `instanceId` of `type`.
    void AddHero(int64_t instanceId, int32_t type) {
        // Records are keyed by instance id, so a second call with the same id replaces the hero.
        // The type decides whether the exclusive piece can apply, the instance id which worn
        // pieces count.
        auto hero = std::make_shared<CJsonHero>();
        hero->id = instanceId;
        hero->hero_type = type;
        attacker->hero.InsertOrAssign(instanceId, hero);
    }
    /// Gives the attacker equipment piece `id` of config `type` worn by hero `on`.
    void AddPiece(int64_t id, int32_t type, int64_t on) {
        auto piece = std::make_shared<CJsonHeroEquip>();
        piece->id = id;
        piece->type = type;
        // The wearer is stored in building_id as the hero's instance id, not the hero's type. The
        // suit count depends on this link.
        piece->building_id = on;
        // Suit pieces carry equip_type 1, while the exclusive piece in AddExclusive carries 2.
        piece->equip_type = 1;
        attacker->heroes_equipment.InsertOrAssign(id, piece);
    }
    /// Gives the attacker the exclusive piece of hero type 6010 (its record's id is the hero type) with talent
    /// `skillIdx` of the piece's list selected.
    void AddExclusive(int32_t skillIdx = 0) {
        // No wearer is set here: the piece belongs to a hero type through its id, so one call
        // serves several heroes of type 6010. The map key 900000 differs from the record's id and
        // stays clear of the keys AddPiece uses, which run from 3101 to 3505.
        auto piece = std::make_shared<CJsonHeroEquip>();
        piece->id = kWithExclusive;
        piece->type = 70001;
        piece->equip_type = 2;
        piece->skill_idx = skillIdx;
        attacker->heroes_equipment.InsertOrAssign(900000, piece);
    }
    /// Enters the attacker's record as the battle's.
    void EnterBattle() {
        // The defender is an empty player, as the hero panel is tested on the attacker's heroes
        // alone. Call this after the record is filled; the suit test calls it again for each case
        // after changing the pieces.
        BattleCreateInfo info;
        info.mode = EBattleGroupType::BattleGroupHonor;
        info.playerAttack.PlayerData = attacker;
        info.playerDefense.PlayerData = std::make_shared<CJsonPlayer>();
        BattleMgr::Instance()->InitializeBattleInfo(info);
    }
    // Gives -1 when no entry is current, a value that no test uses as an instance id. An entry can
    // be current without playing, so this says nothing about whether the panel is visible.
    [[nodiscard]] int64_t OnShow() const { return heroPanel->Current() ? heroPanel->Current()->evt.instanceId : -1; }
    [[nodiscard]] float HeroAlpha() const { return heroPanel->AlphaGroup()->alpha(); }
    // A null row, a missing child and a child without a Text all give an empty string, so a broken
    // layout shows up as a failed comparison and not as a crash.
    static std::string ChildText(eng::SceneObject* row, const char* name) {
        eng::SceneObject* o = row ? row->FindChild(name) : nullptr;
        const eng::Text* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "";
    }
    static std::string ChildSprite(eng::SceneObject* row, const char* name) {
        eng::SceneObject* o = row ? row->FindChild(name) : nullptr;
        return SpriteOf(o ? o->GetComponent<eng::Image>() : nullptr);
    }

    // As a member it is constructed before the constructor's body, so it is in place when the
    // equipment rows are added and the widgets built.
    EquipmentTexts equipTexts;
    std::shared_ptr<CJsonPlayer> attacker;
    // Both pointers are borrowed from the link made in the constructor, and the fixture does not
    // delete them.
    UIBattleHeroInfo* heroPanel = nullptr;
    UIBattleWeaponInfo* weaponPanel = nullptr;
};

// The 1.5 s of an entry split into a slide of 0.3 s, a hold of 1 s and a fade over the remaining
// 0.2 s. The checks sample a point in each part and then measure the distance between two starts.
TEST_F(BattleInfoPanelsTest, HeroesPlacedInOneFrameSlideInOneAfterAnotherForOneAndAHalfSecondsEach) {
    for (int64_t id : {11, 12, 13}) {
        AddHero(id, kWithExclusive);
    }
    // One exclusive piece gives all three heroes something to show, since they share the type
    // 6010. Without it their entries would not play and would not hold the queue.
    AddExclusive();
    EnterBattle();
    // Home must be read before the first entry starts, because the start moves the panel 280 to
    // the left.
    const eng::Vector3 home = heroPanel->transform().LocalPosition();
    for (int64_t id : {11, 12, 13}) {
        heroPanel->DisplayHeroInfo(Placed(kWithExclusive, id), {});
    }
    EXPECT_EQ(heroPanel->Queued(), 3u) << "queued only; the frame takes them";
    h.RunFrames(1);
    EXPECT_EQ(OnShow(), 11);
    EXPECT_TRUE(heroPanel->IsPlaying());
    EXPECT_FLOAT_EQ(HeroAlpha(), 1);
    EXPECT_FLOAT_EQ(heroPanel->transform().LocalPosition().x, home.x - 280) << "it starts off to the left";
    h.RunFrames(2);
    EXPECT_GT(heroPanel->transform().LocalPosition().x, home.x - 280) << "and moves home";
    Run(0.3);
    EXPECT_FLOAT_EQ(heroPanel->transform().LocalPosition().x, home.x) << "home after 0.3 s";
    EXPECT_FLOAT_EQ(HeroAlpha(), 1);
    // With the 0.3 s above and the few single frames this lands a little past 1.35 s: later than
    // the 1.3 s where the fade begins and earlier than the 1.5 s where entry 12 takes over.
    Run(1.05);
    EXPECT_EQ(OnShow(), 11) << "held for 1 s, then fading";
    EXPECT_LT(HeroAlpha(), 1);

    // When each entry starts, frame by frame.
    std::vector<std::pair<int64_t, double>> starts = {{11, 0}};
    double t = 0;
    // The 5 s limit ends the loop if the queue stalls, and the size check below then fails instead
    // of the test hanging. Normally 13 starts after roughly 1.65 s.
    while (t < 5 && starts.size() < 3) {
        Run(kDt);
        t += kDt;
        // A moment with no current entry would be recorded as -1, so finding 12 and 13 next to
        // each other also shows that no empty frame lies between the entries.
        if (OnShow() != starts.back().first) {
            starts.emplace_back(OnShow(), t);
        }
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[1].first, 12);
    EXPECT_EQ(starts[2].first, 13) << "in placement order";
    // Starts are seen at frame boundaries, so each of the two times can be off by a frame.
    EXPECT_NEAR(starts[2].second - starts[1].second, 1.5, 2 * kDt) << "each holds the panel 1.5 s";
    // The loop stopped as 13 started, so 1.6 s covers its whole 1.5 s and leaves the queue empty.
    Run(1.6);
    EXPECT_FALSE(heroPanel->IsPlaying());
    EXPECT_FLOAT_EQ(HeroAlpha(), 0);
    EXPECT_EQ(heroPanel->Queued(), 0u);
}

TEST_F(BattleInfoPanelsTest, AnEntryWithNothingToShowStaysTransparentAndDoesNotHoldTheQueue) {
    AddHero(21, kPlain);
    AddHero(22, kWithExclusive);
    // The exclusive piece is for type 6010, so it gives hero 22 a row and hero 21 of type 6030
    // none.
    AddExclusive();
    EnterBattle();
    heroPanel->DisplayHeroInfo(Placed(kPlain, 21), {});
    heroPanel->DisplayHeroInfo(Placed(kWithExclusive, 22), {});
    h.RunFrames(1);
    // The entry becomes current although nothing plays. Current and IsPlaying therefore have to be
    // checked separately.
    EXPECT_EQ(OnShow(), 21);
    EXPECT_FALSE(heroPanel->IsPlaying());
    EXPECT_FLOAT_EQ(HeroAlpha(), 0);
    EXPECT_FALSE(ShownSelf(heroPanel->_goSuitSkill.get()));
    EXPECT_FALSE(ShownSelf(heroPanel->_goExclusiveSkill.get()));
    h.RunFrames(1);
    EXPECT_EQ(OnShow(), 22) << "the next entry starts on the next frame";
    EXPECT_TRUE(heroPanel->IsPlaying());
    EXPECT_TRUE(ShownSelf(heroPanel->_goExclusiveSkill.get()));
    EXPECT_EQ(ChildSprite(heroPanel->_goExclusiveSkill.get(), "imgIcon"), "9101") << "the selected talent";
}

// Four worn pieces are not enough by themselves: they must share the first piece's suit and have
// its skill. In the last case 915 lacks the skill, but 911, 912, 913 and 914 still make four, so
// an extra piece in between does no harm.
TEST_F(BattleInfoPanelsTest, TheSuitSkillNeedsFourPiecesOfTheFirstPiecesSuitWithTheSkill) {
    struct Case {
        const char* what;
        std::vector<int32_t> pieces;  // equipment configs (911-914 suit 1 with its skill, 915 without, 931 suit 2)
        bool shown;
    };
    const std::vector<Case> cases = {
        {"four of suit 1", {911, 912, 913, 914}, true},
        {"three of suit 1 and one of suit 2", {911, 912, 913, 931}, false},
        {"three with the skill and one without", {911, 912, 913, 915}, false},
        {"three pieces", {911, 912, 913}, false},
        {"five, four with the skill", {911, 915, 912, 913, 914}, true},
    };
    int64_t hero = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++hero;
        // Only the equipment is emptied. Heroes of earlier cases stay in the record, which is
        // harmless because each case takes a new instance id, from 31 to 35.
        attacker->heroes_equipment.clear();
        AddHero(hero, kPlain);
        // Deriving piece ids from the hero keeps them unique: hero 31 with four pieces uses 3101
        // to 3104, and the other hero's piece below gets 3105.
        int64_t id = hero * 100;
        for (int32_t type : c.pieces) {
            AddPiece(++id, type, hero);
        }
        // In the case of three pieces this would be the fourth one of suit 1 with the skill, so
        // that case fails if the wearer is not compared.
        AddPiece(++id, 911, hero + 1000);  // another hero's piece counts for nothing
        EnterBattle();
        heroPanel->DisplayHeroInfo(Placed(kPlain, hero), {});
        h.RunFrames(1);
        // The checks below would describe another entry's rows if this did not hold, so the test
        // stops here.
        ASSERT_EQ(OnShow(), hero);
        EXPECT_EQ(ShownSelf(heroPanel->_goSuitSkill.get()), c.shown);
        EXPECT_EQ(heroPanel->IsPlaying(), c.shown);
        if (c.shown) {
            EXPECT_EQ(ChildSprite(heroPanel->_goSuitSkill.get(), "imgIcon"), "suit_1");
        }
        // A case that plays would hold the panel for 1.5 s, and the next case allows its entry
        // just one frame to appear. Disabling ends the entry at once.
        heroPanel->GameObject().SetActive(false);  // drops the entry on show
        heroPanel->GameObject().SetActive(true);
    }
}

// Hero 999 is not in the attacker's record, so the entry has no hero to fill the rows from. The
// cards alone make it play, and the name and skill rows keep what hero 41 left there.
TEST_F(BattleInfoPanelsTest, CardsMakeItemsAndAHeroMissingFromTheAttackerKeepsThePreviousRows) {
    AddHero(41, kWithExclusive);
    AddExclusive();
    EnterBattle();
    heroPanel->DisplayHeroInfo(Placed(kWithExclusive, 41), {});
    // Hero 41's entry has to finish first, or 999 would still be queued at the single frame run
    // below.
    Run(1.6);
    ASSERT_FALSE(heroPanel->IsPlaying());
    ASSERT_TRUE(ShownSelf(heroPanel->_goExclusiveSkill.get()));
    const std::string name = heroPanel->_txtName->text();

    heroPanel->DisplayHeroInfo(Placed(kPlain, 999),
                               {std::make_shared<HeroCardData>(), std::make_shared<HeroCardData>()});
    h.RunFrames(1);
    EXPECT_EQ(OnShow(), 999);
    EXPECT_TRUE(heroPanel->IsPlaying()) << "the cards are worth showing";
    ASSERT_EQ(heroPanel->_goRoot->ChildCount(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        eng::SceneObject* item = heroPanel->_goRoot->GetChild(i);
        EXPECT_TRUE(item->ActiveSelf());
        // The card component sits on a child of the item, not on the item itself.
        const auto* card = item->FindChild("HeroEquipItem")->GetComponent<HeroCardItem>();
        EXPECT_NE(card->ShowData(), nullptr);
    }
    EXPECT_TRUE(ShownSelf(heroPanel->_goExclusiveSkill.get())) << "the rows of the previous entry stay";
    EXPECT_EQ(heroPanel->_txtName->text(), name);

    // Both entries carry the id 999, so the item count tells them apart. The 1.6 s outlast the
    // two-card entry and end shortly after the one-card entry has started.
    heroPanel->DisplayHeroInfo(Placed(kPlain, 999), {std::make_shared<HeroCardData>()});
    Run(1.6);
    EXPECT_EQ(heroPanel->_goRoot->ChildCount(), 1u) << "the previous entry's items are gone";
}

TEST_F(BattleInfoPanelsTest, TheWeaponPanelShowsTheKindAndEachWeaponOnABackgroundOfItsQuality) {
    // Builds a weapon from a config row and a record that agree on the config id. The id ends up
    // in the icon name and the quality in the background: weapon 7 of quality 5 gives
    // "wuqizhongxin_tu7" on "zhgzs_bg_05".
    auto weapon = [](int32_t cfgId, int32_t quality) {
        auto row = std::make_shared<JCWeaponData>();
        row->id = cfgId;
        auto record = std::make_shared<CJsonWeapon>();
        record->type = cfgId;
        record->quality = quality;
        return std::make_shared<WeaponData>(cfgId * 10, row, record);
    };
    weaponPanel->DisplayWeaponInfo(EWeaponEquipType::TanKe, {weapon(7, 5), weapon(8, 3)});
    // The second kind comes with no weapons. Unlike a hero entry with nothing to show, it still
    // plays and takes its turn.
    weaponPanel->DisplayWeaponInfo(EWeaponEquipType::FeiJi, {});
    h.RunFrames(1);
    EXPECT_TRUE(weaponPanel->IsPlaying());
    EXPECT_EQ(SpriteOf(weaponPanel->_imgType.get()), "tanchu_03tanke");
    EXPECT_EQ(SpriteRootOf(weaponPanel->_imgType.get()), "Assets/ArtResources/Textures/Atlas/Battle2/");
    ASSERT_EQ(weaponPanel->_goRoot->ChildCount(), 2u);
    eng::SceneObject* first = weaponPanel->_goRoot->GetChild(0);
    EXPECT_EQ(ChildSprite(first, "imgBg"), "zhgzs_bg_05");
    EXPECT_EQ(ChildSprite(first, "imgIcon"), "wuqizhongxin_tu7");
    // rfind with start 0 returns 0 just when the text begins with "Lv.". The level behind the
    // prefix is left open.
    EXPECT_EQ(ChildText(first, "txtLv").rfind("Lv.", 0), 0u);
    EXPECT_EQ(ChildSprite(weaponPanel->_goRoot->GetChild(1), "imgBg"), "zhgzs_bg_03");

    // This is past the 1.5 s of the first entry but far from the end of the second, so the second
    // can still be seen playing.
    Run(1.55);
    EXPECT_EQ(SpriteOf(weaponPanel->_imgType.get()), "tanchu_02feiji") << "the next kind, even with no weapon";
    EXPECT_EQ(weaponPanel->_goRoot->ChildCount(), 0u);
    EXPECT_TRUE(weaponPanel->IsPlaying()) << "a weapon entry always slides in";
}

TEST_F(BattleInfoPanelsTest, HideMovesOffToTheLeftAndDisablingDropsTheQueue) {
    // Home is stored before Hide moves the panel, as the later checks compare against the original
    // place.
    const eng::Vector3 home = weaponPanel->transform().LocalPosition();
    weaponPanel->Hide();
    EXPECT_FLOAT_EQ(weaponPanel->transform().LocalPosition().x, home.x - 280);
    const eng::Vector3 heroHome = heroPanel->transform().LocalPosition();
    heroPanel->Hide();
    EXPECT_FLOAT_EQ(heroPanel->transform().LocalPosition().x, heroHome.x - 280);
    EXPECT_FLOAT_EQ(heroPanel->transform().LocalPosition().y, heroHome.y);

    weaponPanel->DisplayWeaponInfo(EWeaponEquipType::ShiBing, {});
    weaponPanel->DisplayWeaponInfo(EWeaponEquipType::TanKe, {});
    // The first entry has been taken by now and is not counted in Queued, which leaves one waiting
    // behind it.
    h.RunFrames(2);
    ASSERT_TRUE(weaponPanel->IsPlaying());
    EXPECT_EQ(weaponPanel->Queued(), 1u);
    // Disabling has to undo everything at once: the waiting entry, the current one, the slide
    // under way and the offset from home.
    weaponPanel->GameObject().SetActive(false);
    EXPECT_EQ(weaponPanel->Queued(), 0u);
    EXPECT_FALSE(weaponPanel->IsPlaying());
    EXPECT_FALSE(weaponPanel->Current().has_value());
    EXPECT_FLOAT_EQ(weaponPanel->transform().LocalPosition().x, home.x) << "back home";
    weaponPanel->GameObject().SetActive(true);
    // Two seconds exceed a whole entry, so a tween that had survived the disabling would have
    // moved the panel by now.
    Run(2);
    EXPECT_FLOAT_EQ(weaponPanel->transform().LocalPosition().x, home.x) << "no tween left running";
}

}  // namespace
}  // namespace wendle::test
