// The list of a boss's traits: its rows made from the template, filled and cleared.
#include "ui/shared/UIAllianceBossAttributeList.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/UIAllianceBossAttributeItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIAllianceBossAttributeList;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceBossAttributeList",
                      {MemberObjectRef<&T::_itemPrefab>("_itemPrefab"), MemberObjectRef<&T::_content>("_content")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIAllianceBossAttributeList::Awake() { ClearDisplayItem(); }

void UIAllianceBossAttributeList::ClearItem() {
    for (eng::SceneObject* node : _usingItems) {
        eng::DestroyImmediate(node);
    }
    _usingItems.clear();
}

void UIAllianceBossAttributeList::ClearDisplayItem() {
    eng::SceneObject* content = _content.get();
    if (!content) {
        return;
    }
    std::vector<eng::SceneObject*> doomed;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        eng::SceneObject* child = content->GetChild(i);
        // Rows this list made stay: a list first woken after it was filled keeps its rows.
        const bool made = std::find(_usingItems.begin(), _usingItems.end(), child) != _usingItems.end();
        if (child != _itemPrefab.get() && !made && child->GetComponent<UIAllianceBossAttributeItem>()) {
            doomed.push_back(child);
        }
    }
    for (eng::SceneObject* node : doomed) {
        eng::DestroyImmediate(node);
    }
}

eng::SceneObject* UIAllianceBossAttributeList::GetNewItem() {
    if (!_itemPrefab || !_content) {
        return nullptr;
    }
    eng::SceneObject* made = eng::Instantiate(*_itemPrefab, &_content->transform());
    if (made) {
        _usingItems.push_back(made);
    }
    return made;
}

void UIAllianceBossAttributeList::InitItemInfo(eng::SceneObject* row, const BossAttributeInfo& info) {
    auto* item = row ? row->GetComponent<UIAllianceBossAttributeItem>() : nullptr;
    if (!item) {
        return;
    }
    item->RefreshInfo(info);
    widget_show::SetShown(row, true);
}

void UIAllianceBossAttributeList::UpdateList(const std::vector<BossAttributeInfo>& infos) {
    ClearItem();
    for (const BossAttributeInfo& info : infos) {
        eng::SceneObject* row = GetNewItem();
        if (!row) {
            DebugLogger::LogError("Get rank item error.");
            continue;
        }
        InitItemInfo(row, info);
    }
}

}  // namespace wendle
