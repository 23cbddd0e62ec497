// Greys a button's label while the button is not interactable.
#include "ui/common/widgets/ButtonTextGray.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"

namespace wendle {

namespace {

// Repaints a label, its shadow or outline and one image when the interactable state of a button
// changes. Registration is shipped by a static initialiser; at creation Awake finds the button,
// records the original colours and paints once. Update then compares the button with the cached
// _enable each frame and repaints on a difference. Both paths end in refrsh, which reads the cache
// and not the button, so _enable has to be set before the call.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<ButtonTextGray>("ButtonTextGray",
                                   {ComponentRef<ButtonTextGray, eng::Button>(
                                        "Btn", "Button", [](const ButtonTextGray& g) { return g.Btn.get(); },
                                        [](ButtonTextGray& g, eng::Button* b) { g.Btn = b; }),
                                    Colour<ButtonTextGray>(
                                        "DisableCol", [](const ButtonTextGray& g) { return g.DisableCol; },
                                        [](ButtonTextGray& g, eng::Color c) { g.DisableCol = c; }),
                                    Colour<ButtonTextGray>(
                                        "OutDisCol", [](const ButtonTextGray& g) { return g.OutDisCol; },
                                        [](ButtonTextGray& g, eng::Color c) { g.OutDisCol = c; }),
                                    ComponentRef<ButtonTextGray, eng::Image>(
                                        "Img", "Image", [](const ButtonTextGray& g) { return g.Img.get(); },
                                        [](ButtonTextGray& g, eng::Image* i) { g.Img = i; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void ButtonTextGray::Awake() {
    if (!Btn) {
        eng::Button* b = GetComponent<eng::Button>();
        // The search goes one level up: a button on a grandparent is not found and has to be set
        // in Btn.
        if (!b && GameObject().parent()) {
            b = GameObject().parent()->GetComponent<eng::Button>();
        }
        Btn = b;
    }
    // Without a button _enable stays false, so the disabled colours are painted and Update leaves
    // them.
    if (eng::Button* b = Btn.get()) {
        _enable = b->interactable();
    }
    // The original colours must be read before refrsh below, which may overwrite them with the
    // disabled ones.
    if (auto* t = GetComponent<eng::Text>()) {
        _txt = t;
        _txtCol = t->color();
    }
    if (auto* o = GetComponent<eng::Shadow>()) {
        _out = o;
        _effectCol = o->EffectColor();
    }
    refrsh();
}

void ButtonTextGray::Update() {
    eng::Button* b = Btn.get();
    if (b && b->interactable() != _enable) {
        _enable = b->interactable();
        refrsh();
    }
}

void ButtonTextGray::refrsh() {
    if (eng::Text* t = _txt.get()) {
        t->SetColor(_enable ? _txtCol : DisableCol);
    }
    if (eng::Shadow* o = _out.get()) {
        o->SetEffectColor(_enable ? _effectCol : OutDisCol);
    }
    if (eng::Image* i = Img.get()) {
        // The image has no recorded colour: it turns white or black, so a tint from the layout
        // does not outlast Awake.
        i->SetColor(_enable ? eng::Color{1, 1, 1, 1} : eng::Color{0, 0, 0, 1});
    }
}

}  // namespace wendle
