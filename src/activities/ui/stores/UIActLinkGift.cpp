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
#include "ui/framework/CellRows.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

constexpr const char* kList1 = "scrollView1";          ///< the one-pack lines
constexpr const char* kList2 = "scrollView2";          ///< the two-pack lines
constexpr const char* kRowOne = "UILinkGiftRowItem1";  ///< a one-pack line's template
constexpr const char* kRowTwo = "UILinkGiftRowItem2";  ///< a two-pack line's template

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

// The dialog's widgets, each named once: the title, the other text, the time left, the close button, the two
// sideways lists and the row templates of the one-pack and two-pack lines.
const BindTable<UIActLinkGift>& UIActLinkGift::Bindings() {
    using U = UIActLinkGift;
    using K = eng::WidgetKind;
    static const BindTable<U> table{
        Bind::Text("txtTitle", &U::txtTitle_),
        Bind::Text("txtOther", &U::txtOther_),
        Bind::Text("txtTime", &U::txtTime_),
        Bind::OnClick("btnClose", &U::OnClickClose),
        Bind::Part(kList1, &U::list1_),
        Bind::Part(kList2, &U::list2_),
        Bind::Widget(eng::WidgetRow{kRowOne, K::Registered, kRowOne}, &U::rowItem1_),
        Bind::Widget(eng::WidgetRow{kRowTwo, K::Registered, kRowTwo}, &U::rowItem2_),
    };
    return table;
}

// How the lists are laid out: each filler fills a sideways list of the table, which takes the lines of a list and
// clips its packs; the two row templates are saved hidden with their pack cells.
const LayoutHintTable& UIActLinkGift::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        LayoutHintTable t;
        for (const char* list : {kList1, kList2}) {
            const std::string path = list;
            eng::WidgetRow filler = HintFor(path);
            filler.values = {{"ScrollView", V::String(path + "/ScrollView")}, {"CellSize", V::Number(kCellSize)}};
            t.push_back(std::move(filler));
            eng::WidgetRow view{path + "/ScrollView", K::Registered, "ScrollRect"};
            view.values = {{"horizontal", V::Bool(true)}, {"vertical", V::Bool(false)}};
            // A sideways list runs across the whole screen, so as many packs show as it holds.
            view.cols = cell_rows::kWholeWidth;
            t.push_back(std::move(view));
        }
        const std::string one = kRowOne;
        eng::WidgetRow row1 = HintFor(one);
        row1.inactive = true;
        row1.values = {{"item", V::String(one + "/item")}};
        t.push_back(std::move(row1));
        Append(t, UILinkGiftItem::Widgets(one + "/item"));
        const std::string two = kRowTwo;
        const std::vector<std::string> slots = {two + "/item0", two + "/item1"};
        eng::WidgetRow row2 = HintFor(two);
        row2.inactive = true;
        row2.refLists = {{"items", slots}};
        t.push_back(std::move(row2));
        for (const std::string& slot : slots) {
            Append(t, UILinkGiftItem::Widgets(slot));
        }
        return t;
    }();
    return hints;
}

void UIActLinkGift::RegisterClass() {
    (void)UILinkGiftRowItem1::Shipped();
    (void)UILinkGiftRowItem2::Shipped();
    RegisterBoundWithHints<UIActLinkGift, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIActLinkGift::Awake() {
    CGameUI::Awake();
    scrollView1_ = list1_ ? &list1_->GameObject() : nullptr;
    scrollView2_ = list2_ ? &list2_->GameObject() : nullptr;
    MakeHorizontal(list1_.get());
    MakeHorizontal(list2_.get());
    for (eng::SceneObject* tmpl : {rowItem1_.get(), rowItem2_.get()}) {
        if (tmpl) {
            tmpl->SetActive(false);
        }
    }
}

void UIActLinkGift::OnClickClose() { Dispose(); }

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
