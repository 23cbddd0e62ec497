// The mine info panel of the mine factory: the mine type's name, picture, description and stars.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class AcademyData;

/// Filled by the mine factory dialog with a mine research record; it subscribes to nothing.
class UIMineInfo : public eng::Component {
public:
    static constexpr int kStarCount = 5;  ///< star images the layout holds

    // ---- layout fields ----
    eng::Ref<eng::Text> txtMineName;                         ///< the mine type's name
    eng::Ref<eng::Image> imgMineIcon;                        ///< its picture
    eng::Ref<eng::Text> txtMineDes;                          ///< its description
    std::array<eng::Ref<eng::Image>, kStarCount> imsgStars;  ///< (sic) the level stars ("imsgStars0"...)
    std::array<eng::SpritePtr, 2> sprStars;                  ///< empty, reached ("sprStars0", "sprStars1")

    /// Shows `data`; nothing more for null. Every star stays visible.
    void SetShowData(std::shared_ptr<AcademyData> data);
    [[nodiscard]] const std::shared_ptr<AcademyData>& Data() const { return data_; }

private:
    std::shared_ptr<AcademyData> data_;  ///< `data`
};

}  // namespace wendle
