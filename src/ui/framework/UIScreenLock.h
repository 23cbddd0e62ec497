// The screen lock: a blocker that takes every touch while a request the player waits for is in
// flight, with a tip text that changes every 2 s.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// A free dialog reached through static calls. Keys are held without a time-out or with a
/// deadline in real time; the lock holds while either table is not empty. Timed keys lapse
/// silently, at the first late frame at or after their deadline, while the blocker is shown.
class UIScreenLock : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UIScreenLock";  ///< layout
    static constexpr float kTipPeriod = 2;  ///< seconds between two tips
    static constexpr int kTipCount = 46;    ///< the tips are the texts of the keys "1" to "46"

    /// A lock key: a text, compared by its content, or an object, compared by identity; the
    /// null key (a default one, a null text or a null object) is ignored.
    class Key {
    public:
        Key() = default;
        Key(const char* text) {
            if (text) {
                v_ = std::string(text);
            }
        }
        Key(std::string text) : v_(std::move(text)) {}
        Key(std::string_view text) : v_(std::string(text)) {}
        Key(const void* object) {
            if (object) {
                v_ = object;
            }
        }
        [[nodiscard]] bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
        auto operator<=>(const Key&) const = default;

    private:
        std::variant<std::monostate, std::string, const void*> v_;
    };

    /// Takes a lock: with `timeOut` > 0 a deadline that far in real time from now (replacing an
    /// earlier one of the key), else held until removed; shows the blocker.
    static void Add(const Key& key, float timeOut);
    /// Releases `key` from both tables; closes the blocker when nothing is held any more.
    static void Remove(const Key& key);
    /// Whether `key` is held without a time-out; false while the blocker is not loaded.
    [[nodiscard]] static bool Check(const Key& key);
    /// Releases every key and closes the blocker.
    static void Reset();
    /// The table work of `Add`, `Remove` and `Check`.
    static void DoAdd(const Key& key, float timeOut);
    static void DoRemove(const Key& key);
    [[nodiscard]] static bool DoCheck(const Key& key);

    /// The loaded blocker, or null.
    [[nodiscard]] static UIScreenLock* Instance();
    /// Whether any key is held.
    [[nodiscard]] static bool IsLocked();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    eng::SceneObject* objLoading = nullptr;
    eng::SceneObject* _goTxtBg = nullptr;
    eng::Text* _txtTips = nullptr;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIScreenLock>>& Bindings();
    void _RefreshTips();
    /// A layout without a full-screen touch catcher (a synthesised one) gets one on its root.
    void CoverScreen();
};

}  // namespace wendle
