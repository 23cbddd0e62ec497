// The defence formation editor.
#include "worldmap/ui/defense/UISlgChooseHeroDefense.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/defense/SelectHeroTypeItem.h"
#include "worldmap/ui/defense/UISlgChooseHeroCell.h"

namespace wendle {
namespace {

using widget_show::SetShown;

}  // namespace

void UISlgChooseHeroDefense::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets{
        {"btnClose", K::Btn, {}},
        {"goSelectType", K::Go, {}},
        {"txtType", K::Txt, {}},
        {"btnType1", K::Btn, {}},
        {"btnType2", K::Btn, {}},
        {"btnType3", K::Btn, {}},
        {"btnCheck", K::Btn, {}},
        {"btnSwitch", K::Btn, {}},
        {"btnRemove", K::Btn, {}},
        {"btnSure", K::Btn, {}},
        {"goGrid", K::Go, {}},
        {.name = "goGrid/goChooseHeroCell", .kind = K::Registered, .type = "UISlgChooseHeroCell", .inactive = true},
    };
    for (int32_t i = 1; i <= kSlots; ++i) {
        const std::string slot = "goSelectHeroTypeItem" + std::to_string(i);
        widgets.push_back({.name = slot,
                           .kind = K::Registered,
                           .type = "SelectHeroTypeItem",
                           .values = {{"heroType", eng::LayoutValue::Number(i)}}});
        widgets.push_back({slot + "/imgSelect", K::Img, {}});
        widgets.push_back({slot + "/goHeroItem", K::Registered, "UIHeroItem"});
        widgets.push_back({slot + "/btnSelect", K::Btn, {}});
    }
    DialogRegistry::Register<UISlgChooseHeroDefense, CGameUI>(kResKey, true, std::move(widgets));
}

void UISlgChooseHeroDefense::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _goChooseHeroCell = link->Get<UISlgChooseHeroCell>("goChooseHeroCell");
    _goSelectType = link->Get("goSelectType");
    _txtType = link->Get<eng::Text>("txtType");
    for (int32_t i = 1; i <= kSlots; ++i) {
        eng::Button* type = link->Get<eng::Button>("btnType" + std::to_string(i));
        _btnTypeList.emplace_back(type);
        if (type) {
            type->onClick.AddListener(eng::Delegate<void()>([this, i] { onClickType(i); }));
        }
    }
    _btnCheck = link->Get<eng::Button>("btnCheck");
    _btnSwitch = link->Get<eng::Button>("btnSwitch");
    _btnRemove = link->Get<eng::Button>("btnRemove");
    _btnSure = link->Get<eng::Button>("btnSure");
    const std::pair<eng::Button*, void (UISlgChooseHeroDefense::*)()> buttons[] = {
        {_btnCheck.get(), &UISlgChooseHeroDefense::onClickCheck},
        {_btnSwitch.get(), &UISlgChooseHeroDefense::onClickSwitch},
        {_btnRemove.get(), &UISlgChooseHeroDefense::onClickRemove},
        {_btnSure.get(), &UISlgChooseHeroDefense::onClickSure}};
    for (const auto& [button, method] : buttons) {
        if (button) {
            button->onClick.AddListener(eng::Delegate<void()>(this, method));
        }
    }
    for (int32_t i = 1; i <= kSlots; ++i) {
        _heroItems.emplace_back(i, link->Get<SelectHeroTypeItem>("goSelectHeroTypeItem" + std::to_string(i)));
    }
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
}

void UISlgChooseHeroDefense::OnUIEnable() {
    CGameUI::OnUIEnable();
    onClickType(1);
    SetInfo();
}

void UISlgChooseHeroDefense::OnUIDisable() { CEventManager::UnregEventHandler(this); }

SelectHeroTypeItem* UISlgChooseHeroDefense::Slot(int32_t type) const {
    for (const auto& [key, item] : _heroItems) {
        if (key == type) {
            return item.get();
        }
    }
    return nullptr;
}

void UISlgChooseHeroDefense::SetInfo() {
    const auto& form = SlgMapTileMgr::Instance()->MBaseDefenseHeroIDList();
    _selectHeroList.assign(form.begin(), form.end());
    UpdateUI();
    if (SelectHeroTypeItem* first = Slot(1)) {
        first->OnClickSelect();
    }
}

void UISlgChooseHeroDefense::onClickType(int32_t type) { _heroType = type; }

void UISlgChooseHeroDefense::UpdateUI() {
    UpdateSelectHeroNode();
    SetSelectHeroGrid();
    SetBtn();
}

void UISlgChooseHeroDefense::UpdateSelectHeroNode() {
    size_t index = 0;
    for (const auto& [key, item] : _heroItems) {
        const int64_t id = index < _selectHeroList.size() ? _selectHeroList[index] : 0;
        ++index;
        if (item) {
            item->SetInfo(id, key == _heroType, [this](int32_t type) { CheckHeroType(type); });
        }
    }
}

void UISlgChooseHeroDefense::CheckHeroType(int32_t type) {
    for (const auto& [key, item] : _heroItems) {
        if (item && item->imgSelect()) {
            item->imgSelect()->SetActive(false);
        }
    }
    if (SelectHeroTypeItem* slot = Slot(type); slot && slot->imgSelect()) {
        slot->imgSelect()->SetActive(true);
    }
    _heroType = type;
    _selectHeroId = 0;
    SetBtn();
    if (_goChooseHeroCell) {
        if (eng::SceneObject* grid = _goChooseHeroCell->GameObject().parent()) {
            grid->transform().SetLocalPosition({0, 0, 0});  // the grid from its beginning
        }
    }
    SetSelectHeroGrid();
}

void UISlgChooseHeroDefense::SetBtn() {
    SetShown(_btnCheck.get(), false);
    SetShown(_btnSwitch.get(), false);
    SetShown(_btnRemove.get(), false);
    SetShown(_btnSure.get(), !_selectHeroList.empty());
    if (_heroType != 0 && _selectHeroId != 0) {
        SetShown(_btnCheck.get(), true);
        const bool slotted =
            std::find(_selectHeroList.begin(), _selectHeroList.end(), _selectHeroId) != _selectHeroList.end();
        SetShown(slotted ? _btnRemove.get() : _btnSwitch.get(), true);
    }
}

void UISlgChooseHeroDefense::SetSelectHeroGrid() {
    HeroMgr::BagItems heroes;
    for (const auto& entry : HeroMgr::Instance()->GetSelectHeroList()) {
        const auto hero = entry ? entry->GetHeroData() : nullptr;
        if (hero && hero->SlgHeroType() == _heroType) {
            heroes.push_back(entry);
        }
    }
    std::stable_sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) {
        if (a->Level() != b->Level()) {
            return a->Level() > b->Level();
        }
        return a->Quality() > b->Quality();
    });
    UISlgChooseHeroCell* source = _goChooseHeroCell.get();
    eng::Transform* parent =
        source && source->GameObject().parent() ? &source->GameObject().parent()->transform() : nullptr;
    for (size_t n = 0; n < heroes.size(); ++n) {
        UISlgChooseHeroCell* cell = n < _heroCellList.size() ? _heroCellList[n].get() : nullptr;
        if (!cell) {
            if (!source) {
                break;
            }
            eng::SceneObject* made = eng::Instantiate(source->GameObject(), parent);
            cell = made ? made->GetComponent<UISlgChooseHeroCell>() : nullptr;
            if (!cell) {
                break;
            }
            if (n < _heroCellList.size()) {
                _heroCellList[n] = cell;
            } else {
                _heroCellList.emplace_back(cell);
            }
        }
        cell->GameObject().SetActive(true);
        const auto& hero = heroes[n];
        const bool assigned =
            std::find(_selectHeroList.begin(), _selectHeroList.end(), hero->id) != _selectHeroList.end();
        cell->SetInfo(hero, assigned, hero->id == _selectHeroId,
                      [this](const std::shared_ptr<UIHeroBagItemData>& data) { OnClickHero(data); });
    }
    for (size_t n = heroes.size(); n < _heroCellList.size(); ++n) {
        SetShown(_heroCellList[n].get(), false);
    }
}

void UISlgChooseHeroDefense::OnClickHero(const std::shared_ptr<UIHeroBagItemData>& data) {
    _selectHeroId = data ? data->id : 0;
    SetBtn();
    SetSelectHeroGrid();
}

void UISlgChooseHeroDefense::onClickSwitch() {
    if (!TypeInSlots() || static_cast<size_t>(_heroType - 1) >= _selectHeroList.size()) {
        return;  // no slot of that type: nothing written
    }
    _selectHeroList[static_cast<size_t>(_heroType - 1)] = _selectHeroId;
    _selectHeroId = 0;
    UpdateUI();
}

void UISlgChooseHeroDefense::onClickRemove() {
    if (!TypeInSlots() || static_cast<size_t>(_heroType - 1) >= _selectHeroList.size()) {
        return;
    }
    _selectHeroList[static_cast<size_t>(_heroType - 1)] = 0;
    _selectHeroId = 0;
    UpdateUI();
}

void UISlgChooseHeroDefense::onClickCheck() {
    CUIManager* ui = CUIManager::Current();
    if (!ui) {
        return;
    }
    auto context = std::make_shared<UIContex>(std::any(std::make_shared<UIHeroBagItemData>(_selectHeroId, true)));
    context->args.emplace_back(1);  // the details' world-map page, where it is open
    ui->OpenUI(kHeroDetails, std::move(context));
}

void UISlgChooseHeroDefense::onClickSure() {
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    map->MsgReqSlgGarrisonSetup(_selectHeroList, map->MIsLockHero() ? 1 : 0);
    OnClickClose();
}

void UISlgChooseHeroDefense::OnClickClose() { Dispose(); }

}  // namespace wendle
