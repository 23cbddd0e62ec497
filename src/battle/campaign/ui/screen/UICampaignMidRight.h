// The campaign screen's mid-right panel: the ranking panel that slides in and out on its two toggle buttons.
#pragma once

#include "battle/campaign/ui/screen/UICampaignComBase.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"

namespace eng {
class Button;
class RectTransform;
class Tween;
}  // namespace eng

namespace wendle {

class UICampaignRankCom;

/// Node "goMidRight"; its references are set in the layout. Both buttons toggle; a toggle during the slide is
/// ignored, and after a slide exactly one of them shows.
class UICampaignMidRight : public UICampaignComBase {
public:
    /// Keeps the panel's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    static constexpr float kSlideSeconds = 0.2f;

    void ShowContent() override;
    void OnClickRank();

    [[nodiscard]] bool IsShow() const { return _isShow; }
    [[nodiscard]] bool Sliding() const;

    /// The ranking panel.
    [[nodiscard]] UICampaignRankCom* RankPanel() const { return _comRank.get(); }

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnRank;
    eng::Ref<eng::Button> _btnHideRank;
    eng::Ref<UICampaignRankCom> _comRank;
    eng::Vector3 _showPos{-138, 0, 0};
    eng::Vector3 _hidePos{360, 0, 0};

protected:
    void Awake() override;

private:
    bool _isShow = false;
    eng::Ref<eng::Tween> _tweener;
    eng::Ref<eng::RectTransform> _targetRect;
};

}  // namespace wendle
