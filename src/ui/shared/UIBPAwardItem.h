// The activity centre's award cell ("UIBPAwardItem" in layouts): the item's quality frame, picture and number, and
// the marks of its state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "ui/shared/BPAwardCellView.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class HeroCardItem;

/// Set in its template; the reward lists fill it with an item and a state.
class UIBPAwardItem : public BPAwardCellView {
public:
    /// Keeps the item; the number in decimal (empty for 0), the quality frame and the picture, or for a hero card
    /// (kind 81) the hero-card widget with its count instead of the picture.
    void InitItem(const JCItemData& item) override;
    /// Keeps the state and shows its marks, hiding the others; a value outside the states changes no mark.
    void SetStatus(AwardStatus status) override;
    /// Shows or hides the number.
    void SetCntVisible(bool visible);
    /// The cell state of a sign-in day state (`ESignState`, given by its value): can sign or re-sign 1, signed 2,
    /// anything else 0.
    [[nodiscard]] static AwardStatus ESignState2AwardStatus(int32_t input);
    /// The click on the cell: the hero-card, item or text description at the picture.
    void OnItemClick();

    [[nodiscard]] AwardStatus Status() const { return _curStatus; }
    [[nodiscard]] const JCItemData& Item() const { return _itemConfig; }

    eng::Ref<eng::Image> _imgQuality;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Image> _imgMask;     ///< claimed or locked
    eng::Ref<eng::Image> _imgGotTip;   ///< claimed
    eng::Ref<eng::Image> _imgGetTip;   ///< claimable
    eng::Ref<eng::Image> _imgLockTip;  ///< locked
    eng::Ref<eng::Text> _txtNumber;
    eng::Ref<HeroCardItem> _heroCardItem;  ///< optional
    eng::Ref<eng::Button> _btnSelf;        ///< optional

    std::string _frameListRoot = "Assets/ArtResources/Textures/Atlas/Hall/";  ///< atlas of the ready-mark frames
    std::vector<std::string> _frameList = {"huang_1.png", "huang_3.png", "huang_5.png",
                                           "huang_7.png", "huang_9.png", "huang_11.png"};  ///< ready-mark frames
    float _updateInterval = 0.1F;  ///< seconds per ready-mark frame

    [[nodiscard]] int32_t CurFrameIndex() const { return _curFrameIndex; }

protected:
    /// Binds the cell's own button to the description.
    void Awake() override;
    /// Advances the ready mark's animation while the mark shows.
    void Update() override;

private:
    float _curTime = 0;          ///< the animation clock; a state change keeps it
    int32_t _curFrameIndex = 0;  ///< the next frame; a state change keeps it
    AwardStatus _curStatus = AwardStatus::Unsigned;
    JCItemData _itemConfig;
    bool shown_ = false;  ///< an award was given (`_itemConfig` is what the cell shows)
};

}  // namespace wendle
