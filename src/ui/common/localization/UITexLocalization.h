// An image or raw image whose picture is chosen by the current language.
#pragma once

#include <string>

#include "engine/core/Life.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class RawImage;
}  // namespace eng

namespace wendle {

/// Shows the per-language picture of `_key` (`Localization.GetSprite` on an image,
/// `GetTexture` on a raw image) from its creation on, and again whenever the texts change.
class UITexLocalization : public eng::Component {
public:
    std::string _key;            ///< the picture's key (layout data)
    bool KeepNativeSize = true;  ///< the widget takes the picture's own size

    [[nodiscard]] const std::string& Key() const { return _key; }
    /// Stores the key and refreshes, only when it differs from the one held.
    void SetKey(std::string key);
    /// Shows the picture of the key in the current language (none when it has none).
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Ref<eng::Image> _img;        ///< the own image widget, or none
    eng::Ref<eng::RawImage> _rawImg;  ///< the own raw image widget, or none
    eng::Subscription dataChanged_;   ///< the refresh on `DataChgDlg`
};

}  // namespace wendle
