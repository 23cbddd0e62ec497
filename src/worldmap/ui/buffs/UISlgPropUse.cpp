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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/buffs/UISlgPropUseItem.h"

namespace wendle {

void UISlgPropUse::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets{{"btnClose", K::Btn, {}}, {"txtTitle", K::Txt, {}}, {"goList", K::Go, {}}};
    for (eng::WidgetRow& w : UISlgBuffPropItem::Widgets("goList/UISlgPropUseItem", "UISlgPropUseItem")) {
        widgets.push_back(std::move(w));
    }
    DialogRegistry::Register<UISlgPropUse, CGameUI>(kResKey, true, std::move(widgets));
}

void UISlgPropUse::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtTitle = link->Get<eng::Text>("txtTitle");
    _propItem = link->Get<UISlgPropUseItem>("UISlgPropUseItem");
    link->AddClickEvent("btnClose", [this] { Dispose(); });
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
    if (uicontext) {
        _propGroup = static_cast<ESlgBuffGroup>(uicontext->tabIndex);
        _args = nullptr;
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
    while (_items.size() < props.size()) {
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
            cell->SetData(props[i], _args, [self] {
                if (self) {
                    self->Dispose();
                }
            });
        }
    }
}

}  // namespace wendle
