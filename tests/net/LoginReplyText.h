// A login reply as large as the largest the game sends: the local server's player grown by copies of its entries.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonTree.h"
#include "support/TestPaths.h"

namespace wendle::test {

/// The text of an "auth.Login" reply whose player is `testdata/server/player.json` with every
/// keyed section grown by copies of its first entry (under new keys) until the text holds at
/// least `bytes` bytes. Empty when the fixture cannot be read.
inline std::string LoginReplyText(size_t bytes) {
    std::ifstream in(eng::test::SourceDir() + "/testdata/server/player.json", std::ios::binary);
    const std::string fixture{std::istreambuf_iterator<char>(in), {}};
    auto tree = eng::json::JsonTree::Parse(fixture);
    if (!tree || !tree->Root().IsObject()) {
        return {};
    }
    eng::json::JsonTree reply;
    auto& a = reply.GetAllocator();
    rapidjson::Value player(tree->Root(), a);
    std::vector<std::pair<std::string, rapidjson::Value>> seeds;  // one entry of each keyed section
    for (auto m = player.MemberBegin(); m != player.MemberEnd(); ++m) {
        if (m->value.IsObject() && m->value.MemberCount() > 0 && m->value.MemberBegin()->value.IsObject()) {
            seeds.emplace_back(m->name.GetString(), rapidjson::Value(m->value.MemberBegin()->value, a));
        }
    }
    for (int copy = 1000000; !seeds.empty(); ++copy) {
        for (auto& [section, entry] : seeds) {
            rapidjson::Value key(std::to_string(copy).c_str(), a);
            player[section.c_str()].AddMember(key, rapidjson::Value(entry, a), a);
        }
        if (copy % 100 == 0 && eng::json::JsonTree::Write(player).size() >= bytes) {
            break;
        }
    }
    rapidjson::Value account(rapidjson::kObjectType);
    account.AddMember("id", 5001, a);
    rapidjson::Value data(rapidjson::kObjectType);
    data.AddMember("account", account, a);
    data.AddMember("player", player, a);
    data.AddMember("serverTime", int64_t{1700000000}, a);
    reply.Root().SetObject();
    reply.Root().AddMember("code", 0, a);
    reply.Root().AddMember("data", data, a);
    return reply.ToString();
}

}  // namespace wendle::test
