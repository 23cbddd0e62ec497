// The military rank's activation dialog: the offers of the level row and the cells that show them.
#include "base/dialogs/vip/UIVIPNewDialogActive.h"

#include <optional>
#include <string>

#include "config/tables/JCNormal.gen.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "player/VipMgr.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Turns the level row of the player's rank into offers for 3, 7 and 30 days and deals them out to
// the bound cells in order. Enabling builds the offers first and then fills the cells. Later
// activation and charge events refresh the cells alone, because owned counts may have changed
// while the offer list is kept until the next enable.
[[maybe_unused]] const bool kRegistered = [] {
    UIVIPNewDialogActive::RegisterClass();
    return true;
}();

}  // namespace

// The dialog's widgets, each named once: the three offer cells (a missing one kept as a null cell, so each offer
// keeps its place) and the close button.
const BindTable<UIVIPNewDialogActive>& UIVIPNewDialogActive::Bindings() {
    static const BindTable<UIVIPNewDialogActive> table = [] {
        using U = UIVIPNewDialogActive;
        BindTable<U> t;
        // The order of the names is the order of _goItemList, and so decides which offer each cell
        // receives.
        for (const char* name : {"go1Item", "go2Item", "go3Item"}) {
            t.emplace_back(eng::WidgetRow{name, eng::WidgetKind::Registered, "UIVIPDailyDialogActiveItem"},
                           [name = std::string(name)](U& u, UILink& link) {
                               u._goItemList.emplace_back(link.Get<UIVIPDailyDialogActiveItem>(name));
                           });
        }
        t.push_back(Bind::OnClick("btnClose", &U::Close));
        return t;
    }();
    return table;
}

void UIVIPNewDialogActive::RegisterClass() {
    DialogRegistry::RegisterBound<UIVIPNewDialogActive, CGameUI>(kResKey, true, Bindings());
}

void UIVIPNewDialogActive::OnUIEnable() {
    RebuildOffers();
    RefreshCells();
    RegEventHandler<CEvent::UpdateActiveVipView>(
        [this](const EventSender&, const CEvent::UpdateActiveVipView&) { RefreshCells(); });
    RegEventHandler<CMessageEvent::MsgEventNtfCharge>(
        [this](const EventSender&, const CMessageEvent::MsgEventNtfCharge&) { RefreshCells(); });
}

// Pairs with the two registrations in OnUIEnable, whose handlers hold this dialog's pointer.
void UIVIPNewDialogActive::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIVIPNewDialogActive::RebuildOffers() {
    _cfgList.clear();
    VipMgr* vip = VipMgr::Instance();
    const std::optional<JCVipJX> row = vip ? vip->GetVipJX(vip->JXLv()) : std::nullopt;
    if (!row) {
        return;  // no row for the level: every cell stays hidden
    }
    // The lists are held by reference and belong to row, which lives to the end of the method; the
    // list built below keeps copies.
    const struct {
        int32_t day;
        const std::vector<JCItemData>& props;
        const std::vector<JCItemData>& costs;
    } offers[] = {{3, row->prop3, row->cost3}, {7, row->prop7, row->cost7}, {30, row->prop30, row->cost30}};
    for (const auto& o : offers) {
        // An offer lacking its item or its price is logged and left out, and later ones move up:
        // without a 7-day price, the second cell shows the 30-day offer and the third is hidden.
        if (o.props.empty() || o.costs.empty()) {
            DebugLogger::LogError("vip激活配置这天的没有配全：" + std::to_string(o.day));
            continue;
        }
        _cfgList.emplace_back(o.day, o.props, o.costs);
    }
}

void UIVIPNewDialogActive::RefreshCells() {
    for (size_t k = 0; k < _goItemList.size(); ++k) {
        UIVIPDailyDialogActiveItem* cell = _goItemList[k].get();
        // A null cell uses up its index, so the offer at that place is not shown elsewhere.
        if (!cell) {
            continue;
        }
        const bool shown = k < _cfgList.size();
        widget_show::SetShown(&cell->GameObject(), shown);
        if (shown) {
            cell->SetData(_cfgList[k]);
        }
    }
}

}  // namespace wendle
