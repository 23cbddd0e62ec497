// The head label over a player city: position, name coloured by owner, level, alliance row and shield.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/view/SlgHeadLabel.h"

namespace eng {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace eng

namespace wendle {

/// Filled by the city visual manager each time the city comes into view or its record changes.
class UISlgHeadCity : public eng::Component, public SlgHeadLabel<CityInfo> {
public:
    static constexpr const char* kOwnColor = "<color=#8aff6f>";   ///< the player's own city
    static constexpr const char* kAllyColor = "<color=#4edcff>";  ///< a city of the player's alliance

    /// Fills the label from a copy of `info`; `root` is not used.
    void Initialize(const eng::Transform* root, const CityInfo& info);
    void InitializeHead(const CityInfo& info) override { Initialize(nullptr, info); }
    /// Shows the shield during the truce and show states, else while the city's protection runs.
    void SetShield();

    eng::Ref<eng::Text> _txtPos;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLv;
    eng::Ref<eng::SceneObject> _imgShield;
    eng::Ref<eng::Text> _txtUninName;  ///< the owner's alliance (sic)
    eng::Ref<eng::Image> _uniBG;

    [[nodiscard]] eng::Text* TxtPos() const { return _txtPos.get(); }
    [[nodiscard]] eng::Text* TxtName() const { return _txtName.get(); }
    [[nodiscard]] eng::Text* TxtLv() const { return _txtLv.get(); }

protected:
    void Awake() override;

private:
    CityInfo _info;
};

}  // namespace wendle
