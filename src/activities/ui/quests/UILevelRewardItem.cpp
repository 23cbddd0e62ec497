// One level reward row: its layout fields, the level and rewards of its quest, the claim and the state that follows.
#include "activities/ui/quests/UILevelRewardItem.h"

#include <string>
#include <utility>

#include "app/platform/PlatformBridge.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UILevelRewardItem;
using widget_show::SetShown;

// Draws one quest's level, rewards and claim button, and keeps the button in step with the quest's
// state. The list code calls SetIndex, which looks up the config and task group, and then
// UpdateUI, which fills the row and ends in CheckGray. CheckGray alone decides whether a claim is
// possible, and OnClickClaim obeys the flag it leaves. While the row is enabled, a task update
// repeats the lookup and CheckGray but not the drawing of rewards. The field table registered here
// ties the layout's names to the members, so a name must match on both sides.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UILevelRewardItem",
        {MemberComponentRef<eng::Text, &T::_txtNumber>("_txtNumber", "Text"),
         MemberComponentRef<eng::Button, &T::_btnClaim>("_btnClaim", "Button"),
         MemberComponentRef<eng::Text, &T::_txtClaim>("_txtClaim", "Text"), MemberObjectRef<&T::_goLayout>("_goLayout"),
         MemberComponentRef<UIPropItem, &T::_rewardPreview>("_rewardPreview", "UIPropItem")});
}

// The initialiser runs during static initialisation and hands RegisterFields to the type table.
// The constant itself is not read, hence the attribute.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Both states are held as int32_t because CurState is compared as a plain number.
constexpr int32_t kCompleted = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
constexpr int32_t kRewarded = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD);

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UILevelRewardItem::~UILevelRewardItem() = default;

// Paths are built from root, so "UILevelRewardItem" gives "UILevelRewardItem/btnClaim". The row's
// values repeat the paths of the two widgets returned beside it and must change with them.
std::vector<eng::WidgetRow> UILevelRewardItem::Widgets(const std::string& root) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    // The claim button carries the grey the row takes from it; the rewards stand side by side.
    const std::string claim = root + "/btnClaim";
    const std::string rewards = root + "/goLayout";
    eng::WidgetRow row{root, K::Registered, "UILevelRewardItem"};
    row.inactive = true;
    row.values = {{"_btnClaim", V::String(claim)}, {"_goLayout", V::String(rewards)}};
    return {row, {claim, K::Btn, {}, {"GrayGraphics"}}, {rewards, K::Go, {}, {"HorizontalLayoutGroup"}}};
}

void UILevelRewardItem::Awake() {
    SetShown(_rewardPreview.get(), false);
    if (eng::Button* b = _btnClaim.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UILevelRewardItem::OnClickClaim));
        // Looked up once and kept. A button without this component leaves the reference null, and
        // CheckGray then sets only the flag and the label.
        _gray = b->GameObject().GetComponent<GrayGraphics>();
    }
}

void UILevelRewardItem::OnEnable() {
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { OnTaskUpdate(); });
}

void UILevelRewardItem::OnDisable() { CEventManager::UnregEventHandler(this); }

// Unregisters here as well as in OnDisable, since the handler captures this row and must not be
// called after it is gone.
void UILevelRewardItem::OnDestroy() { CEventManager::UnregEventHandler(this); }

// Only looks the quest up; nothing is drawn until UpdateUI is called.
void UILevelRewardItem::SetIndex(int32_t questId) {
    _index = questId;
    InitConfig();
}

void UILevelRewardItem::InitConfig() {
    TaskMgr* tasks = TaskMgr::Instance();
    _configData = tasks->GetTaskConfigData(_index);
    _taskData = tasks->GetTaskDataFromID(_index);
}

// Adds a cell for each award without removing earlier ones, so it is meant to run once per row;
// later state changes go through CheckGray. A quest without a config leaves the row as it was,
// button included.
void UILevelRewardItem::UpdateUI() {
    if (!_configData) {
        return;
    }
    widget_show::SetText(_txtNumber, std::to_string(_configData->progress));
    UIPropItem* tmpl = _rewardPreview.get();
    eng::SceneObject* layout = _goLayout.get();
    if (tmpl && layout) {
        // Each award is taken by value, so Show works on a copy and not on the shared, constant
        // config.
        for (JCItemData award : _configData->awards) {
            UIPropItem* cell = eng::Instantiate(*tmpl, &layout->transform());
            if (!cell) {
                continue;
            }
            cell->Show(award);
            cell->SetDescEnable(true);
            SetShown(cell, true);
            rewards_.emplace_back(cell);
        }
    }
    CheckGray();
}

// The state comes from the group's current task, and a missing group or task counts as not
// started. Completed gives a live button labelled "levaward_award"; rewarded gives a grey one
// labelled "levaward_awarded"; any other state gives a grey one labelled "levaward_award".
void UILevelRewardItem::CheckGray() {
    const TaskItemPtr task = _taskData ? _taskData->CurShowTask() : nullptr;
    const int32_t state = task ? task->CurState() : static_cast<int32_t>(ETaskState::QUEST_STAT_NOT_START);
    _clickEnbled = state == kCompleted;
    widget_show::SetText(_txtClaim, Localization::GetText(state == kRewarded ? "levaward_awarded" : "levaward_award"));
    if (GrayGraphics* gray = _gray.get()) {
        gray->SetGray(!_clickEnbled);
    }
}

void UILevelRewardItem::OnClickClaim() {
    // Clicks are dropped unless the last CheckGray found the task completed, so neither the
    // request nor the platform event goes out early.
    if (!_clickEnbled) {
        return;
    }
    TaskMgr::Instance()->ReqReceiveQuestReward(_index, nullptr, false);
    PlatformBridge::Instance()->SetEvent(
        "getLvGift", std::vector<std::pair<std::string, std::string>>{{"questId", std::to_string(_index)}});
}

void UILevelRewardItem::OnTaskUpdate() {
    // The lookup comes first, so that CheckGray judges the group the manager holds now and not the
    // pointer kept from before.
    InitConfig();
    CheckGray();
}

}  // namespace wendle
