// A cell of a research building's list: one unit's research with its stars, the cost and conditions of the next
// step, and the unlock, upgrade, finish-now, cancel, help and information buttons.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class AcademyData;

/// Filled by a research list for each visible row; every fill redraws the whole cell. The requests it sends are
/// answered by research pushes, which the list hosting it redraws on; the cell waits for no reply.
class UIUnitResearchItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr int kStarCount = 10;     ///< star images the layout holds
    static constexpr int kStarSprites = 4;    ///< empty, then the filled star of tier 1 to 3
    static constexpr float kTickRate = 0.5f;  ///< seconds between countdown ticks
    static constexpr int32_t kHelpTech = 4;   ///< the alliance help kind of a research (`Tech`)

    // ---- layout fields ----
    eng::Ref<eng::Button> btnUnlock;                        ///< unlocks (does what `btnUpgrade` does)
    eng::Ref<eng::Button> btnUpgrade;                       ///< starts the next step
    eng::Ref<eng::Button> btnDone;                          ///< finishes the running step for credits
    eng::Ref<eng::Button> btnCancel;                        ///< cancels the running step
    eng::Ref<eng::Button> btnHelp;                          ///< asks the alliance for help
    eng::Ref<eng::Button> btnInfo;                          ///< opens the unit's information
    eng::Ref<eng::Image> imgUnitIcon;                       ///< the unit's picture (grey while locked)
    eng::Ref<eng::Text> txtUnitName;                        ///< the unit's name
    std::array<eng::Ref<eng::Image>, kStarCount> imgStars;  ///< the level stars ("imgStars0"...)
    std::array<eng::SpritePtr, kStarSprites> sprStars;      ///< the star pictures ("sprStars0"...)
    eng::Ref<eng::Text> txtTips;                            ///< the state text while researching
    eng::Ref<eng::SceneObject> goInfo;                      ///< cost, conditions, unlock and upgrade
    eng::Ref<eng::Text> txtNeedTime;                        ///< the step's time
    eng::Ref<eng::SceneObject> goR1;                        ///< the r1 cost row
    eng::Ref<eng::Text> txtR1Cnt;                           ///< its amount
    eng::Ref<eng::SceneObject> goR2;                        ///< the r2 cost row
    eng::Ref<eng::Text> txtR2Cnt;                           ///< its amount
    eng::Ref<eng::SceneObject> goR5;                        ///< the r5 cost row
    eng::Ref<eng::Text> txtR5Cnt;                           ///< its amount
    eng::Ref<eng::SceneObject> goR6;                        ///< the r6 cost row
    eng::Ref<eng::Text> txtR6Cnt;                           ///< its amount
    eng::Ref<eng::SceneObject> goR88;                       ///< the item cost row
    eng::Ref<eng::Text> txtR88Cnt;                          ///< the item need against the owned count
    eng::Ref<eng::Image> imgBuildIcon;                      ///< the condition building's picture
    eng::Ref<eng::Text> txtBuildLv;                         ///< its required level
    eng::Ref<eng::SceneObject> goCondUnit;                  ///< the required research (unlock only)
    eng::Ref<eng::Image> imgUnitIcon2;                      ///< its picture
    eng::Ref<eng::Text> txtUnitLv;                          ///< its required level
    eng::Ref<eng::SceneObject> goCondProp;                  ///< the required card (unlock only)
    eng::Ref<eng::Image> imgPropIcon;                       ///< its picture
    eng::Ref<eng::Text> txtPropCnt;                         ///< "1"
    eng::Ref<eng::SceneObject> goResearching;               ///< the running block
    eng::Ref<eng::Slider> sliderPec;                        ///< the step's progress
    eng::Ref<eng::Text> txtRemainTime;                      ///< the time left
    eng::Ref<eng::Text> txtDoneFee;                         ///< the credits to finish at once

    /// Takes an `AcademyData` (a shared pointer to one) and redraws; ignores anything else.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    [[nodiscard]] const std::shared_ptr<AcademyData>& Data() const { return data_; }
    /// Whether the countdown runs.
    [[nodiscard]] bool Ticking() const;

    /// The star tier and the filled count of a level: tier 3 above 20, tier 2 from 11 to 20, else tier 1.
    struct Stars {
        int32_t tier = 1, filled = 0;
    };
    [[nodiscard]] static Stars StarsOf(int32_t level);

    /// What the building, research and card conditions ask of `data`'s next step and its cost: the upgrade
    /// checks and the request, shared with the super item dialog. `itemKey` is the message of a missing item;
    /// `done` runs on a successful reply.
    static void Upgrade(const std::shared_ptr<AcademyData>& data, const char* itemKey,
                        const std::function<void()>& done);
    /// Finishes `data`'s running step for credits, or offers to buy credits.
    static void Done(const std::shared_ptr<AcademyData>& data);
    /// Asks before cancelling `data`'s running step.
    static void Cancel(const std::shared_ptr<AcademyData>& data);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void RefreshContent();  ///< `_RefreshContent`
    void RefreshState();    ///< `_RefreshState`
    void RefreshTime();     ///< `_RefreshTime`: one countdown tick
    void OnClickInfo();
    void OnClickUpgrade();
    void OnClickDone();
    void OnClickCancel();
    void OnClickHelp();

    std::shared_ptr<AcademyData> data_;  ///< `data`
};

}  // namespace wendle
