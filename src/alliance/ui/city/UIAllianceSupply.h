// The supply dialog: coin and oil sent from the player's own stock to one alliance member.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class PlayerInfo;
class UICommonSlider;
template <class Owner>
struct BoundWidget;
struct CJsonAllianceMember;
struct JCAllianceStoreData;

/// Opened with the target's `CJsonAllianceMember`. The maxima follow the uranium store's capacity share of the
/// player's own storage, the target's storage and the player's stock; the checks are the client's, the server has
/// the last word.
class UIAllianceSupply final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Alliance/City/UIAllianceSupply";  ///< layout
    static constexpr int32_t kMinTotal = 5000;  ///< a supply must give more than this in all

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    void OnClickConfirm();
    void OnCoinChange(int64_t value);
    void OnOilChange(int64_t value);

    /// The smaller of `share` of the own capacity, the target's capacity and the own stock, rounded halves to even.
    [[nodiscard]] static int64_t MaxGive(double share, int64_t ownCapacity, int64_t targetCapacity, int64_t stock);

    // ---- the widgets, for the tests that look at the dialog (null when the layout lacks one)
    [[nodiscard]] eng::Text* TxtTitle() const { return _txtTitle.get(); }
    [[nodiscard]] eng::Text* TxtMineCoin() const { return _txtMineCoin.get(); }
    [[nodiscard]] eng::Text* TxtGiveCoin() const { return _txtGiveCoin.get(); }
    [[nodiscard]] eng::Text* TxtTipTax() const { return _txtTipTax.get(); }
    [[nodiscard]] eng::Text* TxtTipOther() const { return _txtTipOther.get(); }
    [[nodiscard]] UICommonSlider* ComSliderCoin() const { return _comSliderCoin.get(); }
    [[nodiscard]] UICommonSlider* ComSliderOil() const { return _comSliderOil.get(); }

    std::shared_ptr<const JCAllianceStoreData> _storeCfg;  ///< the uranium store's row at its level
    PlayerInfo* _selfPlayerData = nullptr;
    std::shared_ptr<CJsonAllianceMember> _target;
    int32_t _coinGiveNum = 0;
    int32_t _oilGiveNum = 0;
    int64_t _coinMax = 0;  ///< the coin slider's top
    int64_t _oilMax = 0;   ///< the oil slider's top

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceSupply>>& Bindings();
    void OnClickClose() { Dispose(); }
    void ShowGive();

    eng::Ref<eng::Text> _txtTitle;            ///< the title, with the member's name
    eng::Ref<eng::Text> _txtMineCoin;         ///< the own coins
    eng::Ref<eng::Text> _txtMineOil;          ///< the own oil
    eng::Ref<eng::Text> _txtGiveCoin;         ///< the coins given
    eng::Ref<eng::Text> _txtGiveOil;          ///< the oil given
    eng::Ref<eng::Text> _txtTipTax;           ///< the tax tip
    eng::Ref<eng::Text> _txtTipOther;         ///< the target's capacity tip
    eng::Ref<eng::Slider> _sliderCoin;        ///< the coin slider
    eng::Ref<eng::Slider> _sliderOil;         ///< the oil slider
    eng::Ref<UICommonSlider> _comSliderCoin;  ///< the coin slider's stepper
    eng::Ref<UICommonSlider> _comSliderOil;   ///< the oil slider's stepper
};

}  // namespace wendle
