// The item detail pop-up: its entry points, the row panel, the item and card panels and the
// side rule that keeps a panel beside the tapped widget and inside the screen.
#include "ui/shared/UIPopItem.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

#include "config/items/ItemLookups.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropData.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ExecuteUIEvents.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

struct PopItemState {
    std::vector<UIPopItemData> _showData;
    eng::Vector3 _wPos;
    std::shared_ptr<PropData> _propData;
    std::shared_ptr<HeroCardModel> _heroCardData;
};

PopItemState& State() { return eng::Global<PopItemState>(); }

void RegisterRow(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using R = UIPopItemRow;
    table.Register<R>("UIPopItemRow", {ComponentRef<R, eng::Text>(
                                           "txtTitleA", "Text", [](const R& r) { return r.txtTitleA.get(); },
                                           [](R& r, eng::Text* t) { r.txtTitleA = t; }),
                                       ComponentRef<R, eng::Text>(
                                           "txtTitleB", "Text", [](const R& r) { return r.txtTitleB.get(); },
                                           [](R& r, eng::Text* t) { r.txtTitleB = t; }),
                                       ComponentRef<R, eng::Text>(
                                           "txtDesc", "Text", [](const R& r) { return r.txtDesc.get(); },
                                           [](R& r, eng::Text* t) { r.txtDesc = t; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterRow);
    UIPopItem::RegisterClass();
    return true;
}();

using widget_show::Rect;
using widget_show::SetShown;

/// The root canvas above `t`, or null.
const eng::Canvas* RootCanvas(const eng::Transform& t) {
    const eng::Canvas* found = nullptr;
    for (const eng::Transform* p = &t; p; p = p->parent()) {
        if (const auto* c = p->GameObject().GetComponent<eng::Canvas>()) {
            found = c;
        }
    }
    return found;
}

/// The canvas's scaler when it scales with the screen size, else null.
const eng::CanvasScaler* ScreenScaler(const eng::Transform& t) {
    const eng::Canvas* canvas = RootCanvas(t);
    const auto* scaler = canvas ? canvas->GameObject().GetComponent<eng::CanvasScaler>() : nullptr;
    return scaler && scaler->uiScaleMode == eng::CanvasScaler::ScaleMode::ScaleWithScreenSize ? scaler : nullptr;
}

/// Starts the pop-up with what the state now holds: the live one refreshes in place.
void Open() {
    if (UIPopItem* dlg = UIPopItem::Instance()) {
        dlg->ShowContent();
    } else if (CUIManager* mgr = CUIManager::Current()) {
        UIPopItem::RegisterClass();
        mgr->OpenUI<UIPopItem>(nullptr, false);
    }
}

/// The class-wide state emptied, the anchor stored.
PopItemState& ResetData(eng::Vector3 wPos) {
    PopItemState& s = State();
    s._showData.clear();
    s._propData = nullptr;
    s._heroCardData = nullptr;
    s._wPos = wPos;
    return s;
}

}  // namespace

// The pop-up's widgets: the moved content with the row panel (its background holding the rows' container and the row
// template) and the two detail panels, then the mask. Everything the pop-up shows stands inside the content, so it goes
// with the content beside the tapped widget and covers no widget of the screen below.
const BindTable<UIPopItem>& UIPopItem::Bindings() {
    static const BindTable<UIPopItem> table = [] {
        using U = UIPopItem;
        using K = eng::WidgetKind;
        // The panels are taken as the layout made them: a missing component stays missing.
        auto panel = [](std::string path, std::string type, auto U::*member) {
            return BoundWidget<U>(eng::WidgetRow{path, K::Registered, std::move(type)},
                                  [name = bind_detail::LastName(path), member](U& u, UILink& link) {
                                      using M = std::remove_pointer_t<std::remove_reference_t<decltype(u.*member)>>;
                                      if (eng::SceneObject* o = link.Get(name)) {
                                          u.*member = o->GetComponent<M>();
                                      }
                                  });
        };
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{"goContent", K::Go, ""}, &U::_content),
            Bind::Widget(eng::WidgetRow{"goContent/imgBg", K::Img, ""}, &U::_contentA),
            Bind::Widget(eng::WidgetRow{"goContent/imgBg/goContainer", K::Go, ""}, &U::_contentB),
            panel("goContent/imgBg/goContainer/goInfo", "UIPopItemRow", &U::_goDesc),
            panel("goContent/goPropInfo", "UIPropDescPopCom", &U::_propDescPopCom),
            panel("goContent/goCardInfo", "UICardDescPopCom", &U::_cardDescPopCom),
            Bind::Widget(eng::WidgetRow{"goDescPop", K::Img, ""}, &U::_panel),
        };
    }();
    return table;
}

// The rows' container stands the cloned rows one below the other, and the background grows around it, so the
// panel's height is its rows' and each row shows in its own place.
const LayoutHintTable& UIPopItem::LayoutHints() {
    static const LayoutHintTable hints = {
        HintWithParts("goContent/imgBg", {"VerticalLayoutGroup"}),
        HintWithParts("goContent/imgBg/goContainer", {"VerticalLayoutGroup"}),
    };
    return hints;
}

void UIPopItem::RegisterClass() {
    RegisterBoundWithHints<UIPopItem, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIPopItem::Show(eng::Vector3 wPos, const std::string& data) {
    UIPopItemData row;
    row.title = data;
    Show(wPos, row);
}

void UIPopItem::Show(eng::Vector3 wPos, const UIPopItemData& data) { Show(wPos, std::vector<UIPopItemData>{data}); }

void UIPopItem::Show(eng::Vector3 wPos, std::vector<UIPopItemData> data) {
    ResetData(wPos)._showData = std::move(data);
    Open();
}

void UIPopItem::ShowPropDesc(eng::Vector3 wPos, std::shared_ptr<PropData> propData) {
    ResetData(wPos)._propData = std::move(propData);
    Open();
}

void UIPopItem::ShowHeroCardDesc(eng::Vector3 wPos, std::shared_ptr<HeroCardModel> heroCardData) {
    ResetData(wPos)._heroCardData = std::move(heroCardData);
    Open();
}

const std::vector<UIPopItemData>& UIPopItem::ShowData() { return State()._showData; }
const std::shared_ptr<PropData>& UIPopItem::ShownPropData() { return State()._propData; }
const std::shared_ptr<HeroCardModel>& UIPopItem::ShownHeroCardData() { return State()._heroCardData; }
eng::Vector3 UIPopItem::ShownAt() { return State()._wPos; }

eng::Vector3 UIPopItem::SideShift(float h, float x, float y, float refHeight) {
    float dy = 0;
    const float over = h / 2 + std::fabs(y) - refHeight / 2;
    if (over >= 0) {
        dy = y < 0 ? over : -over;
    }
    return {x < 0 ? kSideShift : -kSideShift, dy, 0};
}

eng::Vector2 UIPopItem::CentredAnchor(const eng::RectTransform& content, eng::Vector3 wPos) {
    const eng::Transform* parent = content.transform().parent();
    const auto* frame = parent ? parent->GameObject().GetComponent<eng::RectTransform>() : nullptr;
    if (!frame) {
        return {wPos.x, wPos.y};
    }
    const eng::Vector3 local = frame->InverseTransformPoint(wPos);
    const eng::Vector2 centre = frame->rect().center();
    return {local.x - centre.x, local.y - centre.y};
}

void UIPopItem::AnchorAtMiddle(eng::RectTransform& rt) {
    rt.SetAnchorMin({0.5f, 0.5f});
    rt.SetAnchorMax({0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
}

float UIPopItem::ReferenceHeight(const eng::Transform& t) {
    if (const eng::CanvasScaler* scaler = ScreenScaler(t)) {
        return scaler->referenceResolution.y;
    }
    const eng::Canvas* canvas = RootCanvas(t);
    const auto* rt = canvas ? canvas->GameObject().GetComponent<eng::RectTransform>() : nullptr;
    return rt ? rt->rect().height : 0;
}

void UIPopItem::Awake() {
    SingleInstanceUI::Awake();
    if (_goDesc) {
        eng::Transform* parent = _goDesc->GameObject().transform().parent();
        _goDescContent = parent ? &parent->GameObject() : nullptr;
    }
    if (_goDesc && !_goDesc->GameObject().GetComponent<eng::HorizontalLayoutGroup>()) {
        _goDesc->GameObject().AddComponent<eng::HorizontalLayoutGroup>();
    }
    SetShown(_goDesc, false);
    // The side rule measures from the middle of the pop-up: the content is a point anchored there, and the panels
    // it moves stand centred on it (the row panel's pivot is chosen when it is filled).
    auto centre = [](eng::RectTransform* rt) {
        if (rt) {
            AnchorAtMiddle(*rt);
            rt->SetAnchoredPosition({0, 0});
        }
    };
    centre(Rect(_content));
    centre(Rect(_contentA));
    centre(Rect(_propDescPopCom));
    centre(Rect(_cardDescPopCom));
    // A tap outside the content reaches the widget beneath and hides the pop-up. The mask lies behind the content, so
    // a tap on the panel stays on it.
    if (_panel) {
        _panel->transform().SetAsFirstSibling();
    }
    ExecuteUIEventHelp::AddExecuteEventsCom(_panel, _content, [this] { OnExecuteEnd(); });
}

void UIPopItem::CoverScreen() {
    if (auto* mask = Rect(_panel)) {
        CoverCanvas(*mask);
    }
}

void UIPopItem::CoverCanvas(eng::RectTransform& mask) {
    const eng::Canvas* canvas = RootCanvas(mask);
    const auto* screen = canvas ? canvas->GameObject().GetComponent<eng::RectTransform>() : nullptr;
    const eng::Transform* parent = mask.transform().parent();
    if (!screen || !parent) {
        return;
    }
    // The mask spans the whole canvas, whatever room its layout gave it, so that a tap anywhere beside the content
    // lands on it; it stands centred on the canvas's middle.
    const auto corners = screen->GetWorldCorners();
    const eng::Vector3 low = parent->InverseTransformPoint(corners[0]);
    const eng::Vector3 high = parent->InverseTransformPoint(corners[2]);
    AnchorAtMiddle(mask);
    mask.SetSizeDelta({std::fabs(high.x - low.x), std::fabs(high.y - low.y)});
    mask.SetAnchoredPosition(CentredAnchor(mask, (corners[0] + corners[2]) * 0.5f));
}

void UIPopItem::OnUIEnable() { ShowContent(); }

void UIPopItem::OnExecuteEnd() { SetShown(&GameObject(), false); }

void UIPopItem::ShowContent() {
    if (disposed()) {
        return;
    }
    if (!IsShow()) {
        GameObject().SetActive(true);  // the activation runs `OnUIEnable`, which comes back here
        return;
    }
    SetShown(_contentA, false);
    SetShown(_propDescPopCom, false);
    SetShown(_cardDescPopCom, false);
    SetShown(_content, true);
    if (auto* rt = Rect(_content)) {
        rt->SetAnchoredPosition({0, 0});
    }
    const PopItemState& s = State();
    if (s._propData) {
        if (PropDescPanelView* panel = _propDescPopCom) {
            SetShown(panel, true);
            panel->Show(s._propData);
            panel->ResetHeight();
            const auto* rt = Rect(panel);
            PlaceBySide(rt ? rt->rect().height : 0);
        }
    } else if (s._heroCardData) {
        if (CardDescPanelView* panel = _cardDescPopCom) {
            SetShown(panel, true);
            panel->Show(s._heroCardData);
            const auto* rt = Rect(panel);
            PlaceBySide(rt ? rt->rect().height : 0);
        }
    } else {
        SetShown(_contentA, true);
        ShowNormalInfo();
    }
    CoverScreen();
}

void UIPopItem::PlaceBySide(float h) {
    auto* rt = Rect(_content);
    if (!rt) {
        return;
    }
    const eng::Vector2 at = CentredAnchor(*rt, State()._wPos);
    const eng::Vector3 shift = SideShift(h, at.x, at.y, ReferenceHeight(rt->transform()));
    rt->SetAnchoredPosition({at.x + shift.x, at.y + shift.y});
}

void UIPopItem::FitRootToCanvas(eng::RectTransform& root) {
    // Centred on the canvas: world points under an overlay canvas are screen pixels from the bottom left, so the
    // world origin would put the pop-up's middle at the screen's corner.
    const eng::Canvas* canvas = RootCanvas(root);
    if (const auto* frame = canvas ? canvas->GameObject().GetComponent<eng::RectTransform>() : nullptr) {
        const eng::Vector2 c = frame->rect().center();
        root.SetPosition(frame->TransformPoint({c.x, c.y, 0}));
    }
    if (const eng::CanvasScaler* scaler = ScreenScaler(root)) {
        root.SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, scaler->referenceResolution.x);
        root.SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, scaler->referenceResolution.y);
    }
}

void UIPopItem::FitRoot() {
    if (auto* root = GameObject().GetComponent<eng::RectTransform>()) {
        FitRootToCanvas(*root);
    }
    if (auto* mask = Rect(_panel)) {
        mask->SetAnchoredPosition({0, 0});
    }
}

void UIPopItem::ShowNormalInfo() {
    FitRoot();
    const std::vector<UIPopItemData>& data = State()._showData;
    _isBigSize = false;
    for (const UIPopItemData& d : data) {
        _isBigSize = _isBigSize || d.type == UIPopItemData::EUIPopItemData::Info;
    }
    _infoSize = _isBigSize ? 400 : 200;
    eng::RectTransform* bg = Rect(_contentA);
    const auto* rows = _goDescContent ? _goDescContent->GetComponent<eng::VerticalLayoutGroup>() : nullptr;
    const float bgWidth = static_cast<float>(_infoSize) + (rows ? static_cast<float>(rows->GetPadding().left) : 0);
    if (bg) {
        bg->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, bgWidth);
    }
    for (auto& row : _listItem) {
        SetShown(row.get(), false);
    }
    float titleWidth = -1;  // measured on the first `Info` row with content
    for (size_t i = 0; i < data.size(); ++i) {
        if (i >= _listItem.size()) {
            if (!_goDesc || !_goDescContent) {
                break;
            }
            eng::SceneObject* copy = eng::Instantiate(_goDesc->GameObject(), &_goDescContent->transform());
            auto* made = copy ? copy->GetComponent<UIPopItemRow>() : nullptr;
            if (!made) {
                break;
            }
            _listItem.emplace_back(made);
        }
        UIPopItemRow* row = _listItem[i].get();
        if (!row) {
            continue;
        }
        SetShown(row, true);
        if (auto* layout = row->GameObject().GetComponent<eng::HorizontalLayoutGroup>()) {
            layout->SetChildAlignment(_isBigSize ? eng::TextAnchor::UpperLeft : eng::TextAnchor::MiddleCenter);
        }
        const UIPopItemData& d = data[i];
        const bool title = d.type == UIPopItemData::EUIPopItemData::Title;
        SetShown(row->txtTitleA.get(), title);
        SetShown(row->txtTitleB.get(), !title);
        SetShown(row->txtDesc.get(), !title);
        if (title) {
            if (eng::Text* t = row->txtTitleA.get()) {
                t->SetText(d.title);
                if (auto* rt = Rect(t)) {
                    rt->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, bgWidth);
                }
            }
        } else {
            if (eng::Text* t = row->txtTitleB.get()) {
                t->SetText(d.title);
            }
            if (eng::Text* desc = row->txtDesc.get()) {
                // An empty content empties the text, so a reused row keeps nothing of an older pop-up.
                desc->SetText(d.content);
                if (!d.content.empty()) {
                    if (titleWidth < 0) {
                        const auto* rt = Rect(row->txtTitleB.get());
                        titleWidth = rt ? rt->rect().width : 0;
                    }
                    if (auto* rt = Rect(desc)) {
                        rt->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal,
                                                      static_cast<float>(_infoSize) - titleWidth);
                    }
                }
            }
        }
        if (auto* rt = Rect(row)) {
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
        }
    }
    eng::Vector2 at;
    if (auto* rt = Rect(_content)) {
        at = CentredAnchor(*rt, State()._wPos);
        rt->SetAnchoredPosition(at);
    }
    if (auto* rt = Rect(_contentB)) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
    if (bg) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(bg);
        const float p = eng::LayoutUtility::GetPreferredSize(*bg, 1);
        const float refHeight = ReferenceHeight(bg->transform());
        // Near the top the panel hangs below the anchor, elsewhere it rises above it.
        bg->SetPivot(p + at.y >= refHeight / 2 ? eng::Vector2{0.5f, 1} : eng::Vector2{0.5f, 0});
        bg->SetAnchoredPosition({bg->AnchoredPosition().x, 0});
    }
}

}  // namespace wendle
