// The alliance gift dialog: the gift level with its progress, the member's gifts, clearing all and the preview.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class AllianceGiftData;
class ScrollViewFiller;
class UIAllianceGiftItem;
struct CJsonAllianceGift;
struct JCAllianceGift;
template <class Owner>
struct BoundWidget;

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

    /// The tab index it was opened with; above 0 when closing returns to the alliance dialog.
    [[nodiscard]] int32_t OpenTab() const { return _openParam; }
    [[nodiscard]] const GiftList& Gifts() const { return *_showGiftList; }
    [[nodiscard]] ScrollViewFiller* GiftListView() const { return _objGiftList.get(); }
    [[nodiscard]] eng::Image* ImgSliderProcess() const { return _imgSliderProcess.get(); }
    [[nodiscard]] eng::Text* TxtProcess() const { return _txtProcess.get(); }
    [[nodiscard]] eng::Text* TxtListTip() const { return _txtListTip.get(); }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceGift>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// Opens the preview of the gift levels.
    void OnClickDesc();

    std::shared_ptr<GiftList> _showGiftList = std::make_shared<GiftList>();
    std::shared_ptr<JCAllianceGift> _giftCfg;
    int32_t _openParam = 0;
    eng::Ref<ScrollViewFiller> _objGiftList;
    eng::Ref<UIAllianceGiftItem> _objGiftItem;
    eng::Ref<eng::Image> _imgSliderProcess;
    eng::Ref<eng::Text> _txtGiftLevel;
    eng::Ref<eng::Text> _txtProcess;
    eng::Ref<eng::Text> _txtListTip;  ///< shown over an empty list
};

}  // namespace wendle
