// The chained gift packs dialog: its widgets, the lists of both styles, the time left and the purchase refresh.
#include "activities/ui/stores/UIActLinkGift.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "activities/ActLinkGiftMgr.h"
#include "activities/ui/stores/UILinkGiftItem.h"
#include "activities/ui/stores/UILinkGiftRowItem1.h"
#include "activities/ui/stores/UILinkGiftRowItem2.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

/// A made-up layout's cell width: a row template there is as wide as the root's grid (four cells of 180 with their
/// gaps), and a gap between two.
constexpr float kCellSize = 760;

/// Both lists run sideways. The dialog fills its lists before their own set-up runs, so the scroll view, its
/// viewport and content are placed here as a sideways list's set-up places them.
void MakeHorizontal(ScrollViewFiller* filler) {
    eng::ScrollRect* sr = filler ? filler->ScrollView.get() : nullptr;
    if (!sr) {
        return;
    }
    sr->horizontal = true;
    sr->vertical = false;
    if (eng::RectTransform* vp = sr->Viewport()) {
        vp->SetPivot({0, 0});
    }
    if (eng::RectTransform* c = sr->content()) {
        c->SetAnchorMin({0, 0});
        c->SetAnchorMax({0, 1});
        c->SetPivot(filler->PivotOf(filler->Alignment));
    }
}

}  // namespace

std::vector<eng::WidgetRow> UIActLinkGift::Widgets() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    std::vector<eng::WidgetRow> w = {
        {"txtTitle", K::Txt, {}}, {"txtOther", K::Txt, {}}, {"txtTime", K::Txt, {}}, {"btnClose", K::Btn, {}}};
    for (const std::string list : {"scrollView1", "scrollView2"}) {
        // Each filler fills a sideways list of the table, which takes the lines of a list and clips its packs.
        eng::WidgetRow widgetRow{list, K::Registered, "ScrollViewFiller"};
        widgetRow.values = {{"ScrollView", V::String(list + "/ScrollView")}, {"CellSize", V::Number(kCellSize)}};
        w.push_back(std::move(widgetRow));
        eng::WidgetRow view{list + "/ScrollView", K::Registered, "ScrollRect"};
        view.values = {{"horizontal", V::Bool(true)}, {"vertical", V::Bool(false)}};
        w.push_back(std::move(view));
    }
    eng::WidgetRow row1{"UILinkGiftRowItem1", K::Registered, "UILinkGiftRowItem1"};
    row1.inactive = true;
    row1.values = {{"item", V::String("UILinkGiftRowItem1/item")}};
    w.push_back(std::move(row1));
    for (eng::WidgetRow& s : UILinkGiftItem::Widgets("UILinkGiftRowItem1/item")) {
        w.push_back(std::move(s));
    }
    eng::WidgetRow row2{"UILinkGiftRowItem2", K::Registered, "UILinkGiftRowItem2"};
    row2.inactive = true;
    row2.refLists = {{"items", {"UILinkGiftRowItem2/item0", "UILinkGiftRowItem2/item1"}}};
    w.push_back(std::move(row2));
    for (const char* slot : {"UILinkGiftRowItem2/item0", "UILinkGiftRowItem2/item1"}) {
        for (eng::WidgetRow& s : UILinkGiftItem::Widgets(slot)) {
            w.push_back(std::move(s));
        }
    }
    return w;
}

void UIActLinkGift::RegisterClass() {
    (void)UILinkGiftRowItem1::Shipped();
    (void)UILinkGiftRowItem2::Shipped();
    DialogRegistry::Register<UIActLinkGift, CGameUI>(kResKey, true, Widgets());
}

void UIActLinkGift::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    txtTitle_ = link->Get<eng::Text>("txtTitle");
    txtOther_ = link->Get<eng::Text>("txtOther");
    txtTime_ = link->Get<eng::Text>("txtTime");
    scrollView1_ = link->Get("scrollView1");
    scrollView2_ = link->Get("scrollView2");
    list1_ = link->Get<ScrollViewFiller>("scrollView1");
    list2_ = link->Get<ScrollViewFiller>("scrollView2");
    MakeHorizontal(list1_.get());
    MakeHorizontal(list2_.get());
    rowItem1_ = link->Get("UILinkGiftRowItem1");
    rowItem2_ = link->Get("UILinkGiftRowItem2");
    for (eng::SceneObject* tmpl : {rowItem1_.get(), rowItem2_.get()}) {
        if (tmpl) {
            tmpl->SetActive(false);
        }
    }
    link->AddClickEvent("btnClose", [this] { Dispose(); });
}

void UIActLinkGift::OnUIEnable() {
    CGameUI::OnUIEnable();
    SelfPlayerInfo::Instance()->SetTodayDone(EDayOnceTimesType::OpenLinkGift);
    ActLinkGiftMgr* mgr = ActLinkGiftMgr::Instance();
    mgr->InitActivity();
    mgr->ForceUpdateData();
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnShopPurchaseSuccess(); });
    RefreshContent();
}

void UIActLinkGift::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    // The time left is drawn again from the start when the dialog shows next.
    CancelInvoke(&UIActLinkGift::RefreshRT);
}

void UIActLinkGift::RefreshContent() {
    ActLinkGiftMgr* mgr = ActLinkGiftMgr::Instance();
    _actData = mgr->GetActivityData();
    if (!_actData) {
        return;
    }
    _shopDatas = mgr->GetShopDatas();
    if (!_shopDatas || _shopDatas->empty()) {
        return;
    }
    if (eng::Text* t = txtTitle_.get()) {
        t->SetText(_actData->ActName());
    }
    if (eng::Text* t = txtOther_.get()) {
        t->SetText(_actData->Label());
    }
    StartTime();

    const int32_t u = mgr->GetUnlockIndex(true);
    const int32_t style = mgr->GetShowStyle();
    if (eng::SceneObject* o = scrollView2_.get()) {
        o->SetActive(style == 1);
    }
    if (eng::SceneObject* o = scrollView1_.get()) {
        o->SetActive(style == 2);
    }
    const auto n = static_cast<int32_t>(_shopDatas->size());
    if (style == 1) {
        cells_.clear();
        for (int32_t c = 0; c < (n + 1) / 2; ++c) {
            cells_.push_back(AnyRef::Make<int32_t>(c));
        }
        if (ScrollViewFiller* list = list2_.get()) {
            list->SetTemplate(rowItem2_.get());
            list->SetItemsParams(ScrollItemList(cells_));
            list->RefreshItems(true);
            list->WidthSkipToIndex(u < n ? u / 2 : 0);
            list->RefreshItems(false);
        }
    } else if (style == 2) {
        if (ScrollViewFiller* list = list1_.get()) {
            list->SetTemplate(rowItem1_.get());
            list->SetItemsParams(ScrollItemList(_shopDatas));
            list->RefreshItems(true);
            list->WidthSkipToIndex(u >= 0 && u < n ? u : 0);
            list->RefreshItems(false);
        }
    }
}

void UIActLinkGift::StartTime() {
    CancelInvoke(&UIActLinkGift::RefreshRT);
    RefreshRT();
    if (_actData && !disposed()) {
        InvokeRepeating(&UIActLinkGift::RefreshRT, kTimeStep, kTimeStep);
    }
}

void UIActLinkGift::RefreshRT() {
    if (!_actData) {
        return;
    }
    // The time left in 64 bits: an end far in the future must not wrap to a past one and close the dialog.
    const int64_t r = _actData->EndTime() - Utility::GetServerTime();
    const std::string head = Localization::GetText("linkGift_002");
    if (r > 0) {
        const auto shown = static_cast<int32_t>(std::min<int64_t>(r, std::numeric_limits<int32_t>::max()));
        if (eng::Text* t = txtTime_.get()) {
            t->SetText(head + Utility::ToSampleDayHourMin(shown));
        }
        return;
    }
    if (eng::Text* t = txtTime_.get()) {
        t->SetText(head + Utility::ToSampleDayHourMin(0));
    }
    CancelInvoke(&UIActLinkGift::RefreshRT);
    Dispose();
}

void UIActLinkGift::OnShopPurchaseSuccess() {
    ActLinkGiftMgr* mgr = ActLinkGiftMgr::Instance();
    (void)mgr->GetUnlockIndex(true);
    ScrollViewFiller* list1 = list1_.get();
    ScrollViewFiller* list2 = list2_.get();
    if (list1 && list1->GameObject().ActiveInHierarchy()) {
        list1->ForceShowItems();
    } else if (list2 && list2->GameObject().ActiveInHierarchy()) {
        list2->ForceShowItems();
    }
    mgr->InitActivity();
}

}  // namespace wendle
