// The item description of the backpack and the item pop-up: title, texts and where to get it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/shared/ItemDetailViews.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIPropSourcesItem;

/// Registered as "UIPropDescPopCom"; its parts are set in the layout.
class UIPropDescPopCom final : public PropDescPanelView {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgQuality;              ///< the quality background
    eng::Ref<eng::Image> _imgIcon;                 ///< the item picture
    eng::Ref<eng::Text> _txtName;                  ///< the name
    eng::Ref<eng::Text> _txtDesc;                  ///< the description
    eng::Ref<eng::Text> _txtCount;                 ///< the count
    eng::Ref<eng::Text> _txtLongDesc;              ///< the long description
    eng::Ref<eng::Text> _txtTime;                  ///< the time text
    eng::Ref<eng::SceneObject> _goSourceTitle;     ///< the sources title
    eng::Ref<UIPropSourcesItem> _goSourcesTemp;    ///< the source-cell template
    eng::Ref<eng::SceneObject> _gpSourcesContent;  ///< the sources content

    void Show(const std::shared_ptr<PropData>& item) override;
    void ResetHeight() override;

    [[nodiscard]] const std::vector<UIPropSourcesItem*>& ListItem() const { return _listItem; }

private:
    std::shared_ptr<PropData> _propData;        ///< the item shown
    std::vector<UIPropSourcesItem*> _listItem;  ///< the source cells made so far, by position
};

}  // namespace wendle
