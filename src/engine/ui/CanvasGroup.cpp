// Group alpha and interactability up the tree.
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace eng {

// Answers for an object by walking from it to the top of the tree, counting only live, enabled
// groups. Alphas multiply on the way, while interactability ends at the first group that refuses
// it.
float CanvasGroup::AlphaFor(const SceneObject& obj) {
    float a = 1;
    for (const SceneObject* o = &obj; o; o = o->parent()) {
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            auto* g = dynamic_cast<CanvasGroup*>(o->ComponentAt(i));
            if (g && g->IsAlive() && g->enabled()) {
                a *= g->alpha_;
                // This group's own alpha is already in the product: 0.5 on the object under an
                // ignoring group of 0.8 gives 0.4, whatever lies above.
                if (g->ignoreParentGroups) {
                    return a;
                }
            }
        }
    }
    return a;
}

bool CanvasGroup::InteractableFor(const SceneObject& obj) {
    for (const SceneObject* o = &obj; o; o = o->parent()) {
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            auto* g = dynamic_cast<CanvasGroup*>(o->ComponentAt(i));
            if (g && g->IsAlive() && g->enabled()) {
                // Tested before ignoreParentGroups, so a group that ignores its parents can still
                // refuse input itself.
                if (!g->interactable) {
                    return false;
                }
                if (g->ignoreParentGroups) {
                    return true;
                }
            }
        }
    }
    return true;
}

}  // namespace eng
