// An invisible graphic that only serves as a touch area.
#pragma once

#include "engine/ui/Graphic.h"

namespace wendle {

/// Draws nothing (its mesh is emptied on every rebuild) but still takes part in pointer hit
/// tests while its hit-test flag is on, so a full-screen one blocks what lies below. Layouts
/// place it; no code creates it.
class UIImageEmpty : public eng::Graphic {
protected:
    void OnPopulateMesh(eng::VertexHelper& vh) override { vh.Clear(); }
};

}  // namespace wendle
