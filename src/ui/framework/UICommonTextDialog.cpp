// The text dialog.
#include "ui/framework/UICommonTextDialog.h"

#include <memory>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogPayload.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/game/UtilityLayout.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UICommonTextDialog::RegisterClass();
    return true;
}();

}  // namespace

void UICommonTextDialog::RegisterClass() {
    DialogRegistry::Register<UICommonTextDialog, CGameUI>(
        kResKey, true, eng::WidgetTable({"txtTitle", "txtDesc", "imgIcon", "scrollView", "btnClose"}));
}

void UICommonTextDialog::Awake() {
    CGameUI::Awake();
    if (auto* link = GameObject().GetComponent<UILink>()) {
        _title = link->Get<eng::Text>("txtTitle");
        _desc = link->Get<eng::Text>("txtDesc");
        _imageIcon = link->Get<eng::Image>("imgIcon");
        if (eng::SceneObject* o = link->Get("scrollView")) {
            _rectDescContent = dynamic_cast<eng::RectTransform*>(&o->transform());
        }
        link->AddClickEvent("btnClose", [this] { Dispose(); });
    }
}

void UICommonTextDialog::OnUIEnable() {
    _showParam = DialogPayload<CommonTextDialogData>(uicontext);
    if (!_showParam) {
        DebugLogger::LogError("UICommonTextDialog 传参为空 请修改");
        Dispose();
        return;
    }
    if (_title) {
        _title->SetText(_showParam->title);
    }
    if (_desc) {
        _desc->SetText(_showParam->desc);
        Utility::RebuildLayout(_desc->transform().parent());
    }
    const bool withIcon = !_showParam->Icon.empty();
    if (_rectDescContent) {
        _rectDescContent->SetAnchoredPosition(withIcon ? eng::Vector2{153, -60} : eng::Vector2{2.5f, -60});
        _rectDescContent->SetSizeDelta(withIcon ? eng::Vector2{445, 408} : eng::Vector2{745, 408});
    }
    if (_imageIcon) {
        _imageIcon->GameObject().SetActive(withIcon);
        if (withIcon) {
            ImageRefHelperExt::SetSpriteDynamic(_imageIcon, _showParam->Icon, _showParam->IconRoot, false, 1, nullptr);
        }
    }
}

void UICommonTextDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

}  // namespace wendle
