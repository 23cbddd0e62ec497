// The returning player's sign-in page: a fixed row of day cells of group 20402 and the final day's claim button.
#pragma once

#include <cstdint>
#include <vector>

#include "activities/ui/events/common/EventPage.h"
#include "engine/core/Life.h"

namespace eng {
class Button;
}  // namespace eng

namespace wendle {

struct JCNormalLoginData;
class GrayGraphics;
class UISignItemNew;

/// Tab 1 of the returning-player dialog. The cells are laid out in advance, one per row of the group, in day
/// order; the page only fills them. Every change that can move a badge fires `CEvent.RefreshReturningDot`.
class UIRTDailySign : public EventPage {
public:
    static constexpr int32_t kGroup = 20402;  ///< `EGroupIDType.RT_DailySign`

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnGot;                    ///< claims the final day
    std::vector<eng::Ref<UISignItemNew>> _signItems;  ///< the day cells, in day order

    /// Fills the cells from the group's rows and greys the final button unless the final day can be signed now;
    /// rows missing or not one per cell leave the cells as they are.
    void UpdateUI();
    /// The final button: signs each final row that can be signed now (none or one).
    void OnFinalGotClick();

    [[nodiscard]] const std::vector<const JCNormalLoginData*>& LoginConfig() const { return _loginConfig; }
    /// The day cells, in day order.
    [[nodiscard]] const std::vector<eng::Ref<UISignItemNew>>& SignItems() const { return _signItems; }
    /// Whether the final button is greyed out.
    [[nodiscard]] bool FinalGreyed() const;

protected:
    /// Finds the button's grey effect and binds its click.
    void Awake() override;
    void OnShow() override;

private:
    /// The rows whose day is the last and which can be signed now.
    [[nodiscard]] std::vector<const JCNormalLoginData*> FinalRows() const;

    eng::Ref<GrayGraphics> _btnGray;                     ///< `_btnGray`
    std::vector<const JCNormalLoginData*> _loginConfig;  ///< `_loginConfig`, by day ascending
};

}  // namespace wendle
