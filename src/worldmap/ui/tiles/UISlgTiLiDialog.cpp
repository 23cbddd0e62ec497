// The stamina dialog.
#include "worldmap/ui/tiles/UISlgTiLiDialog.h"

#include <algorithm>
#include <limits>
#include <string>

#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/march/TiLiItemCell.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Shows the world-map stamina with its recovery times and lets the player pick a stamina item and
// use one of it. Each opening builds the item cells, clears the selection and writes the stamina,
// which Update then recomputes from the server time. Pressing a cell stores its item in
// `_propData`, which the price and effect texts and the confirm button work from. Confirming sends
// a use request, and the success event rebuilds the list and refreshes the purchase texts. Cells
// are kept and reused between fillings, with the surplus hidden.
constexpr const char* kFullTime = "00:00:00";
constexpr const char* kItems = "goItems";                ///< the row the item cells stand in
constexpr const char* kCell = "goItems/goTiLiItemCell";  ///< the stamina item cell

/// Seconds from 64-bit server times, clamped into the 32 bits the time texts take.
int32_t Clamp32(int64_t v) {
    // A plain narrowing cast would wrap: 3000000000 seconds becomes 2147483647 here instead of a
    // negative number.
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A shop entry without a stored variable counts as zero purchases.
int32_t Purchases(int32_t shopId) {
    const auto var = StoreMgr::Instance()->GetShopVar(shopId);
    return var ? var->value : 0;
}

}  // namespace

// The dialog's widgets, each named once: the stamina, the next and full recovery times with the bar, the stamina item
// cell, the purchases left, the effect note, and the close, back and confirm buttons.
const BindTable<UISlgTiLiDialog>& UISlgTiLiDialog::Bindings() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const BindTable<UISlgTiLiDialog> table = [] {
        using U = UISlgTiLiDialog;
        return BindTable<U>{
            Bind::Text("txtTiLiNum", &U::_txtTiLiNum),
            Bind::Text("txtNextTime", &U::_txtNextTime),
            Bind::Text("txtAllTime", &U::_txtAllTime),
            Bind::Image("imgJinDu", &U::_imgJinDu),
            Bind::Widget(eng::WidgetRow{kCell, eng::WidgetKind::Registered, "TiLiItemCell"}, &U::_goTiLiItemCell),
            Bind::Text("txtBuyTime", &U::_txtBuyTime),
            Bind::Text("txtEffectDes", &U::_txtEffectDes),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::OnClick("btnQuit", &U::OnClickQuit),
            Bind::OnClick("btnSure", &U::OnClickSure),
        };
    }();
    return table;
}

// How the widgets are laid out: the item cells standing side by side in a row of their own (copied beside the
// template straight under the dialog, each cell lay over the others and only the last took a press), and the item
// cell's price text, which the cell fills.
const LayoutHintTable& UISlgTiLiDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        // The same path serves twice, as the value of the cell's `_txtConstNum` field and as the
        // path of the text's own row; the two must agree for the field to find its text.
        const std::string price = std::string(kCell) + "/goPrice/txtConstNum";
        eng::WidgetRow cell = HintFor(kCell);
        cell.values = {{"_txtConstNum", eng::LayoutValue::String(price)}};
        return LayoutHintTable{eng::WidgetRow{kItems, eng::WidgetKind::Go, {}, {"HorizontalLayoutGroup"}},
                               std::move(cell), eng::WidgetRow{price, eng::WidgetKind::Txt, {}}};
    }();
    return hints;
}

void UISlgTiLiDialog::RegisterClass() {
    RegisterBoundWithHints<UISlgTiLiDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// The config is fetched before anything is drawn, because RefreshStamina takes a missing one as a
// maximum of 0. SetInfo comes before OnClickQuit so that the selection marks of newly made cells
// are cleared too.
void UISlgTiLiDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    jcNormal = JCNormal::Instance();
    // A use can change the owned items, so the list is rebuilt. `_propData` is left alone, and for
    // an item with a shop id the purchase count and price are written again.
    RegEventHandler<CEvent::UsePropSuccess>([this](const EventSender&, const CEvent::UsePropSuccess&) {
        SetInfo();
        if (_propData && _propData->GetShopId() != 0) {
            SetBuyTiLiInfo();
        }
    });
    SetInfo();
    OnClickQuit();
    RefreshStamina();
}

// The handler registered in OnUIEnable captures `this`, and each opening registers it anew, so it
// has to be removed on each closing.
void UISlgTiLiDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// The times are worked out afresh from the server clock on every update, so no countdown state has
// to be kept in step.
void UISlgTiLiDialog::Update() { RefreshStamina(); }

void UISlgTiLiDialog::RefreshStamina() {
    const int32_t current = SlgMapTileMgr::GetSLgVit();
    const int32_t max = jcNormal ? jcNormal->normal.slgVITMax : 0;
    const int64_t recover = jcNormal ? jcNormal->normal.slgVITRecoverTime : 0;
    SetText(_txtTiLiNum.get(), text::Format("{0}/{1}", current, max));
    if (eng::Image* bar = _imgJinDu.get()) {
        // No maximum configured gives an empty bar rather than a division by zero.
        bar->SetFillAmount(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0F);
    }
    // Full stamina has nothing left to recover. A maximum of 0, as without a config, also ends
    // here when the stamina is 0 or more.
    if (current >= max) {
        SetText(_txtNextTime.get(), kFullTime);
        SetText(_txtAllTime.get(), kFullTime);
        return;
    }
    const int64_t last = SlgMapTileMgr::GetSLgVitLastTime();
    const int64_t now = Utility::GetServerTime();
    // `last` is the time the current point's recovery counts from. With a recovery time of 300,
    // `last` at 1000 and now at 1100, the next point is 300 + 1000 - 1100 = 200 seconds away.
    SetText(_txtNextTime.get(), Utility::ToSymbolTime(Clamp32(recover + last - now)));
    // All missing points times the recovery time, less what has already run. With the same numbers
    // and a stamina of 97 out of 100, that is 300 * 3 + 1000 - 1100 = 800 seconds.
    SetText(_txtAllTime.get(),
            Utility::ToSymbolTime(Clamp32(recover * (static_cast<int64_t>(max) - current) + last - now)));
}

void UISlgTiLiDialog::SetInfo() {
    std::vector<std::shared_ptr<PropData>> entries = PropMgr::Instance()->GetOwnPropsByGroup(kItemGroup);
    // Null entries must go before the sort, whose comparison dereferences both sides.
    entries.erase(std::remove(entries.begin(), entries.end(), nullptr), entries.end());
    // The stable sort keeps items of equal quality in the order PropMgr returned them, so they
    // don't change places between rebuilds for no reason.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a->Quality() < b->Quality(); });
    // Added after the sort, so the offered item stands last whatever its quality.
    if (auto offered = PropMgr::Instance()->GetOncePropData(kShopItem)) {
        entries.push_back(std::move(offered));
    }
    TiLiItemCell* tmpl = _goTiLiItemCell.get();
    if (!tmpl) {
        return;
    }
    // Copies go under the template's own parent, the row whose layout group places them side by
    // side.
    eng::SceneObject* above = tmpl->GameObject().parent();
    // The list grows and does not shrink: with 3 cells and 5 entries two are made, and a later
    // filling with 2 entries hides three.
    while (_listTiLiItemCell.size() < entries.size()) {
        auto* copy = eng::Instantiate(*tmpl, above ? &above->transform() : nullptr);
        // Leaving the loop matters: the list did not grow, so going on could repeat the failed
        // copy without end. Entries beyond the last cell are then not shown.
        if (!copy) {
            break;
        }
        _listTiLiItemCell.emplace_back(copy);
    }
    for (size_t i = 0; i < _listTiLiItemCell.size(); ++i) {
        TiLiItemCell* cell = _listTiLiItemCell[i].get();
        if (!cell) {
            continue;
        }
        if (i < entries.size()) {
            cell->GameObject().SetActive(true);
            cell->Initialize(entries[i], [this](const std::shared_ptr<PropData>& p) { OnClickBuyTiLi(p); });
        } else {
            cell->GameObject().SetActive(false);
        }
    }
    // The template serves as the source of copies and is not an entry itself, so it is hidden
    // after each filling.
    SetShown(tmpl, false);
}

// Surplus cells stay in the list but inactive, so the active flag tells which ones hold an entry.
// The pointers are not owning.
std::vector<TiLiItemCell*> UISlgTiLiDialog::ShownCells() const {
    std::vector<TiLiItemCell*> out;
    for (const auto& cell : _listTiLiItemCell) {
        if (cell && cell->GameObject().ActiveSelf()) {
            out.push_back(cell.get());
        }
    }
    return out;
}

// Cells are compared by item id, not by pointer, so a mark does not depend on the cell holding the
// very same object. A null `prop` clears every mark and stops before the texts.
void UISlgTiLiDialog::OnClickBuyTiLi(const std::shared_ptr<PropData>& prop) {
    _propData = prop;
    for (const auto& cell : _listTiLiItemCell) {
        if (cell) {
            const bool chosen = prop && cell->Data() && cell->Data()->PropID() == prop->PropID();
            SetShown(cell->_imgSelect.get(), chosen);
        }
    }
    if (!prop) {
        return;
    }
    SetBuyTiLiInfo();
}

// Two purchases with a quota of 5 put "2/5" into the localized text; a missing shop row counts as
// a quota of 0.
void UISlgTiLiDialog::SetBuyTime(int32_t shopId) {
    const auto row = StoreMgr::Instance()->GetLocalShopDataById(shopId);
    SetShown(_txtBuyTime.get(), true);
    SetText(_txtBuyTime.get(), Localization::GetText("slg_monster_10", text::Format("{0}/{1}", Purchases(shopId),
                                                                                    row ? row->QuotaNumber() : 0)));
}

void UISlgTiLiDialog::SetBuyTiLiInfo() {
    if (!_propData) {
        return;
    }
    const std::string gain = "<color=#00FF08>" + std::to_string(_propData->GetPropArgs(1)) + "</color>";
    // A shop id other than 0 means the item has a shop entry, so the purchase count and price are
    // shown. Otherwise the count is hidden and the text names the gain alone.
    if (const int32_t shopId = _propData->GetShopId(); shopId != 0) {
        SetBuyTime(shopId);
        const auto row = StoreMgr::Instance()->GetLocalShopDataById(shopId);
        const std::string price =
            "<color=#FFFFFF>" + (row ? std::to_string(row->PayPrice()) : std::string()) + "</color>";
        // The localized text is itself the format string: {0} takes the price and {1} the gain. In
        // the other branch {0} is the gain, so the two keys can't be swapped.
        SetText(_txtEffectDes.get(),
                text::Format("<color=#517FAD>" + Localization::GetText("slg_monster_11") + "</color>", price, gain));
    } else {
        SetShown(_txtBuyTime.get(), false);
        SetText(_txtEffectDes.get(),
                text::Format("<color=#517FAD>" + Localization::GetText("slg_monster_12") + "</color>", gain));
    }
    SetShown(_txtEffectDes.get(), true);
}

// Serves both the back button and the end of OnUIEnable. With `_propData` reset, OnClickSure
// answers with a tip until a cell is pressed again.
void UISlgTiLiDialog::OnClickQuit() {
    for (const auto& cell : _listTiLiItemCell) {
        if (cell) {
            SetShown(cell->_imgSelect.get(), false);
        }
    }
    _propData.reset();
    SetShown(_txtBuyTime.get(), false);
    SetShown(_txtEffectDes.get(), false);
}

// The checks run in order: an item selected, stamina below the maximum, then the purchase quota.
// Each failing check shows its own tip and sends no request.
void UISlgTiLiDialog::OnClickSure() {
    if (!_propData) {
        UIPopupTips::ShowLocalized("slg_monster_14");
        return;
    }
    const int32_t max = jcNormal ? jcNormal->normal.slgVITMax : 0;
    if (SlgMapTileMgr::GetSLgVit() >= max) {
        UIPopupTips::ShowLocalized("slg_monster_13");
        return;
    }
    const int32_t shopId = _propData->GetShopId();
    // An item with no shop id, or with an id that finds no shop row, has no quota to compare and
    // goes straight to the use request.
    const auto row = shopId != 0 ? StoreMgr::Instance()->GetLocalShopDataById(shopId) : nullptr;
    if (!row) {
        PropMgr::Instance()->ReqUseProp(_propData->PropID(), 1, true, nullptr, nullptr);
        return;
    }
    // With a quota of 5, a count of 4 still passes and 5 shows the limit tip.
    if (Purchases(shopId) < row->QuotaNumber()) {
        // This writes the count known before the reply; the success handler writes it again.
        SetBuyTime(shopId);
        PropMgr::Instance()->ReqUseProp(_propData->PropID(), 1, true, nullptr, nullptr);
        return;
    }
    UIPopupTips::ShowLocalized("limit_purchase_tip2");
}

}  // namespace wendle
