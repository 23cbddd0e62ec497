// The tip icon shown over a building (low power, full store, ...), attached to the building's record.
#pragma once

#include <string>

#include "base/ui/MapSceneChildUI.h"
#include "config/legacy/BaseUiEnums.gen.h"
#include "engine/core/Life.h"
#include "engine/math/Vector2.h"

namespace eng {
class Image;
}  // namespace eng

namespace wendle {

/// A building's or unit's tip bubble; the overlay opens it on `CEvent.OpenBuildingTip` with the
/// object's `CurTipType`. The picture is the tip type's name, and the bubble sits at the holder's
/// view position plus an offset that depends on the building kind and the tip shown.
class BuildingTip : public MapSceneChildUI {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;  ///< the bubble's picture

    std::string _rootPath = "Assets/ArtResources/Textures/Atlas/Map/";  ///< the picture folder
    UITipType TipType = UITipType::none;                                ///< the tip shown (`_tipType`)
    eng::Vector2 _infantryBunkerOffset{0, -0.4f};                       ///< a full infantry bunker's
    eng::Vector2 _unitOffset{0, 0.4f};                                  ///< a unit's
    eng::Vector2 _powerStation{0, 0.1f};                                ///< a halted power station's
    eng::Vector2 _resFactory{0, 0.2f};                                  ///< a collectable factory's
    eng::Vector2 _rescueFactory{0, 0.2f};                               ///< a recycling station's

    /// Added to the holder's view position, by the holder's kind and the tip shown.
    [[nodiscard]] eng::Vector2 Offset() const;
    void UpdatePosition() override;
    /// Shows `type`'s picture and re-places the bubble.
    void SetTip(UITipType type);
    /// Shows or hides the bubble (a production bar or a drag hides it for a while).
    void SetVisible(bool visible);
    /// The picture of `type`: its name, with the storehouse-full picture by language.
    [[nodiscard]] static std::string PictureName(UITipType type, bool chinese);
};

}  // namespace wendle
