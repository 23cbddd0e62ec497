// One bonus of the scouted team: its name and value.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class SlgBuffData;

/// One bonus of the scouted team: its name and value.
class UISLGBattleLogScoutBuffItem : public eng::Component {
public:
    void Show(const SlgBuffData& data);

    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtValue;
};

}  // namespace wendle
