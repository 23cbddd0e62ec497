// One bonus line: its name and both sides' values.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "worldmap/reports/SlgBattleSections.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// One bonus line: its name and both sides' values.
class UISLGBattleLogBuffItem : public eng::Component {
public:
    void Show(const ReportBuffItemData& data);

    eng::Ref<eng::Text> _txtBuffName;
    eng::Ref<eng::Text> _txtSelfValue;
    eng::Ref<eng::Text> _txtTargetValue;
};

}  // namespace wendle
