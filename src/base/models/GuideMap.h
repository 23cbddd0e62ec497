// The base of the tutorial battle: built from the given record itself, placed with the overlap
// test, following no live data.
#pragma once

#include <cstdint>
#include <memory>

#include "base/map/BaseMap.h"
#include "base/map/MapDefine.h"

namespace wendle {

class BaseMapViewFactory;

/// The tutorial battle's map.
class GuideMap : public BaseMap {
public:
    /// Builds the map of `info`, which it uses as it is (no copy).
    void InitGuideMap(const std::shared_ptr<CJsonPlayer>& info);
    /// The build sequence: size for `expandNum`, grids, input handler, the data (when `initData`)
    /// and placement with the overlap test.
    void BuildGuideMap(const std::shared_ptr<CJsonPlayer>& info, int32_t expandNum, bool initData);

    /// A tutorial map follows no live data.
    void RegisterEvents() override {}

    /// What makes the entity views of the next build's world; null: the entity layer's own.
    std::shared_ptr<BaseMapViewFactory> viewFactory;

    /// Makes the variant for the map root's tutorial entry.
    [[nodiscard]] static MapVariant Make(const std::shared_ptr<CJsonPlayer>& info);

private:
    void InitData(const std::shared_ptr<CJsonPlayer>& info);
};

}  // namespace wendle
