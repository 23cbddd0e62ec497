// The requests and replies a road sees go by, by command.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/TcpNetwork.h"

namespace wendle::app {

/// Sees every request and reply go by while it lives, after whoever watched the frames before,
/// and gives that watcher back when it goes.
class RoadFrames {
public:
    RoadFrames();
    ~RoadFrames();
    RoadFrames(const RoadFrames&) = delete;
    RoadFrames& operator=(const RoadFrames&) = delete;

    std::map<std::string, std::vector<std::string>> requests;  ///< by command, without sequence numbers
    std::map<std::string, std::vector<std::string>> replies;   ///< by command, as they came

private:
    TcpNetwork& net_;
    std::function<void(const TcpNetwork::FrameTrace&)> previous_;
};

}  // namespace wendle::app
