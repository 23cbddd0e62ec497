// The mine factory's dialog: the base view with the mine type, its production cost, the 18 mine-field slots, the
// filled fields and the time left of every running production; and the upgrade view of the mine research.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class AcademyData;
class BuildingData;
class UIConsumeItem;
class UIMineInfo;
class UIMineItem;
template <class Owner>
struct BoundWidget;

/// Opened from the factory's menu or a task jump; it ignores the context and starts on the base view on every
/// enable. It redraws on research pushes and on updates of mine fields in the base view, and closes when the player
/// starts laying a mine field. Replies to the mine requests change it only through the pushes that follow.
class UIMineFactory final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Mine/UIMineFactory";  ///< layout
    static constexpr int kSlots = 18;                                                            ///< mine-field slots
    static constexpr float kTickRate = 0.5f;  ///< seconds between the total-time and research ticks

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] bool ShowUpgrade() const { return bShowUpgrade_; }
    [[nodiscard]] const std::vector<UIMineItem*>& MineItems() const { return mineItems_; }
    [[nodiscard]] const std::vector<std::shared_ptr<BuildingData>>& MineDatas() const { return mineDatas_; }
    [[nodiscard]] int32_t TotalRemainTime() const { return totalRemainTime_; }
    /// Whether the total-time tick runs.
    [[nodiscard]] bool TotalTicking() const;
    [[nodiscard]] UIMineInfo* UpgradeCur() const { return upgradeCur_; }
    [[nodiscard]] UIMineInfo* UpgradeNext() const { return upgradeNext_; }

    // ---- widgets, bound on creation ----
    eng::Text* txtTitle = nullptr;
    eng::SceneObject* goBase = nullptr;
    UIMineInfo* imgMine = nullptr;
    eng::Text* txtUpgradeTips = nullptr;
    eng::SceneObject* btnMineUpgrade = nullptr;
    UIConsumeItem* goConsumeP = nullptr;
    eng::Text* txtTotalTime = nullptr;
    eng::Text* txtAttrPec = nullptr;
    eng::Slider* sliderP = nullptr;
    eng::SceneObject* btnQuick = nullptr;
    eng::Text* txtQuickFee = nullptr;
    eng::SceneObject* goUpgrade = nullptr;
    eng::SceneObject* goCur = nullptr;
    eng::SceneObject* goNext = nullptr;
    eng::SceneObject* goUUpgrade = nullptr;
    UIConsumeItem* goConsumeU = nullptr;
    eng::SceneObject* btnUpgrade = nullptr;
    eng::SceneObject* goUpdrading = nullptr;  ///< (sic) the running research block
    eng::Slider* sliderU = nullptr;
    eng::Text* txtAttrPecU = nullptr;
    eng::Text* txtQUFee = nullptr;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIMineFactory>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void RefreshContent();            ///< `_RefreshContent`
    void RefreshMineInfo();           ///< `_RefreshMineInfo`
    void RefreshOwnedMine();          ///< `_RefreshOwnedMine`
    void RefreshRemainTime();         ///< `_RefreshRemainTime`
    void RefreshUpgrade();            ///< `_RefreshUpgrade`
    void RefreshUpgradeRemainTime();  ///< `_RefreshUpgradeRemainTime`
    /// The total time left now: the read total less the whole seconds since it was read.
    [[nodiscard]] int64_t TotalLeft() const;
    /// Whether the factory building itself is being upgraded (the upgrade button is grey then).
    [[nodiscard]] bool FactoryUpgrading() const;
    void MakeInfoCopies();
    void OnClickSlot(UIMineItem& item);  ///< `UIMineItem._OnClick`
    void OnClickClose();
    void OnClickMineUpgrade();
    void OnClickQuick();
    void OnClickUpgrade();
    void OnClickCancel();
    void OnClickQuickUpgrade();

    std::shared_ptr<BuildingData> data_;                    ///< `data`: the player's mine factory
    std::shared_ptr<AcademyData> mineAcademy_;              ///< `mineAcademy`
    bool bShowUpgrade_ = false;                             ///< `bShowUpgrade`
    std::vector<std::shared_ptr<BuildingData>> mineDatas_;  ///< `mineDatas`
    std::vector<UIMineItem*> mineItems_;                    ///< `mineItems`
    UIMineItem* firstMineItem_ = nullptr;                   ///< the first slot cell, which the others copy
    int32_t totalRemainTime_ = 0;                           ///< `totalRemainTime`
    double recordStartTime_ = 0;                            ///< `recordStartTime`: real seconds
    UIMineInfo* upgradeCur_ = nullptr;                      ///< `upgradeCur`
    UIMineInfo* upgradeNext_ = nullptr;                     ///< `upgradeNext`
    std::shared_ptr<AcademyData> nextRecord_;               ///< the next level's record the upgrade view shows
};

}  // namespace wendle
