// Shows or hides layout objects by distribution channel, so one layout serves every build.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace wendle {

/// One rule of a UINodeChannel.
struct ChannelNodeInfo {
    std::string Channel;                            ///< comma-separated channel ids
    bool TagExcapt = false;                         ///< the nodes are for every channel but the listed ones (sic)
    std::vector<eng::Ref<eng::SceneObject>> Nodes;  ///< objects shown or hidden; empty slots are skipped
};

/// A component placed in dialog layouts. Its rules apply once when it starts and on Refresh.
class UINodeChannel : public eng::Component {
public:
    std::vector<ChannelNodeInfo> ChannelNodes;

    /// Applies the rules for the current channel: an ordinary entry shows its nodes only on the
    /// listed channels, an exception entry everywhere else, and the last ordinary entry naming
    /// the channel wins for nodes they share.
    void Refresh();
    /// Whether the comma-separated `channels` name `id` whole.
    [[nodiscard]] static bool Lists(std::string_view channels, std::string_view id);

protected:
    void Start() override { Refresh(); }
};

}  // namespace wendle
