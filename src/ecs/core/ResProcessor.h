// The entity layer's asset cache: textures asked for by path, loaded once in the background and
// handed out once they are there.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/fwd.h"
#include "engine/ui/Texture.h"

namespace wendle {

/// Where the cache loads from: `done` gets the texture, or null when it cannot be loaded. The
/// app fills it with its asset loader.
class IResNodeSource {
public:
    virtual ~IResNodeSource() = default;
    /// Starts loading `path`; `done` runs on the main thread when the load ends.
    virtual void LoadAsync(const std::string& path, std::function<void(eng::TexturePtr)> done) = 0;
    /// Starts loading the scene template (a tree made with `Scene::CreateTemplate`) at `path`;
    /// `done` gets it, or null when it cannot be loaded. A source without templates answers null.
    virtual void LoadTemplateAsync(const std::string& path, std::function<void(eng::SceneObject*)> done) {
        (void)path;
        done(nullptr);
    }
    /// Lets go of every load it holds (the cache is being cleared); loads still running answer null.
    virtual void ReleaseAll() {}
};

/// The cache. Main thread only.
class ResProcessor {
public:
    /// Installs the source (null: none; requests then return null and start nothing).
    static void SetSource(IResNodeSource* source);
    /// Takes `source` out when it is the installed one (its owner is going).
    static void DropSource(const IResNodeSource* source);
    /// The texture at `path` when it has loaded; null before. The first request of a path
    /// starts its load; later ones start nothing. A path with a ".." part, an absolute path or
    /// a back slash is refused (logged once), as is a path whose load failed; `failed`, when
    /// given, is set for those two.
    [[nodiscard]] static eng::TexturePtr AllocateNodeAsync(std::string_view path, bool* failed = nullptr);
    /// The scene template at `path` when it has loaded; null before, and for good (with `failed`
    /// set, when given) once its load failed, it was destroyed or the path was refused. Loads
    /// start as for textures, once per path.
    [[nodiscard]] static eng::SceneObject* AllocateTemplateAsync(std::string_view path, bool* failed = nullptr);
    /// Forgets every loaded and pending texture and template and has the source let go of its
    /// loads (logout); a load still running is dropped when it ends.
    static void ClearAll();
};

}  // namespace wendle
