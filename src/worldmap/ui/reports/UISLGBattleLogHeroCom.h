// The heroes section of a battle report: one row per hero position, the own hero beside the enemy's.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogCellList.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutHeroItem.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

/// The battle's hero card: the report hero card without skills.
class UISLGBattleLogHeroInfoItem : public UISLGBattleLogScoutHeroItem {
public:
    void SetHeroSkill() override {}
};

/// One row: each side's card, shown only when that side has a hero at the row's position.
class UISLGBattleLogHeroItem : public eng::Component {
public:
    void Show(std::shared_ptr<CJsonSlgReportBattleTeamHero> self, std::shared_ptr<CJsonSlgReportBattleTeamHero> target);

    eng::Ref<UISLGBattleLogHeroInfoItem> _selfHero;
    eng::Ref<UISLGBattleLogHeroInfoItem> _targetHero;
};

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
