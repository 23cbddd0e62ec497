// The quest dialog.
#include "player/ui/quest/UIQuestDialog.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <tuple>

#include "app/platform/PlatformBridge.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/PurpleWishMgr.h"
#include "player/TaskItemData.h"
#include "player/ui/quest/UIQuestItem.h"
#include "player/ui/quest/UIQuestNextChapter.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Draws quests on two pages, the chapter's and the main and side quests', from what QuestMgr and
// TaskMgr hold; the open page in _touchType is its own state. CheckTab picks a page when the
// dialog is shown, and tab clicks and task events lead to the same rebuild in UpdateScrollView.
// The rebuild destroys the copies held in _itemList, _chapterList and _bannerList before it makes
// new ones from the hidden templates, so a new copy must be entered in its list. The chapter
// reward is requested first, and the next-chapter card opens when the success event arrives.
constexpr const char* kBanner = "imgBanner";  ///< the chapter banner template

constexpr int32_t kCompleted = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
constexpr int32_t kRunning = static_cast<int32_t>(ETaskState::QUEST_STAT_RUNNING);
constexpr int32_t kClaimed = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD);

// A null group, or a group with no task to show, counts as not started, so the helpers below need
// no null checks of their own: such a group is neither completed, running nor claimed.
int32_t StateOf(const TaskGroupPtr& group) {
    const TaskItemPtr task = group ? group->CurShowTask() : nullptr;
    return task ? task->CurState() : static_cast<int32_t>(ETaskState::QUEST_STAT_NOT_START);
}

// Gives 0 when there is no task, which sorts such a group ahead of positive ids of the same rank.
int32_t IdOf(const TaskGroupPtr& group) {
    const TaskItemPtr task = group ? group->CurShowTask() : nullptr;
    return task ? task->id : 0;
}

/// The chapter page's order: claimable, then running or not started, then claimed, each by id. A comparison of
/// state differences alone is no strict weak ordering once a not-started task appears, so the order is a key.
void SortChapter(TaskGroupList& groups) {
    // Tuples compare by rank first and by id second. A claimed quest 3, a running 7 and a
    // completed 9 get the keys (2,3), (1,7) and (0,9), so the page shows 9, 7, 3.
    const auto key = [](const TaskGroupPtr& g) {
        const int32_t state = StateOf(g);
        const int32_t rank = state == kCompleted ? 0 : state == kClaimed ? 2 : 1;
        return std::tuple<int32_t, int32_t>{rank, IdOf(g)};
    };
    // Sorts the caller's list in place. Groups with equal keys, such as two without a task at
    // (1,0), keep their order, so rows do not swap places between rebuilds.
    std::stable_sort(groups.begin(), groups.end(),
                     [&](const TaskGroupPtr& a, const TaskGroupPtr& b) { return key(a) < key(b); });
}

// Takes a pointer because a task group's list may be null; null means nothing to claim.
bool AnyCompleted(TaskGroupList* groups) {
    return groups &&
           std::any_of(groups->begin(), groups->end(), [](const TaskGroupPtr& g) { return StateOf(g) == kCompleted; });
}

// A null list counts as 0, so CheckTabDot can add up the main and side quests without testing
// either.
int32_t CountCompleted(const TaskGroupList* groups) {
    return groups ? static_cast<int32_t>(std::count_if(groups->begin(), groups->end(),
                                                       [](const TaskGroupPtr& g) { return StateOf(g) == kCompleted; }))
                  : 0;
}

bool AnyRunning(const TaskGroupList& groups) {
    return std::any_of(groups.begin(), groups.end(), [](const TaskGroupPtr& g) { return StateOf(g) == kRunning; });
}

void ShowButton(eng::Button* button, bool show) {
    if (button) {
        button->GameObject().SetActive(show);
    }
}

}  // namespace

// The dialog's widgets, each named once: the task row, banner and reward templates the dialog copies, the chapter
// reward block, the two pages and their lists, the chapter reward and the two tab buttons, the chapter's picture, name
// and title, the tabs' red dots and the close button.
const BindTable<UIQuestDialog>& UIQuestDialog::Bindings() {
    using U = UIQuestDialog;
    // Built on the first call and shared from then on. A button's entry carries its click handler
    // as well as its field, so Awake adds no listeners; btnClose has a handler but no field, since
    // no other code here refers to it.
    static const BindTable<U> table{
        Bind::Part("UIQuestItem", &U::_taskItem),
        Bind::Image(kBanner, &U::_imgBanner),
        Bind::Part("UIPropItem", &U::_propItem),
        Bind::Object("goChapterReward", &U::_goChapterReward),
        Bind::Object("goChapter", &U::_goChapter),
        Bind::Object("goMain", &U::_goMain),
        Bind::Object("goChapterContent", &U::_goChapterContent),
        Bind::Object("goMainContent", &U::_goMainContent),
        Bind::Button("btnChapterReward", &U::_btnChapterReward, &U::OnClickChapterReward),
        Bind::Button("btnChapter", &U::_btnChapter, &U::OnClickChapter),
        Bind::Button("btnMain", &U::_btnMain, &U::OnClickMain),
        Bind::Image("imgChapter", &U::_imgChapter),
        Bind::Text("txtChapter", &U::_txtChapter),
        Bind::Text("txtChapterTitle", &U::_txtChapterTitle),
        Bind::Part("goChapterDot", &U::_goChapterDot),
        Bind::Part("goMainDot", &U::_goMainDot),
        Bind::OnClick("btnClose", &U::OnClickClose),
    };
    return table;
}

// How the widgets are laid out: the templates the dialog copies saved hidden (the banner with its text), and the two
// lists' contents in columns.
const LayoutHintTable& UIQuestDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        // Starts from the widget's ordinary hint and changes the one flag, so the rest of the row
        // stays as HintFor gives it.
        const auto hidden = [](const char* name) {
            eng::WidgetRow row = HintFor(name);
            row.inactive = true;
            return row;
        };
        const auto column = [](const char* name) {
            eng::WidgetRow row = HintFor(name);
            row.parts = {"VerticalLayoutGroup"};
            return row;
        };
        // A slash puts a widget under its parent. The names below UIQuestItem must match the
        // fields that UIQuestItem.cpp registers, and the banner's txtDesc is the child AddBanner
        // looks up by name.
        return LayoutHintTable{
            hidden("UIQuestItem"),
            // A row's widgets in the order of its fields, its rewards side by side in its reward area, each clone
            // laid out there.
            eng::WidgetRow{"UIQuestItem/_imgBackground", K::Img, {}},
            eng::WidgetRow{"UIQuestItem/_txtDesc", K::Txt, {}},
            eng::WidgetRow{"UIQuestItem/_goReward", K::Go, {}, {"HorizontalLayoutGroup"}},
            eng::WidgetRow{"UIQuestItem/_rewardItem", K::Registered, "UIPropItem"},
            eng::WidgetRow{"UIQuestItem/_btnTask", K::Btn, {}},
            eng::WidgetRow{"UIQuestItem/_txtButton", K::Txt, {}},
            eng::WidgetRow{"UIQuestItem/_txtCount", K::Txt, {}},
            eng::WidgetRow{"UIQuestItem/_goUnlock", K::Go, {}},
            eng::WidgetRow{"UIQuestItem/_goLock", K::Go, {}},
            hidden(kBanner),
            eng::WidgetRow{std::string(kBanner) + "/txtDesc", K::Txt, {}},
            hidden("UIPropItem"),
            column("goChapterContent"),
            column("goMainContent"),
        };
    }();
    return hints;
}

// Registers the next-chapter card too, since OnChapterRewardsSuccess opens it; one call makes both
// dialogs known.
void UIQuestDialog::RegisterClass() {
    RegisterBoundWithHints<UIQuestDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
    UIQuestNextChapter::RegisterClass();
}

void UIQuestDialog::Awake() {
    CGameUI::Awake();
    // The templates stay inactive and serve to be copied. That is why each place that copies one
    // switches the copy on afterwards. A template that was not bound is skipped.
    for (eng::SceneObject* templ :
         {_taskItem ? &_taskItem->GameObject() : nullptr, _imgBanner ? &_imgBanner->GameObject() : nullptr,
          _propItem ? &_propItem->GameObject() : nullptr}) {
        if (templ) {
            templ->SetActive(false);
        }
    }
    for (RedDotCom* dot : {_goChapterDot.get(), _goMainDot.get()}) {
        if (dot) {
            dot->isShowNum = true;
        }
    }
}

// The handlers go in before CheckTab builds the first page. A task update redraws the page that is
// open and does not choose the tab again, so the player is not moved off the page being read.
void UIQuestDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::TaskUpdate>([this](const EventSender&, const CEvent::TaskUpdate&) { UpdateScrollView(); });
    RegEventHandler<CEvent::ChapterRewardsSuccess>(
        [this](const EventSender&, const CEvent::ChapterRewardsSuccess&) { OnChapterRewardsSuccess(); });
    CheckTab();
}

// The handlers capture this dialog, so they must not stay registered after it is hidden;
// OnUIEnable adds them again. The rows are left in place here and go with the ClearList of the
// next rebuild.
void UIQuestDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

// Goes through the click handlers, so a tab chosen by code and one clicked by the player take the
// same path: set the type, rebuild the page, update the buttons.
void UIQuestDialog::Open(EQuestTouchType type) {
    if (type == EQuestTouchType::Chapter) {
        OnClickChapter();
    } else {
        OnClickMain();
    }
}

// The tests run in order of priority and the first match decides: which pages exist at all, then
// something to claim in the chapter, then a finished chapter, then something to claim among the
// main and side quests. With nothing to claim anywhere the chapter page opens.
void UIQuestDialog::CheckTab() {
    QuestMgr* quests = QuestMgr::Instance();
    if (!quests->CheckMainOpen()) {
        ShowButton(_btnMain.get(), false);
        Open(EQuestTouchType::Chapter);
        return;
    }
    ShowButton(_btnMain.get(), true);
    const JCQuestChapterData* row = quests->GetChapterConfig();
    const std::shared_ptr<TaskGroupList> chapter = quests->GetChapterList();
    // With no chapter list there is no chapter page to go to, so its tab is hidden and the main
    // page is the one left.
    if (!chapter) {
        ShowButton(_btnChapter.get(), false);
        Open(EQuestTouchType::Main);
        return;
    }
    ShowButton(_btnChapter.get(), true);
    if (AnyCompleted(chapter.get())) {
        Open(EQuestTouchType::Chapter);
        return;
    }
    // The chapter counts as finished when no quest runs and the list has reached the configured
    // number. With 8 configured quests and 5 in the list, more are still to come and this test
    // fails even if none of the 5 is running.
    if (!AnyRunning(*chapter) && row && chapter->size() >= row->quest.size()) {
        Open(EQuestTouchType::Chapter);
        return;
    }
    TaskMgr* tasks = TaskMgr::Instance();
    if (AnyCompleted(tasks->GetTaskListGroupData(static_cast<int32_t>(EGroupIDType::MainQuest))) ||
        AnyCompleted(tasks->GetTaskListGroupData(static_cast<int32_t>(EGroupIDType::SideQuest)))) {
        Open(EQuestTouchType::Main);
        return;
    }
    Open(EQuestTouchType::Chapter);
}

// The type must be set before the rebuild, because UpdateScrollView reads it to decide which rows
// to make and which page object to show.
void UIQuestDialog::OnClickChapter() {
    _touchType = EQuestTouchType::Chapter;
    UpdateScrollView();
    UpdateTab();
}

void UIQuestDialog::OnClickMain() {
    _touchType = EQuestTouchType::Main;
    UpdateScrollView();
    UpdateTab();
}

// The open page's button is switched off and the other one on, so a click can only lead to the
// other page.
void UIQuestDialog::UpdateTab() {
    const bool chapter = _touchType == EQuestTouchType::Chapter;
    if (_btnChapter) {
        _btnChapter->SetInteractable(!chapter);
    }
    if (_btnMain) {
        _btnMain->SetInteractable(chapter);
    }
}

// Returns null when the template, the parent or the copy's UIQuestItem component is missing, and
// callers then skip the row. On success the row is active and already in _itemList, so the caller
// has only to fill it.
UIQuestItem* UIQuestDialog::AddRow(eng::SceneObject* parent) {
    if (!_taskItem || !parent) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(_taskItem->GameObject(), &parent->transform());
    auto* row = copy ? copy->GetComponent<UIQuestItem>() : nullptr;
    if (!row) {
        return nullptr;
    }
    copy->SetActive(true);
    _itemList.emplace_back(row);
    return row;
}

// The banner goes at the end of the main page's content, so the place of this call among the
// AddRow calls decides where it stands.
void UIQuestDialog::AddBanner(const char* picture, const char* textKey, uint8_t r, uint8_t g, uint8_t b) {
    if (!_imgBanner || !_goMainContent) {
        return;
    }
    eng::SceneObject* copy = eng::Instantiate(_imgBanner->GameObject(), &_goMainContent->transform());
    auto* image = copy ? copy->GetComponent<eng::Image>() : nullptr;
    if (!image) {
        return;
    }
    copy->SetActive(true);
    ImageRefHelperExt::SetSpriteDynamic(image, picture, kBannerRoot);
    if (eng::SceneObject* desc = copy->FindChild("txtDesc")) {
        if (auto* text = desc->GetComponent<eng::Text>()) {
            text->SetText(Localization::GetText(textKey));
            // Colour channels run from 0 to 1 here, so the bytes are divided by 255: 255, 225, 106
            // becomes about 1.0, 0.88, 0.42. The alpha is fixed at 1.
            text->SetColor(eng::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                                      static_cast<float>(b) / 255.0f, 1.0f));
        }
    }
    _bannerList.emplace_back(image);
}

// Works from the managers' current data each time and updates no row in place. Both pages share
// _itemList, so changing page also removes the rows of the page left behind.
void UIQuestDialog::UpdateScrollView() {
    // Must come before any copy is made: the code below appends to the lists, and without this
    // each task update would add a second set of rows.
    ClearList();
    QuestMgr* quests = QuestMgr::Instance();
    const JCQuestChapterData* row = quests->GetChapterConfig();
    if (_touchType == EQuestTouchType::Chapter) {
        if (std::shared_ptr<TaskGroupList> chapter = quests->GetChapterList()) {
            SortChapter(*chapter);
            // First of two walks over the sorted list. This one makes the claimable and open rows;
            // the claimed ones wait for the second walk, so that the locked placeholders can stand
            // between them.
            for (const TaskGroupPtr& group : chapterRows_.First(*chapter)) {
                if (StateOf(group) != kClaimed) {
                    if (UIQuestItem* item = AddRow(_goChapterContent.get())) {
                        item->SetConfig(group);
                        item->SetBackground(false);
                    }
                }
            }
            // Off until the list is known to be complete; the branch below may switch it on.
            if (_btnChapterReward) {
                _btnChapterReward->SetInteractable(false);
            }
            const size_t wanted = row ? row->quest.size() : 0;
            // Configured quests not yet in the list are shown as locked rows. With 8 configured
            // and 5 listed, i runs from 5 to 7 and makes three placeholders, and the reward button
            // stays off. They get no SetConfig, since there is no group to draw.
            if (chapter->size() < wanted) {
                for (size_t i = chapter->size(); i < wanted; ++i) {
                    if (UIQuestItem* item = AddRow(_goChapterContent.get())) {
                        item->SetBackground(false);
                        item->SetLock(true);
                    }
                }
            } else if (_btnChapterReward) {
                // Reached when the list holds at least the configured number; a single running
                // quest keeps the button off.
                _btnChapterReward->SetInteractable(!AnyRunning(*chapter));
            }
            for (const TaskGroupPtr& group : chapterRows_.First(*chapter)) {
                if (StateOf(group) == kClaimed) {
                    if (UIQuestItem* item = AddRow(_goChapterContent.get())) {
                        item->SetConfig(group);
                        item->SetBackground(false);
                    }
                }
            }
        }
    } else {
        TaskMgr* tasks = TaskMgr::Instance();
        // Adds one group's unclaimed quests in the order the task manager lists them; unlike the
        // chapter page, this one neither sorts nor shows claimed rows. A null list adds nothing.
        const auto addGroups = [&](EGroupIDType type) {
            TaskGroupList* groups = tasks->GetTaskListGroupData(static_cast<int32_t>(type));
            if (!groups) {
                return;
            }
            // Each list has its own bound, so the main quests' rows are not counted together with
            // the side quests'.
            ServerListBound& bound = type == EGroupIDType::MainQuest ? mainRows_ : sideRows_;
            for (const TaskGroupPtr& group : bound.First(*groups)) {
                if (StateOf(group) != kClaimed) {
                    if (UIQuestItem* item = AddRow(_goMainContent.get())) {
                        item->SetConfig(group);
                    }
                }
            }
        };
        // The order of these four calls is the order on the page: a banner, its rows, the second
        // banner, its rows. A banner is added even when its group has no rows.
        AddBanner("ui_rw_zjbg_lashen03", "task_text_4", 255, 225, 106);
        addGroups(EGroupIDType::MainQuest);
        AddBanner("ui_rw_zjbg_lashen04", "task_text_5", 170, 233, 248);
        addGroups(EGroupIDType::SideQuest);
    }
    if (_goChapter) {
        _goChapter->SetActive(_touchType == EQuestTouchType::Chapter);
    }
    if (_goMain) {
        _goMain->SetActive(_touchType == EQuestTouchType::Main);
    }
    // The chapter's reward, picture and titles below come from the config row, whichever page is
    // open; without a row the rebuild ends here.
    if (!row) {
        return;
    }
    if (_propItem && _goChapterReward) {
        for (const JCItemData& award : row->awards) {
            eng::SceneObject* copy = eng::Instantiate(_propItem->GameObject(), &_goChapterReward->transform());
            auto* cell = copy ? copy->GetComponent<UIPropItem>() : nullptr;
            if (!cell) {
                break;
            }
            copy->SetActive(true);
            // The award is a const reference into the config row, so the cell is handed a local
            // copy.
            JCItemData item = award;
            cell->Show(item);
            cell->SetDescEnable(true);
            _chapterList.emplace_back(cell);
        }
    }
    ImageRefHelperExt::SetSpriteDynamic(_imgChapter.get(), row->Banner(), kChapterRoot);
    widget_show::SetText(_txtChapter.get(), Localization::GetText("task_text_26", row->id));
    widget_show::SetText(_txtChapterTitle.get(), row->Name());
    CheckTabDot();
}

// Destroys the whole scene object of each copy, not just the component held in the list. Empty
// references are skipped, and the lists are cleared last so that no entry for a destroyed copy
// remains.
void UIQuestDialog::ClearList() {
    for (const eng::Ref<UIQuestItem>& item : _itemList) {
        if (item) {
            eng::Destroy(&item->GameObject());
        }
    }
    for (const eng::Ref<UIPropItem>& cell : _chapterList) {
        if (cell) {
            eng::Destroy(&cell->GameObject());
        }
    }
    for (const eng::Ref<eng::Image>& banner : _bannerList) {
        if (banner) {
            eng::Destroy(&banner->GameObject());
        }
    }
    _itemList.clear();
    _chapterList.clear();
    _bannerList.clear();
}

// Counts from the managers' lists and not from the rows on screen, so the tab that is not open
// gets its number too.
void UIQuestDialog::CheckTabDot() {
    QuestMgr* quests = QuestMgr::Instance();
    int32_t chapterDots = 0;
    if (const std::shared_ptr<TaskGroupList> chapter = quests->GetChapterList()) {
        chapterDots = CountCompleted(chapter.get());
        const JCQuestChapterData* row = quests->GetChapterConfig();
        // The chapter reward counts as one more thing to collect, under the same test CheckTab
        // uses. In a chapter of 3 with one quest completed and two claimed, the dot shows 1 + 1 =
        // 2; if one of them were still running it would show 1.
        if (!AnyRunning(*chapter) && row && chapter->size() >= row->quest.size()) {
            ++chapterDots;
        }
    }
    TaskMgr* tasks = TaskMgr::Instance();
    const int32_t mainDots =
        CountCompleted(tasks->GetTaskListGroupData(static_cast<int32_t>(EGroupIDType::MainQuest))) +
        CountCompleted(tasks->GetTaskListGroupData(static_cast<int32_t>(EGroupIDType::SideQuest)));
    if (_goChapterDot) {
        _goChapterDot->SetRedDotInfo(chapterDots);
    }
    if (_goMainDot) {
        _goMainDot->SetRedDotInfo(mainDots);
    }
}

// Sends the request and leaves the page as it is; the redraw follows in OnChapterRewardsSuccess.
void UIQuestDialog::OnClickChapterReward() {
    QuestMgr::Instance()->ReqChapterRewards();
    PlatformBridge::Instance()->SetFinishChapter();
}

// The page is rebuilt first, so it is already up to date beneath the card that opens next.
void UIQuestDialog::OnChapterRewardsSuccess() {
    UpdateScrollView();
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI<UIQuestNextChapter>(nullptr, false);
    }
    // When no chapter list is left, the tab has to be chosen again: CheckTab then hides the
    // chapter button and opens the main page, provided the main quests are open.
    if (!QuestMgr::Instance()->GetChapterList()) {
        CheckTab();
    }
}

}  // namespace wendle
