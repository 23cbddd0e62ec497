// Test support for the battle result screens: the dialog framework with the battle screens registered, unit, hero
// and campaign rows, the logged-in player and a battle prepared between two records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "battle/session/BattleMgr.h"
#include "battle/ui/BattleDialogs.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/CampaignTables.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/images/ImageRefHelper.h"

namespace wendle::test {

/// Unit 301 (model 3010) and 305 on the ground, 310 and 320 in the air, heroes 6001 (model 6101) and 6005; campaign
/// battles 7 and 1000; the player 10001 logged in.
class ResultsTest : public FrameworkTest {
protected:
    // The attacker's record carries this id and the defender's carries kEnemy. The winner field of
    // a result is set to one of the two to make a battle won or lost.
    static constexpr int64_t kSelf = 10001;
    static constexpr int64_t kEnemy = 20002;

    ResultsTest() {
        RegisterBattleDialogs();
        // Models differ from row ids, so a sprite name shows where it came from: 3010 was read
        // from the row of unit 301, while 301 would be the bare type. The hero rows below follow
        // the same idea.
        Add<JCUnit>("unit.json", R"({"unit": {
            "301": {"id": 301, "model": 3010, "group": 1, "storage": 1},
            "305": {"id": 305, "model": 3050, "group": 2, "storage": 4},
            "310": {"id": 310, "model": 3100, "group": 3, "air": 1, "storage": 5},
            "320": {"id": 320, "model": 3200, "group": 3, "air": 1, "storage": 6}}})");
        Add<JCHero>("hero.json",
                    R"({"hero": {"6001": {"id": 6001, "model": 6101}, "6005": {"id": 6005, "model": 6105}}})");
        // The two ids lie on either side of 999, the last row for which the result screen shows
        // its score line.
        Add<JCCampaignBattle>("campaign_battle.json", R"({"campaign_battle": {
            "7": {"id": 7, "group": 1}, "1000": {"id": 1000, "group": 1}}})");
        // The logged-in player's record is an object of its own. It shares the id kSelf with the
        // attacker, but units and heroes added to the attacker don't appear in it.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetPlayerId(kSelf);
        attacker->player_id = kSelf;
        defender->player_id = kEnemy;
    }

    // Encodes the JSON text as a config asset and adds it under the config folder's path plus the
    // file name, so a test can supply a table without a file on disk.
    template <class Table>
    static void Add(const char* file, const char* json) {
        JCManager::Instance()->AddConfig<Table>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(json)));
    }

    // Adding a second unit under the same id replaces the first. The type may lack a config row;
    // some tests use that on purpose.
    static void AddUnit(CJsonPlayer& player, int64_t id, int32_t type) {
        auto unit = std::make_shared<CJsonUnit>();
        unit->id = id;
        unit->type = type;
        player.units.InsertOrAssign(id, std::move(unit));
    }
    static void AddHero(CJsonPlayer& player, int64_t id, int32_t type, int32_t level, int64_t buildId = 0) {
        auto hero = std::make_shared<CJsonHero>();
        hero->id = id;
        hero->hero_type = type;
        hero->level = level;
        hero->build_id = buildId;
        player.hero.InsertOrAssign(id, std::move(hero));
    }

    /// A battle of `mode` against battle id `battleId` between `attacker` and `defender`, as its entry leaves the
    /// battle session (no server: the enter request waits).
    BattleMgr& Prepare(EBattleGroupType mode, int64_t battleId = 1) {
        // The battle id goes in through the enter request alone. The info passed afterwards
        // carries the mode and the two players, so both calls are needed for a complete battle.
        BattleMgr& battle = *BattleMgr::Instance();
        battle.ReqEnterBattle(battleId, mode, true, "", 0, 0);
        BattleCreateInfo info;
        info.mode = mode;
        info.playerAttack.PlayerData = attacker;
        info.playerDefense.PlayerData = defender;
        battle.InitializeBattleInfo(info);
        return battle;
    }

    static std::string TextOf(const eng::Component* c) {
        const auto* t = c ? c->GameObject().GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static std::string TextOf(const eng::Text* t) { return t ? t->text() : "<none>"; }
    static std::string TextOf(const eng::SceneObject* o) {
        const auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static std::string SpriteOf(const eng::Component* img) {
        const auto* helper = img ? img->GameObject().GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }
    // Null counts as not shown.
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    /// `o` lies somewhere under `root`.
    static bool Under(const eng::SceneObject* o, const eng::SceneObject* root) {
        // Starts at the parent, so an object does not lie under itself. A null object skips the
        // loop and gives false, and so does reaching the top without meeting root.
        for (const eng::Transform* t = o ? o->transform().parent() : nullptr; t; t = t->parent()) {
            if (&t->GameObject() == root) {
                return true;
            }
        }
        return false;
    }

    // A key without an entry comes back in these brackets: campaign_text_204 reads as
    // [campaign_text_204]. A test that needs real wording adds an entry to the texts map.
    EchoTexts texts{"[", "]"};
    // Both records exist before the constructor body sets their ids. Tests fill them with units
    // and heroes before Prepare hands them to the battle.
    std::shared_ptr<CJsonPlayer> attacker = std::make_shared<CJsonPlayer>();
    std::shared_ptr<CJsonPlayer> defender = std::make_shared<CJsonPlayer>();
};

}  // namespace wendle::test
