// What the three pass dialogs (equipment, hero-arena and operation passes) share: the level and points, the level
// rows in a horizontal list with a fixed last-level row, the two purchases of the paid tracks, and the claims.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activities/OperationYRPassDataItemInfo.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ResItem;
class ScrollViewFiller;

/// A pass dialog. Each dialog is this base with its host data (layout, rows, texts, purchase look) and its manager
/// (the model it reads and the requests it sends). It changes no pass state itself: purchases and claims go to the
/// manager, and the manager's rebuild comes back as an event that redraws the whole dialog.
class PassDialogBase : public CGameUI {
public:
    static constexpr int32_t TYPELEV1 = 1;       ///< the sale level of the first paid track
    static constexpr int32_t TYPELEV2 = 2;       ///< the sale level of the second paid track
    static constexpr float kMoveSeconds = 0.3F;  ///< the level list's move to its row

    using Row = std::shared_ptr<const OperationYRPassDataItemInfo>;
    using SellRow = std::shared_ptr<const JCJudianZhanBattlePassSellData>;

    /// How the purchase buttons show a bought track.
    enum class BuyLook {
        HideBought,  ///< a bought track's button and lock hide; the second track greys when bought
        GreyMask,    ///< a bought track's button greys and its mask shows; the second only with three tracks
        ButtonMask,  ///< as `GreyMask` with the mask under each button, both buttons always shown
    };

    /// What sets one dialog apart from the others, beyond its manager.
    struct Host {
        const char* resKey;                                      ///< layout
        const char* rowTemplate;                                 ///< the list's row template
        const char* lastRow;                                     ///< the fixed last-level row
        const char* rowType;                                     ///< the rows' registered component
        std::vector<std::pair<const char*, const char*>> texts;  ///< fixed texts: widget, key
        const char* scoreKey;                                    ///< "txtScore": key of "{0}/{1}"
        const char* tipKey;                                      ///< "txtTip": key of the points a purchase grants
        const char* noticeButton;                                ///< the widget that opens the notice
        const char* noticeTitle;                                 ///< notice keys
        const char* noticeDesc;
        BuyLook buyLook;
        bool firstItemOnly;  ///< claim all collects the first item of each track, not the whole track
        bool claimByType;    ///< claims name the pass by the sale row's `type`, not its `group`
    };

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }

    /// Reads the model of the dialog's pass and redraws.
    virtual void SetInfo() = 0;
    void UpdateView();
    void SetUICommonTopInfo();
    void SetUICommonDown();
    /// Claims everything claimable, unless the claim-all button is greyed.
    void OnGetAward();
    /// Collects the claimable tracks' rewards into the manager's claimed-rewards list.
    void CheckCanGetAwardData();
    void OnBuy1();
    void OnBuy2();
    void OnInfoBtnClick();
    void OnClickClose();

    [[nodiscard]] const std::vector<Row>& Rows() const { return _operationYRPassDataItemInfos; }
    [[nodiscard]] ScrollViewFiller* List() const { return _goScrollview.get(); }
    /// The index the level list last moved to; -1 before the first move.
    [[nodiscard]] int32_t MovedToIndex() const { return _movedTo; }
    [[nodiscard]] const Host& HostData() const { return _host; }

    int32_t curSkipLv = 0;  ///< the first level with a claimable reward, as last found

protected:
    /// The figures a dialog reads of its pass.
    struct Figures {
        int32_t curLV = 0;
        int32_t showMaxScore = 0;
        int32_t curShowScore = 0;
        std::vector<bool> isBuyList;  ///< entry i for track i
    };

    explicit PassDialogBase(const Host& host) : _host(host) {}
    /// The bound table of a dialog `Dialog` of `host`: the widgets every pass dialog binds, then the dialog's own
    /// `extra` rows, of which its list's row template and its last-level row (and its two masks, unless they sit under
    /// the buttons) fill this base's members.
    template <class Dialog>
    [[nodiscard]] static BindTable<Dialog> PassBindings(const Host& host, BindTable<Dialog> extra) {
        const BindTable<PassDialogBase> common = CommonBindings(host);
        BindTable<Dialog> table(common.begin(), common.end());
        for (BoundWidget<Dialog>& row : extra) {
            if (eng::Ref<eng::SceneObject> PassDialogBase::*member = HostRowMember(host, row.name)) {
                row = BoundWidget<Dialog>(Bind::Widget(static_cast<const eng::WidgetRow&>(row), member));
            }
            table.push_back(std::move(row));
        }
        return table;
    }
    /// The layout hints of a dialog's bound table (`PassBindings`): those of the widgets every pass dialog binds, then
    /// the dialog's own `extra` hints.
    [[nodiscard]] static LayoutHintTable PassHints(LayoutHintTable extra);
    /// A common level row at `path` as a dialog binds it (its layout is in `CommonRowHints`).
    [[nodiscard]] static eng::WidgetRow CommonRowHead(const std::string& path);
    /// An operation level row at `path` as a dialog binds it (its layout is in `OperationRowHints`).
    [[nodiscard]] static eng::WidgetRow OperationRowHead(const std::string& path);
    /// The widgets of a common level row at `path` (three tracks, track indexes 0 to 2).
    static void AddCommonRow(std::vector<eng::WidgetRow>& out, const std::string& path, bool inactive);
    /// The widgets of an operation level row at `path`.
    static void AddOperationRow(std::vector<eng::WidgetRow>& out, const std::string& path, bool inactive);
    /// The layout hints of a bound common level row at `path` (saved hidden when `inactive`): the row's layout and
    /// the widgets below it.
    [[nodiscard]] static LayoutHintTable CommonRowHints(const std::string& path, bool inactive);
    /// The layout hints of a bound operation level row at `path`, as `CommonRowHints`.
    [[nodiscard]] static LayoutHintTable OperationRowHints(const std::string& path, bool inactive);

    void Awake() override;
    void OnUIEnable() override;
    void OnUIDisable() override;

    // ---- the manager ----
    [[nodiscard]] virtual Figures ReadFigures() const = 0;
    [[nodiscard]] virtual bool HaveCanGetAward(int32_t& level) const = 0;
    [[nodiscard]] virtual SellRow GetPassSellDataByLev(int32_t lev) const = 0;
    virtual void BuyMsgSend(int32_t id) = 0;
    virtual void ReqReceivePassRewards(int32_t passType, int32_t passLevel, int32_t rewardLevel) = 0;
    [[nodiscard]] virtual std::vector<JCItemData>& ClaimedRewards() = 0;
    /// The pass's number in claims when it has no first sale row.
    [[nodiscard]] virtual int32_t FallbackPassType() const = 0;
    /// Subscribes to the manager's rebuild (and the rows' single claims) while shown.
    virtual void Subscribe() = 0;

    // ---- what the hosts show differently ----
    /// "txtScore1" (and what else the host shows under the points).
    virtual void SetScoreLines() = 0;
    /// The battle button.
    virtual void OnClickBattle() = 0;
    /// The pass's name in the purchase confirmation: the title by default.
    [[nodiscard]] virtual std::string PassName() const;

    /// The single claim a row asked for.
    void OnClickGetPassAward(int32_t passLevel, int32_t rewardLevel);
    /// The pass's number in claims: the first sale row's `group` or `type`.
    [[nodiscard]] int32_t PassType() const;
    /// The fixed last-level row.
    void ShowLastRow(eng::SceneObject* row);

    std::vector<Row> _operationYRPassDataItemInfos;  ///< copies of the manager's lines, as the list shares them
    Figures _figures;

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Image> _imgBG;
    eng::Ref<eng::Text> _txtLV;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::Text> _txtScore1;
    eng::Ref<eng::Image> _imgScore;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<ScrollViewFiller> _goScrollview;
    eng::Ref<eng::SceneObject> _goPassCommonInfoItem;      ///< the list's row template
    eng::Ref<eng::SceneObject> _goPassCommonInfoItemLast;  ///< the fixed last-level row
    eng::Ref<eng::SceneObject> _goSuo1;
    eng::Ref<eng::SceneObject> _goSuo2;
    eng::Ref<eng::Text> _txtTip;
    eng::Ref<eng::Button> _btnBuy1;
    eng::Ref<eng::Button> _btnBuy2;
    eng::Ref<ResItem> _goResItem1;
    eng::Ref<ResItem> _goResItem2;
    eng::Ref<eng::Button> _btnGetAward;
    eng::Ref<eng::SceneObject> _goMask1;
    eng::Ref<eng::SceneObject> _goMask2;

private:
    /// The rows every pass dialog of `host` binds.
    [[nodiscard]] static BindTable<PassDialogBase> CommonBindings(const Host& host);
    /// The member of this base that a dialog's own row `name` fills, or null.
    [[nodiscard]] static eng::Ref<eng::SceneObject> PassDialogBase::*HostRowMember(const Host& host,
                                                                                   std::string_view name);
    void Buy(int32_t lev, const eng::Ref<eng::Button>& button);
    void OnBuyByCredits(int32_t lev);  ///< `_OnBuyByCredits`
    void InitializeText();             ///< `_initializeText`
    void ShowPurchaseState();

    const Host& _host;
    int32_t _movedTo = -1;
};

}  // namespace wendle
