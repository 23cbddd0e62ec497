// A named object of the scene tree.
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace eng {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), instanceId_(NextInstanceId()) {}

void SceneObject::InstallTransform(std::unique_ptr<Transform> t) {
    // The transform has no lifecycle hooks: it is not on the scene's update list.
    t->object_ = this;
    t->awoken_ = true;
    t->willRenderIdle_ = true;  // a transform has no before-draw hook, nor visibility hooks
    t->visibleIdle_ = true;
    t->invisibleIdle_ = true;
    t->RefreshActiveAndEnabled();
    transform_ = t.get();
    components_.insert(components_.begin(), std::move(t));
}

Transform* SceneObject::UseRectTransform() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform_)) {
        return rt;
    }
    auto rt = std::make_unique<RectTransform>();
    rt->object_ = this;
    rt->awoken_ = true;
    rt->willRenderIdle_ = true;
    rt->visibleIdle_ = true;
    rt->invisibleIdle_ = true;
    rt->RefreshActiveAndEnabled();
    rt->CopyLocalFrom(*transform_);
    // The plain transform is buried like a destroyed component, so a pointer to it taken
    // earlier in the frame stays readable until the frame ends.
    transform_->life_->End();
    transform_->dead_ = true;
    transform_->activeAndEnabled_ = false;
    scene_->buriedComponents_.push_back(std::move(components_.front()));
    RectTransform* raw = rt.get();
    components_.front() = std::move(rt);
    transform_ = raw;
    raw->MarkChanged();
    NotifyRectChanged();
    return raw;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() {
    if (parent_) {
        return parent_->children_;
    }
    return template_ ? scene_->templates_ : scene_->roots_;
}

size_t SceneObject::GetSiblingIndex() const {
    const auto& list = const_cast<SceneObject*>(this)->Siblings();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void SceneObject::SetSiblingIndex(size_t index) {
    auto& list = Siblings();
    const size_t from = GetSiblingIndex();
    if (list.empty() || list[from].get() != this) {
        return;
    }
    index = std::min(index, list.size() - 1);
    if (index == from) {
        return;
    }
    std::unique_ptr<SceneObject> self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    if (parent_) {
        parent_->NotifyChildrenChanged();
    }
}

void SceneObject::NotifyRectChanged() {
    if (!life_->IsAlive()) {
        return;
    }
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->life_->IsAlive() && c->awoken_) {
            c->OnRectTransformDimensionsChange();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->NotifyRectChanged();
    }
}

void SceneObject::NotifyChildrenChanged() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->life_->IsAlive() && c->awoken_) {
            c->OnTransformChildrenChanged();
        }
    }
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    Scene* s = Scene::Current();
    return s ? s->CreateObject(std::move(name), parent) : nullptr;
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    Scene* s = Scene::Current();
    return s ? s->Find(nameOrPath) : nullptr;
}

// The component's own flag, set with its life token: the token is a separate allocation.
bool SceneObject::IsDead(const Component* c) { return c->dead_; }

void SceneObject::SetMaker(Component* c, Component* (*maker)(SceneObject&)) { c->maker_ = maker; }

void SceneObject::RefreshActiveChain() {
    const bool chain = !template_ && active_ && (!parent_ || parent_->activeChain_);
    if (chain == activeChain_) {
        return;  // the subtree's answers follow from this one, so they hold too
    }
    activeChain_ = chain;
    // Each component's kept answer, from the object's part of it worked out once.
    const bool objectActive = chain && !dead_;
    for (const auto& c : components_) {
        c->activeAndEnabled_ = objectActive && c->enabled_ && !c->dead_;
    }
    for (const auto& child : children_) {
        child->RefreshActiveChain();
    }
}

void SceneObject::SetActive(bool active) {
    if (active_ == active || dead_) {  // dead_ is set with the life token, next to active_
        return;
    }
    bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    active_ = active;
    if (children_.empty()) {
        // RefreshActiveChain without a subtree to follow (a marker shown and hidden each frame
        // is such a leaf): the same answers, without the call.
        const bool chain = !template_ && active_ && (!parent_ || parent_->activeChain_);
        if (chain != activeChain_) {
            activeChain_ = chain;
            const bool objectActive = chain && !dead_;
            for (const auto& c : components_) {
                c->activeAndEnabled_ = objectActive && c->enabled_ && !c->dead_;
            }
        }
    } else {
        RefreshActiveChain();
    }
    if (!parentActive || template_) {
        return;  // nothing below changes state while an ancestor is inactive
    }
    if (active) {
        scene_->Activate(*this);
    } else {
        scene_->Deactivate(*this);
    }
}

bool SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_) {
        return true;
    }
    if (dead_) {
        return false;  // a destroyed object stays where it is until it is freed
    }
    if (template_ || (parent && parent->template_)) {
        // A template is an asset: its tree never mixes with the scene's.
        Logger::Write(LogType::Error, "'" + name_ + "' cannot move " + (template_ ? "out of" : "into") + " a template");
        return false;
    }
    for (SceneObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            return false;
        }
    }
    bool wasActive = ActiveInHierarchy();
    // A rectangle takes only its parent's size, and the rectangles below take only theirs, so a move that keeps
    // this rectangle changes none of them: a section moved to its pool and back tells its subtree nothing.
    const auto* rect = transform_ && transform_->HasKind(Component::kKindRectTransform)
                           ? static_cast<const RectTransform*>(transform_)
                           : nullptr;
    const Rect before = rect ? rect->rect() : Rect{};
    SceneObject* oldParent = parent_;
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    std::unique_ptr<SceneObject> self;
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->get() == this) {
            self = std::move(*it);
            from.erase(it);
            break;
        }
    }
    if (!self) {
        return false;
    }
    parent_ = parent;
    auto& to = parent_ ? parent_->children_ : scene_->roots_;
    to.push_back(std::move(self));
    RefreshActiveChain();
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) {
        if (nowActive) {
            scene_->Activate(*this);
        } else {
            scene_->Deactivate(*this);
        }
    }
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->life_->IsAlive() && c->awoken_) {
            c->OnTransformParentChanged();
        }
    }
    if (oldParent && oldParent->IsAlive()) {
        oldParent->NotifyChildrenChanged();
    }
    if (parent_) {
        parent_->NotifyChildrenChanged();
    }
    if (!rect || !(before == rect->rect())) {
        NotifyRectChanged();  // the parent's rectangle is a new one, and so is this one's
    }
    return true;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (const auto& c : cur->children_) {
            if (c->life_->IsAlive() && c->name_ == seg) {
                next = c.get();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        cur = next;
    }
    return const_cast<SceneObject*>(cur);
}

std::string SceneObject::Path() const {
    std::string path = name_;
    for (const SceneObject* p = parent_; p; p = p->parent_) {
        path = p->name_ + "/" + path;
    }
    return path;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    raw->RefreshActiveAndEnabled();
    components_.push_back(std::move(c));
    if (!raw->willRenderIdle_) {
        ++willRenderCandidates_;
        ++scene_->attachCount_;
    }
    if (!raw->visibleIdle_) {
        ++visibleCandidates_;
    }
    if (!raw->invisibleIdle_) {
        ++invisibleCandidates_;
    }
    if (!template_) {
        scene_->Register(raw);  // a template's components never run
    }
    if (ActiveInHierarchy()) {
        scene_->AwakeAndEnable(*raw);
    }
}

void Destroy(SceneObject* obj) {
    if (obj && obj->IsAlive()) {
        obj->scene().Destroy(obj);
    }
}
namespace {
bool IsTransform(const Component* c) {
    if (dynamic_cast<const Transform*>(c)) {
        Logger::Write(LogType::Error, "a transform goes only with its object: destroy the object instead");
        return true;
    }
    return false;
}
}  // namespace

void Destroy(Component* component) {
    if (component && component->IsAlive() && !IsTransform(component)) {
        component->GameObject().scene().Destroy(component);
    }
}
void DestroyImmediate(SceneObject* obj) {
    if (obj && obj->IsAlive()) {
        obj->scene().DestroyImmediate(obj);
    }
}
void DestroyImmediate(Component* component) {
    if (component && component->IsAlive() && !IsTransform(component)) {
        component->GameObject().scene().DestroyImmediate(component);
    }
}

}  // namespace eng
