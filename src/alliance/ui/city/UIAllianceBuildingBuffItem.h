// One row of an alliance building's level table: the bonus's title and one value or mark cell per level.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace wendle {

class AllianceBuildingBuffData;

/// A row cloned from the level table's template. A row of on/off bonuses draws a mark in the levels where the bonus
/// is on; any other row the value of each level. Cells are cloned once from their templates and reused.
class UIAllianceBuildingBuffItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _title;                   ///< the bonus's title
    eng::Ref<eng::RectTransform> _activeContent;  ///< the mark cells' parent
    eng::Ref<eng::Image> _activeItem;             ///< the mark cell template
    eng::Ref<eng::RectTransform> _valueContent;   ///< the value cells' parent
    eng::Ref<eng::Text> _valueItem;               ///< the value cell template

    /// Fills the row with `row` (held by its owner while the row shows it).
    void Show(const AllianceBuildingBuffData& row);

    [[nodiscard]] const std::vector<eng::Image*>& ActiveItems() const { return _listActiveItem; }
    [[nodiscard]] const std::vector<eng::Text*>& ValueItems() const { return _listValueItem; }

protected:
    void Awake() override;

private:
    std::vector<eng::Image*> _listActiveItem;  ///< mark cells made so far
    std::vector<eng::Text*> _listValueItem;    ///< value cells made so far
};

}  // namespace wendle
