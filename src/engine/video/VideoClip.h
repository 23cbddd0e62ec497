// A video packed with the application, known by its name.
#pragma once

#include <memory>
#include <string>

namespace eng {

/// A packed video. Headless it holds no pictures: the source table says how it plays.
struct VideoClip {
    std::string name;  ///< asset name; the key of its entry in the source table
};
using VideoClipPtr = std::shared_ptr<VideoClip>;  ///< clips are shared by the players that show them

}  // namespace eng
