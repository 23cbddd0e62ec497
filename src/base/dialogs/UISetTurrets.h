// The turret dialog of a defence platform: the turret types with their research levels, the mounted and the chosen
// turret side by side, starting a replacement for resources, and while one runs its countdown with cancel,
// speed-up card and finish-now buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/dialogs/MountDialog.h"
#include "engine/json/OrderedMap.h"

namespace wendle {

class TurretsData;
class UITurretsItem;

namespace CEvent {
struct TurretUpdateEnd;
}  // namespace CEvent

/// The turret as a mount: a platform always holds one, which an installation replaces; its cost line shows two
/// resources.
struct TurretMount {
    using Record = TurretsData;
    using Item = UITurretsItem;
    using UpdateEnd = CEvent::TurretUpdateEnd;
    static constexpr int32_t kGroup = 5;
    static constexpr MountTexts kTexts{"UITurretsItem", "btn_set_turret", "turret_tip2", "turret_tip3"};
    static constexpr MountRules kRules{};  ///< always mounted, no level limit, two costs

    [[nodiscard]] static std::shared_ptr<TurretsData> Find(int64_t buildingId);
    static void Equip(int32_t typeId, int64_t buildingId);
    [[nodiscard]] static bool QueueFull();
    static void Cancel(TurretsData& r);
    static void Complete(const eng::OrderedMap<int64_t, int32_t>* items, bool useCredits, TurretsData& r);
};

extern template class MountDialog<TurretMount>;

/// Opened with the platform's `BuildingData` as context. A tap on a researched type chooses it; "btnEquip" checks
/// the one replacement allowed at a time and the resources before it sends the installation. The turret pushes and
/// research pushes redraw it.
class UISetTurrets final : public MountDialog<TurretMount> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Tureets/UISetTurrets";  ///< layout (sic)

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] const std::vector<UITurretsItem*>& TurretItems() const { return items_; }

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISetTurrets>>& Bindings();
};

}  // namespace wendle
