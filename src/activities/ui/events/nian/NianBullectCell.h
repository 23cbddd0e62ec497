// One bullet of a year-beast shooting round: its multiple, the ring it hit and its score.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// (sic) A list item that binds its widgets through the `UILink` on its own object.
class NianBullectCell : public eng::Component {
public:
    static constexpr eng::Color GRAY{86 / 255.0f, 96 / 255.0f, 100 / 255.0f, 1};  ///< a bullet not fired yet
    static constexpr eng::Color BULE{3 / 255.0f, 81 / 255.0f, 114 / 255.0f, 1};   ///< (sic) a fired bullet

    /// Ring `wenNum` (0: not fired), multiple `orderNum`, `score`; `isNull` shows the score as "?".
    void SetBaseInfo(int32_t wenNum, int32_t orderNum, int32_t score, bool isNull);

protected:
    void Awake() override { Bind(); }

private:
    void Bind();

    bool bound_ = false;
    eng::Ref<eng::SceneObject> goShootDown_;  ///< "goShootDown", the hit mark
    eng::Ref<eng::Image> imgWen_;             ///< "imgWen"
    eng::Ref<eng::Text> txtOrder_;            ///< "txtOrder", the multiple
    eng::Ref<eng::Text> txtWen_;              ///< "txtWen", the ring
    eng::Ref<eng::Text> txtScore_;            ///< "txtScore"
};

}  // namespace wendle
