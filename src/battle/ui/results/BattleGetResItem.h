// One reward, resource, loss or score cell of the battle result screens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UICommonBreakLv;

/// Registered as "BattleGetResItem"; the result screens copy it from their cell templates, one per reward or loss.
class BattleGetResItem : public eng::Component {
public:
    static constexpr const char* kUnitIconRoot = "Assets/ArtResources/Textures/Icons/Unit/uniticon_";   ///< units
    static constexpr const char* kHeroIconRoot = "Assets/ArtResources/Textures/Atlas/Hero/hero_icon_";  ///< heroes
    static constexpr int32_t kMaxShownLevel = 200;  ///< the level shown; the break badge shows the rest

    // ---- layout fields ----
    eng::Ref<eng::Image> imageIcon;       ///< the picture
    eng::Ref<eng::Text> resCount;         ///< the count label
    eng::Ref<UICommonBreakLv> _imgBreak;  ///< the break-through badge; may be absent

    /// A reward: its icon and `number`.
    void InitView(const JCItemData& itemData);
    /// A resource with its bonus: the sum in green when `ext` holds an element of the same type (the first such),
    /// else `number`.
    void InitView(const JCItemData& itemData, const std::vector<JCItemData>& ext);
    /// A unit type with its count (`isUnit`), or a hero type with its level in `soldierCount` ("Lv" and the level
    /// capped at 200, the badge for the levels beyond).
    void InitView(int32_t soldierType, int32_t soldierCount, bool isUnit);
    /// Sprite `imgName` under `root` and `count` in decimal.
    void InitView(const std::string& imgName, const std::string& root, int32_t count);
    /// Sprite `imgName` under `root` and `content` as it stands.
    void InitView(const std::string& imgName, const std::string& root, const std::string& content);
    /// Sprite `imgName` under `root` and `count` in decimal.
    void InitView(const std::string& imgName, const std::string& root, int64_t count);

private:
    void SetIcon(const std::string& spriteName, const std::string& root);
    void SetCount(const std::string& text);
};

}  // namespace wendle
