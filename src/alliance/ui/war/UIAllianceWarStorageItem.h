// One item of the alliance war storage: the item, its count and the leader's send button.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct PropData;
class UIPropItem;

/// A row copied from the storage's template; its widgets are set in the layout.
class UIAllianceWarStorageItem : public eng::Component {
public:
    static constexpr const char* kBgRoot = "Assets/ArtResources/Textures/Atlas/MultiStore/";  ///< the backgrounds

    // ---- layout fields ----
    eng::Ref<UIPropItem> _propItem;
    eng::Ref<eng::Button> _btnSend;
    eng::Ref<eng::Image> _imgBg;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtCount;

    void Show(std::shared_ptr<PropData> propData);
    /// Only the leader hands out, and only what the storage holds.
    void OnClickSend();

    [[nodiscard]] const std::shared_ptr<PropData>& Prop() const { return _propData; }

protected:
    void Awake() override;

private:
    std::shared_ptr<PropData> _propData;
};

}  // namespace wendle
