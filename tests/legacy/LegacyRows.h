// Config rows and records for the legacy entity tests: art rows written by the config tool into a game property file
// and loaded as the client loads it, and entity records from JSON text.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "config/legacy/Config.h"
#include "config/legacy/Data.h"
#include "config/legacy/JsonDataExtensionMethods.h"
#include "engine/app/Files.h"
#include "support/EngineHarness.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

namespace wendle::legacy::test {

/// One item of the config tool's JSON list: `states` is the JSON list of the row's states,
/// `attributes` the members of its attribute object (besides its name).
inline std::string ToolItem(int32_t id, std::string_view states, std::string_view attributes = "") {
    std::string out =
        R"({"id": )" + std::to_string(id) + R"(, "attributes": {"strName": "row)" + std::to_string(id) + "\"";
    if (!attributes.empty()) {
        out += ", " + std::string(attributes);
    }
    return out + "}, \"states\": " + std::string(states) + "}";
}

/// Loads the items (a JSON list of ToolItem texts) as `wendle-cfgtool gameprop` writes them into
/// a game property file; fails the test when the tool refuses them.
inline void LoadToolRows(const eng::test::TempDir& dir, const std::string& itemsJson) {
    std::ofstream(dir / "items.json") << itemsJson;
    const eng::test::ProgramResult r =
        eng::test::RunProgram("'" + eng::test::BuildDir() + "/wendle-cfgtool' gameprop '" + (dir / "items.json") +
                              "' '" + (dir / "game.prop") + "' 2>&1");
    ASSERT_EQ(r.status, 0) << r.output;
    const auto text = eng::Files::ReadAll(dir / "game.prop");
    ASSERT_TRUE(text.has_value());
    Config::Setup(*text);
}

/// The loaded row of `id`; the statistics part is the test's to fill.
inline std::shared_ptr<Item> Row(int32_t id) {
    std::shared_ptr<Item> row = Config::GetItem(id);
    EXPECT_NE(row, nullptr) << "no row " << id;
    return row;
}

/// The record of a JSON object text.
inline std::unique_ptr<Data> Record(std::string_view json) {
    std::unique_ptr<Data> record = JsonDataExtensionMethods::ToData(json);
    EXPECT_NE(record, nullptr) << json;
    return record;
}

}  // namespace wendle::legacy::test
