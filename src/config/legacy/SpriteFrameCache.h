// The process-wide sprite frames by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "config/legacy/SpriteFrame.h"

namespace wendle {

/// The registered sprite frames of the process (global state: a reset empties it).
class SpriteFrameCache {
public:
    using Dict = std::unordered_map<std::string, std::shared_ptr<SpriteFrame>>;  ///< frames by name

    /// Registers `frame` under `name`; a name already registered keeps its first frame, and a
    /// null frame registers nothing.
    static void AddSpriteFrame(std::shared_ptr<SpriteFrame> frame, std::string_view name);
    /// The frame registered under `name`, or null.
    [[nodiscard]] static std::shared_ptr<SpriteFrame> GetSpriteFrame(std::string_view name);
    /// Every registered frame.
    [[nodiscard]] static const Dict& SpriteFrameDict();
};

}  // namespace wendle
