// The waiting indicator: a hint text shown while a dialog loads or a reply is awaited, which
// closes itself after a maximum time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}

namespace wendle {

template <class Owner>
struct BoundWidget;

/// A free dialog reached through static calls. Requests do not nest: one `WaitingClose` ends
/// every pending `Waiting`; a `Waiting` while visible changes the text and the maximum time but
/// not when the time-out counts from.
class UIWaiting : public CGameUI {
public:
    static constexpr std::string_view DefaultHint = "Loading...";  ///< while a dialog loads
    static constexpr std::string_view HintWaition = "Waiting...";  ///< while a reply is awaited (sic)
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Base/UIWaiting";  ///< layout

    /// The latest request (sic).
    struct StaticContex {
        std::string hint;      ///< the text
        float maxWaitSec = 0;  ///< the longest it shows, in real seconds
    };

    /// Wants the indicator with `hint` for at most `maxWait` s of real time; opens it when it
    /// does not exist yet.
    static void Waiting(std::string hint = std::string(DefaultHint), float maxWait = 2);
    /// The fixed test text "测试，需要添加内容！" for 2 s, whatever `hint` is.
    static void Waiting(int hint);
    /// Ends the indicator.
    static void WaitingClose();
    /// Whether the indicator is wanted.
    [[nodiscard]] static bool isShow();
    /// The live instance, or null.
    [[nodiscard]] static UIWaiting* instance();
    /// The latest request (sic).
    [[nodiscard]] static StaticContex& ctx();

    /// Shows the request's text and the dialog.
    void ShowUI();
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;

    eng::Text* label = nullptr;  ///< the hint
    float waitTime = 0;          ///< real time when it last became visible

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIWaiting>>& Bindings();
};

}  // namespace wendle
