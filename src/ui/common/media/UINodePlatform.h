// Scene objects shown or hidden by the running platform.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/common/NodeList.h"

namespace wendle {

/// Shows each entry's nodes on its platform only, or with `TagExcapt` on every other platform;
/// the nodes of the last plain entry of the running platform end up shown. It applies once, on
/// creation (also while a layout editor shows the layout).
class UINodePlatform : public eng::Component {
public:
    /// One entry: a platform and the nodes that go with it.
    struct PlatformNodeInfo {
        std::string Platform;    ///< a running platform's name ("Android", "IPhonePlayer", ...)
        bool TagExcapt = false;  ///< stands for every platform but `Platform` (sic)
        NodeList Nodes;          ///< the nodes; entries may be empty
    };

    std::vector<PlatformNodeInfo> PNodes;  ///< the entries, in order

    /// Applies the entries to the running platform.
    void Refresh();

protected:
    void Awake() override;
};

}  // namespace wendle
