// The handing out of the alliance's pool (r1, r2, r5) to one member.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UICommonSlider;
template <class Owner>
struct BoundWidget;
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

    [[nodiscard]] int32_t GiveNumCoin() const { return _giveNumCoin; }
    [[nodiscard]] int32_t GiveNumOil() const { return _giveNumOil; }
    [[nodiscard]] int32_t GiveNumU() const { return _giveNumU; }
    [[nodiscard]] UICommonSlider* SliderCoin() const { return _comSliderCoin.get(); }
    [[nodiscard]] UICommonSlider* SliderOil() const { return _comSliderOil.get(); }
    [[nodiscard]] UICommonSlider* SliderU() const { return _comSliderU.get(); }

private:
    static constexpr size_t kResources = 3;  ///< the choosers: coin (r1), oil (r2) and U (r5)

    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceResDistribute>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// The close button: closes every dialog.
    void OnClickCloseAll();
    /// One chooser's report: the amount, cut to the pool, and the chooser's two texts.
    void OnChoose(int32_t& amount, int32_t pool, int64_t value, size_t chooser);
    void ShowConfirm();

    std::shared_ptr<CJsonAllianceMember> _target;
    std::shared_ptr<CJsonAllianceBase> _allianceData;
    int32_t _giveNumCoin = 0;
    int32_t _giveNumOil = 0;
    int32_t _giveNumU = 0;
    eng::Ref<UICommonSlider> _comSliderCoin;
    eng::Ref<UICommonSlider> _comSliderOil;
    eng::Ref<UICommonSlider> _comSliderU;
    eng::Ref<eng::Text> _txtTarget;                        ///< the member line
    std::array<eng::Ref<eng::Text>, kResources> _txtRest;  ///< what each pool keeps
    std::array<eng::Ref<eng::Text>, kResources> _txtGive;  ///< what each chooser gives
    eng::Ref<eng::SceneObject> _btnConfirm;                ///< shown while something is chosen
};

}  // namespace wendle
