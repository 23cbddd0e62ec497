// The level editor's hero platform panel: the platform's hero, its level and stars.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class InputField;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;
struct CJsonHero;

/// Shown by the building panel for a hero platform.
class EDHeroInfo : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;           ///< the hero's name, or "[未关联英雄]"
    eng::Ref<eng::Text> _txtConfigID;       ///< "[配置ID:{0}]"
    eng::Ref<eng::Text> _txtID;             ///< "[ID:{0}]"
    eng::Ref<eng::InputField> _inputLevel;  ///< the hero's level
    eng::Ref<eng::Button> _btnLevelFix;     ///< sets it
    eng::Ref<eng::InputField> _inputStar;   ///< the hero's stars
    eng::Ref<eng::Button> _btnStarFix;      ///< sets them
    eng::Ref<eng::Button> _btnHeroAdd;      ///< binds the hero type chosen in the item list
    eng::Ref<eng::Button> _btnHeroRemove;   ///< removes the platform's hero

    /// Shows the platform `building` with `hero` (null: none).
    void UpdateUI(std::shared_ptr<BuildingData> building, std::shared_ptr<CJsonHero> hero);
    void OnAdd();
    void OnRemove();
    void OnLevelFix();
    void OnStarFix();

protected:
    void Awake() override;

private:
    std::shared_ptr<BuildingData> _buildingData;  ///< `_buildingData`
    std::shared_ptr<CJsonHero> _hero;             ///< `_hero`
};

}  // namespace wendle
