// Fuzz target: an activity-config reply and a dirty-data push, mapped into their records and applied while the
// activity center and its login pass page are shown, then a shop-config reply while the limited store is shown over
// them, and the chained gift packs after it when the reply holds their config. The input is the reply, a line break,
// the push, a line break, then the shop reply. Any input leaves every feature tab with its function row, every award
// cell with the state the pass variable gave it (0 to 3, or any other value stored as it came), the store with one row
// per shop row, buyable and coming ones first, and the gift chain linked from its head, each row at most once, its
// packs showing only rows of the chain. The collect-symbol dialog is opened over them after each push: its counts are
// never negative, its senders listed once and its badge 0 to 2, whatever shape the event's variables take; the
// receiving dialog after it lists known senders only, and the sending dialog shows one panel at a time. The quest claim
// screens follow the push: the level rewards' rows per level group, claimable exactly in state 1, the seven-day tabs
// and a points bar within 0..1, and the pay event dialog's rows per task group.
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>

#include "activities/ActivityMgr.h"
#include "activities/ActLinkGiftMgr.h"
#include "activities/CollectSymbolMgr.h"
#include "activities/PayEventMgr.h"
#include "activities/ui/ActivitiesDialogs.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "activities/ui/events/collect_symbol/UICollectSymbol.h"
#include "activities/ui/events/collect_symbol/UIGetSymbol.h"
#include "activities/ui/events/collect_symbol/UIGetSymbolList.h"
#include "activities/ui/events/collect_symbol/UISendSymbol.h"
#include "activities/ui/events/collect_symbol/UISendSymbolConfirm.h"
#include "activities/ui/events/collect_symbol/UISendSymbolDetail.h"
#include "activities/ui/events/collect_symbol/UISendSymbolDisplayItem.h"
#include "activities/ui/events/collect_symbol/UISendSymbolList.h"
#include "activities/ui/pass/UIActLoginBP.h"
#include "activities/ui/pass/UIBPListItem.h"
#include "activities/ui/quests/UILevelRewardDialog.h"
#include "activities/ui/quests/UILevelRewardItem.h"
#include "activities/ui/quests/UIPayEventDialog.h"
#include "activities/ui/seven/UISevenSignDialog.h"
#include "activities/ui/stores/LimitPurchaseRow.h"
#include "activities/ui/stores/UIActLinkGift.h"
#include "activities/ui/stores/UILimitStoreDialog.h"
#include "activities/ui/stores/UILinkGiftItem.h"
#include "activities/ui/stores/UILinkGiftRowItem1.h"
#include "activities/ui/stores/UILinkGiftRowItem2.h"
#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/app/Screen.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/json/RecordMapper.h"
#include "engine/ui/Image.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "net/CSTcpMsg.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/FuzzSupport.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"
#include "util/time/UtilityTime.h"

using namespace wendle;

namespace {

constexpr int64_t kNow = 1767600000;

// The first class with the pass page, a gift code page and a pay event open while its activity is.
constexpr const char* kFunctions = R"({"function": {
    "10082": {"id": 10082, "extraData": {"funcID": "10082", "order": "1"}},
    "20001": {"id": 20001, "extraData": {"funcID": "20001", "baseFuncID": "10082", "order": "1",
              "subUiName": "UIActLoginBP"}},
    "20002": {"id": 20002, "extraData": {"funcID": "20002", "baseFuncID": "10082", "order": "2",
              "subUiName": "UIActActivationCode"}},
    "10028": {"id": 10028, "extraData": {"funcID": "10028", "baseFuncID": "10082", "order": "3",
              "subUiName": "UIActLoginBP", "activeType": "4", "activeID": "10001", "activeLevel": "0"}}}})";
constexpr const char* kRows = R"({"battle_pass_login": {"1": {
    "1": {"id": 1, "day": 1, "freeaward": [{"type": 21, "number": 1}], "payaward": [{"type": 22, "number": 1},
          {"type": 22, "number": 2}]},
    "2": {"id": 2, "day": 2, "freeaward": [{"type": 21, "number": 2}], "payaward": [{"type": 22, "number": 3}]}}}})";
// Two level rewards and the seven-day event's first point reward and first task, for pushed quests to fill.
constexpr const char* kQuests = R"({"quest": {
    "10031": {"id": 10031, "groupId": 10003, "progress": 10, "awards": [{"type": 21, "number": 100}],
              "extraData": {"subGroup": "1", "index": "1"}},
    "10032": {"id": 10032, "groupId": 10003, "progress": 20, "awards": [{"type": 21, "number": 200}],
              "extraData": {"subGroup": "2", "index": "2"}},
    "20001": {"id": 20001, "groupId": 20000, "progress": 10, "awards": [{"type": 5, "id": 1101, "number": 1}],
              "extraData": {"subGroup": "20001", "index": "0"}},
    "5": {"id": 5, "groupId": 20000, "progress": 3, "unlockArgs": [0, 1], "awards": [{"type": 21, "number": 10}],
          "extraData": {"subGroup": "s5", "index": "1"}}}})";
constexpr const char* kLogin = R"({"code": 0, "data": {"player": {"player_id": 10001, "user": {"id": 5001},
    "base2": {"id": 10001, "level": 5},
    "time_vars": {"pass_progress": {"value": 1, "values": {"1": 2, "-1": 3, "2": 1}}}}}})";

struct Screens {
    eng::Engine engine;
    CObjectManager objs;
    CUIManager* mgr = nullptr;

    Screens() {
        fuzz::QuietLog();
        eng::Screen::Get().width = 800;
        eng::Screen::Get().height = 600;
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
        std::shared_ptr<CUIManager> m = objs.CreateSingleT<CUIManager>();
        Global::ui_mgr() = m;
        mgr = m.get();
        RegisterActivitiesDialogs();
        auto functions = eng::json::ParseRecord<JCFunction>(kFunctions);
        fuzz::Check(functions.ok(), "the fixture's functions map");
        std::shared_ptr<JCFunction> table = *functions;
        FunctionMgr::Instance()->SetTableSource([table] { return table; });
        JCManager::Instance()->AddConfig<JCQuest>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "quest.json", JCManager::EncodeAsset(kQuests)));
        JCManager::Instance()->AddConfig<JCBattlePassLogin>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "battle_pass_login.json", JCManager::EncodeAsset(kRows)));
        Utility::SetServerTime(kNow);
        ActivityMgr::InstallPort();
        auto login = eng::json::ParseRecord<MsgRspLogin>(kLogin);
        fuzz::Check(login.ok(), "the fixture's login maps");
        SelfPlayerInfo::Instance()->Login(*login);
        TaskMgr::Instance()->InitConfig();
        PayEventMgr::Instance()->InitConfig();
        mgr->OpenUI("UIActNewCenter", nullptr, false);
        for (int i = 0; i < 20 && !Page(); ++i) {
            engine.Frame(1.0 / 30);
        }
        fuzz::Check(Page() != nullptr, "the pass page is attached");
    }

    /// The limited store over the center, without a tab of its own: it asks for nothing and takes the goods of any
    /// group. It is shown for one input only, so no input finds it left from another.
    void OpenStore() {
        mgr->OpenUI("UILimitStoreDialog", nullptr, false);
        for (int i = 0; i < 20 && !Store(); ++i) {
            engine.Frame(1.0 / 30);
        }
        fuzz::Check(Store() != nullptr, "the limited store is shown");
    }
    void CloseStore() {
        if (UILimitStoreDialog* store = Store()) {
            store->Close();
        }
        engine.Frame(1.0 / 30);
        engine.Frame(1.0 / 30);
    }

    [[nodiscard]] UILimitStoreDialog* Store() const {
        UILimitStoreDialog* dlg = mgr->Get<UILimitStoreDialog>();
        return dlg && dlg->IsShow() ? dlg : nullptr;
    }

    /// Right after a shop list arrived: a row per shop row, and no sold-out, bought-up or ended row before a
    /// buyable or coming one.
    void CheckStore(int32_t group) const {
        UILimitStoreDialog* store = Store();
        fuzz::Check(store != nullptr, "the store stays open");
        const auto list = StoreMgr::Instance()->GetServerShopDataByGroup(group);
        const auto& rows = store->Core().Rows();
        fuzz::Check(!list || rows.size() == list->size(), "one row per shop row");
        if (rows.empty()) {
            return;
        }
        eng::Transform* parent = rows.front()->transform().parent();
        bool finishedSeen = false;
        for (size_t i = 0; parent && i < parent->ChildCount(); ++i) {
            auto* row = parent->GetChild(i)->GameObject().GetComponent<LimitPurchaseRow>();
            if (!row || !row->Config()) {
                continue;
            }
            const int32_t state = row->CheckBuy(false);
            fuzz::Check(state >= 0 && state <= 4, "a row state is one of five");
            const bool finished = state == LimitPurchaseRow::SoldOut || state == LimitPurchaseRow::BoughtUp ||
                                  state == LimitPurchaseRow::Ended;
            fuzz::Check(finished || !finishedSeen, "finished rows come last");
            finishedSeen = finishedSeen || finished;
        }
    }

    /// The chained gift packs, when the configs hold theirs for this shop group: the chain starts at a head and each
    /// row follows the one before it, at most once; every pack the dialog shows is a row of the chain.
    void CheckLinkGift(int32_t group) {
        const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromType(ActLinkGiftMgr::kLinkGiftKind);
        if (!config || config->FunctionType() != 2 || config->ActivityType() != group) {
            return;
        }
        const auto rows = StoreMgr::Instance()->GetServerShopDataByGroup(group);
        const size_t before = rows ? rows->size() : 0;
        mgr->OpenUI("UIActLinkGift", nullptr, false);
        for (int i = 0; i < 5; ++i) {
            engine.Frame(1.0 / 30);
        }
        const auto chain = ActLinkGiftMgr::Instance()->GetShopDatas();
        std::set<const JCShopData*> members;
        int32_t pre = 0;
        for (size_t i = 0; chain && i < chain->size(); ++i) {
            const JCShopData* row = (*chain)[i].get();
            fuzz::Check(row != nullptr && row->pre == pre, "each pack follows the one before it");
            fuzz::Check(members.insert(row).second, "each row at most once");
            pre = row->id;
        }
        fuzz::Check(members.size() <= before, "the chain holds only the group's rows");
        const int32_t unlock = ActLinkGiftMgr::Instance()->GetUnlockIndex(true);
        fuzz::Check(unlock >= 0 && static_cast<size_t>(unlock) <= members.size(), "the unlock index is in the chain");
        if (UIActLinkGift* dlg = mgr->Get<UIActLinkGift>()) {
            for (ScrollViewFiller* list : {dlg->List1(), dlg->List2()}) {
                for (const ScrollFillView& view : list ? list->ActiveItems : std::vector<ScrollFillView>{}) {
                    std::vector<const UILinkGiftItem*> packs;
                    if (auto* one = view.As<UILinkGiftRowItem1>()) {
                        packs.push_back(one->item.get());
                    } else if (auto* two = view.As<UILinkGiftRowItem2>()) {
                        for (const auto& slot : two->items) {
                            packs.push_back(slot.get());
                        }
                    }
                    for (const UILinkGiftItem* pack : packs) {
                        fuzz::Check(!pack || !pack->GameObject().ActiveSelf() || !pack->Data() ||
                                        members.contains(pack->Data().get()),
                                    "a pack shows a row of the chain");
                    }
                }
            }
            dlg->Dispose();
        }
        engine.Frame(1.0 / 30);
        engine.Frame(1.0 / 30);
    }

    // ---- the collect-symbol event ----
    /// The event's dialog over the center while the push's variables apply: whatever shape the four variables
    /// take, every count is at least 0, each waiting sender is listed once and the badge is 0, 1 or 2; the dialog
    /// either shows itself or is gone once the configurations are in.
    void CheckCollectSymbol() {
        if (!collectSymbolTables_) {
            collectSymbolTables_ = true;
            JCManager::Instance()->AddConfig<JCNormal>(std::make_shared<const eng::Asset>(
                std::string(kConfigAssetFolder) + "normal.json",
                JCManager::EncodeAsset(
                    R"({"normal":{"newYearCharacterPropIds":[32210,32211,32212,32213],)"
                    R"("newYearCharacterGiveLimit":[5,3],"newYearCharacterPVPDropDailyLimit":10}})")));
        }
        mgr->OpenUI("UICollectSymbol", nullptr, false);
        engine.Frame(1.0 / 30);
        CEventManager::FireEvent(EventSender(nullptr), CEvent::ActiveCenter(false));
        engine.Frame(1.0 / 30);
        CollectSymbolMgr* symbols = CollectSymbolMgr::Instance();
        fuzz::Check(symbols->BattleGotRemainCnt() >= 0, "the battle drops left are never negative");
        for (int32_t i = 0; i < CollectSymbolMgr::kSymbols; ++i) {
            fuzz::Check(symbols->CanReceiveSymbolCnt(i) >= 0, "waiting gifts are never negative");
        }
        const std::vector<int64_t> senders = symbols->AllReceiveSymbolPlayerIdList();
        fuzz::Check(std::unordered_set<int64_t>(senders.begin(), senders.end()).size() == senders.size(),
                    "each sender is listed once");
        symbols->UpdateRedDotCnt();
        const int32_t badge = RedDotMgr::Instance()->GetCountFromType(CollectSymbolMgr::kRedDotFunc, "new_year_20301");
        fuzz::Check(badge >= 0 && badge <= 2, "the badge counts two conditions");
        if (UICollectSymbol* dlg = UICollectSymbol::Instance()) {
            fuzz::Check(dlg->Alpha() == 1 && symbols->IsActivityOpen(), "a dialog left over shows a running event");
            dlg->Dispose();
        }
        engine.Frame(1.0 / 30);
        mgr->OpenUI("UIGetSymbol", nullptr, false);
        engine.Frame(1.0 / 30);
        if (UIGetSymbol* get = UIGetSymbol::Instance()) {
            for (int i = 0; i < CollectSymbolMgr::kSymbols; ++i) {
                const UIGetSymbolList* list = get->List(i);
                fuzz::Check(!list || (list->Cnt() >= 0 && list->Rows().size() <= senders.size()),
                            "a receive list shows known senders only");
            }
            get->Dispose();
        }
        engine.Frame(1.0 / 30);
        CheckSendSymbol();
    }
    /// The sending dialog after them: it starts on its member list, and a member's panel shows the player's own
    /// counts, each symbol grey exactly when none is held; one panel shows at a time.
    void CheckSendSymbol() {
        mgr->OpenUI("UISendSymbol", nullptr, false);
        engine.Frame(1.0 / 30);
        UISendSymbol* send = UISendSymbol::Instance();
        if (!send || !send->List() || !send->Detail() || !send->Confirm()) {
            return;
        }
        const auto shown = [send] {
            return static_cast<int>(send->List()->GameObject().ActiveSelf()) +
                   static_cast<int>(send->Detail()->GameObject().ActiveSelf()) +
                   static_cast<int>(send->Confirm()->GameObject().ActiveSelf());
        };
        fuzz::Check(send->List()->GameObject().ActiveSelf() && shown() == 1, "the dialog starts on its list");
        auto member = std::make_shared<CJsonAllianceMember>();
        member->player_id = 7001;
        member->name = "Ash";
        CEventManager::FireEvent(EventSender(nullptr), CEvent::SelectedSendPlayer(member));
        fuzz::Check(send->Detail()->GameObject().ActiveSelf() && shown() == 1, "a member shows its panel alone");
        for (int i = 0; i < CollectSymbolMgr::kSymbols; ++i) {
            const UISendSymbolDisplayItem* symbol = send->Detail()->Symbol(i);
            fuzz::Check(!symbol || !symbol->_grayGraphics || symbol->_grayGraphics->IsGray() == (symbol->Cnt() < 1),
                        "a symbol is grey exactly when none is held");
        }
        send->Dispose();
        engine.Frame(1.0 / 30);
    }
    bool collectSymbolTables_ = false;  ///< the event's constants were entered

    /// The quest claim screens over the center after the push, each shown and closed again: the level rewards list one
    /// row per level group, a row claimable exactly in state 1; the seven-day dialog keeps its five day and four task
    /// tabs and a bar filled within 0..1; the pay event dialog lists the selected type's groups, or hides itself.
    void CheckQuestScreens() {
        const auto shown = [this](const char* name) {
            mgr->OpenUI(name, nullptr, false);
            for (int i = 0; i < 5 && !(mgr->Get(name) && mgr->Get(name)->IsShow()); ++i) {
                engine.Frame(1.0 / 30);
            }
            return mgr->Get(name);
        };
        const auto close = [this](CGameUI* dlg) {
            if (dlg) {
                dlg->Close();
            }
            engine.Frame(1.0 / 30);
        };
        if (auto* levels = dynamic_cast<UILevelRewardDialog*>(shown("UILevelRewardDialog"))) {
            size_t groups = 0;
            for (const auto& group : TaskMgr::Instance()->GetSelfLevelTasks()) {
                groups += group && group->CurShowTask() ? 1 : 0;
            }
            fuzz::Check(levels->ItemList().size() == groups, "a level reward row per level group");
            for (const auto& row : levels->ItemList()) {
                const auto task = row ? TaskMgr::Instance()->GetTaskDataFromID(row->Index()) : nullptr;
                const auto shownTask = task ? task->CurShowTask() : nullptr;
                fuzz::Check(!row || row->ClickEnabled() == (shownTask && shownTask->CurState() == 1),
                            "a level reward is claimable exactly in state 1");
            }
            close(levels);
        }
        if (auto* seven = dynamic_cast<UISevenSignDialog*>(shown("UISevenSignDialog"))) {
            fuzz::Check(seven->DayTabs().size() == 5 && seven->TaskTabs().size() == 4, "five day and four task tabs");
            const float fill = seven->Progress() ? seven->Progress()->fillAmount() : 0;
            fuzz::Check(std::isfinite(fill) && fill >= 0 && fill <= 1, "the points bar fills within 0..1");
            close(seven);
        }
        PayEventMgr::Instance()->SetPayType(PayEventMgr::kPayEvent1);
        if (auto* pay = dynamic_cast<UIPayEventDialog*>(shown("UIPayEventDialog")); pay && pay->IsShow()) {
            const auto* tiers = PayEventMgr::Instance()->GetSelfPayEventTasks(PayEventMgr::kPayEvent1);
            fuzz::Check(tiers && pay->ItemList().size() == tiers->size(), "a pay event row per task group");
            close(pay);
        }
        engine.Frame(1.0 / 30);
    }

    [[nodiscard]] UIActNewCenter* Center() const { return mgr->Get<UIActNewCenter>(); }
    [[nodiscard]] UIActLoginBP* Page() const {
        UIActNewCenter* center = Center();
        if (!center) {
            return nullptr;
        }
        auto it = center->FunAttachs().find(20001);
        return it == center->FunAttachs().end() ? nullptr : dynamic_cast<UIActLoginBP*>(it->second.get());
    }

    void Check() const {
        UIActNewCenter* center = Center();
        fuzz::Check(center != nullptr, "the center stays open");
        for (int32_t id : center->ActFunIds()) {
            fuzz::Check(FunctionMgr::Instance()->GetFunctionCfg(id) != nullptr, "every tab has its function row");
        }
        UIActLoginBP* page = Page();
        const auto var = SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar("pass_progress");
        if (!page || !page->GameObject().ActiveInHierarchy() || !var || !var->values) {
            return;
        }
        for (const auto& [key, value] : *var->values) {
            if (key == 0 || key < -1000 || key > 1000) {
                continue;
            }
            auto row = page->Core().Rows().find(key > 0 ? key : -key);
            if (row == page->Core().Rows().end() || !row->second) {
                continue;
            }
            const UIBPAwardItem* cell =
                key > 0 ? row->second->_normalAwardItem.get() : row->second->_advanceAwardItem1.get();
            fuzz::Check(cell && static_cast<int32_t>(cell->Status()) == value,
                        "every cell holds the state the variable gave it");
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Screens screens;
    const std::string_view text = fuzz::AsText(data, size);
    const size_t cut = text.find('\n');
    const std::string_view reply = text.substr(0, cut);
    std::string_view push = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
    const size_t cut2 = push.find('\n');
    const std::string_view shop = cut2 == std::string_view::npos ? std::string_view() : push.substr(cut2 + 1);
    push = push.substr(0, cut2);
    if (auto rsp = eng::json::ParseRecord<MsgRspGetActivityConfig>(reply);
        rsp && (*rsp)->data && (*rsp)->data->configs) {
        (void)ActivityMgr::Instance()->InitConfigFromServer(*(*rsp)->data->configs);
        // The tabs rebuild as a pay event's end rebuilds them.
        CEventManager::FireEvent(EventSender(nullptr), CEvent::ActEndEvent());
    }
    if (auto dirty = eng::json::ParseRecord<CJsonDirtyPlayerData>(push); dirty) {
        (*dirty)->NotifyDirtyPlayerData();
    }
    screens.engine.Frame(1.0 / 30);
    screens.Check();
    screens.CheckCollectSymbol();
    screens.CheckQuestScreens();
    if (auto rsp = eng::json::ParseRecord<MsgRspGetShopConfig>(shop); rsp && (*rsp)->data && (*rsp)->code == 0) {
        screens.OpenStore();
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = *rsp;
        CEventManager::FireEvent(EventSender(nullptr), CMessageEvent::MsgEventGetShopConfig(msg));
        screens.CheckStore((*rsp)->data->group);
        screens.engine.Frame(1.0 / 30);
        screens.CloseStore();
        screens.CheckLinkGift((*rsp)->data->group);
    }
    return 0;
}
