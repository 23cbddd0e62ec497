// The scouted heroes, one card each, with their skills.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/reports/UISLGBattleLogCellList.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutHeroItem.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

/// The scouted heroes, one card each, with their skills.
class UISLGBattleLogEnemyHeroCom : public UICommonBaseCom {
public:
    void InitHero();
    [[nodiscard]] const UISLGBattleLogCellList<UISLGBattleLogScoutHeroItem>& Cells() const { return _listItem; }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    std::shared_ptr<SlgReportEnemyHeroData> _showData;
    eng::Ref<eng::SceneObject> _goTemp;
    eng::Ref<eng::RectTransform> _goContent;
    UISLGBattleLogCellList<UISLGBattleLogScoutHeroItem> _listItem;
};

}  // namespace wendle
