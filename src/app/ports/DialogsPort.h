// The dialogs as the game flow opens them: tips, messages, the confirmation dialog, the purchase
// pop-ups and any registered dialog by name.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/items/fwd.h"
#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// What a dialog opened by name is given: the values the game flow sets of the dialog manager's
/// context.
struct DialogContext {
    int32_t tabIndex = 0;        ///< the tab shown first
    std::any customContex;       ///< the payload (sic)
    std::vector<std::any> args;  ///< further arguments
    int32_t funcID = 0;          ///< the function that opened the dialog
    bool openNextFrame = false;  ///< open one frame later
    std::string OtherResKey;     ///< another layout asset; empty: the dialog's own
};

/// What the game flow calls of the dialog framework and the shared dialogs, which sit above it.
/// The start-up installs the dialogs; until then the default shows nothing and never calls a
/// callback back, as a client without a screen would.
class DialogsPort : public ServiceSlot<DialogsPort> {
public:
    /// Receives the pressed button (`EButtonType`: `None` 0, `Button1` 1, `Button2` 2).
    using ButtonCallback = std::function<void(int32_t button)>;
    static constexpr int32_t ButtonNone = 0;  ///< `EButtonType.None`
    static constexpr int32_t Button1 = 1;     ///< `EButtonType.Button1`
    static constexpr int32_t Button2 = 2;     ///< `EButtonType.Button2`

    virtual ~DialogsPort() = default;

    /// `UIPopupTips.Show`: a short floating tip.
    virtual void ShowTips(const std::string& text) { (void)text; }
    /// `UIPopupMessage.Show`: queues a floating message in an `EMessageTipsStyle`.
    virtual void ShowMessage(const std::string& text, int32_t style) {
        (void)text;
        (void)style;
    }
    /// `UIPopupDialog.Open1`: the confirmation dialog with one button.
    virtual void Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
                       ButtonCallback callback) {
        (void)title;
        (void)content;
        (void)btnTxt;
        (void)callback;
    }
    /// `UIPopupDialog.Open2`: the confirmation dialog with two buttons.
    virtual void Open2(const std::string& title, const std::string& content, const std::string& btnTxt1,
                       const std::string& btnTxt2, ButtonCallback callback) {
        (void)title;
        (void)content;
        (void)btnTxt1;
        (void)btnTxt2;
        (void)callback;
    }
    /// Whether the common confirmation dialog (`UIPopupDialog`) exists and is shown.
    [[nodiscard]] virtual bool IsDialogShown() { return false; }
    /// `UIRecycle.Open`: the scrap dialog with its refunds of resources 1 and 2.
    virtual void OpenRecycle(const std::string& title, const std::string& content0, const std::string& content1,
                             int64_t r1, int64_t r2, ButtonCallback callback) {
        (void)title;
        (void)content0;
        (void)content1;
        (void)r1;
        (void)r2;
        (void)callback;
    }
    /// `UIPopupDialog.ShowBuyCredits`: the dialog that offers to buy credits; `itemData` (null:
    /// none) is only read during the call.
    virtual void ShowBuyCredits(ButtonCallback callback, const JCItemData* itemData) {
        (void)callback;
        (void)itemData;
    }
    /// `UIPopupDialog.ShowBuyTicket`: the dialog that offers to buy tickets; without a callback
    /// its button leads to the charge page.
    virtual void ShowBuyTicket(ButtonCallback callback) { (void)callback; }
    /// `UIRecommendCharge.ShowRecommend`: the recommended purchase for a missing cost (null:
    /// none, which shows nothing); the cost is only read during the call.
    virtual void ShowRecommend(const JCItemData* needCost, bool autoLaunch, std::function<void()> callback) {
        (void)needCost;
        (void)autoLaunch;
        (void)callback;
    }
    /// `CUIManager.OpenUI(name, context, needwait)`: opens the dialog registered under `name`
    /// (null `context`: none), behind the waiting screen when `needwait`.
    virtual void OpenUI(std::string_view name, const DialogContext* context, bool needwait) {
        (void)name;
        (void)context;
        (void)needwait;
    }

    /// `CUIManager.CloseAll(isContentFree)`: closes every open dialog.
    virtual void CloseAll(bool isContentFree) { (void)isContentFree; }

    /// `UILoading.CloudsCLose(action)` run by the routine engine (sic): covers the screen with clouds, blocking
    /// input, then runs `action`. With no screen to cover the default runs `action` at once.
    virtual void CloudsCLose(std::function<void()> action) {  // (sic)
        if (action) {
            action();
        }
    }

    /// `UILoading.CloudsOpen(action)` run by the routine engine: the clouds move away, input is unblocked, then
    /// `action` runs. With no screen the default runs `action` at once.
    virtual void CloudsOpen(std::function<void()> action) {
        if (action) {
            action();
        }
    }
    /// `UIPopupMessage.Clear(true)`: empties the message queue and removes the messages on screen.
    virtual void ClearMessages() {}

    /// The dialog registered under `name` has an open instance (`Instance` is not null).
    [[nodiscard]] virtual bool IsUIOpen(std::string_view name) {
        (void)name;
        return false;
    }
    /// `CUIManager.IsLoading`: an open of the dialog registered under `name` is under way (its layout loads, or it
    /// waits for its first frame).
    [[nodiscard]] virtual bool IsLoading(std::string_view name) {
        (void)name;
        return false;
    }
    /// The dialog registered under `name` is open and its scene object active.
    [[nodiscard]] virtual bool IsUIShown(std::string_view name) {
        (void)name;
        return false;
    }

    /// Disposes the open dialog registered under `name`; none open: nothing.
    virtual void DisposeUI(std::string_view name) { (void)name; }

    /// `UIStore.ShowStore(bShow)` run to its end, then `done`: true opens the store when needed and shows it with
    /// its menu list; false resets an open store to its menu list and hides it. Without a screen the default runs
    /// `done` at once.
    virtual void ShowStore(bool bShow, std::function<void()> done) {
        (void)bShow;
        if (done) {
            done();
        }
    }
    /// `UIStore.SwitchIndex(idx)`: the open store switches from its menu to the list of store type `idx`; nothing
    /// when the store is not open.
    virtual void SwitchIndex(int32_t idx) { (void)idx; }

    // ---- the log-out's
    /// `CUIManager.Clear`: every registered dialog is disposed and the dialog stacks are emptied.
    virtual void ClearUI() {}
};

}  // namespace wendle
