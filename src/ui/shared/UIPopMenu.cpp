// The context menu.
#include "ui/shared/UIPopMenu.h"

#include "engine/app/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/UiFields.h"
#include "ui/common/localization/UILocalization.h"
#include "ui/framework/ExecuteUIEvents.h"

namespace wendle {
namespace {

// Runs a context menu in two forms, a set of fixed buttons chosen by bits or a list of cloned
// custom buttons, and registers its type at static initialisation. Both `SetShow` overloads go
// through `SetUp`, which activates the menu, stretches its mask and, the first time, looks up and
// wires the widgets. The custom form then has `SetContainer` pick a container and fills it from a
// pool of buttons that grows as needed. Taps arrive in `OnFixed`, `OnCustom` or `OnExecuteEnd`.
// Hiding only deactivates the object, so the bindings and the pool survive until `Dispose`
// destroys the cloned buttons.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<UIPopMenu>("UIPopMenu"); });
    return true;
}();

// Checks the direct children before descending, so a near match beats a nested one of the same
// name. Below that the search goes branch by branch: a match deep under the first child is
// returned before a shallower one under the second. Returns null when nothing matches.
eng::SceneObject* FindBelow(const eng::SceneObject& o, const std::string& name) {
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        eng::SceneObject* c = o.GetChild(i);
        if (c->IsAlive() && c->name() == name) {
            return c;
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        if (eng::SceneObject* f = FindBelow(*o.GetChild(i), name)) {
            return f;
        }
    }
    return nullptr;
}

void SetActive(eng::SceneObject* o, bool on) {
    if (o) {
        o->SetActive(on);
    }
}

eng::SceneObject* ParentOf(eng::SceneObject* o) { return o ? o->parent() : nullptr; }

void Rebuild(eng::SceneObject* o) {
    if (o) {
        if (auto* rt = o->GetComponent<eng::RectTransform>()) {
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
        }
    }
}

}  // namespace

std::vector<eng::WidgetRow> UIPopMenu::Widgets(const std::string& path) {
    using K = eng::WidgetKind;
    // With `path` "Panel/menu", `at("imgBg/btnVisit")` gives "Panel/menu/imgBg/btnVisit", so the
    // same rows fit a host at whatever depth it places the menu.
    const auto at = [&path](const std::string& sub) { return path + "/" + sub; };
    // A custom button carries its label; the two containers stand the buttons cloned into them one below the other,
    // each where a player sees and presses it.
    return {{path, K::Img, {}, {"UIPopMenu"}},
            {at("imgBg"), K::Img, {}},
            {at("imgBg/btnVisit"), K::Btn, {}},
            {at("imgBg/btnMore"), K::Btn, {}},
            {at("imgBg/btnUnion"), K::Btn, {}},
            {at("goCustom"), K::Btn, {}},
            {at("goCustom/txtLabel"), K::Txt, {}, {"UILocalization"}},
            {at("goDown/goContainer"), K::Go, {}, {"VerticalLayoutGroup"}},
            {at("goUp/goContainerUp"), K::Go, {}, {"VerticalLayoutGroup"}}};
}

eng::SceneObject* UIPopMenu::Find(const std::string& name) const { return FindBelow(GameObject(), name); }

void UIPopMenu::SetUp() {
    // Activation and the mask are redone on each show, ahead of the early return: `Hide` switches
    // the object off, and the screen size may have changed since the last show.
    GameObject().SetActive(true);
    CoverScreen();
    if (bound_) {
        if (eng::RectTransform* bg = _rootRect.get()) {
            bg->GameObject().SetActive(true);
        }
        return;
    }
    // The lookup happens once per menu. A widget the layout lacks stays null from here on, which
    // is why later code tests each reference before using it.
    bound_ = true;
    auto button = [this](const char* name) {
        eng::SceneObject* o = Find(name);
        return o ? o->GetComponent<eng::Button>() : nullptr;
    };
    _btnVisit = button("btnVisit");
    _btnMore = button("btnMore");
    _btnUnion = button("btnUnion");
    _goCustom = Find("goCustom");
    _goContainer = Find("goContainer");
    _goContainerUp = Find("goContainerUp");
    eng::SceneObject* bg = Find("imgBg");
    _rootRect = bg ? bg->GetComponent<eng::RectTransform>() : nullptr;
    const struct {
        eng::Button* button;
        EPopMenuShowType type;
    } fixed[] = {{_btnVisit.get(), EPopMenuShowType::Visit},
                 {_btnMore.get(), EPopMenuShowType::More},
                 {_btnUnion.get(), EPopMenuShowType::Union}};
    for (const auto& f : fixed) {
        if (f.button) {
            // The type is copied out of the local table because the listener outlives `SetUp`, and
            // the table does not.
            const EPopMenuShowType type = f.type;
            f.button->onClick.RemoveAllListeners();
            f.button->onClick.AddListener([this, type] { OnFixed(type); });
        }
    }
    // The template itself stays inactive; `SetShow` activates the clones one by one.
    if (eng::SceneObject* tmpl = _goCustom.get()) {
        tmpl->SetActive(false);
    }
    // Each container hangs from its holder's point, which `SetShow` moves to where the menu opens: the buttons stand
    // from there, below it (or above it for the upper container), wherever the layout put the holder's rectangle.
    const std::pair<eng::SceneObject*, float> containers[] = {{_goContainer.get(), 1.0f}, {_goContainerUp.get(), 0.0f}};
    for (const auto& [container, pivotY] : containers) {
        eng::SceneObject* holder = ParentOf(container);
        auto* holderRect = holder ? holder->GetComponent<eng::RectTransform>() : nullptr;
        auto* rect = container ? container->GetComponent<eng::RectTransform>() : nullptr;
        if (!holderRect || !rect) {
            continue;
        }
        // Equal anchors with a zero size delta shrink the holder to a single point. The container
        // is pinned to that point by its left edge: pivot y 1 puts its top there so it extends
        // downward, pivot y 0 puts its bottom there so it extends upward.
        holderRect->SetAnchorMin({0.5f, 0.5f});
        holderRect->SetAnchorMax({0.5f, 0.5f});
        holderRect->SetSizeDelta({0, 0});
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0, pivotY});
        rect->SetAnchoredPosition({0, 0});
    }
    ExecuteUIEventHelp::AddExecuteEventsCom(&GameObject(), bg, [this] { OnExecuteEnd(); });
}

void UIPopMenu::CoverScreen() {
    // The menu's own object is a mask over the whole screen, so that a tap anywhere beside the menu closes it. It
    // is centred on the screen itself rather than on the host's rectangle for it: a host may give the menu a small
    // cell anywhere on its panel, and a mask hung from there would leave most of the screen uncovered.
    auto* rt = GetComponent<eng::RectTransform>();
    if (!rt) {
        return;
    }
    const eng::Screen& screen = eng::Screen::Get();
    // The size and anchored position must be set before the corners are read, since the correction
    // below is measured from the resulting rectangle.
    rt->SetSizeDelta({static_cast<float>(screen.width), static_cast<float>(screen.height)});
    rt->SetAnchoredPosition({0, 0});
    const auto corners = rt->GetWorldCorners();
    // Opposite corners average to the rectangle's centre whatever its pivot. On a 1080 by 1920
    // screen with the centre at (300, 500), the object moves by (240, 460) to bring it to (540,
    // 960); z is kept.
    const eng::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const eng::Vector3 at = transform().position();
    transform().SetPosition({at.x + static_cast<float>(screen.width) / 2 - centre.x,
                             at.y + static_cast<float>(screen.height) / 2 - centre.y, at.z});
}

void UIPopMenu::SetShow(eng::Vector3 wPos, int32_t stp, std::function<void(EPopMenuShowType)> callback) {
    // Must come first: before the first `SetUp` the button and container references are still
    // empty.
    SetUp();
    SetActive(ParentOf(_goContainer.get()), true);
    SetActive(ParentOf(_goContainerUp.get()), false);
    _onClick = std::move(callback);
    // `stp` is tested bit by bit: 5 shows Visit and Union, 0 shows no button, and -1 has every bit
    // set and shows all three.
    const auto bit = [stp](EPopMenuShowType t) { return (stp & static_cast<int32_t>(t)) != 0; };
    if (eng::Button* b = _btnVisit.get()) {
        b->GameObject().SetActive(bit(EPopMenuShowType::Visit));
    }
    if (eng::Button* b = _btnMore.get()) {
        b->GameObject().SetActive(bit(EPopMenuShowType::More));
    }
    if (eng::Button* b = _btnUnion.get()) {
        b->GameObject().SetActive(bit(EPopMenuShowType::Union));
    }
    if (eng::RectTransform* bg = _rootRect.get()) {
        bg->transform().SetPosition(wPos);
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(bg);
    }
}

void UIPopMenu::SetShow(eng::Vector3 wPos, const std::vector<std::shared_ptr<UIPopMenuCustomData>>& customDatas) {
    SetUp();
    _onClick = nullptr;
    for (eng::Button* b : {_btnVisit.get(), _btnMore.get(), _btnUnion.get()}) {
        if (b) {
            b->GameObject().SetActive(false);
        }
    }
    eng::SceneObject* container = SetContainer(wPos, customDatas.size());
    customData_ = customDatas;
    current_ = container;
    // The whole pool is hidden first, so a shorter list leaves no leftovers: after five entries, a
    // list of three reactivates buttons 0 to 2 while 3 and 4 stay hidden.
    for (const auto& b : _customBtns) {
        if (b) {
            b->GameObject().SetActive(false);
        }
    }
    for (size_t i = 0; i < customDatas.size(); ++i) {
        eng::Button* btn = nullptr;
        if (i < _customBtns.size() && _customBtns[i]) {
            btn = _customBtns[i].get();
            // A pooled button may still sit in the other container from an earlier show, so it is
            // moved to the one chosen now.
            if (container) {
                btn->GameObject().SetParent(container);
            }
        } else if (eng::SceneObject* tmpl = _goCustom.get(); tmpl && container) {
            eng::SceneObject* copy = eng::Instantiate(*tmpl, &container->transform());
            btn = copy ? copy->GetComponent<eng::Button>() : nullptr;
            // An emptied slot is refilled in place rather than appended, which keeps button i at
            // index i.
            if (i < _customBtns.size()) {
                _customBtns[i] = btn;
            } else {
                _customBtns.emplace_back(btn);
            }
        }
        if (!btn) {
            continue;  // no template or container in the layout: nothing to show it with
        }
        btn->GameObject().SetActive(true);
        const std::shared_ptr<UIPopMenuCustomData>& data = customDatas[i];
        if (auto* label = btn->GameObject().GetComponentInChildren<UILocalization>(true)) {
            label->SetKey(data ? data->btnText : std::string());
        }
        // A reused button still carries its listener from the previous show and would fire twice
        // without this. The new listener holds only the index, and `OnCustom` looks up the current
        // entry when tapped. A null entry still gets a button, but tapping it does nothing.
        btn->onClick.RemoveAllListeners();
        btn->onClick.AddListener([this, i] { OnCustom(i); });
    }
    // The holder is moved, not the container, because the container is pinned to the holder's
    // point.
    if (eng::SceneObject* parent = ParentOf(container)) {
        parent->transform().SetPosition(wPos);
        Rebuild(parent);
    }
}

eng::SceneObject* UIPopMenu::SetContainer(eng::Vector3 wPos, size_t count) {
    float h = 0;
    if (eng::SceneObject* tmpl = _goCustom.get()) {
        if (auto* rt = tmpl->GetComponent<eng::RectTransform>()) {
            h = rt->rect().height;
        }
    }
    const float lower = wPos.y - h * static_cast<float>(count) / 2;
    const eng::CanvasScaler* scaler = nullptr;
    // The search starts at the menu's own object and stops at the nearest scaler going up.
    for (const eng::SceneObject* o = &GameObject(); o && !scaler; o = o->parent()) {
        scaler = o->GetComponent<eng::CanvasScaler>();
    }
    // Without a scaler the screen itself is the reference.
    const float refHeight = scaler ? scaler->referenceResolution.y : static_cast<float>(eng::Screen::Get().height);
    const float limit = -refHeight / 2;
    const bool up = lower <= limit;
    eng::SceneObject* use = up ? _goContainerUp.get() : _goContainer.get();
    eng::SceneObject* other = up ? _goContainer.get() : _goContainerUp.get();
    // One holder is switched on and the other off, so buttons left in the unused container cannot
    // show. The returned container may be null, in which case `SetShow` clones no new buttons.
    SetActive(ParentOf(use), true);
    SetActive(ParentOf(other), false);
    return use;
}

void UIPopMenu::OnFixed(EPopMenuShowType type) {
    // A copy: the callback may show the menu again with another one.
    std::function<void(EPopMenuShowType)> callback = _onClick;
    // Assigning `_onClick` during the call would destroy the function being run along with its
    // captures; the local copy keeps them alive until it returns.
    if (callback) {
        callback(type);
    }
    Hide();
}

void UIPopMenu::OnCustom(size_t i) {
    // A copy: the callback may show the menu again with other buttons.
    std::shared_ptr<UIPopMenuCustomData> data = i < customData_.size() ? customData_[i] : nullptr;
    // The local shared pointer keeps the entry alive even if the callback replaces `customData_`.
    // An index past the end of the list counts as a null entry and is ignored.
    if (data && data->callback) {
        data->callback(data->param);
    }
}

void UIPopMenu::OnExecuteEnd() { Hide(); }

void UIPopMenu::Hide() { GameObject().SetActive(false); }

void UIPopMenu::Dispose() {
    for (const auto& b : _customBtns) {
        if (eng::Button* btn = b.get()) {
            eng::DestroyImmediate(&btn->GameObject());
        }
    }
    // Emptying the pool makes the next custom show clone afresh from the template; the looked-up
    // widgets stay bound.
    _customBtns.clear();
}

void UIPopMenu::OnDestroy() { Dispose(); }

}  // namespace wendle
