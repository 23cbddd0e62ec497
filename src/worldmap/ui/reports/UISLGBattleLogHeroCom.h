// The heroes section of a battle report: one row per hero position, the own hero beside the enemy's.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogCellList.h"
#include "worldmap/ui/reports/UISLGBattleLogHeroItem.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

/// The heroes section of a battle report: one row per hero position, the own hero beside the enemy's.
class UISLGBattleLogHeroCom : public UICommonBaseCom {
public:
    void InitHero();
    [[nodiscard]] const UISLGBattleLogCellList<UISLGBattleLogHeroItem>& Cells() const { return _listItem; }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    std::shared_ptr<SlgReportHeroData> _showData;
    eng::Ref<eng::SceneObject> _goTemp;
    eng::Ref<eng::RectTransform> _goContent;
    UISLGBattleLogCellList<UISLGBattleLogHeroItem> _listItem;
};

}  // namespace wendle
