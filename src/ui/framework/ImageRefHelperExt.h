// Sets a picture on an image widget by name, through the widget's picture helper.
#pragma once

#include <functional>
#include <string>

namespace eng {
class Image;
class SpriteRenderer;
}  // namespace eng

namespace wendle {

struct JCItemData;

/// The picture setters that dialogs call by a picture's name and folder. Each goes through the
/// image's `ImageRefHelper` (added on demand), which holds the picture while the widget is shown
/// and releases it while it is hidden.
class ImageRefHelperExt {
public:
    ImageRefHelperExt() = delete;

    /// Sets `rootPath` + `spriteName` on `img` (nothing without an image): the image goes
    /// transparent until the picture applies at `targetAlpha`; `isAutoSetNativeSize` sizes the
    /// image to it; `completeCallback` runs on every applied change, a missing picture too.
    static void SetSpriteDynamic(eng::Image* img, const std::string& spriteName, const std::string& rootPath = {},
                                 bool isAutoSetNativeSize = false, float targetAlpha = 1,
                                 std::function<void()> completeCallback = nullptr);
    /// The same for a world-space sprite, keeping the helper's folder.
    static void SetSpriteDynamic(eng::SpriteRenderer* img, const std::string& spriteName);
    /// The same for a world-space sprite under `rootPath` (empty: the default icon folder).
    static void SetSpriteDynamic(eng::SpriteRenderer* img, const std::string& spriteName, const std::string& rootPath,
                                 bool isAutoSetNativeSize);
    /// The icon of an item row: its name and folder by the row's kind and id.
    static void SetSpriteFromReward(eng::Image* img, const JCItemData& reward, bool size = false, float targetAlpha = 1,
                                    std::function<void()> completeCallback = nullptr);
    /// Turns native size on for the image's helper (adding one when missing).
    static void SetAutoNativeSize(eng::Image* img);
    /// Makes the image's helper (adding one when missing) keep its picture while hidden, for a pooled
    /// widget that is shown again with the same picture (`UIAtlasSpriteRefHelper::KeepWhileHidden`).
    static void KeepSpriteWhileHidden(eng::Image* img);
    /// Whether the image's picture exists: the loaded outcome while loaded, else whether the
    /// packages hold the helper's path; false without image, helper or path.
    [[nodiscard]] static bool CheckSpriteDynamic(eng::Image* img);
};

}  // namespace wendle
