// Two small reward views: the equipment-type icon with its level, and a bare picture button
// that opens the reward's detail view.
#pragma once

#include <optional>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UICommonEquipItem : public eng::Component {
public:
    static constexpr const char* kTypeIconRoot = "Assets/ArtResources/Textures/Icons/Card/";  ///< its pictures

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgTypeIcon;  ///< the type icon, by quality and level
    eng::Ref<eng::Text> _txtLevel;      ///< "lv." and the level

    void SetReward(const JCItemData& reward);

private:
    JCItemData _reward;
};

class UICommonProp : public eng::Component {
public:
    eng::Ref<eng::Button> _btnDesc;  ///< layout field: the picture button

    /// Stores the row and shows its picture.
    void SetConfig(const JCItemData& config);
    /// Nothing without a row; else the item's detail view, or its name and description.
    void OnClickDesc();

protected:
    void Awake() override;

private:
    std::optional<JCItemData> _config;
};

}  // namespace wendle
