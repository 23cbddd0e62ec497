// One tab's two looks.
#include "ui/common/widgets/TabButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UIUtility.h"
#include "ui/common/widgets/WidgetCopy.h"

namespace wendle {
namespace {

// Draws a tab in one of two looks chosen by a single flag. `SetActive` stores a changed flag and
// calls `Refresh`, which goes through the nodes, image, texts and graphics and skips references
// that resolve to null. `Awake` calls it too, so a tab gets its first look without being selected
// or deselected.
void SetAll(const std::vector<eng::Ref<eng::SceneObject>>& nodes, bool on) {
    for (const auto& n : nodes) {
        if (eng::SceneObject* o = n.get()) {
            o->SetActive(on);
        }
    }
}

// Registered by name so a synthesised tab bar can place tabs; its look is set by code.
void RegisterType(eng::UiTypeTable& table) { table.Register<TabButton>("TabButton", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void TabButton::Awake() {
    // A button already on the object is kept. `TabButtonGroup` attaches its click listener only to
    // tabs that have one.
    if (!GetComponent<eng::Button>()) {
        GameObject().AddComponent<eng::Button>();  // a tab is clicked through its button
    }
    Refresh();
}

void TabButton::SetActive(bool value) {
    // The flag starts as false, so deselecting a fresh tab draws nothing; its unselected look
    // comes from `Awake`.
    if (value == _active) {
        return;
    }
    _active = value;
    Refresh();
}

void TabButton::Refresh() {
    const bool s = _active;
    SetAll(ActiveNodes, s);
    // Runs second, so a node in both lists ends up as this call sets it: hidden while selected,
    // shown while not.
    SetAll(DeactiveNodes, !s);
    if (eng::Image* img = Img.get()) {
        img->SetSprite(s ? ActiveSprite : DeactiveSprite);
        if (TagNative) {
            // Has to follow the sprite change, since the size is taken from the sprite the image
            // then holds.
            img->SetNativeSize();
        }
    }
    const eng::Color& txtColor = s ? ActiveTxtColor : DeactiveTxtColor;
    const eng::Color& outline = s ? ActiveTxtOutlineColor : DeactiveTxtOutlineColor;
    if (eng::Text* t = Txt.get()) {
        t->SetColor(txtColor);
        UIUtility::SetOutlineColor(t, outline);
    }
    for (const auto& ref : Txts) {
        if (eng::Text* t = ref.get()) {
            t->SetColor(txtColor);
            UIUtility::SetOutlineColor(t, outline);
        }
    }
    for (const GraphicColorItem& g : Gcs) {
        if (eng::Graphic* graphic = g.Graphic.get()) {
            graphic->SetColor(s ? g.ColActive : g.ColDeactive);
        }
    }
}

bool TabButton::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* c = dynamic_cast<TabButton*>(&copy);
    if (!c) {
        return false;
    }
    // `_active` is not copied and nothing is drawn here; the copied fields show at the copy's next
    // `Refresh`.
    c->ActiveNodes = CopyRefs(ActiveNodes, map);
    c->DeactiveNodes = CopyRefs(DeactiveNodes, map);
    c->Img = CopyRef(Img, map);
    c->TagNative = TagNative;
    c->ActiveSprite = ActiveSprite;
    c->DeactiveSprite = DeactiveSprite;
    c->Txt = CopyRef(Txt, map);
    c->Txts = CopyRefs(Txts, map);
    c->ActiveTxtColor = ActiveTxtColor;
    c->DeactiveTxtColor = DeactiveTxtColor;
    c->ActiveTxtOutlineColor = ActiveTxtOutlineColor;
    c->DeactiveTxtOutlineColor = DeactiveTxtOutlineColor;
    // The loop appends, so entries the target already holds would otherwise stay in front of the
    // copied ones.
    c->Gcs.clear();
    for (const GraphicColorItem& g : Gcs) {
        c->Gcs.push_back({CopyRef(g.Graphic, map), g.ColActive, g.ColDeactive});
    }
    return true;
}

}  // namespace wendle
