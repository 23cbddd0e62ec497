// A toggle's state mirrored on sprites, colours and objects.
#include "ui/common/widgets/ToggleModifier.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/common/widgets/WidgetCopy.h"

namespace wendle {

// Pushes the followed toggle's state onto lists of images, graphics and scene objects. Awake
// settles which toggle to follow, subscribes to its change event and runs Refresh once, so the
// targets match before the first change; later events go through the same Refresh. OnDestroy ends
// the subscription, and CopyTo hands the set-up to another instance with its object references
// remapped.
void ToggleModifier::Awake() {
    if (!Toggle) {
        Toggle = GetComponent<eng::Toggle>();
    }
    eng::Toggle* t = Toggle.get();
    if (!t) {
        return;  // nothing to follow: idle
    }
    t->onValueChanged.AddListener(eng::Delegate<void(bool)>(this, &ToggleModifier::OnValueChanged));
    // Kept apart from the public Toggle field, which can be pointed elsewhere later: OnDestroy has
    // to unsubscribe from the toggle subscribed to here.
    hooked_ = t;
    Refresh();
}

void ToggleModifier::OnDestroy() {
    if (eng::Toggle* t = hooked_.get()) {
        t->onValueChanged.RemoveListener(eng::Delegate<void(bool)>(this, &ToggleModifier::OnValueChanged));
    }
    hooked_ = nullptr;
}

void ToggleModifier::OnValueChanged(bool on) {
    (void)on;  // the toggle itself is read: a later change may already have happened
    Refresh();
}

void ToggleModifier::Refresh() {
    const eng::Toggle* t = Toggle.get();
    if (!t) {
        return;
    }
    const bool on = t->isOn();
    for (const SpriteChangeInfo& s : Sprites) {
        if (eng::Image* img = s.Img.get()) {
            img->SetSprite(on ? s.On : s.Off);
        }
    }
    for (const ColorChangeInfo& c : Colors) {
        if (eng::Graphic* g = c.Graphic.get()) {
            g->SetColor(on ? c.On : c.Off);
        }
    }
    for (const auto& n : OnNodes) {
        if (eng::SceneObject* o = n.get()) {
            o->SetActive(on);
        }
    }
    // Runs after the OnNodes loop, so an object listed in both ends up with the OffNodes state:
    // inactive while the toggle is on.
    for (const auto& n : OffNodes) {
        if (eng::SceneObject* o = n.get()) {
            o->SetActive(!on);
        }
    }
}

bool ToggleModifier::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* c = dynamic_cast<ToggleModifier*>(&copy);
    if (!c) {
        return false;
    }
    c->Toggle = CopyRef(Toggle, map);
    // Emptied first, since push_back would append to entries the copy already holds.
    c->Sprites.clear();
    for (const SpriteChangeInfo& s : Sprites) {
        c->Sprites.push_back({CopyRef(s.Img, map), s.On, s.Off});
    }
    c->Colors.clear();
    for (const ColorChangeInfo& k : Colors) {
        c->Colors.push_back({CopyRef(k.Graphic, map), k.On, k.Off});
    }
    c->OnNodes = CopyRefs(OnNodes, map);
    c->OffNodes = CopyRefs(OffNodes, map);
    return true;
}

}  // namespace wendle
