// The festival's gift page.
#include "activities/ui/events/festival/UINationalDayGiftCom.h"

#include <string>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/ActTime.h"
#include "activities/ui/events/festival/UINationalDayGiftItem.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/messages/SocialMessages.gen.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using T = UINationalDayGiftCom;

// Shows the gift packs of the chosen tab, using rows the server sends for the gift shop group.
// OnShow subscribes and requests the list; when it arrives it is copied into `_giftData` and
// OnTabClick redraws the current tab. Tab taps and purchases go the same way, so InitRewardView is
// the one place that filters the packs and fills the rows. Rows are clones of a hidden template,
// kept in `_listItem` for reuse.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UINationalDayGiftCom",
                      {MemberComponentRef<eng::Text, &T::_txtEndTime>("_txtEndTime", "Text"),
                       MemberComponentRef<TabButtonGroup, &T::_tabButtonGroup>("_tabButtonGroup", "TabButtonGroup"),
                       MemberObjectRef<&T::_giftContent>("_giftContent"),
                       MemberComponentRef<UINationalDayGiftItem, &T::_giftItem>("_giftItem", "UINationalDayGiftItem")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UINationalDayGiftCom::Awake() {
    if (UINationalDayGiftItem* tmpl = _giftItem.get()) {
        tmpl->GameObject().SetActive(false);  // only copied
    }
}

void UINationalDayGiftCom::OnShow() {
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->TabClickEvent.AddListener([this](int32_t index) { OnTabClick(index); });
    }
    CEventManager::RegEventHandler<CMessageEvent::MsgEventCreateShopList>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventCreateShopList& e) {
            // The festival shop dialog's list comes through the same event under its own group.
            if (e.group != kGroup) {
                return;
            }
            const std::shared_ptr<StoreMgr::ShopList> list = StoreMgr::Instance()->GetServerShopDataByGroup(kGroup);
            // A missing list empties the page rather than leaving the old packs on it.
            _giftData = list ? *list : StoreMgr::ShopList{};
            // `_curShowIndex` counts from 1 and tabs from 0, so the initial 1 selects tab 0. This
            // redraws the tab the player was on.
            OnTabClick(_curShowIndex - 1);
        });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess& e) {
            // The reward text needs the event's data; the redraw below happens without it too,
            // because the bought counts are read again by each row's Show.
            if (e.data) {
                UIPopupTips::ShowRewardText(&e.data->rewards, 0, "");
            }
            OnTabClick(_curShowIndex - 1);
        });
    const JCActivityData* row = ActivityMgr::Instance()->GetFestivalConfig(EActivityFestival::Tab4);
    if (!row) {
        eng::Logger::Write(eng::LogType::Error, "festival gift page: no gift activity row, the page stays empty");
        return;
    }
    StoreMgr::Instance()->ReqServerConfig(row->ActivityType());
    widget_show::SetText(
        _txtEndTime,
        Localization::GetText("nationalday_act_text_9", Utility::ToFestivalDHM(ActTime::RemainingShown(*row, true))));
}

// OnShow adds the tab listener each time, so it has to go here or one tap would run OnTabClick
// once per past showing. This clears the whole event, including listeners added by others.
void UINationalDayGiftCom::OnHide() {
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->TabClickEvent.RemoveAllListeners();
    }
}

void UINationalDayGiftCom::OnTabClick(int32_t index) {
    // The tab group is moved only if it stands elsewhere, as OnTabClick is also called to redraw
    // the tab already chosen.
    if (TabButtonGroup* tabs = _tabButtonGroup.get(); tabs && tabs->CurIndex() != index) {
        tabs->SetCurIndex(index);
    }
    // Tab 1 becomes 2, which InitRewardView compares as the text "2" with each pack's group.
    _curShowIndex = index + 1;
    InitRewardView();
}

void UINationalDayGiftCom::InitRewardView() {
    // All rows are hidden first because the new tab may need fewer: after five packs, a tab with
    // three leaves the last two hidden.
    for (const eng::Ref<UINationalDayGiftItem>& row : _listItem) {
        widget_show::SetShown(row, false);
    }
    UINationalDayGiftItem* tmpl = _giftItem.get();
    eng::SceneObject* content = _giftContent.get();
    if (!tmpl || !content) {
        return;
    }
    const std::string group = std::to_string(_curShowIndex);
    size_t k = 0;
    for (const std::shared_ptr<JCShopData>& data : _giftData) {
        // Packs without extra data belong to neither tab and are left out.
        if (!data || !data->extraData || data->extraData->group != group) {
            continue;
        }
        // The slot may exist while its row is gone; a new clone then takes the same position
        // instead of being appended.
        UINationalDayGiftItem* row = k < _listItem.size() ? _listItem[k].get() : nullptr;
        if (!row) {
            row = eng::Instantiate(*tmpl, &content->transform());
            if (!row) {
                continue;
            }
            if (k < _listItem.size()) {
                _listItem[k] = row;
            } else {
                _listItem.emplace_back(row);
            }
        }
        // Counts rows shown, not packs visited. Skipped packs and failed clones leave no gap,
        // since the next pack tries the same position.
        ++k;
        row->GameObject().SetActive(true);
        row->Show(data);
    }
}

}  // namespace wendle
