// One milestone reward of the daily tasks panel.
#include "hall/tasks/UIDailyTaskTopAwardItem.h"

#include <utility>
#include <vector>

#include "app/platform/PlatformBridge.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Fills a milestone cell from its task and answers a press according to the task's state.
// SetShowData keeps the task and writes the count, icon, marks and award description from it.
// OnClick reads the state of that kept task again, so a completed task is claimed and a running
// one opens the description written earlier. A claim does not touch the marks itself; they change
// with the next SetShowData.
constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Icons/Common/";

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIDailyTaskTopAwardItem;
    eng::UiField btn = ComponentRef<T, eng::Button>(
        "BtnBg", "Button", [](const T& t) { return t.BtnBg.get(); }, [](T& t, eng::Button* b) { t.BtnBg = b; });
    // A layout may leave this button out, which is why OnEnable tests it before adding the
    // listener.
    btn.optional = true;
    table.Register<T>(
        "UIDailyTaskTopAwardItem",
        {ComponentRef<T, eng::Text>(
             "TxtCnt", "Text", [](const T& t) { return t.TxtCnt.get(); }, [](T& t, eng::Text* x) { t.TxtCnt = x; }),
         ComponentRef<T, eng::Image>(
             "ImgIcon", "Image", [](const T& t) { return t.ImgIcon.get(); },
             [](T& t, eng::Image* i) { t.ImgIcon = i; }),
         ObjectRef<T>(
             "ImgGot", [](const T& t) { return t.ImgGot.get(); }, [](T& t, eng::SceneObject* o) { t.ImgGot = o; }),
         ObjectRef<T>(
             "goAni", [](const T& t) { return t.goAni.get(); }, [](T& t, eng::SceneObject* o) { t.goAni = o; }),
         std::move(btn),
         ObjectRef<T>(
             "awardsDescTrans", [](const T& t) { return t.awardsDescTrans.get(); },
             [](T& t, eng::SceneObject* o) { t.awardsDescTrans = o; }),
         ComponentRef<T, eng::Text>(
             "awardsDesc", "Text", [](const T& t) { return t.awardsDesc.get(); },
             [](T& t, eng::Text* x) { t.awardsDesc = x; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

}  // namespace

// The limit is strict and the division drops the remainder: 1000 gives "x1000", 1001 gives "x1k"
// and 2999 gives "x2k".
std::string UIDailyTaskTopAwardItem::CountText(int64_t total) {
    return total > 1000 ? "x" + std::to_string(total / 1000) + "k" : "x" + std::to_string(total);
}

// Shortens like CountText but adds no prefix, since SetShowData puts its own "X" between name and
// number.
std::string UIDailyTaskTopAwardItem::AwardNumberText(int64_t number) {
    return number > 1000 ? std::to_string(number / 1000) + "k" : std::to_string(number);
}

void UIDailyTaskTopAwardItem::OnEnable() {
    if (eng::Button* b = BtnBg.get()) {
        // Clearing first keeps one listener however often the cell is enabled, so one press sends
        // one claim.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIDailyTaskTopAwardItem::OnClick));
    }
}

void UIDailyTaskTopAwardItem::SetShowData(std::shared_ptr<TaskItemData> task) {
    if (!task) {
        return;
    }
    data = std::move(task);
    if (TxtCnt) {
        TxtCnt->SetText(CountText(data->TotalAwardCnt()));
    }
    const auto& row = data->CfgData();
    if (row && row->extraData) {
        ImageRefHelperExt::SetSpriteDynamic(ImgIcon.get(), row->extraData->iconName, kIconRoot, false, 1);
    }
    // The flag is passed for every state, not just for a running task, so a cell refilled after
    // completion is set back from grey.
    if (eng::Image* icon = ImgIcon.get()) {
        UIUtils::SetUIGray(&icon->GameObject(),
                           data->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_RUNNING));
    }
    SetShown(ImgGot.get(), data->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD));
    SetShown(goAni.get(), data->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED));
    // Joins the awards with commas: 1500 of an item named Gold and 20 of one named Gem give
    // "GoldX1k, GemX20". Without a config row the text stays empty and replaces the previous
    // description.
    std::string desc;
    if (row) {
        for (const JCItemData& award : row->awards) {
            JCItemData copy = award;
            if (!desc.empty()) {
                desc += ", ";
            }
            desc += Util::GetRewardName(copy) + "X" + AwardNumberText(award.number);
        }
    }
    if (awardsDesc) {
        awardsDesc->SetText(std::move(desc));
    }
}

void UIDailyTaskTopAwardItem::OnClick() {
    if (!data) {
        return;
    }
    // The claim request goes out first, then the platform event with the same task id. A task
    // already claimed matches neither branch, so the press does nothing.
    if (data->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
        TaskMgr::Instance()->ReqReceiveQuestReward(data->id, {}, false);
        PlatformBridge::Instance()->SetEvent(
            "dailyTaskAwd", std::vector<std::pair<std::string, std::string>>{{"taskId", std::to_string(data->id)}});
    } else if (data->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_RUNNING)) {
        SetShown(awardsDescTrans.get(), true);  // the layout hides it again
    }
}

}  // namespace wendle
