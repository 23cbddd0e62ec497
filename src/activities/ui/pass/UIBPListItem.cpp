// One day row of the login pass.
#include "activities/ui/pass/UIBPListItem.h"

#include <limits>

#include "app/ports/DialogsPort.h"
#include "config/tables/PassTables.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle {
namespace {

using T = UIBPListItem;

// Ties each layout field of the row to a name and a component type, so that the references set in
// the template reach the members by name. The names must match the keys the layout uses, such as
// "_normalAwardItem".
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIBPListItem",
                      {MemberComponentRef<eng::Button, &T::_btnNormal>("_btnNormal", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnAdvance>("_btnAdvance", "Button"),
                       MemberComponentRef<UIBPAwardItem, &T::_normalAwardItem>("_normalAwardItem", "UIBPAwardItem"),
                       MemberComponentRef<UIBPAwardItem, &T::_advanceAwardItem1>("_advanceAwardItem1", "UIBPAwardItem"),
                       MemberComponentRef<UIBPAwardItem, &T::_advanceAwardItem2>("_advanceAwardItem2", "UIBPAwardItem"),
                       MemberComponentRef<eng::Text, &T::_txtDay>("_txtDay", "Text")});
}

// The initialiser runs with the program's other statics and hands `RegisterFields` over without a
// call from elsewhere; the constant itself is not read, hence `maybe_unused`.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// An empty reference matches no status, so a click on a row without that cell falls through.
bool Is(const eng::Ref<UIBPAwardItem>& cell, UIBPListItem::AwardStatus status) {
    return cell && cell->Status() == status;
}

}  // namespace

// Uses the first free award and the first two paid ones. With one free and one paid award it fills
// two cells, leaves the third as it was and returns false. Statuses are not touched here.
bool UIBPListItem::InitListItem(const JCBattlePassLoginData& config) {
    // A day out of an `int`'s range is a broken row: it shows as 0 rather than wrapping.
    const bool dayFits =
        config.day >= std::numeric_limits<int32_t>::min() && config.day <= std::numeric_limits<int32_t>::max();
    _day = dayFits ? static_cast<int32_t>(config.day) : 0;
    if (eng::Text* day = _txtDay.get()) {
        day->SetText(Localization::GetText("battlepass_login_text_6", _day));
    }
    if (!config.freeaward.empty() && _normalAwardItem) {
        _normalAwardItem->InitItem(config.freeaward[0]);
    }
    if (!config.payaward.empty() && _advanceAwardItem1) {
        _advanceAwardItem1->InitItem(config.payaward[0]);
    }
    if (config.payaward.size() > 1 && _advanceAwardItem2) {
        _advanceAwardItem2->InitItem(config.payaward[1]);
    }
    return dayFits && !config.freeaward.empty() && config.payaward.size() > 1;
}

void UIBPListItem::UpdateNormalStatus(AwardStatus status) {
    if (UIBPAwardItem* cell = _normalAwardItem.get()) {
        cell->SetStatus(status);
    }
}

// Both paid cells take the same status, as one button claims them together.
void UIBPListItem::UpdateAdvanceStatus(AwardStatus status) {
    for (UIBPAwardItem* cell : {_advanceAwardItem1.get(), _advanceAwardItem2.get()}) {
        if (cell) {
            cell->SetStatus(status);
        }
    }
}

// Reacts only to `Signed`, the claimable status. The row doesn't change its own status here; that
// comes through `UpdateNormalStatus`.
void UIBPListItem::OnNormalBtnClick() {
    if (Is(_normalAwardItem, AwardStatus::Signed)) {
        CEventManager::FireEvent(EventSender(this), CEvent::GetPassAward(_day));
    }
}

void UIBPListItem::OnAdvanceBtnClick() {
    if (Is(_advanceAwardItem1, AwardStatus::Signed) || Is(_advanceAwardItem2, AwardStatus::Signed)) {
        // The sign marks the track: on day 3 this fires -3, where the free button fires 3.
        CEventManager::FireEvent(EventSender(this), CEvent::GetPassAward(-_day));
    } else if (Is(_advanceAwardItem1, AwardStatus::Locked) || Is(_advanceAwardItem2, AwardStatus::Locked)) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("battlepass_login_text_9"),
                                            static_cast<int32_t>(EMessageTipsStyle::ERROR));
    }
}

// Each listener added here is removed in `OnDisable` with a delegate of the same object and
// method, so a row that is hidden and shown again doesn't gather duplicate click handlers.
void UIBPListItem::OnEnable() {
    if (eng::Button* b = _btnNormal.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIBPListItem::OnNormalBtnClick));
    }
    if (eng::Button* b = _btnAdvance.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIBPListItem::OnAdvanceBtnClick));
    }
}

void UIBPListItem::OnDisable() {
    if (eng::Button* b = _btnNormal.get()) {
        b->onClick.RemoveListener(eng::Delegate<void()>(this, &UIBPListItem::OnNormalBtnClick));
    }
    if (eng::Button* b = _btnAdvance.get()) {
        b->onClick.RemoveListener(eng::Delegate<void()>(this, &UIBPListItem::OnAdvanceBtnClick));
    }
}

}  // namespace wendle
