// The handing out of the alliance's pool (r1, r2, r5) to one member.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class UICommonSlider;
class UILink;
struct CJsonAllianceBase;
struct CJsonAllianceMember;

/// Opened with the member's `CJsonAllianceMember`. Each chooser runs from 0 to the pool's amount of its resource;
/// the confirm button shows only while something is chosen.
class UIAllianceResDistribute final : public CGameUI {
public:
    static constexpr const char* kResKey = "Alliance/UIAllianceResDistribute";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void OnClickConfirm();

    std::shared_ptr<CJsonAllianceMember> _target;
    std::shared_ptr<CJsonAllianceBase> _allianceData;
    int32_t _giveNumCoin = 0;
    int32_t _giveNumOil = 0;
    int32_t _giveNumU = 0;
    eng::Ref<UICommonSlider> _comSliderCoin;
    eng::Ref<UICommonSlider> _comSliderOil;
    eng::Ref<UICommonSlider> _comSliderU;
    eng::Ref<UILink> _uiLink;

protected:
    void Awake() override;

private:
    /// One chooser's report: the amount, cut to the pool, and its two texts.
    void OnChoose(int32_t& amount, int32_t pool, int64_t value, const char* restText, const char* giveText);
    void ShowConfirm();
};

}  // namespace wendle
