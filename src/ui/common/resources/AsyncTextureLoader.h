// Textures from the asset packages, loaded one at a time in request order and handed to the
// callbacks and materials that asked for them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"
#include "foundation/design/MonoSingleton.h"
#include "ui/common/resources/ResObject.h"

namespace wendle {

/// The texture companion of the resource manager: each key is loaded once and served from
/// memory until forgotten. Created on first access under "Boot". Main thread only.
class AsyncTextureLoader : public MonoSingleton<AsyncTextureLoader>, public AutoCreateSingletonAttribute {
public:
    using TextureCallback = std::function<void(const std::shared_ptr<Texture>&)>;

    /// Asks for the texture at `resKey`; `callback` receives it, or null when the load found
    /// no texture. A finished key calls back at once.
    void LoadTexture(std::string_view resKey, TextureCallback callback);
    /// Asks for the texture at `resKey` to become the main texture of `mat`; a null
    /// material is ignored.
    void LoadTexture(std::string_view resKey, const std::shared_ptr<Material>& mat);
    /// Forgets every key, waiting or finished; what waits is never served.
    void ClearAll();
    /// Forgets every finished key, so that the next request loads it again.
    void UnloadUnused();

    /// Whether the key is known (waiting, loading or finished).
    [[nodiscard]] bool IsKnown(std::string_view resKey) const;
    /// Keys waiting to be loaded.
    [[nodiscard]] size_t WaitingCount() const { return _toLoadList.size(); }

protected:
    void OnEnable() override;

private:
    /// What is known of one key.
    struct AsyncLoadInfo {
        std::string ResKey;                           ///< the resource key
        std::shared_ptr<Texture> Tex;                 ///< the loaded texture, or none
        bool Finish = false;                          ///< the load has ended
        std::vector<TextureCallback> Callback;        ///< callbacks waiting, in request order
        std::vector<std::shared_ptr<Material>> Mats;  ///< materials waiting for the texture
    };

    AsyncLoadInfo& Info(std::string_view resKey, bool& known);
    void HandleTexLoaded(AsyncLoadInfo& info);
    eng::Routine LoadTextureCoroutine();

    std::unordered_map<std::string, std::shared_ptr<AsyncLoadInfo>> _loadDict;  // key -> state
    std::vector<std::string> _toLoadList;                                       // request order, each once
};

}  // namespace wendle
