// The dialog base.
#include "ui/framework/CGameUI.h"

#include "engine/input/BaseRaycaster.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "events/catalog/CEvent.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "util/time/GameTimer.h"

namespace wendle {

// Implements a dialog's life around its scene object's active state. Show and HideCommon only
// switch the object; the engine's enable and disable hooks then tell the current manager, which
// updates its stacks before the dialog's own OnUIEnable or OnUIDisable runs. Both fades share one
// CanvasGroup and one Fade routine, which pauses the opposite tween first. Dispose ends it all
// once, whether it is called directly or through OnDestroy, and the disposed_ flag turns later
// Show and hide calls into no-ops.
CGameUI::~CGameUI() { CEventManager::UnregEventHandler(this); }

bool CGameUI::IsShow() const { return !disposed_ && IsAlive() && GameObject().ActiveInHierarchy(); }

void CGameUI::Awake() { DialogRegistry::BindAll(*this); }

void CGameUI::OnEnable() {
    ++EnableCount;
    showTime = GameTimer::time();
    // The manager goes first, so the dialogs this one covers are already closed and the stacks
    // settled when OnUIEnable runs. A dialog may be alive without a manager, hence the null test.
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OnUIShow(this);
    }
    OnUIEnable();
    if (uicontext) {
        // The context may be replaced by OnUIEnable; the tab goes to the one read now.
        std::shared_ptr<UIContex> ctx = uicontext;
        OnDefaultTab(ctx->tabIndex);
        // The tab is used up by one activation: a request with tabIndex 2 gives OnDefaultTab(2),
        // and hiding and showing the dialog again with the same context gives OnDefaultTab(0).
        ctx->tabIndex = 0;
    }
}

void CGameUI::OnDisable() {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OnUIClose(this);
    }
    OnUIDisable();
}

void CGameUI::Show() {
    if (disposed_) {
        return;
    }
    if (!IsShow()) {
        GameObject().SetActive(true);
        if (needTweenAlpha) {
            if (CUILayer::Equal(GetLayer(), &CUILayer::FREE_UI)) {
                return;
            }
            TweenIn();
        }
    }
    FireEvent(CEvent::UIEnableEvent(eng::Ref<CGameUI>(this)));
}

void CGameUI::HideCommon(bool withoutBack) {
    if (disposed_) {
        return;
    }
    if (IsShow()) {
        // Must be set before SetActive: deactivation runs OnDisable, and the manager's OnUIClose
        // reads this flag to choose whether covered dialogs come back.
        CloseWithoutBack = withoutBack;
        GameObject().SetActive(false);
    }
    // Fired even when the dialog was already hidden, so listeners must accept repeats.
    FireEvent(CEvent::UIDisableEvent(eng::Ref<CGameUI>(this)));
}

void CGameUI::Close() { HideCommon(false); }

void CGameUI::CloseAbsolute() { HideCommon(true); }

void CGameUI::Fade(TweenSlot& mine, TweenSlot& other, float from, float to) {
    if (eng::Tweener<float>* o = other.get()) {
        // Both tweens write the same group's alpha; leaving the other one running would make them
        // fight over it each frame.
        o->Pause();
    }
    eng::CanvasGroup* group = cavasGroup_.get();
    if (!group) {
        group = GameObject().GetComponent<eng::CanvasGroup>();
        if (!group) {
            group = GameObject().AddComponent<eng::CanvasGroup>();
        }
        cavasGroup_ = group;
    }
    group->SetAlpha(from);
    if (!mine.get()) {
        // Reads give 0 and writes do nothing once the group is gone.
        eng::Ref<eng::CanvasGroup> ref(group);
        auto& t = eng::TweenManager::Get().To<float>([ref] { return ref ? ref->alpha() : 0.0f; },
                                                     [ref](const float& a) {
                                                         if (ref) {
                                                             ref->SetAlpha(a);
                                                         }
                                                     },
                                                     to, 0.5f);
        // Without auto-kill off, the tween would be gone after its first run and the slot could
        // not restart it. One tween per direction is thus made once and reused.
        t.SetUpdate(true).SetAutoKill(false);
        mine.tween = &t;
        mine.life = t.Life();
    }
    mine.tween->Restart();
    mine.tween->Play();
}

void CGameUI::TweenIn() { Fade(tweenIn_, tweenOut_, 0, 1); }

void CGameUI::TweenOut() { Fade(tweenOut_, tweenIn_, 1, 0); }

eng::CanvasGroup* CGameUI::cavasGroup() const { return cavasGroup_.get(); }
eng::Tween* CGameUI::tweenIn() const { return tweenIn_.get(); }
eng::Tween* CGameUI::tweenOut() const { return tweenOut_.get(); }

void CGameUI::Dispose() {
    uicontext.reset();
    if (disposed_) {
        return;
    }
    // Set before the clean-up hook and the destruction below, because destroying the object leads
    // to OnDestroy and back into this method, which must then stop at the test above.
    disposed_ = true;
    Dispose(true);
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->Remove(this);
    }
    if (IsAlive()) {
        eng::Destroy(&GameObject());
    }
    // Both fades go: a running fade-out would write to a destroyed group.
    if (eng::Tweener<float>* t = tweenIn_.get()) {
        t->Kill();
    }
    if (eng::Tweener<float>* t = tweenOut_.get()) {
        t->Kill();
    }
    CEventManager::UnregEventHandler(this);
    _assetHandle.Release();
}

void CGameUI::OnDestroy() { Dispose(); }

void CGameUI::SetName(std::string name) {
    GameObject().SetName(name);
    name_ = std::move(name);
}

void CGameUI::SetAssHandle(ResLoadHandle handle) {
    // Releasing first would drop the very load being assigned when both handles share it, so an
    // equal handle returns early, as do two invalid ones.
    if (handle.SameLoad(_assetHandle) || (!handle.IsValid() && !_assetHandle.IsValid())) {
        return;
    }
    _assetHandle.Release();
    _assetHandle = std::move(handle);
}

void CGameUI::SetPosition(eng::Vector3 pos) { transform().SetPosition(pos); }

void CGameUI::SetSprite(eng::Image* image, std::string_view spriteName) {
    if (!image || sprites.empty()) {
        return;
    }
    for (const eng::SpritePtr& s : sprites) {
        if (s && s->name == spriteName) {
            image->SetSprite(s);
            return;
        }
    }
}

void CGameUI::ShieldGraphicRaycaster(bool isShield) {
    std::vector<eng::BaseRaycaster*> casters;
    GameObject().GetComponentsInChildren<eng::BaseRaycaster>(casters, false);
    for (eng::BaseRaycaster* c : casters) {
        c->SetEnabled(!isShield);
    }
}

eng::SceneObject* CGameUI::FindObj(std::string_view path) {
    eng::SceneObject* o = eng::SceneObject::Find(path);
    return o && o->ActiveInHierarchy() ? o : nullptr;
}

}  // namespace wendle
