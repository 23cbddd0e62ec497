// Shared set-up of the hero screen tests: the screen test fixture, the hero screens' classes registered, the
// dialogs recorded, and the player's heroes, items, training slots and variables given as a login and the server's
// pushes give them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/BagMgr.h"
#include "base/buildings/BuildingMgr.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/HeroDialogs.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/ScreenTest.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonBreakLv.h"

namespace wendle::test {

/// The screen test fixture with the hero classes registered and every dialog asked for recorded; player 77 is
/// logged in, past the new-player guide.
class HeroUiTest : public ScreenTest {
protected:
    static constexpr int64_t kPlayerId = 77;

    HeroUiTest() {
        RegisterHeroDialogs();
        BagMgr::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
        LogIn(R"("user":{"credits":0})", false);
    }
    ~HeroUiTest() override { PropData::InstallHeroComposedCost({}); }

    /// Logs player 77 in with `player` as further members of its player record; the items too with `items` (the
    /// item tables must be entered first).
    static void LogIn(const std::string& player, bool items = true) {
        auto login = eng::json::ParseRecord<MsgRspLogin>(
            R"({"code":0,"data":{"account":{"server_id":5,"player_id":77},"player":{"player_id":77,)" + player + "}}}");
        ASSERT_TRUE(login) << login.error();
        SelfPlayerInfo::Instance()->Login(*login);
        if (items) {
            PropMgr::Instance()->InitByLogin(*login);
        }
    }

    /// Gives the player the buildings of `buildings` (members of the login's building map; the building table must
    /// be entered first).
    static void GiveBuildings(const std::string& buildings) {
        auto login = eng::json::ParseRecord<MsgRspLogin>(
            R"({"code":0,"data":{"account":{"server_id":5,"player_id":77},"player":{"player_id":77,"building":{)" +
            buildings + "}}}}");
        ASSERT_TRUE(login) << login.error();
        BuildingMgr::Instance()->InitByLogin(*login);
    }

    /// One component of registered type `type` in a layout of its own; null (with a failure) when none was made.
    template <class T>
    T* BuildOne(const std::string& type) {
        eng::SceneObject* root = Build("Root" + type, {{type, eng::WidgetKind::Registered, type}});
        eng::SceneObject* node = root ? root->FindChild(type) : nullptr;
        T* c = node ? node->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << type;
        return c;
    }
    /// A break badge with its level text under `parent`, as the layouts carry it.
    static UICommonBreakLv* AddBreakBadge(eng::SceneObject& parent) {
        eng::SceneObject* badge = eng::SceneObject::Create("imgBreak", &parent);
        eng::SceneObject* text = eng::SceneObject::Create("txtBreakLv", badge);
        text->AddComponent<eng::Text>();
        return badge->AddComponent<UICommonBreakLv>();
    }

    /// One hero record: {id, hero type, level, star, building}.
    struct Hero {
        int64_t id;
        int32_t type;
        int32_t level;
        int32_t star;
        int64_t building;
    };
    /// Gives the player these heroes, in this order.
    static void GiveHeroes(const std::vector<Hero>& heroes) {
        eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>> records;
        for (const Hero& h : heroes) {
            auto hero = std::make_shared<CJsonHero>();
            hero->id = h.id;
            hero->hero_type = h.type;
            hero->level = h.level;
            hero->hero_color = h.star;
            hero->build_id = h.building;
            records.InsertOrAssign(h.id, hero);
        }
        HeroMgr::Instance()->InitHeroData(&records);
    }
    /// Puts these heroes into training slots 1, 2, ... (a 0 leaves the slot empty).
    static void GiveTrainingSlots(const std::vector<int64_t>& heroIds, int64_t timestamp = 0) {
        eng::OrderedMap<int64_t, HeroMgr::ShareLevelPtr> records;
        int64_t slot = 0;
        for (const int64_t hero : heroIds) {
            auto record = std::make_shared<CJsonHeroesShareLevel>();
            record->id = ++slot;
            record->hero_id = hero;
            record->timestamp = timestamp;
            records.InsertOrAssign(slot, record);
        }
        HeroMgr::Instance()->InitHeroShareLevelData(&records);
    }
    /// Gives the player item stacks {item id, count} (the stack id is the item id) and `credits` credits.
    static void GiveItems(const std::vector<std::pair<int32_t, int32_t>>& items, int64_t credits = 0) {
        std::string list;
        for (const auto& [id, count] : items) {
            list += (list.empty() ? "" : ",") + std::string(R"(")") + std::to_string(id) + R"(":{"id":)" +
                    std::to_string(id) + R"(,"type":)" + std::to_string(id) + R"(,"count":)" + std::to_string(count) +
                    "}";
        }
        LogIn(R"("user":{"credits":)" + std::to_string(credits) + R"(},"props":{)" + list + "}");
    }

    /// The names of the dialogs opened by name, in order.
    [[nodiscard]] std::vector<std::string> Opened() const {
        std::vector<std::string> out;
        for (const FakeDialogs::Call& c : dialogs->calls) {
            if (c.kind == "open") {
                out.push_back(c.texts.empty() ? std::string() : c.texts.front());
            }
        }
        return out;
    }
    /// The tip shown now ("" when none).
    [[nodiscard]] static std::string Tip() {
        return UIPopupTips::Instance() && UIPopupTips::Instance()->IsShow() ? UIPopupTips::Instance()->_txtTips->text()
                                                                            : std::string();
    }
    static void HideTip() {
        if (UIPopupTips::Instance()) {
            UIPopupTips::Instance()->GameObject().SetActive(false);
        }
    }
    /// The last call of `kind`, or null.
    [[nodiscard]] const FakeDialogs::Call* Last(const std::string& kind) const {
        for (auto it = dialogs->calls.rbegin(); it != dialogs->calls.rend(); ++it) {
            if (it->kind == kind) {
                return &*it;
            }
        }
        return nullptr;
    }

    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
};

}  // namespace wendle::test
