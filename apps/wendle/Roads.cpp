// The scripted roads' table: each road's name, scenario, run and help line.
#include "Roads.h"

#include <filesystem>
#include <system_error>

#include "BaseEditRoad.h"
#include "engine/app/Application.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/Result.h"
#include "HallRoad.h"
#include "HomeBaseRoad.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "SeaMapRoad.h"

namespace wendle::app {
namespace {

// Keeps the scripted roads in one constant table and answers questions about them by name: where a
// road's scenario and host script lie, which folder it may start empty in, and how to run it.
// Every look-up by name goes through the same linear search and treats an unknown name as an
// ordinary result (false, an empty string, an error or exit code 1). Paths are stored relative and
// completed against the program's own folder on request. Running a road calls the function in its
// row and then steps more frames, so late replies are still taken. The table never changes, so the
// look-ups share no mutable state.
constexpr Roads::Road kRoads[] = {
    {"account", "server/account.json", &AccountRoad::Run,
     "rename the player in the account dialog, turn the music off in the settings and claim the rank's daily "
     "experience"},
    {"activity-center", "server/road-activity-center.json", &ActivityCenterRoad::Run,
     "open the activity center from the hall's activity button, print its classes and tabs, claim a login-pass day, "
     "a level reward and a pay event's task on their tabs' pages, and exchange a gift code"},
    {"activity-list", "server/road-activity-list.json", &ActivityListRoad::Run,
     "open the activity list from its hall button and the level rewards from its button, then the activity panel "
     "and the pay event from its button, and the recharge hero dialog from its hall button"},
    {"alliance", "server/road-alliance.json", &AllianceRoad::Run,
     "open the own alliance from the radio tower, donate from its city tab's donations, take the alliance's push, "
     "then leave it from the hall's head pop-up"},
    {"alliance-war", "server/road-alliance-war.json", &AllianceWarRoad::Run,
     "open the alliance dialog without an alliance, list and search alliances, open one from its row menu, join it "
     "with its join button, print its figures and members, save a longer description, print its message board, "
     "press its war tab and follow the war hub through the server's stage pushes, applying in the sign-up stage and "
     "attacking a rival from the battle screen"},
    {"arena", "server/road-arena.json", &ArenaRoad::Run,
     "open the arena from the battle center's card, print its opponents, its log and its ranking, attack the first "
     "opponent and leave the battle for the hall"},
    {"arena-entry", "server/activity-entries.json", &ArenaEntryRoad::Run,
     "open the arena from its button on the hall's activity list, then press the first opponent's attack and buy an "
     "attempt and the "
     "cool-down on their offers' buy buttons before the battle is asked for"},
    {"backpack", "server/backpack.json", &BackpackRoad::Run,
     "open the backpack, print its tabs, use the first item, a resource card and a choice box with every reward "
     "chosen"},
    {"bandits", "server/road-bandits.json", &BanditsRoad::Run,
     "open the alliance's bandit list, summon a bandit with the first token and join another player's bandit"},
    {"base-build", "server/road-base-build.json", &BaseBuildRoad::Run,
     "open the store's military buildings from the hall's store button, pick the first card that can be built, drag "
     "the new building one cell over on the map, confirm it and follow the server's building to its finished "
     "construction"},
    {"base-edit", "server/road-base-edit.json", &BaseEditRoad::Run,
     "move the first building that can move one cell over, then select the units with two fingers"},
    {"base-store", "server/road-base-store.json", &BaseStoreRoad::Run,
     "open the store from the hall's store button, look at its VIP page, open the resources page the server fills "
     "and buy its second goods"},
    {"base-ui", "server/base-ui.json", &BaseUiRoad::Run,
     "upgrade the first building on its information dialog, then queue units on the infantry factory and finish "
     "them, and start a research in the battle lab"},
    {"battle", "devserver/battle-arena.json", &BattleRoad::Run,
     "attack the arena's first opponent from the hall's battle center, fight the battle with the road's drops, leave "
     "it by the result screen's home button, then play its replay from the arena battle log's replay button"},
    {"battle-center", "server/road-battle-center.json", &BattleCenterRoad::Run,
     "open the battle center through its function, print its tabs and cards, and tap the arena card; then open the "
     "PvE chapters' levels, their chapter list and their battle, and the bandits', the skirmish's and the "
     "cross-server duel's cards"},
    {"campaign", "server/road-campaign.json", &CampaignRoad::Run,
     "enter the campaign through its function, follow its map's items loading with the loading screen and its stage "
     "request, open the war store from its play button and the repair play from its map item, open the gathering "
     "play from its map item and dispatch every unit to it, then fight the boss play's battle from its map item and "
     "follow the victory screen back in the hall"},
    {"campaign-plays", "server/road-campaign-plays.json", &CampaignPlaysRoad::Run,
     "enter the cross-server campaign from its hall button and open each play and panel of its running stage from "
     "its map item, sending heroes on the waiting dispatch task by its hero choice"},
    {"chat", "server/chat.json", &ChatRoad::Run,
     "open the chat, send a typed line and see it pushed back, visit a sender's base from the menu and come back"},
    {"daily-sign", "server/road-daily-sign.json", &DailySignRoad::Run,
     "sign today on the monthly calendar the hall's pop-ups open, print its sign button before and after the sign "
     "variable's push, close it, then open the labour day from its hall entry and claim the waiting task of its daily "
     "task page"},
    {"defence-edit", "server/defence-edit.json", &DefenceEditRoad::Run,
     "open the arena from the battle center's card and the own base in the defence-layout editor from its defence "
     "button, place two units of the first cell by taps on the map, save the layout and close it"},
    {"event-gifts", "server/road-event-gifts.json", &EventGiftsRoad::Run,
     "open the chained gift packs, the Christmas event (pressing each of its tabs) and the purple wish from their hall "
     "buttons"},
    {"festival", "server/road-festival.json", &FestivalRoad::Run,
     "open the festival dialog from the hall's festival button, print its tabs, claim a sign-in day, print the gift "
     "page's two tabs, buy a gift after its confirmation, bombard the sea forts once, print the flags after the "
     "animation and close the target "
     "rewards' dialog"},
    {"first-purchase", "server/first-purchase.json", &FirstPurchaseRoad::Run,
     "buy the first-purchase offer from the hall's face: the order, the host's store, the charge and quest pushes, "
     "the claim and the offer closing",
     "host/pay-success.json"},
    {"hall", "server/hall.json", &HallRoad::Run,
     "show the hall's activity entries and the alliance war box with its pop-up, expand a corner's function group, "
     "then press the hall screen: the head, the mail, the sea view and its refresh, home, leave the alliance"},
    {"hero-dev", "server/road-hero-dev.json", &HeroDevRoad::Run,
     "open the altar from its building and the first hero's details from its card, press its upgrade button, use "
     "the level-up dialog's first item row's item and answer its question, raise the hero's star on the rank-up "
     "dialog its rank-up button opens, then wear and take off equipment on the dialog its equipment button opens"},
    {"hero-features", "server/road-hero-features.json", &HeroFeaturesRoad::Run,
     "press the hall's medal button and the medal screen's draw button, then the forge's and the hero draws' buttons, "
     "printing each dialog they open"},
    {"hero-recruit", "server/road-hero-recruit.json", &HeroRecruitRoad::Run,
     "from the hero altar's recruitment button, make a free draw and a three-draw on the standard page"},
    {"hero-ui", "server/road-hero-ui.json", &HeroUiRoad::Run,
     "tap the hero altar on the base map and open it through its building function, print its counter, power, rows "
     "per group and training dot, buy one bag place, then press a level-205 hero's card for its details, print its "
     "world-map page and break the hero through"},
    {"home-base", "server/road-home-base.json", &HomeBaseRoad::Run,
     "upgrade the base centre on its information dialog, queue three units on the infantry factory and start a "
     "research in the battle lab, follow the server finishing them, then use a buff card from the backpack, level a "
     "hero up and have it wear equipment from its details, and activate a medal from the medal screen"},
    {"hospital", "server/road-hospital.json", &HospitalRoad::Run,
     "tap the hospital on the base map, open it through its building function, print its rows and price, start a "
     "cure of every wounded soldier and finish it at once"},
    {"labour-day", "server/road-labour-day.json", &LabourDayRoad::Run,
     "open the labour-day dialog from its hall button, print its tabs and its ranking, claim a daily task, draw ten "
     "bombs and buy a row of its store"},
    {"limited-store", "server/road-limited-store.json", &LimitStoreRoad::Run,
     "open the limited store from its button on the hall's activity list, print its tabs and the first tab's rows, "
     "buy the first row "
     "after its confirmation and print the row after the purchase"},
    {"mail", "server/road-mail.json", &MailRoad::Run,
     "open the mailbox from the hall's mail button, print the attack and defence reports, page through the mail "
     "and claim a mail's rewards, then a claim the server refuses, and share an attack report into the alliance"},
    {"march", "server/road-march.json", &MarchRoad::Run,
     "enter the world map, tap a stranger's city and attack it from its pop-up, tap the nearest creep and press its "
     "pop-up's battle button, read the march set-up's first fill, press march, follow the march in the queue panel, "
     "look into the war room "
     "and read the report"},
    {"mini-game", "server/hall.json", &MiniGameRoad::Run,
     "press the hall's mini-game button, play the choose map with the arrow keys of an input script, print the "
     "countdown, hits, gates, buffs, hit points and the end, then leave the map and print the hall"},
    {"new-year", "server/road-new-year.json", &NewYearRoad::Run,
     "open the new-year entrance from its hall button, print its tiles, claim a tile's box, sign today on the sign-in "
     "calendar, print "
     "the collect-symbol counts, and deal a year-beast round and fire one shot"},
    {"ore-war", "server/ore-war.json", &OresWarRoad::Run,
     "open the ore war from the battle center's ore-war card, capture a free stronghold on its panel, page right, "
     "open the battle log, then the cross-server ore war from its card and its ranking by the page's ranking button"},
    {"payment", "server/payment.json", &PaymentRoad::Run,
     "buy a pack on the charge dialog the hall's charge button opens: the order, the host's store, the credit notice "
     "and the payment report (a store that cancels: its tip and no credit)",
     "host/pay-success.json"},
    {"quests", "server/road-quests.json", &QuestsRoad::Run,
     "open the quest dialog from the hall's quest icon, print its chapter page, claim the claimable chapter quest "
     "and then the chapter reward, and print the next chapter's page and its refused claim"},
    {"ranking-event", "server/road-ranking-event.json", &RankingEventRoad::Run,
     "open the staged ranking event from its hall button, its total ranking from the left panel and the running "
     "stage's score rules from the stage panel, then the trigger gifts from their hall button"},
    {"ranking-event-end", "server/road-ranking-event-end.json", &RankingEventRoad::RunFinalStage,
     "open the staged ranking event from its hall button once only its final stage is open and print the end "
     "panel's stage results, the own total place and score and the total ranking's rewards"},
    {"returning", "server/road-returning.json", &ReturningRoad::Run,
     "follow the returning player's pop-up into its event dialog, print its tabs, sign the next day on its sign-in "
     "page, claim every ready reward of its pass page and go to its task page from the pass page's battle button"},
    {"sea-battle", "server/sea-battle.json", &SeaBattleRoad::Run,
     "attack the first listed player from the sea map, place units by taps, leave the battle, read its result "
     "screen, go home and play the battle's replay from the mailbox's attack report to its end screen"},
    {"sea-map", "server/sea-map.json", &SeaMapRoad::Run,
     "show the sea map from the hall's fight button, tap the first listed player's island and press its attack"},
    {"timed-commander", "server/timed-commander.json", &TimedCommanderRoad::Run,
     "open the timed commander event from its tile on the new-year entrance, press its seven tabs, convert a card at "
     "random "
     "through the confirmation and dismantle every whole green and blue unit"},
    {"treasure-hunt", "server/road-treasure-hunt.json", &TreasureHuntRoad::Run,
     "print the hall's operation buttons, claim the rescue operation's final reward (refused, then granted), "
     "then open the treasure-hunt board from the hall's dig button, press a cell without a wish to open the wish "
     "choice, save its first treasure, then dig the second cell and print the board after each push"},
    {"ui-tour", "server/base-ui.json", &UiTourRoad::Run,
     "open every dialog of the hall's personal, bag and base screens by name, check its widgets, snap and close "
     "it"},
    {"weapons", "server/weapon-center.json", &WeaponsRoad::Run,
     "the weapon center: a card draw, a fusion by select-all and an equip, pressed on its pages"},
    {"world-battle", "server/road-world-battle.json", &WorldBattleRoad::Run,
     "enter the world map and open the world-battle season hub from its button, its ranking and rank rewards and "
     "its pass and gift tabs, then the hunting event and the buff items from theirs"},
    {"worldmap", "server/road-worldmap.json", &WorldMapRoad::Run,
     "enter the world map at the own city from the hall's world-map button and march to the nearest creep from its "
     "pop-up's battle button and the march set-up"},
    {"worldmap-gather", "server/road-worldmap-gather.json", &WorldMapGatherRoad::Run,
     "enter the world map, tap a free, an ally's, a stranger's and the own gathering point, read the own one's "
     "teams on its details and recall them"},
    {"worldmap-hud", "server/road-worldmap-hud.json", &WorldMapHudRoad::Run,
     "enter the world map, read its face, count the mini map's blocked-cell markers and press its frame for the "
     "world overview, search the first kind and step through the answer, then press home"},
    {"worldmap-rank", "server/road-worldmap-rank.json", &WorldmapRankRoad::Run,
     "press the hall's world-map ranking button, print the rank rows with the reserved places and the own place, "
     "claim the waiting score task, buy a row of the second gift sub-tab and close the dialog"},
    {"worldmap-syscity", "server/road-worldmap-syscity.json", &WorldMapSysCityRoad::Run,
     "on the map during the declaration phase, tap a system city as the alliance's leader, declare war on it through "
     "its pop-up and the confirmation, then read its defender list and its capture history"},
};

/// "<program folder>/testdata/<path>".
std::string BesideTheProgram(std::string_view path) {
    // The error code selects the overloads that report failure instead of throwing, so an
    // unreadable link leads to the fallback below rather than ending the program.
    std::error_code ec;
    // On Linux this link names the running executable whatever the working directory is and
    // however the program was started, so the test data is found from any folder. Where the link
    // does not exist, ec is set and exe stays empty.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The condition reads ec before current_path writes to it again, so the choice depends on the
    // link alone. An executable at /opt/w/wendle gives /opt/w; without the link the working
    // directory is used. If that fails too, base is empty and the result is a path relative to the
    // working directory.
    std::filesystem::path base = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    // With base /opt/w and path server/hall.json this gives /opt/w/testdata/server/hall.json.
    // Nothing checks that the file exists, so a missing one shows only when the caller opens it.
    return (base / "testdata" / path).string();
}

// The one search behind every call that takes a name. It returns a pointer into the constant
// table, which lives as long as the program, so callers may keep it and must not free it; null
// means that no road has the name.
const Roads::Road* Find(const std::string& name) {
    for (const Roads::Road& road : kRoads) {
        // The comparison is exact, with case and hyphens counting: sea-map is found, SeaMap and
        // seamap are not. A prefix does not match either, so worldmap never picks worldmap-hud.
        if (road.name == name) {
            return &road;
        }
    }
    // An empty name ends here as well, since no row has one.
    return nullptr;
}

}  // namespace

// The span is a view of the static array, with its length taken from the array itself, so a new
// row shows up here without a count to update. The rows come in table order and stay valid for the
// program's life.
std::span<const Roads::Road> Roads::Table() { return kRoads; }

// Gives copies in table order, which is alphabetical because the rows are written that way;
// nothing here sorts them, so a new row has to be put in its place by hand.
std::vector<std::string> Roads::Names() {
    std::vector<std::string> names;
    for (const Road& road : kRoads) {
        // Builds an owned string from the row's name, so the caller can change or keep the list
        // without touching the table.
        names.emplace_back(road.name);
    }
    return names;
}

// Lets a caller tell an unknown name apart from the empty strings and the exit code 1 that the
// other calls give for it.
bool Roads::Has(const std::string& name) { return Find(name) != nullptr; }

// The path is worked out anew at each call and not stored, so with the working-directory fallback
// it can change when the program changes directory.
std::string Roads::ScenarioOf(const std::string& name) {
    const Road* road = Find(name);
    // The null test has to come first, as the row is read right after it. An unknown name and a
    // row without a scenario both give an empty string; the second test keeps an empty entry from
    // turning into the path of the testdata folder itself.
    return road && !road->scenario.empty() ? BesideTheProgram(road->scenario) : std::string();
}

// Works as ScenarioOf does, on the optional last value of the row. For payment it gives the path
// ending in testdata/host/pay-success.json.
std::string Roads::HostScriptOf(const std::string& name) {
    const Road* road = Find(name);
    // Empty is the usual answer here and no error: account, for one, is a known road that names no
    // host script.
    return road && !road->hostScript.empty() ? BesideTheProgram(road->hostScript) : std::string();
}

// Gives the road a folder of its own with nothing left from an earlier run. Each call deletes what
// is in that folder, so it belongs before a run starts using it, and two runs of the same road at
// once would empty each other's files. Failures come back as an error with the path concerned,
// except for an unknown name, which is refused before the disk is touched.
eng::Result<std::string> Roads::FreshSandbox(const std::string& name) {
    const Road* road = Find(name);
    if (!road) {
        // Stopping here also means that only names from the table become part of a path that is
        // deleted: a name such as ../x fails the look-up.
        return eng::Fail("no road named " + name);
    }
    // Below the default sandbox, which nobody else may enter: no one can put a link where the road's folder is
    // emptied. A default that could not be made private is no folder at all.
    const std::filesystem::path base = eng::Application::DefaultSandbox(eng::EngineConfig{}.productName);
    std::error_code ec;
    // symlink_status looks at the entry itself and does not follow it, so a link that points to a
    // directory is refused, where plain status would accept it. A missing entry or a failed query
    // also reads as no directory, which is why ec needs no test of its own here.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(base, ec))) {
        return eng::Fail("no private sandbox folder at " + base.string());
    }
    const std::filesystem::path dir = base / "roads" / std::string(road->name);
    // A folder that does not exist yet counts as removed nothing and leaves ec clear, so a road's
    // first run passes. Links inside the folder are removed as links, without touching what they
    // point to. The call also resets ec, so nothing from the query above carries over.
    std::filesystem::remove_all(dir, ec);
    // The removal may have stopped halfway, so the road's folder can be partly emptied when this
    // error is returned. Going on would let the road start on the leftovers.
    if (ec) {
        return eng::Fail("cannot empty " + dir.string() + ": " + ec.message());
    }
    // Also makes the roads folder between the base and the road's own on first use. Its return
    // value only says whether something was created, so failure is judged by ec.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        return eng::Fail("cannot make " + dir.string() + ": " + ec.message());
    }
    // For hall this is the default sandbox followed by roads/hall, existing and empty at this
    // point.
    return dir.string();
}

// Runs one road on an engine the caller owns and has set up; the scenario, host script and sandbox
// are not applied here, so the caller must have asked for them beforehand.
int Roads::Run(const std::string& name, eng::Engine& engine) {
    const Road* road = Find(name);
    if (!road) {
        // The same code as a road whose step failed, and no line is printed, so a caller that
        // wants to tell the two apart asks Has first.
        return 1;
    }
    // The status is kept before the closing frames, so whatever they bring in cannot change the
    // road's exit code. A failed road goes through those frames too, which gets the replies to its
    // last requests printed as well.
    const int status = road->run(engine);
    // The answers to what the road's last steps asked for are taken before the program goes on to its end, which
    // may come at once: a run prints them whether its server answered quickly or late.
    RunRealTimeFrames(engine, kEndSeconds, NetworkQuiet);
    return status;
}

}  // namespace wendle::app
