// The world-map buff item list.
#include "worldmap/ui/buffs/UISlgBuffDialog.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "player/items/PropMgr.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "worldmap/buffs/SlgCityBuffGroupData.h"
#include "worldmap/ui/buffs/UISlgBuffItem.h"

namespace wendle {

namespace {

// Every value of the buff groups in declaration order, the unknown group and the end mark included.
constexpr ESlgBuffGroup kGroups[] = {ESlgBuffGroup::Unknown,      ESlgBuffGroup::PROTECT,      ESlgBuffGroup::SCOUT,
                                     ESlgBuffGroup::PENETRATE,    ESlgBuffGroup::ATTACK,       ESlgBuffGroup::DEFENSE,
                                     ESlgBuffGroup::HP,           ESlgBuffGroup::LEAD,         ESlgBuffGroup::MoveCity,
                                     ESlgBuffGroup::CollectSpeed, ESlgBuffGroup::TRAIN,        ESlgBuffGroup::Max,
                                     ESlgBuffGroup::MarchingAcc,  ESlgBuffGroup::TeamCallback, ESlgBuffGroup::SlgVit};

}  // namespace

void UISlgBuffDialog::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets{{"btnClose", K::Btn, {}}, {"goContent", K::Go, {}}};
    for (eng::WidgetRow& w : UISlgBuffItem::Widgets("goContent/UISlgBuffItem")) {
        widgets.push_back(std::move(w));
    }
    DialogRegistry::Register<UISlgBuffDialog, CGameUI>(kResKey, true, std::move(widgets));
}

void UISlgBuffDialog::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _buffItem = link->Get<UISlgBuffItem>("UISlgBuffItem");
    _goContent = link->Get("goContent");
    if (UISlgBuffItem* tmpl = _buffItem.get()) {
        tmpl->GameObject().SetActive(false);
    }
    link->AddClickEvent("btnClose", [this] { Close(); });
}

void UISlgBuffDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    CEventManager::RegEventHandler<CEvent::UsePropSuccess>(
        this, [this](const EventSender&, const CEvent::UsePropSuccess&) { Refresh(); });
    Refresh();
}

void UISlgBuffDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgBuffDialog::Refresh() {
    std::vector<int64_t> ids;
    for (ESlgBuffGroup g : kGroups) {
        for (int64_t id : PropMgr::Instance()->GetPropsWithGroup(static_cast<int32_t>(g))) {
            ids.push_back(id);
        }
    }
    UISlgBuffItem* tmpl = _buffItem.get();
    eng::SceneObject* content = _goContent.get();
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
