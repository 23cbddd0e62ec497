// The collection volley and its flying icons.
#include "base/ui/BuildingCollectResUI.h"

#include <algorithm>

#include "base/map/BaseMapBuildData.h"
#include "base/ui/IMapUICtrl.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/schedule/Scheduler.h"

namespace wendle {

// ---- the icon ----

void CollectResUIItem::Reset() {
    _startAni = false;
    // The pending take-off is found by an equal Action built from the same object and method, so
    // no handle is stored. Clearing the flag alone would not do: a task still waiting would set it
    // again later and start a flight nobody asked for.
    if (Scheduler* s = Scheduler::Instance()) {
        s->RemoveTask(Action(this, &CollectResUIItem::StartAnimation));
    }
    SetAlpha(0);
}

// Leaves the icon active but transparent at the anchor. Update returns early until the scheduled
// StartAnimation sets the flag, so the delay shows nothing and does not count towards the flight
// time.
void CollectResUIItem::StartFly(eng::Vector2 anchor, BuildingCollectResUI* root, float delayTime) {
    GameObject().transform().SetPosition(eng::Vector3{anchor.x, anchor.y, 0});
    _elapseTime = 0;
    _anchor = anchor;
    _root = root;
    RandomArguments();
    SetAlpha(0);
    GameObject().SetActive(true);
    _startAni = false;
    if (Scheduler* s = Scheduler::Instance()) {
        // Removing before adding keeps at most one take-off pending for this icon, even when
        // StartFly is called without a Reset before it.
        s->RemoveTask(Action(this, &CollectResUIItem::StartAnimation));
        s->AddSingleTask(Action(this, &CollectResUIItem::StartAnimation), delayTime);
    }
}

void CollectResUIItem::RandomArguments() {
    eng::RandomSource& random = eng::RandomSource::Current();
    // With _v0 = 7 and _a0 = -14 the icon peaks at t = 0.5 s, 7 * 0.5 - 7 * 0.25 = 1.75 units up,
    // and is back at its start height at t = 1 s. At 6 it ends one unit below the anchor, at 8 one
    // unit above.
    _v0 = random.Range(6.0f, 8.0f);
    _a0 = -14;
    _v1 = random.Range(-3.0f, 3.0f);
    // The acceleration takes the sign of the speed, so the icon gains sideways speed and never
    // turns back. With _v1 = 3 it is 3 + 0.75 = 3.75 units out after 1 s; a speed of exactly 0
    // drifts to the positive side.
    _a1 = _v1 >= 0 ? 1.5f : -1.5f;
}

float CollectResUIItem::GetAlpha(float t) {
    if (t < 0.5f) {
        return 1;
    }
    // At t = 0.75 this gives 1 - 0.25 * 2 = 0.5. The clamp covers the last frame, whose time
    // usually overshoots 1 s. The fade does not follow _runTime, so a longer flight would end with
    // an invisible icon.
    return std::clamp(1 - (t - 0.5f) * 2, 0.0f, 1.0f);
}

void CollectResUIItem::SetAlpha(float alpha) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(alpha);
    }
}

void CollectResUIItem::Update() {
    if (!_startAni) {
        return;
    }
    _elapseTime += static_cast<float>(eng::Time::deltaTime());
    const float t = _elapseTime;
    eng::Transform& tr = GameObject().transform();
    tr.SetPosition(eng::Vector3{_anchor.x + GetX(t), _anchor.y + GetY(t), 0});
    // The line above sets a world position with z 0; this step puts the local z back to 0 as well,
    // so the icon stays in its parent's plane even when the parent has another depth.
    const eng::Vector3 local = tr.LocalPosition();
    tr.SetLocalPosition(eng::Vector3{local.x, local.y, 0});
    SetAlpha(GetAlpha(t));
    if (t >= _runTime) {
        OnCompleted();
    }
}

void CollectResUIItem::OnCompleted() {
    // The icon is stopped and hidden before it reports, because the report of the last icon closes
    // the whole widget from inside this call.
    _startAni = false;
    GameObject().SetActive(false);
    if (BuildingCollectResUI* root = _root.get()) {
        root->OnItemComplete();
    }
}

void CollectResUIItem::OnDestroy() {
    // The take-off task calls this icon: it must not outlive it.
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &CollectResUIItem::StartAnimation));
    }
}

// ---- the volley ----

void BuildingCollectResUI::Awake() {
    // The icon templates are only copied, and the label shows during a collection only.
    for (const auto* o : {&_goOil, &_goMetal, &_goUranium, &_goNumber}) {
        if (eng::SceneObject* go = o->get()) {
            go->SetActive(false);
        }
    }
}

void BuildingCollectResUI::Initialize(IMapUICtrl* holder, eng::Transform* parent) {
    ParentAndShow(parent);
    // A null holder is allowed: the widget is then not moved, and the dynamic_cast below yields
    // null, so BuildingId keeps its value.
    if (holder) {
        PlaceAt(holder->VPosition());
    }
    IsUsing = false;
    if (auto* building = dynamic_cast<BaseMapBuildData*>(holder)) {
        BuildingId = building->Id;
    }
}

int32_t BuildingCollectResUI::IconCount(int32_t resNumber) {
    // The sum is done in 64 bits because adding 9 near the int32_t maximum would overflow. 25
    // gives 34 / 10 = 3 icons, 0 is raised to 1, and 200 gives 20, which is cut to 15.
    const int64_t count = (int64_t{resNumber} + 9) / 10;  // ceil(n / 10) for n >= 0
    return static_cast<int32_t>(std::clamp<int64_t>(count, 1, 15));
}

void BuildingCollectResUI::PlayInHost(int32_t kind, int32_t resNumber) {
    using BT = BUILDING_TYPE;
    // A kind other than these two launches no icons but still gets the label below.
    if (kind == static_cast<int32_t>(BT::BUILDING_OIL_FACTORY)) {
        PlayFly(_oilList, resNumber);
    } else if (kind == static_cast<int32_t>(BT::BUILDING_METAL_FACTORY)) {
        PlayFly(_metalList, resNumber);
    }
    eng::SceneObject* number = _goNumber.get();
    if (!number) {
        return;
    }
    const eng::Vector3 at = GameObject().transform().position();
    number->transform().SetPosition(at);
    if (auto* text = number->GetComponent<eng::Text>()) {
        text->SetText("+" + std::to_string(resNumber));
    }
    number->SetActive(true);
    // The tween can finish after the label has been destroyed, so its callback captures a Ref and
    // tests it instead of holding the raw pointer.
    eng::Ref<eng::SceneObject> label = number;
    eng::DOMove(number->transform(), eng::Vector3{at.x, at.y + 1, at.z}, 1)
        .SetEase(eng::Ease::OutQuint)
        .OnComplete([label] {
            if (eng::SceneObject* o = label.get()) {
                o->SetActive(false);
            }
        });
}

void BuildingCollectResUI::PlayInBattle(int32_t iconType, int32_t resNumber) {
    // Type 4 is turned into a concrete type before the switch. The caller's amount is dropped for
    // 200, which IconCount caps at 15 icons.
    if (iconType == 4) {
        iconType = eng::RandomSource::Current().Range(1, 4);
        resNumber = 200;
    }
    switch (iconType) {
        case 3:
            PlayFly(_uranium, resNumber);
            break;
        case 2:
            PlayFly(_oilList, resNumber);
            break;
        case 1:
            PlayFly(_metalList, resNumber);
            break;
        default:
            break;
    }
}

// The list is recognised by its address, not its contents, so callers must pass the member vector
// itself. A copy gets no template, and PlayFly then gives up if it has to create icons.
eng::SceneObject* BuildingCollectResUI::TemplateOf(const std::vector<eng::Ref<eng::SceneObject>>& list) const {
    if (&list == &_oilList) {
        return _goOil.get();
    }
    if (&list == &_metalList) {
        return _goMetal.get();
    }
    return &list == &_uranium ? _goUranium.get() : nullptr;
}

void BuildingCollectResUI::PlayFly(std::vector<eng::Ref<eng::SceneObject>>& list, int32_t resNumber) {
    const int32_t count = IconCount(resNumber);
    // Dead references go first, since the size check below counts every entry as a usable icon.
    std::erase_if(list, [](const eng::Ref<eng::SceneObject>& o) { return !o.IsAlive(); });
    if (list.size() < static_cast<size_t>(count)) {
        eng::SceneObject* templ = TemplateOf(list);
        if (!templ) {
            return;
        }
        // Only the shortfall is cloned: after a volley of 3 icons, one of 10 adds 7. A smaller
        // volley uses the front of the list and leaves the rest idle.
        while (list.size() < static_cast<size_t>(count)) {
            list.emplace_back(eng::Instantiate(*templ, &GameObject().transform()));
        }
    }
    const eng::Vector3 at = GameObject().transform().position();
    for (int32_t i = 0; i < count; ++i) {
        eng::SceneObject* icon = list[static_cast<size_t>(i)].get();
        auto* item = icon ? icon->GetComponent<CollectResUIItem>() : nullptr;
        if (!item) {
            continue;
        }
        item->Reset();
        item->StartFly({at.x, at.y}, this, static_cast<float>(i) * 0.03f);
    }
    // Setting the counters after the loop is sound because StartFly only schedules a take-off;
    // landings are reported from the icons' Update, never from within the loop.
    _showNum = count;
    _completeNum = 0;
    IsUsing = true;
}

void BuildingCollectResUI::OnItemComplete() {
    ++_completeNum;
    if (_completeNum == _showNum) {
        // The volley's state is cleared before closing, so the widget is already idle when CloseUI
        // runs and can be handed out again.
        BuildingId = 0;
        IsUsing = false;
        _showNum = 0;
        _completeNum = 0;
        CloseUI();
    }
}

void BuildingCollectResUI::OnDestroy() {
    MapSceneChildUI::OnDestroy();
    for (auto* list : {&_oilList, &_metalList, &_uranium}) {
        for (const auto& icon : *list) {
            if (eng::SceneObject* o = icon.get()) {
                eng::Destroy(o);
            }
        }
        list->clear();
    }
}

}  // namespace wendle
