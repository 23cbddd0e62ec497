// The cell of the dispatch lists.
#include "battle/campaign/ui/gather/UIDispatchItem.h"

#include <string>
#include <utility>

#include "base/dialogs/PointerFlags.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UIDispatchItem;
using widget_show::SetShown;

// Ties the field names used in a layout to the members they fill. The strings must match the
// layout's names; `_data`, `_idx` and `_pointerFlag` are left out because they are runtime state.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIDispatchItem",
        {MemberObjectRef<&T::_goStatus1>("_goStatus1"), MemberObjectRef<&T::_goStatus2>("_goStatus2"),
         MemberComponentRef<eng::Image, &T::_imgDelete>("_imgDelete", "Image"),
         MemberComponentRef<eng::Button, &T::_btnDelete>("_btnDelete", "Button"),
         MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"), MemberObjectRef<&T::_goStars>("_goStars"),
         MemberComponentRef<eng::Text, &T::_txtNumber>("_txtNumber", "Text"),
         MemberComponentRef<eng::Button, &T::_btn>("_btn", "Button")});
}

// The initialiser runs at program start and hands over RegisterFields; the constant itself is
// never read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr const char* kStarAtlas = "Assets/ArtResources/Textures/Atlas/Common/";

}  // namespace

// Empty on purpose: a call to it from elsewhere makes the linker keep this object file, and with
// it the start-up registration above.
void UIDispatchItem::RegisterClass() {}

// Only the delete button gets a listener here. Presses on the cell itself arrive through the
// pointer handlers below.
void UIDispatchItem::Awake() {
    if (eng::Button* del = _btnDelete.get()) {
        del->onClick.AddListener([this] { OnDeleteClick(); });
    }
}

// Registers afresh on each enable, after dropping what was there, so a cell switched off and on
// reacts once per event. Every cell hears every event and picks out its own by comparing row
// pointers: a hold row and a dispatch row of the same type and level are different objects and do
// not answer for each other.
void UIDispatchItem::OnEnable() {
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::HoldItemChange>(this,
                                                           [this](const EventSender&, const CEvent::HoldItemChange& e) {
                                                               // A blank cell may have null `_data`, so a null item
                                                               // has to be refused before the comparison, or the
                                                               // two nulls would match.
                                                               if (e.item && e.item == _data) {
                                                                   UpdateHoldItemUI();
                                                               }
                                                           });
    CEventManager::RegEventHandler<CEvent::DispatchItemChange>(
        this, [this](const EventSender&, const CEvent::DispatchItemChange& e) {
            if (e.item && e.item == _data) {
                UpdateDispatchItemUI();
            }
        });
    CEventManager::RegEventHandler<CEvent::CancelDispatchItemLongPress>(
        this, [this](const EventSender&, const CEvent::CancelDispatchItemLongPress& e) {
            if (e.item && e.item == _data) {
                // Ends the repeats from outside the cell, for the row the event names; clearing
                // the flag as well means a later release no longer counts as the end of this
                // press.
                CancelInvoke(&UIDispatchItem::LongPress);
                _pointerFlag = EPointerFlags::Free;
            }
        });
}

// A cell can be hidden in the middle of a press and then miss the release, so the repeats and the
// flag are reset here.
void UIDispatchItem::OnDisable() {
    CEventManager::UnregEventHandler(this);
    CancelInvoke(&UIDispatchItem::LongPress);
    _pointerFlag = EPointerFlags::Free;
}

// Cells are filled again with other rows, so the new row replaces the old one before anything is
// drawn; the event filters follow `_data` and need no new registration.
void UIDispatchItem::SetFillParam(const AnyRef& param, int32_t idx) {
    _data = param.Shared<UIDispatch_ListItemData>();
    _idx = idx;
    RefreshContent();
}

void UIDispatchItem::RefreshContent() {
    if (!_data) {
        return;
    }
    // `useType` selects the look: 0 blank, 1 held with a plain count, 2 dispatched with an "x"
    // count and the delete mark. Any other value leaves the cell as it was.
    switch (_data->useType) {
        case 0:
            SetShown(_goStatus1.get(), true);
            SetShown(_goStatus2.get(), false);
            break;
        case 1:
            UpdateHoldItemUI();
            break;
        case 2:
            UpdateDispatchItemUI();
            break;
        default:
            break;
    }
}

void UIDispatchItem::ShowFilled(bool deleteMark, const std::string& count) {
    SetShown(_goStatus1.get(), false);
    SetShown(_goStatus2.get(), true);
    SetShown(_imgDelete.get(), deleteMark);
    const std::shared_ptr<JCUnitData> config = UnitMgr::Instance()->GetUnitConfig(_data->type);
    // The UnitData is a throwaway wrapper, used to work out icon and maximum level from the
    // config. Without a config it is not asked for either: the icon is not set and a maximum of 0
    // hides all stars.
    UnitData unit(0, config, nullptr);
    if (config) {
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), unit.Icon(), std::string(UnitData::IconRoot));
    }
    UpdateStarsUI(_data->level, config ? unit.MaxLevel() : 0);
    widget_show::SetText(_txtNumber.get(), count);
}

void UIDispatchItem::UpdateHoldItemUI() {
    if (_data) {
        ShowFilled(false, std::to_string(_data->list.size()));
    }
}

void UIDispatchItem::UpdateDispatchItemUI() {
    if (_data) {
        ShowFilled(true, "x" + std::to_string(_data->list.size()));
    }
}

// Level 3 of a maximum of 5 gives stars 1 to 3 lit, 4 and 5 unlit, and 6 to 10 hidden. Children
// are found by name, "star1" to "star10", and a missing one is skipped.
void UIDispatchItem::UpdateStarsUI(int32_t level, int32_t maxlevel) {
    eng::SceneObject* stars = _goStars.get();
    if (!stars) {
        return;
    }
    for (int32_t i = 1; i <= kStarCount; ++i) {
        eng::SceneObject* star = stars->FindChild(text::Format("star{0}", i));
        if (!star) {
            continue;
        }
        if (auto* img = star->GetComponent<eng::Image>()) {
            ImageRefHelperExt::SetSpriteDynamic(img, i <= level ? "ico_level_star_on" : "ico_level_star_off",
                                                kStarAtlas);
        }
        SetShown(star, i <= maxlevel);
    }
}

// The flag is assigned, not added to, so nothing of an earlier press survives. Cancelling first
// keeps a second pointer down from leaving two repeat timers. A hold of half a second calls
// LongPress at about 0.2, 0.32 and 0.44 seconds.
void UIDispatchItem::OnPointerDown(eng::PointerEventData&) {
    _pointerFlag = EPointerFlags::Down_Start;
    CancelInvoke(&UIDispatchItem::LongPress);
    InvokeRepeating(&UIDispatchItem::LongPress, kLongDelay, kLongRate);
}

// The flag is kept, because a click that follows the release still needs to tell the callback how
// the press began and whether it had repeated.
void UIDispatchItem::OnPointerUp(eng::PointerEventData&) {
    // A release that ends neither in a click nor after leaving still stops the repeats.
    CancelInvoke(&UIDispatchItem::LongPress);
}

void UIDispatchItem::OnPointerClick(eng::PointerEventData&) { EndPress(EPointerFlags::Click_End); }

// Leaving the cell ends a press the same way a click does. An exit with no press before it also
// reaches the callback, but then without Down_Start, so the callback has to judge by the flags.
void UIDispatchItem::OnPointerExit(eng::PointerEventData&) { EndPress(EPointerFlags::Exit_End); }

// The flag returns to Free, so a click or exit after the drag reaches the callback without
// Down_Start or Press_Long.
void UIDispatchItem::OnDrag(eng::PointerEventData&) {
    CancelInvoke(&UIDispatchItem::LongPress);
    _pointerFlag = EPointerFlags::Free;
}

// Press_Long is added to Down_Start and stays for the rest of the press, so the closing click
// carries it too and can be told from a short one.
void UIDispatchItem::LongPress() {
    _pointerFlag |= EPointerFlags::Press_Long;
    OnClickItem();
}

// The order matters: the end mark is added before the callback reads the flag, the repeats stop
// before it runs, and the flag is cleared only afterwards. A short click therefore delivers
// Down_Start with Click_End.
void UIDispatchItem::EndPress(EPointerFlags end) {
    _pointerFlag |= end;
    CancelInvoke(&UIDispatchItem::LongPress);
    OnClickItem();
    _pointerFlag = EPointerFlags::Free;
}

void UIDispatchItem::OnClickItem() {
    if (!_data || !_data->callback) {
        return;
    }
    // Copies: the callback may rebind this cell (a list refresh) while it runs.
    const auto call = _data->callback;
    const UIDispatch::Row row = _data;
    call(row, _pointerFlag);
}

void UIDispatchItem::OnDeleteClick() {
    // Rows without a delete callback ignore the button. Callback and row are copied for the same
    // reason as in OnClickItem.
    if (_data && _data->deleteCallBack) {
        const auto call = _data->deleteCallBack;
        const UIDispatch::Row row = _data;
        call(row);
    }
}

}  // namespace wendle
