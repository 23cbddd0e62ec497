// Property blocks for a subtree of renderers.
#include "ui/common/render/RendererGroup.h"

#include "engine/gfx/Renderer.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// Holds the renderers found below an object and hands one property block to each of them. The list
// is a snapshot that RereshRenderers replaces as a whole, and SetPropertyBlock works on that
// snapshot.
void RegisterType(eng::UiTypeTable& table) {
    table.Register<RendererGroup>("RendererGroup", {},
                                  {{"RereshRenderers", [](eng::Component& c, const eng::LayoutValue&) {
                                        static_cast<RendererGroup&>(c).RereshRenderers();
                                    }}});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void RendererGroup::RereshRenderers() {
    std::vector<eng::Renderer*> found;
    eng::CollectRenderers(GameObject(), false, found);
    // A block set earlier is not remembered, so newly found renderers get one only at the next
    // SetPropertyBlock.
    Renderers.assign(found.begin(), found.end());
}

void RendererGroup::SetPropertyBlock(const eng::MaterialPropertyBlock& mpb) {
    for (const eng::Ref<eng::Renderer>& ref : Renderers) {
        if (eng::Renderer* r = ref.get()) {
            r->SetPropertyBlock(mpb);
        }
    }
}

}  // namespace wendle
