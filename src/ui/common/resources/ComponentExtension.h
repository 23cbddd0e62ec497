// ComponentExtension: packaged pictures onto raw-image widgets through a cache, and the alpha of a graphic.
#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"

namespace wendle {

/// Helpers of picture widgets. The texture cache is global state: a reset empties it.
class ComponentExtension {
public:
    ComponentExtension() = delete;
    /// Puts the packaged picture `res` on `raw` at once, made once and cached under `res`; false,
    /// changing nothing, when the file cannot be read. Bytes that are no PNG or JPEG picture
    /// leave a blank 48 x 48 texture, which is cached and shown all the same.
    static bool SetTextureFromGameDataSyncWithCache(eng::RawImage& raw, const std::string& res);
    /// A frame task the caller starts: puts the picture file `res` on `raw`, the downloaded copy
    /// under the data folder when there is one, else the packaged file. The file is read and
    /// decoded by the engine's picture loader; then, with `setNativeSize`, `raw` takes the
    /// picture's size, and `_callback` runs. A picture that cannot be read or decoded logs the
    /// loader's reason and the path as an error and changes nothing; `_callback` is not called.
    /// A widget destroyed meanwhile is left alone. The loader goes with the task, also when the
    /// task is stopped early.
    static eng::Routine SetTextureFromGameData(eng::RawImage& raw, std::string res, bool setNativeSize = false,
                                               std::function<void()> _callback = nullptr);
    /// Empties the texture cache; the textures' pixels are released too, also where a widget
    /// still shows one.
    static void ClearAndDisposeCacheTexture2Ds();
    /// Sets the alpha of the graphic's colour, red, green and blue unchanged; nothing when it
    /// already has that alpha.
    static void SetAlpha(eng::Graphic& graphic, float value);
    /// Textures in the cache.
    [[nodiscard]] static size_t CachedCount();
};

}  // namespace wendle
