// A tutorial step runner that reveals the runners placed under it instead of reporting.
#include "guide/tutorial/UIGuideWaitNodes.h"

#include "engine/scene/SceneObject.h"

namespace wendle {

void UIGuideWaitNodes::OnOverNode(IGuideNode& node) {
    node.RemoveOverCallback(this);
    eng::SceneObject& self = GameObject();
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        eng::SceneObject* child = self.GetChild(i);
        if (child && child->GetComponent<UIGuideNodes>()) {
            child->SetActive(true);
        }
    }
}

}  // namespace wendle
