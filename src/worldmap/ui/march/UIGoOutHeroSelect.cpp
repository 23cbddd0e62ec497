// The hero picker of the march set-up.
#include "worldmap/ui/march/UIGoOutHeroSelect.h"

#include <any>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "worldmap/ui/march/UIGoHeroEquiped.h"
#include "worldmap/ui/march/UIGoHeroItem.h"
#include "worldmap/ui/march/UIGoOutHeroModel.h"

namespace wendle {
namespace {

// Runs the hero picker: three slots on top of a list of heroes that the selected slot may take.
// SetData places the given heroes in the model, whose SlgMarchHeroSelect event comes back to
// OnSlgMarchHeroSelect and redraws the slots. Each redraw replays a tap on the slot _clickIndex,
// which rebuilds the list and selects its first cell. The equip button puts the selected cell's
// hero into the selected slot, and the same event drives the next redraw. The selection lives in
// the model, while _selectHeroEquip and _selectListItem track the highlighted widgets.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<UIGoOutHeroSelect>("UIGoOutHeroSelect"); });
    return true;
}();

constexpr const char* kTemplate = "goTmp";  ///< the list cell template

}  // namespace

// The widgets as the picker's link names them; the slots are "goItem0" .. "goItem2" (sic).
const BindTable<UIGoOutHeroSelect>& UIGoOutHeroSelect::Bindings() {
    static const BindTable<UIGoOutHeroSelect> table = [] {
        using U = UIGoOutHeroSelect;
        using K = eng::WidgetKind;
        BindTable<U> t{Bind::Text("txtTitle", &U::_txtTitle)};
        for (size_t i = 0; i < std::tuple_size_v<decltype(U::_uiEquipList)>; ++i) {
            const std::string name = "goItem" + std::to_string(i);
            // The lambda captures i and name by value, because it is kept in the static table and
            // runs after this loop iteration has ended.
            t.emplace_back(eng::WidgetRow{name, K::Registered, "UIGoHeroEquiped"}, [i, name](U& u, UILink& link) {
                eng::SceneObject* slot = link.Get(name);
                u._uiEquipList[i] = slot ? slot->GetComponent<UIGoHeroEquiped>() : nullptr;
            });
        }
        t.push_back(Bind::OnClick("btnEquip", &U::OnEquipClick));
        t.push_back(Bind::OnClick("btnCheck", &U::OnCheckClick));
        t.push_back(Bind::OnClick("btnClose", &U::OnClickClose));
        t.push_back(Bind::Object("goList/goContent", &U::_goContent));
        t.push_back(Bind::Widget(eng::WidgetRow{kTemplate, K::Registered, "UIGoHeroItem"}, &U::_goTmp));
        return t;
    }();
    return table;
}

// How the widgets are laid out: the list cell template is saved hidden.
const LayoutHintTable& UIGoOutHeroSelect::LayoutHints() {
    static const LayoutHintTable hints{HiddenHint(kTemplate)};
    return hints;
}

void UIGoOutHeroSelect::Awake() {
    _model = GameObject().GetComponent<UIGoOutHeroModel>();
    // A model already on the node is reused; otherwise one is added, so the slots and the list
    // share a single selection.
    if (!_model) {
        _model = GameObject().AddComponent<UIGoOutHeroModel>();
    }
    if (!BindOnce()) {
        eng::Logger::Write(eng::LogType::Error, "UIGoOutHeroSelect: no name list on the picker; it shows nothing");
    }
}

void UIGoOutHeroSelect::OnBound() {
    for (const auto& slot : _uiEquipList) {
        if (slot) {
            // The three slots report to the same handler, which tells them apart by the slot it is
            // given.
            slot->Initialize([this](UIGoHeroEquiped* clicked) { OnEquipItemClick(clicked); });
        }
    }
}

void UIGoOutHeroSelect::OnEnable() {
    // The event's map is not read: the picker redraws from its own model.
    CEventManager::RegEventHandler<CEvent::SlgMarchHeroSelect>(
        this, [this](const EventSender&, const CEvent::SlgMarchHeroSelect&) { OnSlgMarchHeroSelect(); });
}

void UIGoOutHeroSelect::OnDisable() { CEventManager::UnregEventHandler(this); }

void UIGoOutHeroSelect::SetData(int32_t clickIndex, const std::shared_ptr<EquipSlots>& equipData) {
    // Comes first, so that OnEnable has registered the event handler before the placements below
    // publish.
    GameObject().SetActive(true);
    _clickIndex = clickIndex;
    if (!_model) {
        return;
    }
    if (!equipData || equipData->empty()) {
        // With no hero to place, EquipHero does not run and no event triggers the redraw, so it is
        // done directly.
        RefreshUI();
        return;
    }
    // A copy: each placement publishes, and a listener may hand in a map of its own.
    const EquipSlots heroes = *equipData;
    // No redraw is needed after the loop: a placement that changes a slot publishes, and
    // OnSlgMarchHeroSelect redraws.
    for (const auto& [slot, hero] : heroes) {
        _model->EquipHero(slot, hero);
    }
}

void UIGoOutHeroSelect::RefreshUI() { RefreshEquip(); }

void UIGoOutHeroSelect::RefreshEquip() {
    for (size_t i = 0; i < _uiEquipList.size(); ++i) {
        UIGoHeroEquiped* slot = _uiEquipList[i].get();
        if (!slot) {
            continue;
        }
        const auto* held = _model ? _model->Equip()->Find(static_cast<int32_t>(i)) : nullptr;
        slot->UpdateUI(held && *held ? (*held)->bagData : nullptr);
    }
    // Replays the tap so that highlight, edited slot and list match the new slot contents. An
    // index outside 0 to 2 selects nothing; the sign is tested first because -1 cast to size_t
    // would become a huge number.
    if (_clickIndex >= 0 && static_cast<size_t>(_clickIndex) < _uiEquipList.size()) {
        if (UIGoHeroEquiped* slot = _uiEquipList[static_cast<size_t>(_clickIndex)].get()) {
            OnEquipItemClick(slot);
        }
    }
}

void UIGoOutHeroSelect::OnEquipItemClick(UIGoHeroEquiped* slot) {
    if (!slot) {
        return;
    }
    // The old highlight goes off before the new one goes on, so tapping the selected slot again
    // leaves it highlighted.
    if (_selectHeroEquip) {
        _selectHeroEquip->SetSelect(false);
    }
    _selectHeroEquip = slot;
    slot->SetSelect(true);
    if (_model) {
        // Has to precede RefreshList, since the heroes offered depend on the type held by the
        // edited slot.
        _model->SetSelectEquipIndex(slot->Index());
    }
    _clickIndex = slot->Index();
    RefreshList(false);
}

void UIGoOutHeroSelect::RefreshList(bool bTop) {
    // With no heroes owned, the list and its selection are left as they are.
    if (!_model || HeroMgr::Instance()->GetBagHero().empty()) {
        return;
    }
    const UIGoOutHeroModel::HeroChoices list = _model->GetSelectHeroList();
    // Scrolls back to the top and keeps the horizontal position.
    if (bTop && _goContent) {
        if (auto* content = _goContent->GetComponent<eng::RectTransform>()) {
            content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
        }
    }
    size_t shown = 0;
    for (const auto& entry : heroes_.First(list)) {
        // Cells are reused in order and created when they run out. With 5 cells, 7 entries create
        // 2 more, while 3 entries refill cells 0 to 2 and the loop below hides cells 3 and 4.
        if (shown >= _listItems.size()) {
            eng::SceneObject* made =
                _goTmp ? eng::Instantiate(*_goTmp, _goContent ? &_goContent->transform() : nullptr) : nullptr;
            UIGoHeroItem* cell = made ? made->GetComponent<UIGoHeroItem>() : nullptr;
            if (!cell) {
                eng::Logger::Write(eng::LogType::Error, "UIGoOutHeroSelect: the list cell template makes no cell");
                break;
            }
            _listItems.emplace_back(cell);
        }
        UIGoHeroItem* cell = _listItems[shown].get();
        ++shown;
        if (!cell) {
            continue;
        }
        // Needed for new and reused cells alike: the template is saved hidden, and a shorter list
        // may have hidden this cell earlier.
        cell->GameObject().SetActive(true);
        cell->SetData(std::any(entry));
        cell->SetClickAction([this](UIGoHeroItem* clicked) { OnItemClick(clicked); });
    }
    for (size_t i = shown; i < _listItems.size(); ++i) {
        if (UIGoHeroItem* cell = _listItems[i].get()) {
            cell->GameObject().SetActive(false);
        }
    }
    // A rebuilt list starts with its first cell selected, so the equip and check buttons have a
    // hero to act on without a tap.
    if (!list.empty() && !_listItems.empty()) {
        OnItemClick(_listItems.front().get());
    } else {
        // Forgets the old cell, so the two buttons do not act on a hidden entry.
        _selectListItem = nullptr;
    }
}

void UIGoOutHeroSelect::OnItemClick(UIGoHeroItem* cell) {
    if (!cell) {
        return;
    }
    // Same order as for the slots: clearing first keeps a cell that is tapped twice highlighted.
    if (_selectListItem) {
        _selectListItem->SetSelect(false);
    }
    _selectListItem = cell;
    cell->SetSelect(true);
}

void UIGoOutHeroSelect::OnEquipClick() {
    UIGoHeroItem* cell = _selectListItem.get();
    // A shared_ptr copy keeps the choice alive while EquipHero's event rebuilds the list and gives
    // this cell another entry.
    const std::shared_ptr<BagSelectHeroData> data = cell ? cell->Data() : nullptr;
    if (!data || !data->bagData || !_selectHeroEquip || !_model) {
        return;
    }
    const std::shared_ptr<HeroData> hero = data->bagData->GetHeroData();
    // The team is read again at the tap, as it may have changed since the list was filtered.
    if (!hero || hero->TeamId() >= 1) {
        return;
    }
    // Slots and list are not redrawn here; the event fired by EquipHero does that.
    _model->EquipHero(_selectHeroEquip->Index(), data);
}

void UIGoOutHeroSelect::OnCheckClick() {
    UIGoHeroItem* cell = _selectListItem.get();
    const std::shared_ptr<BagSelectHeroData> data = cell ? cell->Data() : nullptr;
    CUIManager* ui = CUIManager::Current();
    if (!data || !ui) {
        return;
    }
    // The any holds a shared_ptr to UIHeroBagItemData, so a receiver has to cast to exactly that
    // type.
    auto context = std::make_shared<UIContex>(std::any(data->bagData));
    context->tabIndex = 1;
    ui->OpenUI(kHeroDetails, std::move(context), true);
}

void UIGoOutHeroSelect::OnSlgMarchHeroSelect() {
    // Has to run first: FindFirstEmptyEquip reads the heroes held by the slot widgets, which this
    // call updates from the model.
    RefreshEquip();
    if (const int32_t empty = FindFirstEmptyEquip(); empty != -1) {
        // Moves the selection on to the next slot to fill: after a hero goes into slot 0 with 1
        // and 2 empty, slot 1 is selected. With the three slots full, the selection stays where it
        // is.
        _clickIndex = empty;
        RefreshEquip();
    }
}

int32_t UIGoOutHeroSelect::FindFirstEmptyEquip() const {
    for (size_t i = 0; i < _uiEquipList.size(); ++i) {
        // A slot whose widget was not found is passed over rather than counted as empty.
        if (_uiEquipList[i] && !_uiEquipList[i]->Data()) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void UIGoOutHeroSelect::OnClickClose() {
    if (_model) {
        // Clears without publishing. The next opening thus starts from empty slots, and EquipHero
        // does not mistake a returning choice object for one it already holds and skip the redraw.
        _model->Equip()->clear();
    }
    GameObject().SetActive(false);
}

}  // namespace wendle
