// What the home-base managers ask of the hero manager, which sits above them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

class HeroData;
struct CJsonHero;
struct JCAreaSeasonData;
struct JCHeroData;

/// The heroes as the buildings read them. The default holds no hero.
class HeroQueries : public ServiceSlot<HeroQueries> {
public:
    virtual ~HeroQueries() = default;
    /// The id of the hero stationed in the building (`HeroMgr.GetHeroInBuilding`); none when
    /// the building holds no hero.
    [[nodiscard]] virtual std::optional<int64_t> GetHeroInBuilding(int64_t buildingId) {
        (void)buildingId;
        return std::nullopt;
    }
    /// The hero's view range at its level (its row's `GetViewRangeValue(level - 1)`); 0 without
    /// hero or row.
    [[nodiscard]] virtual int32_t GetHeroViewRange(int64_t heroId) {
        (void)heroId;
        return 0;
    }
    /// Seconds until the hero is revived; 0 without hero or when it is not dead.
    [[nodiscard]] virtual int32_t GetHeroReliveTime(int64_t heroId) {
        (void)heroId;
        return 0;
    }
    /// The server record a hero model holds (what the hero events carry); null without one.
    [[nodiscard]] virtual std::shared_ptr<CJsonHero> ServerRecordOf(const std::shared_ptr<HeroData>& hero) {
        (void)hero;
        return nullptr;
    }
    /// The player's hero of instance id `id` (`HeroMgr.GetHeroData`); null when the player has none.
    [[nodiscard]] virtual std::shared_ptr<HeroData> GetHeroData(int64_t id) {
        (void)id;
        return nullptr;
    }
    /// A hero model's instance id; -1 without a hero.
    [[nodiscard]] virtual int64_t InstanceIdOf(const std::shared_ptr<HeroData>& hero) {
        (void)hero;
        return -1;
    }
    /// A hero model's config id (its row's `id`); 0 without a hero.
    [[nodiscard]] virtual int32_t ConfigIdOf(const std::shared_ptr<HeroData>& hero) {
        (void)hero;
        return 0;
    }
    /// The current arena season row (`HeroBattleMgr.GetJCAreaSeasonData(isBz)`); null without one. The row is the
    /// config table's and lives as long as it.
    [[nodiscard]] virtual const JCAreaSeasonData* GetJCAreaSeasonData(bool isBz) {
        (void)isBz;
        return nullptr;
    }
    /// The hero table's row of a hero type (`HeroMgr.GetHeroConfig`); null without the row.
    [[nodiscard]] virtual std::shared_ptr<JCHeroData> GetHeroConfig(int32_t typeId) {
        (void)typeId;
        return nullptr;
    }
    /// A hero model over a record that is not the hero manager's (`new HeroData(id, row, record)`),
    /// as the level editor announces its heroes; null without the hero subsystem.
    [[nodiscard]] virtual std::shared_ptr<HeroData> NewHeroData(int64_t id, std::shared_ptr<JCHeroData> row,
                                                                std::shared_ptr<CJsonHero> record) {
        (void)id;
        (void)row;
        (void)record;
        return nullptr;
    }
};

}  // namespace wendle
