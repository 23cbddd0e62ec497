// The dialog both mounts of a building open, turrets and super traps: the unit types of the mount's group with their
// research levels, the mounted and the chosen unit, starting an installation for resources, and while one runs its
// countdown with cancel, speed-up card and finish-now buttons, over a traits struct naming the kind of mount.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;
class UIConsumeItem;
class UITurretsInfo;
class UnitData;
template <class Owner>
struct BoundWidget;

/// The texts of a kind of mount.
struct MountTexts {
    const char* cellName;  ///< the list cell's widget
    const char* title;
    const char* busyTip;  ///< a tap while an installation runs
    const char* sameTip;  ///< a tap on the mounted type at its level
};

/// How a kind of mount differs.
struct MountRules {
    /// A building may hold no mount yet: its first installation fills the empty slot, and the dialog shows nothing
    /// until a type is chosen.
    bool emptySlot = false;
    bool levelLimit = false;  ///< the building level must reach the type's `superWeaponLimit`
    bool fourCosts = false;   ///< the cost line shows r5 and r6 too
};

/// Opened with the building's `BuildingData` as context. A tap on a researched type chooses it; the equip button checks
/// the one installation allowed at a time and the resources before it sends the installation. The mount's pushes and
/// the research pushes redraw it.
///
/// `Traits` names the kind of mount: its `Record` (the manager's slot record), list cell `Item` and push end event
/// `UpdateEnd` types, the unit group `kGroup` listed, its `kTexts` and `kRules`, and its manager's requests:
/// `Find(buildingId)`, `Equip(typeId, buildingId)`, `QueueFull()` (true, with the queue dialog open when it has
/// entries, while no installation is free), and `Cancel`/`Complete` as `mount_install` takes them.
template <class Traits>
class MountDialog : public CGameUI {
public:
    using Record = typename Traits::Record;
    using Item = typename Traits::Item;

    static constexpr float kTickRate = 0.5f;  ///< seconds between runs of the countdown

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The buy-resources pop-up's answer: the installation is sent only when it reports the resources are there.
    void OnBuyResourceAnswer(bool ok);

    [[nodiscard]] const std::shared_ptr<BuildingData>& Building() const { return buildingData_; }
    [[nodiscard]] const std::shared_ptr<UnitData>& SelectUnit() const { return selectUnit_; }
    /// Whether the 0.5 s countdown is running.
    [[nodiscard]] bool CountdownRunning() const;

    // ---- widgets, bound on creation ----
    eng::Text* txtTitle = nullptr;
    UITurretsInfo* goCurTurretInfo = nullptr;
    UITurretsInfo* goTargetTurretInfo = nullptr;
    eng::SceneObject* goReady = nullptr;
    UIConsumeItem* goConsume = nullptr;
    eng::SceneObject* goCancel = nullptr;
    eng::Slider* sliderU = nullptr;
    eng::Text* txtAttrPecU = nullptr;
    eng::SceneObject* btnCard = nullptr;
    eng::Text* txtCreditsFee = nullptr;

protected:
    /// The rows a mount's table begins with (the shared texts, panels and buttons) and what they bind; a mount's own
    /// rows follow them, then `TailBindings()`.
    [[nodiscard]] static std::vector<BoundWidget<MountDialog>> HeadBindings();
    /// The rows a mount's table ends with: the two unit panels, the cost, the countdown's bar and the list's first
    /// cell.
    [[nodiscard]] static std::vector<BoundWidget<MountDialog>> TailBindings();
    /// How a synthesised layout lays the tail's widgets out: the list the cells sit in and the cells' parts.
    [[nodiscard]] static std::vector<eng::WidgetRow> TailHints();

    void Awake() override;
    /// The empty-slot marks, for a mount with `kEmptySlot`: the arrow from the current to the target panel and the
    /// mark in place of the current panel.
    virtual void ShowSlotMarks(bool /*arrow*/, bool /*empty*/) {}

    std::vector<Item*> items_;   ///< `_trapItems` / `_turretItems`
    Item* firstItem_ = nullptr;  ///< the list's first cell, which the others copy

private:
    void RefreshContent();                                     ///< `_RefreshContent`
    void RefreshUnits();                                       ///< `_RefreshUnits`
    void RefreshInfo();                                        ///< `_RefreshTrapInfo` / `_RefreshTurretInfo`
    void RefreshRemainTime();                                  ///< `_RefreshRemainTime`: one countdown tick
    void OnClickUnits(const std::shared_ptr<UnitData>& unit);  ///< `_OnClickUnits`
    void OnClickStart();                                       ///< `_OnClickStart`: the equip button
    void OnClickCancel();                                      ///< `_OnClickCancel`
    void OnClickCard();                                        ///< `_OnClickCard`: the speed-up card button
    void OnClickCredits();                                     ///< `_OnClickCredits`: finish now for credits
    void OnClickClose();
    void ReqEquip();     ///< the installation of the selection on the building
    void OnUpdateEnd();  ///< a push of the mount was applied
    /// The building's record, looked up anew; none without a building or for an empty slot.
    [[nodiscard]] std::shared_ptr<Record> Mounted() const;

    std::shared_ptr<BuildingData> buildingData_;    ///< `_buildingData`
    std::shared_ptr<Record> record_;                ///< `_trapData` / `_turretData`
    std::shared_ptr<UnitData> selectUnit_;          ///< `_selectUnit`
    std::vector<std::shared_ptr<UnitData>> units_;  ///< `_trapUnits` / `_turretUnits`
    bool unitsBuilt_ = false;                       ///< whether the units were built
    int32_t replacingRemainTime_ = 0;               ///< `_replacingRemainTime`
    int32_t replaceTotalTime_ = 0;                  ///< `_replaceTotalTime`
    double replacingStartTime_ = 0;                 ///< `_replacingStartTime`: real seconds since start
};

}  // namespace wendle
