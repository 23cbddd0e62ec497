// The rows of a reward list.
#include "battle/campaign/ui/rewards/UIRewardDisplayList.h"

#include "battle/campaign/ui/rewards/UIRewardDisplayItem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIRewardDisplayList;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIRewardDisplayList",
                      {MemberObjectRef<&T::_template>("_template"), MemberObjectRef<&T::_goContent>("_goContent")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIRewardDisplayList::RegisterClass() {}

void UIRewardDisplayList::Awake() { ClearDisplayItem(); }

void UIRewardDisplayList::ClearItem() {
    for (eng::SceneObject* node : _usingItems) {
        eng::DestroyImmediate(node);
    }
    _usingItems.clear();
}

void UIRewardDisplayList::ClearDisplayItem() {
    eng::SceneObject* content = _goContent.get();
    if (!content) {
        return;
    }
    std::vector<eng::SceneObject*> doomed;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        eng::SceneObject* child = content->GetChild(i);
        if (child != _template.get() && child->GetComponent<UIRewardDisplayItem>()) {
            doomed.push_back(child);
        }
    }
    for (eng::SceneObject* node : doomed) {
        eng::DestroyImmediate(node);
    }
}

eng::SceneObject* UIRewardDisplayList::GetNewItem() {
    if (!_template || !_goContent) {
        return nullptr;
    }
    eng::SceneObject* made = eng::Instantiate(*_template, &_goContent->transform());
    if (made) {
        _usingItems.push_back(made);
    }
    return made;
}

void UIRewardDisplayList::UpdateList(std::span<const JCRankRewardData> rows, int64_t score) {
    ClearItem();
    for (const JCRankRewardData& row : rows) {
        eng::SceneObject* node = GetNewItem();
        if (!node) {
            DebugLogger::LogError("Get rank item error.");
            continue;
        }
        if (auto* item = node->GetComponent<UIRewardDisplayItem>()) {
            item->RefreshInfo(row, score);
            widget_show::SetShown(node, true);
        }
    }
}

}  // namespace wendle
