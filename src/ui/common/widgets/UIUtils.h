// Greying out whole widget trees with the grey UI materials.
#pragma once

#include "engine/scene/fwd.h"
#include "engine/ui/Material.h"

namespace wendle {

/// Static helpers that switch a tree's graphics to a grey material and back. Main thread only.
class UIUtils {
public:
    UIUtils() = delete;

    static constexpr const char* kGrayShader = "UI/GrayShader";                    ///< shader of `UIGreyMat`
    static constexpr const char* kGrayShaderNoStencil = "UI/GrayShaderNoStencil";  ///< of `UIGreyMatNoStencil`

    /// The grey material, made on first use and kept for the process; null while its shader
    /// is not found (looked for again at the next use).
    [[nodiscard]] static eng::MaterialPtr UIGreyMat();
    /// The same without stencil use.
    [[nodiscard]] static eng::MaterialPtr UIGreyMatNoStencil();

    /// Greys (or restores) every graphic of `uiObj` and below, inactive ones included, except
    /// those whose object carries a text.
    static void SetUIGray(eng::SceneObject* uiObj, bool isGrey);
    /// The same with the material without stencil use.
    static void SetUIGrayNoStencil(eng::SceneObject* uiObj, bool isGrey);
};

}  // namespace wendle
