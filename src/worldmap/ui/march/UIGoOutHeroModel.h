// The hero picker's own selection: the heroes it holds by slot, the slot being edited, and the heroes it offers.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "engine/scene/Component.h"

namespace wendle {

class UIHeroBagItemData;
struct BagSelectHeroData;

/// A component on the picker panel's node. Its slots live from the picker's opening to its closing; every change is
/// published at once as `CEvent.SlgMarchHeroSelect` carrying the slot map itself, so the march model follows it.
class UIGoOutHeroModel : public eng::Component {
public:
    using EquipSlots = eng::OrderedMap<int32_t, std::shared_ptr<BagSelectHeroData>>;
    using HeroChoices = std::vector<std::shared_ptr<BagSelectHeroData>>;

    UIGoOutHeroModel();
    ~UIGoOutHeroModel() override;

    /// `Equip`: the heroes by slot, in the order the slots were entered; never null.
    [[nodiscard]] const std::shared_ptr<EquipSlots>& Equip() const { return _equip; }
    /// `SelectEquipIndex`: the slot being edited.
    [[nodiscard]] int32_t SelectEquipIndex() const { return _selectEquipIndex; }
    void SetSelectEquipIndex(int32_t index) { _selectEquipIndex = index; }

    /// Puts `data` into slot `position`, takes the same hero out of the other slots and publishes the slots; the very
    /// object the slot already holds changes nothing and publishes nothing.
    void EquipHero(int32_t position, const std::shared_ptr<BagSelectHeroData>& data);
    /// Empties every other slot that holds the hero of `data` (same hero id).
    void RemoveDuplicates(int32_t position, const std::shared_ptr<BagSelectHeroData>& data);
    /// The heroes the edited slot may take, sorted; empty when the player owns no heroes.
    [[nodiscard]] HeroChoices GetSelectHeroList();
    /// The filter and sort behind `GetSelectHeroList`.
    [[nodiscard]] HeroChoices ConvertSelectData(const std::vector<std::shared_ptr<UIHeroBagItemData>>& list);
    /// The world-map hero type of each slotted hero that has world-map data.
    [[nodiscard]] std::vector<int32_t> EquipHeroType() const;
    /// The world-map hero type of the edited slot's hero; -1 for an empty slot or a hero without world-map data.
    [[nodiscard]] int32_t SelectHeroType() const;
    /// Whether a slot holds the hero `heroServerId`.
    [[nodiscard]] bool DispatchReady(int64_t heroServerId) const;
    /// The list order: world-map hero type ascending, equal types by quality descending; negative when `x` comes
    /// first, positive when `y` does, 0 when the order is left open.
    [[nodiscard]] static int SortHeroQuality(const std::shared_ptr<BagSelectHeroData>& x,
                                             const std::shared_ptr<BagSelectHeroData>& y);

private:
    std::shared_ptr<EquipSlots> _equip;  ///< `_equip`: slot -> hero
    int32_t _selectEquipIndex = 0;       ///< `SelectEquipIndex`
};

}  // namespace wendle
