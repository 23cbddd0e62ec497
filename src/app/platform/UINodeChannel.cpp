// The channel rules of a layout's objects.
#include "app/platform/UINodeChannel.h"

#include "app/platform/PlatformBridge.h"

namespace wendle {

// Switches layout objects on or off by matching the bridge's channel against each entry's list.
// Lists puts commas around both sides, so id 12 is not found in "112,3", and Refresh relies on
// that for each entry.
bool UINodeChannel::Lists(std::string_view channels, std::string_view id) {
    std::string list = "," + std::string(channels) + ",";
    return list.find("," + std::string(id) + ",") != std::string::npos;
}

void UINodeChannel::Refresh() {
    PlatformBridge* bridge = PlatformBridge::Instance();
    std::string channel = bridge ? bridge->GetChannel() : std::string();
    const ChannelNodeInfo* winner = nullptr;
    for (const ChannelNodeInfo& entry : ChannelNodes) {
        bool listed = Lists(entry.Channel, channel);
        if (listed && !entry.TagExcapt) {
            winner = &entry;
            continue;
        }
        for (const auto& node : entry.Nodes) {
            if (eng::SceneObject* obj = node.get()) {
                obj->SetActive(!listed && entry.TagExcapt);
            }
        }
    }
    // Shown after the loop, because a later entry that does not match may share a node and would
    // switch it off again.
    if (winner) {
        for (const auto& node : winner->Nodes) {
            if (eng::SceneObject* obj = node.get()) {
                obj->SetActive(true);
            }
        }
    }
}

}  // namespace wendle
