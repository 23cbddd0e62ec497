// The function table's build, queries, jumps and mail links.
#include "guide/FunctionMgr.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <exception>
#include <optional>

#include "app/HallState.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/JCManager.h"
#include "config/tables/JCFunction.gen.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionDataSpecials.h"
#include "guide/FunctionUi.h"
#include "net/LoginFanOut.h"
#include "player/PlayerPorts.h"

namespace wendle {
namespace {

/// The game flow's view of the manager.
class FunctionMgrService final : public FunctionMgrPort {
public:
    // Each call fetches the current manager, so the installed port holds no pointer that could
    // outlive one.
    bool IsFuncUnlock(int32_t funcID, bool isShowTip) override {
        return FunctionMgr::Instance()->IsFuncUnlock(funcID, isShowTip);
    }
    void UpdateFunction() override { FunctionMgr::Instance()->UpdateFunction(); }
    void JumpFunc(int32_t funcID, const std::vector<std::any>& args) override {
        FunctionMgr::Instance()->JumpFunc(funcID, args);
    }
    std::optional<int32_t> GetBaseFuncID(int32_t funcID) override {
        // GetFunctionData does not build the table, so an empty result means either an unknown id
        // or a table not built yet.
        FunctionData* data = FunctionMgr::Instance()->GetFunctionData(funcID);
        return data ? std::optional<int32_t>(data->baseFuncID()) : std::nullopt;
    }
    std::vector<int32_t> GetAllChildFunc(int32_t funcID, bool checkUnlock) override {
        return FunctionMgr::Instance()->GetAllChildFunc(funcID, checkUnlock);
    }
    bool CheckUnlock(int32_t funcID, bool isShowTip) override {
        FunctionData* data = FunctionMgr::Instance()->GetFunctionData(funcID);
        return data && data->CheckUnlock(isShowTip);
    }
    std::string UnlockTip(int32_t funcID) override {
        FunctionData* data = FunctionMgr::Instance()->GetFunctionData(funcID);
        return data ? data->UnlockTip() : std::string();
    }
    std::optional<uint64_t> TreeVersion() override { return FunctionMgr::Instance()->TreeVersion(); }
};

/// A fresh tree version: unique across the managers of the process, so one made after a reset never repeats one
/// a caller still holds.
uint64_t NextTreeVersion() {
    // Counting starts at 1, which leaves 0 free as the "never filled" version in HallButtonsAt.
    // Relaxed ordering is enough because the number just has to be unique and guards no other
    // data.
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::shared_ptr<JCFunction> RegistryTable() {
    JCManager* manager = JCManager::Instance();
    return manager ? manager->GetConfig<JCFunction>() : nullptr;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Lower-cases the text but not the prefix, so the prefix must be given in lower case: "UIBag"
// matches "ui", but nothing would match "UI".
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        // The cast matters: std::tolower is undefined for negative values, which a plain char can
        // hold for bytes above 0x7f.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

/// A web address the browser may be handed: "http://" or "https://", a host, and no blank or control character.
bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWith(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWith(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') {
        return false;
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

/// The whole text as a decimal integer; 0 when it is not one.
int32_t ParseTab(std::string_view text) {
    // The parse must use up the whole text: "12" gives 12 and "-3" gives -3, while "12a", "+5", an
    // empty text and a number too large for 32 bits give 0.
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty() ? value : 0;
}

// Makes link text fit for one log line: at most 80 bytes, with control characters, line breaks
// among them, replaced by '?'.
std::string Cut(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 80)) {
        const auto u = static_cast<unsigned char>(c);
        out += u < 0x20 || u == 0x7f ? '?' : c;
    }
    return out;
}

}  // namespace

FunctionMgr::FunctionMgr() : treeVersion_(NextTreeVersion()) {}

FunctionMgr::~FunctionMgr() {
    _funcDatas.clear();
    CEventManager::UnregEventHandler(this);
}

// Subscribes to the logout and builds nothing; the table is built by the first query that calls
// _InitConfig.
void FunctionMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { OnLogoutEvent(); });
}

void FunctionMgr::Uninitialize() {
    for (auto& [id, function] : _funcDatas) {
        function->Uninitialize();
    }
    CEventManager::UnregEventHandler(this);
}

void FunctionMgr::SetTableSource(TableSource source) {
    source_ = std::move(source);
    // Dropping the functions makes the next query build again from the new source; without this,
    // _InitConfig would find the old ones and return at once.
    OnLogoutEvent();
}

void FunctionMgr::OnLogoutEvent() {
    // Each function goes with its conditions and their subscriptions.
    _funcDatas.clear();
    // The cached hall lists hold raw pointers to the functions just destroyed. The new version
    // makes HallButtonsAt refill a list before anyone reads it.
    treeVersion_ = NextTreeVersion();
    checking_.clear();
}

// Picks the class in a fixed order: the row's own id, then the plain class if the row asks for it,
// then the parent's id, then the plain class. A row 11005 under parent 11000 thus becomes a
// FunctionData_11000, or a plain function when `isUseSelfClass` is set; a row 10018 under the same
// parent keeps its own class.
std::unique_ptr<FunctionData> FunctionMgr::MakeFunction(JCFunctionData& row) {
    const int32_t funcID = row.funcID();
    if (auto made = MakeSpecialFunction("FunctionData_" + std::to_string(funcID), row)) {
        return made;
    }
    if (row.isUseSelfClass()) {
        return std::make_unique<FunctionData>(row);
    }
    if (auto made = MakeSpecialFunction("FunctionData_" + std::to_string(row.baseFuncID()), row)) {
        return made;
    }
    return std::make_unique<FunctionData>(row);
}

void FunctionMgr::MarkMissingDialog(int32_t key, const JCFunctionData& row, FunctionData& function) {
    const std::string uiName = row.uiName();
    // Functions that go elsewhere are exempt, since a row dialog they never open cannot make their
    // button useless.
    if (uiName.empty() || !function.OpensRowDialog() || FunctionUi::Current()->HasDialogClass(uiName)) {
        return;
    }
    // A row of the table names a screen that does not exist: its button would press into nothing.
    function.SetDialogMissing();
    eng::Logger::Write(eng::LogType::Warning, "function row " + std::to_string(key) + " (function " +
                                                  std::to_string(row.funcID()) + "): uiName \"" +
                                                  eng::PeerText(uiName) +
                                                  "\" names no dialog class; its button is unavailable");
}

void FunctionMgr::_InitConfig() {
    // A filled table ends the call at once. This also covers calls that come back here during the
    // build's own Initialize loop, for example through a parent check.
    if (!_funcDatas.empty()) {
        return;
    }
    _funcDatas.clear();
    _allFunctionCfg.clear();
    cycleLogged_.clear();
    // `table_` keeps the rows alive: `_allFunctionCfg` and the function objects point into them.
    // Both maps are therefore empty of old entries before the table is replaced.
    table_ = source_ ? source_() : RegistryTable();
    // Nothing is marked as built, so the next query tries again.
    if (!table_) {
        return;
    }
    for (auto& [key, row] : table_->function) {
        try {
            const int32_t funcID = row.funcID();
            if (_allFunctionCfg.Find(funcID)) {
                continue;  // the first row of an id wins
            }
            std::unique_ptr<FunctionData> function = MakeFunction(row);
            MarkMissingDialog(key, row, *function);
            // Entered after the object has been made, so a row that throws before this point
            // leaves its id free and a later row with the same id can still take it.
            _allFunctionCfg[funcID] = &row;
            _funcDatas[funcID] = std::move(function);
        } catch (const std::exception& e) {
            eng::Logger::Write(eng::LogType::Error,
                               "function row " + std::to_string(key) + " left out: " + std::string(e.what()));
        }
    }
    // Needed even when the map was empty before: a hall list cached while no table was available
    // would otherwise keep its version and stay empty.
    treeVersion_ = NextTreeVersion();
    // A second pass, so that a condition reporting during its start finds every parent already in
    // the table, whatever the row order.
    for (auto& [id, function] : _funcDatas) {
        function->Initialize();
    }
}

// `checking_` holds the ids whose check is in progress. If 1 has parent 2 and 2 has parent 1,
// asking for 1 makes it {1}, then {1, 2}; the second request for 1 finds itself and returns false,
// and so both outer checks fail too.
bool FunctionMgr::IsFuncUnlock(int32_t funcID, bool isShowTip) {
    _InitConfig();
    std::unique_ptr<FunctionData>* function = _funcDatas.Find(funcID);
    if (!function) {
        return false;
    }
    if (std::find(checking_.begin(), checking_.end(), funcID) != checking_.end()) {
        // A parent chain that comes back to itself has no root to unlock it.
        if (cycleLogged_.insert(funcID).second) {
            // Logged once for each id until the next build clears the set, since lock checks are
            // repeated often.
            eng::Logger::Write(eng::LogType::Error,
                               "function " + std::to_string(funcID) + " is its own ancestor; it stays locked");
        }
        return false;
    }
    checking_.push_back(funcID);
    FunctionData* object = function->get();
    bool unlocked = false;
    try {
        unlocked = object->CheckUnlock(isShowTip);
    } catch (...) {
        // Without this, an exception would leave the id in the list, and each later check of it
        // would be taken for a loop and answered as locked.
        checking_.pop_back();
        throw;
    }
    checking_.pop_back();
    return unlocked;
}

JCFunctionData* FunctionMgr::GetFunctionCfg(int32_t funcID) {
    _InitConfig();
    JCFunctionData** row = _allFunctionCfg.Find(funcID);
    return row ? *row : nullptr;
}

// Looks up without building, so it returns null until a query such as IsFuncUnlock has built the
// table. The manager owns the object, and the pointer ends with the next logout or change of
// source.
FunctionData* FunctionMgr::GetFunctionData(int32_t funcID) {
    std::unique_ptr<FunctionData>* function = _funcDatas.Find(funcID);
    return function ? function->get() : nullptr;
}

std::vector<int32_t> FunctionMgr::GetAllChildFunc(int32_t funcID, bool checkUnlock) {
    _InitConfig();
    std::vector<FunctionData*> children;
    for (auto& [id, function] : _funcDatas) {
        // Direct children only; their own children are not followed. The lock check runs without
        // messages because this is a listing, not a player's action.
        if (function->baseFuncID() == funcID && (!checkUnlock || function->CheckUnlock(false))) {
            children.push_back(function.get());
        }
    }
    // Children are listed by ascending `order`, and equal orders keep the table's sequence. The
    // hall buttons use the opposite direction.
    std::stable_sort(children.begin(), children.end(),
                     [](FunctionData* a, FunctionData* b) { return a->order() < b->order(); });
    std::vector<int32_t> ids;
    for (FunctionData* child : children) {
        ids.push_back(child->funcID());
    }
    return ids;
}

// Keeps one sorted list for each position and refills it when the tree version has moved on.
// Higher `order` comes first: 3, 9, 3 becomes 9, 3, 3, with the two threes in table order. The
// list is rewritten in place and holds raw pointers, so callers should not keep it past a logout
// or rebuild.
const std::vector<FunctionData*>& FunctionMgr::HallButtonsAt(int32_t posType) {
    auto found = std::find_if(hallButtons_.begin(), hallButtons_.end(),
                              [posType](const HallButtons& b) { return b.posType == posType; });
    if (found == hallButtons_.end()) {
        found = hallButtons_.insert(hallButtons_.end(), HallButtons{posType, 0, {}});
    }
    if (found->version != treeVersion_) {
        found->functions.clear();
        for (auto& [id, function] : _funcDatas) {
            if (function->isShowMain() && function->mainPosType() == posType) {
                (void)function->group();  // read in table order, as a view's filter first reads it
                found->functions.push_back(function.get());
            }
        }
        // Sorting before the view's filter keeps the same order: the sort is stable and the filter keeps order.
        std::stable_sort(found->functions.begin(), found->functions.end(),
                         [](FunctionData* a, FunctionData* b) { return a->order() > b->order(); });
        // Stamped last, so a fill cut short by an exception is started afresh on the next call.
        found->version = treeVersion_;
    }
    return found->functions;
}

std::vector<int32_t> FunctionMgr::GetMainUIFuncInfo(int32_t posType) {
    _InitConfig();
    // Before a hall exists, the buttons are chosen as for the home state.
    const EMainState state = HallState::HasInstance() ? HallState::Instance()->CurState : EMainState::Home;
    const std::vector<FunctionData*>& atPos = HallButtonsAt(posType);
    std::vector<int32_t> ids;
    ids.reserve(atPos.size());
    for (FunctionData* function : atPos) {
        const std::vector<int32_t>& groups = function->group();
        // A group entry of None matches every state. Lock state plays no part in this choice, so
        // locked functions are returned as well.
        const bool inState = std::any_of(groups.begin(), groups.end(), [state](int32_t g) {
            return g == static_cast<int32_t>(EMainState::None) || g == static_cast<int32_t>(state);
        });
        if (inState) {
            ids.push_back(function->funcID());
        }
    }
    return ids;
}

void FunctionMgr::JumpFunc(int32_t funcID, const std::vector<std::any>& args) {
    FunctionData* function = GetFunctionData(funcID);
    if (!function || !function->IsCanJump()) {
        return;
    }
    RedDotPort::Current()->UpdateRedDotInfo(funcID, "net", 0);
    function->Jump(args);
}

void FunctionMgr::Skip(const std::string& urlOrUI) {
    if (urlOrUI.empty()) {
        return;
    }
    const std::shared_ptr<FunctionUi> ui = FunctionUi::Current();
    // Anything beginning with "http" ends in this branch, so a malformed address is logged and
    // never tried as a dialog name. The match is case-sensitive, unlike the "ui" test below.
    if (StartsWith(urlOrUI, "http")) {
        if (IsWebAddress(urlOrUI)) {
            ui->OpenURL(urlOrUI);
        } else {
            eng::Logger::Write(eng::LogType::Warning, "link refused, not a web address: " + Cut(urlOrUI));
        }
        return;
    }
    if (!StartsWithNoCase(urlOrUI, "ui")) {
        return;
    }
    std::vector<std::string> parts;
    size_t start = 0;
    // Splits at each '?': "UIBag?parma=2" gives "UIBag" and "parma=2". A link with a second '?'
    // yields three parts and is ignored.
    for (size_t at = urlOrUI.find('?'); at != std::string::npos; at = urlOrUI.find('?', start)) {
        parts.push_back(urlOrUI.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(urlOrUI.substr(start));
    if (parts.size() > 2) {
        return;
    }
    if (!ui->HasDialogClass(parts[0])) {
        eng::Logger::Write(eng::LogType::Warning, "link names no dialog: " + Cut(parts[0]));
        return;
    }
    std::shared_ptr<UIContex> context;
    if (parts.size() == 2) {
        std::string tab = parts[1];
        // "parma=" is the spelling the links are matched against, so correcting it here would
        // break them. Every occurrence is removed, "parma=2" leaving "2"; what remains must be a
        // plain number or the tab is 0.
        for (size_t at = tab.find("parma="); at != std::string::npos; at = tab.find("parma=")) {
            tab.erase(at, 6);
        }
        context = std::make_shared<UIContex>();
        context->tabIndex = ParseTab(tab);
    }
    // Without a '?' the context stays null, which is distinct from a context whose tab is 0, as
    // "UIBag?" gives.
    ui->OpenUI(parts[0], std::string(), context, false);
}

void FunctionMgr::UpdateFunction() {
    _InitConfig();
    for (auto& [id, function] : _funcDatas) {
        // Each function compares with its last announced state, so repeated calls stay quiet while
        // nothing has changed.
        function->SendFuncUnlockEvent();
    }
}

void FunctionMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) { (void)login; }

eng::Subscription FunctionMgr::PlugInto(LoginFanOut& steps) {
    // The manager is looked up when the login arrives, not captured when the step is plugged in.
    return steps.Plug("FunctionMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { FunctionMgr::Instance()->InitByLogin(login); });
}

void FunctionMgr::InstallPort() { FunctionMgrPort::Install(std::make_shared<FunctionMgrService>()); }

}  // namespace wendle
