// One block of the gift preview: a gift rank's chest and the items its drop can give.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class UIPropItem;
struct JCDropData;
struct JCItemData;

/// Its item cells are made once and reused by later showings; `Dispose` destroys them.
class UIAllianceGiftPreviewItem : public eng::Component {
public:
    /// The rows of a hidden block template at `path` from the dialog's root: the block, whose fields name the chest,
    /// the drops' content and the item cell template, and those widgets with the cell's item widget and count text.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// One item cell: its object, its item widget and its count text.
    class PreviewDrop {
    public:
        explicit PreviewDrop(eng::SceneObject* cell);
        void SetData(const JCItemData& item);

        eng::Ref<eng::SceneObject> root;
        eng::Ref<UIPropItem> itemIcon;
        eng::Ref<eng::Text> itemCount;
    };

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::SceneObject> _goPreviewContent;
    eng::Ref<eng::SceneObject> _goProp;

    /// Shows the drop `dropID` as the block at 1-based position `giftLeve` (sic); an unknown drop changes nothing.
    void Show(int32_t giftLeve, int32_t dropID);
    void Dispose();

    [[nodiscard]] const std::shared_ptr<std::vector<PreviewDrop>>& PreviewDrops() const { return _previewDrops; }

private:
    void ShowPreviewList();

    const JCDropData* _showData = nullptr;
    std::shared_ptr<std::vector<PreviewDrop>> _previewDrops;
};

}  // namespace wendle
