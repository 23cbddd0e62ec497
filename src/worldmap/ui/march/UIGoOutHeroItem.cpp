// One hero slot of the march set-up's hero column.
#include "worldmap/ui/march/UIGoOutHeroItem.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroSkillSlgData.h"
#include "heroes/HeroSlgData.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/march/UIHeroItem.h"
#include "worldmap/ui/march/UISlgSkillItem.h"

namespace wendle {
namespace {

// Draws one of three states for a march hero slot and turns its taps into events. SetData picks
// the state, fills the hero and skill cells, then keeps the hero and slot index that the tap
// handlers read later. Awake hooks the two buttons and gathers the skill cells into the array that
// RefreshSkillInfo walks. A tap does not alter the slot itself: the event carries the index, and
// what is shown changes with the next SetData.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIGoOutHeroItem;
    table.Register<T>("UIGoOutHeroItem", {MemberComponentRef<eng::Button, &T::_btnAdd>("_btnAdd", "Button"),
                                          MemberObjectRef<&T::_goInfo>("_goInfo"),
                                          MemberComponentRef<UIHeroItem, &T::_heroItem>("_heroItem", "UIHeroItem"),
                                          MemberComponentRef<UISlgSkillItem, &T::_skill1>("_skill1", "UISlgSkillItem"),
                                          MemberComponentRef<UISlgSkillItem, &T::_skill2>("_skill2", "UISlgSkillItem"),
                                          MemberComponentRef<UISlgSkillItem, &T::_skill3>("_skill3", "UISlgSkillItem"),
                                          MemberComponentRef<eng::Button, &T::_btnDelete>("_btnDelete", "Button"),
                                          MemberObjectRef<&T::_goSuo>("_goSuo")});
}

// Evaluated during static initialisation for its side effect, handing over RegisterFields; the
// value itself is not read, hence maybe_unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

}  // namespace

void UIGoOutHeroItem::Awake() {
    if (_btnAdd) {
        _btnAdd->onClick.AddListener(eng::Delegate<void()>(this, &UIGoOutHeroItem::OnAddClick));
    }
    if (_btnDelete) {
        _btnDelete->onClick.AddListener(eng::Delegate<void()>(this, &UIGoOutHeroItem::OnDeleteClick));
    }
    _skillComList = {_skill1, _skill2, _skill3};
}

void UIGoOutHeroItem::SetData(std::shared_ptr<UIHeroBagItemData> data, int32_t index, bool isSuo) {
    const bool hasHero = data != nullptr;
    // The lock wins over the hero: a locked slot shows _goSuo alone, even with a hero. Unlocked, a
    // hero shows _goInfo and no hero shows _btnAdd.
    SetShown(_btnAdd ? &_btnAdd->GameObject() : nullptr, !hasHero && !isSuo);
    SetShown(_goInfo.get(), hasHero && !isSuo);
    SetShown(_goSuo.get(), isSuo);
    if (hasHero) {
        if (_heroItem) {
            _heroItem->SetData(data, false, false);
            _heroItem->SetClickAction([this] { OnHeroItemClick(); });
        }
        RefreshSkillInfo(data);
    }
    // Moved last, because the hero cell and RefreshSkillInfo above still need data.
    _data = std::move(data);
    _index = index;
}

// Needs a non-null data, which SetData checks before calling.
void UIGoOutHeroItem::RefreshSkillInfo(const std::shared_ptr<UIHeroBagItemData>& data) {
    const std::shared_ptr<HeroData> hero = data->GetHeroData();
    const std::shared_ptr<HeroSlgData> slg = hero ? hero->GetHeroSlgData() : nullptr;
    for (size_t i = 0; i < _skillComList.size(); ++i) {
        UISlgSkillItem* cell = _skillComList[i].get();
        if (!cell) {
            continue;
        }
        // Skill keys start at 1, so cell 0 looks up skill 1 and cell 2 looks up skill 3. A skill
        // not found, or a hero without world-map data, hides the cell.
        const auto* skill = slg ? slg->Skills().Find(static_cast<int32_t>(i + 1)) : nullptr;
        cell->GameObject().SetActive(skill != nullptr);
        if (skill) {
            cell->SetData(data, *skill);
        }
    }
}

void UIGoOutHeroItem::OnAddClick() { OpenSelectUI(); }

void UIGoOutHeroItem::OpenSelectUI() {
    CEventManager::FireEvent(EventSender(this), CEvent::SlgClickGoOutHeroItem(_index));
}

void UIGoOutHeroItem::OnDeleteClick() {
    if (_data) {
        CEventManager::FireEvent(EventSender(this), CEvent::SlgMarchHeroDelete(_index));
    }
}

void UIGoOutHeroItem::OnHeroItemClick() { OpenSelectUI(); }

}  // namespace wendle
