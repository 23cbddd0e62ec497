// The field of a boss battle: sized like a base but without grids or buildings, its outline drawn
// from the map's own size.
#pragma once

#include <cstdint>
#include <memory>

#include "base/map/BaseMap.h"
#include "base/map/MapDefine.h"

namespace wendle {

/// The boss battle's map.
class BossMap : public BaseMap {
public:
    /// Builds the field for a battle of `mode` at expansion `expandNum`, then recounts the power.
    void InitBossMap(const std::shared_ptr<CJsonPlayer>& info, int32_t mode, int32_t expandNum);
    /// Sizes the field, leaves both grids out, makes the handler, keeps a copy of the record when
    /// `initData`, and lays out and shows the outline.
    void BuildBossMap(const std::shared_ptr<CJsonPlayer>& info, int32_t expandNum, bool initData);

    /// The rectangle at `Anchor` of the field's cells, as there is no grid to ask.
    [[nodiscard]] eng::Rect GridRect() override;
    /// A boss map follows no live data.
    void RegisterEvents() override {}

    [[nodiscard]] int32_t battleMode() const { return _battleMode; }

    /// Makes the variant for the map root's boss entry.
    [[nodiscard]] static MapVariant Make(const std::shared_ptr<CJsonPlayer>& info, int32_t mode, int32_t expandNum);

private:
    void InitData(const std::shared_ptr<CJsonPlayer>& info);

    int32_t _battleMode = 0;
};

}  // namespace wendle
