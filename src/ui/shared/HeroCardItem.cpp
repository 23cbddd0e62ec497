// The hero card widget: its fill, the upgrade arrow and the single and double tap.
#include "ui/shared/HeroCardItem.h"

#include <any>
#include <utility>

#include "config/items/ItemLookups.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Fills a hero card widget from a HeroCardModel and sorts the taps on it into single and double
// ones. The widget's fields are registered by name with the UI type table, and Awake then connects
// the two buttons. Show keeps the model and redraws through SetContent, which also blanks the
// count and hides the arrow, so those are set after it. OnClick queues SingleClickAction and
// leaves it to DoubleClickAction to cancel it; the two taps are linked by _clickTime.
template <class C>
eng::UiField Comp(const char* name, const char* type, eng::Ref<C> HeroCardItem::*member, bool optional = false) {
    eng::UiField f = eng::fields::ComponentRef<HeroCardItem, C>(
        name, type, [member](const HeroCardItem& t) { return (t.*member).get(); },
        [member](HeroCardItem& t, C* c) { t.*member = c; });
    f.optional = optional;
    return f;
}

eng::UiField Obj(const char* name, eng::Ref<eng::SceneObject> HeroCardItem::*member) {
    return eng::fields::ObjectRef<HeroCardItem>(
        name, [member](const HeroCardItem& t) { return (t.*member).get(); },
        [member](HeroCardItem& t, eng::SceneObject* o) { t.*member = o; });
}

void RegisterTypes(eng::UiTypeTable& table) {
    using T = HeroCardItem;
    table.Register<T>("HeroCardItem",
                      {Obj("_goGoldBG", &T::_goGoldBG), Obj("_goSilverBG", &T::_goSilverBG),
                       Obj("_goRedBG", &T::_goRedBG), Obj("_goType", &T::_goType),
                       Obj("_goTypeAllRound", &T::_goTypeAllRound), Obj("_goTypeAllRoundGold", &T::_goTypeAllRoundGold),
                       Comp("_toggleUp", "Toggle", &T::_toggleUp), Comp("_btnUp", "Button", &T::_btnUp),
                       Comp("_txtLeve", "Text", &T::_txtLeve), Comp("_txtCount", "Text", &T::_txtCount),
                       Comp("_imgIcon", "Image", &T::_imgIcon), Comp("_imgTypeIcon", "Image", &T::_imgTypeIcon),
                       Comp("_imgAllRoundTypeIcon1", "Image", &T::_imgAllRoundTypeIcon1),
                       Comp("_imgAllRoundTypeIcon2", "Image", &T::_imgAllRoundTypeIcon2),
                       Comp("_imgTypeBg", "Image", &T::_imgTypeBg, true), Comp("_btnIcon", "Button", &T::_btnIcon)});
}

// Initialising this constant is what hands RegisterTypes to the type table, during static
// initialisation; nobody reads the value itself.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

}  // namespace

void HeroCardItem::Awake() {
    if (eng::Button* b = _btnUp.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &HeroCardItem::OnClickUp));
    }
    if (eng::Button* b = _btnIcon.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &HeroCardItem::OnClick));
    }
    // This undoes a SetClickEmpty made before Awake, so a card that should ignore taps must be
    // told so afterwards.
    _isHaveClick = true;
}

void HeroCardItem::Show(const std::shared_ptr<HeroCardModel>& data, bool isShowCount) {
    _showData = data;
    if (!data) {
        return;  // the widget keeps its look and visibility
    }
    SetUpEnable(false);
    // SetContent clears the count text, so the count has to be written after it; without
    // isShowCount it stays blank.
    SetContent();
    if (isShowCount) {
        SetCount(data->Count());
    }
    SetShown(&GameObject(), true);
}

void HeroCardItem::SetUpEnable(bool enable) {
    SetShown(_toggleUp.get(), enable);
    SetShown(_btnUp.get(), enable);
    if (!enable || !_showData) {
        return;
    }
    if (_showData->IsMaxLevel()) {
        // Only the arrow is hidden here. The button stays shown, but OnClickUp does nothing while
        // the arrow is inactive.
        SetShown(_toggleUp.get(), false);
    } else if (eng::Toggle* t = _toggleUp.get()) {
        // Setting the state without notifying keeps a redraw from looking like a user's change to
        // the toggle's listeners.
        t->SetIsOnWithoutNotify(!_showData->IsCanUpgrade());
    }
}

void HeroCardItem::SetCount(int64_t count) {
    SetText(_txtCount.get(), count < 1 ? std::string() : std::to_string(count));
}

void HeroCardItem::SetCount(const std::string& text) { SetText(_txtCount.get(), text); }

// A single tap still waiting when this runs finds neither an action nor a card, so it only resets
// _clickTime.
void HeroCardItem::SetEmpty() {
    _showData = nullptr;
    clickAction = nullptr;
    doubleClickAction = nullptr;
    SetShown(&GameObject(), false);
}

// Needs a non-null _showData, which Show checks before calling.
void HeroCardItem::SetContent() {
    // The fallback image is looked up once and then kept in the field; a bound _imgTypeBg is left
    // as it is.
    if (!_imgTypeBg && _goTypeAllRoundGold) {
        _imgTypeBg = _goTypeAllRoundGold->GetComponent<eng::Image>();
    }
    const HeroCardModel& d = *_showData;
    const bool silver = d.isRight();
    // Silver wins over red, so a card that is both isRight and isAllRound gets the silver
    // background, and exactly one of the three is chosen.
    const bool red = !silver && d.isAllRound();
    SetShown(_goGoldBG.get(), !silver && !red);
    SetShown(_goSilverBG.get(), silver);
    SetShown(_goRedBG.get(), red);
    // One target shows the single type group and two or more the all-round group; a count of 0
    // shows neither.
    const int32_t targets = d.targetCount();
    SetShown(_goType.get(), targets == 1);
    SetShown(_goTypeAllRound.get(), targets > 1);
    SetShown(_toggleUp.get(), false);
    SetText(_txtCount.get(), {});
    SetText(_txtLeve.get(), d.IsMaxLevel() ? std::string("MAX") : "Lv." + std::to_string(d.Level()));
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), d.Icon(), d.IconRoot());
    ImageRefHelperExt::SetSpriteDynamic(_imgTypeBg.get(), d.TypeBgIcon(), d.TypeBGIconRoot());
    if (targets > 1) {
        ImageRefHelperExt::SetSpriteDynamic(_imgAllRoundTypeIcon1.get(), d.TypeIcon(), d.TypeIconRoot());
        ImageRefHelperExt::SetSpriteDynamic(_imgAllRoundTypeIcon2.get(), d.TypeIcon2(), d.TypeIconRoot());
    } else {
        ImageRefHelperExt::SetSpriteDynamic(_imgTypeIcon.get(), d.TypeIcon(), d.TypeIconRoot());
    }
}

void HeroCardItem::ShowDesc() {
    if (_showData) {
        SingleClickAction();
    }
}

void HeroCardItem::OnClickUp() {
    if (!_toggleUp || !_toggleUp->GameObject().ActiveInHierarchy() || !_showData) {
        return;
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UIHeroCardUpgrade", std::make_shared<UIContex>(std::any(_showData->ID())));
    }
}

void HeroCardItem::OnClick() {
    if (!_isHaveClick) {
        return;
    }
    // Every accepted tap queues the single action first, since a second tap may still follow. The
    // 0.7 s delay must stay longer than the 0.5 s window, or the single action could run before a
    // valid second tap arrives.
    Invoke(&HeroCardItem::SingleClickAction, kSingleClickDelay);
    const double now = eng::Time::time();
    if (_clickTime <= 0) {
        _clickTime = now;
    } else if (now - _clickTime <= kDoubleClickTime) {
        _clickTime = 0;
        DoubleClickAction();
    }
    // A later second tap neither counts as a double tap nor restarts the window.
}

void HeroCardItem::DoubleClickAction() {
    if (!_isHaveClick) {
        return;
    }
    // Without this the queued single action would still run after the double one.
    CancelInvoke(&HeroCardItem::SingleClickAction);
    if (auto action = doubleClickAction) {  // a copy: the action may replace it
        action(_showData);
    }
}

void HeroCardItem::SingleClickAction() {
    // Cleared before the action runs, so the next tap opens a new double-tap window.
    _clickTime = 0;
    if (auto action = clickAction) {
        // The owner's action replaces the built-in detail and receives _showData even when it is
        // null; the detail itself needs a card.
        action(_showData);
    } else if (_showData) {
        UIPopItem::ShowHeroCardDesc(transform().position(), _showData);
    }
}

}  // namespace wendle
