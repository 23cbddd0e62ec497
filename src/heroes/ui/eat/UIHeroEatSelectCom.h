// The consumable selection bar: five slots of heroes and fragment stacks to consume, their experience total and
// the final selection handed to the request.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace wendle {

class UIHeroEatItem;
class UIHeroEatItemData;

/// Registered as "UIHeroEatSelectCom"; its slots are the `UIHeroEatItem`s of its children "goSelect1" to
/// "goSelect5". Heroes take a slot each, a fragment item one slot however many units of it are selected.
class UIHeroEatSelectCom : public eng::Component {
public:
    static constexpr size_t kSlots = 5;  ///< slots in the bar

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Keeps the host's total text (coloured #FFEB04) and finds the five slots.
    void InitCom(eng::Text* txtExp);
    /// Resets every slot, empties the map, blanks the text; total 0.
    void InitList();
    /// Clears every filled slot (each reports itself to the host), then empties the map, blanks the text; total 0.
    void ClearList();
    /// The one way to change the bar: `addNum` units more (negative: fewer) of the entry.
    void SetData(const std::shared_ptr<UIHeroEatItemData>& entry, int32_t addNum);
    /// A slot is empty or already holds the entry: it can be placed.
    [[nodiscard]] bool CheckHaveEmpty(const UIHeroEatItemData& entry) const;
    /// A filled slot holds the entry.
    [[nodiscard]] bool IsInList(const UIHeroEatItemData& entry) const;
    /// The total experience of the bar.
    [[nodiscard]] int64_t GetEatExp() const { return _allEatExp; }
    /// Fills the two containers from the filled slots in slot order: item id -> units, and the hero ids.
    void GetEatList(std::map<int64_t, int32_t>& items, std::vector<int64_t>& heroes) const;

    [[nodiscard]] const std::map<int64_t, int32_t>& IndexMap() const { return _indexMap; }
    [[nodiscard]] UIHeroEatItem* Slot(size_t i) const { return i < kSlots ? _selectList[i].get() : nullptr; }

private:
    void RefreshExp();

    std::array<eng::Ref<UIHeroEatItem>, kSlots> _selectList;  ///< the slots, in order
    std::map<int64_t, int32_t> _indexMap;                     ///< entry id -> slot index
    eng::Ref<eng::Text> _txtExp;                              ///< the host's total text
    int64_t _allEatExp = 0;                                   ///< the total experience
};

}  // namespace wendle
