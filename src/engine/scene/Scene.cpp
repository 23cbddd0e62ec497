// The scene of an engine.
#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/HookFailureScope.h"
#include "engine/scene/Transform.h"

namespace eng {

namespace {

// Logs the exception a hook is failing with (called from within its handler), unless an open failure scope over
// the component's object takes it.
[[gnu::cold, gnu::noinline]] void ReportFailure(const Component& c, const char* hook) {
    try {
        throw;
    } catch (const std::exception& e) {
        if (!HookFailureScope::Offer(c, hook, e.what())) {
            Logger::Write(LogType::Exception,
                          std::string(hook) + " of a component on '" + c.name() + "' failed: " + e.what());
        }
    } catch (...) {
        if (!HookFailureScope::Offer(c, hook, {})) {
            Logger::Write(LogType::Exception, std::string(hook) + " of a component on '" + c.name() + "' failed");
        }
    }
}

// A failing callback of one component is logged and never skips the other components of
// the frame, nor escapes the frame loop. Inlined into its walk: the guard costs nothing until a
// hook throws, while a call of its own would cost a frame for every hook run (a marker shown
// and hidden each frame runs two).
template <class F>
[[gnu::always_inline]] inline void Guarded(const Component& c, const char* hook, F&& call) {
    try {
        call();
    } catch (...) {
        ReportFailure(c, hook);
    }
}

// Most objects have a few components: the snapshot a walk over them takes sits on the stack
// then, and only larger ones share the scene's walk stack.
constexpr size_t kLocalWalk = 8;

// Calls `visit` on each of `components` as they stood when the walk began: a hook may add
// components (woken by their own attach) or destroy some (freed only at the end of the frame, so
// their pointers stay readable and test dead). A larger list works on its own stretch of `walk`;
// nested walks push above it and cut back to where they began, so indexes into the stretch stay
// valid while callbacks run.
template <class F>
[[gnu::always_inline]] inline void VisitSnapshot(const std::vector<std::unique_ptr<Component>>& components,
                                                 std::vector<Component*>& walk, F&& visit) {
    const size_t count = components.size();
    if (count <= 2) {
        // A transform and one more (a marker's picture): the two are taken by name, as the copy
        // loop below costs more than these walks themselves.
        Component* const first = count > 0 ? components[0].get() : nullptr;
        Component* const second = count > 1 ? components[1].get() : nullptr;
        if (count > 0) {
            visit(*first);
        }
        if (count > 1) {
            visit(*second);
        }
        return;
    }
    if (count <= kLocalWalk) {
        Component* snapshot[kLocalWalk];
        for (size_t i = 0; i < count; ++i) {
            snapshot[i] = components[i].get();
        }
        for (size_t i = 0; i < count; ++i) {
            visit(*snapshot[i]);
        }
        return;
    }
    const size_t base = walk.size();
    for (const auto& c : components) {
        walk.push_back(c.get());
    }
    const size_t end = walk.size();
    for (size_t i = base; i < end; ++i) {
        visit(*walk[i]);
    }
    walk.resize(base);
}

// The update passes visit components scattered over the heap, each one's flags and hook a miss
// the call has to wait for: the pass asks for the one two places ahead while it runs this one,
// its base and the two lines after it, where a class declares what its hook reads first. A hint
// only: a slot emptied meanwhile, or a component gone by then, costs nothing.
template <class List>
void PrefetchAhead(const List& list, size_t i, size_t end) {
    if (i + 2 < end) {
        if (const Component* ahead = list[i + 2].c) {
            const char* at = reinterpret_cast<const char*>(ahead);
            __builtin_prefetch(at);
            __builtin_prefetch(at + 64);
            __builtin_prefetch(at + 128);
        }
    }
}

}  // namespace

Scene::Scene(Engine& engine) : engine_(engine), routines_(engine.Get<RoutineRunner>()) {
    hooks_[0] = engine_.Loop().Add(Phase::Update, [this] { RunUpdate(); });
    hooks_[1] = engine_.Loop().Add(Phase::LateUpdate, [this] { RunLateUpdate(); });
    hooks_[2] = engine_.Loop().Add(Phase::DeferredDestroy, [this] { RunDeferredDestroy(); });
    engine_.OnQuit([this] { BroadcastApplicationQuit(); });
}

Scene::~Scene() {
    tearingDown_ = true;
    for (auto& hook : hooks_) {
        hook.Reset();
    }
    // No pass walks the update lists any more: they go now, so the teardown below never compacts them per root.
    updateList_.clear();
    startPending_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    startedNow_.clear();
    // Every object is destroyed with its hooks, so singletons and subscribers let go.
    while (!roots_.empty()) {
        DestroyImmediate(roots_.back().get());
    }
    while (!templates_.empty()) {
        DestroyImmediate(templates_.back().get());
    }
    FreeBuried();
}

Scene* Scene::Current() {
    Engine* e = Engine::Current();
    return e ? &e->Get<Scene>() : nullptr;
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    if (parent && !parent->IsAlive()) {
        parent = nullptr;
    }
    std::unique_ptr<SceneObject> obj(new SceneObject(*this, std::move(name)));
    SceneObject* raw = obj.get();
    raw->parent_ = parent;
    raw->template_ = parent && parent->template_;
    raw->RefreshActiveChain();
    raw->InstallTransform(std::make_unique<Transform>());
    (parent ? parent->children_ : roots_).push_back(std::move(obj));
    if (parent) {
        parent->NotifyChildrenChanged();
    }
    return raw;
}

SceneObject* Scene::CreateTemplate(std::string name) {
    std::unique_ptr<SceneObject> obj(new SceneObject(*this, std::move(name)));
    SceneObject* raw = obj.get();
    raw->template_ = true;
    raw->RefreshActiveChain();
    raw->InstallTransform(std::make_unique<Transform>());
    templates_.push_back(std::move(obj));
    return raw;
}

namespace {

bool MatchesUp(const SceneObject* obj, const std::vector<std::string_view>& segs, bool anchored) {
    // segs[last] already matched obj; walk the remaining segments up the parent chain.
    const SceneObject* cur = obj;
    for (size_t i = segs.size() - 1; i-- > 0;) {
        cur = cur->parent();
        if (!cur || cur->name() != segs[i]) {
            return false;
        }
    }
    return !anchored || cur->parent() == nullptr;
}

SceneObject* FindIn(SceneObject* obj, const std::vector<std::string_view>& segs, bool anchored) {
    if (!obj->IsAlive() || !obj->ActiveSelf()) {
        return nullptr;
    }
    if (obj->name() == segs.back() && MatchesUp(obj, segs, anchored)) {
        return obj;
    }
    for (size_t i = 0; i < obj->ChildCount(); ++i) {
        if (SceneObject* found = FindIn(obj->GetChild(i), segs, anchored)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

SceneObject* Scene::Find(std::string_view nameOrPath) const {
    bool anchored = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (anchored) {
        nameOrPath.remove_prefix(1);
    }
    std::vector<std::string_view> segs;
    for (size_t start = 0; start <= nameOrPath.size();) {
        size_t slash = nameOrPath.find('/', start);
        if (slash == std::string_view::npos) {
            slash = nameOrPath.size();
        }
        segs.push_back(nameOrPath.substr(start, slash - start));
        start = slash + 1;
    }
    for (const auto& root : roots_) {
        if (SceneObject* found = FindIn(root.get(), segs, anchored)) {
            return found;
        }
    }
    return nullptr;
}

void Scene::LoadScene(std::string name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        std::vector<SceneObject*> doomed;
        for (const auto& root : roots_) {
            if (!root->keepOnLoad_ && root->IsAlive()) {
                doomed.push_back(root.get());
            }
        }
        for (SceneObject* obj : doomed) {
            DestroyImmediate(obj);
        }
    }
    name_ = std::move(name);
    // A listener may add or remove listeners (also itself) while it is told: the ones present
    // now are told unless removed before their turn.
    std::vector<LoadedListener> told = loadedListeners_;
    for (const LoadedListener& l : told) {
        if (!Subscribed(l.id)) {
            continue;
        }
        try {
            (*l.hook)(*this, mode);
        } catch (const std::exception& e) {
            Logger::Write(LogType::Exception, std::string("a scene-loaded listener failed: ") + e.what());
        } catch (...) {
            Logger::Write(LogType::Exception, "a scene-loaded listener failed");
        }
    }
}

Subscription Scene::AddSceneLoaded(LoadedHook hook) {
    if (!hook) {
        return {};
    }
    const uint64_t id = nextListenerId_++;
    loadedListeners_.push_back({id, std::make_shared<LoadedHook>(std::move(hook))});
    return Subscription(link_, id);
}

void Scene::Unsubscribe(uint64_t id) {
    std::erase_if(loadedListeners_, [id](const LoadedListener& l) { return l.id == id; });
}

bool Scene::Subscribed(uint64_t id) const {
    return std::any_of(loadedListeners_.begin(), loadedListeners_.end(),
                       [id](const LoadedListener& l) { return l.id == id; });
}

void Scene::Register(Component* c) {
    if (tearingDown_) {
        return;  // a component made by a teardown hook never runs
    }
    updateList_.push_back(c);
    startPending_.push_back({c, ++registrations_});  // the update lists take it when it starts
}

// Newly started components are mostly the newest, so the walk from the back usually stops at once.
void Scene::MergeListed(std::vector<Listed>& list, const std::vector<Listed>& add) {
    size_t i = list.size();
    size_t j = add.size();
    list.resize(i + j);
    size_t k = list.size();
    while (j > 0) {
        if (i > 0 && list[i - 1].seq > add[j - 1].seq) {
            list[--k] = list[--i];
        } else {
            list[--k] = add[--j];
        }
    }
}

void Scene::Unlist(Component* c) {
    // Its slots stay where they are: it has ended, and every pass skips an ended component (neither alive nor
    // active and enabled). `CloseListGaps` drops them before `FreeBuried` frees it. A search of the lists here
    // made n destroyed rows cost n squared.
    (void)c;
    ++upkeepSteps_;
    listGaps_ = true;
}

void Scene::CloseListGaps() {
    if (!listGaps_) {
        return;
    }
    listGaps_ = false;
    upkeepSteps_ += updateList_.size() + startPending_.size() + updaters_.size() + lateUpdaters_.size();
    std::erase_if(updateList_, [](const Component* c) { return !c->IsAlive(); });
    auto gone = [](const Listed& e) { return !e.c || !e.c->IsAlive(); };
    std::erase_if(startPending_, gone);
    std::erase_if(updaters_, gone);
    std::erase_if(lateUpdaters_, gone);
}

void Scene::CallEnable(Component& c) {
    if (c.onEnableCalled_) {
        return;
    }
    c.onEnableCalled_ = true;
    if (&c == c.object_->transform_) {
        return;  // a transform has no enable hooks, and is on no list: it never starts
    }
    if (!c.started_) {
        startDue_ = true;
    }
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void Scene::CallDisable(Component& c) {
    if (!c.onEnableCalled_) {
        return;
    }
    c.onEnableCalled_ = false;
    if (&c != c.object_->transform_) {  // a transform has no enable hooks
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Scene::AwakeAndEnable(Component& c) {
    if (!c.IsAlive()) {
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    if (c.IsActiveAndEnabled()) {  // alive, enabled and its object active in the hierarchy
        CallEnable(c);
    }
}

// Flattened: the hooks' checks around each component cost more as calls than as code.
[[gnu::flatten]] void Scene::Activate(SceneObject& obj) {
    if (!obj.active_ || !obj.IsAlive()) {
        return;
    }
    VisitSnapshot(obj.components_, componentWalk_, [this](Component& c) { AwakeAndEnable(c); });
    // The children as they are once the components' hooks ran (a hook may have added some).
    if (!obj.children_.empty()) {
        ActivateChildren(obj);
    }
}

[[gnu::noinline]] void Scene::ActivateChildren(SceneObject& obj) {
    const size_t kidBase = objectWalk_.size();
    for (auto& k : obj.children_) {
        objectWalk_.push_back(k.get());
    }
    const size_t kidEnd = objectWalk_.size();
    for (size_t i = kidBase; i < kidEnd; ++i) {
        Activate(*objectWalk_[i]);
    }
    objectWalk_.resize(kidBase);
}

void Scene::DisableAndStop(Component& c) {
    if (c.IsAlive()) {
        CallDisable(c);
        routines_.StopAll(&c);  // an inactive object runs no routines
    }
}

[[gnu::flatten]] void Scene::Deactivate(SceneObject& obj) {
    if (!obj.IsAlive()) {
        return;
    }
    VisitSnapshot(obj.components_, componentWalk_, [this](Component& c) { DisableAndStop(c); });
    if (!obj.children_.empty()) {
        DeactivateChildren(obj);
    }
}

[[gnu::noinline]] void Scene::DeactivateChildren(SceneObject& obj) {
    const size_t kidBase = objectWalk_.size();
    for (auto& k : obj.children_) {
        if (k->active_) {
            objectWalk_.push_back(k.get());
        }
    }
    const size_t kidEnd = objectWalk_.size();
    for (size_t i = kidBase; i < kidEnd; ++i) {
        Deactivate(*objectWalk_[i]);
    }
    objectWalk_.resize(kidBase);
}

void Scene::RunUpdate() {
    // Components registered from here on (by a start or an update) run from the next frame.
    // Start runs for every component due to start before any Update of this frame; the pass
    // is skipped when no component waiting to start was enabled since the last one.
    if (startDue_) {
        startDue_ = false;  // an enabling from here on is seen by the next frame's pass
        const size_t starting = startPending_.size();
        startedNow_.clear();
        for (size_t i = 0; i < starting; ++i) {
            const Listed e = startPending_[i];
            Component* c = e.c;
            if (c && !c->started_ && c->awoken_ && c->IsActiveAndEnabled()) {
                c->started_ = true;
                startedNow_.push_back(e);
                Guarded(*c, "Start", [&] { c->Start(); });
            }
        }
        // A started or destroyed component never starts again; the order of the rest is kept.
        std::erase_if(startPending_, [](const Listed& e) { return !e.c || e.c->started_ || !e.c->IsAlive(); });
        // The started ones join the update lists at their places, in time for this frame's updates.
        std::erase_if(startedNow_, [](const Listed& e) { return !e.c->IsAlive(); });
        MergeListed(updaters_, startedNow_);
        MergeListed(lateUpdaters_, startedNow_);
        startedNow_.clear();
    }
    const size_t updating = updaters_.size();
    for (size_t i = 0; i < updating; ++i) {
        PrefetchAhead(updaters_, i, updating);
        Component* c = updaters_[i].c;
        if (c && c->started_ && c->IsActiveAndEnabled()) {
            Guarded(*c, "Update", [&] { c->Update(); });
            if (c->updateIdle_ && updaters_[i].c == c) {
                updaters_[i].c = nullptr;
                listGaps_ = true;
            }
        }
    }
    timedCalls_.Run(engine_.GetClock().Time());
}

void Scene::RunLateUpdate() {
    const size_t n = lateUpdaters_.size();
    for (size_t i = 0; i < n; ++i) {
        PrefetchAhead(lateUpdaters_, i, n);
        Component* c = lateUpdaters_[i].c;
        if (c && c->started_ && c->IsActiveAndEnabled()) {
            Guarded(*c, "LateUpdate", [&] { c->LateUpdate(); });
            if (c->lateUpdateIdle_ && lateUpdaters_[i].c == c) {
                lateUpdaters_[i].c = nullptr;
                listGaps_ = true;
            }
        }
    }
}

void Scene::Destroy(SceneObject* obj) {
    if (!obj->pendingDestroy_) {
        obj->pendingDestroy_ = true;
        pendingObjects_.push_back(obj);
    }
}

void Scene::Destroy(Component* c) {
    if (!c->pendingDestroy_) {
        c->pendingDestroy_ = true;
        pendingComponents_.push_back(c);
    }
}

void Scene::RunDeferredDestroy() {
    // Destroys requested while these run are handled in the same pass.
    for (size_t i = 0; i < pendingComponents_.size(); ++i) {
        Component* c = pendingComponents_[i];
        if (c->IsAlive()) {
            DestroyImmediate(c);
        }
    }
    pendingComponents_.clear();
    // The objects end in the order asked, and leave their siblings together once they all have: one after the
    // other, each would shift every sibling after it.
    for (size_t i = 0; i < pendingObjects_.size(); ++i) {
        SceneObject* o = pendingObjects_[i];
        if (o->IsAlive()) {
            EndForDetach(*o);
        }
        if (i + 1 == pendingObjects_.size()) {
            DetachEnded();  // its parents' hooks may ask for more, handled in the same pass
        }
    }
    pendingObjects_.clear();
    CloseListGaps();
    FreeBuried();
}

void Scene::EndForDetach(SceneObject& obj) {
    DisableTree(obj);
    DestroyTree(obj);
    if (SceneObject* parent = obj.parent_) {
        if (!parent->endedChildren_) {
            parent->endedChildren_ = true;
            endedParents_.push_back(parent);
        }
    } else {
        (obj.template_ ? templatesEnded_ : rootsEnded_) = true;
    }
}

void Scene::DetachEnded() {
    // An ended parent goes whole, with the children still under it.
    for (SceneObject* parent : endedParents_) {
        parent->endedChildren_ = false;
        if (parent->IsAlive()) {
            BuryEnded(parent->children_);
        }
    }
    if (std::exchange(rootsEnded_, false)) {
        BuryEnded(roots_);
    }
    if (std::exchange(templatesEnded_, false)) {
        BuryEnded(templates_);
    }
    std::vector<SceneObject*> told = std::move(endedParents_);
    endedParents_.clear();
    for (SceneObject* parent : told) {
        if (parent->IsAlive()) {
            parent->NotifyChildrenChanged();
        }
    }
}

void Scene::BuryEnded(std::vector<std::unique_ptr<SceneObject>>& list) {
    upkeepSteps_ += list.size();
    auto keep = list.begin();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!(*it)->IsAlive()) {
            buriedObjects_.push_back(std::move(*it));
        } else {
            if (keep != it) {
                *keep = std::move(*it);
            }
            ++keep;
        }
    }
    list.erase(keep, list.end());
}

void Scene::FreeBuried() {
    while (!buriedComponents_.empty() || !buriedObjects_.empty()) {
        std::vector<std::unique_ptr<Component>> components = std::move(buriedComponents_);
        std::vector<std::unique_ptr<SceneObject>> objects = std::move(buriedObjects_);
        CloseListGaps();  // the slots of the ended components go before the components do
        buriedComponents_.clear();
        buriedObjects_.clear();
        components.clear();
        objects.clear();
    }
}

void Scene::BuryComponent(Component& c) {
    Unlist(&c);
    auto& list = c.object_->components_;
    for (auto cit = list.begin(); cit != list.end(); ++cit) {
        if (cit->get() == &c) {
            if (!c.willRenderIdle_ && c.object_->willRenderCandidates_ > 0) {
                --c.object_->willRenderCandidates_;
            }
            if (!c.visibleIdle_ && c.object_->visibleCandidates_ > 0) {
                --c.object_->visibleCandidates_;
            }
            if (!c.invisibleIdle_ && c.object_->invisibleCandidates_ > 0) {
                --c.object_->invisibleCandidates_;
            }
            buriedComponents_.push_back(std::move(*cit));
            list.erase(cit);
            break;
        }
    }
}

void Scene::EndComponent(Component& c) {
    routines_.StopAll(&c);
    bool awoken = c.awoken_;
    c.life_->End();  // which also ends its pending timed calls (they test its life)
    c.dead_ = true;
    c.activeAndEnabled_ = false;
    if (awoken) {
        Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
}

void Scene::DestroyImmediate(Component* c) {
    if (!c->IsAlive()) {
        return;
    }
    CallDisable(*c);
    EndComponent(*c);
    BuryComponent(*c);
}

void Scene::DisableTree(SceneObject& obj) {
    for (auto& c : obj.components_) {
        if (c->IsAlive()) {
            CallDisable(*c);
        }
    }
    for (auto& k : obj.children_) {
        if (k->IsAlive()) {  // a child the running deferred pass ended already sits here until its end
            DisableTree(*k);
        }
    }
}

void Scene::DestroyTree(SceneObject& obj) {
    obj.life_->End();
    obj.dead_ = true;
    std::vector<Component*> comps;
    for (auto& c : obj.components_) {
        c->activeAndEnabled_ = false;  // its object is no longer active in the hierarchy
        comps.push_back(c.get());
    }
    for (Component* c : comps) {
        if (!c->IsAlive()) {
            continue;
        }
        EndComponent(*c);
        // The components stay with their object, which is buried whole.
        Unlist(c);
    }
    std::vector<SceneObject*> kids;
    for (auto& k : obj.children_) {
        if (k->IsAlive()) {
            kids.push_back(k.get());
        }
    }
    for (SceneObject* k : kids) {
        DestroyTree(*k);
    }
}

void Scene::DetachAndBury(SceneObject& obj) {
    auto& from = obj.Siblings();
    upkeepSteps_ += from.size();  // the search and the shift after it
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->get() == &obj) {
            buriedObjects_.push_back(std::move(*it));
            from.erase(it);
            return;
        }
    }
}

void Scene::DestroyImmediate(SceneObject* obj) {
    if (!obj->IsAlive()) {
        return;
    }
    // Disable everything first, then destroy, so OnDestroy never sees an enabled sibling.
    DisableTree(*obj);
    DestroyTree(*obj);
    SceneObject* parent = obj->parent_;
    DetachAndBury(*obj);
    if (parent && parent->IsAlive() && !tearingDown_) {
        parent->NotifyChildrenChanged();
    }
    if (tearingDown_) {
        FreeBuried();
    }
}

void Scene::BroadcastApplicationPause(bool paused) {
    size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        if (Component* c = updateList_[i]; c && c->IsAlive() && c->awoken_) {
            Guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
        }
    }
}

void Scene::BroadcastApplicationQuit() {
    size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        if (Component* c = updateList_[i]; c && c->IsAlive() && c->awoken_) {
            Guarded(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
        }
    }
}

void Scene::TellWillRenderObject(SceneObject& obj) {
    // A snapshot on the shared walk stack: a call may add or destroy components (destroyed ones
    // are freed only at the end of the frame, so the pointers stay valid and test dead).
    const size_t base = componentWalk_.size();
    for (auto& c : obj.components_) {
        componentWalk_.push_back(c.get());
    }
    const size_t end = componentWalk_.size();
    for (size_t i = base; i < end; ++i) {
        Component* c = componentWalk_[i];
        if (c->IsAlive() && c->awoken_ && c->enabled_ && !c->willRenderIdle_) {
            Guarded(*c, "OnWillRenderObject", [&] { c->OnWillRenderObject(); });
        }
    }
    componentWalk_.resize(base);
}

void Scene::TellVisibilityChanged(SceneObject& obj, bool visible) {
    // Told to disabled components too (as a message to the object is); on the shared walk stack.
    const size_t base = componentWalk_.size();
    for (auto& c : obj.components_) {
        componentWalk_.push_back(c.get());
    }
    const size_t end = componentWalk_.size();
    for (size_t i = base; i < end; ++i) {
        Component* c = componentWalk_[i];
        if (c->IsAlive() && c->awoken_) {
            if (visible) {
                if (!c->visibleIdle_) {
                    Guarded(*c, "OnBecameVisible", [&] { c->OnBecameVisible(); });
                }
            } else if (!c->invisibleIdle_) {
                Guarded(*c, "OnBecameInvisible", [&] { c->OnBecameInvisible(); });
            }
        }
    }
    componentWalk_.resize(base);
}

}  // namespace eng
