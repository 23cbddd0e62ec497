// What the level reward dialog and page share: the rows of the level task groups.
#include "activities/ui/quests/LevelRewardList.h"

#include "activities/ui/quests/UILevelRewardItem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/LayoutHints.h"
#include "ui/shared/WidgetShow.h"

namespace wendle::level_reward {

using widget_show::SetShown;

namespace {

// Builds, redraws and clears the level reward rows for both screens, which pass in their own
// template, content, row list and bound and keep no list logic of their own. OnCreate hides the
// template, OnShow clears any old rows and hands over to InitUI, and ClearItemList destroys what
// InitUI collected. The row list is the only record of the objects made, so it has to reach
// ClearItemList unchanged.
constexpr const char* kList = "svfList";  ///< the rows' list

}  // namespace

std::string Content() { return std::string(kList) + "/scrollContent"; }

std::vector<eng::WidgetRow> ListHints(const std::string& after) {
    LayoutHintTable rows{
        HintFor(after),
        eng::WidgetRow{kList, eng::WidgetKind::Svf, {}},
        HintWithParts(Content(), {"VerticalLayoutGroup"}),
    };
    // The template's own widgets come last, after the three hints for the bound widget, the list
    // and its content.
    Append(rows, UILevelRewardItem::Widgets(kRowTemplate));
    return rows;
}

void OnCreate(UILevelRewardItem* rowTemplate, eng::Text* title) {
    SetShown(rowTemplate, false);
    widget_show::SetText(title, Localization::GetText("act_title30"));
    SetShown(title, true);
}

void InitUI(const UILevelRewardItem* rowTemplate, eng::SceneObject* content, Rows& rows, ServerListBound& bound) {
    if (!rowTemplate || !content) {
        return;
    }
    // Groups that are null or have no current task get no row, so there can be fewer rows than
    // groups.
    for (const TaskGroupPtr& group : bound.First(TaskMgr::Instance()->GetSelfLevelTasks())) {
        const TaskItemPtr shown = group ? group->CurShowTask() : nullptr;
        if (!shown) {
            continue;
        }
        UILevelRewardItem* row = eng::Instantiate(*rowTemplate, &content->transform());
        if (!row) {
            continue;
        }
        row->SetIndex(shown->id);
        SetShown(row, true);
        rows.emplace_back(row);
        // Drawing comes after SetIndex, because UpdateUI returns at once while the row has no
        // quest config.
        row->UpdateUI();
    }
}

void ClearItemList(Rows& rows) {
    for (const eng::Ref<UILevelRewardItem>& row : rows) {
        // A reference that yields null is skipped, and clear then drops it with the others.
        if (UILevelRewardItem* item = row.get()) {
            eng::Destroy(&item->GameObject());
        }
    }
    rows.clear();
}

void OnShow(const UILevelRewardItem* rowTemplate, eng::SceneObject* content, Rows& rows, ServerListBound& bound) {
    if (!rows.empty()) {
        ClearItemList(rows);
    }
    InitUI(rowTemplate, content, rows, bound);
}

}  // namespace wendle::level_reward
