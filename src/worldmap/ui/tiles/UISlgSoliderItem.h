// The world map's soldier cell: one soldier kind at one level with its count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/SlgUnitTables.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// A soldier entry of the march, rally, reinforcement and team views. It finds its widgets among its children by
/// name each time it is filled and keeps nothing else. (sic) the design's spelling.
class UISlgSoliderItem : public eng::Component {
public:
    /// The folder of the soldier picture and the level background.
    static constexpr const char* IconRoot = "Assets/ArtResources/Textures/Icons/Slg/";
    /// The folder of the soldier type picture.
    static constexpr const char* TypeIconRoot = "Assets/ArtResources/Textures/Atlas/SlgMain/";

    /// Fills the cell with one soldier row and its count: "Lv." + level, the count, the name, the type picture, the
    /// soldier picture and the level background and frame.
    void SetInfo(JCSlgSoldierData& row, int32_t count);
    /// The soldier picture's name of a row: "LG_SLD_NAME_{0}" with its id.
    [[nodiscard]] static std::string Icon(const JCSlgSoldierData& row);
    /// Binds the child widgets by name. (sic) the design's spelling.
    void Inti();

    /// The widget table of a cell at `path` (a template is saved inactive), for the dialogs that hold one.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path, bool inactive = true);

    eng::Ref<eng::Image> imgIcon;      ///< "imgIcon": the soldier picture
    eng::Ref<eng::Image> imgIconType;  ///< "imgIconType": the soldier type picture
    eng::Ref<eng::Image> imgIconBG;    ///< "imgIconBG": the level background
    eng::Ref<eng::Image> imgRight;     ///< "imgRight": the level frame (the background's picture)
    eng::Ref<eng::Text> txtlv;         ///< "txtlv": "Lv." + level
    eng::Ref<eng::Text> txtNum;        ///< "txtNum": the count
    eng::Ref<eng::Text> txtName;       ///< "txtName": the soldier name
};

}  // namespace wendle
