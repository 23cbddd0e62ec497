// The supply dialog: coin and oil sent from the player's own stock to one alliance member.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class PlayerInfo;
class UICommonSlider;
class UILink;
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

    eng::Ref<UILink> _uiLink;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtMineCoin;
    eng::Ref<eng::Text> _txtMineOil;
    eng::Ref<eng::Text> _txtGiveCoin;
    eng::Ref<eng::Text> _txtGiveOil;
    eng::Ref<eng::Text> _txtTipTax;
    eng::Ref<eng::Text> _txtTipOther;
    eng::Ref<eng::Slider> _sliderCoin;
    eng::Ref<eng::Slider> _sliderOil;
    eng::Ref<UICommonSlider> _comSliderCoin;
    eng::Ref<UICommonSlider> _comSliderOil;
    std::shared_ptr<const JCAllianceStoreData> _storeCfg;  ///< the uranium store's row at its level
    PlayerInfo* _selfPlayerData = nullptr;
    std::shared_ptr<CJsonAllianceMember> _target;
    int32_t _coinGiveNum = 0;
    int32_t _oilGiveNum = 0;
    int64_t _coinMax = 0;  ///< the coin slider's top
    int64_t _oilMax = 0;   ///< the oil slider's top

protected:
    void Awake() override;

private:
    void ShowGive();
};

}  // namespace wendle
