// One row of the hero part: the own hero's card and the enemy's.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
}  // namespace eng

namespace wendle {

class UISLGBattleLogKillHeroInfoItem;
struct ReportHeroKillData;

/// One row of the hero part: the own hero's card and the enemy's.
class UISLGBattleLogKillHeroItem : public eng::Component {
public:
    void Show(std::shared_ptr<ReportHeroKillData> self, std::shared_ptr<ReportHeroKillData> target);

    eng::Ref<UISLGBattleLogKillHeroInfoItem> _selfHero;
    eng::Ref<UISLGBattleLogKillHeroInfoItem> _targetHero;
    eng::Ref<eng::RectTransform> _infoContent;  ///< rebuilt after each showing
};

}  // namespace wendle
