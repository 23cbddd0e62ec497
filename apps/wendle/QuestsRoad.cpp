// The quests road: the quest dialog opened from the hall's quest icon shows the chapter page (the main quests are
// not open yet), the claimable chapter quest is claimed with its rewards and push, the chapter reward is claimed and
// the page shows the next chapter's quests, whose claim the server refuses.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "player/PurpleWishMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "player/ui/quest/UIQuestDialog.h"
#include "player/ui/quest/UIQuestItem.h"
#include "player/ui/quest/UIQuestNextChapter.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"

namespace wendle::app {
namespace {

using namespace road;

constexpr const char* kClaim = "game.receiveQuestReward";
constexpr const char* kChapter = "game.receiveChapterAwards";

UIQuestDialog* Dialog() { return RoadSteps::Dialog<UIQuestDialog>(); }

/// The rewards of the list `member` of the last reply to `command`, as the player reads them.
std::string Rewards(const RoadFrames& frames, const std::string& command, const std::string& member) {
    const auto it = frames.replies.find(command);
    return it == frames.replies.end() || it->second.empty() ? "none" : RoadSteps::Rewards(it->second.back(), member);
}

/// The task each row shows, in page order; null for a locked row.
std::vector<TaskItemPtr> Tasks(UIQuestDialog& dialog) {
    std::vector<TaskItemPtr> out;
    for (const auto& row : dialog.Items()) {
        out.push_back(row && row->Task() ? row->Task()->CurShowTask() : nullptr);
    }
    return out;
}

/// "chapter 1 tab, main tab hidden: 4001 state 1, 4002 state 2; reward button off".
std::string PageLine(UIQuestDialog& dialog) {
    const bool chapter = dialog.TouchType() == UIQuestDialog::EQuestTouchType::Chapter;
    const JCQuestChapterData* row = QuestMgr::Instance()->GetChapterConfig();
    std::string out = chapter ? "chapter " + std::to_string(row ? row->id : 0) + " tab" : "main tab";
    out += Shown(dialog.MainTabButton()) ? ", main tab shown: " : ", main tab hidden: ";
    std::string rows;
    for (const TaskItemPtr& task : Tasks(dialog)) {
        rows += (rows.empty() ? "" : ", ") +
                (task ? std::to_string(task->id) + " state " + std::to_string(task->CurState()) : "locked");
    }
    out += rows.empty() ? "no rows" : rows;
    if (chapter) {
        const eng::Button* reward = dialog.ChapterRewardButton();
        out += std::string("; reward button ") + (reward && reward->interactable() ? "on" : "off");
    }
    return out;
}

/// The row of the first claimable quest, or null.
UIQuestItem* Claimable(UIQuestDialog& dialog) {
    for (const auto& row : dialog.Items()) {
        const TaskItemPtr task = row && row->Task() ? row->Task()->CurShowTask() : nullptr;
        if (task && task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
            return row.get();
        }
    }
    return nullptr;
}

/// Claims the first claimable quest by its row's button and prints the answer; the quest's id in `claimed`.
RoadStep ClaimFirst(int32_t& claimed) {
    return [&claimed](RoadSteps& s) {
        UIQuestDialog* dialog = Dialog();
        UIQuestItem* row = dialog ? Claimable(*dialog) : nullptr;
        if (!row) {
            s.Say("no claimable quest");
            return false;
        }
        claimed = row->Task()->CurShowTask()->id;
        const size_t before = s.Sent(kClaim);
        return s.Go({
            [row](RoadSteps& s) { return s.Press(*row->TaskButton()); },
            Wait([&s, before] { return s.Sent(kClaim) > before; }, kClaim + std::string(" request")),
            PrintSent(kClaim),
            Wait([&s] { return s.frames.Answered(kClaim); }, kClaim + std::string(" reply")),
            Line([&s, &claimed] {
                const std::string code = s.frames.LastCode(kClaim);
                return std::string(kClaim) + " " + std::to_string(claimed) + " -> " + s.Outcome(kClaim) +
                       (code == "0" ? ", rewards " + Rewards(s.frames, kClaim, "rewards") : "");
            }),
        });
    };
}

/// The state of quest `id` on the page shown; -9 when no row shows it.
int32_t StateOf(int32_t id) {
    const std::vector<TaskItemPtr> tasks = Dialog() ? Tasks(*Dialog()) : std::vector<TaskItemPtr>{};
    for (const TaskItemPtr& task : tasks) {
        if (task && task->id == id) {
            return task->CurState();
        }
    }
    return -9;
}

/// The id of the chapter open now; 0 without one.
int32_t ChapterId() {
    const JCQuestChapterData* row = QuestMgr::Instance()->GetChapterConfig();
    return row ? row->id : 0;
}

}  // namespace

int QuestsRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, "quests");
    RoadFrames& frames = steps.frames;
    const RoadStep page = Line([] { return PageLine(*Dialog()); });
    int32_t claimed = 0;
    int32_t chapter = 0;
    return steps.Run({
        Wait([] { return QuestMgr::Instance()->GetChapterList() != nullptr; }, "chapter quests"),
        Press("UIHallMain/goQuest/_btnQuest"),
        Wait([] { return Dialog() != nullptr && !Dialog()->Items().empty(); }, "quest dialog"),
        page,

        // The claimable chapter quest: its reply, then the push that marks it claimed.
        ClaimFirst(claimed),
        Wait([&] { return StateOf(claimed) == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD); },
             "quest push"),
        page,

        // The chapter reward: the request at the click, the next chapter's variable and quests, the chapter card.
        Do([&] { chapter = ChapterId(); }),
        Press("UIQuestDialog/btnChapterReward"),
        Request(kChapter),
        Wait([&] { return frames.Answered(kChapter); }, kChapter + std::string(" reply")),
        Line([&] {
            return std::string(kChapter) + " -> code " + frames.LastCode(kChapter) + ", reward " +
                   Rewards(frames, kChapter, "reward");
        }),
        Wait(
            [&] {
                const int32_t now = ChapterId();
                return now != 0 && now != chapter && RoadSteps::Dialog<UIQuestNextChapter>() != nullptr;
            },
            "next chapter card"),
        Line([] { return "chapter card: " + RoadSteps::TextOf(RoadSteps::Dialog<UIQuestNextChapter>()->TipText()); }),
        Press("UIQuestNextChapter/btnClose"),
        Wait([] { return RoadSteps::Dialog<UIQuestNextChapter>() == nullptr; }, "closed chapter card"),
        Wait([] { return Dialog() != nullptr && Claimable(*Dialog()) != nullptr; }, "next chapter's quests"),
        page,

        // The next chapter's quest: the server refuses this claim, and the page stays as it was.
        ClaimFirst(claimed),
        page,
    });
}

}  // namespace wendle::app
