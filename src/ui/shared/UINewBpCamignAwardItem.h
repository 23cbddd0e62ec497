// One reward cell of the campaign pass's level rows (and of the pass rows that place it elsewhere): the item's
// frame, picture or hero card, number, the status marks and the animated ready mark.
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
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroCardItem;

/// The campaign pass's award cell (sic). Its references are set in the layout.
class UINewBpCamignAwardItem : public BPAwardCellView {
public:
    /// Keeps the item; its number (empty for 0), quality frame and picture, or for a hero card (kind 81) the hero
    /// card with its count instead of the picture.
    void InitItem(const JCItemData& item) override;
    /// Shows the marks, the cell button and the red dot of `status`; a value outside the four states throws
    /// `std::out_of_range`.
    void SetStatus(AwardStatus status) override;
    /// The cell button: the hero card's description, or the item's name and description, at the picture.
    void OnItemClick();

    [[nodiscard]] AwardStatus Status() const { return _curStatus; }
    [[nodiscard]] const JCItemData& Item() const { return _itemConfig; }
    [[nodiscard]] int32_t CurFrameIndex() const { return _curFrameIndex; }

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgQuality;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Image> _imgMask;     ///< claimed or locked
    eng::Ref<eng::Image> _imgGotTip;   ///< claimed
    eng::Ref<eng::Image> _imgGetTip;   ///< ready to claim, animated
    eng::Ref<eng::Image> _imgLockTip;  ///< locked
    eng::Ref<eng::Text> _txtNumber;
    eng::Ref<HeroCardItem> _heroCardItem;  ///< optional
    eng::Ref<eng::Button> _btnSelf;
    eng::Ref<eng::SceneObject> _goDot;  ///< red dot

    std::string _frameListRoot = "Assets/ArtResources/Textures/Atlas/Hall/";  ///< atlas of the ready-mark frames
    std::vector<std::string> _frameList = {"huang_1.png", "huang_3.png", "huang_5.png",
                                           "huang_7.png", "huang_9.png", "huang_11.png"};  ///< ready-mark frames
    float _updateInterval = 0.1F;  ///< seconds per ready-mark frame

protected:
    void Awake() override;
    /// Advances the ready mark's animation while the mark shows.
    void Update() override;

private:
    float _curTime = 0;
    int32_t _curFrameIndex = 0;
    AwardStatus _curStatus = AwardStatus::Unsigned;
    JCItemData _itemConfig;
};

}  // namespace wendle
