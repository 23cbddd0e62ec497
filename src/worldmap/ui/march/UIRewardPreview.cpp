// The reward preview pop-up.
#include "worldmap/ui/march/UIRewardPreview.h"

#include <any>
#include <string>
#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Opens a reward pop-up and fills it with one icon per item. The static open call packs its
// arguments into one shared parameter object and hands it to the UI manager as the dialog's
// context; when the dialog is enabled, it unpacks that object and builds the list, the position
// and the title from it. The icons are copies of a hidden template, kept in a list so that the
// next opening can destroy them first. A missing context or an empty item list closes the dialog
// instead.
constexpr const char* kRoot = "goTra";  ///< the panel

/// The panel's background.
std::string Background() { return std::string(kRoot) + "/imgBackground"; }

/// The reward icons' row.
std::string Layout() { return Background() + "/goLayout"; }

/// The reward icon template.
std::string Item() { return Layout() + "/UIPropItem"; }

}  // namespace

// The pop-up's widgets, each named once: the placed root, its background with the title and the items' parent with
// the item template, and the mask.
const BindTable<UIRewardPreview>& UIRewardPreview::Bindings() {
    static const BindTable<UIRewardPreview> table = [] {
        using K = eng::WidgetKind;
        using U = UIRewardPreview;
        const std::string root = kRoot;
        const std::string background = Background();
        return BindTable<U>{Bind::Object(root, &U::_goRoot),
                            Bind::Image(background, &U::_imgBackground),
                            Bind::Text(background + "/txtTitle", &U::_txtTitle),
                            Bind::Object(Layout(), &U::_goLayout),
                            Bind::Widget(eng::WidgetRow{Item(), K::Registered, "UIPropItem"}, &U::_propItem),
                            Bind::OnClick("btnMask", &U::Close)};
    }();
    return table;
}

// How the widgets are laid out: the reward icon template is saved hidden.
const LayoutHintTable& UIRewardPreview::LayoutHints() {
    static const LayoutHintTable hints{HiddenHint(Item())};
    return hints;
}

void UIRewardPreview::RegisterClass() {
    RegisterBoundWithHints<UIRewardPreview, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIRewardPreview::Show(eng::Vector3 wPos, const std::vector<JCItemData>& data, const std::string& title) {
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        return;
    }
    // The items and the title are copied into the parameter object, so the caller's own may go
    // away before the dialog has loaded.
    auto param = std::make_shared<UIRewardPreviewData>();
    param->wPos = wPos;
    param->showData = data;
    param->Title = title;
    mgr->OpenUI<UIRewardPreview>(std::make_shared<UIContex>(std::move(param)), false);
}

void UIRewardPreview::OnUIEnable() {
    // The pointer form of any_cast gives null rather than an exception when the context is empty
    // or holds another type, so the stored type has to be exactly this shared_ptr.
    const auto* param =
        uicontext ? std::any_cast<std::shared_ptr<UIRewardPreviewData>>(&uicontext->customContex) : nullptr;
    if (!param || !*param) {
        DebugLogger::LogError("UIRewardPreview 传参为空 请修改");
        Close();
        return;
    }
    _showParam = *param;
    _wPos = _showParam->wPos;
    _showData = _showParam->showData;
    InitReward();
}

void UIRewardPreview::InitReward() {
    if (_showData.empty()) {
        Close();
        return;
    }
    // Runs before the copying, or a second opening would add its icons to those of the first.
    ClearList();
    for (JCItemData& item : _showData) {
        if (!_propItem || !_goLayout) {
            break;
        }
        auto* copy = eng::Instantiate(*_propItem, &_goLayout->transform());
        if (!copy) {
            continue;
        }
        // The template is saved hidden, so each copy has to be switched on.
        copy->GameObject().SetActive(true);
        copy->Show(item);
        copy->SetDescEnable(true);
        _itemList.emplace_back(copy);
    }
    if (_goRoot) {
        _goRoot->transform().SetPosition(_wPos);
    }
    if (_txtTitle) {
        _txtTitle->SetText(_showParam ? _showParam->Title : std::string());
    }
    // Comes last because the size depends on the icons and the title set above.
    if (_imgBackground) {
        // The background wraps the items at once, before the frame's layout pass.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(
            _imgBackground->GameObject().GetComponent<eng::RectTransform>());
    }
}

void UIRewardPreview::ClearList() {
    for (const auto& item : _itemList) {
        if (item) {
            eng::Destroy(&item->GameObject());
        }
    }
    _itemList.clear();
}

void UIRewardPreview::OnDestroy() {
    // Only drops the references; the copies are children of the layout row, and destroying them
    // one by one is left to ClearList.
    _itemList.clear();
    SingleInstanceUI<UIRewardPreview>::OnDestroy();
}

}  // namespace wendle
