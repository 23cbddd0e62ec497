// The battle's hero card: the report hero card without skills.
#pragma once

#include "worldmap/ui/reports/UISLGBattleLogScoutHeroItem.h"

namespace wendle {

/// The battle's hero card: the report hero card without skills.
class UISLGBattleLogHeroInfoItem : public UISLGBattleLogScoutHeroItem {
public:
    void SetHeroSkill() override {}
};

}  // namespace wendle
