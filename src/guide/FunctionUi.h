// What the feature gate shows and opens: messages, texts, dialogs, the browser and analytics events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/design/ServiceSlot.h"
#include "ui/framework/EButtonType.h"
#include "ui/framework/UIContex.h"

namespace wendle {

/// The screen side of the feature gate. The default shows through the dialog manager, the pop-ups, the localization
/// and the platform bridge; tests install a recorder. Global state: a reset brings back the default.
class FunctionUi : public ServiceSlot<FunctionUi> {
public:
    virtual ~FunctionUi() = default;

    /// `Localization.GetText(key)` with "{0}", "{1}", ... replaced by `args`.
    [[nodiscard]] virtual std::string GetText(const std::string& key, const std::vector<std::string>& args = {});
    /// `UIPopupMessage.Show(text, EMessageTipsStyle.IDLE)`.
    virtual void ShowMessage(const std::string& text);
    /// `UIPopupDialog.Open1(title, content, btnTxt, callback)`.
    virtual void Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
                       std::function<void(EButtonType)> callback);
    /// Opens the dialog class `name` (with layout key `resKey` when not empty); false when no such class is
    /// registered or there is no dialog manager.
    virtual bool OpenUI(const std::string& name, const std::string& resKey, std::shared_ptr<UIContex> context,
                        bool needwait);
    /// True when a dialog class of that name is registered.
    [[nodiscard]] virtual bool HasDialogClass(const std::string& name);
    /// Opens `url` in the device's browser.
    virtual void OpenURL(const std::string& url);
    /// `PlatformBridge.SetEvent(name, datas)`.
    virtual void SetEvent(const std::string& name, const std::vector<std::string>& datas);
};

}  // namespace wendle
