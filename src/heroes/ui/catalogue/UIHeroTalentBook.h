// The talent book: every shown talent at one chosen level, two to a row, with the hero's recommended talents
// marked.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Dropdown;
class RectTransform;
}  // namespace eng

namespace wendle {

class HeroMgr;
class HeroTalentBookRowData;
class ScrollViewEx;
class UIHeroTalentBookItem;
class UIHeroTalentBookRowItems;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroTalentBook") with the recommended talent ids (`std::vector<int32_t>`) as the
/// payload. Its close buttons close it (kept cached); each showing starts at level 5.
class UIHeroTalentBook final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroTalentBook";  ///< layout
    static constexpr int32_t kTopLevel = 5;
    static constexpr size_t kPerRow = 2;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Option `value` shows level 5 - value, kept within 1 to 5.
    void OnDropDownChange(int32_t value);
    void RefreshContent();

    [[nodiscard]] int32_t TargetLevel() const { return _targetLv; }
    [[nodiscard]] const std::vector<std::shared_ptr<HeroTalentBookRowData>>& Rows() const { return _rowDatas; }

    eng::Ref<ScrollViewEx> _sve;
    eng::Ref<UIHeroTalentBookRowItems> _rowItem;
    eng::Ref<UIHeroTalentBookItem> _heroItem;
    eng::Ref<eng::Dropdown> _dd;

protected:
    void Awake() override;

private:
    /// The talent book's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroTalentBook>>& Bindings();

    [[nodiscard]] eng::RectTransform* GetItem();
    void RecycleItem(eng::RectTransform* item);
    void UpdateItem(int32_t index, eng::RectTransform* item);

    HeroMgr* _heroMgr = nullptr;
    int32_t _targetLv = kTopLevel;
    std::vector<std::shared_ptr<HeroTalentBookRowData>> _rowDatas;
    std::vector<int32_t> _recTalentIds;
    std::vector<eng::Ref<eng::RectTransform>> _objPool;
    int32_t _rowsMade = 0;
};

}  // namespace wendle
