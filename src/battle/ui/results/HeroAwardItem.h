// One award cell of the hero-arena end screen: a reward with its count, or a rank figure between two icons.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct JCItemData;

/// An award cell: the reward's icon in full with its number, or the same sprite left and right of a value.
class HeroAwardItem : public eng::Component {
public:
    static constexpr const char* kIconFolder = "Assets/ArtResources/Textures/Atlas/Common/";  ///< of `Init(icon, v)`

    // ---- layout fields ----
    eng::Ref<eng::Text> value;        ///< the number
    eng::Ref<eng::Image> icon_left;   ///< the left icon of a figure
    eng::Ref<eng::Image> icon_right;  ///< the right icon of a figure
    eng::Ref<eng::Image> icon_full;   ///< a reward's icon

    /// A reward: its icon in full, its number.
    void Init(const JCItemData& item);
    /// A figure: `iconStr` left and right, `number` between.
    void Init(const std::string& iconStr, int32_t number);
};

}  // namespace wendle
