// What the item widgets open on a tap: the item detail pop-up and the hero preview.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "foundation/design/ServiceSlot.h"

namespace wendle {

struct PropData;

/// One line of the item detail pop-up: a title line of text.
struct ItemDetailRow {
    std::string title;  ///< its text
};

/// The views a tapped item widget opens. The detail pop-up fills the first two; the hero
/// preview lives in the hero screens above this library and fills the third. Until they are
/// installed a tap opens nothing.
class ItemDetailViews : public ServiceSlot<ItemDetailViews> {
public:
    virtual ~ItemDetailViews() = default;
    /// The detail pop-up of an item beside `anchor` (a world position).
    virtual void ShowPropDesc(eng::Vector3 anchor, const std::shared_ptr<PropData>& data) {
        (void)anchor;
        (void)data;
    }
    /// The detail pop-up with the given title rows beside `anchor`.
    virtual void ShowRows(eng::Vector3 anchor, const std::vector<ItemDetailRow>& rows) {
        (void)anchor;
        (void)rows;
    }
    /// The hero preview of the hero type, at its maximum level when `maxLevel`.
    virtual void ShowHeroPreview(int32_t heroId, bool maxLevel) {
        (void)heroId;
        (void)maxLevel;
    }
    /// The hero preview is on screen.
    [[nodiscard]] virtual bool IsHeroPreviewShowing() { return false; }
};

}  // namespace wendle
