// The stamina dialog: the world-map stamina with its recovery times, and the stamina items to use or buy.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class TiLiItemCell;
struct JCNormal;
struct PropData;

/// Opened from the HUD's stamina widget and from the creep pop-up, without context. Each show rebuilds the list
/// and clears the selection; a successful use keeps the selection, so several items can be used in a row.
class UISlgTiLiDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgTiLiDialog";  ///< layout
    static constexpr int32_t kItemGroup = 10032;                      ///< the stamina items owned
    static constexpr int32_t kShopItem = 25206;                       ///< the stamina item always offered

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Rebuilds the item list: the owned items of the group by quality, then the offered item.
    void SetInfo();
    /// Writes the stamina, the bar and both recovery times.
    void RefreshStamina();
    /// Selects `prop` and describes it.
    void OnClickBuyTiLi(const std::shared_ptr<PropData>& prop);
    /// Clears the selection.
    void OnClickQuit();
    /// Uses (buying when needed) one of the selected item after its checks.
    void OnClickSure();

    [[nodiscard]] const std::shared_ptr<PropData>& Selected() const { return _propData; }
    /// The cells now shown, in list order.
    [[nodiscard]] std::vector<TiLiItemCell*> ShownCells() const;

    eng::Ref<eng::Text> _txtTiLiNum;
    eng::Ref<eng::Text> _txtNextTime;
    eng::Ref<eng::Text> _txtAllTime;
    eng::Ref<eng::Image> _imgJinDu;
    eng::Ref<TiLiItemCell> _goTiLiItemCell;
    eng::Ref<eng::Text> _txtBuyTime;
    eng::Ref<eng::Text> _txtEffectDes;

protected:
    void Update() override;

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgTiLiDialog>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    /// The purchase count and price texts of the selected item's shop entry.
    void SetBuyTiLiInfo();
    void SetBuyTime(int32_t shopId);

    std::shared_ptr<JCNormal> jcNormal;
    std::vector<eng::Ref<TiLiItemCell>> _listTiLiItemCell;
    std::shared_ptr<PropData> _propData;
};

}  // namespace wendle
