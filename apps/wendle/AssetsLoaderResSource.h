// The entity layer's asset cache, fed by the game's asset loader, and the game flow's front to that cache.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ports/SessionMgrPorts.h"
#include "ecs/core/ResProcessor.h"
#include "engine/core/Subscription.h"
#include "ui/common/resources/ResLoadHandle.h"

namespace wendle::app {

/// Loads textures and scene templates from the default package through the shared asset loader.
/// Each load's answer is handed over in the first frame after it ends (null when there is no loader,
/// the package lacks the asset or it is of another kind); the handles are held until `ReleaseAll`,
/// so a template stays alive while the cache hands it out. Main thread only.
class AssetsLoaderResSource final : public IResNodeSource {
public:
    void LoadAsync(const std::string& path, std::function<void(eng::TexturePtr)> done) override;
    void LoadTemplateAsync(const std::string& path, std::function<void(eng::SceneObject*)> done) override;
    void ReleaseAll() override;

    /// Loads not answered yet.
    [[nodiscard]] size_t Pending() const { return pending_.size(); }

private:
    struct Load {
        ResLoadHandle handle;
        std::function<void(const ResLoadHandle&)> answer;
    };
    void Start(ResLoadHandle handle, std::function<void(const ResLoadHandle&)> answer);
    void Poll();

    std::vector<Load> pending_;        // running loads, in start order
    std::vector<ResLoadHandle> held_;  // answered loads, kept until the cache is cleared
    eng::Subscription poll_;           // the per-frame look at the running loads, while there are any
};

/// The game flow's resource-cache port over `ResProcessor`, which it hands the source above.
class ResProcessorFront final : public ResProcessorPort {
public:
    ResProcessorFront();
    ~ResProcessorFront() override;
    ResProcessorFront(const ResProcessorFront&) = delete;
    ResProcessorFront& operator=(const ResProcessorFront&) = delete;
    void ClearAll() override;
    Load AllocateNodeAsync(const std::string& path) override;

private:
    AssetsLoaderResSource source_;
};

}  // namespace wendle::app
