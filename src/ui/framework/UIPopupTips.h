// The floating tip: one line of text that fades in, stays for a hide time and fades out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/items/fwd.h"
#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// A free dialog reached through static calls. A new tip replaces the one on screen at once: its
/// text and colour change, the fade-in restarts from alpha 0 and the pending fade-out and close
/// of the earlier tip never run. Main thread only.
class UIPopupTips : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UIPopupTips";  ///< layout
    static constexpr float HideTime = 2;     ///< the hide time of a call that passes 0 or less
    static constexpr float kFadeIn = 0.2f;   ///< seconds of the fade-in
    static constexpr float kFadeOut = 0.5f;  ///< seconds of the fade-out
    static constexpr eng::Color kDefaultColor{209 / 255.0f, 62 / 255.0f, 62 / 255.0f, 1};  ///< `Show`'s red
    static constexpr eng::Color kRewardColor{94 / 255.0f, 250 / 255.0f, 52 / 255.0f, 1};   ///< rewards' green

    /// Shows `tips` in the default red for `hideTime` s (0 or less: `HideTime`).
    static void Show(const std::string& tips, float hideTime = 0);
    /// Shows `tips` in `color`.
    static void ShowColor(const std::string& tips, eng::Color color, float hideTime = 0);
    /// `Show` of the localized text of `tipsKey`.
    static void ShowLocalized(std::string_view tipsKey, float hideTime = 0);
    /// Shows `after` followed by "name xN" of each reward, ", " between them, in green; a null
    /// list shows nothing.
    static void ShowRewardText(std::vector<JCItemData>* rewards, float hideTime = 0, std::string_view after = {});
    /// The text of a server result code: its key's text, else that of "error_tips_" + code.
    static void ShowNetMsgCode(int32_t code);
    /// The text of a result code's key formatted with `param`; nothing for a code without a key.
    static void ShowNetMsgCode(int32_t code, const std::string& param);
    /// The text of "error_tips_" + code.
    static void ShowNetErrorCode(int32_t code);
    /// Shows the current static state: on the loaded tip at once, else once it is loaded.
    static void Popup();

    /// The loaded tip, or null.
    [[nodiscard]] static UIPopupTips* Instance();
    /// The text, hide time and colour the next showing uses.
    [[nodiscard]] static const std::string& tips();
    [[nodiscard]] static float hideTime();
    [[nodiscard]] static eng::Color color();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;

    /// Activates the tip, sets text and colour and restarts the fade-in and the hide timer.
    void _ShowContent();
    /// Tweens the group alpha to `destVal` over `time` seconds.
    void Fade(float destVal, float time);
    void SetAlpha(float alpha);
    void FadeIn();
    /// Fades out, then closes 0.5 s later.
    void FadeOut();

    eng::Text* _txtTips = nullptr;
    eng::CanvasGroup* _canvasGroup = nullptr;  ///< the group alpha of the tip's root
    [[nodiscard]] const eng::Text* TxtTips() const { return _txtTips; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopupTips>>& Bindings();
    void DoClose() { Close(); }
    void StopFade();
};

}  // namespace wendle
