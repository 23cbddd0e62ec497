// Another player's hero, read-only: the own-hero details without development buttons, badges or requests, drawn
// from a snapshot record above the ranking screens.
#pragma once

#include "heroes/ui/details/UIHeroDetails.h"
#include "heroes/ui/details/UIHeroDetailsOtherData.h"

namespace wendle {

/// Opened by its class name ("UIHeroDetailsOther") with a `UIHeroDetailsOtherData` as the context's payload.
/// Closing destroys it; it always opens on the base tab and subscribes to nothing.
class UIHeroDetailsOther final : public UIHeroDetails {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void SetBtnVisible() override;
    void InitPanelData() override;
    void ShowInfo() override;
    void InitWearEquip() override;
    void InitSpecialEquip() override;
    void IsHaveMedal() override;
    void InitSkillInfo() override;
    void SetDrilling() override;
    void SetUpRedDot() override;
    void InitTalentData() override;
    void InitMedalData() override;
    void OnClickClose() override;
    [[nodiscard]] bool CheckBreakRed() override { return false; }
    void OnClickRoot(int32_t part) override;
    void OnTabTypeClick(int32_t index) override;

    [[nodiscard]] const UIHeroDetailsOtherData& ShowData() const { return _showData; }

protected:
    void Awake() override;

private:
    UIHeroDetailsOtherData _showData;
    std::shared_ptr<MedalData> _medalData;
    std::optional<std::vector<std::shared_ptr<HeroEquipData>>> _equipData;
    std::shared_ptr<HeroSpecialEquipData> _specialEquipData;
};

}  // namespace wendle
