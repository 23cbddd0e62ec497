// Fuzz target: the local server's scenario file. A scenario either reads, with every value within
// the ranges the server relies on, or is refused naming the member at fault.
#include "devserver/server/Scenario.h"

#include <cstdint>
#include <set>
#include <string>

#include "devserver/server/PlanValues.h"
#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "engine/net/WebSocket.h"
#include "support/FuzzSupport.h"

using namespace wendle;
using namespace wendle::devserver;

namespace {

// Run on the steps of the default plan, of each scripted turn and of the timeline, so a rule added
// here binds all three.
void CheckStep(const Step& step) {
    fuzz::Check(step.delayMs <= 600'000, "a step waits at most ten minutes");
    fuzz::Check(step.count >= 1 && step.count <= 100'000, "a burst has from one to 100,000 pushes");
    fuzz::Check(eng::IsSendableCloseCode(step.closeCode), "a close code is one a close frame may carry");
    // A WebSocket control frame carries at most 125 bytes, and the close code takes 2 of them,
    // which leaves 123 for the reason. The size counts bytes, not characters.
    fuzz::Check(step.reason.size() <= 123, "a close reason fits a close frame");
    const bool pushes = step.action == StepAction::Push || step.action == StepAction::Burst ||
                        step.action == StepAction::CutFrame || step.action == StepAction::Trickle;
    // Only the four actions above need a command; a step of another action may leave it empty.
    fuzz::Check(!pushes || !step.command.empty(), "a push has a command");
    fuzz::Check(step.byteMs >= 1 && step.byteMs <= 60'000, "a trickled byte waits from 1 ms to a minute");
    // Filled in against a request of plain values, nothing is left to fill in; a step without
    // such texts is sent as it was read.
    for (const auto* part : {&step.data, &step.members}) {
        if (!*part) {
            continue;
        }
        // Filling in changes the tree in place, so it works on a copy and the scenario's own step
        // stays as it was read.
        eng::json::JsonTree copy = **part;
        const std::string before = copy.ToString();
        static const eng::json::JsonTree request = *eng::json::JsonTree::Parse(R"({"a":1,"b":[{"c":"x"}]})");
        FillPlanValues(copy.Root(), copy.GetAllocator(), 1700000000, &request.Root());
        auto left = CheckPlanValues(copy.Root(), "data");
        // Two conditions: the check itself must succeed, and it must then report nothing found.
        fuzz::Check(left && !*left, "a filled-in plan has nothing left to fill in");
        // This holds one way only: a step marked as filling in may still come out unchanged, as
        // the mark covers data and members together.
        fuzz::Check(step.fillsIn || copy.ToString() == before, "a plan without values to fill in is sent as read");
    }
}

}  // namespace

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto sc = ParseScenario(fuzz::AsText(data, size));
    if (!sc) {
        fuzz::Check(!sc.error().empty(), "a refused scenario gives a reason");
        return 0;
    }
    fuzz::Check(sc->player.Root().IsObject(), "the login reply's player is an object");
    fuzz::Check(sc->handshake.delayMs <= 600'000, "the handshake waits at most ten minutes");
    for (const Step& step : sc->defaultPlan) {
        CheckStep(step);
    }
    for (const auto& [command, script] : sc->commands) {
        fuzz::Check(!command.empty() && !script.turns.empty(), "a scripted command has a name and a turn");
        // A turn may be an empty plan; only the list of turns must hold something.
        for (const Plan& plan : script.turns) {
            for (const Step& step : plan) {
                CheckStep(step);
            }
        }
    }
    if (sc->world) {
        std::set<int64_t> ids;
        std::set<int32_t> cells;
        for (const WorldUnit& u : sc->world->units) {
            fuzz::Check(u.type >= 1 && u.type <= 5 && u.uuid > 0, "a placed unit has a kind and an id");
            fuzz::Check(ids.insert(u.uuid).second, "no two placed units share an id");
            // A position is row * 500 + column. With pos 1498 and side 2, column 498 + 2 = 500 and
            // row 2 + 2 = 4 both fit; side 3 would reach 501 and wrap into the next row.
            fuzz::Check(u.pos >= 0 && u.pos % 500 + u.side <= 500 && u.pos / 500 + u.side <= 500,
                        "a placed unit lies on the map");
            for (int32_t dy = 0; dy < u.side; ++dy) {
                for (int32_t dx = 0; dx < u.side; ++dx) {
                    // For pos 1498 and side 2 the cells are 1498, 1499, 1998 and 1999. The bounds
                    // checked above keep each one on the unit's own rows.
                    fuzz::Check(cells.insert(u.pos + dy * 500 + dx).second, "no two placed units share a cell");
                }
            }
        }
    }
    for (const TimedStep& timed : sc->timeline) {
        fuzz::Check(timed.afterMs <= 600'000, "a timed step comes within ten minutes");
        fuzz::Check(timed.step.action != StepAction::Reply, "a timed step has no request to reply to");
        CheckStep(timed.step);
    }
    return 0;
}
