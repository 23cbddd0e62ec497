// The base of UI components with a one-time set-up, cloning and click binding.
#include "ui/common/widgets/UIBehaviourBase.h"

#include <typeinfo>

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/ClickEventExtension.h"

namespace wendle {

eng::RectTransform* UIBehaviourBase::rectTransform() const { return dynamic_cast<eng::RectTransform*>(&transform()); }

void UIBehaviourBase::Awake() { DoInitIfDont(); }

void UIBehaviourBase::DoInitIfDont() {
    if (initialized) {
        return;
    }
    initialized = true;  // before the set-up, so a set-up that reaches back here runs once
    Initialize();
}

UIBehaviourBase* UIBehaviourBase::Clone() {
    eng::SceneObject* parent = GameObject().parent();
    if (!parent) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(GameObject(), &parent->transform());
    if (!copy) {
        return nullptr;
    }
    copy->SetName(GameObject().name());
    eng::Transform& t = copy->transform();
    t.SetLocalPosition(eng::Vector3{0, 0, 0});
    t.SetLocalRotation(eng::Quaternion::Identity());
    t.SetLocalScale(eng::Vector3{1, 1, 1});
    copy->SetLayer(parent->layer());
    copy->SetActive(true);
    if (!copy->IsAlive()) {
        return nullptr;  // destroyed by something that woke
    }
    // The copy's component of exactly this type: a copy made by the engine carries one.
    UIBehaviourBase* mine = nullptr;
    for (size_t i = 0; i < copy->ComponentCount() && !mine; ++i) {
        eng::Component* c = copy->ComponentAt(i);
        if (c && c->IsAlive() && typeid(*c) == typeid(*this)) {
            mine = static_cast<UIBehaviourBase*>(c);
        }
    }
    if (!mine) {
        // Its copy was lost while the copy woke: a type that layouts know can be added again.
        if (const eng::UiType* type = eng::UiTypeTable::Instance().TypeOf(*this); type && type->add) {
            mine = dynamic_cast<UIBehaviourBase*>(type->add(*copy));
        }
    }
    if (mine && mine->IsAlive()) {
        mine->DoInitIfDont();
        return mine;
    }
    return nullptr;
}

void UIBehaviourBase::AddClickEvent(const ClickHandler& call, bool sound) {
    (void)sound;
    auto* button = GetComponent<eng::Button>();
    if (!button) {
        button = GameObject().AddComponent<eng::Button>();
    }
    ClickEventExtension::AddEvent(button, call);
}

void UIBehaviourBase::RemoveClickEvent(const ClickHandler& call) {
    if (auto* button = GetComponent<eng::Button>()) {
        ClickEventExtension::RemoveEvent(button, call);
    }
}

}  // namespace wendle
