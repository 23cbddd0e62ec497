// The donation panel of the player's own coin and oil: 1000 units a point, under the centre's daily cap.
#pragma once

#include <cstdint>
#include <string>

#include "alliance/ui/city/UIAllianceDonateBase.h"

namespace eng {
class Slider;
}  // namespace eng

namespace wendle {

class UICommonSlider;

/// The choices are rounded up to whole thousands and held to the maxima, which are rounded down to them.
class UIAllianceDonateRes : public UIAllianceDonateBase {
public:
    static constexpr int64_t ExChangeData = 1000;  ///< units per point

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtCoin;  ///< stock
    eng::Ref<eng::Text> _txtOil;
    eng::Ref<eng::Text> _txtGiveCoin;  ///< chosen amounts
    eng::Ref<eng::Text> _txtGiveOil;
    eng::Ref<eng::Slider> _sliderCoin;
    eng::Ref<eng::Slider> _sliderOil;
    eng::Ref<UICommonSlider> _commonSliderCoin;
    eng::Ref<UICommonSlider> _commonSliderOil;

    /// The coin that may still be given today, before rounding.
    [[nodiscard]] int64_t GetR1Max() const;
    /// The oil that may still be given today, before rounding.
    [[nodiscard]] int64_t GetR2Max() const;

    void Show(bool isShow) override;
    void OnClick() override;
    void CoinChange(int64_t value);
    void OilChange(int64_t value);

    int64_t _r1Max = 0;  ///< the maxima after rounding
    int64_t _r2Max = 0;
    int64_t _r1Choice = 0;  ///< the chosen amounts
    int64_t _r2Choice = 0;

protected:
    /// The coin and oil the donation is taken from.
    [[nodiscard]] virtual int64_t StockR1() const;
    [[nodiscard]] virtual int64_t StockR2() const;
    /// The alliance variables of today's given coin and oil (with the own id).
    [[nodiscard]] virtual std::string UsedKeyR1() const;
    [[nodiscard]] virtual std::string UsedKeyR2() const;
    [[nodiscard]] virtual const char* TipLang() const { return "union_contribute_hint"; }
    [[nodiscard]] virtual int32_t ContributionType() const { return 1; }
    /// Before the choosers are set; the alliance panel puts both raw sliders to 0.
    virtual void BeforeSliders() {}

private:
    /// The choice of `value` rounded up to thousands and held to `max`.
    [[nodiscard]] static int64_t Choice(int64_t value, int64_t max);
    void ShowPreview();
};

}  // namespace wendle
