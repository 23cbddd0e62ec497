// The boss reward table.
#include "battle/campaign/ui/attack/UIAttackBossRewardList.h"

#include <algorithm>

#include "battle/campaign/ui/attack/UIAttackBossRewardListItem.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/BossListRows.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAttackBossRewardList;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAttackBossRewardList",
                      {MemberObjectRef<&T::_itemPrefab>("_itemPrefab"), MemberObjectRef<&T::_goContent>("_goContent")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIAttackBossRewardList::RegisterClass() {}

void UIAttackBossRewardList::Awake() { ClearDisplayItem(); }

void UIAttackBossRewardList::UpdateList(const std::vector<JCRankRewardData>& rows) {
    ClearItem();
    for (const JCRankRewardData& info : rows) {
        eng::SceneObject* row = GetNewItem();
        if (!row) {
            boss_rows::ReportNoRow();
            continue;
        }
        InitItemInfo(row, info);
    }
}

void UIAttackBossRewardList::ClearItem() { boss_rows::Clear(_usingItems); }

void UIAttackBossRewardList::ClearDisplayItem() {
    // Our layouts place their sample tiers as rows of this list's own kind; the tiers this list made are kept (the
    // list may wake after its first fill).
    eng::SceneObject* content = _goContent.get();
    if (!content) {
        return;
    }
    std::vector<eng::SceneObject*> doomed;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        eng::SceneObject* child = content->GetChild(i);
        const bool made = std::find(_usingItems.begin(), _usingItems.end(), child) != _usingItems.end();
        if (child != _itemPrefab.get() && !made && child->ActiveSelf() &&
            child->GetComponent<UIAttackBossRewardListItem>()) {
            doomed.push_back(child);
        }
    }
    for (eng::SceneObject* node : doomed) {
        eng::DestroyImmediate(node);
    }
}

eng::SceneObject* UIAttackBossRewardList::GetNewItem() {
    return boss_rows::Make(_itemPrefab.get(), _goContent.get(), _usingItems);
}

void UIAttackBossRewardList::InitItemInfo(eng::SceneObject* row, const JCRankRewardData& info) {
    if (auto* item = row ? row->GetComponent<UIAttackBossRewardListItem>() : nullptr) {
        item->RefreshInfo(info);
        widget_show::SetShown(row, true);
    }
}

}  // namespace wendle
