// The alliance gift dialog: the gift level with its progress, the member's gifts, clearing all and the preview.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class AllianceGiftData;
class ScrollViewFiller;
class UIAllianceGiftItem;
class UILink;
struct CJsonAllianceGift;
struct JCAllianceGift;

/// Opened with no context, or with a tab index above 0 by a feature jump, in which case closing returns to the
/// alliance dialog. Asks for the gifts each time it shows.
class UIAllianceGift final : public CGameUI {
public:
    static constexpr const char* kResKey = "Alliance/UIAllianceGift";  ///< layout
    using GiftList = std::vector<std::shared_ptr<AllianceGiftData>>;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowBaseInfo(int32_t exp, int32_t level);
    void ShowGiftList(const std::vector<std::shared_ptr<CJsonAllianceGift>>& gifts);
    void OnClickClearAll();
    void OnCloseClick();

    std::shared_ptr<GiftList> _showGiftList = std::make_shared<GiftList>();
    std::shared_ptr<JCAllianceGift> _giftCfg;
    int32_t _openParam = 0;
    eng::Ref<ScrollViewFiller> _objGiftList;
    eng::Ref<UIAllianceGiftItem> _objGiftItem;
    eng::Ref<eng::Image> _imgSliderProcess;
    eng::Ref<eng::Text> _txtGiftLevel;
    eng::Ref<eng::Text> _txtProcess;
    eng::Ref<UILink> _uiLink;

protected:
    void Awake() override;
};

}  // namespace wendle
