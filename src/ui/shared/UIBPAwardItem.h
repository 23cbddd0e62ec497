// The activity centre's award cell ("UIBPAwardItem" in layouts): the item's quality frame, picture and number, and
// the marks of its state.
#pragma once

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "ui/shared/BPAwardCellView.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// Set in its template; the reward lists fill it with an item and a state.
class UIBPAwardItem : public BPAwardCellView {
public:
    /// Keeps the item; the number in decimal (empty for 0), the quality frame and the picture.
    void InitItem(const JCItemData& item) override;
    /// Keeps the state and shows its marks, hiding the others; a value outside the states changes no mark.
    void SetStatus(AwardStatus status) override;
    /// Shows or hides the number.
    void SetCntVisible(bool visible);

    [[nodiscard]] AwardStatus Status() const { return _curStatus; }
    [[nodiscard]] const JCItemData& Item() const { return _itemConfig; }

    eng::Ref<eng::Image> _imgQuality;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Image> _imgMask;     ///< claimed or locked
    eng::Ref<eng::Image> _imgGotTip;   ///< claimed
    eng::Ref<eng::Image> _imgGetTip;   ///< claimable
    eng::Ref<eng::Image> _imgLockTip;  ///< locked
    eng::Ref<eng::Text> _txtNumber;
    eng::Ref<eng::Button> _btnSelf;  ///< optional

private:
    AwardStatus _curStatus = AwardStatus::Unsigned;
    JCItemData _itemConfig;
};

}  // namespace wendle
