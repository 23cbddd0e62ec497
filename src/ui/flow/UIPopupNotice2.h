// The notice dialog: two tabs of notice titles, and the selected notice's picture and text.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

struct CJsonAnnounce;
class ScrollViewFiller;
class TabButtonGroup;
class UINetRawImage;
class UINoticeItem;

/// Opened with a list of notices as the context payload. Tab 0 lists the notices of class 1,
/// tab 1 those of class 2 (other classes are not shown); pressing a row shows its notice.
/// Closing disposes of the dialog, clears the shown notice and fires `CEvent.NoticeShowEnd`.
class UIPopupNotice2 : public CGameUI {
public:
    using Notices = std::vector<std::shared_ptr<CJsonAnnounce>>;
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Notice/UIPopupNotice2";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    // ---- widgets ----
    TabButtonGroup* _tabs = nullptr;
    eng::SceneObject* _goRed0 = nullptr;     ///< tab 0 has an unseen notice
    eng::SceneObject* _goRed1 = nullptr;     ///< tab 1 has an unseen notice
    eng::SceneObject* _goNotices = nullptr;  ///< the list area
    ScrollViewFiller* _svf = nullptr;
    eng::SceneObject* _noticeItem = nullptr;  ///< the row template, hidden
    eng::Text* _txtDes = nullptr;
    UINetRawImage* _netImage = nullptr;  ///< the notice's picture

    /// The notices by class.
    [[nodiscard]] const std::map<int32_t, Notices>& NoticeDic() const { return _noticeDic; }
    /// The notice whose text shows.
    [[nodiscard]] const std::shared_ptr<CJsonAnnounce>& CurShowNotice() const { return _curShowNotice; }

    /// A tab press: selects another tab and refreshes.
    void _OnClickTab(int32_t v);
    /// The close button.
    void _OnClickClose();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopupNotice2>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void _RefreshContent();
    void _RefreshTabNotices();
    void _SetShowNotice(const std::shared_ptr<CJsonAnnounce>& notice, bool setLast);
    void _RefreshNotice();
    [[nodiscard]] const Notices* TabList(int32_t tab) const;

    std::map<int32_t, Notices> _noticeDic;          ///< the notices by `Classify`
    std::shared_ptr<CJsonAnnounce> _curShowNotice;  ///< the notice whose text shows
};

}  // namespace wendle
