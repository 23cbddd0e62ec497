// The gift preview: the blocks of the level's drops, numbered from 1, made on showing and destroyed on hiding.
#include "alliance/ui/gifts/UIAllianceGiftPreview.h"

#include "alliance/AllianceMgr.h"
#include "alliance/ui/gifts/UIAllianceGiftPreviewItem.h"
#include "config/JCManager.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIAllianceGiftPreview::RegisterClass() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    eng::WidgetRow block{"goGiftItem", K::Registered, "UIAllianceGiftPreviewItem"};
    block.inactive = true;
    block.values = {{"_imgIcon", V::String("goGiftItem/imgIcon")},
                    {"_goPreviewContent", V::String("goGiftItem/goPreviewContent")},
                    {"_goProp", V::String("goGiftItem/goProp")}};
    eng::WidgetRow prop{"goGiftItem/goProp", K::Go, {}};
    prop.inactive = true;
    DialogRegistry::Register<UIAllianceGiftPreview, CGameUI>(
        kResKey, true,
        {{"imgMask", K::Btn, {}},
         {"goContent", K::Go, {}},
         block,
         {"goGiftItem/imgIcon", K::Img, {}},
         {"goGiftItem/goPreviewContent", K::Go, {}},
         prop,
         {"goGiftItem/goProp/PropItem", K::Registered, "UIPropItem"},
         {"goGiftItem/goProp/txtCount", K::Txt, {}},
         {"btnReturn", K::Btn, {}}});
}

void UIAllianceGiftPreview::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _giftItem = link->Get("goGiftItem");
    _itemContent = link->Get("goContent");
    link->AddClickEvent("btnReturn", [this] { Close(); });
    link->AddClickEvent("imgMask", [this] { Close(); });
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
