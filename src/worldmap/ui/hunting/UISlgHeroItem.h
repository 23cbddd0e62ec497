// A small cell of one world-map hero: quality frame, icon, type icon, level and stars.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct SlgHeroData;

/// Finds its children by path on creation; `SetInfo` draws a hero record into them.
class UISlgHeroItem : public eng::Component {
public:
    static constexpr const char* kCommonRoot = "Assets/ArtResources/Textures/Atlas/Common/";
    static constexpr const char* kTypeRoot = "Assets/ArtResources/Textures/Atlas/SlgMain/";
    /// The most stars a cell draws: the star count comes from the server, and a cell makes one object per star.
    static constexpr int32_t kDefaultMaxStars = 10;

    void SetInfo(const SlgHeroData& data);

    /// The star objects made so far beside the template (shown or hidden).
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& Stars() const { return _stars; }

    int32_t maxStars = kDefaultMaxStars;  ///< layout setting

protected:
    void Awake() override;

private:
    eng::Ref<eng::Image> _imgHeroIcon;
    eng::Ref<eng::Image> _imgType;
    eng::Ref<eng::Text> _txtHeroLv;
    eng::Ref<eng::SceneObject> _imgStar0;
    eng::Ref<eng::Image> _imgBgQua;
    std::vector<eng::Ref<eng::SceneObject>> _stars;
};

}  // namespace wendle
