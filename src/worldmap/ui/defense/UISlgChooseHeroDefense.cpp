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
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/defense/SelectHeroTypeItem.h"
#include "worldmap/ui/defense/UISlgChooseHeroCell.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

// Edits the defence formation on a local list of hero ids, in which position 0 belongs to type 1,
// position 1 to type 2 and so on. Opening copies the garrison list from SlgMapTileMgr, and the
// type being edited filters the grid. A click on a grid hero highlights it, which decides the
// buttons shown; switch and remove then write to the position of the current type and redraw. The
// edited ids go back to SlgMapTileMgr only through onClickSure.
constexpr const char* kSure = "btnSure";  ///< the confirmation
constexpr const char* kGrid = "goGrid";   ///< the hero grid

/// The grid's cell template.
std::string Cell() { return std::string(kGrid) + "/goChooseHeroCell"; }
/// The type slot `i`.
std::string TypeSlot(int32_t i) { return "goSelectHeroTypeItem" + std::to_string(i); }

using widget_show::SetShown;

}  // namespace

// The editor's widgets, each named once: the close button, the type picker with its label and its three type
// buttons, the four actions, the grid with its cell template, and the three formation slots (each with its mark, its
// hero cell and its select button).
const BindTable<UISlgChooseHeroDefense>& UISlgChooseHeroDefense::Bindings() {
    static const BindTable<UISlgChooseHeroDefense> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgChooseHeroDefense;
        BindTable<U> t{Bind::OnClick("btnClose", &U::OnClickClose), Bind::Object("goSelectType", &U::_goSelectType),
                       Bind::Text("txtType", &U::_txtType)};
        for (int32_t i = 1; i <= kSlots; ++i) {
            const std::string type = "btnType" + std::to_string(i);
            t.push_back(
                widget_put::Put<U, eng::Button>(eng::WidgetRow{type, K::Btn, {}}, [i](U& u, eng::Button* button) {
                    u._btnTypeList.emplace_back(button);
                    if (button) {
                        button->onClick.AddListener(eng::Delegate<void()>([&u, i] { u.onClickType(i); }));
                    }
                }));
        }
        t.push_back(Bind::Button("btnCheck", &U::_btnCheck, &U::onClickCheck));
        t.push_back(Bind::Button("btnSwitch", &U::_btnSwitch, &U::onClickSwitch));
        t.push_back(Bind::Button("btnRemove", &U::_btnRemove, &U::onClickRemove));
        t.push_back(Bind::Button(kSure, &U::_btnSure, &U::onClickSure));
        t.push_back(Bind::Part(Cell(), &U::_goChooseHeroCell));
        for (int32_t i = 1; i <= kSlots; ++i) {
            // Rows go in by rising i, so slot i lands at position i - 1 of _heroItems;
            // UpdateSelectHeroNode pairs slots with the formation by that position, not by the
            // key.
            t.push_back(widget_put::Put<U, SelectHeroTypeItem>(
                {TypeSlot(i), K::Registered, "SelectHeroTypeItem"},
                [i](U& u, SelectHeroTypeItem* item) { u._heroItems.emplace_back(i, item); }));
        }
        return t;
    }();
    return table;
}

// How the widgets are laid out: the grid with its cell template saved hidden, and each type slot with its type, its
// selection mark, hero cell and button.
const LayoutHintTable& UISlgChooseHeroDefense::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        eng::WidgetRow cell = HiddenHint(Cell());
        LayoutHintTable t{HintFor(kSure), eng::WidgetRow{kGrid, K::Go, {}}, std::move(cell)};
        for (int32_t i = 1; i <= kSlots; ++i) {
            const std::string slot = TypeSlot(i);
            eng::WidgetRow row = HintFor(slot);
            row.values = {{"heroType", eng::LayoutValue::Number(i)}};
            t.push_back(std::move(row));
            t.push_back(eng::WidgetRow{slot + "/imgSelect", K::Img, {}});
            t.push_back(eng::WidgetRow{slot + "/goHeroItem", K::Registered, "UIHeroItem"});
            t.push_back(eng::WidgetRow{slot + "/btnSelect", K::Btn, {}});
        }
        return t;
    }();
    return hints;
}

void UISlgChooseHeroDefense::RegisterClass() {
    RegisterBoundWithHints<UISlgChooseHeroDefense, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgChooseHeroDefense::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The type comes first, because SetInfo draws at once and both the slot marks and the grid
    // filter read _heroType, which is 0 in a new editor.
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
    // Draws before the click below: UpdateSelectHeroNode is what gives the slots their callback to
    // CheckHeroType.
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
        // Counts unlinked slots as well, so a missing widget doesn't shift the ids of the later
        // ones. With the ids {501, 502} slot 3 is past the end and gets 0, the value for no hero.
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
    // The highlighted hero was picked from the previous type's grid; kept, it could be switched
    // into the position of another type. Both this and the type have to be set before SetBtn and
    // SetSelectHeroGrid read them.
    _selectHeroId = 0;
    SetBtn();
    if (_goChooseHeroCell) {
        if (eng::SceneObject* grid = _goChooseHeroCell->GameObject().parent()) {
            grid->transform().SetLocalPosition({0, 0, 0});  // the grid from its beginning
        }
    }
    SetSelectHeroGrid();
}

// Hides the three hero actions, then shows those the state asks for. Sure depends on the list's
// length, not its content: {0, 0, 0} still shows it. With {501, 0, 0} and hero 501 highlighted,
// check and remove appear; with 502 it is check and switch.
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
        // Null entries and heroes without data are dropped here, so the sort and the fill loop can
        // dereference what is left without a test.
        const auto hero = entry ? entry->GetHeroData() : nullptr;
        if (hero && hero->SlgHeroType() == _heroType) {
            heroes.push_back(entry);
        }
    }
    // Level 40 with quality 4 comes before level 40 with quality 2, and both before level 30 of
    // any quality. The stable sort leaves full ties in the order HeroMgr gave them, so sorting
    // again on a redraw doesn't make them swap places.
    std::stable_sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) {
        if (a->Level() != b->Level()) {
            return a->Level() > b->Level();
        }
        return a->Quality() > b->Quality();
    });
    UISlgChooseHeroCell* source = _goChooseHeroCell.get();
    eng::Transform* parent =
        source && source->GameObject().parent() ? &source->GameObject().parent()->transform() : nullptr;
    const size_t shown = heroes_.Take(heroes.size());
    for (size_t n = 0; n < shown; ++n) {
        // Reuses the pool by position and clones the template only where there is no live cell.
        // With 2 cells and 4 heroes two more are made; a dead entry is replaced in place, so later
        // cells keep their positions.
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
        // Needed for both kinds of cell: a pooled one may have been hidden by a shorter list, and
        // a new one is a copy of a template saved hidden.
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
    // Copies the id before any redraw: data can refer to the clicked cell's own pointer, which
    // SetSelectHeroGrid replaces through SetInfo.
    _selectHeroId = data ? data->id : 0;
    SetBtn();
    SetSelectHeroGrid();
}

void UISlgChooseHeroDefense::onClickSwitch() {
    // TypeInSlots is tested first, so the subtraction can't go below zero. Type 3 needs index 2,
    // which a list of two ids doesn't have, and the list isn't grown for it.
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
    // Writes 0 in place of erasing, which would move later heroes to another type: removing type 2
    // from {501, 502, 503} leaves {501, 0, 503}.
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
    // Sends the list by position with its zeros, so an emptied slot goes out as 0.
    map->MsgReqSlgGarrisonSetup(_selectHeroList, map->MIsLockHero() ? 1 : 0);
    OnClickClose();
}

void UISlgChooseHeroDefense::OnClickClose() { Dispose(); }

}  // namespace wendle
