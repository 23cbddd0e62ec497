// The super-trap dialog of a trap building: the trap types with their research levels, the mounted trap (or the
// empty slot) and the chosen one, starting an installation for resources, and while one runs its countdown with
// cancel, speed-up card and finish-now buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;
class SuperTrapData;
class UIConsumeItem;
class UITurretsInfo;
class UITrapItem;
class UnitData;

/// Opened with the trap building's `BuildingData` as context. A building may hold no trap yet: its first
/// installation fills the empty slot. A tap on a researched type chooses it; "btnEquip" checks the one installation
/// allowed at a time, the building level the trap needs and the resources before it sends the installation. The
/// trap pushes and research pushes redraw it.
class UISetSuperTrap final : public CGameUI {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/SuperWeaponFactory/UISetSuperTrap";  ///< layout
    static constexpr float kTickRate = 0.5f;                                 ///< seconds between runs of the countdown

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The buy-resources pop-up's answer: the installation is sent only when it reports the resources are there.
    void OnBuyResourceAnswer(bool ok);

    [[nodiscard]] const std::shared_ptr<BuildingData>& Building() const { return buildingData_; }
    [[nodiscard]] const std::shared_ptr<UnitData>& SelectUnit() const { return selectUnit_; }
    [[nodiscard]] const std::vector<UITrapItem*>& TrapItems() const { return trapItems_; }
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
    eng::SceneObject* imgArrow = nullptr;  ///< from the current to the target trap
    eng::SceneObject* imgEmpty = nullptr;  ///< in place of the current panel for an empty slot

protected:
    void Awake() override;

private:
    void RefreshContent();                                     ///< `_RefreshContent`
    void RefreshUnits();                                       ///< `_RefreshUnits`
    void RefreshTrapInfo();                                    ///< `_RefreshTrapInfo`
    void RefreshRemainTime();                                  ///< `_RefreshRemainTime`: one countdown tick
    void OnClickUnits(const std::shared_ptr<UnitData>& unit);  ///< `_OnClickUnits`
    void OnClickStart();                                       ///< `_OnClickStart`: "btnEquip"
    void OnClickCancel();                                      ///< `_OnClickCancel`: "btnCancel"
    void OnClickCard();                                        ///< `_OnClickCard`: "btnCard"
    void OnClickCredits();                                     ///< `_OnClickCredits`: "btnCredits"
    void OnClickClose();                                       ///< "btnClose"
    void ReqEquip();                                           ///< the installation of the selection on the building
    void OnTrapUpdateEnd();                                    ///< a trap push was applied
    /// The building's trap record, looked up anew; none without a building or for an empty slot.
    [[nodiscard]] std::shared_ptr<SuperTrapData> Trap() const;

    std::shared_ptr<BuildingData> buildingData_;        ///< `_buildingData`
    std::shared_ptr<SuperTrapData> trapData_;           ///< `_trapData`
    std::shared_ptr<UnitData> selectUnit_;              ///< `_selectUnit`
    std::vector<std::shared_ptr<UnitData>> trapUnits_;  ///< `_trapUnits`
    bool trapUnitsBuilt_ = false;                       ///< whether `_trapUnits` was built
    std::vector<UITrapItem*> trapItems_;                ///< `_trapItems`
    int32_t replacingRemainTime_ = 0;                   ///< `_replacingRemainTime`
    int32_t replaceTotalTime_ = 0;                      ///< `_replaceTotalTime`
    double replacingStartTime_ = 0;                     ///< `_replacingStartTime`: real seconds since start
};

}  // namespace wendle
