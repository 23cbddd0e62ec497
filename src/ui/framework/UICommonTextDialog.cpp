// The text dialog.
#include "ui/framework/UICommonTextDialog.h"

#include <memory>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/DialogPayload.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "util/game/UtilityLayout.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Registers the dialog during static initialisation, then fills its widgets from the payload each
// time it is enabled. The bound table links widget names to the members that `OnUIEnable` uses,
// and each member is tested for null before use. The payload must be read first, as the texts, the
// icon and the text area's place all depend on it.
[[maybe_unused]] const bool kRegistered = [] {
    UICommonTextDialog::RegisterClass();
    return true;
}();

}  // namespace

// The dialog's widgets, each named once: the title, the text, the icon, the text's scroll view and the close button.
const BindTable<UICommonTextDialog>& UICommonTextDialog::Bindings() {
    // Built on the first call, so it is ready even when registration asks for it during static
    // initialisation.
    static const BindTable<UICommonTextDialog> table = [] {
        using U = UICommonTextDialog;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_title),          Bind::Text("txtDesc", &U::_desc),
            Bind::Image("imgIcon", &U::_imageIcon),      Bind::Object("scrollView", &U::_rectDescContent),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

void UICommonTextDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UICommonTextDialog, CGameUI>(kResKey, true, Bindings());
}

void UICommonTextDialog::OnUIEnable() {
    _showParam = DialogPayload<CommonTextDialogData>(uicontext);
    if (!_showParam) {
        DebugLogger::LogError("UICommonTextDialog 传参为空 请修改");
        Dispose();
        // Leaving here keeps the code below from dereferencing an empty `_showParam`.
        return;
    }
    if (_title) {
        _title->SetText(_showParam->title);
    }
    if (_desc) {
        _desc->SetText(_showParam->desc);
        // Runs after the text is set, so the parent is laid out for the new text.
        Utility::RebuildLayout(_desc->transform().parent());
    }
    const bool withIcon = !_showParam->Icon.empty();
    if (_rectDescContent) {
        // With an icon the text area moves from x 2.5 to 153 and its width delta drops from 745 to
        // 445; y and height stay the same.
        _rectDescContent->SetAnchoredPosition(withIcon ? eng::Vector2{153, -60} : eng::Vector2{2.5f, -60});
        _rectDescContent->SetSizeDelta(withIcon ? eng::Vector2{445, 408} : eng::Vector2{745, 408});
    }
    if (_imageIcon) {
        // Set both ways, so a picture from an earlier enable is hidden when this payload has none.
        _imageIcon->GameObject().SetActive(withIcon);
        if (withIcon) {
            ImageRefHelperExt::SetSpriteDynamic(_imageIcon, _showParam->Icon, _showParam->IconRoot, false, 1, nullptr);
        }
    }
}

void UICommonTextDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

}  // namespace wendle
