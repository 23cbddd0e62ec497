// A report's troops by type: one cell per troop type with troops, showing its icon, average level and count.
#pragma once

#include <map>
#include <vector>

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

/// The troops by type of one side or one participant: a map from troop type to [troop count, average level].
class UISLGBattleLogUnitItem : public eng::Component {
public:
    /// Hides every type cell, then fills them from the first with the types (ascending) whose count and average
    /// level are both above 0.
    void Show(const std::map<ESlgUnitType, std::vector<float>>& showData);

    std::vector<eng::Ref<UISLGBattleLogUnitTypeItem>> _allUnitTypeItems;  ///< the type cells, from the layout
};

}  // namespace wendle
