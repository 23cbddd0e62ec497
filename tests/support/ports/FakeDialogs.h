// A recording set of dialogs for the game flow's tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/ports/DialogsPort.h"
#include "config/items/JCItemData.gen.h"

namespace wendle::test {

/// Records every dialog asked for, in order, with its texts, callbacks and context, so a test
/// can press a button (`Press`) the way a player would.
class FakeDialogs final : public DialogsPort {
public:
    /// One dialog asked for.
    struct Call {
        std::string kind;                      ///< "tips", "message", "open1", "open2", "buyCredits", "buyTicket",
                                               ///< "recommend", "recycle", "open", "dispose" (by name), "clouds",
                                               ///< "cloudsOpen", "clearMessages", "closeAll" or "closeAllFree"
        std::vector<std::string> texts;        ///< title, content, buttons; the tip or message; the dialog's name
        int32_t style = 0;                     ///< a message's style
        ButtonCallback callback;               ///< the button callback, if any
        std::function<void()> done;            ///< the recommended purchase's or the clouds' callback, if any
        std::optional<JCItemData> item;        ///< the item or cost shown, if any
        bool autoLaunch = false;               ///< the recommended purchase's flag
        std::optional<DialogContext> context;  ///< a dialog's context, if any
        bool needwait = false;                 ///< behind the waiting screen
    };

    void ShowTips(const std::string& text) override { Add("tips").texts = {text}; }
    void ShowMessage(const std::string& text, int32_t style) override {
        Call& c = Add("message");
        c.texts = {text};
        c.style = style;
    }
    void Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
               ButtonCallback callback) override {
        Call& c = Add("open1");
        c.texts = {title, content, btnTxt};
        c.callback = std::move(callback);
    }
    void Open2(const std::string& title, const std::string& content, const std::string& btnTxt1,
               const std::string& btnTxt2, ButtonCallback callback) override {
        Call& c = Add("open2");
        c.texts = {title, content, btnTxt1, btnTxt2};
        c.callback = std::move(callback);
    }
    bool IsDialogShown() override { return dialogShown; }
    void OpenRecycle(const std::string& title, const std::string& content0, const std::string& content1, int64_t r1,
                     int64_t r2, ButtonCallback callback) override {
        Call& c = Add("recycle");
        c.texts = {title, content0, content1, std::to_string(r1), std::to_string(r2)};
        c.callback = std::move(callback);
    }
    void ShowBuyCredits(ButtonCallback callback, const JCItemData* itemData) override {
        Call& c = Add("buyCredits");
        c.callback = std::move(callback);
        if (itemData) {
            c.item = *itemData;
        }
    }
    void ShowBuyTicket(ButtonCallback callback) override { Add("buyTicket").callback = std::move(callback); }
    void ShowRecommend(const JCItemData* needCost, bool autoLaunch, std::function<void()> callback) override {
        Call& c = Add("recommend");
        c.done = std::move(callback);
        c.autoLaunch = autoLaunch;
        if (needCost) {
            c.item = *needCost;
        }
    }
    void OpenUI(std::string_view name, const DialogContext* context, bool needwait) override {
        loadingUI.insert(std::string(name));
        Call& c = Add("open");
        c.texts = {std::string(name)};
        c.needwait = needwait;
        if (context) {
            c.context = *context;
        }
    }

    void CloseAll(bool isContentFree) override { Add(isContentFree ? "closeAllFree" : "closeAll"); }
    void DisposeUI(std::string_view name) override { Add("dispose").texts = {std::string(name)}; }
    /// A dialog is open while the test keeps its name in `openUI` and shown while also in `shownUI`.
    bool IsUIOpen(std::string_view name) override { return openUI.contains(std::string(name)); }
    bool IsUIShown(std::string_view name) override { return IsUIOpen(name) && shownUI.contains(std::string(name)); }
    /// An open asked for stays under way while the test keeps its name in `loadingUI` (a failed open: erase it).
    bool IsLoading(std::string_view name) override { return loadingUI.contains(std::string(name)); }
    /// The clouds close when the test says: the action waits in `done`.
    void CloudsCLose(std::function<void()> action) override { Add("clouds").done = std::move(action); }
    /// The clouds open at once: the action runs within the call.
    void CloudsOpen(std::function<void()> action) override {
        Add("cloudsOpen");
        if (action) {
            action();
        }
    }
    void ClearMessages() override { Add("clearMessages"); }

    /// Presses `button` on the last dialog that has a callback: the callback runs once. False
    /// when no dialog waits for a press.
    bool Press(int32_t button) {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->callback) {
                ButtonCallback cb = std::move(it->callback);
                it->callback = nullptr;
                cb(button);
                return true;
            }
        }
        return false;
    }
    /// The calls of one kind, oldest first.
    [[nodiscard]] std::vector<Call> Of(const std::string& kind) const {
        std::vector<Call> out;
        for (const Call& c : calls) {
            if (c.kind == kind) {
                out.push_back(c);
            }
        }
        return out;
    }

    /// Makes a fake, installs it and returns it.
    static std::shared_ptr<FakeDialogs> Install() {
        auto fake = std::make_shared<FakeDialogs>();
        DialogsPort::Install(fake);
        return fake;
    }

    std::vector<Call> calls;          ///< every dialog asked for, oldest first
    bool dialogShown = false;         ///< the confirmation dialog's shown test
    std::set<std::string> openUI;     ///< dialogs with an open instance
    std::set<std::string> shownUI;    ///< of those, the ones shown
    std::set<std::string> loadingUI;  ///< dialogs asked for whose open is under way (until the test erases them)

private:
    Call& Add(const char* kind) {
        calls.emplace_back();
        calls.back().kind = kind;
        return calls.back();
    }
};

}  // namespace wendle::test
