// The base defence dialog.
#include "worldmap/ui/defense/UISlgBaseDefense.h"

#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "config/tables/JCNormal.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/ui/march/UIHeroItem.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

/// a + b, held at the 64-bit limits (a hero's score is itself held there, so three of them could pass it).
int64_t AddHeld(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

}  // namespace

// The dialog's widgets, each named once: the close button, the wall's stage, its hit points and bar, the defenders'
// power, the hero choice, the state switch with its tick and the defenders' cells.
const BindTable<UISlgBaseDefense>& UISlgBaseDefense::Bindings() {
    static const BindTable<UISlgBaseDefense> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgBaseDefense;
        BindTable<U> t{Bind::OnClick("btnClose", &U::OnClickClose),
                       Bind::Text("txtHpStage", &U::_txtHpStage),
                       Bind::Text("txtHP", &U::_txtHP),
                       Bind::Image("imgHP", &U::_imgHP),
                       Bind::Text("txtHeroFightNum", &U::_txtHeroFightNum),
                       Bind::Button("btnChooseHero", &U::_btnChooseHero, &U::OnBtnChooseHero),
                       Bind::Button("btnState", &U::_btnState, &U::OnBtnState),
                       Bind::Image("imgGou", &U::_imgGou)};
        for (int i = 1; i <= kHeroItems; ++i) {
            const std::string item = "goHeroItem" + std::to_string(i);
            t.push_back(widget_put::Listed(eng::WidgetRow{item, K::Registered, "UIHeroItem"}, &U::_heroItems));
        }
        return t;
    }();
    return table;
}

void UISlgBaseDefense::RegisterClass() {
    DialogRegistry::RegisterBound<UISlgBaseDefense, CGameUI>(kResKey, true, Bindings());
}

void UISlgBaseDefense::OnUIEnable() {
    CGameUI::OnUIEnable();
    CEventManager::RegEventHandler<CEvent::SlgGarrisonSetupSuccess>(
        this, [this](const EventSender&, const CEvent::SlgGarrisonSetupSuccess&) { SetInfo(); });
    CEventManager::RegEventHandler<CEvent::SlgStateSuccess>(
        this, [this](const EventSender&, const CEvent::SlgStateSuccess&) { SetInfo(); });
    SlgMapTileMgr::Instance()->MsgReqSlgState();
    SetInfo();
}

void UISlgBaseDefense::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgBaseDefense::SetInfo() {
    const auto normal = JCNormal::Instance();
    const int32_t max = normal && !normal->normal.slg_city_hp.empty() ? normal->normal.slg_city_hp.front() : 0;
    const int32_t hp = SlgCityInfoManager::Instance()->GetSelfCityInfo().hp;
    if (_txtHP) {
        _txtHP->SetText(std::to_string(hp) + "/" + std::to_string(max));
    }
    if (_imgHP) {
        // Single precision as the bar takes it; an unknown maximum shows an empty bar rather than a division by 0.
        _imgHP->SetFillAmount(max != 0 ? static_cast<float>(hp) / static_cast<float>(max) : 0.0F);
    }
    if (_txtHpStage) {
        _txtHpStage->SetText(SlgMapTileMgr::GetMyCityHpStageStr());
    }
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    const auto& form = map->MBaseDefenseHeroIDList();
    _selectHeroList.assign(form.begin(), form.end());
    int64_t power = 0;
    for (size_t i = 0; i < _heroItems.size(); ++i) {
        UIHeroItem* item = _heroItems[i].get();
        const int64_t id = i < _selectHeroList.size() ? _selectHeroList[i] : 0;
        if (item) {
            item->GameObject().SetActive(id != 0);
        }
        if (id == 0) {
            continue;
        }
        if (item) {
            item->SetData(std::make_shared<UIHeroBagItemData>(id, true), true, false);
        }
        if (const auto hero = HeroMgr::Instance()->GetHeroData(id)) {
            power = AddHeld(power, hero->Score());
        }
    }
    _selectHeroLock = map->MIsLockHero();
    if (_imgGou) {
        _imgGou->SetActive(_selectHeroLock);
    }
    if (_txtHeroFightNum) {
        _txtHeroFightNum->SetText(std::to_string(power));
    }
}

void UISlgBaseDefense::OnBtnState() {
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    if (_selectHeroLock) {
        map->MsgReqSlgGarrisonSetup(_selectHeroList, 0);
        return;
    }
    // The formation of this moment is sent on OK; the tick follows the server's success, not the press.
    SlgMapTileMgr::ShowConfirmPop(Localization::GetText("slg_defend_02"), [list = _selectHeroList] {
        SlgMapTileMgr::Instance()->MsgReqSlgGarrisonSetup(list, 1);
    });
}

void UISlgBaseDefense::OnBtnChooseHero() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(kChooseHeroDialog);
    }
}

void UISlgBaseDefense::OnClickClose() { Dispose(); }

}  // namespace wendle
