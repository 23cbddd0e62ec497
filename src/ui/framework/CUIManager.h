// The dialog manager: opens dialogs by class with a context, loads, caches, registers, stacks
// and purges them, gates them during the tutorial and attaches pages into host dialogs.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "app/CLoopObject.h"
#include "engine/core/Life.h"
#include "engine/core/StringHash.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "foundation/datatype/UniqueIndex.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"

namespace wendle {

class GameTimer;

/// The registration errors of the manager ("ui index ... is already in use", "ui name ... is
/// already exist").
class UIManagerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one dialog manager, a loop object kept in `Global::ui_mgr`. Dialogs are registered in
/// 100 slots and by name; `show_stack` holds the visible dialogs of the stacked bands (layers
/// never decrease from bottom to top), `back_stack` the dialogs hidden because another covered
/// them, `free_stack` the visible dialogs of the free bands. Main thread only; the stack
/// operations re-enter themselves synchronously (covering calls `Close`, bringing back calls
/// `Show`), and the nested calls return at their first check.
class CUIManager : public CLoopObject {
public:
    using Type = const eng::TypeInfo*;  ///< a dialog class, as the registry knows it

    static constexpr int32_t MAX_UI_COUNT = 100;  ///< registry slots
    static constexpr float DISPOS_TIME = 30;      ///< purge period and minimum age, in seconds (sic)

    /// One open request.
    struct LoadContext {
        std::string path;                   ///< the layout asset path
        Type type = nullptr;                ///< the dialog class
        std::string name;                   ///< its short name
        std::shared_ptr<UIContex> context;  ///< the open context
        bool needwait = false;              ///< show the waiting indicator while loading
        bool isPreload = false;             ///< register without showing
        bool useDefaultPkg = true;          ///< load from the default package
    };
    /// One request held back during the tutorial.
    struct GuideCacheUI {
        Type uitype = nullptr;              ///< the class
        std::string resKey;                 ///< empty: the class's own path
        bool bUseDefaultPkg = true;         ///< the package of `resKey`
        std::shared_ptr<UIContex> context;  ///< the context
        bool needwait = false;              ///< the waiting indicator
    };

    CUIManager();
    ~CUIManager() override;

    using CLoopObject::Dispose;

    /// The manager in `Global::ui_mgr`, or null.
    [[nodiscard]] static CUIManager* Current();

    // ---- opening and look-up ----

    template <class T>
    void OpenUI(std::shared_ptr<UIContex> context = nullptr, bool needwait = false) {
        OpenUI(DialogRegistry::Of<T>(), std::move(context), needwait);
    }
    /// Opens a class by its own layout path (or the context's `OtherResKey`).
    void OpenUI(Type uitype, std::shared_ptr<UIContex> context = nullptr, bool needwait = false);
    /// Opens a class from an explicit layout path.
    void OpenUI(Type uitype, std::string_view resKey, bool bUseDefaultPkg = true,
                std::shared_ptr<UIContex> context = nullptr, bool needwait = false);
    /// Opens the class of that full name (or unambiguous short name); nothing for an unknown one.
    void OpenUI(std::string_view name, std::shared_ptr<UIContex> context = nullptr, bool needwait = false);

    /// The registered dialog of that name, or null.
    [[nodiscard]] CGameUI* Get(std::string_view name) const;
    template <class T>
    [[nodiscard]] T* Get() const {
        const eng::TypeInfo* t = DialogRegistry::Of<T>();
        return t ? dynamic_cast<T*>(Get(t->simpleName)) : nullptr;
    }
    /// True while an open request for `T` is in progress.
    template <class T>
    [[nodiscard]] bool IsLoading() const {
        const eng::TypeInfo* t = DialogRegistry::Of<T>();
        return t && IsLoading(t->simpleName);
    }
    [[nodiscard]] bool IsLoading(std::string_view name) const;
    /// The UI root: the cached one, else the object "UI", else a new "UI" at the origin.
    eng::SceneObject* uiParent();

    // ---- called by the dialog base ----

    void OnUIShow(CGameUI* ui);
    void OnUIClose(CGameUI* ui);
    void Remove(CGameUI* ui);

    // ---- internal steps, public for the dialog base and tests ----

    void OnUICloseWithoutBack(CGameUI* ui);
    /// Registers `ui` in the next slot and shows it unless `isPreload`; nothing when the slots
    /// are full; `UIManagerError` when the slot or the name is taken.
    void Add(CGameUI* ui, bool isPreload = false);
    /// Fires `CEvent.FreezeSceneCamera` with the top of `show_stack`, when there is one.
    void OnUIStackChange();
    /// The load routine of one request.
    eng::Routine LoadUIRes(LoadContext lc);

    // ---- queries and bulk operations ----

    [[nodiscard]] bool CanBack(CGameUI* ui) const;
    [[nodiscard]] CGameUI* GetPopWindow() const;
    [[nodiscard]] bool ContainsPopWindow() const;
    bool ProcessBack();
    [[nodiscard]] bool AllowProcessBack();
    void CloseDialogues();
    void CloseAll(bool isContentFree = false);
    void ReturnToMainUI();

    // ---- tutorial gating ----

    [[nodiscard]] bool IsCanOpenInGuide(Type uitype) const;
    void ReOpenCacheUI();

    // ---- preloading ----

    template <class T>
    eng::Routine PreLoadUI() {
        const eng::TypeInfo* t = DialogRegistry::Find(typeid(T));
        return PreLoadUI(t ? DialogRegistry::ResKey(*t) : std::string());
    }
    eng::Routine PreLoadUI(std::string uiPath);
    eng::Routine PreLoadUIAsync(std::string uipath);
    eng::Routine PreloadInnerAssets(std::vector<std::string> assets);
    [[nodiscard]] bool NeedPreloadAssets(const std::vector<std::string>& assets) const;

    // ---- pages ----

    template <class T>
    void AttachUI(CGameUI* hostUI, eng::SceneObject* attachRoot, std::string repResKey = {},
                  std::shared_ptr<UIContex> ctx = nullptr) {
        AttachUI(DialogRegistry::Find(typeid(T)), hostUI, attachRoot, std::move(repResKey), std::move(ctx));
    }
    void AttachUI(std::string_view ui_name, CGameUI* hostUI, eng::SceneObject* attachRoot, std::string repResKey = {},
                  std::shared_ptr<UIContex> ctx = nullptr);
    void AttachUI(Type type, CGameUI* hostUI, eng::SceneObject* attachRoot, std::string repResKey,
                  std::shared_ptr<UIContex> ctx);

    // ---- life ----

    /// Starts the repeating 30 s purge timer "UIClearTimer" (ending an earlier one).
    void StartTimer();
    /// The purge.
    void ClearByTime(GameTimer& sender);
    /// Disposes every registered dialog and empties the stacks and marks.
    void Clear();
    void Update() override {}

    // ---- state, for the screens and tests ----

    [[nodiscard]] const std::vector<eng::Ref<CGameUI>>& show_stack() const { return show_stack_; }
    [[nodiscard]] const std::vector<eng::Ref<CGameUI>>& back_stack() const { return back_stack_; }
    [[nodiscard]] const std::vector<eng::Ref<CGameUI>>& free_stack() const { return free_stack_; }
    [[nodiscard]] const std::vector<GuideCacheUI>& guideCacheUIs() const { return guideCacheUIs_; }
    [[nodiscard]] int32_t loadTimes() const { return loadTimes_; }
    [[nodiscard]] GameTimer* gameTimer() const;
    /// Registered dialogs in slot order.
    [[nodiscard]] std::vector<CGameUI*> Registered() const;

protected:
    /// Sets `disposing`, disposes the loop object and clears.
    void Dispose(bool disposing) override;

private:
    using Stack = std::vector<eng::Ref<CGameUI>>;
    /// What an open reads of a class, looked up once per class.
    struct ClassMemo {
        std::string path;        ///< its layout path; empty without one
        bool useBundle = false;  ///< its package flag
    };
    const ClassMemo& MemoOf(Type type);

    void OpenResolved(LoadContext& lc, bool fromCache);
    /// The cached case of an open request finished at once, without a routine; false when the
    /// request needs the routine.
    bool OpenCachedNow(const LoadContext& lc);
    void MarkLoading(const std::string& name);
    void UnmarkLoading(std::string_view name);
    void FinishLoad(const LoadContext& lc);
    void Execute(eng::Routine r);
    eng::Routine AttachRoutine(Type type, std::string path, eng::Ref<CGameUI> host, eng::Ref<eng::SceneObject> root,
                               std::shared_ptr<UIContex> ctx);
    static void Prune(Stack& s);
    /// Drops the destroyed dialogs from the shown, back and free stacks.
    void PruneStacks();
    static bool Contains(const Stack& s, const CGameUI* ui);
    static void Erase(Stack& s, const CGameUI* ui);
    static CGameUI* Top(const Stack& s) { return s.empty() ? nullptr : s.back().get(); }

    UniqueIndex index_pool{MAX_UI_COUNT};  ///< the slot numbers
    std::vector<eng::Ref<CGameUI>> uis;    ///< by slot
    eng::StringMap<CGameUI*> names;        ///< by short name (asked on every open)
    bool disposing = false;                ///< set on disposal
    Stack show_stack_;
    Stack back_stack_;
    Stack swap_stack_;
    Stack free_stack_;
    int32_t loadTimes_ = 0;
    int32_t lastReleaseTime = 0;
    eng::Ref<eng::Component> gameTimer_;                                           ///< the purge timer
    eng::Ref<eng::SceneObject> uiParent_;                                          ///< the cached UI root
    std::map<std::string, bool, std::less<>> same_loading;                         ///< names of requests in progress
    std::vector<std::map<std::string, bool, std::less<>>::node_type> spareMarks_;  ///< reused nodes
    std::vector<GuideCacheUI> guideCacheUIs_;
    std::unordered_map<const eng::TypeInfo*, ClassMemo> memo_;                   ///< by class
    std::shared_ptr<eng::LifeToken> life_ = std::make_shared<eng::LifeToken>();  ///< for routines
};

}  // namespace wendle
