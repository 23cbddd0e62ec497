// One troop type of a troops-by-type item; its widgets are set in the item's layout.
#pragma once

#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "worldmap/reports/SlgBattleSections.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// One troop type of a troops-by-type item; its widgets are set in the item's layout.
class UISLGBattleLogUnitTypeItem : public eng::Component {
public:
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Icons/Slg/";

    /// The icon of the type's soldier at level floor(`level`), "Lv." with the average level rounded to two decimals
    /// half to even, and the count cut to an integer in short form.
    void Show(ESlgUnitType type, float count, float level);
    /// "Lv.{0}" with `level` rounded to two decimals, half to even, without trailing zeros.
    [[nodiscard]] static std::string LevelText(float level);

    eng::Ref<eng::Image> _unitIcon;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtNum;
};

}  // namespace wendle
