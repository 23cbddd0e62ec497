// The fight button of the campaign plays: the energy cost, red while the energy is short, and the purchase instead of
// the fight when the player cannot pay.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;

/// Its references are set in the layout; the play dialog that holds it calls `SetInfo`.
class UICampaignBtnFightByEnergy : public eng::Component, public CEventOwner {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// Keeps the cost and the action: the cost shows with `_btnText` above 0, `_btnText2` alone below 1.
    void SetInfo(int32_t energy, std::function<void()> clickAction, const std::string& btntxt);
    /// The cost white when the current campaign's energy covers it, else red.
    void UpdateState();
    /// Greys the button (the click still works).
    void SetGray(bool isGray);
    /// The purchase when the energy is short, else the action.
    void OnBtnClick();

    [[nodiscard]] int32_t NeedEnergy() const { return _needEnergy; }

    /// The button that sends the fight.
    [[nodiscard]] eng::Button* DispatchButton() const { return _btnDispatch.get(); }

    // ---- layout fields ----
    eng::Ref<eng::Text> _textCost;  ///< the cost; its parent is the cost holder
    eng::Ref<eng::Text> _btnText;   ///< the label shown with a cost
    eng::Ref<eng::Text> _btnText2;  ///< the label shown without a cost
    eng::Ref<GrayGraphics> _grayFight;
    eng::Ref<eng::Button> _btnDispatch;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t _needEnergy = 0;
    std::function<void()> _clickAction;
};

}  // namespace wendle
