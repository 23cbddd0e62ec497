// The rank-up dialog for the ordinary stars: the coin and honour costs of the hero's star against what the player
// holds, and the rank-up request, honour first, then the training rule, then the coins.
#pragma once

#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/ui/rankup/UIHeroRankUpBase.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroRankUp") when the hero stands at its star's cap and a higher star exists.
class UIHeroRankUp final : public UIHeroRankUpBase {
public:
    static constexpr const char* kResKey = "Hero/UIHeroRankUp";  ///< layout

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent() override;
    void OnClickRankUp() override;

    [[nodiscard]] bool IsCoinEnough() const { return _isCoinEnough; }
    [[nodiscard]] bool IsHonorEnough() const { return _isHonorEnough; }

    eng::Ref<eng::Text> _txtCostCoin;
    eng::Ref<eng::Text> _txtHasCoin;
    eng::Ref<eng::Text> _txtCostHonor;
    eng::Ref<eng::Text> _txtHasHonor;

    [[nodiscard]] const eng::Text* TxtCostCoin() const { return _txtCostCoin.get(); }
    [[nodiscard]] const eng::Text* TxtHasCoin() const { return _txtHasCoin.get(); }
    [[nodiscard]] const eng::Text* TxtCostHonor() const { return _txtCostHonor.get(); }
    [[nodiscard]] const eng::Text* TxtHasHonor() const { return _txtHasHonor.get(); }

protected:
    [[nodiscard]] const char* AnswerKey() const override { return "medal_text_27"; }

private:
    /// The raise's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroRankUp>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    bool _isCoinEnough = false;
    bool _isHonorEnough = false;
};

}  // namespace wendle
