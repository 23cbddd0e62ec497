// The reward fly-to-counter overlay: its process-wide queue, the icon pools, the counter places and the launches.
#include "base/dialogs/UIMainPropMoveAnimation.h"

#include <algorithm>
#include <any>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include "app/Global.h"
#include "config/items/CItemData.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "player/PlayerPorts.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/ItemIcon.h"

namespace wendle {
namespace {

/// The statics the callers share, living past the dialog.
struct PropMoveState {
    // Queues reward icons in process-wide state and launches them one after another toward their
    // counters. Show trims the list and gives it to the live dialog, or opens one that receives it
    // through its context in OnUIEnable. ShowContent then readies an icon for each entry and
    // starts StartMove, which pops entries, hands them to RunMove and waits the gap between them.
    // Finished icons return to a pool per kind, from which GetShowObj serves later entries. Awake
    // must have found the counter places and hidden the templates before the first launch.
    eng::Ref<UIMainPropMoveAnimation> instance;            ///< `_instance`
    std::deque<std::shared_ptr<PropMoveData>> moveDatas;   ///< `_moveDatas`: waiting, oldest first
    float gapTime = UIMainPropMoveAnimation::kDefaultGap;  ///< `_gapTime`
    std::function<void()> endCallback;                     ///< `_endCallback`
};

PropMoveState& State() { return eng::Global<PropMoveState>(); }

[[maybe_unused]] const bool kRegistered = [] {
    UIMainPropMoveAnimation::RegisterClass();
    return true;
}();

/// Draws `showData` on the icon of `obj`, whichever kind of icon it is.
void DrawOn(eng::SceneObject& obj, const std::any& showData) {
    // The hero card is tried first and ends the function. The pointer form of any_cast gives null
    // for another type instead of throwing, and it matches the exact stored type, so showData must
    // hold one of the shared pointers named here or the icon keeps its former picture.
    if (auto* card = obj.GetComponent<HeroCardItem>()) {
        if (const auto* model = std::any_cast<std::shared_ptr<HeroCardModel>>(&showData)) {
            card->Show(*model, false);
        }
        card->SetClickEmpty();
        return;
    }
    if (auto* icon = obj.GetComponent<ItemIcon>()) {
        if (const auto* item = std::any_cast<std::shared_ptr<CItemData>>(&showData)) {
            icon->Show(*item);
        } else if (const auto* prop = std::any_cast<std::shared_ptr<PropData>>(&showData)) {
            icon->Show(*prop);
        } else if (const auto* owned = std::any_cast<std::shared_ptr<ItemIconData>>(&showData)) {
            icon->Show(*owned, false);
        }
        icon->SetClickEmpty();
    }
}

}  // namespace

// The two icon templates, each named once: the hero card's and every other kind's.
const BindTable<UIMainPropMoveAnimation>& UIMainPropMoveAnimation::Bindings() {
    static const BindTable<UIMainPropMoveAnimation> table = [] {
        using U = UIMainPropMoveAnimation;
        return BindTable<U>{
            Bind::Part("goHeroEquipItem", &U::_heroItem),
            Bind::Part("goItemIcon", &U::_propItem),
        };
    }();
    return table;
}

void UIMainPropMoveAnimation::RegisterClass() {
    DialogRegistry::RegisterBound<UIMainPropMoveAnimation, CGameUI>(kResKey, true, Bindings());
}

UIMainPropMoveAnimation* UIMainPropMoveAnimation::instance() {
    UIMainPropMoveAnimation* ui = State().instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

size_t UIMainPropMoveAnimation::QueuedCount() { return State().moveDatas.size(); }

float UIMainPropMoveAnimation::GapTime() { return State().gapTime; }

void UIMainPropMoveAnimation::Show(List moveDatas, std::function<void()> endCallback, float gapTime) {
    PropMoveState& s = State();
    s.endCallback = std::move(endCallback);
    s.gapTime = gapTime;
    // A negative limit is held at 0, as its conversion to size_t would otherwise give a huge
    // number and switch the limit off. With a limit of 3, a list of five keeps its first three.
    const int32_t limit = std::max(0, Global::itemPopAnimLimitCount());
    if (moveDatas.size() > static_cast<size_t>(limit)) {
        moveDatas.resize(static_cast<size_t>(limit));
    }
    if (UIMainPropMoveAnimation* ui = instance()) {
        ui->ShowContent(moveDatas);
        return;
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        // The list travels inside a std::any, and OnUIEnable casts it back to exactly List, so
        // both places must change together.
        mgr->OpenUI<UIMainPropMoveAnimation>(std::make_shared<UIContex>(std::any(std::move(moveDatas))), false);
    }
}

void UIMainPropMoveAnimation::Stop() {
    // Cleared even when no icon is waiting: after the last launch the queue is empty and StopAnim
    // returns at once, but StartMove may still be waiting its final gap and would then run the
    // callback.
    State().endCallback = nullptr;
    if (UIMainPropMoveAnimation* ui = instance()) {
        ui->StopAnim();
    }
}

void UIMainPropMoveAnimation::Awake() {
    CGameUI::Awake();
    IntPropEndPos();
    // The templates are only copied: shown, they would stand over the hall screen and take its touches.
    for (eng::Component* tmpl : {static_cast<eng::Component*>(_heroItem), static_cast<eng::Component*>(_propItem)}) {
        if (tmpl) {
            tmpl->GameObject().SetActive(false);
        }
    }
    State().instance = this;
    if (auto* canvas = GameObject().GetComponent<eng::Canvas>()) {
        canvas->SetSortingOrder(kSortingOrder);
    }
    // The flying icons are only a show drawn over every screen: a touch on one goes to the screen below (a close
    // button under a reward on its way to the hall stays pressable), and their icons' buttons take none themselves.
    eng::CanvasGroup* group = GameObject().GetComponent<eng::CanvasGroup>();
    if (!group) {
        group = GameObject().AddComponent<eng::CanvasGroup>();
    }
    group->blocksRaycasts = false;
    group->interactable = false;
}

void UIMainPropMoveAnimation::OnDestroy() {
    CGameUI::OnDestroy();
    PropMoveState& s = State();
    // A dialog that is no longer the current instance leaves the shared queue and callback alone,
    // since they belong to the one that replaced it.
    if (!s.instance || s.instance.get() == this) {
        s.instance = nullptr;
        // The queued icons die with this dialog: left queued, they would dangle, and a later
        // `Show` would append to a queue that is not empty and never start its launches.
        s.moveDatas.clear();
        s.endCallback = nullptr;
    }
    _pool.clear();
}

void UIMainPropMoveAnimation::OnUIEnable() {
    if (uicontext) {
        if (const auto* list = std::any_cast<List>(&uicontext->customContex)) {
            // Works on a copy, so the walk does not depend on the context that holds the list.
            const List items = *list;
            ShowContent(items);
        }
    }
}

void UIMainPropMoveAnimation::OnUIDisable() {
    if (uicontext) {
        uicontext->customContex.reset();
    }
}

void UIMainPropMoveAnimation::IntPropEndPos() {
    // The hall's main screen tells where its counters stand; without it the items keep their own ends.
    const std::shared_ptr<HallMainPort> hall = HallMainPort::Current();
    const std::optional<eng::Vector3> head = hall->PropItemMoveEndPos();
    if (!head) {
        return;
    }
    _defaultEndPos = *head;
    for (const EType kind : {EType::TYPE_R1, EType::TYPE_R2, EType::TYPE_R5, EType::TYPE_CREDIT}) {
        // A kind for which the hall gives no place falls back to the head frame's spot.
        _moveEndPosDic[kind] = hall->ResMoveEndPos(static_cast<int32_t>(kind)).value_or(*head);
    }
    _moveEndPosDic[EType::TYPE_CHANGE_CREDIT] = _moveEndPosDic[EType::TYPE_CREDIT];
}

eng::Vector3 UIMainPropMoveAnimation::GetMoveEndPos(EType type) const {
    const auto it = _moveEndPosDic.find(type);
    // Uses find and not the index operator, which would insert an entry and cannot be used in a
    // const method.
    if (it == _moveEndPosDic.end() || it->second == eng::Vector3(0, 0, 0)) {
        return _defaultEndPos;
    }
    return it->second;
}

void UIMainPropMoveAnimation::ShowContent(const List& list) {
    PropMoveState& s = State();
    List ready;
    for (const std::shared_ptr<PropMoveData>& data : list) {
        if (data) {
            // Null entries are skipped. The icon is made visible at its start place now, while it
            // waits, and not when its launch comes.
            InitMoveData(*data);
            ready.push_back(data);
        }
    }
    // Measured before the insertion. With two entries still waiting, three new ones make a queue
    // of five that the running StartMove drains; starting a second routine would launch from the
    // same queue twice as fast.
    const size_t n = s.moveDatas.size();
    s.moveDatas.insert(s.moveDatas.end(), ready.begin(), ready.end());
    if (n == 0 && !s.moveDatas.empty()) {
        startMove_ = StartRoutine(StartMove());
    }
}

void UIMainPropMoveAnimation::InitMoveData(PropMoveData& data) {
    eng::SceneObject* obj = GetShowObj(data.type);
    data.moveObj = obj;
    // Without a template moveObj stays null, and StartMove later drops the entry without waiting a
    // gap for it.
    if (!obj) {
        return;
    }
    obj->SetActive(true);
    obj->transform().SetPosition(eng::Vector3(data.startPos.x, data.startPos.y, 0));
    // A pooled icon comes back at the scale 0 that its last flight ended with, so it would be
    // invisible without this reset.
    obj->transform().SetLocalScale(eng::Vector3(1, 1, 1));
    DrawOn(*obj, data.showData);
}

eng::SceneObject* UIMainPropMoveAnimation::GetShowObj(EType type) {
    std::vector<eng::Ref<eng::SceneObject>>& idle = _pool[type];
    while (!idle.empty()) {
        eng::Ref<eng::SceneObject> first = idle.front();
        idle.erase(idle.begin());
        // Pooled references can outlive their objects. Dead ones are dropped until a live icon is
        // found, and an empty pool leads to a new copy.
        if (first) {
            return first.get();
        }
    }
    return GetObjWithType(type);
}

eng::SceneObject* UIMainPropMoveAnimation::GetObjWithType(EType type) {
    eng::Component* tmpl = type == EType::TYPE_HERO_CARD ? static_cast<eng::Component*>(_heroItem)
                                                         : static_cast<eng::Component*>(_propItem);
    if (!tmpl) {
        return nullptr;
    }
    // The copy is placed under the dialog's own transform, so it is drawn on this canvas and
    // covered by its touch settings.
    return eng::Instantiate(tmpl->GameObject(), &transform());
}

void UIMainPropMoveAnimation::ToPool(EType type, eng::SceneObject* obj) {
    if (!obj) {
        return;
    }
    obj->SetActive(false);
    _pool[type].push_back(obj);
}

eng::Routine UIMainPropMoveAnimation::StartMove() {
    PropMoveState& s = State();
    while (!s.moveDatas.empty()) {
        std::shared_ptr<PropMoveData> data = s.moveDatas.front();
        // Taken out before the launch, so QueuedCount and StopAnim deal with waiting icons and
        // leave flying ones alone.
        s.moveDatas.pop_front();
        if (data->moveObj) {
            RunMove(*data);
            // Reads the shared gap each time, so a later Show changes the pace of launches still
            // to come. With three icons and 0.05 s, launches fall at about 0, 0.05 and 0.10 s and
            // the callback at about 0.15 s, long before the last icon is done at about 1.30 s.
            co_await eng::WaitSeconds{s.gapTime};
        }
    }
    if (s.endCallback) {
        // Runs a copy, because the callback may itself call Show or Stop, which would replace or
        // clear the stored function while it is executing.
        std::function<void()> callback = s.endCallback;
        callback();
    }
    co_await eng::NextFrame{};
}

void UIMainPropMoveAnimation::RunMove(const PropMoveData& data) {
    eng::SceneObject* obj = data.moveObj.get();
    eng::Transform& t = obj->transform();
    eng::Sequence& seq = eng::TweenManager::Get().NewSequence();
    seq.Append(eng::DOMove(t, GetMoveEndPos(data.type), kMoveSeconds));
    seq.Append(eng::DOScale(t, 0.0f, kScaleSeconds));
    eng::Ref<UIMainPropMoveAnimation> self(this);
    const EType type = data.type;
    eng::Ref<eng::SceneObject> icon(obj);
    seq.OnComplete([self, type, icon] {
        // The tween can outlast the dialog or the icon, so both are captured as references that
        // are tested here. The kind is captured by value, as the entry itself may be gone by then.
        if (self && icon) {
            self->ToPool(type, icon.get());
        }
    });
}

void UIMainPropMoveAnimation::StopAnim() {
    PropMoveState& s = State();
    // An empty queue leaves the routine running to its end, including the callback if one is still
    // set.
    if (s.moveDatas.empty()) {
        return;
    }
    if (startMove_) {
        StopRoutine(startMove_);
        // The handle is reset so that a later call does not stop a routine that has already ended.
        startMove_ = {};
    }
    for (const std::shared_ptr<PropMoveData>& data : s.moveDatas) {
        ToPool(data->type, data->moveObj.get());
    }
    s.moveDatas.clear();
}

}  // namespace wendle
