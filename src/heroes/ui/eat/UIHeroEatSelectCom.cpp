// The consumable selection bar.
#include "heroes/ui/eat/UIHeroEatSelectCom.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/ui/eat/UIHeroEatItem.h"
#include "heroes/ui/eat/UIHeroEatItemData.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) { table.Register<UIHeroEatSelectCom>("UIHeroEatSelectCom"); }

}  // namespace

void UIHeroEatSelectCom::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroEatSelectCom::InitCom(eng::Text* txtExp) {
    _txtExp = txtExp;
    if (txtExp) {
        txtExp->SetColor(eng::Color{1, 0xEB / 255.0f, 0x04 / 255.0f, 1});
    }
    for (size_t i = 0; i < kSlots; ++i) {
        // Child names count from 1 while the array counts from 0, so index 0 looks for "goSelect1"
        // and index 4 for "goSelect5". A missing child leaves a null slot, which the loops over
        // the slots skip.
        eng::SceneObject* child = GameObject().FindChild("goSelect" + std::to_string(i + 1));
        _selectList[i] = child ? child->GetComponent<UIHeroEatItem>() : nullptr;
    }
}

// The slots are emptied through Reset, which does not call the shared click action. ClearList is
// the variant for when the host has to hear about each entry that leaves.
void UIHeroEatSelectCom::InitList() {
    for (const auto& slot : _selectList) {
        if (slot) {
            slot->Reset();
        }
    }
    _indexMap.clear();
    widget_show::SetText(_txtExp.get(), {});
    _allEatExp = 0;
}

void UIHeroEatSelectCom::ClearList() {
    for (const auto& slot : _selectList) {
        if (slot && !slot->IsEmpty()) {
            // Clear runs the host's action synchronously, so during this loop the host can still
            // see the old map and total; they are emptied only afterwards.
            slot->Clear();
        }
    }
    _indexMap.clear();
    widget_show::SetText(_txtExp.get(), {});
    _allEatExp = 0;
}

void UIHeroEatSelectCom::SetData(const std::shared_ptr<UIHeroEatItemData>& entry, int32_t addNum) {
    if (!entry) {
        return;
    }
    const int64_t id = entry->ID();
    const auto found = _indexMap.find(id);
    UIHeroEatItem* slot = found != _indexMap.end() ? Slot(static_cast<size_t>(found->second)) : nullptr;
    if (!slot) {
        if (found != _indexMap.end()) {
            _indexMap.erase(found);  // a slot that is gone holds nothing
        }
        for (size_t i = 0; i < kSlots; ++i) {
            UIHeroEatItem* free = _selectList[i].get();
            if (free && free->IsEmpty()) {
                // The slot gets an entry of its own that shares only the bagItem. With a candidate
                // of 8 units and addNum 2, the slot holds 2 and the candidate's own count is not
                // changed here.
                auto added = std::make_shared<UIHeroEatItemData>();
                added->bagItem = entry->bagItem;
                added->showCount = addNum;
                _indexMap[id] = static_cast<int32_t>(i);
                // The units are already in the new entry, hence addNum 0. If no slot is free, the
                // loop ends without storing anything; CheckHaveEmpty lets a caller find that out
                // beforehand.
                free->SetSelectParam(std::move(added), 0);
                break;
            }
        }
    } else {
        // The id leaves the map before the slot changes, while its old count can still be read.
        // With 2 units and addNum -2 the sum is 0, so the id is erased and SetSelectParam resets
        // the slot. Both places test for less than 1 and have to stay in step.
        if (slot->ShowCount() + addNum < 1) {
            _indexMap.erase(found);
        }
        slot->SetSelectParam(entry, addNum);
    }
    RefreshExp();
}

// The total is summed afresh from the slots and not adjusted by differences. Two units worth 50
// each and a hero worth 300 give "+400"; a total of 0 blanks the text.
void UIHeroEatSelectCom::RefreshExp() {
    _allEatExp = 0;
    for (const auto& slot : _selectList) {
        if (slot) {
            _allEatExp += slot->EatExp();
        }
    }
    widget_show::SetText(_txtExp.get(), _allEatExp >= 1 ? text::Format("+{0}", _allEatExp) : std::string());
}

// A full bar still accepts an entry it already holds, since SetData adds those units to the
// existing slot.
bool UIHeroEatSelectCom::CheckHaveEmpty(const UIHeroEatItemData& entry) const {
    for (const auto& slot : _selectList) {
        if (slot && (slot->IsEmpty() || (slot->ShowData() && slot->ShowData()->ID() == entry.ID()))) {
            return true;
        }
    }
    return false;
}

bool UIHeroEatSelectCom::IsInList(const UIHeroEatItemData& entry) const {
    for (const auto& slot : _selectList) {
        if (slot && !slot->IsEmpty() && slot->ShowData() && slot->ShowData()->ID() == entry.ID()) {
            return true;
        }
    }
    return false;
}

// Neither container is cleared first: hero ids are appended and an item id overwrites its earlier
// value, so callers who want just this selection pass empty ones.
void UIHeroEatSelectCom::GetEatList(std::map<int64_t, int32_t>& items, std::vector<int64_t>& heroes) const {
    for (const auto& slot : _selectList) {
        if (!slot || slot->IsEmpty() || !slot->ShowData() || !slot->ShowData()->bagItem) {
            continue;
        }
        const UIHeroEatItemData& d = *slot->ShowData();
        if (d.bagItem->isHero) {
            heroes.push_back(d.ID());
        } else {
            items[d.ID()] = d.showCount;
        }
    }
}

}  // namespace wendle
