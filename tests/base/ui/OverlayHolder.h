// A widget holder for the overlay widget tests: a map object whose timer the test sets.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/detail/WidgetList.h"
#include "base/ui/IMapUICtrl.h"
#include "config/tables/JCBuilding.gen.h"
#include "net/records/BaseRecords.gen.h"

namespace wendle::test {

/// A map object with a settable remaining time and the records' widget list rules.
class OverlayHolder final : public IMapUICtrl {
public:
    int32_t remain = 0;           ///< what `GetRemainTime` answers
    eng::Vector2 position{0, 0};  ///< the view position
    UITipType tip = UITipType::none;

    [[nodiscard]] UITipType CurTipType() const override { return tip; }
    void SetCurTipType(UITipType type) override { tip = type; }
    [[nodiscard]] eng::Vector2 VPosition() const override { return position; }
    void SetVPosition(eng::Vector2 p) override { position = p; }
    [[nodiscard]] int32_t GetRemainTime() override { return remain; }
    [[nodiscard]] int32_t GetTypeID() override { return 0; }
    void AddUIData(MapSceneChildUI* ui) override { detail::AddWidget(list_, ui); }
    void RemoveUIData(MapSceneChildUI* ui) override { detail::RemoveWidget(list_, ui); }
    void CloseAllUI() override { detail::CloseAllWidgets(list_); }
    [[nodiscard]] const std::vector<eng::Ref<MapSceneChildUI>>& AttachedUI() const override { return list_; }

private:
    detail::WidgetList list_;
};

/// A building record of `kind` with a server record the test may change through `record`.
inline std::shared_ptr<BaseMapBuildData> BuildingRecord(int64_t id, BUILDING_TYPE kind,
                                                        std::shared_ptr<CJsonBuilding>* record = nullptr,
                                                        std::shared_ptr<JCBuildingData>* config = nullptr) {
    auto cfg = std::make_shared<JCBuildingData>();
    cfg->model = static_cast<int32_t>(kind);
    auto svr = std::make_shared<CJsonBuilding>();
    svr->id = id;
    svr->level = 1;
    auto r = std::make_shared<BaseMapBuildData>();
    r->Id = id;
    r->ModelID = cfg->model;
    r->LocalConfigID = cfg->model;
    r->buildingData = std::make_shared<BuildingData>(id, cfg, svr);
    if (record) {
        *record = svr;
    }
    if (config) {
        *config = cfg;
    }
    return r;
}

}  // namespace wendle::test
