// The normal forge: a single draw and a ten-draw from the common pool with their costs and checks, the draws left
// of the pool's allowance, sample pieces, and the optional dismantling of low-quality results after a draw.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "ui/framework/BoundComponent.h"

namespace eng {
class Dropdown;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class HeroEquipData;
class ResItem;
class TabButton;
class UILink;
class UIPropItem;

/// Registered as "UIHeroEquipNormalForgePanel"; it binds its widgets from its own table through the `UILink` on its
/// object when it wakes or when the forge panel calls `InitBase`, whichever comes first. The suit forge derives it
/// and binds its own widgets after these.
class UIHeroEquipNormalForgePanel : public BoundComponent<UIHeroEquipNormalForgePanel>, public CEventOwner {
public:
    static constexpr int32_t kMixedSuit = 999;    ///< the normal forge's samples: part k of the k-th suit
    static constexpr int32_t kSampleQuality = 3;  ///< samples are Purple
    static constexpr int32_t kSingle = 1;         ///< the single draw's pool key
    static constexpr int32_t kTen = 10;           ///< the ten-draw's pool key
    static constexpr int32_t kTicketShopFunc = 10021;
    static constexpr const char* kPartIconRoot = "Assets/ArtResources/Textures/Atlas/HeroEquip/";

    /// Registers the layout types (once).
    static void RegisterClass();
    /// The widget rows of a panel at `path` (with its binder).
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);
    /// The shared settings: "{pid}_normal_forge" (auto-dismantle "1"/"0") and "{pid}_normal_forge_quality".
    [[nodiscard]] static std::string AutoKey();
    [[nodiscard]] static std::string QualityKey();

    /// Binds the widgets now (the forge panel calls it on creation).
    void InitBase() { BindOnce(); }
    virtual void Show();
    virtual void SetFakeEquip();
    virtual void SetEndTimes();
    virtual void InitForgeLotteryGroup();

    void InitDropDownInfo();
    void OnDropDownChange(int32_t value);
    void OnClickAuto();
    void OnClickPreview();
    void OnClickOne();
    void OnClickTen();
    void OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& reply);
    void OnRewardHide();
    void RunAutoResolve(const std::vector<JCItemData>& rewards);

    [[nodiscard]] bool IsAuto() const { return _isAuto; }
    [[nodiscard]] int32_t AutoResolveQuality() const { return _autoResolveQuality; }
    [[nodiscard]] int32_t Times() const { return _times; }
    [[nodiscard]] int32_t SelectSuit() const { return _selectSuit; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& PreviewCells() const { return _propItems; }

    eng::Ref<UILink> _uiLink;
    eng::Ref<TabButton> _toggleResolve;
    eng::Ref<eng::Dropdown> _dropdown;
    eng::Ref<ResItem> _ontRes;
    eng::Ref<ResItem> _tebRes;
    eng::Ref<eng::Text> _txtEndTimes;

protected:
    friend BoundComponent<UIHeroEquipNormalForgePanel>;
    /// The panel's widgets and what it binds to them.
    static const BindTable<UIHeroEquipNormalForgePanel>& Bindings();
    /// The same rows at `path` of a host's table.
    static BindTable<UIHeroEquipNormalForgePanel> Table(const std::string& path);
    void OnBound() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Shows `pieces` in the sample cells without star and level; `generic` replaces the icons by the part icons
    /// and hides the suit icon.
    void ShowSamples(const std::vector<std::shared_ptr<HeroEquipData>>& pieces, bool generic);
    /// Fills both cost lines from `pools`.
    void ShowCosts();
    /// Draws from pool `key` after the checks in order; `minTimes` draws must be left.
    void Draw(int32_t key, int32_t minTimes);

    std::vector<eng::Ref<UIPropItem>> _propItems;
    std::vector<std::string> _optionDatas;
    eng::OrderedMap<int32_t, JCLotteryData> _lotteryDatas;
    bool _isAuto = false;
    int32_t _autoResolveQuality = 0;
    int32_t _times = 0;
    int32_t _selectSuit = kMixedSuit;
    std::map<int32_t, std::string> _equipIcon = {
        {1, "ui_equip_show_0_1"}, {2, "ui_equip_show_0_2"}, {3, "ui_equip_show_0_3"}, {4, "ui_equip_show_0_4"}};
    std::vector<JCItemData> _rewards;
};

}  // namespace wendle
