// One reward of the hero pool showcase: a hero with its frame, or a hero fragment with its count.
#pragma once

#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// A component of the showcase's item template; its references are set in the layout.
class UIHeroPoolShowcaseItem : public eng::Component {
public:
    static constexpr int32_t kHeroKind = 8;  ///< `EType` of a hero reward
    static constexpr int32_t kItemKind = 1;  ///< `EType` of an item reward

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtCount;
    eng::Ref<eng::Image> _imgHero;
    eng::Ref<eng::Image> _imgPatch;  ///< the fragment marker
    eng::Ref<eng::SceneObject> _goFrame;

    /// Shows one reward; the reward itself is not changed.
    void SetConfig(const JCItemData& reward);

    /// The reward the picture was made from: a hero as the item of its id, a fragment as its hero's.
    [[nodiscard]] const JCItemData& Shown() const { return shown_; }

    /// The item's widget rows under `root` for a layout made from a table.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& root);
    /// True once the type is known to layouts.
    static bool Shipped();

private:
    JCItemData shown_;
};

}  // namespace wendle
