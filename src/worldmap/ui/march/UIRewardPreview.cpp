// The reward preview pop-up.
#include "worldmap/ui/march/UIRewardPreview.h"

#include <any>
#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/UIPropItem.h"
#include "util/log/DebugLogger.h"

namespace wendle {

void UIRewardPreview::RegisterClass() {
    DialogRegistry::Register<UIRewardPreview, CGameUI>(
        kResKey, true,
        {{"goTra", eng::WidgetKind::Go, {}},
         {"goTra/imgBackground", eng::WidgetKind::Img, {}},
         {"goTra/imgBackground/txtTitle", eng::WidgetKind::Txt, {}},
         {"goTra/imgBackground/goLayout", eng::WidgetKind::Go, {}},
         {"goTra/imgBackground/goLayout/UIPropItem", eng::WidgetKind::Registered, "UIPropItem", {}, 0, {}, true},
         {"btnMask", eng::WidgetKind::Btn, {}}});
}

void UIRewardPreview::Show(eng::Vector3 wPos, const std::vector<JCItemData>& data, const std::string& title) {
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        return;
    }
    auto param = std::make_shared<UIRewardPreviewData>();
    param->wPos = wPos;
    param->showData = data;
    param->Title = title;
    mgr->OpenUI<UIRewardPreview>(std::make_shared<UIContex>(std::move(param)), false);
}

void UIRewardPreview::Awake() {
    SingleInstanceUI<UIRewardPreview>::Awake();
    if (auto* link = GameObject().GetComponent<UILink>()) {
        _goRoot = link->Get("goTra");
        _goLayout = link->Get("goLayout");
        _propItem = link->Get<UIPropItem>("UIPropItem");
        _imgBackground = link->Get<eng::Image>("imgBackground");
        _txtTitle = link->Get<eng::Text>("txtTitle");
        link->AddClickEvent("btnMask", [this] { Close(); });
    }
}

void UIRewardPreview::OnUIEnable() {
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
    ClearList();
    for (JCItemData& item : _showData) {
        if (!_propItem || !_goLayout) {
            break;
        }
        auto* copy = eng::Instantiate(*_propItem, &_goLayout->transform());
        if (!copy) {
            continue;
        }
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
    _itemList.clear();
    SingleInstanceUI<UIRewardPreview>::OnDestroy();
}

}  // namespace wendle
