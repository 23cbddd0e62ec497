// The labour-day bomb lottery page: its layout fields, its map, its draws and their reply, the bombs and milestones.
#include "activities/ui/events/labour_day/UILaborDayBomb.h"

#include <algorithm>
#include <string>

#include "activities/LotteryData.h"
#include "activities/LotteryMgr.h"
#include "activities/ui/events/common/MilestoneFill.h"
#include "activities/ui/seven/UISevenPointItem.h"
#include "app/ports/BagMgrPort.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/messages/ActivityMessages.gen.h"
#include "player/items/PropMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UILaborDayBomb;
using widget_show::SetText;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UILaborDayBomb",
                      {MemberComponentRef<eng::Button, &T::_btnOneA>("_btnOneA", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtOneA>("_txtOneA", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnTenA>("_btnTenA", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtTenA>("_txtTenA", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnResA>("_btnResA", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtResCountA>("_txtResCountA", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnOneB>("_btnOneB", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtOneB>("_txtOneB", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnTenB>("_btnTenB", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtTenB>("_txtTenB", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnResB>("_btnResB", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtResCountB>("_txtResCountB", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgMap>("_imgMap", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnRes>("_btnRes", "Button"),
                       MemberObjectRef<&T::_goPoint>("_goPoint"),
                       MemberComponentRef<UISevenPointItem, &T::_pointItem>("_pointItem", "UISevenPointItem"),
                       MemberComponentRef<eng::Image, &T::_imgProgress>("_imgProgress", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtPoint>("_txtPoint", "Text"),
                       MemberObjectRef<&T::_scrollView>("_scrollView")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

std::vector<eng::Vector3> PlacesOf(const eng::SceneObject* group) {
    std::vector<eng::Vector3> out;
    if (group) {
        for (size_t i = 0; i < group->ChildCount(); ++i) {
            out.push_back(group->GetChild(i)->transform().LocalPosition());
        }
    }
    return out;
}

int32_t ConfigId(const TaskGroupPtr& group) {
    const TaskItemPtr task = group ? group->CurShowTask() : nullptr;
    if (!task) {
        return 0;
    }
    return task->CfgData() ? task->CfgData()->id : task->id;
}

/// The milestone task list sorted in place by the config id of each group's current task; null when none.
TaskGroupList* SortedGroups() {
    TaskGroupList* list = TaskMgr::Instance()->GetTaskListGroupData(UILaborDayBomb::kTasks);
    if (list) {
        std::stable_sort(list->begin(), list->end(),
                         [](const TaskGroupPtr& a, const TaskGroupPtr& b) { return ConfigId(a) < ConfigId(b); });
    }
    return list;
}

std::vector<MilestoneStep> Steps(const TaskGroupList& list) {
    std::vector<MilestoneStep> steps;
    for (const TaskGroupPtr& group : list) {
        const TaskItemPtr task = group ? group->CurShowTask() : nullptr;
        MilestoneStep s;
        if (task) {
            s.progress = task->progress;
            s.target = task->CfgData() ? task->CfgData()->progress : 0;
        }
        steps.push_back(s);
    }
    return steps;
}

void ShowProgress(eng::Image* bar, eng::Text* text, const TaskGroupList* list) {
    if (!list || list->empty()) {
        // No milestones (the list went away since the page was shown): an empty bar.
        if (bar) {
            bar->SetFillAmount(0);
        }
        return;
    }
    if (bar) {
        bar->SetFillAmount(MilestoneFill::TrackFill(Steps(*list)));
    }
    if (const TaskItemPtr task = list->back() ? list->back()->CurShowTask() : nullptr) {
        SetText(text, std::to_string(task->progress));
    }
}

std::string PriceText(const std::shared_ptr<LotteryData>& config) {
    const JCItemData* cost = config ? config->Cost() : nullptr;
    if (!cost) {
        return {};
    }
    JCItemData copy = *cost;
    return copy.Name() + "x" + std::to_string(copy.number);
}

int64_t Owned(const std::shared_ptr<LotteryData>& config) {
    const JCItemData* cost = config ? config->Cost() : nullptr;
    return cost ? PropMgr::Instance()->GetPropsCountById(cost->id) : 0;
}

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UILaborDayBomb::~UILaborDayBomb() = default;

void UILaborDayBomb::Awake() {
    const std::pair<eng::Button*, void (UILaborDayBomb::*)()> buttons[] = {
        {_btnOneA.get(), &T::OnClickOneA}, {_btnTenA.get(), &T::OnClickTenA}, {_btnOneB.get(), &T::OnClickOneB},
        {_btnTenB.get(), &T::OnClickTenB}, {_btnResA.get(), &T::OnClickResA}, {_btnResB.get(), &T::OnClickResB},
        {_btnRes.get(), &T::OnClickRes}};
    for (const auto& [button, handler] : buttons) {
        if (button) {
            auto h = handler;
            button->onClick.AddListener([this, h] { (this->*h)(); });
        }
    }
    InitConfig();
    InitArr();
}

void UILaborDayBomb::InitConfig() {
    LotteryMgr* lotteries = LotteryMgr::Instance();
    _configOneA = lotteries->GetOnceLotteryData(kOneA);
    _configTenA = lotteries->GetOnceLotteryData(kTenA);
    _configOneB = lotteries->GetOnceLotteryData(kOneB);
    _configTenB = lotteries->GetOnceLotteryData(kTenB);
}

bool UILaborDayBomb::InitArr() {
    if (eng::SceneObject* old = _goBomb.get()) {
        old->SetActive(false);
    }
    eng::SceneObject* map = _imgMap ? &_imgMap->GameObject() : nullptr;
    _goBomb = map ? map->FindChild("goBomb_1") : nullptr;
    if (!_goBomb) {
        eng::Logger::Write(eng::LogType::Error, "goBomb not found");
        return false;
    }
    _goBomb->SetActive(true);
    _goPosA = map->FindChild("goPosA_1");
    _goPosB = map->FindChild("goPosB_1");
    _goPosC = map->FindChild("goPosC_1");
    _goPosD = map->FindChild("goPosD_1");
    _bombArr.clear();
    _basePosArr.clear();
    for (size_t i = 0; i < _goBomb->ChildCount(); ++i) {
        eng::SceneObject* bomb = _goBomb->GetChild(i);
        _bombArr.emplace_back(bomb);
        bomb->SetActive(false);
        _basePosArr.push_back(bomb->transform().LocalPosition());
    }
    _basePosArr2 = PlacesOf(map->FindChild("goBomb_2"));
    _posArrA = PlacesOf(_goPosA.get());
    _posArrB = PlacesOf(_goPosB.get());
    _posArrC = PlacesOf(_goPosC.get());
    _posArrD = PlacesOf(_goPosD.get());
    return true;
}

void UILaborDayBomb::OnShow() {
    CEventManager::RegEventHandler<CEvent::PropDataChange>(
        this, [this](const EventSender&, const CEvent::PropDataChange&) { UpdateRes(); });
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(this, [this](const EventSender&, const CEvent::TaskUpdate&) {
        UpdateUI();
        UpdateRes();
    });
    InitUI();
    InitTask();
    UpdateUI();
    UpdateRes();
}

void UILaborDayBomb::InitUI() {
    SetText(_txtOneA.get(), PriceText(_configOneA));
    SetText(_txtTenA.get(), PriceText(_configTenA));
    SetText(_txtOneB.get(), PriceText(_configOneB));
    SetText(_txtTenB.get(), PriceText(_configTenB));
    const std::pair<eng::Button*, const std::shared_ptr<LotteryData>*> prices[] = {{_btnResA.get(), &_configOneA},
                                                                                   {_btnResB.get(), &_configOneB}};
    for (const auto& [button, config] : prices) {
        const JCItemData* cost = *config ? (*config)->Cost() : nullptr;
        if (button && cost) {
            ImageRefHelperExt::SetSpriteFromReward(button->GameObject().GetComponent<eng::Image>(), *cost, false, 1);
        }
    }
    if (eng::Button* res = _btnRes.get()) {
        JCItemData item;
        item.type = 0;
        item.id = kResItem;
        ImageRefHelperExt::SetSpriteFromReward(res->GameObject().GetComponent<eng::Image>(), item, false, 1);
    }
}

void UILaborDayBomb::UpdateRes() {
    SetText(_txtCount.get(), std::to_string(PropMgr::Instance()->GetPropsCountById(kResItem)));
    SetText(_txtResCountA.get(), std::to_string(Owned(_configOneA)));
    SetText(_txtResCountB.get(), std::to_string(Owned(_configOneB)));
}

void UILaborDayBomb::Clear() {
    for (const eng::Ref<UISevenPointItem>& item : _pointList) {
        if (UISevenPointItem* p = item.get()) {
            eng::Destroy(&p->GameObject());
        }
    }
    _pointList.clear();
}

void UILaborDayBomb::InitTask() {
    Clear();
    TaskGroupList* list = SortedGroups();
    if (!list) {
        eng::Logger::Write(eng::LogType::Error, "TaskGroupData is null");
        return;
    }
    const size_t n = list->size();
    UISevenPointItem* tmpl = _pointItem.get();
    eng::SceneObject* parent = _goPoint.get();
    for (size_t i = 0; i < n && tmpl && parent; ++i) {
        UISevenPointItem* item = eng::Instantiate(*tmpl, &parent->transform());
        if (!item) {
            break;
        }
        item->GameObject().SetActive(true);
        item->SetConfig((*list)[i]);
        _pointList.emplace_back(item);
        eng::Transform& t = item->transform();
        const eng::Vector3 at = t.LocalPosition();
        t.SetLocalPosition({at.x, kTrackHeight / static_cast<float>(n) * static_cast<float>(i + 1), at.z});
    }
    if (eng::SceneObject* view = _scrollView.get()) {
        if (auto* scroll = view->GetComponent<eng::ScrollRect>()) {
            scroll->SetVerticalNormalizedPosition(MilestoneFill::WalkOver(Steps(*list)).value);
        }
    }
    ShowProgress(_imgProgress.get(), _txtPoint.get(), list);
}

void UILaborDayBomb::UpdateUI() {
    TaskGroupList* list = SortedGroups();
    if (list) {
        for (size_t i = 0; i < list->size() && i < _pointList.size(); ++i) {
            if (UISevenPointItem* item = _pointList[i].get()) {
                item->SetConfig((*list)[i]);
            }
        }
    }
    ShowProgress(_imgProgress.get(), _txtPoint.get(), list);
}

void UILaborDayBomb::Draw(int32_t index) {
    _clickingIndex = index;
    const std::shared_ptr<LotteryData>* configs[] = {&_configOneA, &_configTenA, &_configOneB, &_configTenB};
    OnClickLottery(*configs[index]);
}

void UILaborDayBomb::OnClickLottery(const std::shared_ptr<LotteryData>& config) {
    if (!config) {
        return;
    }
    if (!BagMgrPort::Current()->CheckResEnough(config->Cost())) {
        UIPopupTips::ShowLocalized("error_tips_1037");
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    LotteryMgr::Instance()->ReqLottery(
        config->LotteryId(),
        [this, alive](const std::shared_ptr<CSTcpMsg>& msg) {
            if (!alive.expired()) {
                OnLotteryCallback(msg);
            }
        },
        1);
}

void UILaborDayBomb::OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    const auto rsp = msg->RspAs<MsgRspLottery>();
    if (!rsp || !rsp->data || rsp->data->rewards.empty()) {
        return;
    }
    PlayAnimation();
    UIPopupTips::ShowRewardText(&rsp->data->rewards, 0);
    UpdateUI();
}

void UILaborDayBomb::PlayAnimation() {
    if (_burst.Count() >= 1) {
        return;
    }
    struct Run {
        const std::vector<eng::Vector3>* starts;
        const std::vector<eng::Vector3>* targets;
        BombBurst::Flight flight;
    };
    const Run runs[] = {{&_basePosArr, &_posArrD, {1.25f, 100, 0}},
                        {&_basePosArr, &_posArrB, {1.0f, 100, 0.05f}},
                        {&_basePosArr2, &_posArrC, {1.25f, 100, 0}},
                        {&_basePosArr2, &_posArrA, {0.55f, 15, 0.05f}}};
    const Run& run = runs[std::clamp(_clickingIndex, 0, 3)];
    size_t count = run.targets->size();
    if (count > _bombArr.size()) {
        // A map with fewer bombs than target points throws what it has.
        if (!_shortLogged) {
            eng::Logger::Write(eng::LogType::Error, "labour-day bomb: " + std::to_string(count) +
                                                        " target points for " + std::to_string(_bombArr.size()) +
                                                        " bombs; only as many as there are bombs fly");
            _shortLogged = true;
        }
        count = _bombArr.size();
    }
    for (size_t i = 0; i < count; ++i) {
        eng::SceneObject* bomb = _bombArr[i].get();
        if (!bomb) {
            continue;
        }
        // A missing start point uses the group's first one (or where the bomb stands).
        const std::vector<eng::Vector3>& starts = *run.starts;
        if (!starts.empty()) {
            bomb->transform().SetLocalPosition(i < starts.size() ? starts[i] : starts.front());
        }
        _burst.Throw(*bomb, (*run.targets)[i], run.flight, i, this, Life());
    }
}

void UILaborDayBomb::OnClickResA() {
    if (const JCItemData* cost = _configOneA ? _configOneA->Cost() : nullptr) {
        ShowPop(_btnResA.get(), *cost);
    }
}

void UILaborDayBomb::OnClickResB() {
    if (const JCItemData* cost = _configOneB ? _configOneB->Cost() : nullptr) {
        ShowPop(_btnResB.get(), *cost);
    }
}

void UILaborDayBomb::OnClickRes() {
    // As written: the kind carries the item number and the id is 0, so the texts are the kind's.
    JCItemData item;
    item.type = kResItem;
    item.id = 0;
    ShowPop(_btnRes.get(), item);
}

void UILaborDayBomb::ShowPop(const eng::Button* button, const JCItemData& item) {
    const eng::Vector3 at = button ? button->transform().position() : eng::Vector3{};
    if (const std::shared_ptr<CItemData> data = CItemData::Create(item)) {
        UIPopItem::Show(at, data->Name() + "\n" + data->Des());
    }
}

}  // namespace wendle
