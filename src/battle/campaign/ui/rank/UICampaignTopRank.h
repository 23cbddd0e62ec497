// The campaign top-rank dialog: one page per campaign of the server's top-rank list, paged with two arrows.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class ScrollViewEx;
class UILink;

/// Opened by campaign function 1004; it starts on the last page (the highest campaign id) at every opening.
class UICampaignTopRank final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/UICampaignTop";  ///< layout
    static constexpr int32_t kFuncID = 1004;                             ///< the campaign function it opens for

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Moves to page `tabIndex`; nothing for an index outside the list.
    void ShowTab(int32_t tabIndex);
    void UpdateList(int32_t index, eng::RectTransform* element);
    void OnClickLeft();
    void OnClickRight();

    [[nodiscard]] int32_t CurTabIndex() const { return _curTabIndex; }

    eng::Ref<UILink> _uiLink;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtCampaignInfo;
    eng::Ref<eng::SceneObject> _btnLeft;
    eng::Ref<eng::SceneObject> _btnRight;
    eng::Ref<eng::RectTransform> _itemTemp;
    eng::Ref<ScrollViewEx> _scrollView;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignTopRank>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    int32_t _curTabIndex = -1;
    std::vector<int32_t> _idsList;
};

}  // namespace wendle
