// The static holder of the process-wide services and values, and the one home of the credit
// prices of time and resources, the affordability checks and the purchase dialogs.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CLoopObject.h"
#include "app/CObjectManager.h"
#include "app/ports/RankMgrPort.h"
#include "config/items/fwd.h"
#include "engine/gfx/fwd.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Material.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class Data;
struct JCShopData;
enum class EType : int32_t;

/// A static class: its fields live in the global state registry (a reset brings back their
/// initial values), read and set through the accessors named after them. The prices follow
/// the design's precision exactly; amounts never reach undefined behaviour: sums and products
/// of amounts saturate in 64 bits and a price past the 32-bit range is `INT32_MAX`.
class Global {
public:
    Global() = delete;

    // ---- the process-wide services, set by the start-up ----

    static bool& init_complete();                               ///< false; not read
    static std::unique_ptr<CObjectManager>& obj_mgr();          ///< the object manager; absent at first
    static std::shared_ptr<CCoroutineEngine>& coroutine();      ///< the routine engine; absent at first
    static std::shared_ptr<AssetsLoader>& asset_loader_plus();  ///< the asset loader; absent at first
    /// The dialog manager (`CUIManager`, a loop object of the dialog framework); absent at first.
    static std::shared_ptr<CLoopObject>& ui_mgr();
    /// `uimgr`: the dialog manager, or null.
    [[nodiscard]] static CLoopObject* uimgr() { return ui_mgr().get(); }
    /// The rankings manager (read-only: the one installed in its port, the default until then).
    [[nodiscard]] static std::shared_ptr<RankMgrPort> rank_mgr() { return RankMgrPort::Current(); }
    /// The camera of the interface: the launcher UI root's, once the start-up set it; null before.
    [[nodiscard]] static eng::Camera* uiCamera();
    static void SetUiCamera(eng::Camera* camera);

    // ---- values ----

    static bool& UIdisposed();                        ///< false; while set, a finished dialog load is dropped
    static std::string& UItext();                     ///< empty; not read
    static std::vector<std::string>& loading_tips();  ///< empty; not read
    static std::optional<std::vector<std::string>>& name_first();           ///< absent; not read
    static std::optional<std::vector<std::string>>& name_second();          ///< absent; not read
    static std::optional<std::string>& uifont();                            ///< absent (a font by name); not read
    static std::map<std::string, std::shared_ptr<eng::Shader>>& shaders();  ///< empty; not read
    static std::optional<std::string>& client_ip();                         ///< absent; not read
    static int32_t& server_id();                                            ///< 0; not read
    static uint32_t& server_open_time();                                    ///< 0; not read
    static std::optional<std::string>& announce();                          ///< absent; not read
    static bool& today_show_announce();                                     ///< true; not read
    static bool& firstlogin_show_actnotice();                               ///< true; not read
    static bool& is_server_closed();                                        ///< false; not read
    static eng::MaterialPtr& materialGray();                                ///< absent; not read
    static eng::MaterialPtr& materialHideMask();                            ///< absent; not read
    static constexpr eng::Vector3 gVec{0, -20, 0};                          ///< read-only; not read
    static bool& debug();                                                   ///< false; not read
    static int32_t& FrameRate();                                            ///< 45; not read (the start-up sets 60)
    static constexpr float StandardRatio = 0.5625f;                         ///< not read
    static eng::Vector3& joyStickDir();                                     ///< (0, 0, 0); not read
    static bool& joyStickProcess();                                         ///< false; not read
    /// 12: the most item fly-in animations the main screen shows at once.
    static int32_t& itemPopAnimLimitCount();
    static std::string& DefaultPackage();  ///< "DefaultPackage"; not read

    // ---- credit prices ----

    /// Credits to finish `rt` remaining seconds, in single precision: 0 within the free
    /// speed-up time, 1 below 301 s.
    [[nodiscard]] static int32_t TimeToCredits(int32_t rt);
    /// Credits for `rt` seconds of world-map time: rt / 2.25 rounded up, never negative.
    [[nodiscard]] static int32_t SlgTime2Credits(int32_t rt);
    /// Credits for an amount of the two basic resources.
    [[nodiscard]] static int32_t ResourceToCredits(int64_t resource);
    /// Credits for an amount of the third resource (r5).
    [[nodiscard]] static int32_t UraniumToCredits(int64_t resource);
    /// Credits for an amount of the fourth resource (r6).
    [[nodiscard]] static int32_t LithiumToCredits(int64_t resLi);
    /// Credits for a missing set of the four resources.
    [[nodiscard]] static int32_t R1R2R5ToCredits(int64_t r1, int64_t r2, int64_t r5, int64_t r6);
    /// The same for a cost in a value tree ("r1" read as 64 bits, "r2", "r5", "r6" as 32).
    [[nodiscard]] static int32_t CostToCredits(const Data& data);

    // ---- affordability and purchase dialogs ----

    /// Writes `num` (formatted with `fromat`, sic) into `txt`; with `check` the text is red
    /// when `checkValue` is below `num`, else white. Nothing for a null text.
    static void SetTextContent(eng::Text* txt, int64_t num, bool check, int64_t checkValue, std::string_view fromat);
    /// The 32-bit form.
    static void SetTextContent(eng::Text* txt, int32_t num, bool check, int32_t checkValue, std::string_view fromat);
    /// The form that checks against the owned amount of kind `ct` (read only with `check`).
    static void SetTextContent(eng::Text* txt, EType ct, int64_t num, bool check, std::string_view fromat);

    /// Opens the first-purchase offer (with `bShowFirst`, when it may show) or the charge
    /// dialog (tab 1 with `bBuyTicket`, else 0), behind the waiting screen.
    static void ShowPay(bool bShowFirst, bool bBuyTicket);
    /// Opens the recommended purchase for `needCost` when paying may be shown; otherwise nothing
    /// happens and `callback` is never called.
    static void ShowPayRec(const JCItemData* needCost, bool autoLaunch, std::function<void()> callback);
    /// True when the bag covers `cost`; otherwise the buy-ticket dialog (tickets) or the
    /// buy-credits dialog, and false.
    static bool EnoughCredit(const JCItemData* cost);
    /// The same for an amount of a kind.
    static bool EnoughCredit(EType et, int64_t needV);
    /// The same for a store row's price (its discount price when it has one).
    static bool EnoughCredit(const JCShopData& shop);
    /// The dialog that offers to buy credits; its first button opens the charge dialog.
    static void ShowNotEnoughCredit(const JCItemData* itemData);
    /// True when the bag covers a store row's price (a discounted row: an item of the cost's
    /// type and the discount price only); otherwise the recommended purchase, and false.
    static bool EnoughCreditNew(const JCShopData& shop);
    /// The same for an item cost.
    static bool EnoughCreditNew(const JCItemData* cost);
    /// True when the four resources suffice; otherwise the dialog that reports the shortage
    /// (any button but `None` opens the store on tab 1), and false.
    static bool ShowNotEnoughResource(int64_t r1, int64_t r2, int64_t r5, int64_t r6);
};

}  // namespace wendle
