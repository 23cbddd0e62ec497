// One item cell of a props bag section: the item's icon and its owned count or gift claim note.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class ItemIcon;
struct ItemIconData;

/// An item cell, made from its section's template.
class UIBagItem : public eng::Component {
public:
    using Press = std::function<void(const std::shared_ptr<ItemIconData>&)>;

    /// The gift note's colour (#66FFA3).
    static constexpr float kGiftNoteColor[3] = {0.4f, 1.0f, 0.6392157f};

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtNum;     ///< the owned count
    eng::Ref<ItemIcon> _goItemIcon;  ///< the item's icon

    /// Shows item type `propID` (stack `onlyID`, 0 for none); `press` answers a press, or the icon's own
    /// description opens when there is none. The number is the owned count of the type.
    void Show(int32_t propID, Press press, int64_t onlyID);
    void SetNumber(int32_t number);
    void SetNumberVisible(bool visible);
    /// "bandit_tips24" in the note colour while gift stack `stackId` has not been claimed this server day; empty
    /// afterwards.
    void SetNumberColor(int64_t stackId);

    /// The item shown, or null.
    [[nodiscard]] const std::shared_ptr<ItemIconData>& Data() const { return data_; }

private:
    std::shared_ptr<ItemIconData> data_;  ///< the icon's data
};

}  // namespace wendle
