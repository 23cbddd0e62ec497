// A hall corner's group of function buttons: its fields, ordering, building, layout, the toggle animation, the
// reactions and the lifecycle.
#include "hall/UIHallMainFunc.h"

#include <algorithm>
#include <string>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FuncID.h"
#include "guide/FunctionData.h"
#include "guide/FunctionDataSpecials.h"
#include "guide/FunctionMgr.h"
#include "hall/IHallMainBtn.h"
#include "hall/UIHallMainBox.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

/// `_goActivityBoxs` as layouts write it: [{"$ref": path}, ...], each object's box.
eng::UiField BoxListField() {
    using T = UIHallMainFunc;
    eng::UiField f;
    f.name = "_goActivityBoxs";
    f.kind = eng::UiFieldKind::List;
    f.set = [](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        auto* self = dynamic_cast<T*>(&c);
        // Null is accepted like an empty list; any other kind of value is refused before the
        // current boxes are touched.
        if (!self || !(v.IsList() || v.IsNull())) {
            return false;
        }
        self->_goActivityBoxs.clear();
        for (const eng::UiRef& r : refs) {
            // An object without a box still takes its place as a null entry, so positions match
            // the layout. The loops over the boxes skip such entries.
            self->_goActivityBoxs.emplace_back(r.object ? r.object->GetComponent<UIHallMainBox>() : nullptr);
        }
        return true;
    };
    f.get = [](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (auto* self = dynamic_cast<const T*>(&c)) {
            for (const auto& box : self->_goActivityBoxs) {
                items.push_back(box ? eng::LayoutValue::String(box->GameObject().name()) : eng::LayoutValue{});
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    f.copy = [](const eng::Component& from, eng::Component& to, const eng::CloneMap& map) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            b->_goActivityBoxs.clear();
            for (const auto& box : a->_goActivityBoxs) {
                // Boxes pass through the clone map instead of being copied as they stand, so
                // references can be redirected to the clone's own objects.
                b->_goActivityBoxs.emplace_back(map.Map(box.get()));
            }
        }
    };
    return f;
}

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHallMainFunc;
    eng::UiField toggle = MemberComponentRef<eng::Button, &T::_btnFuncOut>("_btnFuncOut", "Button");
    // A layout may leave out the toggle and the arrow; the code tests both for null wherever it
    // uses them.
    toggle.optional = true;
    eng::UiField arrow = MemberComponentRef<eng::RectTransform, &T::_goFuncOutImg>("_goFuncOutImg", "RectTransform");
    arrow.optional = true;
    table.Register<T>("UIHallMainFunc",
                      {MemberObjectRef<&T::_goActivityContent>("_goActivityContent"),
                       MemberComponentRef<UILink, &T::_uiLink>("_uiLink", "UILink"),
                       MemberObjectRef<&T::_goActivityTemplate>("_goActivityTemplate"), BoxListField(),
                       std::move(toggle), std::move(arrow),
                       Int32<T>(
                           "funcListPosType", [](const T& t) { return static_cast<int32_t>(t.funcListPosType); },
                           [](T& t, int32_t v) { t.funcListPosType = static_cast<EMainFuncPos>(v); }),
                       Int32<T>(
                           "outTargetRotate", [](const T& t) { return t.outTargetRotate; },
                           [](T& t, int32_t v) { t.outTargetRotate = v; })});
}

// The constant exists for its initialiser, which hands the registration to the type table during
// static initialisation. Nothing reads the value.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

/// The button component of a clone, or null.
IHallMainBtn* ButtonOf(const eng::SceneObject& o) {
    // The button is found by its interface, as templates may carry different button classes.
    // Components no longer alive are passed over.
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        if (auto* btn = dynamic_cast<IHallMainBtn*>(o.ComponentAt(i)); btn && o.ComponentAt(i)->IsAlive()) {
            return btn;
        }
    }
    return nullptr;
}

std::string TemplateName(int32_t funcID) {
    std::string name = UIHallMainFunc::kTemplateFormat;
    // Replaces the three characters of the placeholder, so 11000 gives "goTemp11000". The format
    // must contain "{0}", or replace throws.
    name.replace(name.find("{0}"), 3, std::to_string(funcID));
    return name;
}

}  // namespace

UIHallMainFunc::UIHallMainFunc() = default;
// The handlers capture this object, so they must not outlive it, even if neither disable nor
// Dispose ran.
UIHallMainFunc::~UIHallMainFunc() { CEventManager::UnregEventHandler(this); }

void UIHallMainFunc::OnUIEnable() {
    _isInitEnd = false;
    _isOut = false;
    _isInAnim = false;
    if (eng::Button* toggle = _btnFuncOut.get()) {
        // Enabling again would otherwise add a second listener, and one click would then toggle
        // twice.
        toggle->onClick.RemoveAllListeners();
        toggle->onClick.AddListener(eng::Delegate<void()>(this, &UIHallMainFunc::OnClickOut));
    } else {
        _isOut = true;  // without a toggle the group is always expanded
    }
    // Comes after the toggle check, because the build reads _isOut to decide how many buttons to
    // make.
    ShowMainBtn();
    ShowActivityBox();
    CEventManager::RegEventHandler<CEvent::FunctionUnlock>(
        this, [this](const EventSender&, const CEvent::FunctionUnlock& e) { OnFunctionUnlock(e.funcID); });
    CEventManager::RegEventHandler<CEvent::UIMainShowHideFunc>(
        this, [this](const EventSender&, const CEvent::UIMainShowHideFunc&) { OnUIMainShowHideFunc(); });
}

void UIHallMainFunc::ShowMainBtn() {
    // _isInitEnd stays false on this path, so a later unlock does not build anything either.
    if (funcListPosType == EMainFuncPos::None) {
        return;
    }
    _itemMap.clear();
    FunctionMgr* mgr = FunctionMgr::Instance();
    std::vector<int32_t> ids = mgr->GetMainUIFuncInfo(static_cast<int32_t>(funcListPosType));
    auto orderOf = [mgr](int32_t id) {
        const FunctionData* f = mgr->GetFunctionData(id);
        return f ? f->order() : 0;
    };
    // A function without data sorts as order 0. Ties keep the manager's sequence: orders A = 2, B
    // = 1, C = 2 give B, A, C.
    std::stable_sort(ids.begin(), ids.end(), [&](int32_t a, int32_t b) { return orderOf(a) < orderOf(b); });
    _showFunc = std::move(ids);
    InitFuncView();
    _isInitEnd = true;
}

void UIHallMainFunc::ShowActivityBox() {
    for (const auto& box : _goActivityBoxs) {
        if (UIHallMainBox* b = box.get()) {
            b->Show();
        }
    }
}

const BindTable<UIHallMainFunc>& UIHallMainFunc::Bindings() {
    static const BindTable<UIHallMainFunc> table{
        Bind::Widget(eng::WidgetRow{kNormalTemplate, eng::WidgetKind::Registered, "UIHallMainBtn"},
                     &UIHallMainFunc::_goNormalTemplate),
    };
    return table;
}

void UIHallMainFunc::BindOnce() {
    // Without a link _bound stays false, and the next build tries again.
    if (UILink* link = _uiLink.get(); link && !_bound) {
        _bound = true;
        BindWidgets(Bindings(), *this, *link);
    }
}

eng::SceneObject* UIHallMainFunc::TemplateOf(int32_t funcID, bool isActivity) const {
    UILink* link = _uiLink.get();
    // A template named after the function wins over the shared ones, so a single function can have
    // its own look.
    if (eng::SceneObject* own = link ? link->Get(TemplateName(funcID)) : nullptr) {
        return own;
    }
    if (isActivity) {
        return _goActivityTemplate.get();
    }
    return _goNormalTemplate.get();
}

void UIHallMainFunc::InitFuncView() {
    BindOnce();
    // All existing buttons are hidden first and the wanted ones shown again below, so clones are
    // reused between builds. The object is tested because btn is a raw pointer that dies with it.
    for (auto& [id, item] : _listItem) {
        if (item.btn && item.object) {
            item.btn->SetActive(false);
        }
    }
    _isNeedOutBtn = false;
    int32_t count = 0;
    FunctionMgr* mgr = FunctionMgr::Instance();
    for (const int32_t id : _showFunc) {
        // Entered before any test, so functions still hidden count as this corner's;
        // OnFunctionUnlock relies on that to rebuild when one of them unlocks.
        _itemMap.emplace(id, -1);
        FunctionData* function = mgr->GetFunctionData(id);
        if (!function) {
            continue;
        }
        bool visible = function->lockShow() || function->CheckUnlock(false);
        // Campaign entries must also be open. If the data is not of the campaign type, the first
        // verdict stands.
        if (visible && function->baseFuncID() == kCampaignBaseFunc) {
            auto* campaign = dynamic_cast<FunctionData_11000*>(function);
            visible = !campaign || campaign->GetCampaignOpen();
        }
        if (!visible) {
            continue;
        }
        // With six visible functions a collapsed group builds four, and the fifth asks for the
        // toggle; with exactly four there is none. The loop goes on instead of breaking, so the
        // remaining ids still reach _itemMap.
        if (count >= kCollapsedCount) {
            _isNeedOutBtn = true;
            if (!_isOut) {
                continue;
            }
        }
        auto it = _listItem.find(id);
        // Builds when there is no entry yet or when a button's object has been destroyed. An entry
        // without a button component is kept and not built again until the entries are cleared.
        if (it == _listItem.end() || (it->second.btn && !it->second.object)) {
            Item item;
            eng::SceneObject* tmpl = TemplateOf(id, function->IsActivity());
            eng::SceneObject* content = _goActivityContent.get();
            if (eng::SceneObject* clone = tmpl && content ? eng::Instantiate(*tmpl, &content->transform()) : nullptr) {
                item.object = clone;
                item.btn = ButtonOf(*clone);
                // Recorded even if the clone has no button component, so OnUIDisable destroys it
                // as well.
                _objLists.emplace_back(clone);
            }
            it = _listItem.insert_or_assign(id, item).first;
        }
        if (IHallMainBtn* btn = it->second.object ? it->second.btn : nullptr) {
            btn->SetActive(true);
            // Counts buttons really shown, so a function whose template is missing does not use up
            // one of the four places.
            ++count;
            btn->Show(function);
        }
    }
    eng::Button* toggle = _btnFuncOut.get();
    eng::SceneObject* row = _goActivityContent.get();
    if (!toggle) {
        return;
    }
    eng::Transform& toggleTransform = toggle->GameObject().transform();
    const auto* toggleRect = dynamic_cast<const eng::RectTransform*>(&toggleTransform);
    const float width = toggleRect ? toggleRect->rect().width : 0;
    if (row) {
        // Moves the row one toggle width aside when the toggle needs the room. With the toggle at
        // x 100 and 40 wide, the row sits at 120 without it and at 80 with it.
        float x = toggleTransform.LocalPosition().x + width * 0.5f;
        if (_isNeedOutBtn) {
            x -= width;
        }
        row->transform().SetLocalPosition({x, row->transform().LocalPosition().y, 0});
    }
    toggle->GameObject().SetActive(_isNeedOutBtn);
}

void UIHallMainFunc::OnClickOut() {
    if (_isInAnim) {
        return;
    }
    _isInAnim = true;
    // Flipped before the row shrinks, as the rebuild at the turn reads the new state.
    _isOut = !_isOut;
    eng::SceneObject* row = _goActivityContent.get();
    if (!row) {
        // No row to animate: the turn and the end come at once.
        OnFuncHide();
        return;
    }
    eng::Transform& t = row->transform();
    eng::DOKill(&t);
    // The tween may finish after the group is gone, so the callback holds a handle and not a bare
    // pointer.
    eng::Ref<UIHallMainFunc> self(this);
    eng::DOScale(t, kAnimScale, kAnimSeconds).SetEase(eng::Ease::Linear).OnComplete([self] {
        if (UIHallMainFunc* group = self.get()) {
            group->OnFuncHide();
        }
    });
}

void UIHallMainFunc::OnFuncHide() {
    // The buttons are exchanged while the row is at its smallest, between the two halves of the
    // animation.
    InitFuncView();
    if (eng::RectTransform* arrow = _goFuncOutImg.get()) {
        eng::DOKill(arrow);
        const float z = _isOut ? static_cast<float>(outTargetRotate) : 0.0f;
        eng::DOLocalRotate(*arrow, {0, 0, z}, kAnimSeconds).SetEase(eng::Ease::Linear);
    }
    ScaleBack();
}

void UIHallMainFunc::ScaleBack() {
    eng::SceneObject* row = _goActivityContent.get();
    if (!row) {
        // With no row there is no tween to clear the flag, and leaving it set would block later
        // clicks.
        _isInAnim = false;
        return;
    }
    eng::Transform& t = row->transform();
    eng::DOKill(&t);
    eng::Ref<UIHallMainFunc> self(this);
    eng::DOScale(t, 1.0f, kAnimSeconds).SetEase(eng::Ease::Linear).OnComplete([self] {
        if (UIHallMainFunc* group = self.get()) {
            group->_isInAnim = false;
        }
    });
}

void UIHallMainFunc::OnFunctionUnlock(int32_t funcID) {
    ShowActivityBox();
    // Ids of other corners are ignored, and so is an unlock that comes before the first build has
    // finished.
    if (_itemMap.count(funcID) != 0 && _isInitEnd) {
        InitFuncView();
    }
}

void UIHallMainFunc::OnUIMainShowHideFunc() {
    if (!_isOut) {
        // Uses the click's own path, so the running-animation guard holds here too.
        OnClickOut();
    }
}

void UIHallMainFunc::OnUIDisable() {
    _isInitEnd = false;
    _isOut = false;
    _isInAnim = false;
    // Handlers go first, so no unlock can start a rebuild on a group that is being taken down.
    CEventManager::UnregEventHandler(this);
    for (const auto& o : _objLists) {
        if (eng::SceneObject* obj = o.get()) {
            eng::Destroy(obj);
        }
    }
    _objLists.clear();
    // Cleared together with the objects, since the entries hold raw button pointers into them. The
    // next enable builds from nothing.
    _listItem.clear();
    for (const auto& box : _goActivityBoxs) {
        if (UIHallMainBox* b = box.get()) {
            b->OnUIDisable();
        }
    }
}

void UIHallMainFunc::Dispose() {
    _isInitEnd = false;
    _isOut = false;
    CEventManager::UnregEventHandler(this);
    // Drops the entries without destroying the clones; that is done in OnUIDisable.
    _listItem.clear();
}

IHallMainBtn* UIHallMainFunc::ItemOf(int32_t funcID) const {
    const auto it = _listItem.find(funcID);
    // The button pointer is handed out only while its object lives.
    return it != _listItem.end() && it->second.object ? it->second.btn : nullptr;
}

}  // namespace wendle
