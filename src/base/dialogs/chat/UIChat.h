// The chat window: three channel tabs, the current channel's messages, the input line and the sender menu.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class InputField;
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

struct CJsonChatMessage;
class ScrollViewFiller;
class TabButtonGroup;
class UIChatMessageItem;
class UIPopMenu;
template <class Owner>
struct BoundWidget;
enum class EPopMenuShowType : int32_t;

/// Opened with a context whose `tabIndex` selects the tab (0 world, 1 alliance, 2 world map); without a context the
/// last tab stays. A derived alliance-war chat overrides only `GetLayer` and relies on the hooks, fields and widget
/// names below, so the virtual slots stay in this order.
class UIChat : public CGameUI {
public:
    static constexpr const char* kResKey = "Chat/UIChat";  ///< layout
    static constexpr int64_t kSendInterval = 5000;         ///< ms between two sends on one tab
    static constexpr int32_t kTabCount = 3;

    UIChat();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The channel of `tab`, read from the player each time.
    [[nodiscard]] static std::string ChannelOf(int32_t tab);

    void OnTabChange(int32_t index);  ///< `_OnTabChange`
    void RefreshContent(bool toEnd);  ///< `_RefreshContent`
    void UpdateRed(int32_t tab);      ///< `_UpdateRed`
    void OnClickSend();               ///< `_OnClickSend`
    void CloseWithSlide();            ///< the slide-out close
    void OnClickMessageItem(const std::shared_ptr<CJsonChatMessage>& message,
                            UIChatMessageItem* cell);  ///< `_OnClickMessageItem`
    void OnPopMenuCallback(EPopMenuShowType type);     ///< `_OnPopMenuCallback`

    [[nodiscard]] int32_t TabIdx() const { return _tabIdx; }
    /// The send button is drawn grey (tab 1 without an alliance).
    [[nodiscard]] bool IsSendGrey() const { return sendGrey_; }
    [[nodiscard]] const std::shared_ptr<CJsonChatMessage>& ClickMessage() const { return _clickMessage; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    // ---- widgets ----
    eng::RectTransform* imgBg = nullptr;
    eng::RectTransform* rectOpenPos = nullptr;
    eng::RectTransform* rectClosePos = nullptr;
    TabButtonGroup* goTabs = nullptr;
    eng::SceneObject* btnSlg = nullptr;  ///< may be missing
    ScrollViewFiller* ScrollView = nullptr;
    UIChatMessageItem* itemTemplate = nullptr;  ///< the cell template
    eng::InputField* inputField = nullptr;
    eng::SceneObject* txtNotInUnion = nullptr;
    eng::Button* btnSend = nullptr;
    UIPopMenu* popMenu = nullptr;  ///< the sender's menu
    eng::SceneObject* imgRedW = nullptr;
    eng::SceneObject* imgRedU = nullptr;
    eng::SceneObject* imgRedS = nullptr;  ///< may be missing

protected:
    void Awake() override;  ///< the on-creation hook
    void OnDestroy() override;

    int32_t _tabIdx = 0;                              ///< the current tab; survives closing
    float _aniDur = 0;                                ///< slide duration
    std::shared_ptr<CJsonChatMessage> _clickMessage;  ///< the message whose sender's menu is open

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIChat>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickJoin();  ///< opens the alliance dialog
    void OnInputChanged(const std::string& text);

    bool sendGrey_ = false;  ///< the send button is drawn grey
};

}  // namespace wendle
