// The grey UI materials and the tree walk that applies them.
#include "ui/common/widgets/UIUtils.h"

#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace wendle {
namespace {

// The materials live for the process once made; a reset makes them anew.
struct GreyMaterials {
    eng::MaterialPtr grey;       // from "UI/GrayShader"
    eng::MaterialPtr noStencil;  // from "UI/GrayShaderNoStencil"
};

eng::MaterialPtr Made(eng::MaterialPtr& slot, const char* shader) {
    if (!slot) {
        slot = eng::Material::Create(eng::Shader::Find(shader));  // null while the shader is missing
    }
    return slot;
}

void Apply(eng::SceneObject& o, bool isGrey, const eng::MaterialPtr& mat) {
    if (!o.GetComponent<eng::Text>()) {
        for (size_t i = 0; i < o.ComponentCount(); ++i) {
            if (auto* g = dynamic_cast<eng::Graphic*>(o.ComponentAt(i)); g && g->IsAlive()) {
                g->SetMaterial(isGrey ? mat : nullptr);  // null: the default material
            }
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        if (eng::SceneObject* child = o.GetChild(i); child && child->IsAlive()) {
            Apply(*child, isGrey, mat);
        }
    }
}

void SetGray(eng::SceneObject* uiObj, bool isGrey, const eng::MaterialPtr& mat) {
    if (uiObj && uiObj->IsAlive()) {
        Apply(*uiObj, isGrey, mat);
    }
}

}  // namespace

eng::MaterialPtr UIUtils::UIGreyMat() { return Made(eng::Global<GreyMaterials>().grey, kGrayShader); }

eng::MaterialPtr UIUtils::UIGreyMatNoStencil() {
    return Made(eng::Global<GreyMaterials>().noStencil, kGrayShaderNoStencil);
}

void UIUtils::SetUIGray(eng::SceneObject* uiObj, bool isGrey) {
    SetGray(uiObj, isGrey, isGrey ? UIGreyMat() : nullptr);
}

void UIUtils::SetUIGrayNoStencil(eng::SceneObject* uiObj, bool isGrey) {
    SetGray(uiObj, isGrey, isGrey ? UIGreyMatNoStencil() : nullptr);
}

}  // namespace wendle
