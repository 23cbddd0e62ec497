// The video players of one engine, as UI snapshots list them.
#pragma once

#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Life.h"
#include "engine/core/Service.h"

namespace eng {

class VideoPlayer;
struct UiSnapshotVideo;

/// Every live video player, oldest first; fills the video part of UI snapshots.
class VideoPlayerRegistry final : public Service {
public:
    explicit VideoPlayerRegistry(Engine& engine);
    ~VideoPlayerRegistry() override;

    /// The current engine's registry, made on first use; null without an engine.
    [[nodiscard]] static VideoPlayerRegistry* Current();

    void Add(VideoPlayer* p);
    /// The live players, oldest first.
    [[nodiscard]] std::vector<VideoPlayer*> Players() const;
    /// What a snapshot lists: each live player's object path, source, state, time and frame.
    void Snapshot(std::vector<UiSnapshotVideo>& out) const;

private:
    Engine& engine_;
    mutable std::vector<Ref<VideoPlayer>> players_;  // dead ones are dropped as they are met
};

}  // namespace eng
