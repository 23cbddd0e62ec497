// The one-notice-at-a-time pager: the notice's text with previous and next buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

struct CJsonAnnounce;

/// Opened with a list of notices as the context payload; shows one notice's text at a time.
/// Closing disposes of the dialog and fires `CEvent.NoticeShowEnd`.
class UIPopupNotice : public CGameUI {
public:
    using Notices = std::vector<std::shared_ptr<CJsonAnnounce>>;
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Notice/UIPopupNotice";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    // ---- widgets ----
    eng::Text* _txtTitle = nullptr;  ///< left as the layout has it
    eng::Text* _txtDes = nullptr;
    eng::SceneObject* _goPre = nullptr;
    eng::SceneObject* _goNext = nullptr;
    eng::SceneObject* _netImage = nullptr;  ///< hidden

    /// The index shown.
    [[nodiscard]] int32_t Index() const { return _idx; }
    void _OnClickPre();
    void _OnClickNext();
    void _OnClickClose();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopupNotice>>& Bindings();
    void Refresh();

    std::shared_ptr<Notices> _notices;  ///< the list
    int32_t _idx = 0;                   ///< the index shown
};

}  // namespace wendle
