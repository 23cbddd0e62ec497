// What the home-base managers ask of the hero manager, which sits above them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

class HeroData;
struct CJsonHero;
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
