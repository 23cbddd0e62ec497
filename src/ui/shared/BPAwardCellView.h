// The face of the activity centre's award cell ("UIBPAwardItem" in layouts), which the reward
// pop-up's again row copies for each cost; the activity screens register their cell under that
// name, and a layout without it shows no cost cells.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class HeroCardItem;

class BPAwardCellView : public eng::Component {
public:
    /// The cell's state.
    enum class AwardStatus : int32_t { Unsigned = 0, Signed = 1, Rewarded = 2, Locked = 3 };

    /// Shows the item's quality frame, picture (a hero card for kind 81) and number (empty for 0).
    virtual void InitItem(const JCItemData& item) { (void)item; }
    /// Shows the marks of the state; `Unsigned` hides the mask and the lock mark.
    virtual void SetStatus(AwardStatus status) { (void)status; }

protected:
    /// Shows `item`'s number (empty for 0), quality frame and picture, or for a hero card (kind 81) the hero card
    /// with its count instead of the picture; a missing widget is skipped, an item without data shows its number only.
    /// `item` is the cell's kept award, which caches its looked-up data.
    static void ShowItemFace(JCItemData& item, eng::Text* number, eng::Image* quality, eng::Image* icon,
                             HeroCardItem* heroCard);
    /// Steps the ready mark's animation by this frame's time while `mark` shows: every `interval` seconds it takes
    /// the next of `frames` (under `root`). `time` and `frame` are the cell's clock and next frame.
    static void StepReadyMark(eng::Image* mark, const std::vector<std::string>& frames, const std::string& root,
                              float interval, float& time, int32_t& frame);
};

}  // namespace wendle
