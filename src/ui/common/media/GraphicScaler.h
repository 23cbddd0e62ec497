// Shrinks or grows a UI graphic's vertices about the centre of its rectangle.
#pragma once

#include "engine/ui/BaseMeshEffect.h"

namespace wendle {

/// A mesh effect: every rebuild of the graphic moves each vertex p to
/// (1 - Scale) x (centre.x, centre.y, 0) + Scale x p; colours and texture coordinates stay.
/// A change of `Scale` shows at the graphic's next rebuild.
class GraphicScaler : public eng::BaseMeshEffect {
public:
    float Scale = 1;  ///< the factor about the rectangle's centre

    void ModifyMesh(eng::VertexHelper& vh) override;
};

}  // namespace wendle
