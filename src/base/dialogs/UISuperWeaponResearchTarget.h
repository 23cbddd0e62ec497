// The running-research panel of the super-weapon research dialog: the research, its stars, the time bar, the time
// left, finishing at once for credits and cancelling; or the idle panel.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class AcademyData;

/// Filled by the super-weapon research dialog. While it shows a research it ticks every second (the first tick at
/// once) until the research stops, the panel is filled again or it is disabled.
class UISuperWeaponResearchTarget : public eng::Component {
public:
    static constexpr int kStarCount = 10;  ///< star images the layout holds
    static constexpr float kTickRate = 1;  ///< seconds between ticks

    // ---- layout fields ----
    eng::Ref<eng::Button> btnLevelFinish;                ///< finishes at once for credits
    eng::Ref<eng::Button> btnCancel;                     ///< cancels the research
    eng::Ref<eng::Image> imgIcon;                        ///< the research's picture
    eng::Ref<eng::SceneObject> starRoot;                 ///< the stars' parent
    std::array<eng::Ref<eng::Image>, kStarCount> stars;  ///< the level stars ("stars0"...)
    std::array<eng::SpritePtr, 2> starIcon;              ///< reached, unreached ("starIcon0", "starIcon1")
    eng::Ref<eng::Text> txtStateTip;                     ///< what runs, or the idle text
    eng::Ref<eng::Image> timeBarBg;                      ///< the time bar's background
    eng::Ref<eng::Image> timeBarLight;                   ///< its filled part
    eng::Ref<eng::Text> txtRemainTime;                   ///< the time left
    eng::Ref<eng::Text> txtLevelFinishCreditCnt;         ///< the credits to finish at once

    /// `RefreshUI`: shows `data` running, or the idle panel for null.
    void RefreshUI(std::shared_ptr<AcademyData> data);
    /// Star i shows the reached picture below `curLv`, the unreached one up to `maxLv`, and is hidden beyond.
    void SetStars(int32_t curLv, int32_t maxLv);
    /// The filled part's width becomes `percent` of the background's.
    void SetTimeBarProgress(float percent);

    [[nodiscard]] const std::shared_ptr<AcademyData>& Data() const { return data_; }
    /// Whether the one-second tick runs.
    [[nodiscard]] bool Ticking() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void RefreshTime();  ///< `_RefreshTime`
    void OnClickFinish();
    void OnClickCancel();

    std::shared_ptr<AcademyData> data_;  ///< `data`
};

}  // namespace wendle
