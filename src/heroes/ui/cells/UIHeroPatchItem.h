// The hero fragment widget of a lottery pedestal: the fragment's hero picture and its count.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class CItemData;

/// Registered as "UIHeroPatchItem"; its two widgets are references set in the layout.
class UIHeroPatchItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgHero;  ///< the fragment's hero picture
    eng::Ref<eng::Text> _txtCount;  ///< the count

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Shows fragment `item`: the picture of its item row's hero at native size, and its count. Nothing for a null
    /// item; without the item row only the count changes.
    void SetUI(const std::shared_ptr<CItemData>& item);
};

}  // namespace wendle
