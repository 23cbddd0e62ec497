// Small helpers the war-room screens share.
#include "worldmap/ui/warroom/WarRoomWidgets.h"

#include <limits>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "util/game/UtilityScene.h"
#include "util/text/SafeNameText.h"

namespace wendle::warroom {

eng::SceneObject* FindNamed(eng::SceneObject* root, std::string_view name) {
    if (!root) {
        return nullptr;
    }
    return root->name() == name ? root : Utility::FindDeepChild(*root, name);
}

// The largest possible limit means that the name is never shortened here.
std::string SafeName(std::string_view name) { return text::SafeNameText(name, std::numeric_limits<size_t>::max()); }

void SetFoldOut(eng::SceneObject& row, eng::SceneObject* node, eng::SceneObject* arrow, bool open, float arrowZ,
                float height) {
    SetShown(node, open);
    if (arrow) {
        // The angles are read first so that only z changes and any tilt about x and y is kept.
        eng::Vector3 angles = arrow->transform().LocalEulerAngles();
        angles.z = arrowZ;
        arrow->transform().SetLocalEulerAngles(angles);
    }
    if (auto* rect = dynamic_cast<eng::RectTransform*>(&row.transform())) {
        // Only the height is replaced: a row of 600 by 80 opened to 200 becomes 600 by 200.
        rect->SetSizeDelta({rect->sizeDelta().x, height});
    }
    // This comes last, because the parent's layout has to see the new height and the fold-out's
    // new visibility. A row without a parent skips it.
    if (eng::SceneObject* parent = row.parent()) {
        if (auto* parentRect = dynamic_cast<eng::RectTransform*>(&parent->transform())) {
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(parentRect);
        }
    }
}

}  // namespace wendle::warroom
