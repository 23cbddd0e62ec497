// One day row of the login pass: the free award, the two paid awards and their claim buttons.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/shared/UIBPAwardItem.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

struct JCBattlePassLoginData;

/// A component of the row template; its references are set in the template. Its buttons are bound while the row
/// is active. A claim fires `CEvent.GetPassAward` (+day free, -day paid) for the screen to send.
class UIBPListItem : public eng::Component {
public:
    using AwardStatus = UIBPAwardItem::AwardStatus;

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnNormal;
    eng::Ref<eng::Button> _btnAdvance;
    eng::Ref<UIBPAwardItem> _normalAwardItem;
    eng::Ref<UIBPAwardItem> _advanceAwardItem1;
    eng::Ref<UIBPAwardItem> _advanceAwardItem2;
    eng::Ref<eng::Text> _txtDay;

    /// The day text and the three awards; a row with fewer awards fills the cells it can and says so (false).
    bool InitListItem(const JCBattlePassLoginData& config);
    void UpdateNormalStatus(AwardStatus status);
    void UpdateAdvanceStatus(AwardStatus status);
    /// The free award's button: claims a claimable free award.
    void OnNormalBtnClick();
    /// The paid awards' button: claims when either is claimable, else tells a locked track.
    void OnAdvanceBtnClick();

    [[nodiscard]] int32_t Day() const { return _day; }
    [[nodiscard]] eng::Button* BtnNormal() const { return _btnNormal.get(); }
    /// The day's free award and its two paid awards.
    [[nodiscard]] UIBPAwardItem* NormalAwardItem() const { return _normalAwardItem.get(); }
    [[nodiscard]] UIBPAwardItem* AdvanceAwardItem1() const { return _advanceAwardItem1.get(); }
    [[nodiscard]] UIBPAwardItem* AdvanceAwardItem2() const { return _advanceAwardItem2.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t _day = 0;  ///< the row's day
};

}  // namespace wendle
