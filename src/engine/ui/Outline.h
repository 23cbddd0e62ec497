// An outline: four shadows, one towards each diagonal.
#pragma once

#include "engine/ui/Shadow.h"

namespace eng {

/// Adds four offset copies (±x, ±y of the effect distance) before the originals.
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace eng
