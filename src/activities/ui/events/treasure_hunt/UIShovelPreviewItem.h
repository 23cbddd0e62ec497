// One row of the treasure-hunt reward preview: a reward with its weight, or a level's wish row.
#pragma once

#include <cstdint>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UIPropItem;

/// Its widgets are set in the layout.
class UIShovelPreviewItem : public eng::Component {
public:
    static constexpr const char* kArtRoot = "Assets/ArtResources/Textures/Atlas/Shovel/";

    // ---- layout fields ----
    eng::Ref<UIPropItem> _propItem;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtWeight;
    eng::Ref<eng::Image> _imgWish;

    /// The wish row of a level: the wish picture instead of an icon, and the level's weight.
    void SetWish(int32_t weight);
    /// Stores the reward and draws it.
    void SetConfig(const JCItemData* data);
    void InitUI();

private:
    bool _hasData = false;
    JCItemData _data;
};

}  // namespace wendle
