// The gift preview: the blocks of the level's drops, numbered from 1, made on showing and destroyed on hiding.
#include "alliance/ui/gifts/UIAllianceGiftPreview.h"

#include <string>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/gifts/UIAllianceGiftPreviewItem.h"
#include "config/JCManager.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

namespace {

constexpr const char* kBlock = "goGiftItem";  ///< the block template

}  // namespace

// The dialog's widgets, each named once: the mask, the blocks' content, the block template and the return button.
const BindTable<UIAllianceGiftPreview>& UIAllianceGiftPreview::Bindings() {
    static const BindTable<UIAllianceGiftPreview> table = [] {
        using D = UIAllianceGiftPreview;
        using K = eng::WidgetKind;
        return BindTable<D>{
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * D::*>(nullptr),
                         &D::OnClickReturn),
            Bind::Object("goContent", &D::_itemContent),
            Bind::Widget(
                eng::WidgetRow{kBlock, K::Registered, std::string(eng::SimpleTypeName<UIAllianceGiftPreviewItem>())},
                &D::_giftItem),
            Bind::OnClick("btnReturn", &D::OnClickReturn),
        };
    }();
    return table;
}

// How the widgets are laid out: the block template is saved hidden and brings its own widgets.
const LayoutHintTable& UIAllianceGiftPreview::LayoutHints() {
    static const LayoutHintTable hints = PartHints(UIAllianceGiftPreviewItem::Widgets(kBlock), kBlock);
    return hints;
}

void UIAllianceGiftPreview::RegisterClass() {
    RegisterBoundWithHints<UIAllianceGiftPreview, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceGiftPreview::OnUIEnable() {
    const auto base = AllianceMgr::Instance()->GetAllianceBaseInfo();
    _giftLevel = base ? base->gift_level : 0;
    const auto cfg = JCManager::Instance()->GetConfig<JCAllianceGift>();
    const AllianceRewardData* drop = cfg ? cfg->GetRewardCfg(_giftLevel) : nullptr;
    _showDrop = drop ? *drop : AllianceRewardData{};
    int32_t i = 1;
    for (const int32_t dropID : _showDrop.listGiftDropID) {
        if (!_giftItem || !_itemContent) {
            break;
        }
        eng::SceneObject* copy = eng::Instantiate(*_giftItem, &_itemContent->transform());
        auto* block = copy ? copy->GetComponent<UIAllianceGiftPreviewItem>() : nullptr;
        if (!block) {
            break;
        }
        copy->SetActive(true);
        _listItem.push_back(block);
        block->Show(i++, dropID);
    }
}

void UIAllianceGiftPreview::OnUIDisable() {
    for (UIAllianceGiftPreviewItem* block : _listItem) {
        block->Dispose();
        eng::Destroy(&block->GameObject());
    }
    _listItem.clear();
}

}  // namespace wendle
