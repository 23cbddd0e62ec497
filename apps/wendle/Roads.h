// The scripted roads the client runs after the hall: each plays one part of the game against the
// server and prints what it sent and what came back.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fwd.h"

namespace wendle::app {

/// The roads by name, from one table.
struct Roads {
    /// One road.
    struct Road {
        std::string_view name;            ///< what `--road` names it by
        std::string_view scenario;        ///< the local server's answers, under "testdata/" beside the program
        int (*run)(eng::Engine& engine);  ///< runs it once the hall stands; the exit status
        std::string_view help;            ///< what it does, as `--help` lists it
    };

    /// Every road, in the order the help lists them.
    [[nodiscard]] static std::span<const Road> Table();
    /// Every road's name, in the table's order.
    [[nodiscard]] static std::vector<std::string> Names();
    [[nodiscard]] static bool Has(const std::string& name);
    /// The scenario the local game server answers the road from, beside the program; empty: none.
    [[nodiscard]] static std::string ScenarioOf(const std::string& name);
    /// Runs the road `name` once the hall stands, printing its transcript; the exit status (0 when
    /// it went through, 1 after printing why it did not).
    [[nodiscard]] static int Run(const std::string& name, eng::Engine& engine);
};

}  // namespace wendle::app
