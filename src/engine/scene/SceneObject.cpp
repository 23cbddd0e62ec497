// A named object of the scene tree.
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

namespace eng {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    Scene* s = Scene::Current();
    return s ? s->CreateObject(std::move(name), parent) : nullptr;
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    Scene* s = Scene::Current();
    return s ? s->Find(nameOrPath) : nullptr;
}

bool SceneObject::IsDead(const Component* c) {
    return !c->life_->alive;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!o->active_) {
            return false;
        }
    }
    return life_->alive;
}

void SceneObject::SetActive(bool active) {
    if (active_ == active || !life_->alive) {
        return;
    }
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    active_ = active;
    if (!parentActive) {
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
    for (SceneObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            return false;
        }
    }
    bool wasActive = activeInHierarchy();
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
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) {
        if (nowActive) {
            scene_->Activate(*this);
        } else {
            scene_->Deactivate(*this);
        }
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
            if (c->life_->alive && c->name_ == seg) {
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
    components_.push_back(std::move(c));
    scene_->Register(raw);
    if (activeInHierarchy()) {
        scene_->AwakeAndEnable(*raw);
    }
}

void Destroy(SceneObject* obj) {
    if (obj && obj->IsAlive()) {
        obj->scene().Destroy(obj);
    }
}
void Destroy(Component* component) {
    if (component && component->IsAlive()) {
        component->gameObject().scene().Destroy(component);
    }
}
void DestroyImmediate(SceneObject* obj) {
    if (obj && obj->IsAlive()) {
        obj->scene().DestroyImmediate(obj);
    }
}
void DestroyImmediate(Component* component) {
    if (component && component->IsAlive()) {
        component->gameObject().scene().DestroyImmediate(component);
    }
}

}  // namespace eng
