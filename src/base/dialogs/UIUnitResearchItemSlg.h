// A list cell of one world-map soldier unlock: the soldier, its cost and conditions, the running unlock with its
// countdown, finish fee, speed-up, cancel and alliance help, and the mark of an unlocked soldier.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class SlgAcademyData;

/// A world-map unlock has no levels to climb: unlocked once after a timed research, it stays unlocked. Requests go
/// to the world-map research manager; its push redraws the list.
class UIUnitResearchItemSlg : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr float kTimeRate = 0.5f;     ///< seconds between countdown ticks
    static constexpr int32_t kAccGroup = 11002;  ///< the speed-up items of world-map research
    static constexpr int32_t kHelpType = 34;     ///< `SlgTech`: the alliance help of a world-map research
    static constexpr const char* kGroupRoot = "Assets/ArtResources/Textures/Icons/Slg/";  ///< group pictures

    /// Shows a `SlgAcademyData`; anything else is ignored. The index is not used.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    [[nodiscard]] const std::shared_ptr<SlgAcademyData>& Data() const { return data; }
    /// Whether the countdown runs.
    [[nodiscard]] bool Counting() const;

    // ---- layout fields ----
    eng::Ref<eng::Image> imgUnitIcon, imgBuildIcon, imgUnitIcon2, imgPropIcon;
    eng::Ref<eng::Text> txtUnitName, txtTips, txtNeedTime, txtR1Cnt, txtR2Cnt, txtR5Cnt, txtR6Cnt, txtR88Cnt,
        txtBuildLv, txtUnitLv, txtPropCnt, txtRemainTime, txtDoneFee;
    eng::Ref<eng::SceneObject> goInfo, goCondProp, goResearching, goUnlock;
    eng::Ref<eng::Button> btnInfo, btnUnlock, btnUpgrade, btnDone, btnCancel, btnHelp, btnAcc;
    eng::Ref<eng::Slider> sliderPec;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void RefreshContent_();  ///< `_RefreshContent`
    void RefreshState_();    ///< `_RefreshState`
    void RefreshTime_();     ///< `_RefreshTime`: one countdown tick
    void OnInfo();
    void OnUpgrade();
    void OnDone();
    void OnCancel();
    void OnHelp();
    void OnAcc();
    /// The group condition's pop text over its picture (when the picture carries a button).
    void OnGroupTip();

    std::shared_ptr<SlgAcademyData> data;  ///< the research shown
};

}  // namespace wendle
