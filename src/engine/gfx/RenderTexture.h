// A texture that a camera or a video draws into, with its depth buffer and an explicit release.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/ui/Texture.h"

namespace eng {

/// Pixel formats a render texture may be made in.
enum class RenderTextureFormat : uint8_t {
    Default,  ///< the platform's default colour format
    ARGB32,   ///< 8 bits per channel
    Depth,    ///< a depth buffer only
};

/// A render target. Headless nothing is drawn into it; what matters is its size and its life: the
/// surface it stands for stays allocated until `Release` (dropping the last reference does not
/// free it), so owners must release each one they make. `LiveCount` lets tests see a leak.
struct RenderTexture : Texture {
    int depth = 0;                                              ///< depth-buffer bits (0, 16, 24 or 32)
    RenderTextureFormat format = RenderTextureFormat::Default;  ///< the colour format

    /// A new surface of `width` x `height` (a side below 1 counts as 1); it is live until released.
    [[nodiscard]] static std::shared_ptr<RenderTexture> Create(
        int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);

    /// Frees the surface; later calls do nothing.
    void Release();
    /// False once released.
    [[nodiscard]] bool IsCreated() const { return created_; }
    /// Times `Release` was called on this texture (a second call is an owner's slip).
    [[nodiscard]] int ReleaseCalls() const { return releaseCalls_; }

    /// Render textures of the process made and not released yet (global state).
    [[nodiscard]] static int64_t LiveCount();

private:
    bool created_ = true;                         // not released yet
    int releaseCalls_ = 0;                        // calls of Release
    std::shared_ptr<std::atomic<int64_t>> book_;  // the live count it was made under
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;  ///< shared with the images that show it

}  // namespace eng
