// Sets a picture on an image widget by name.
#pragma once

#include <functional>
#include <string>

namespace eng {
class Image;
}

namespace wendle {

/// The picture setter that dialogs call by a picture's name and folder. Here a plain load from
/// the default package: the image is made transparent while the picture loads and shown at
/// `targetAlpha` with it, and `completeCallback` runs once it is set.
class ImageRefHelperExt {
public:
    ImageRefHelperExt() = delete;

    /// Loads `rootPath` + `spriteName` for `img` (nothing without an image or a name);
    /// `isAutoSetNativeSize` sizes the image to the picture.
    static void SetSpriteDynamic(eng::Image* img, const std::string& spriteName, const std::string& rootPath = {},
                                 bool isAutoSetNativeSize = false, float targetAlpha = 1,
                                 std::function<void()> completeCallback = nullptr);
};

}  // namespace wendle
