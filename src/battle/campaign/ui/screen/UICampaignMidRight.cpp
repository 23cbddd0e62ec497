// The campaign screen's mid-right panel.
#include "battle/campaign/ui/screen/UICampaignMidRight.h"

#include <array>

#include "battle/campaign/ui/info/UICampaignRankCom.h"
#include "engine/core/Delegate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignMidRight;

// Presents a `Vector3` member as three floats, in x, y, z order both when read and when written.
// The member pointer is captured by value, so one helper serves both positions.
eng::UiField PositionField(const char* name, eng::Vector3 T::*member) {
    return eng::fields::Vector<T, 3>(
        name,
        [member](const T& t) {
            return std::array<float, 3>{(t.*member).x, (t.*member).y, (t.*member).z};
        },
        [member](T& t, const std::array<float, 3>& v) {
            t.*member = eng::Vector3{v[0], v[1], v[2]};
        });
}

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignMidRight",
                      {MemberComponentRef<eng::Button, &T::_btnRank>("_btnRank", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnHideRank>("_btnHideRank", "Button"),
                       MemberComponentRef<UICampaignRankCom, &T::_comRank>("_comRank", "UICampaignRankCom"),
                       PositionField("_showPos", &T::_showPos), PositionField("_hidePos", &T::_hidePos)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UICampaignMidRight::RegisterClass() {}

void UICampaignMidRight::Awake() {
    // Both buttons get the same handler: the direction of the slide comes from `_isShow`, not from
    // which button was pressed.
    for (eng::Button* button : {_btnRank.get(), _btnHideRank.get()}) {
        if (button) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(eng::Delegate<void()>(this, &UICampaignMidRight::OnClickRank));
        }
    }
    // Stays null when the layout names no ranking panel; `OnClickRank` then switches the buttons
    // without a slide.
    _targetRect = widget_show::Rect(_comRank.get());
    if (eng::RectTransform* rect = _targetRect.get()) {
        // Placed at the hidden position now, so the first slide starts there: with the default
        // positions it runs from x 360 to x -138.
        rect->SetLocalPosition(_hidePos);
        // Slid out, the panel is no part of the screen: its tabs take no press at the screen's edge.
        widget_show::SetShown(&rect->GameObject(), false);
    }
}

void UICampaignMidRight::ShowContent() {
    if (UICampaignRankCom* rank = _comRank.get()) {
        rank->Show(_campaignData);
    }
}

// `_tweener` is null before the first slide and again after each completed one, hence the null
// test before asking whether it plays.
bool UICampaignMidRight::Sliding() const {
    const eng::Tween* running = _tweener.get();
    return running && running->IsPlaying();
}

void UICampaignMidRight::OnClickRank() {
    if (Sliding()) {
        return;
    }
    // Flipped before the movement starts, so during a slide `IsShow` tells where the panel is
    // heading, not where it is.
    _isShow = !_isShow;
    if (_isShow) {
        if (eng::RectTransform* rect = _targetRect.get()) {
            widget_show::SetShown(&rect->GameObject(), true);  // it slides in from where it stood hidden
        }
        // Fills the ranking before the slide, so the panel comes in with current content.
        ShowContent();
    }
    // Neither button shows while the panel moves; the completion callback brings back the one that
    // fits the new state.
    widget_show::SetShown(_btnRank.get(), false);
    widget_show::SetShown(_btnHideRank.get(), false);
    eng::RectTransform* rect = _targetRect.get();
    if (!rect) {
        // Nothing slides: the buttons take the end state at once.
        widget_show::SetShown(_btnRank.get(), !_isShow);
        widget_show::SetShown(_btnHideRank.get(), _isShow);
        return;
    }
    // The callback holds this reference and not a bare `this`, so a completion that comes after
    // the panel is gone finds null and returns.
    eng::Ref<UICampaignMidRight> self(this);
    auto& tween = eng::DOLocalMove(*rect, _isShow ? _showPos : _hidePos, kSlideSeconds);
    tween.SetEase(eng::Ease::Linear);
    tween.SetTarget(this, Life());
    tween.OnComplete([self] {
        UICampaignMidRight* panel = self.get();
        if (!panel) {
            return;
        }
        panel->_tweener = nullptr;
        // Matters for sliding out: the ranking object is hidden only at the end, so it remains
        // visible on its way. After sliding in it is already shown.
        if (eng::RectTransform* slid = panel->_targetRect.get()) {
            widget_show::SetShown(&slid->GameObject(), panel->_isShow);
        }
        widget_show::SetShown(panel->_btnRank.get(), !panel->_isShow);
        widget_show::SetShown(panel->_btnHideRank.get(), panel->_isShow);
    });
    // Kept so that `Sliding` can reject clicks until the callback clears it.
    _tweener = &tween;
}

}  // namespace wendle
