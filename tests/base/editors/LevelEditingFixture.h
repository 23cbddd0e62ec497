// A level editor on the map root for the editor's tests: building, unit and art rows, a level
// record with a hero base, a bunker, a turret base and a mine, and recording dialogs and heroes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../map/TestMap.h"
#include "app/ports/DialogsPort.h"
#include "base/editors/LevelEditingHandler.h"
#include "base/editors/LevelEditingMap.h"
#include "base/map/MapDefine.h"
#include "base/ports/HeroQueries.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Config.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeDialogs.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

constexpr int32_t kOil = 2;
constexpr int32_t kPlatform = 10;
constexpr int32_t kBunker = 22;
// Has a row and art so that a mine can be inserted, but Level() places none.
constexpr int32_t kMine = 24;
constexpr int32_t kHeroBase = 43;
constexpr int32_t kTank = 301;
constexpr int32_t kSoldier = 302;
constexpr int32_t kTurretHead = 350;
// A second head beside the one Level() mounts, so that a change of head can be told from no
// change.
constexpr int32_t kOtherHead = 351;
constexpr int32_t kHeroType = 1001;

// Ids of the level's own objects.
constexpr int64_t kOilId = 1;
constexpr int64_t kHeroBaseId = 2;
constexpr int64_t kBunkerId = 3;
constexpr int64_t kPlatformId = 4;
constexpr int64_t kUnbuiltId = 5;
// The ids differ across heroes, units, turrets and buildings, so an id that ends up in the wrong
// collection shows in a test.
constexpr int64_t kHeroId = 40;
constexpr int64_t kInsideId = 60;
constexpr int64_t kTurretId = 70;

/// The hero models live above the base: the stand-in hands out tokens for them (never
/// dereferenced by the base) and answers the records it made them over.
class EditorHeroes final : public HeroQueries {
public:
    // Decides which hero types GetHeroConfig knows. A type left out gets null, which is how a test
    // reaches the refusal for a hero without a row.
    std::set<int32_t> rows{kHeroType};  ///< hero types that have a row

    std::shared_ptr<JCHeroData> GetHeroConfig(int32_t typeId) override {
        return rows.count(typeId) ? std::make_shared<JCHeroData>() : nullptr;
    }
    std::shared_ptr<HeroData> NewHeroData(int64_t, std::shared_ptr<JCHeroData>,
                                          std::shared_ptr<CJsonHero> record) override {
        // The aliasing constructor shares ownership with the record while pointing at its address
        // under another type. The token therefore keeps the record alive and compares as a unique
        // address, but reading a HeroData member through it would be undefined behaviour.
        std::shared_ptr<HeroData> token(record, reinterpret_cast<HeroData*>(record.get()));
        made_[token.get()] = record;
        return token;
    }
    // Looks the token up by address alone; a hero that was not made here, null included, gets null
    // back.
    std::shared_ptr<CJsonHero> ServerRecordOf(const std::shared_ptr<HeroData>& hero) override {
        auto it = made_.find(hero.get());
        return it == made_.end() ? nullptr : it->second;
    }

private:
    // Holding the records keeps their addresses from being used again, so a key cannot come to
    // mean a different hero while this object lives.
    std::map<const HeroData*, std::shared_ptr<CJsonHero>> made_;
};

class LevelEditingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Row ids equal model ids throughout these tables, and the same constants name both. A new
        // building or unit type needs its row here and its art in the matching loop below.
        JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "building.json", JCManager::EncodeAsset(R"({"building": {
                "2": {"id": 2, "model": 2, "order": 1},
                "10": {"id": 10, "model": 10, "order": 2},
                "22": {"id": 22, "model": 22, "order": 3},
                "24": {"id": 24, "model": 24, "order": 4},
                "43": {"id": 43, "model": 43, "order": 5}}})")));
        JCManager::Instance()->AddConfig<JCUnit>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "unit.json", JCManager::EncodeAsset(R"({"unit": {
                "301": {"id": 301, "model": 301, "group": 1},
                "302": {"id": 302, "model": 302, "group": 1},
                "350": {"id": 350, "model": 350, "group": 4},
                "351": {"id": 351, "model": 351, "group": 4}}})")));
        JCManager::Instance()->AddConfig<JCHero>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "hero.json",
            JCManager::EncodeAsset(R"({"hero": {"1001": {"id": 1001, "model": 1001}}})")));
        for (int32_t model : {kOil, kPlatform, kBunker, kMine, kHeroBase}) {
            auto art = std::make_shared<Item>();
            art->id = model;
            art->sizeX = 40;  // two cells
            Config::AddItem(model, art);
        }
        // At 40 for two cells, a size of 20 makes these one cell wide.
        for (int32_t model : {kTank, kSoldier, kTurretHead, kOtherHead, kHeroType}) {
            auto art = std::make_shared<Item>();
            art->id = model;
            art->sizeX = 20;
            Config::AddItem(model, art);
        }
        DialogsPort::Install(dialogs);
        HeroQueries::Install(heroes);
        // New ids are this time plus a random draw, so a draw of 5 gives 1'700'000'005, far above
        // the ids 1 to 70 that the level uses itself.
        Utility::SetServerTime(1'700'000'000);
        // Enter goes through MapDefine::Instance(), so the component has to be on a scene object
        // before a level is entered.
        eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
        // Wraps the real Make, so tests run on the editor's own map and handler and just the view
        // factory is exchanged.
        MapDefine::Variants().LevelEditing = [this](const std::shared_ptr<CJsonPlayer>& info) {
            MapVariant v = LevelEditingMap::Make(info);
            std::static_pointer_cast<LevelEditingMap>(v.map)->viewFactory = factory;
            return v;
        };
    }
    // Takes the fakes out of the global ports, so that a later test does not reach the ones this
    // test installed.
    void TearDown() override {
        DialogsPort::Install(nullptr);
        HeroQueries::Install(nullptr);
    }

    // Takes x and y in the server's form, where y is negated: a record y of -100 stands for a map
    // position y of 100.
    static std::shared_ptr<CJsonBuilding> Building(int64_t id, int32_t type, int32_t level, int32_t x, int32_t y) {
        auto b = std::make_shared<CJsonBuilding>();
        b->id = id;
        b->type = type;
        b->level = level;
        b->x = x;
        b->y = y;
        return b;
    }
    /// A level with an oil factory, a hero base with its hero, a bunker with one soldier inside,
    /// a turret base with its head, and a building of level 0.
    static std::shared_ptr<CJsonPlayer> Level() {
        auto p = std::make_shared<CJsonPlayer>();
        p->base2 = std::make_shared<CJsonBase>();
        p->base2->ex_pansion = 1;
        p->building.InsertOrAssign(kOilId, Building(kOilId, kOil, 3, 100, -100));
        p->building.InsertOrAssign(kHeroBaseId, Building(kHeroBaseId, kHeroBase, 1, 300, -100));
        auto bunker = Building(kBunkerId, kBunker, 1, 100, -300);
        // The bunker names its soldier here and the unit record below names the bunker as its
        // container. The two sides have to agree.
        bunker->units.InsertOrAssign(kInsideId, true);
        p->building.InsertOrAssign(kBunkerId, bunker);
        p->building.InsertOrAssign(kPlatformId, Building(kPlatformId, kPlatform, 1, 300, -300));
        // Level 0 marks a building not yet built. It is gone from the level record after entering,
        // as the handler tests show by finding no new ids there.
        p->building.InsertOrAssign(kUnbuiltId, Building(kUnbuiltId, kOil, 0, 500, -500));
        auto hero = std::make_shared<CJsonHero>();
        hero->id = kHeroId;
        hero->hero_type = kHeroType;
        hero->level = 5;
        hero->build_id = kHeroBaseId;
        p->hero.InsertOrAssign(kHeroId, hero);
        auto inside = std::make_shared<CJsonUnit>();
        inside->id = kInsideId;
        inside->type = kSoldier;
        inside->lev = 2;
        inside->container = kBunkerId;
        p->units.InsertOrAssign(kInsideId, inside);
        auto turret = std::make_shared<CJsonTurrets>();
        turret->id = kTurretId;
        turret->building_id = kPlatformId;
        turret->previous_type = kTurretHead;
        turret->previous_level = 3;
        p->turrets.InsertOrAssign(kTurretId, turret);
        return p;
    }
    // Builds a new map from the level and makes it current. After a second call, take both the map
    // and its handler again, since earlier references belong to the map before.
    LevelEditingMap& Enter(const std::shared_ptr<CJsonPlayer>& level) {
        MapDefine::Instance()->InitLevelEditingMap(level);
        auto* map = dynamic_cast<LevelEditingMap*>(MapDefine::CurrentMap());
        EXPECT_NE(map, nullptr);
        return *map;
    }
    static LevelEditingHandler& HandlerOf(LevelEditingMap& map) {
        auto* handler = dynamic_cast<LevelEditingHandler*>(map.Handler());
        EXPECT_NE(handler, nullptr);
        return *handler;
    }
    // Sets what the next insertion or binding will use; it inserts nothing by itself.
    static void Choose(UILevelEditing_InfoType t, int32_t configId, int32_t level = 0) {
        CEventManager::FireEvent(nullptr, CEvent::SetEditingItem(t, configId, level));
    }
    /// The messages shown, with their styles, oldest first.
    std::vector<std::pair<std::string, int32_t>> Messages() const {
        // Dialog calls of other kinds are skipped, so tests compare messages without caring what
        // else was opened.
        std::vector<std::pair<std::string, int32_t>> out;
        for (const auto& c : dialogs->calls) {
            if (c.kind == "message") {
                out.emplace_back(c.texts.at(0), c.style);
            }
        }
        return out;
    }
    // The check for an empty list comes first because back() on an empty vector is undefined.
    [[nodiscard]] std::string LastMessage() const {
        const auto all = Messages();
        return all.empty() ? std::string() : all.back().first;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    eng::test::EngineHarness harness;
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<EditorHeroes> heroes = std::make_shared<EditorHeroes>();
};

}  // namespace wendle::test
