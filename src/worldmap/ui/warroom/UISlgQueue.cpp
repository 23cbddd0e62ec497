// The march queue panel: its links, the slide toggle and the rebuild of its cells, height and count line.
#include "worldmap/ui/warroom/UISlgQueue.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/queues/MarchQueueMgr.h"
#include "worldmap/ui/warroom/UISlgQueueItem.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

constexpr const char* kPanel = "goContent";   ///< the sliding panel
constexpr const char* kCell = "goQueueTemp";  ///< the cell template

/// The list the cells go in, on the sliding panel.
std::string CellList() { return std::string(kPanel) + "/goList"; }

void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISlgQueue>("UISlgQueue", {}); }

}  // namespace

const eng::Vector2 UISlgQueue::_contentSize{100, 360};

void UISlgQueue::RegisterClass() { eng::UiTypeTable::Ship(&RegisterTypes); }

// The panel's widgets, each named once: the open and close buttons, the count line, the sliding content, the list the
// cells go in and the cell template.
const BindTable<UISlgQueue>& UISlgQueue::Bindings() {
    static const BindTable<UISlgQueue> table = [] {
        using K = eng::WidgetKind;
        using Q = UISlgQueue;
        return BindTable<Q>{
            Bind::Button("btnShow", &Q::_btnShow, &Q::OnClickShow),
            Bind::Button("btnClose", &Q::_btnHide, &Q::OnClickShow),
            Bind::Text("txtCount", &Q::_txtMarch),
            Bind::Object(kPanel, &Q::_targetRect),
            Bind::Widget(eng::WidgetRow{CellList(), K::Go, {}}, &Q::_rectContent),
            Bind::Widget(eng::WidgetRow{kCell, K::Registered, "UISlgQueueItem"}, &Q::_goPathTemp),
        };
    }();
    return table;
}

// How the widgets are laid out: the cells stand one below the other on the sliding panel, which grows with them; the
// cell template is saved hidden, with its progress bar.
const LayoutHintTable& UISlgQueue::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string bar = std::string(kCell) + "/goBar";
        const std::string fill = bar + "/imgFill";
        eng::WidgetRow cell = HiddenHint(kCell);
        cell.values = {{"_imgSlider", eng::LayoutValue::String(fill)}};
        return LayoutHintTable{
            HintWithParts(CellList(), {"VerticalLayoutGroup"}),
            std::move(cell),
            eng::WidgetRow{bar, K::Go, {}},
            eng::WidgetRow{fill, K::Img, {}},
        };
    }();
    return hints;
}

std::vector<eng::WidgetRow> UISlgQueue::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), LayoutHints(), path, {"UISlgQueue"});
}

void UISlgQueue::BindOwnWidgets(UILink& link) { BindWidgets(Bindings(), *this, link); }

void UISlgQueue::RegisterEvent() {
    CEventManager::RegEventHandler<CEvent::UpdateMarchQueue>(
        this, [this](const EventSender&, const CEvent::UpdateMarchQueue&) { ShowAllPath(); });
}

void UISlgQueue::UnRegisterEvent() { CEventManager::UnregEventHandler(this); }

void UISlgQueue::OnAwake() {
    eng::RectTransform* panel = _targetRect.get();
    if (!panel) {
        return;
    }
    panel->SetLocalPosition(_hidePos);
    // The cells stand one below the other from the sliding panel's top-left corner, so they slide with it and lie
    // inside it wherever it stops: a list left where the screen's grid placed it stays behind, off the panel (and off
    // the screen, once the panel slides to its place on the screen).
    if (eng::RectTransform* list = _rectContent.get(); list && list->parent() == panel) {
        list->SetAnchorMin({0, 1});
        list->SetAnchorMax({0, 1});
        list->SetPivot({0, 1});
        list->SetAnchoredPosition({0, 0});
    }
}

void UISlgQueue::OnShow() {
    eng::RectTransform* temp = widget_show::Rect(_goPathTemp.get());
    _tempSize = temp ? eng::Vector2{temp->rect().width, temp->rect().height} : eng::Vector2{};
    OnClickShow();
}

void UISlgQueue::OnClickShow() {
    if (eng::Tweener<eng::Vector3>* running = slide_.get(); running && running->IsPlaying()) {
        return;
    }
    _isShow = !_isShow;
    if (_isShow) {
        ShowAllPath();
    }
    widget_show::SetShown(_btnShow.get(), false);
    widget_show::SetShown(_btnHide.get(), false);
    eng::RectTransform* panel = _targetRect.get();
    if (!panel) {
        widget_show::SetShown(_btnShow.get(), !_isShow);
        widget_show::SetShown(_btnHide.get(), _isShow);
        return;
    }
    eng::Tweener<eng::Vector3>& slide = eng::DOLocalMove(*panel, _isShow ? _showPos : _hidePos, kSlideSeconds);
    slide.SetEase(eng::Ease::Linear);
    slide.OnComplete([self = eng::Ref<UISlgQueue>(this)] {
        if (!self) {
            return;
        }
        self->slide_ = nullptr;
        widget_show::SetShown(self->_btnShow.get(), !self->_isShow);
        widget_show::SetShown(self->_btnHide.get(), self->_isShow);
    });
    slide_ = &slide;
}

void UISlgQueue::ShowAllPath() {
    _allPatData = MarchQueueMgr::Instance()->GetActiveMarchQueue(false);
    InitPathList();
    FixHeight();
    const auto inUse = std::count_if(_allPatData.begin(), _allPatData.end(),
                                     [](const std::shared_ptr<MarchQueueData>& s) { return s && s->IsUse(); });
    widget_show::SetText(_txtMarch.get(), Localization::GetText("ui_slg_queue_9", static_cast<int32_t>(inUse),
                                                                SLGMainMgr::Instance()->GetMarchQueueNum()));
}

void UISlgQueue::InitPathList() {
    for (const eng::Ref<UISlgQueueItem>& item : _listItem) {
        widget_show::SetShown(item.get(), false);
    }
    for (size_t i = 0; i < _allPatData.size(); ++i) {
        UISlgQueueItem* item = i < _listItem.size() ? _listItem[i].get() : nullptr;
        if (!item) {
            eng::SceneObject* temp = _goPathTemp.get();
            eng::SceneObject* clone =
                temp ? eng::Instantiate(*temp, _rectContent ? _rectContent.get() : &GameObject().transform()) : nullptr;
            item = clone ? clone->GetComponent<UISlgQueueItem>() : nullptr;
            if (!item) {
                // A template without a cell cannot list anything: the slots past the pool stay unlisted.
                return;
            }
            if (i < _listItem.size()) {
                _listItem[i] = item;
            } else {
                _listItem.emplace_back(item);
            }
        }
        item->GameObject().SetActive(true);
        item->queueIndex = static_cast<int32_t>(i) + 1;
        item->Show(_allPatData[i]);
    }
}

void UISlgQueue::FixHeight() {
    eng::RectTransform* panel = _targetRect.get();
    if (!panel) {
        return;
    }
    const float height = std::clamp(_tempSize.y * static_cast<float>(_allPatData.size()) + kHeightPadding,
                                    _contentSize.x, _contentSize.y);
    panel->SetSizeDelta({panel->sizeDelta().x, height});
}

}  // namespace wendle
