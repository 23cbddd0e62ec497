// The march line's controller on the world map. Only its shared flag lives here so far: the tile
// selection reads it to drop a tap that a march line already took.
#pragma once

namespace wendle {

class SlgPathController {
public:
    /// A march line was just tapped; set by the line's own tap handling, read by the map's tap road.
    static inline bool IsPathSelected = false;
};

}  // namespace wendle
