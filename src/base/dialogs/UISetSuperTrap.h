// The super-trap dialog of a trap building: the trap types with their research levels, the mounted trap (or the
// empty slot) and the chosen one, starting an installation for resources, and while one runs its countdown with
// cancel, speed-up card and finish-now buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/dialogs/MountDialog.h"
#include "engine/json/OrderedMap.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class SuperTrapData;
class UITrapItem;

namespace CEvent {
struct TrapUpdateEnd;
}  // namespace CEvent

/// The super trap as a mount: a trap building may hold none yet, the building level must reach the trap's, and its
/// cost line shows four resources.
struct SuperTrapMount {
    using Record = SuperTrapData;
    using Item = UITrapItem;
    using UpdateEnd = CEvent::TrapUpdateEnd;
    static constexpr int32_t kGroup = 13;
    static constexpr MountTexts kTexts{"UITrapItem", "sp_tips26", "sp_tips27", "sp_tips28"};
    static constexpr MountRules kRules{.emptySlot = true, .levelLimit = true, .fourCosts = true};

    [[nodiscard]] static std::shared_ptr<SuperTrapData> Find(int64_t buildingId);
    static void Equip(int32_t typeId, int64_t buildingId);
    [[nodiscard]] static bool QueueFull();
    static void Cancel(SuperTrapData& r);
    static void Complete(const eng::OrderedMap<int64_t, int32_t>* items, bool useCredits, SuperTrapData& r);
};

extern template class MountDialog<SuperTrapMount>;

/// Opened with the trap building's `BuildingData` as context. A building may hold no trap yet: its first
/// installation fills the empty slot. A tap on a researched type chooses it; "btnEquip" checks the one installation
/// allowed at a time, the building level the trap needs and the resources before it sends the installation. The
/// trap pushes and research pushes redraw it.
class UISetSuperTrap final : public MountDialog<SuperTrapMount> {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/SuperWeaponFactory/UISetSuperTrap";  ///< layout

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] const std::vector<UITrapItem*>& TrapItems() const { return items_; }

    // ---- widgets of the empty slot, bound on creation ----
    eng::SceneObject* imgArrow = nullptr;  ///< from the current to the target trap
    eng::SceneObject* imgEmpty = nullptr;  ///< in place of the current panel for an empty slot

protected:
    void ShowSlotMarks(bool arrow, bool empty) override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISetSuperTrap>>& Bindings();
};

}  // namespace wendle
