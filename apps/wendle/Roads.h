// The scripted roads the client runs after the hall: each plays one part of the game against the
// server and prints what it sent and what came back. The table, and the roads that are one function.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/ResultFwd.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle::app {

class RoadSteps;

/// The roads by name, from one table.
struct Roads {
    /// One road.
    struct Road {
        std::string_view name;            ///< what `--road` names it by
        std::string_view scenario;        ///< the local server's answers, under "testdata/" beside the program
        int (*run)(eng::Engine& engine);  ///< runs it once the hall stands; the exit status
        std::string_view help;            ///< what it does, as `--help` lists it
        /// What the stand-in host answers, under "testdata/" beside the program, unless `--host-script` is given;
        /// empty: its defaults.
        std::string_view hostScript = {};
    };

    /// Every road, in the order the help lists them.
    [[nodiscard]] static std::span<const Road> Table();
    /// Every road's name, in the table's order.
    [[nodiscard]] static std::vector<std::string> Names();
    [[nodiscard]] static bool Has(const std::string& name);
    /// The scenario the local game server answers the road from, beside the program; empty: none.
    [[nodiscard]] static std::string ScenarioOf(const std::string& name);
    /// The host script the stand-in host answers the road from, beside the program; empty: none.
    [[nodiscard]] static std::string HostScriptOf(const std::string& name);
    /// The sandbox (the device) road `name` runs on unless one is given: a folder of its own below this user's
    /// default sandbox, emptied now, so a run finds the device a fresh installation has whatever ran before it and
    /// the player's own device is never touched. The reason when it cannot be made.
    [[nodiscard]] static eng::Result<std::string> FreshSandbox(const std::string& name);
    /// Runs the road `name` once the hall stands, printing its transcript, and takes the answers to its last
    /// requests; the exit status (0 when it went through, 1 after printing why it did not).
    [[nodiscard]] static int Run(const std::string& name, eng::Engine& engine);
    /// How long a road's end waits for the answers to its last requests.
    static constexpr double kEndSeconds = 5;
};

// ---- the roads that are one function: each runs once the hall stands and prints its transcript

/// Presses the dialogs' widgets through the engine's presser on real-time frames and prints the requests sent, the
/// stored name (escaped), the music setting and the message of the claim.
class AccountRoad {
public:
    /// How long a dialog's opening or a reply may take.
    static constexpr double kStepSeconds = 5;

    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the activity center and its pages as a player would and prints what they send and show.
class ActivityCenterRoad {
public:
    /// How long one step (a dialog or page showing, a reply, a push) may take.
    static constexpr double kStepSeconds = 6;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the hall's activity list, activity panel and recharge-hero buttons, the list's level-reward button and the
/// panel's pay-event button, printing the dialogs they open.
class ActivityListRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// On the world map, presses the hall's world-battle, hunting and buff buttons and the season hub's ranking, rank
/// rewards and tabs, printing the dialogs they open.
class WorldBattleRoad {
public:
    /// How long one step (a dialog showing, a reply, the map's loading) may take.
    static constexpr double kStepSeconds = 10;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Enters the cross-server campaign from its hall button and presses every play and panel of its running stage on the
/// campaign map, printing the dialog each opens.
class CampaignPlaysRoad {
public:
    /// How long one step (a dialog showing, a reply, the map's loading) may take.
    static constexpr double kStepSeconds = 10;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the staged ranking event's hall button, its total ranking, its stage's own place and its score rules,
/// printing the dialogs they open; or, in the event's final stage, its hall button and the end panel's results.
class RankingEventRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
    /// Runs the final stage's road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int RunFinalStage(eng::Engine& engine);
};

/// Presses the hall's buttons of the chained gift packs, the Christmas event and the purple wish, printing the dialogs
/// they open and what they show.
class EventGiftsRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the own alliance's donations and the hall's leave button as a player would: once the own alliance's record
/// came in, donates from the alliance dialog's city tab, takes the server's alliance push, then leaves the alliance,
/// and prints what it shows and holds.
class AllianceRoad {
public:
    /// How long one step's reply and pushes may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the alliance dialog and the war hub as a player would and prints what they send and show.
class AllianceWarRoad {
public:
    /// How long one step (a dialog showing, a reply, a stage push) may take.
    static constexpr double kStepSeconds = 8;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Dispatches the arena's id once its config is stored, waits for the arena dialog, then starts
/// a battle against the first opponent, confirming each purchase offer through the offer's own
/// confirm action, and prints the requests sent.
class ArenaEntryRoad {
public:
    /// How long each reply may take.
    static constexpr double kReplySeconds = 5;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Jumps to the battle center, taps its arena card and prints the arena, opens and prints the log and the ranking,
/// presses attack on the first opponent (confirming the offer the attack makes), prints the battle-enter request,
/// leaves the battle it gives and waits for the hall.
class ArenaRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 10;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the backpack's widgets as a player would and prints what it sends and sees.
class BackpackRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the bandit dialogs' widgets as a player would and prints what they send and show.
class BanditsRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the hall's store button and the store's military buildings page, prints its cards, presses the first card
/// that can be built, drags the new building the map then places one cell over, presses its confirm button and prints
/// the request, the reply, the new building on the map, the notice of its finished construction and the building
/// then.
class BaseBuildRoad {
public:
    /// How long one step (a dialog, a reply, the construction) may take.
    static constexpr double kStepSeconds = 15;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the hall's store button, prints the menu, opens the VIP page and the resources page (which waits for the
/// server's goods), buys the second goods of the resources page and follows the reply, the player push and the page
/// the store asks for again. Prints pages with their row counts, the requests, reply codes, the message shown and the
/// credits.
class BaseStoreRoad {
public:
    /// How long one step (a dialog, a reply, a push) may take.
    static constexpr double kStepSeconds = 15;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Taps the first building that can be upgraded on the base map, presses its upgrade function on the action bar
/// and "btnUpgrade" in the information dialog that opens; then taps the infantry factory and its production
/// function, taps the dialog's first unit cell three times and holds it for a second, and presses "btnQuick"; last
/// closes that dialog, taps the battle lab and its research function and presses "btnUpgrade" on the cell of the
/// first research that can go up a level. Each press, request, reply, the research push and the wallet after each
/// production list are printed.
class BaseUiRoad {
public:
    /// How long a dialog, a reply or a push may take.
    static constexpr double kStepSeconds = 10;
    /// How long the unit cell is held.
    static constexpr double kHoldSeconds = 1;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Once the hall stands, attacks the arena's first opponent from the battle center, fights the battle the reply builds
/// step by step and leaves it by the result screen after the server's settlement; then plays the replay the server
/// stored of it from the arena's battle log and compares its steps with the battle's. Prints what was sent, what came
/// back and how the battle went.
class BattleRoad {
public:
    /// The opponent the road attacks.
    static constexpr int64_t kEnemy = 1001;
    /// How long the server may take with one reply or push, in real seconds.
    static constexpr double kReplySeconds = 10;
    /// Logic steps the fight may take at most: its 300 s and room for the end notices.
    static constexpr int kMaxFightSteps = 9200;

    /// Runs the road, printing each line; the exit status (0 when the battle was entered, fought and settled, and its
    /// replay fought the same steps to the same last frame).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the battle center's widgets as a player would and prints what it shows, sends and opens.
class BattleCenterRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the campaign screen, its gathering and boss plays as a player would and prints what they open, make and
/// send.
class CampaignRoad {
public:
    /// How long one step (a dialog showing, the map loading, a reply) may take.
    static constexpr double kStepSeconds = 6;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses and types into the chat window as a player would and prints what it sends and sees.
class ChatRoad {
public:
    /// How long one step (a dialog showing, a reply, an announcement) may take.
    static constexpr double kStepSeconds = 8;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the monthly sign-in calendar the hall's pop-ups open, and an event's daily task page, as a player would,
/// and prints what they send and show.
class DailySignRoad {
public:
    /// How long one step (a dialog showing, a reply, a push) may take.
    static constexpr double kStepSeconds = 6;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Opens the arena from the battle center's card once the hall stands and the own base in its defence-layout editor
/// from the arena's defence button, places two units of the first cell on the map, saves the layout and closes the
/// editor again; prints what it shows, sends and receives.
class DefenceEditRoad {
public:
    /// How long one step (the editor opening, a reply, the way back) may take.
    static constexpr double kStepSeconds = 8;
    /// The layout kind the road saves (the arena's defence).
    static constexpr int32_t kLayoutType = 4;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the hall's festival button, the dialog's tabs, a sign-in day's claim, a gift's buy and its confirmation,
/// and the sea page's bombardment and the target rewards' close as a player would, and prints the tabs, the answers
/// with the summed rewards, and the flags after the animation.
class FestivalRoad {
public:
    /// How long one step (a dialog or page showing, a reply, the bombardment's animation) may take.
    static constexpr double kStepSeconds = 8;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Waits for the first-purchase face of the hall's arrival pop-ups (or, when it was shown today already, presses the
/// hall's first-purchase button), presses its buy button, lets the host's store
/// pay, follows the charge and quest pushes to the claim button, claims and waits for the offer to go. Never prints
/// the order id, the notify address or the host's texts: only requests, reply codes, host calls and the offer's
/// states.
class FirstPurchaseRoad {
public:
    /// How long one step (the face, a reply, a push, the host's outcome) may take.
    static constexpr double kStepSeconds = 15;
    /// How long the road waits for the face before it takes the hall's button (the face shows once a day).
    static constexpr double kFaceSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Opens the first fixture hero's level-up dialog from its details, reached through the altar's card, and uses one
/// experience item from its first row, then raises the hero's star on the rank-up dialog opened from the details,
/// then the equipment dialog (opened by name: its shortcut on the details needs the function id a shipped layout
/// gives it) wears the better free piece and takes every piece off; prints each request, each reply with what it
/// changed, and the success message.
/// Presses the hall's medal, forge and hero-draw buttons and the medal screen's draw button, printing the dialog each
/// opens and what it shows.
class HeroFeaturesRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

class HeroDevRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// The fixture's first hero: star 1, level 19, one level short of its star's cap.
    static constexpr int64_t kHero = 7001;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the altar's recruitment button and the standard page's draw buttons as a player would and prints what
/// they send and show.
class HeroRecruitRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Opens the hero altar from its building's function once the hall stands, prints its counter, power, rows per group
/// and training dot, and buys one bag place through its expansion button, with the request, the reply and the new
/// counter; then a level-205 hero's card in the altar opens its details, which show its world-map page (six bonus
/// rows, three skill blocks) and lead to its level break-through.
class HeroUiRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);

    /// Taps the own hero altar on the base map and presses its enter function, as a player opens the altar; false
    /// (after a line saying what) when the altar did not show.
    [[nodiscard]] static bool OpenAltar(RoadSteps& steps);
    /// Presses the card of hero `hero` in the shown altar and waits for its details; false (after a line saying what)
    /// when they did not show.
    [[nodiscard]] static bool OpenHeroDetails(RoadSteps& steps, int64_t hero);
    /// The shown hero details' equipment button: the clickable area of the feature button its equipment jump shows;
    /// null while the details or the button are not there.
    [[nodiscard]] static const eng::SceneObject* EquipmentButton();
};

/// Taps the first hospital without a running cure on the base map and presses its hospital function; prints the rows
/// (type, level, wounded) and the price line; presses the cure button (through the buy pop-up when resources are
/// short), prints the request, the pushed queue and the time left, then presses finish-now and prints its request and
/// the emptied hospital.
class HospitalRoad {
public:
    /// How long a dialog or a reply may take.
    static constexpr double kStepSeconds = 10;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Waits for the hall and the event's configs, opens the labour-day dialog, prints its tabs, the ranking the rank
/// page asks for and the full ranking its reward button opens, claims the first waiting task of the daily list,
/// draws ten of the bomb page's first pool, and buys the store page's first row after its confirmation.
class LabourDayRoad {
public:
    /// How long one step (a dialog showing, a reply, a push, the bombs' flight) may take.
    static constexpr double kStepSeconds = 15;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Waits for the hall and its activity configs, dispatches the limited store's activity id, prints the tabs, the
/// first tab's request and its rows, presses the first row's buy and the confirmation's button, and prints the
/// purchase, its reply and the row after the push.
class LimitStoreRoad {
public:
    /// How long one step (the hall, a reply, a push, a press) may take.
    static constexpr double kStepSeconds = 15;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Waits for the hall and the timed commander event's config, dispatches its activity type, prints the dialog, its
/// shop request and each tab, converts a card at random through the confirmation and dismantles every whole green and
/// blue unit, printing each request's reply.
class TimedCommanderRoad {
public:
    /// How long one step (the hall, a reply, a press) may take.
    static constexpr double kStepSeconds = 15;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the hall's mail button and the mail dialog's tabs, page buttons, a mail's claim and a report's share as a
/// player would, and prints the reports of each report tab, the mail pages, the claims' answers with their rewards
/// and the share's answer.
class MailRoad {
public:
    /// How long one step (a dialog showing, a reply, a push) may take.
    static constexpr double kStepSeconds = 6;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Enters the world map as the hall's button would, marches on the nearest creep through the march set-up dialog,
/// follows the march out and home in the queue panel, looks into the war room, reads the battle's report and prints
/// each step on its own line.
class MarchRoad {
public:
    /// How long each step (the map's load, the dialog, a request's answer) may take.
    static constexpr double kStepSeconds = 8;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Enters the choose map from the hall, plays it with arrow keys from an input script and prints the countdown,
/// every hit, gate and buff, the hit points and the end; then leaves the map and prints the hall. The mini battle runs
/// on stepped frames, so the same seed and script print the same lines.
class MiniGameRoad {
public:
    /// How long the hall's steps may take, and the most game seconds the mini battle may last.
    static constexpr double kStepSeconds = 5;
    static constexpr double kBattleSeconds = 60;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Waits for the hall and the season's configs, opens the new-year entrance by name and prints its tiles, claims the
/// first tile's box, signs today on the calendar the sign-in tile's go button opens, prints the symbols the
/// collect-symbol dialog counts, then opens the year beast from its tile, its shooting dialog from the shooting
/// button, charges and releases for a dealt round and fires one shot.
class NewYearRoad {
public:
    /// How long one step (a dialog showing, a reply, a push) may take.
    static constexpr double kStepSeconds = 15;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Opens the normal ore war, prints its page, taps the first free stronghold and prints its panel, captures it and
/// prints the request and the redrawn page, pages right and prints the reload, then opens the battle log and the
/// ranking and prints their rows.
class OresWarRoad {
public:
    /// How long a dialog or a reply may take.
    static constexpr double kStepSeconds = 10;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Waits for the packs, orders pack 7, lets the host's store answer and waits for the server's
/// credit notice and the payment report. Never prints the order id, the notify address, the
/// host's callback text or the report: only the request, reply codes, host calls (texts as
/// "<text>"), tips, the device counters and the event names.
class PaymentRoad {
public:
    /// How long the packs, the order, the host's outcome and the credit notice may take.
    static constexpr double kReplySeconds = 15;
    /// The pack the road buys.
    static constexpr int kProductId = 7;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the hall's quest icon and the quest dialog's buttons as a player would, and prints what they send and
/// show.
class QuestsRoad {
public:
    /// How long one step (a dialog showing, a reply, a push) may take.
    static constexpr double kStepSeconds = 6;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the returning player's pop-up and event dialog as a player would, and prints what they show and send.
class ReturningRoad {
public:
    /// How long one step (a dialog showing, a reply, a push) may take.
    static constexpr double kStepSeconds = 6;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Attacks the first listed player from the sea map, places units from the first deploy cell, leaves the battle,
/// prints the result screen, goes home and plays the battle's replay to its end screen.
class SeaBattleRoad {
public:
    /// How long one step (a screen showing, a reply, a push) may take.
    static constexpr double kStepSeconds = 10;
    /// How long the replay may play beyond its download's bound.
    static constexpr double kReplaySeconds = 60;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the treasure-hunt board and its wish choice as a player would, and prints what they send and show.
class TreasureHuntRoad {
public:
    /// How long one step (a dialog showing, a reply, a push) may take.
    static constexpr double kStepSeconds = 6;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Opens each dialog of its table by registered name with a context made for it, waits until it
/// shows, checks that its layout holds every widget of its class's table and that nothing logged a
/// missing name while it opened, takes a snapshot of the UI that must list the dialog, closes it
/// and waits until it is gone; prints "name: N widgets, OK" per dialog (N the widget table's size),
/// or what failed, and exits 1 on the first failure.
class UiTourRoad {
public:
    /// How long a dialog may take to show or to go.
    static constexpr double kStepSeconds = 10;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Opens the weapon center from its building's function on the base map and prints each page as it attaches; on the
/// draw page it presses "btnYF" once, on the fusion page it picks the first weapon, selects all and fuses, and on the
/// equipping page it equips the first listed weapon. Each request, the draw's rewards and the
/// fusion's message are printed.
class WeaponsRoad {
public:
    /// How long a page, a reply or an award flight may take.
    static constexpr double kStepSeconds = 10;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Enters the world map as the hall's button would and prints each step on its own line: the map's template loads,
/// the own state comes back, and what the map then holds and may do is printed; then a march to the nearest creep.
class WorldMapRoad {
public:
    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Enters the map; taps the free point, an alliance member's and a stranger's gathering and prints each pop-up's
/// kind, buttons and occupant, closing it on its mask; taps the own gathering point and prints the same; presses its
/// details and prints the team request, its reply and the details' hero and soldier cells; closes them, presses recall
/// and the confirmation's OK and prints the recall and its reply. Then taps an empty cell of the map, takes the
/// city-move offer, prints the marker's panel, presses its move button and prints the item request, its reply and
/// the own city's new cell.
class WorldMapGatherRoad {
public:
    /// How long a dialog or a reply may take.
    static constexpr double kStepSeconds = 10;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Enters the world map as the hall's button would, reads and presses its face, and prints each step on its own line.
class WorldMapHudRoad {
public:
    /// How long each step (the map's load, a request's answer, the way back) may take.
    static constexpr double kStepSeconds = 8;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Presses the system-city pop-up and the screens it leads to as a player would and prints what they send and show.
class WorldMapSysCityRoad {
public:
    /// How long one step (the map's load, a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 8;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

/// Waits for the hall's ranking button, presses it, prints the rank rows and the own place, claims the waiting
/// score task and prints the rebuilt order, buys a row of the second gift sub-tab after its confirmation and
/// prints the reply and the messages, then closes the dialog.
class WorldmapRankRoad {
public:
    /// How long one step (the hall, a reply, a push, a press) may take.
    static constexpr double kStepSeconds = 15;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
