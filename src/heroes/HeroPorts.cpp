// The hero manager behind the buildings' hero queries and the feature gates' hero levels.
#include "heroes/HeroPorts.h"

#include <algorithm>
#include <any>
#include <limits>
#include <memory>
#include <utility>

#include "app/ports/FeatureGatePorts.h"
#include "base/ports/HeroQueries.h"
#include "config/tables/JCHero.gen.h"
#include "heroes/HeroBattleMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"

namespace wendle {

namespace {

// Implements two ports, HeroQueries and HeroGatePort, on top of HeroMgr and HeroBattleMgr.
// HeroPorts::Install creates one adapter for each and hands it to its port. The adapters have no
// fields: they ask the manager singletons on each query and turn a missing hero into a fallback
// such as 0, -1, null or an empty optional. Levels and revival times are 64-bit in the hero model
// and pass through Narrow, which holds them at the nearest int32_t limit instead of wrapping.
int32_t Narrow(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

class HeroMgrQueries final : public HeroQueries {
public:
    std::optional<int64_t> GetHeroInBuilding(int64_t buildingId) override {
        const auto hero = HeroMgr::Instance()->GetHeroInBuilding(buildingId);
        return hero ? std::optional<int64_t>(hero->ID()) : std::nullopt;
    }
    int32_t GetHeroViewRange(int64_t heroId) override {
        const auto hero = HeroMgr::Instance()->GetHeroData(heroId);
        if (!hero || !hero->LocalCfg()) {
            return 0;
        }
        // The range is asked for by level minus one: level 1 passes 0, level 10 passes 9.
        return hero->LocalCfg()->GetViewRangeValue(Narrow(hero->Level() - 1));
    }
    int32_t GetHeroReliveTime(int64_t heroId) override {
        const auto hero = HeroMgr::Instance()->GetHeroData(heroId);
        return hero ? Narrow(hero->ReliveCd()) : 0;
    }
    std::shared_ptr<CJsonHero> ServerRecordOf(const std::shared_ptr<HeroData>& hero) override {
        return hero ? hero->SvrData() : nullptr;
    }
    std::shared_ptr<HeroData> GetHeroData(int64_t id) override { return HeroMgr::Instance()->GetHeroData(id); }
    // A null hero gives -1 here but 0 in ConfigIdOf, so callers can't test both results the same
    // way.
    int64_t InstanceIdOf(const std::shared_ptr<HeroData>& hero) override { return hero ? hero->ID() : -1; }
    int32_t ConfigIdOf(const std::shared_ptr<HeroData>& hero) override { return hero ? hero->HeroID() : 0; }
    const JCAreaSeasonData* GetJCAreaSeasonData(bool isBz) override {
        return HeroBattleMgr::Instance()->GetJCAreaSeasonData(isBz);
    }
    std::shared_ptr<JCHeroData> GetHeroConfig(int32_t typeId) override {
        return HeroMgr::Instance()->GetHeroConfig(typeId);
    }
    std::shared_ptr<HeroData> NewHeroData(int64_t id, std::shared_ptr<JCHeroData> row,
                                          std::shared_ptr<CJsonHero> record) override {
        return std::make_shared<HeroData>(id, std::move(row), std::move(record));
    }
};

class HeroMgrGate final : public HeroGatePort {
public:
    // A jump hands its hero over as the hero model itself.
    std::optional<int32_t> HeroLevel(const std::any& hero) override {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The held
        // type must be exactly std::shared_ptr<HeroData>; a raw pointer or a shared_ptr to const
        // gives no level. The second test covers a held pointer that is itself null.
        const auto* data = std::any_cast<std::shared_ptr<HeroData>>(&hero);
        if (!data || !*data) {
            return std::nullopt;
        }
        return Narrow((*data)->Level());
    }
    std::vector<BagHeroPtr> GetBagHero() override {
        std::vector<BagHeroPtr> bag;
        for (const auto& entry : HeroMgr::Instance()->GetBagHero()) {
            const auto hero = entry->GetHeroData();
            // An entry without a hero stays in the list as null, which keeps the length and order
            // of the manager's bag; whoever walks the result must test each pointer.
            bag.push_back(hero ? std::make_shared<const BagHeroData>(BagHeroData{hero->ID(), hero->BuildingID()})
                               : nullptr);
        }
        return bag;
    }
};

}  // namespace

void HeroPorts::Install() {
    HeroQueries::Install(std::make_shared<HeroMgrQueries>());
    HeroGatePort::Install(std::make_shared<HeroMgrGate>());
}

}  // namespace wendle
