// The common shape of the two confirmation dialogs: a title, a text, up to two buttons and a
// callback told which button closed the dialog, with the prepared purchase and support variants.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/items/fwd.h"
#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/EButtonType.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// A free dialog reached through static calls; `Self` is the concrete class, which brings its
/// own layout and its own static state, so two such classes never overwrite each other's texts
/// or callbacks. One loaded instance is refilled by every call and never queues: a second call
/// replaces the first, whose callback then never runs. Callbacks run after the dialog closed.
template <class Self>
class ConfirmationDialog : public CGameUI {
public:
    /// Told the button that closed the dialog; may be empty.
    using Callback = std::function<void(EButtonType)>;

    /// The content of the dialog (sic).
    struct ShowContex {
        std::string Title;    ///< the title
        std::string Content;  ///< the text
        std::string BtnTxt1;  ///< the first button's text
        std::string BtnTxt2;  ///< the second button's text
        int32_t BtnCnt = 2;   ///< buttons shown, 0 to 2
        Callback Action;      ///< the callback, or none
    };

    /// Shows the dialog with no button: the close button is the only way out.
    static void Open0(const std::string& title, const std::string& content, Callback callback);
    /// Shows the dialog with one button.
    static void Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
                      Callback callback);
    /// Shows the dialog with two buttons.
    static void Open2(const std::string& title, const std::string& content, const std::string& btnTxt1,
                      const std::string& btnTxt2, Callback callback);
    /// The common path of the three: stores the content and shows it on the loaded dialog, or
    /// opens the dialog behind the waiting screen.
    static void _Show(const std::string& title, const std::string& content, int32_t btnCnt, const std::string& btnTxt1,
                      const std::string& btnTxt2, Callback callback);
    /// When a dialog is loaded (shown or not), closes it as the close button does: the stored
    /// callback receives `None`.
    static void ClosePop();
    /// The loaded dialog, or null.
    [[nodiscard]] static Self* Instance();
    /// The stored content (sic).
    [[nodiscard]] static const ShowContex& _showCtx();

    /// Not enough credits: "btn_buy_credits", or "btn_recharge" for an item of kind 60 to 62.
    static void ShowBuyCredits(Callback callback, const JCItemData* itemData);
    /// Not enough tickets; without a callback any button but close opens the charge page's tab 1.
    static void ShowBuyTicket(Callback callback);
    /// The month-card offer, its texts looked up once; without a callback any button but close
    /// opens "UIMonthlyPassDialog".
    static void ShowBuyMonthCard(Callback callback);
    /// The customer-support entry: the host's page in a distributor build, the support screen
    /// on the channels that have it, else the support text with the channel's contact.
    static void ShowFB();

    /// The cached texts of the prepared variants, in the design's order.
    struct CachedTexts {
        std::string _buyCreditsTitle, _buyCreditsContent, _buyCreditsBtn;
        std::string _buyTicketTitle, _buyTicketContent, _buyTicketBtn;
        std::string _buyMonthCardTitle, _buyMonthCardContent, _buyMonthCardBtn;
    };
    [[nodiscard]] static const CachedTexts& cachedTexts();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;

    /// Shows the stored content on this dialog and fires `CEvent.UIEnableEvent`.
    void _ShowContent();
    /// Closes the dialog, then calls the stored callback with `bt`.
    void _DoClick(EButtonType bt);

    eng::Text* txtTitle = nullptr;               ///< "txtTitle"
    eng::Text* txtDesc = nullptr;                ///< "txtDesc"
    eng::SceneObject* btn0 = nullptr;            ///< "btn0"
    eng::SceneObject* btn1 = nullptr;            ///< "btn1"
    eng::Text* txt0 = nullptr;                   ///< "txt0"
    eng::Text* txt1 = nullptr;                   ///< "txt1"
    eng::SceneObject* goContainer = nullptr;     ///< rebuilt after filling
    eng::SceneObject* goBtnContainer = nullptr;  ///< the button row

    /// The bound widget table of `Self`: every widget name written once.
    [[nodiscard]] static const std::vector<BoundWidget<Self>>& Bindings();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClickClose() { _DoClick(EButtonType::None); }
    void OnClickButton1() { _DoClick(EButtonType::Button1); }
    void OnClickButton2() { _DoClick(EButtonType::Button2); }
};

}  // namespace wendle
