// The login pass page's refresh on a variable push that touches no pass variable, for a pass of 60 days (180 award
// cells), against mapping that push's "ntf.dirty" record from its text in the same run. Goal: at most 1x. After the
// first fill a refresh makes no scene object (no component is attached) and sets no sprite again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "activities/ui/ActivitiesDialogs.h"
#include "activities/ui/pass/LoginPassCore.h"
#include "activities/ui/pass/UIActLoginBP.h"
#include "activities/ui/pass/UIBPListItem.h"
#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/PassTables.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/BenchPictures.h"
#include "support/BenchSupport.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"

namespace {

using namespace wendle;

constexpr int kDays = 60;

std::string Rows() {
    std::string days;
    for (int d = 1; d <= kDays; ++d) {
        const std::string n = std::to_string(d);
        days += (days.empty() ? "" : ",") +
                ("\"" + n + "\":{\"id\":" + n + ",\"group\":1,\"day\":" + n +
                 ",\"freeaward\":[{\"type\":21,\"number\":" + n + "}],\"payaward\":[{\"type\":22,\"number\":" + n +
                 "},{\"type\":1,\"id\":900,\"number\":1}]}");
    }
    return "{\"battle_pass_login\":{\"1\":{" + days + "}}}";
}

/// The pass variable: every free award claimed, every paid pair locked.
std::shared_ptr<CJsonVar> Progress() {
    auto var = std::make_shared<CJsonVar>();
    var->value = 1;
    var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    for (int d = 1; d <= kDays; ++d) {
        var->values->InsertOrAssign(d, 2);
        var->values->InsertOrAssign(-d, 3);
    }
    return var;
}

/// A push of another variable, as the server sends it.
const char* kPush = R"({"updateTimeVars":{"lot_quota_101":{"value":1,"last_time":1767600000}}})";

struct Page {
    eng::Engine engine;
    CObjectManager objs;
    UIActLoginBP* page = nullptr;

    Page() {
        bench::InstallAtlasPictures(
            engine.Get<eng::AssetSystem>(),
            {"Common/pz_icon_00", "Common/pz_icon_01", "Common/pz_icon_03", "Common/btn_02", "Common/credits"});
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
        Global::ui_mgr() = objs.CreateSingleT<CUIManager>();
        RegisterActivitiesDialogs();
        JCManager::Instance()->AddConfig<JCBattlePassLogin>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "battle_pass_login.json", JCManager::EncodeAsset(Rows())));
        // The item of every second paid award, whose cell shows its picture.
        JCManager::Instance()->AddConfig<JCProp>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "prop.json",
            JCManager::EncodeAsset(R"({"prop":{"900":{"id":900,"type":1,"quality":2}}})")));
        auto login = eng::json::ParseRecord<MsgRspLogin>(
            R"({"code":0,"data":{"player":{"player_id":10001,"user":{"id":5001},"base2":{"id":10001}}}})");
        if (login) {
            // The player copy the pass reads, as the login's own copy of the record fills it.
            SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = (*login)->data->player;
        }
        SelfPlayerInfo::Instance()->PlayerInfoCache().SetVarValue("pass_progress", Progress());
        eng::SceneObject* root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout("UIActLoginBP", LoginPassCore::Widgets(true), UILink::SynthesisOptions()), nullptr);
        page = root ? root->AddComponent<UIActLoginBP>() : nullptr;
        engine.Frame(1.0 / 30);
    }
    ~Page() { eng::ResetGlobalState(); }
};

void BM_PassRefreshOnOtherVar(benchmark::State& state) {
    Page p;
    if (!bench::Check(state, p.page && p.page->Core().Rows().size() == kDays, "the page shows 60 days")) {
        return;
    }
    // The event of the push below: another variable was applied.
    auto push = eng::json::ParseRecord<CJsonDirtyPlayerData>(kPush);
    if (!bench::Check(state, push && (*push)->updateTimeVars, "the push maps")) {
        return;
    }
    CEvent::PlayerVarUpdateEnd e((*push)->updateTimeVars);
    const uint64_t attached = eng::Scene::Current()->AttachCount();
    const UIBPAwardItem* cell = p.page->Core().Rows().begin()->second->_advanceAwardItem2.get();
    if (!bench::Check(state, cell && cell->_imgIcon, "the first row has its second paid cell")) {
        return;
    }
    // Setting a sprite hides its image until it has loaded: a shown picture stays shown unless it is set again.
    eng::Color shown = cell->_imgIcon->color();
    shown.a = 1;
    cell->_imgIcon->SetColor(shown);
    for (auto _ : state) {
        CEventManager::FireEvent(EventSender(nullptr), e);
    }
    bench::Check(state, eng::Scene::Current()->AttachCount() == attached, "no scene object after the first fill");
    bench::Check(state, cell->_imgIcon->color().a == 1.0F, "no sprite is set again");
    // A push of the pass variable itself refreshes: the same awards keep their pictures there too.
    auto same = std::make_shared<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>();
    same->InsertOrAssign("pass_progress", Progress());
    SelfPlayerInfo::Instance()->PlayerInfoCache().SetVarValue("pass_progress", *same->Find("pass_progress"));
    CEventManager::FireEvent(EventSender(nullptr), CEvent::PlayerVarUpdateEnd(same));
    bench::Check(state, eng::Scene::Current()->AttachCount() == attached && cell->_imgIcon->color().a == 1.0F,
                 "a pass push keeps the rows' objects and pictures");
    bench::Keep("BM_PassRefreshOnOtherVar", static_cast<double>(p.page->Core().Rows().size()));
}
BENCHMARK(BM_PassRefreshOnOtherVar);

void BM_MapOtherVarPush(benchmark::State& state) {
    eng::Engine engine;
    for (auto _ : state) {
        auto push = eng::json::ParseRecord<CJsonDirtyPlayerData>(kPush);
        benchmark::DoNotOptimize(push);
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_MapOtherVarPush);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_PassRefreshOnOtherVar", "BM_MapOtherVarPush", 1.0);
    return bench::RunBenchmarks(argc, argv, reporter,
                                [&] { bench::PrintRatio(reporter, "BM_PassRefreshOnOtherVar", "BM_MapOtherVarPush"); });
}
