// How each tutorial check waits for its condition.
#include <memory>
#include <vector>

#include "app/ports/BattleWorldPort.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRecordReader.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideChecks.gen.h"
#include "guide/tutorial/GuideUnitCache.h"

namespace wendle {
namespace {

/// The unit is alive on the side the side table records for it (the defending side when it has none).
bool Alive(int64_t id) { return BattleWorldPort::Current()->IsAlive(id, GuideUnitCache::GetAttacker(id)); }

/// Adds `handler` to the button of every listed object that carries one and remembers those objects; whether any
/// had one. A missing or destroyed object is passed over.
bool HookButtons(const std::vector<eng::Ref<eng::SceneObject>>& objs, std::vector<eng::Ref<eng::SceneObject>>& hooks,
                 const eng::Delegate<void()>& handler) {
    bool found = false;
    for (const eng::Ref<eng::SceneObject>& obj : objs) {
        eng::Button* button = obj ? obj->GetComponent<eng::Button>() : nullptr;
        if (!button) {
            continue;
        }
        button->onClick.AddListener(handler);
        hooks.push_back(obj);
        found = true;
    }
    return found;
}

/// Takes the check's handler off every button it was added to that still exists, so a button that outlives the
/// check never calls into it.
void UnhookButtons(std::vector<eng::Ref<eng::SceneObject>>& hooks, const eng::Delegate<void()>& handler) {
    for (const eng::Ref<eng::SceneObject>& obj : hooks) {
        if (eng::Button* button = obj ? obj->GetComponent<eng::Button>() : nullptr) {
            button->onClick.RemoveListener(handler);
        }
    }
    hooks.clear();
}

/// The buttons' objects of a stored click check: the references of its "UiObjs" list, without those that name
/// nothing.
void RestoreUiObjs(const eng::LayoutValue& v, eng::LayoutRecordReader& reader,
                   std::vector<eng::Ref<eng::SceneObject>>& out) {
    const eng::LayoutValue* list = v.Find("UiObjs");
    if (!list || !list->IsList()) {
        return;
    }
    out.clear();
    for (const eng::LayoutValue& item : list->items) {
        if (eng::SceneObject* obj = reader.Object(item)) {
            out.emplace_back(obj);
        }
    }
}

}  // namespace

ClickUIGameObject::~ClickUIGameObject() {
    UnhookButtons(clickHooks_, eng::Delegate<void()>(this, &ClickUIGameObject::OnClick));
}

void ClickUIGameObject::OnClick() { _bClicked = true; }

void ClickUIGameObject::RestoreLayoutRefs(const eng::LayoutValue& v, eng::LayoutRecordReader& reader) {
    RestoreUiObjs(v, reader, UiObjs);
}

void ClickUIDelay::RestoreLayoutRefs(const eng::LayoutValue& v, eng::LayoutRecordReader& reader) {
    RestoreUiObjs(v, reader, UiObjs);
}

eng::Routine ClickUIGameObject::OnInstall() {
    const bool found = HookButtons(UiObjs, clickHooks_, eng::Delegate<void()>(this, &ClickUIGameObject::OnClick));
    for (;;) {
        if (found && _bClicked) {
            _isFinish = true;
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

ClickUIDelay::~ClickUIDelay() { UnhookButtons(clickHooks_, eng::Delegate<void()>(this, &ClickUIDelay::OnClick)); }

void ClickUIDelay::OnClick() { _bClicked = true; }

eng::Routine ClickUIDelay::OnInstall() {
    const bool found = HookButtons(UiObjs, clickHooks_, eng::Delegate<void()>(this, &ClickUIDelay::OnClick));
    const double start = eng::Time::RealtimeSinceStartup();
    for (;;) {
        if ((found && _bClicked) || AutoTime <= eng::Time::RealtimeSinceStartup() - start) {
            _isFinish = true;
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

eng::Routine CBuildingDestory::OnInstall() {
    while (Alive(BuildingId)) {
        co_await eng::NextFrame{};
    }
    _isFinish = true;
}

eng::Routine CUnitDead::OnInstall() {
    for (;;) {
        bool anyAlive = false;
        for (const int64_t id : UnitIds) {
            if (Alive(id)) {
                anyAlive = true;
                break;
            }
        }
        if (!anyAlive) {
            _isFinish = true;
            co_return;
        }
        co_await eng::NextFrame{};
        co_await eng::NextFrame{};
    }
}

eng::Routine CBattleEnd::OnInstall() {
    CEventManager::RegEventHandler<CEvent::BattleEvt::GuideBattleEnd>(
        this, [this](const EventSender&, const CEvent::BattleEvt::GuideBattleEnd&) { _bEnd = true; });
    while (!_bEnd) {
        co_await eng::NextFrame{};
    }
    CEventManager::UnregEventHandler(this);
    _isFinish = true;
}

eng::Routine CWaitTime::OnInstall() {
    const double start = eng::Time::RealtimeSinceStartup();
    while (eng::Time::RealtimeSinceStartup() - start < WaitTime) {
        co_await eng::NextFrame{};
    }
    _isFinish = true;
}

}  // namespace wendle
