// The prop-use dialog.
#include "worldmap/ui/buffs/UISlgPropUse.h"

#include <any>
#include <string>
#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/buffs/UISlgPropUseItem.h"

namespace wendle {
namespace {

// Lists the items of one buff group in cells and passes the opener's list on to them. OnUIEnable
// subscribes to the game events, takes the group and the list from uicontext, sets the title and
// calls Refresh, which clones and fills the cells. Item and state successes redraw the cells,
// while a city move closes the dialog.
constexpr const char* kTitle = "txtTitle";  ///< the title
constexpr const char* kList = "goList";     ///< the items' list

}  // namespace

// The dialog's widgets, each named once: the close button, the title and the item template.
const BindTable<UISlgPropUse>& UISlgPropUse::Bindings() {
    static const BindTable<UISlgPropUse> table = [] {
        using U = UISlgPropUse;
        const std::string item = std::string(kList) + "/UISlgPropUseItem";
        BindTable<U> t{Bind::OnClick("btnClose", &U::Dispose), Bind::Text(kTitle, &U::_txtTitle)};
        // The cell reuses the widget rows of UISlgBuffPropItem under the type name
        // UISlgPropUseItem. That name must equal the one under which the cell class registers its
        // layout type.
        Append(t, Bind::PartRows(UISlgBuffPropItem::Widgets(item, "UISlgPropUseItem"), item, &U::_propItem));
        return t;
    }();
    return table;
}

// How the widgets are laid out: the items' list node.
const LayoutHintTable& UISlgPropUse::LayoutHints() {
    static const LayoutHintTable hints{HintFor(kTitle), {kList, eng::WidgetKind::Go, {}}};
    return hints;
}

void UISlgPropUse::RegisterClass() {
    RegisterBoundWithHints<UISlgPropUse, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgPropUse::OnUIEnable() {
    CGameUI::OnUIEnable();
    CEventManager::RegEventHandler<CEvent::UsePropSuccess>(
        this, [this](const EventSender&, const CEvent::UsePropSuccess&) { Refresh(); });
    CEventManager::RegEventHandler<CEvent::SlgStateSuccess>(
        this, [this](const EventSender&, const CEvent::SlgStateSuccess&) { Refresh(); });
    CEventManager::RegEventHandler<CEvent::SlgCityMoveSuccess>(
        this, [this](const EventSender&, const CEvent::SlgCityMoveSuccess&) {
            SlgMapTileMgr::Instance()->GoBackCityPlayEffect(false);
            Dispose();
        });
    // Without a context the group and list keep their present values, which for a new dialog are
    // CollectSpeed and no list.
    if (uicontext) {
        _propGroup = static_cast<ESlgBuffGroup>(uicontext->tabIndex);
        // Cleared first, so a context that carries neither accepted form does not leave the list
        // of an earlier opening in place.
        _args = nullptr;
        // The pointer form of any_cast yields null on another type instead of throwing, so the two
        // forms can be tried in turn. A plain vector is copied, while a shared one stays shared
        // with the opener.
        if (const auto* list = std::any_cast<std::vector<int64_t>>(&uicontext->customContex)) {
            _args = std::make_shared<std::vector<int64_t>>(*list);
        } else if (const auto* shared =
                       std::any_cast<std::shared_ptr<std::vector<int64_t>>>(&uicontext->customContex)) {
            _args = *shared;
        }
    }
    if (_txtTitle) {
        _txtTitle->SetText(
            Localization::GetText("slg_city_effect_name_" + std::to_string(static_cast<int32_t>(_propGroup))));
    }
    Refresh();
}

void UISlgPropUse::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgPropUse::Refresh() {
    UISlgPropUseItem* tmpl = _propItem.get();
    if (!tmpl) {
        return;
    }
    tmpl->GameObject().SetActive(false);
    const auto& props = PropMgr::Instance()->GetPropDatasByGroupFromCache(static_cast<int32_t>(_propGroup));
    eng::SceneObject& t = tmpl->GameObject();
    // Cells are only ever added. With 4 cells and 2 items, cells 0 and 1 are filled and shown and
    // cells 2 and 3 are hidden.
    while (_items.size() < props.size()) {
        // Clones go beside the template under its parent, the list node, so they are laid out
        // together.
        eng::SceneObject* copy = eng::Instantiate(t, t.parent() ? &t.parent()->transform() : nullptr);
        auto* cell = copy ? copy->GetComponent<UISlgPropUseItem>() : nullptr;
        if (!cell) {
            return;
        }
        _items.emplace_back(cell);
    }
    eng::Ref<UISlgPropUse> self(this);
    for (size_t i = 0; i < _items.size(); ++i) {
        UISlgPropUseItem* cell = _items[i].get();
        if (!cell) {
            continue;
        }
        cell->GameObject().SetActive(i < props.size());
        if (i < props.size()) {
            // The cell runs this action only after a successful recall item; the reference is
            // tested in case the dialog has gone by then.
            cell->SetData(props[i], _args, [self] {
                if (self) {
                    self->Dispose();
                }
            });
        }
    }
}

}  // namespace wendle
