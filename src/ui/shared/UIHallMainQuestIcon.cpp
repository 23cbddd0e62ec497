// The hall's quest corner: the recompute from the quest model, the two buttons, the claim and its reward tip.
#include "ui/shared/UIHallMainQuestIcon.h"

#include <memory>
#include <string>
#include <vector>

#include "app/HallState.h"
#include "app/ports/DialogsPort.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/messages/SocialMessages.gen.h"
#include "player/PurpleWishMgr.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIHallMainQuestIcon;

// Drives the hall's quest corner from the quest and task managers. OnCheckUI is the centre: it
// picks the chapter group the line names, decides what is visible and counts what the dot shows,
// leaving _task, _doneAll and _lineActive for the click handlers and SetLineActive. Quest events
// call it again while the component is enabled. A press on the line claims, jumps or opens the
// dialog; a good claim reply stores its rewards and starts a short wait that ends in the reward
// tip. SetPVEPanel has to come before OnCheckUI, which reads that flag.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIHallMainQuestIcon",
                      {MemberComponentRef<eng::Button, &T::_btnQuest>("_btnQuest", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnQuestLine>("_btnQuestLine", "Button"),
                       MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgLight>("_imgLight", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgDot>("_imgDot", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtDotCount>("_txtDotCount", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

using widget_show::SetShown;

constexpr int32_t kRunning = static_cast<int32_t>(ETaskState::QUEST_STAT_RUNNING);
constexpr int32_t kCompleted = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);

/// The state of a group: that of its shown task; a group without one counts as not started.
int32_t StateOf(const TaskGroupPtr& group) {
    const TaskItemPtr shown = group ? group->CurShowTask() : nullptr;
    return shown ? shown->CurState() : static_cast<int32_t>(ETaskState::QUEST_STAT_NOT_START);
}

// A null list counts as 0, so a quest type without data adds nothing to the dot.
int32_t CountCompleted(TaskGroupList* list) {
    int32_t n = 0;
    if (list) {
        for (const TaskGroupPtr& g : *list) {
            n += StateOf(g) == kCompleted ? 1 : 0;
        }
    }
    return n;
}

void OpenQuestDialog() { DialogsPort::Current()->OpenUI(T::kQuestDialog, nullptr, false); }

}  // namespace

// The handlers capture this, so they must be gone before the object is, even if OnDisable did not
// run.
UIHallMainQuestIcon::~UIHallMainQuestIcon() { CEventManager::UnregEventHandler(this); }

void UIHallMainQuestIcon::Awake() {
    if (eng::Button* b = _btnQuest.get()) {
        b->onClick.AddListener([this] { OnClickQuest(); });
    }
    if (eng::Button* b = _btnQuestLine.get()) {
        b->onClick.AddListener([this] { OnClickQuestLine(); });
    }
}

// Subscribes without recomputing: a change that came while disabled shows at the next event or at
// the host's next OnCheckUI. Both handlers are registered under this, so one unregister call
// removes them together.
void UIHallMainQuestIcon::OnEnable() {
    using S = const EventSender&;
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(this, [this](S, const CEvent::TaskUpdate&) { OnCheckUI(); });
    CEventManager::RegEventHandler<CEvent::ChapterRewardsSuccess>(
        this, [this](S, const CEvent::ChapterRewardsSuccess&) { OnCheckUI(); });
}

void UIHallMainQuestIcon::OnDisable() { CEventManager::UnregEventHandler(this); }

void UIHallMainQuestIcon::OnCheckUI() {
    QuestMgr* quests = QuestMgr::Instance();
    const std::shared_ptr<TaskGroupList> chapter = quests->GetChapterList();
    const JCQuestChapterData* config = quests->GetChapterConfig();
    // Results of the last pass are dropped first; with no chapter, _task stays null and
    // _lineActive false, which hides the line.
    _task = nullptr;
    _doneAll = false;
    _lineActive = false;
    int32_t count = 0;
    bool light = false;
    auto setDesc = [this](const std::string& s) {
        if (_txtDesc) {
            _txtDesc->SetText(s);
        }
    };
    if (chapter) {
        bool noneRunning = true;
        for (const TaskGroupPtr& group : *chapter) {
            const int32_t state = StateOf(group);
            if (state == kCompleted) {
                // The first completed group gives the line its text and its claim target; later
                // ones only raise the count.
                if (!_task) {
                    _task = group;
                    setDesc(group->CurShowTask()->Content() + LocalizationBridge::GetText("task_text_6"));
                }
                ++count;
                light = true;
            }
            noneRunning = noneRunning && state != kRunning;
        }
        if (noneRunning) {
            // With no group running, the chapter counts as finished once the list holds at least
            // as many groups as the config has quests. For 5 configured quests, 5 groups pass and
            // 4 do not. The chapter's name then replaces any text the loop set, and the finished
            // chapter adds 1 to the count.
            if (config && chapter->size() >= config->quest.size()) {
                setDesc(config->Name() + LocalizationBridge::GetText("task_text_6"));
                _doneAll = true;
                ++count;
                light = true;
            }
        } else if (!_task) {
            // Reached when some group is running and none is completed, so the first running one
            // is named, with its progress in brackets.
            for (const TaskGroupPtr& group : *chapter) {
                if (StateOf(group) == kRunning) {
                    _task = group;
                    // Not null here: StateOf reports running only from a shown task.
                    const TaskItemPtr shown = group->CurShowTask();
                    setDesc(shown->Content() + "(" + shown->CurProgressTxt() + ")");
                    break;
                }
            }
        }
        _lineActive = true;
    }
    HallState* hall = HallState::Instance();
    const bool home = hall && hall->CurState == EMainState::Home;
    SetShown(_btnQuestLine.get(), home && _lineActive);
    // On this screen a chapter is enough to show the line; the Home test above applies to the hall
    // alone.
    if (_pvePanel && _lineActive) {
        SetShown(_btnQuestLine.get(), true);
    }
    TaskMgr* tasks = TaskMgr::Instance();
    // Main and side quests raise the dot's number but not the glow, which stands for the chapter.
    // One completed chapter group, two main groups and no side group give a dot of 3.
    count += CountCompleted(tasks->GetTaskListGroupData(static_cast<int32_t>(EGroupIDType::MainQuest)));
    count += CountCompleted(tasks->GetTaskListGroupData(static_cast<int32_t>(EGroupIDType::SideQuest)));
    SetShown(_imgLight.get(), light);
    if (count >= 1) {
        SetShown(_imgDot.get(), true);
        if (_txtDotCount) {
            _txtDotCount->SetText(std::to_string(count));
        }
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), kIconDot, kAtlas, false, 1);
    } else {
        SetShown(_imgDot.get(), false);
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), kIcon, kAtlas, false, 1);
    }
}

void UIHallMainQuestIcon::SetLineActive(bool active) {
    // Relies on _lineActive from the last OnCheckUI. The next OnCheckUI decides the visibility
    // anew, so the value given here does not outlast it.
    if (_lineActive && !_pvePanel) {
        SetShown(_btnQuestLine.get(), active);
    }
}

void UIHallMainQuestIcon::OnClickQuest() {
    DebugLogger::Log("OnClickQuest.");
    OpenQuestDialog();
}

void UIHallMainQuestIcon::OnClickQuestLine() {
    DebugLogger::Log("OnClickQuestLine.");
    if (_task && !_doneAll) {
        const TaskItemPtr shown = _task->CurShowTask();
        // Read again at the press, because the group may have moved on since the last recompute. A
        // state that is neither completed nor running falls through to the dialog.
        const int32_t state = shown ? shown->CurState() : static_cast<int32_t>(ETaskState::QUEST_STAT_NOT_START);
        if (state == kCompleted) {
            // Drops the rewards of an earlier claim, so a tip still waiting finds null and shows
            // nothing.
            _cacheReward = nullptr;
            // The reply may come after the icon is gone: it reaches the icon only while it lives.
            TaskMgr::Instance()->ReqReceiveQuestReward(
                shown->id,
                [self = eng::Ref<UIHallMainQuestIcon>(this)](const std::shared_ptr<CSTcpMsg>& r) {
                    if (UIHallMainQuestIcon* icon = self.get()) {
                        icon->OnTaskCallBack(r);
                    }
                },
                false);
            return;
        }
        if (state == kRunning) {
            TaskMgr::Instance()->GotoFunction(shown->GotoFunc());
            return;
        }
    }
    OpenQuestDialog();
}

void UIHallMainQuestIcon::OnTaskCallBack(const std::shared_ptr<CSTcpMsg>& result) {
    const auto rsp = result ? result->RspAs<MsgRspReceiveQuestReward>() : nullptr;
    // A missing reply, another message type, a non-zero code or a reply without data ends here,
    // with no tip.
    if (!rsp || rsp->code != 0 || !rsp->data) {
        return;
    }
    // The rewards are copied because the tip comes after a wait, when the reply may already be
    // released.
    _cacheReward = std::make_shared<std::vector<JCItemData>>(rsp->data->rewards);
    // A second good reply within the 0.1 s restarts the wait, which gives one tip with the newer
    // rewards instead of two.
    if (tip_) {
        StopRoutine(tip_);
    }
    tip_ = StartRoutine(DelayedRewardTip());
}

eng::Routine UIHallMainQuestIcon::DelayedRewardTip() {
    co_await eng::WaitSeconds{kRewardTipDelay};
    // The wait is over, so the handle is cleared; a later reply then does not try to stop a
    // routine that has already run.
    tip_ = {};
    ShowRewardTip();
}

void UIHallMainQuestIcon::ShowRewardTip() {
    if (_cacheReward) {
        UIPopupTips::ShowRewardText(_cacheReward.get(), 0, "");
    }
}

}  // namespace wendle
