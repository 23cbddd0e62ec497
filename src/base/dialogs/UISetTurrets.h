// The turret dialog of a defence platform: the turret types with their research levels, the mounted and the chosen
// turret side by side, starting a replacement for resources, and while one runs its countdown with cancel,
// speed-up card and finish-now buttons.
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
class TurretsData;
class UIConsumeItem;
class UITurretsInfo;
class UITurretsItem;
class UnitData;

/// Opened with the platform's `BuildingData` as context. A tap on a researched type chooses it; "btnEquip" checks
/// the one replacement allowed at a time and the resources before it sends the installation. The turret pushes and
/// research pushes redraw it.
class UISetTurrets final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Tureets/UISetTurrets";  ///< layout (sic)
    static constexpr float kTickRate = 0.5f;  ///< seconds between runs of the countdown

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The buy-resources pop-up's answer: the installation is sent only when it reports the resources are there.
    void OnBuyResourceAnswer(bool ok);

    [[nodiscard]] const std::shared_ptr<BuildingData>& Building() const { return buildingData_; }
    [[nodiscard]] const std::shared_ptr<UnitData>& SelectUnit() const { return selectUnit_; }
    [[nodiscard]] const std::vector<UITurretsItem*>& TurretItems() const { return turretItems_; }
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
    void Awake() override;

private:
    void RefreshContent();                                     ///< `_RefreshContent`
    void RefreshUnits();                                       ///< `_RefreshUnits`
    void RefreshTurretInfo();                                  ///< `_RefreshTurretInfo`
    void RefreshRemainTime();                                  ///< `_RefreshRemainTime`: one countdown tick
    void OnClickUnits(const std::shared_ptr<UnitData>& unit);  ///< `_OnClickUnits`
    void OnClickStart();                                       ///< `_OnClickStart`: "btnEquip"
    void OnClickCancel();                                      ///< `_OnClickCancel`: "btnCancel"
    void OnClickCard();                                        ///< `_OnClickCard`: "btnCard"
    void OnClickCredits();                                     ///< `_OnClickCredits`: "btnCredits"
    void OnClickClose();                                       ///< "btnClose"
    void ReqEquip();                                           ///< the installation of the selection on the platform
    void OnTurretUpdateEnd();                                  ///< a turret push was applied
    /// The platform's turret record, looked up anew; none without a platform.
    [[nodiscard]] std::shared_ptr<TurretsData> Turret() const;

    std::shared_ptr<BuildingData> buildingData_;          ///< `_buildingData`
    std::shared_ptr<TurretsData> turretData_;             ///< `_turretData`
    std::shared_ptr<UnitData> selectUnit_;                ///< `_selectUnit`
    std::vector<std::shared_ptr<UnitData>> turretUnits_;  ///< `_turretUnits`
    bool turretUnitsBuilt_ = false;                       ///< whether `_turretUnits` was built
    std::vector<UITurretsItem*> turretItems_;             ///< `_turretItems`
    int32_t replacingRemainTime_ = 0;                     ///< `_replacingRemainTime`
    int32_t replaceTotalTime_ = 0;                        ///< `_replaceTotalTime`
    double replacingStartTime_ = 0;                       ///< `_replacingStartTime`: real seconds since start
};

}  // namespace wendle
