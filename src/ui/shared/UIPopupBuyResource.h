// The pop-up that prices the missing base resources in credits and buys them or lets the caller go on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}

namespace wendle {

template <class Owner>
struct BoundWidget;

class CSTcpMsg;
class Data;

/// A free pop-up reached through its static `Show`; one loaded instance, refilled by every call.
/// It shows the four base resources a feature lacks (r1, r2, r5, r6) and their credit price; the
/// callback hears `true` when the caller may go on: at once, or after a successful purchase when
/// the pop-up buys them itself. Closing calls nothing.
class UIPopupBuyResource final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UIPopupBuyResource";  ///< layout
    static constexpr const char* kLockKey = "game.buyResource";  ///< the screen lock of a purchase
    static constexpr float kLockSeconds = 5;                     ///< how long that lock holds at most

    /// Shows one needed-resources record (keys "r1", "r2", "r5", "r6"; an absent key is 0).
    static void Show(const Data& resNeed, std::function<void(bool)> callback, bool bClientReq);
    /// Shows a list of such records, priced record by record (several buildings at once).
    static void Show(const std::vector<Data>& resNeedList, std::function<void(bool)> callback, bool bClientReq);
    /// The loaded pop-up, or null once it has been destroyed.
    [[nodiscard]] static UIPopupBuyResource* Instance();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    /// Totals and prices the stored record or list and shows them.
    void _RefreshContent();
    /// Sends the purchase under the screen lock; the reply goes to `_OnRspBuyResource`.
    void _ReqBuyResource(int64_t r1, int64_t r2, int64_t r5, int64_t r6);
    /// Releases the lock, calls back `true` on success, and closes in every case.
    void _OnRspBuyResource(const std::shared_ptr<CSTcpMsg>& msg);

    /// Whether a purchase was sent and its reply (or time-out) has not come yet.
    [[nodiscard]] bool Purchasing() const { return purchasing_; }
    /// The amounts of each resource the purchase buys.
    [[nodiscard]] int64_t R1() const { return _r1; }
    [[nodiscard]] int64_t R2() const { return _r2; }
    [[nodiscard]] int64_t R5() const { return _r5; }
    [[nodiscard]] int64_t R6() const { return _r6; }

    eng::Text* txtTitle = nullptr;
    eng::Text* txtDesc = nullptr;  ///< the list of resources
    eng::Text* txtFee = nullptr;

    int32_t _totalFeeCnt = 0;  ///< the price in credits
    int64_t _r1 = 0;           ///< total of r1
    int64_t _r2 = 0;           ///< total of r2
    int64_t _r5 = 0;           ///< total of r5
    int64_t _r6 = 0;           ///< total of r6

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnDestroy() override;

public:
    /// The buy button: buys, goes on, or sends to the missing-credits prompt; nothing while a purchase is in flight.
    void _OnClickBuy();
    /// The close button: only closes.
    void _OnClickClose();

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopupBuyResource>>& Bindings();
    bool purchasing_ = false;  ///< one purchase in flight at most: a quick second tap must not buy twice
};

}  // namespace wendle
