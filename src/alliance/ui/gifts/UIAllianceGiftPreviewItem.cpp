// One preview block: the chest picture and the reused item cells of the drop's first pool.
#include "alliance/ui/gifts/UIAllianceGiftPreviewItem.h"

#include <string>

#include "config/items/JCDrop.gen.h"
#include "config/items/JCItemData.gen.h"
#include "config/JCManager.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

using T = UIAllianceGiftPreviewItem;

// Fills a preview block with the items of one drop. Widgets describes the block's template for the
// layout, and RegisterFields names the fields that those rows fill. Show looks the drop up, sets
// the chest and calls ShowPreviewList, which keeps a growing set of PreviewDrop cells and hides
// those it does not need. The owning dialog calls Dispose before it destroys the block.
constexpr const char* kChestRoot = "Assets/ArtResources/Textures/Atlas/Common/";
constexpr const char* kCellItem = "PropItem";   ///< an item cell's item widget
constexpr const char* kCellCount = "txtCount";  ///< an item cell's count text

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceGiftPreviewItem", {MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                                                    MemberObjectRef<&T::_goPreviewContent>("_goPreviewContent"),
                                                    MemberObjectRef<&T::_goProp>("_goProp")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// The paths are nested under `path`: for "goGiftItem" the cell's item widget is at
// "goGiftItem/goProp/PropItem". Block and cell are both inactive because they are templates, so
// whoever copies one has to activate the copy.
std::vector<eng::WidgetRow> UIAllianceGiftPreviewItem::Widgets(const std::string& path) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const std::string icon = path + "/imgIcon";
    const std::string content = path + "/goPreviewContent";
    const std::string prop = path + "/goProp";
    eng::WidgetRow block{path, K::Registered, std::string(eng::SimpleTypeName<UIAllianceGiftPreviewItem>())};
    block.inactive = true;
    block.values = {
        {"_imgIcon", V::String(icon)}, {"_goPreviewContent", V::String(content)}, {"_goProp", V::String(prop)}};
    eng::WidgetRow cell{prop, K::Go, {}};
    cell.inactive = true;
    return {std::move(block),
            {icon, K::Img, {}},
            {content, K::Go, {}},
            std::move(cell),
            {prop + "/" + kCellItem, K::Registered, std::string(eng::SimpleTypeName<UIPropItem>())},
            {prop + "/" + kCellCount, K::Txt, {}}};
}

// The children are looked up by the names Widgets gives them. A null cell or a missing child
// leaves its reference empty, and SetData skips that part.
UIAllianceGiftPreviewItem::PreviewDrop::PreviewDrop(eng::SceneObject* cell) : root(cell) {
    if (!cell) {
        return;
    }
    if (eng::SceneObject* prop = Utility::FindDeepChild(*cell, kCellItem)) {
        itemIcon = prop->GetComponent<UIPropItem>();
    }
    if (eng::SceneObject* count = Utility::FindDeepChild(*cell, kCellCount)) {
        itemCount = count->GetComponent<eng::Text>();
    }
}

void UIAllianceGiftPreviewItem::PreviewDrop::SetData(const JCItemData& item) {
    // The widget is handed a copy, so it has no way to alter the caller's row.
    JCItemData shown = item;
    if (itemIcon) {
        itemIcon->Show(shown);
        itemIcon->SetDescEnable(true);
    }
    if (itemCount) {
        itemCount->SetText("x" + Util::NumberShort(item.number) + " ");
    }
}

void UIAllianceGiftPreviewItem::Show(int32_t giftLeve, int32_t dropID) {
    const auto drops = JCManager::Instance()->GetConfig<JCDrop>();
    const JCDropData* drop = drops ? drops->GetDropData(dropID) : nullptr;
    if (!drop) {
        return;
    }
    // This points at the config's own row rather than copying it, so the row has to stay in place
    // as long as the block uses it.
    _showData = drop;
    if (_imgIcon) {
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), "icon_box" + std::to_string(giftLeve), kChestRoot);
    }
    ShowPreviewList();
}

// All cells are hidden first and then shown again as needed: with five cells and a pool of three,
// the last two stay hidden; with a pool of seven, two more are made. An absent or empty pool
// leaves every cell hidden.
void UIAllianceGiftPreviewItem::ShowPreviewList() {
    if (_previewDrops) {
        for (PreviewDrop& cell : *_previewDrops) {
            if (cell.root) {
                cell.root->SetActive(false);
            }
        }
    } else {
        _previewDrops = std::make_shared<std::vector<PreviewDrop>>();
    }
    if (!_showData || _showData->pool.empty()) {
        return;
    }
    const std::vector<JCItemData>& pool = _showData->pool.front();
    for (size_t i = 0; i < pool.size(); ++i) {
        // The index passes the end by at most one, so a single new cell always lands at position
        // `i`.
        if (i >= _previewDrops->size()) {
            if (!_goProp || !_goPreviewContent) {
                return;
            }
            _previewDrops->emplace_back(eng::Instantiate(*_goProp, &_goPreviewContent->transform()));
        }
        // The reference is taken only after the append, which may move the cells in memory.
        PreviewDrop& cell = (*_previewDrops)[i];
        if (cell.root) {
            cell.root->SetActive(true);
        }
        // A hero row shows as an item; the table keeps its own row.
        JCItemData row = pool[i];
        if (row.type == static_cast<int32_t>(EType::TYPE_HERO)) {
            row.type = static_cast<int32_t>(EType::TYPE_ITEM);
        }
        cell.SetData(row);
    }
}

// Dropping the list along with the objects makes a later ShowPreviewList start a new one instead
// of reusing destroyed cells; a second Dispose finds nothing to do.
void UIAllianceGiftPreviewItem::Dispose() {
    if (_previewDrops) {
        for (PreviewDrop& cell : *_previewDrops) {
            if (cell.root) {
                eng::Destroy(cell.root.get());
            }
        }
    }
    _previewDrops = nullptr;
}

}  // namespace wendle
