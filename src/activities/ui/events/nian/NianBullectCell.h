// One bullet of a year-beast shooting round: its multiple, the ring it hit and its score.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// (sic) A list item that binds its widgets from its table through the `UILink` on its own object.
class NianBullectCell : public eng::Component {
public:
    /// The rows of a cell at `path` in its dialog's table, its link naming every widget.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    static constexpr eng::Color GRAY{86 / 255.0f, 96 / 255.0f, 100 / 255.0f, 1};  ///< a bullet not fired yet
    static constexpr eng::Color BULE{3 / 255.0f, 81 / 255.0f, 114 / 255.0f, 1};   ///< (sic) a fired bullet

    /// Ring `wenNum` (0: not fired), multiple `orderNum`, `score`; `isNull` shows the score as "?".
    void SetBaseInfo(int32_t wenNum, int32_t orderNum, int32_t score, bool isNull);

protected:
    void Awake() override { Bind(); }

private:
    /// (sic) The cell's widgets and what it binds to them.
    static const std::vector<BoundWidget<NianBullectCell>>& Bindings();
    void Bind();

    bool bound_ = false;
    eng::Ref<eng::SceneObject> goShootDown_;  ///< the hit mark
    eng::Ref<eng::Image> imgWen_;             ///< the ring's picture
    eng::Ref<eng::Text> txtOrder_;            ///< the multiple
    eng::Ref<eng::Text> txtWen_;              ///< the ring
    eng::Ref<eng::Text> txtScore_;
};

}  // namespace wendle
