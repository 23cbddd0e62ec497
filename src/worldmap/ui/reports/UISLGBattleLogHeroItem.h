// One row: each side's card, shown only when that side has a hero at the row's position.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "worldmap/ui/reports/UISLGBattleLogHeroInfoItem.h"

namespace wendle {

/// One row: each side's card, shown only when that side has a hero at the row's position.
class UISLGBattleLogHeroItem : public eng::Component {
public:
    void Show(std::shared_ptr<CJsonSlgReportBattleTeamHero> self, std::shared_ptr<CJsonSlgReportBattleTeamHero> target);

    eng::Ref<UISLGBattleLogHeroInfoItem> _selfHero;
    eng::Ref<UISLGBattleLogHeroInfoItem> _targetHero;
};

}  // namespace wendle
