// Small widget steps the festival screens share.
#include "activities/ui/events/festival/FestivalWidgets.h"

#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/GrayGraphics.h"

namespace wendle::festival {

void SetGray(eng::Component* c, bool gray) {
    if (!c) {
        return;
    }
    GrayGraphics* g = c->GameObject().GetComponent<GrayGraphics>();
    if (!g) {
        g = c->GameObject().AddComponent<GrayGraphics>();
    }
    g->SetGray(gray);
}

}  // namespace wendle::festival
