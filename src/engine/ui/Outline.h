// An outline: four shadows, one towards each diagonal.
#pragma once

#include <span>

#include "engine/ui/Shadow.h"

namespace eng {

/// Adds four offset copies (±x, ±y of the effect distance) before the originals.
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;

protected:
    /// Puts one tinted copy of the original vertices per offset before everything drawn so far,
    /// the first offset's copy ending up drawn last of the copies.
    void ApplyOutline(VertexHelper& vh, std::span<const Vector2> offsets);
};

}  // namespace eng
