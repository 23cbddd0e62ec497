// The tabbed factory dialogs' tab looks and the building they were opened for.
#include "base/dialogs/FactoryTabs.h"

#include <any>

#include "base/buildings/BuildingData.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"

namespace wendle::factory_tabs {
namespace {

// Each channel is a byte value divided by 255, so 206 becomes about 0.81.
constexpr eng::Color kSelected{206 / 255.0f, 1.0f, 251 / 255.0f, 1.0f};          // #CEFFFB
constexpr eng::Color kUnselected{23 / 255.0f, 96 / 255.0f, 171 / 255.0f, 1.0f};  // #1760AB

}  // namespace

// Sets both marks on every call, so the button's earlier look does not matter. A missing label, or
// one without a text component, leaves only the colour unset.
void Restyle(eng::SceneObject* btn, bool select) {
    if (!btn) {
        return;
    }
    widget_show::SetShown(btn->FindChild("imgSelect"), select);
    widget_show::SetShown(btn->FindChild("imgUnSelect"), !select);
    if (eng::SceneObject* name = btn->FindChild("txtName")) {
        if (auto* t = name->GetComponent<eng::Text>()) {
            t->SetColor(select ? kSelected : kUnselected);
        }
    }
}

std::shared_ptr<BuildingData> ContextBuilding(const UIContex* context) {
    // The pointer form of any_cast yields null instead of throwing, so a missing context, an empty
    // payload and a payload of another type all return an empty pointer.
    const auto* b = context ? std::any_cast<std::shared_ptr<BuildingData>>(&context->customContex) : nullptr;
    return b ? *b : nullptr;
}

}  // namespace wendle::factory_tabs
