// The dialog that offers to finish the first entry of a busy building, turret or trap queue at once for credits.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}

namespace wendle {

class BuildingData;
class SuperTrapData;
class TurretsData;
template <class Owner>
struct BoundWidget;

/// Opened through its static openers when every queue of a kind is busy. It names the first entry, what it does
/// and how long it still needs, prices finishing it now, and finishes it through the manager's request (or offers
/// to buy credits). It closes on the finish event of that entry; it does not tick.
///
/// The openers keep the entries' ids, not the entries: each is looked up in its manager when read, and one that is
/// gone counts as an empty list. The entries themselves would outlive their managers' records (a logout, a
/// finished upgrade pushed as a new record) and be read stale.
class UIQueueBusyDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Build/UIQueueBusyDialog";  ///< layout

    /// The building queue (its first entry offered): the turret and trap lists cleared, `callback` kept; opens.
    static void Show(const std::vector<std::shared_ptr<BuildingData>>& queData, std::function<void()> callback);
    /// The same with the turret mounting queue.
    static void ShowTurret(const std::vector<std::shared_ptr<TurretsData>>& queData, std::function<void()> callback);
    /// The same with the super-trap mounting queue.
    static void ShowTrap(const std::vector<std::shared_ptr<SuperTrapData>>& queData, std::function<void()> callback);

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The content of the list that is set: the turret list first, then the trap list, then the building list.
    void RefreshContent();         ///< `_RefreshContent`
    void RefreshTurretContent();   ///< `_RefreshTurretContent`
    void RefreshTrapContent();     ///< `_RefreshTrapContent`
    void OnClickClose();           ///< `_OnClickClose`; the lists stay set until the next opener
    void OnClickFinish();          ///< `_OnClickFinish`
    void OnClickFinishByTurret();  ///< `_OnClickFinishByTurret`
    void OnClickFinishByTrap();    ///< `_OnClickFinishByTrap`
    /// Clears the callback and the three lists, closes, then runs the callback there was.
    void DoFinish();                               ///< `_DoFinish`
    void OnUpgradeFinish(int64_t buildingId);      ///< `_OnUpgradeFinish`
    void OnTurretReplaceFinish(int64_t turretId);  ///< `_OnTurretReplaceFinish`
    void OnTrapReplaceFinish(int64_t trapId);      ///< `_OnTrapReplaceFinish`

    /// Whether the building, turret and trap lists are set (for the tests of the openers' rules).
    [[nodiscard]] static bool BuildingListSet();
    [[nodiscard]] static bool TurretListSet();
    [[nodiscard]] static bool TrapListSet();

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Text* _txtDes = nullptr;     ///< the description
    eng::Text* _txtFeeCnt = nullptr;  ///< the credit price

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIQueueBusyDialog>>& Bindings();
    /// Writes the description and the price of an entry named `name` doing `action` with `remaining` seconds left.
    void WriteContent(const std::string& name, const std::string& action, int32_t remaining);
    /// Finishes now: below 1 s without a request, else through `request` when the credits cover the price, else the
    /// buy-credits notice.
    void Finish(int32_t remaining, const std::function<void()>& request);
};

}  // namespace wendle
