// One scouted troop: icon, type, level, name and count in short form.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class SlgUnitData;

/// One scouted troop: icon, type, level, name and count in short form.
class UISLGBattleLogScoutUnitItem : public eng::Component {
public:
    void Show(const SlgUnitData& data);

    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Image> _imgType;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtNum;
};

}  // namespace wendle
