// The props bag dialog: the currency header and the ten sections.
#include "base/dialogs/backpack/UIPropsBagDialog.h"

#include <string>
#include <utility>

#include "app/Global.h"
#include "app/ports/ChargeMgrPort.h"
#include "base/BagMgr.h"
#include "base/dialogs/backpack/UIPropsBagItem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

/// Lines of the made-up grid the sections' scroll view takes: most of the screen.
constexpr int kViewLines = 10;
constexpr const char* kMask = "imgMask";        ///< the mask, which closes the bag
constexpr const char* kList = "svfBag";         ///< the sections' scroll view
constexpr const char* kSection = "goListItem";  ///< the section template

[[maybe_unused]] const bool kRegistered = [] {
    UIPropsBagDialog::RegisterClass();
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

}  // namespace

// The dialog's widgets, each named once: the mask (first: it lies under every other widget), the sections' content
// with the hidden section template, the wallet and the silver count, and the close and two store buttons.
const BindTable<UIPropsBagDialog>& UIPropsBagDialog::Bindings() {
    static const BindTable<UIPropsBagDialog> table = [] {
        using U = UIPropsBagDialog;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::OnClick(kMask, &U::Dispose),
            Bind::Widget(eng::WidgetRow{std::string(kList) + "/scrollContent", K::Go, {}}, &U::scrollContent),
            Bind::Widget(eng::WidgetRow{kSection, K::Registered, "UIPropsBagItem"}, &U::goListItem),
            Bind::Text("txtChargeNumber", &U::txtChargeNumber),
            Bind::Text("txtFreeNumber", &U::txtFreeNumber),
            Bind::Text("txtTicketCnt", &U::txtTicketCnt),
            Bind::Text("txtSliNumber", &U::txtSliNumber),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::OnClick("btnChargeMoney", &U::OnClickChargeMoney),
            Bind::OnClick("btnCharge2", &U::OnClickCharge2),
        };
    }();
    return table;
}

// How the widgets are laid out: the sections stand one below the other in a scroll view, which clips and scrolls
// them, copied from the hidden section template; a section stands its heading and its item grid one below the other
// and grows with the grid, and its items stand in a grid in its item row, each copy of the item template on its own
// place.
const LayoutHintTable& UIPropsBagDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        eng::WidgetRow view{kList, K::Svf, {}};
        view.lines = kViewLines;
        eng::WidgetRow section = HintWithParts(kSection, {"VerticalLayoutGroup"});
        section.inactive = true;
        return LayoutHintTable{
            HintFor(kMask),
            std::move(view),
            HintWithParts(std::string(kList) + "/scrollContent", {"VerticalLayoutGroup"}),
            std::move(section),
            {std::string(kSection) + "/_goItemContent", K::Go, {}, {"GridLayoutGroup"}},
        };
    }();
    return hints;
}

void UIPropsBagDialog::RegisterClass() {
    RegisterBoundWithHints<UIPropsBagDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

UIPropsBagDialog::UIPropsBagDialog() {
    const auto add = [this](ShowType type, const char* title, const char* dec, bool showEmpty) {
        _bagDic[type] = std::make_shared<BagPropItemData>(type, title, dec, showEmpty);
    };
    add(ShowType::Gift, "tcs_t28", "tcs_t29", false);
    add(ShowType::Token, "tcs_t26", "tcs_t27", false);
    add(ShowType::ResCard, "tcs_t22", "tcs_t23", true);
    add(ShowType::TimeSpeed, "tcs_t24", "tcs_t25", true);
    add(ShowType::Prop, "tcs_t10", "tcs_t11", true);
    add(ShowType::Acc, "tcs_t12", "tcs_t13", true);
    add(ShowType::Coin, "props5002_name", "props5002_des", true);
    add(ShowType::Unlock, "tcs_t18", "tcs_t19", true);
    add(ShowType::Power, "hero_exp2", "hero_exp3", true);
    add(ShowType::Book, "tcs_t20", "tcs_t21", false);
}

void UIPropsBagDialog::Awake() {
    CGameUI::Awake();
    // The template is a pattern for the sections, never a section itself.
    SetShown(goListItem, false);
}

void UIPropsBagDialog::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::PlayerBaseUpdate>([this](const EventSender&, const auto&) { ShowChargeCurrency(); });
    RegEventHandler<CEvent::OpenGifts>([this](const EventSender&, const auto&) {
        ShowChargeCurrency();
        SetPropList();
    });
    // A used card or a pushed item change would otherwise leave the counts as they were until the next opening.
    RegEventHandler<CEvent::UsePropSuccess>([this](const EventSender&, const auto&) { SetPropList(); });
    RegEventHandler<CEvent::PropDataChangeList>([this](const EventSender&, const auto&) { SetPropList(); });
    ShowChargeCurrency();
    SetPropList();
}

void UIPropsBagDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIPropsBagDialog::OnClickChargeMoney() { Global::ShowPay(false, false); }

void UIPropsBagDialog::OnClickCharge2() {
    if (const auto charge = ChargeMgrPort::Current(); charge && charge->CanShowPay(true)) {
        Global::ShowPay(false, true);
    }
}

void UIPropsBagDialog::ShowChargeCurrency() {
    const PlayerInfo& p = SelfPlayerInfo::Instance()->GetPlayerInfo();
    SetText(txtChargeNumber, text::Format("{0:N0}", p.Credits2()));
    SetText(txtFreeNumber, text::Format("{0:N0}", p.Credits()));
    SetText(txtTicketCnt, text::Format("{0:N0}", p.Ticket()));
    BagMgr* bag = BagMgr::Instance();
    SetText(txtSliNumber, text::Format("{0:N0}", bag ? bag->GetGoodsCount(1, kSliverItem) : 0));
}

void UIPropsBagDialog::SetPropList() {
    for (const eng::Ref<UIPropsBagItem>& cell : _listItem) {
        SetShown(cell.get(), false);
    }
    for (const auto& [type, data] : _bagDic) {
        (void)type;
        UIPropsBagItem* cell = nullptr;
        for (const eng::Ref<UIPropsBagItem>& c : _listItem) {
            if (c && !c->GameObject().ActiveSelf()) {
                cell = c.get();
                break;
            }
        }
        if (!cell) {
            if (!goListItem || !scrollContent) {
                return;
            }
            eng::SceneObject* copy = eng::Instantiate(*goListItem, &scrollContent->transform());
            cell = copy ? copy->GetComponent<UIPropsBagItem>() : nullptr;
            if (!cell) {
                return;
            }
            _listItem.emplace_back(cell);
        }
        SetShown(cell, true);
        cell->Show(data);
    }
    if (eng::RectTransform* rt = widget_show::Rect(scrollContent)) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
}

void UIPropsBagDialog::Dispose(bool disposing) {
    (void)disposing;
    for (const eng::Ref<UIPropsBagItem>& cell : _listItem) {
        if (cell) {
            cell->Dispose();
            eng::Destroy(&cell->GameObject());
        }
    }
    _listItem.clear();
}

}  // namespace wendle
