// The world-map buff item list.
#include "worldmap/ui/buffs/UISlgBuffDialog.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "player/items/PropMgr.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/buffs/SlgCityBuffGroupData.h"
#include "worldmap/ui/buffs/UISlgBuffItem.h"

namespace wendle {

namespace {

// Fills a scrolling list with one cell per gathered buff item id and keeps it current while the
// dialog is shown. Awake hides the bound template cell, OnUIEnable subscribes to the item-use
// event and calls Refresh, and a UsePropSuccess event calls it again until OnUIDisable
// unsubscribes. Refresh clones the template when cells run short and otherwise reuses those in
// _itemList, so cell i stands for the i-th id.
constexpr const char* kClose = "btnClose";  ///< the close button
constexpr const char* kList = "svfBuff";    ///< the cells' list

/// The cells' content in the list.
std::string Content() { return std::string(kList) + "/goContent"; }

// Every value of the buff groups in declaration order, the unknown group and the end mark included.
constexpr ESlgBuffGroup kGroups[] = {ESlgBuffGroup::Unknown,      ESlgBuffGroup::PROTECT,      ESlgBuffGroup::SCOUT,
                                     ESlgBuffGroup::PENETRATE,    ESlgBuffGroup::ATTACK,       ESlgBuffGroup::DEFENSE,
                                     ESlgBuffGroup::HP,           ESlgBuffGroup::LEAD,         ESlgBuffGroup::MoveCity,
                                     ESlgBuffGroup::CollectSpeed, ESlgBuffGroup::TRAIN,        ESlgBuffGroup::Max,
                                     ESlgBuffGroup::MarchingAcc,  ESlgBuffGroup::TeamCallback, ESlgBuffGroup::SlgVit};

}  // namespace

// The list's widgets, each named once: the close button, the cells' parent and the cell template in it.
const BindTable<UISlgBuffDialog>& UISlgBuffDialog::Bindings() {
    static const BindTable<UISlgBuffDialog> table = [] {
        using U = UISlgBuffDialog;
        using K = eng::WidgetKind;
        // Resolves to svfBuff/goContent/UISlgBuffItem: the template sits inside the content
        // object, which is also the parent of its clones.
        const std::string cell = Content() + "/UISlgBuffItem";
        BindTable<U> t{Bind::OnClick(kClose, &U::Close),
                       Bind::Widget(eng::WidgetRow{Content(), K::Go, {}}, &U::_goContent)};
        Append(t, Bind::PartRows(UISlgBuffItem::Widgets(cell), cell, &U::_buffItem));
        return t;
    }();
    return table;
}

// How the widgets are laid out: the cells stand one below the other in a list that clips and scrolls them.
const LayoutHintTable& UISlgBuffDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        return LayoutHintTable{
            HintFor(kClose),
            {kList, K::Svf, {}},
            HintWithParts(Content(), {"VerticalLayoutGroup"}),
        };
    }();
    return hints;
}

void UISlgBuffDialog::RegisterClass() {
    RegisterBoundWithHints<UISlgBuffDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgBuffDialog::Awake() {
    CGameUI::Awake();
    if (UISlgBuffItem* tmpl = _buffItem.get()) {
        // The template is not in _itemList, so Refresh would not hide it and it would stand in the
        // list as an extra, unfilled cell.
        tmpl->GameObject().SetActive(false);
    }
}

void UISlgBuffDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The handler captures a bare this and is registered under it, so OnUIDisable has to
    // unregister with the same key.
    CEventManager::RegEventHandler<CEvent::UsePropSuccess>(
        this, [this](const EventSender&, const CEvent::UsePropSuccess&) { Refresh(); });
    Refresh();
}

void UISlgBuffDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgBuffDialog::Refresh() {
    std::vector<int64_t> ids;
    for (ESlgBuffGroup g : kGroups) {
        // Ids are appended without a duplicate check: an id returned for two groups gets two
        // cells.
        for (int64_t id : PropMgr::Instance()->GetPropsWithGroup(static_cast<int32_t>(g))) {
            ids.push_back(id);
        }
    }
    UISlgBuffItem* tmpl = _buffItem.get();
    eng::SceneObject* content = _goContent.get();
    // Covers both growing and shrinking. With 5 ids and 3 cells, n is 5: cells 0 to 2 are reused
    // and 3 and 4 are cloned. With 2 ids and 5 cells, n is 5 again: cells 0 and 1 are filled and 2
    // to 4 hidden.
    const size_t n = std::max(ids.size(), _itemList.size());
    for (size_t i = 0; i < n; ++i) {
        if (i >= ids.size()) {
            if (UISlgBuffItem* cell = _itemList[i].get()) {
                cell->GameObject().SetActive(false);
            }
            continue;
        }
        if (i >= _itemList.size()) {
            eng::SceneObject* copy =
                tmpl && content ? eng::Instantiate(tmpl->GameObject(), &content->transform()) : nullptr;
            auto* cell = copy ? copy->GetComponent<UISlgBuffItem>() : nullptr;
            if (!cell) {
                // Going on would index _itemList past its end. Nothing is left to hide either,
                // since this branch means there are fewer cells than ids.
                return;
            }
            _itemList.emplace_back(cell);
        }
        if (UISlgBuffItem* cell = _itemList[i].get()) {
            cell->GameObject().SetActive(true);
            cell->SetConfig(ids[i]);
        }
    }
}

}  // namespace wendle
