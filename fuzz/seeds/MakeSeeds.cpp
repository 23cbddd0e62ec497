// wendle-fuzz-seeds: writes the seed corpus of every fuzz target from the tests' own fixtures:
// the config tables under testdata/, the inputs the unit tests use (frames, scenarios, layouts,
// addresses, format texts, settings files), packed with the project's own encoders. Run it as
// `make fuzz-seeds`; it replaces the files it made before ("seed-*") and leaves every other file
// of a corpus (the inputs fuzzing found) alone.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ConfigAssetCodec.h"
#include "config/ConfigTableTypes.h"
#include "config/JCManager.h"
#include "config/legacy/LocalFile.h"
#include "devserver/server/WorldMap.h"
#include "engine/app/Files.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Compression.h"
#include "engine/codec/Zip.h"
#include "engine/core/Log.h"
#include "engine/json/JsonTree.h"
#include "net/MsgCommandTable.h"
#include "net/WireCodec.h"
#include "net/WireFrame.h"
#include "physics/grid/ShapeDefine.h"
#include "support/ZipFixture.h"
#include "ui/common/localization/LanguageTable.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using namespace wendle;

constexpr std::string_view kSecret = "0123456789abcdef0123456789abcdef";

Bytes Of(std::string_view text) { return {text.begin(), text.end()}; }
Bytes With(uint8_t mode, const Bytes& rest) {
    Bytes out(rest.size() + 1);
    out[0] = mode;
    std::copy(rest.begin(), rest.end(), out.begin() + 1);
    return out;
}

/// The seeds of one target, by name.
class Corpus {
public:
    void Add(const std::string& target, const Bytes& input) { seeds_[target].push_back(input); }
    void Add(const std::string& target, std::string_view text) { Add(target, Of(text)); }

    /// Writes every target's seeds into `root/TARGET/seed-NNN`, replacing older seeds.
    bool Write(const fs::path& root) const {
        for (const auto& [target, inputs] : seeds_) {
            const fs::path dir = root / target;
            std::error_code ec;
            fs::create_directories(dir, ec);
            for (const auto& e : fs::directory_iterator(dir, ec)) {
                if (e.path().filename().string().rfind("seed-", 0) == 0) {
                    fs::remove(e.path(), ec);
                }
            }
            for (size_t i = 0; i < inputs.size(); ++i) {
                char name[32];
                std::snprintf(name, sizeof name, "seed-%03zu", i);
                // A plain write: the target's old seeds are gone already, and flushing each of some 1,300
                // seeds to the disk, for files git keeps anyway, took seconds a run on a busy disk.
                std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
                out.write(reinterpret_cast<const char*>(inputs[i].data()),
                          static_cast<std::streamsize>(inputs[i].size()));
                out.close();
                if (!out) {
                    std::fprintf(stderr, "wendle-fuzz-seeds: cannot write %s\n", (dir / name).string().c_str());
                    return false;
                }
            }
            std::printf("%-18s %zu seeds\n", target.c_str(), inputs.size());
        }
        return true;
    }

private:
    std::map<std::string, std::vector<Bytes>> seeds_;
};

/// The config tables under testdata/config, smallest first (the small ones make quick seeds).
std::vector<std::string> ConfigTables(const fs::path& source) {
    std::vector<std::pair<uintmax_t, std::string>> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(source / "testdata" / "config", ec)) {
        if (e.path().extension() == ".json") {
            if (auto text = eng::Files::ReadAll(e.path().string())) {
                found.emplace_back(text->size(), std::move(*text));
            }
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& f : found) {
        if (f.first <= (64u << 10)) {
            out.push_back(std::move(f.second));
        }
    }
    return out;
}

Bytes RawFrame(uint64_t seq, uint8_t flags, std::string_view command, std::string_view body) {
    Bytes frame;
    (void)wire::WriteFrame(seq, flags, command, Of(body), frame);
    return frame;
}

Bytes EncodedFrame(wire::FrameSender sender, uint64_t seq, std::string_view command, std::string_view json,
                   bool compress, bool secret) {
    wire::FrameEncoder encoder;
    if (secret) {
        (void)encoder.Cipher().SetSecret(kSecret);
    }
    Bytes frame;
    (void)encoder.Encode(seq, command, Of(json), compress, wire::BodyFormOf(sender, command, secret), frame);
    return frame;
}

void FrameSeeds(Corpus& c) {
    const std::string heartbeat = R"({"code":0,"data":{"clientTime":5,"serverTime":1700000123,"configVersion":"1.2"}})";
    // The handshake request of the frame layout test, a reply, spare bytes, malformed shapes.
    c.Add("FrameParse", RawFrame(1, 0, wire::kHandshakeCommand, R"({"MsgSeqNum":1})"));
    c.Add("FrameParse", RawFrame(5, 0, "game.heartbeat", R"({"code":0})"));
    c.Add("FrameParse", RawFrame(0xFEDCBA9876543210ull, 4, "union.Join", std::string(300, 'b')));
    c.Add("FrameParse", RawFrame(5, 0, "game.heartbeat", ""));
    Bytes spare = RawFrame(9, 0, "game.heartbeat", R"({"code":3}SPARE)");
    spare[18 + 14 + 3] = 10;  // the body length counts the JSON only
    c.Add("FrameParse", spare);
    c.Add("FrameParse", Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 3, 'a', 'b', 'c', 0});

    using wire::FrameSender;
    // Mode bits: 1 client sender, 2 secret, 4 tight limits.
    c.Add("FrameDecode", With(0, EncodedFrame(FrameSender::Server, 7, "game.heartbeat", heartbeat, false, false)));
    c.Add("FrameDecode", With(2, EncodedFrame(FrameSender::Server, 7, "game.heartbeat", heartbeat, true, true)));
    c.Add("FrameDecode",
          With(2, EncodedFrame(FrameSender::Server, 1, wire::kHandshakeCommand,
                               R"({"code":0,"data":{"secret":"0123456789abcdef0123456789abcdef","zip":1}})", false,
                               true)));
    c.Add("FrameDecode", With(2, EncodedFrame(FrameSender::Server, 0, wire::kChatPushCommand,
                                              R"({"code":0,"channel":"world"})", true, true)));
    c.Add("FrameDecode",
          With(3, EncodedFrame(FrameSender::Client, 3, "game.changeName",
                               R"({"MsgSeqNum":3,"nickName":")" + std::string(1500, 'n') + "\"}", true, true)));
    c.Add("FrameDecode", With(4, EncodedFrame(FrameSender::Server, 1, "game.heartbeat",
                                              R"({"code":0,"pad":")" + std::string(4000, 'p') + "\"}", true, false)));

    const std::string nested =
        R"({"code":0,"expire_time":60,"data":{"rows":[{"id":1,"name":"a","tags":["x","y"]},null],)"
        R"("byId":{"7":[{"id":7}],"8":[]},"matrix":[[{"a":1,"b":-2}],[]],"names":{"k":"v"}},)"
        R"("extra":{"1":{"x":{"id":2,"name":"b"}}}})";
    c.Add("MsgUnpackage", With(0, EncodedFrame(FrameSender::Server, 4, "fuzz.nested", nested, false, false)));
    c.Add("MsgUnpackage", With(1, EncodedFrame(FrameSender::Server, 4, "fuzz.nested", nested, true, true)));
    c.Add("MsgUnpackage", With(1, EncodedFrame(FrameSender::Server, 0, "fuzz.nested", R"({"code":"5"})", false, true)));
    // Under the tight bounds: a reply within them, one past the element bound, one past the
    // byte bound, and bodies that do not map at all (a list, nested too deep, a number too large).
    c.Add("MsgUnpackage", With(2, EncodedFrame(FrameSender::Server, 4, "fuzz.nested", nested, false, false)));
    std::string many = R"({"code":0,"data":{"rows":[)";
    std::string records = R"({"code":0,"data":{"byId":{)";
    for (int i = 0; i < 300; ++i) {
        many += i ? ",null" : "null";
        records += (i ? ",\"" : "\"") + std::to_string(i) + R"(":[{"id":1}])";
    }
    c.Add("MsgUnpackage", With(2, EncodedFrame(FrameSender::Server, 5, "fuzz.nested", many + "]}}", true, false)));
    c.Add("MsgUnpackage", With(3, EncodedFrame(FrameSender::Server, 6, "fuzz.nested", records + "}}}", true, true)));
    c.Add("MsgUnpackage",
          With(0, EncodedFrame(FrameSender::Server, 7, "fuzz.nested", R"([{"code":0}])", false, false)));
    c.Add("MsgUnpackage",
          With(0, EncodedFrame(FrameSender::Server, 8, "fuzz.nested",
                               R"({"code":0,"data":)" + std::string(1100, '[') + std::string(1100, ']') + "}", true,
                               false)));
    c.Add("MsgUnpackage",
          With(0, EncodedFrame(FrameSender::Server, 9, "fuzz.nested", R"({"code":0,"x":1e400})", false, false)));
    for (const char* code : {R"({"code":null})", R"({"code":0.5})", R"({"code":4294967296})", R"({})"}) {
        c.Add("MsgUnpackage", With(0, EncodedFrame(FrameSender::Server, 10, "fuzz.nested", code, false, false)));
    }
}

void JsonSeeds(Corpus& c, const std::vector<std::string>& tables) {
    // Every member form of the mapper test, with the lossless conversions it allows and values of any form.
    const std::string every =
        R"({"b":true,"i8":-128,"u8":255,"i16":-3e2,"u16":"65535","i32":1.0,"u32":4294967295,)"
        R"("i64":-9223372036854775808,"u64":18446744073709551615,"f32":0.1,"f64":-1e300,"text":12.50,)"
        R"("named":null,"colour":7,"flags":[true,false,1],"bytes":[1,2,300],"ints":[],"longs":[1,"2"],)"
        R"("ulongs":[0],"floats":[1.5,1e39],"doubles":[2.5],"texts":["a",null],"colours":[1,2],)"
        R"("grid":[[1,2],[3]],"items":[{"id":1,"name":"x","tags":["t"]},null,5],)"
        R"("byId":{"1":{"id":1},"x":{"id":2},"1":{"id":3}},"byLong":{"-5":"m"},"byName":{"a":1,"b":"2"},)"
        R"("byColour":{"7":0.5},"nestedMaps":[{"k":[1,2]}],"first":{"ID":4},"second":null,)"
        R"("node":{"value":1,"children":[{"value":2,"children":[]}]},"LEVEL":3,"level":4,"class":5,)"
        R"("spaced name":6,"loose":{"a":[1,-0.0,"s",1e300],"b":null},"looseById":{"3":true,"4":[{}],"5":null}})";
    c.Add("RecordMapper", With(0, Of(every)));
    c.Add("RecordMapper", With(1, Of(every)));
    c.Add("RecordMapper", With(0, Of(R"({"i32":"sesame","items":{},"byId":[]})")));
    c.Add("JsonTree", every);
    c.Add("JsonTree", R"([1,-0.0,1e300,"\u00e9\n",null,true,{}])");
    c.Add("JsonDom", every);
    c.Add("JsonDom",
          R"({"z":1,"a":{"k":[1,{"x":true}]},"z":"second","n":null,"t":"\u00e9","big":18446744073709551615})");
    c.Add("JsonDom", R"({"frames":{"a/1":)");
    for (size_t i = 0; i < tables.size() && i < 4; ++i) {
        c.Add("RecordMapper", With(static_cast<uint8_t>(i & 1), Of(tables[i])));
        c.Add("JsonTree", tables[i]);
    }
    // Bounded reads: within the bounds, past the element bound, past the byte bound, the
    // checked integer missing, of another form or out of range.
    c.Add("RecordMapper", With(2, Of(R"({"i32":5,"ints":[1,2,3],"text":"t"})")));
    c.Add("RecordMapper", With(3, Of(every)));
    std::string ints = R"({"ints":[0)";
    for (int i = 1; i < 40; ++i) {
        ints += "," + std::to_string(i);
    }
    c.Add("RecordMapper", With(2, Of(ints + "]}")));
    std::string items = R"({"items":[{})";
    for (int i = 0; i < 30; ++i) {
        items += ",{}";
    }
    c.Add("RecordMapper", With(2, Of(items + "]}")));
    for (const char* check : {R"({"u8":1})", R"({"i32":"7"})", R"({"i32":7.5})", R"({"i32":2147483648})"}) {
        c.Add("RecordMapper", With(2, Of(check)));
    }
    // Reads in parts: every member form, a config table, and a text cut inside a list.
    c.Add("RecordMapper", With(4, Of(every)));
    if (!tables.empty()) {
        c.Add("RecordMapper", With(4, Of(tables.front())));
    }
    c.Add("RecordMapper", With(4, Of(R"({"items":[{"id":1},{"id":2},)")));
}

void ConfigSeeds(Corpus& c, const std::vector<std::string>& tables) {
    const std::string table = R"({"level":3,"rows":{"1":{"id":1,"name":"a","tags":["x"]},"2":{"id":2}},"names":["n"]})";
    // Mode 0: an asset; 1: the gzip stream inside one; 2: the JSON inside one.
    c.Add("ConfigAsset", With(0, Of(JCManager::EncodeAsset(table))));
    c.Add("ConfigAsset", With(2, Of(table)));
    auto gz = eng::codec::GzipCompress(eng::codec::AsBytes(table));
    c.Add("ConfigAsset", With(1, gz.value()));
    for (size_t i = 0; i < tables.size() && i < 3; ++i) {
        c.Add("ConfigAsset", With(0, Of(JCManager::EncodeAsset(tables[i]))));
    }
}

void CodecSeeds(Corpus& c, const std::vector<std::string>& tables) {
    const std::string text = tables.empty() ? std::string("{}") : tables.front();
    for (uint8_t stream = 0; stream < 3; ++stream) {
        auto packed = eng::codec::Compress(static_cast<eng::codec::Stream>(stream), eng::codec::AsBytes(text));
        // Mode: the container in the low bits, the cap above them (here 1 MiB and 64 B).
        c.Add("Decompress", With(static_cast<uint8_t>(stream + 16 * 4), packed.value()));
        c.Add("Decompress", With(static_cast<uint8_t>(stream + 2 * 4), packed.value()));
    }
    c.Add("Base64", eng::codec::Base64Encode(eng::codec::AsBytes(text.substr(0, 200))));
    c.Add("Base64", "uP7sEw2KbT9oQj4HfXn6rw==");
    c.Add("Base64", "QQ==");
    c.Add("Base64", "QR==");
    c.Add("BlockedCells", R"({"map_available":{"3,4":{"ps":{"x":3,"y":4,"z":0}},"0,0":{},"499,499":{}}})");
    c.Add("BlockedCells", R"({"map_available":{"03,5":{},"x,1":{},"7":{},"-1,2":{},"5000,2":{},"4096,0":{}}})");
    c.Add("BlockedCells", R"({"map_available":{}})");

    // Language tables: the lines of the table test, scrambled with step 7, and as plain text.
    const std::string lang =
        "// comment = ignored\na=b\na==b\na=b=c\n==a=b\n  key name \t=\t value  \na = b\\nc\n"
        "k\xE3\x80\x80=v\nk= \xE3\x80\x80v\na=b\r\n\xEF\xBB\xBFk2=v2\n=second\n";
    c.Add("LanguageTable", With(7, EncodeLanguageTable(lang, 7).value()));
    c.Add("LanguageTable", With(0x80 | 7, Of(lang)));
    c.Add("LanguageTable", With(0, EncodeLanguageTable("greeting = Hello {0}\nfarewell=Bye", 0).value()));
}

// Game property lines (a unit with shoot points, a large item, a twin, a sprite state, CRLF) and
// local files, plain and protected.
void LegacySeeds(Corpus& c) {
    const std::string state = "u.png,20,6,10,-5,anim,static,1,i,1,16,0,4,0,0,32,0,8,0,0,0,0,1,0,0,0,0,0";
    const std::string sprite = "s.png,4,0,4,0,spriteFrame,icon,1,i,1,4,0,0,0,0,4,0,0,0,0,0,0,0,0,0,0,0,0";
    const std::string frame = "1,2,3,4,5,6,7,8,9,10";
    const std::string attrs = "tank,Unit,2,2,4,1,1,t,1,1,4,1,3,5,10,0,unit";
    const std::string text = "1$" + attrs + "$" + state + "#" + frame + "!" + frame + "#" + state + "@" + frame +
                             "\n7$" + attrs + "$" + state + "$" + sprite + "\r\n7000$" + attrs + "$" + state +
                             "\n0$skipped\n";
    c.Add("GameProp", text);
    c.Add("GameProp", "160$N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N,N$" + state);
    c.Add("GameProp", "5$" + attrs + "$");
    c.Add("LocalFile", With(0, Of("\xEF\xBB\xBFplain text")));
    c.Add("LocalFile", With(0, Of(LocalFile::Protect(text, true).value())));
    c.Add("LocalFile", With(0x81, Of(text)));

    // Legacy text tables: CRLF with a missing language column, LF with breaks and quotes, a short line.
    c.Add("LegacyLanguage", "\"key\",\"en\",\"type\"\r\n\"a\",\"A\",\"string\"\r\n");
    c.Add("LegacyLanguage",
          "\"type\",\"key\",\"en\",\"zh-CN\"\n\"string\",\"hello\",\"Hi[br]there\",\"\\\"\u4f60\\\"\"\n\n"
          "\"string\",\"Cap\",\"C\",\"\"\n\"comment\",\"x\",\"y\",\"z\"\n\"string\",\"short\"\n");
    // JSON into value trees: every value kind, nesting and nulls.
    c.Add("JsonData", "[1, 0, -2, 2147483648, 1.5, true, null, \"s\", [], {}]");
    c.Add("JsonData", R"({"a":{"b":[1,{"c":null}]},"":1,"d":"","e":-9223372036854775808})");
    // A legacy base: five buildings (a base centre, a lab, a tower, a bunker and loot), three units (one in the
    // bunker, one flying) and two heroes sharing a holder; then repeated ids, a text where a number belongs and
    // records that are no objects.
    c.Add("LegacyEntityRecords",
          R"({"buildings":[{"id":1,"t":14,"x":100,"y":200,"l":2},{"id":2,"t":12,"x":160,"y":200,"h":-1},)"
          R"({"id":4,"t":20,"x":220,"y":240,"h":50},{"id":5,"t":22,"x":300,"y":260},{"id":6,"t":40}],)"
          R"("units":[{"id":3,"t":302,"x":10,"y":20,"c":5},{"id":1,"t":324,"x":30,"y":40,"l":2,"h":60},)"
          R"({"id":2,"t":311,"x":50,"y":60,"help":1}],)"
          R"("heroes":[{"id":2,"t":6002,"c":9,"l":250},{"id":1,"t":6001,"c":9,"rc":0}]})");
    c.Add("LegacyEntityRecords",
          R"({"buildings":[{"id":1,"t":13},{"id":1,"t":31},{"t":14},{"t":151},"x",7],)"
          R"("units":[{"id":2,"t":302},{"id":2,"t":311},{"id":"two","t":302},{"t":302,"h":"full"}],)"
          R"("heroes":[{"id":1,"t":6001,"c":8},{"id":2,"t":6001,"c":8},{"id":3,"t":6901,"rc":5},{"id":4,"t":302}]})");
    // Item statistics: a statistics text (mode 1: building, unit, store-skipped, id 0), a tree (mode 0).
    std::string building = "0#5";
    std::string unit = "0#310";
    for (int i = 2; i < 109; ++i) {
        building += i == 16 ? "#building" : i == 11 ? "#60,1+2;3,10,20,30,x,7+8,9!N" : i == 22 ? "#1,2,3,4,5" : "#N";
        unit += i == 16 ? "#unit" : i == 23 ? "#10,11" : i == 14 ? "#500" : i == 55 ? "#0.53" : "#N";
    }
    c.Add("ItemStats", With(1, Of(building + "\n" + unit + "\n" + unit + "\nstore#1\n0#0\n" + building)));
    c.Add("ItemStats", With(3, Of("0#650" + unit.substr(5) + "\n0#2.5")));
    c.Add("ItemStats",
          With(0, Of(R"({"id":5,"category":"building","hp":[1,2],"maxSpeed":[0.53],"costs":[{"re":[[1]]}],)"
                     R"("productionTime":30,"heroAdd":[[0.001]],"starCosts":[{"speed":1.05}]})")));
    // Extreme ids, whose name keys are the id moved by an offset: a unit and a mine line read
    // straight into a record (mode 5), and trees of the lowest and highest ids.
    const std::string tail = unit.substr(5);  // the unit line after its id
    std::string mine = "0#-2147483648";
    for (int i = 2; i < 109; ++i) {
        mine += i == 16 ? "#mine" : "#N";
    }
    c.Add("ItemStats", With(5, Of("0#-2147483648" + tail + "\n0#2147483647" + tail)));
    c.Add("ItemStats", With(5, Of(mine)));
    c.Add("ItemStats", With(0, Of(R"({"id":-2147483648,"category":"unit","group":2})")));
    c.Add("ItemStats", With(0, Of(R"({"id":-2147483648,"category":"mine"})")));
    c.Add("ItemStats", With(0, Of(R"({"id":2147483647,"category":"unit","group":7,"storage":-2147483648})")));
}

bool ZipSeeds(Corpus& c, const std::vector<std::string>& tables, const fs::path& scratch) {
    const std::string path = (scratch / "seed.zip").string();
    auto writer = eng::codec::ZipWriter::Create(path);
    if (!writer) {
        return false;
    }
    (void)writer->AddDirectory("tables", {});
    for (size_t i = 0; i < tables.size() && i < 2; ++i) {
        (void)writer->Add("tables/t" + std::to_string(i) + ".json", eng::codec::AsBytes(tables[i].substr(0, 2000)), {});
    }
    (void)writer->Add("top.txt", eng::codec::AsBytes("top"), {});
    (void)writer->Close();
    c.Add("ZipExtract", eng::Files::ReadAll(path).value_or(""));
    // The hand-built archives of the extraction tests: stored entries, a climbing name, a link.
    c.Add("ZipExtract", eng::test::MakeRawZip({{"a.txt", "one"}, {"b/c.txt", "two"}}));
    c.Add("ZipExtract", eng::test::MakeRawZip({{"ok.txt", "one"}, {"../evil.txt", "x"}}));
    c.Add("ZipExtract", eng::test::MakeRawZip({{"link", "/etc/passwd", 0120777}}));
    return true;
}

void TextSeeds(Corpus& c) {
    // Settings files: the hand-written one of the settings test, and a damaged one.
    c.Add("LocalSettings", R"({"text":{"s":"x"},"count":{"i":3},"whole":{"f":2},"huge":{"f":1e300},)"
                           R"("bare":5,"quoted":{"i":"7"},"list":[1],"both":{"s":"a","i":4},"big":{"i":3000000000}})");
    c.Add("LocalSettings", R"({"name":{"s":"Ann \"the\" \u2713\n"},"level":{"i":-7},"volume":{"f":0.25}})");
    c.Add("LocalSettings", "{not json");

    c.Add("PackageManifest", R"({"package":"DefaultPackage","bundles":[{"name":"jsonconfig","dependencies":[],)"
                             R"("assets":["Assets/ArtResources/Configs/JsonConfig/building.json",)"
                             R"("Assets/ArtResources/Configs/JsonConfig/version"]},)"
                             R"({"name":"ui","dependencies":["jsonconfig"],"assets":["Assets/UI/a.json"]}]})");
    c.Add("PackageManifest", R"({"package":"P","bundles":[{"name":"b","assets":["../x"]}]})");
    // A remote package's manifest, as the packer writes it, and one with unsafe file members.
    c.Add("PackageManifest", R"({"package":"DefaultPackage","version":"1.0.1","bundles":[{"name":"texts",)"
                             R"("dependencies":[],"assets":["Assets/launcher/notice.json"],)"
                             R"("file":"8768c2881078d0fafbde7fbf885a06c2e932961f.bundle","size":187,)"
                             R"("md5":"29c4fc2e96e77c3e5511306a53c06e48","crc32":"2208409855"}]})");
    c.Add("PackageManifest", R"({"package":"P","version":"../x","bundles":[{"name":"b","assets":["x"],)"
                             R"("file":"../0d67ef22ad50d7af11a750d6aa95564899e0ea5f.bundle","size":-1,"md5":"zz",)"
                             R"("crc32":"1"}]})");
    // The record of checked cache files: as the package writes it, and damaged ones.
    c.Add("BundleCacheRecord",
          "0d67ef22ad50d7af11a750d6aa95564899e0ea5f.bundle 187 1700000000123456789 "
          "29c4fc2e96e77c3e5511306a53c06e48\n"
          "8768c2881078d0fafbde7fbf885a06c2e932961f.bundle 5000 -12 "
          "0123456789abcdef0123456789abcdef\n");
    c.Add("BundleCacheRecord",
          "../8768c2881078d0fafbde7fbf885a06c2e932961f.bundle 1 2 "
          "29c4fc2e96e77c3e5511306a53c06e48\n");
    c.Add("BundleCacheRecord", "8768c2881078d0fafbde7fbf885a06c2e932961f.bundle +1  2 29C4\r\n");
    c.Add("BundleCacheRecord", "");

    // The built-in file list: the packer's, one with broken elements, an empty one.
    c.Add("BuildinFileManifest", R"({"BuildinFiles":[{"PackageName":"DefaultPackage",)"
                                 R"("FileName":"8768c2881078d0fafbde7fbf885a06c2e932961f.bundle",)"
                                 R"("FileCRC32":"2208409855"}]})");
    c.Add("BuildinFileManifest", R"({"BuildinFiles":[null,{"PackageName":5,"FileName":"a"},{"FileCRC32":"1"}]})");
    c.Add("BuildinFileManifest", "{}");

    // Splash lists of the splash dialog's test.
    for (const char* list : {"logo.png;health.jpg:2.5", "intro.mp4:3;LOGO.PNG;logo.gif;INTRO.MP4;a.png:x",
                             ";;../x.png;a.png: 1,000e-3 ", "logo.png:10;health.jpg:10", "", "a.png:1:2;b.jpg:-1e39"}) {
        c.Add("SplashList", list);
    }

    for (const char* url : {"ws://127.0.0.1:8080/", "http://h/p/q?x=1#frag", "https://[::1]:9/a", "ws://h?x",
                            "wss://Example.LocalHost./", "ws://h:65536/", "ws://user@h/", "ws://[::1/"}) {
        c.Add("Url", url);
    }
    // Replay addresses as servers and shared reports give them: scheme-less, other schemes, and
    // cleartext, which the replay rule takes only when allowed.
    for (const char* url : {"cdn.example.com/replay/a1.json", "httpx://h", "http://127.0.0.1:8080/replay/b.json",
                            "HTTPS://H/r.json", "https://user@h/r.json", "//h/r.json", "ftp://h/r.json", ""}) {
        c.Add("Url", url);
    }

    // Mail links of the function table's link test.
    for (const char* link :
         {"UIStore?parma=2", "UIStore?parma=x2", "UIStore?parma=2?x", "uiMail", "UIUnknown", "https://example.com/a?b",
          "http://x", "HTTP://x", "httpx:y", "http://a b", "javascript:x", "UIStore?parma=-2147483649", ""}) {
        c.Add("MailLink", link);
    }

    // Chat messages of the chat cell tests: shared battle reports with 8 and 9 arguments, stars 0 and 3, too few
    // arguments, words and overflows where numbers go, and plain and notice lines.
    for (const char* msg : {
             R"({"id":1,"contentType":3,"sendTime":1767571380,"content":"battle",)"
             R"("args":["1","7","Rival","4","Red Foxes","87","2","+300"]})",
             R"({"id":2,"contentType":3,"sendTime":1767657549,"content":"battle",)"
             R"("args":["0","7","Rival","0","","87","3","+300","https://replays.invalid/r.json"]})",
             R"({"id":3,"contentType":3,"args":["1","7","Rival","4","Red Foxes","87","0"]})",
             R"({"id":4,"contentType":3,"args":["yes","7","Rival","4x","Red Foxes","87","99999999999","+300"]})",
             R"({"id":5,"contentType":3,"args":["-","1","x","-2147483648","u","1","2147483648","r","p"]})",
             R"({"id":6,"contentType":0,"content":"hi","mem":{"playerId":20002,"name":"<b>Rival</b>","unionId":88}})",
             R"({"id":7,"contentType":7,"content":"notice {0}","args":["z"],"sendTime":-9223372036854775807})",
         }) {
        c.Add("ChatShareCard", msg);
    }

    // Stored values of the campaign's daily pop-up, as the campaign tests write them.
    for (const char* v : {"0#0", "1772586000#1", "1772586000#2#x", "soon#twice", "#", "", "-5#-2147483649",
                          "9223372036854775807#2147483647", "12#"}) {
        c.Add("CampaignPopupValue", v);
    }

    // Format texts of the formatter test; the mode byte gives the number of arguments.
    for (const char* f : {"[{0,4}]", "[{1,-3}]", "{0} {1} {2}", "{3:N2} {4:F1} {1:D8} {2:X}", "{{{0}}}", "{1:#,##0.00}",
                          "{3:P1} {3:E3} {3:G4} {3:R}", "{0:Z}", "{9,-10:0.#}", "{1,1000000}"}) {
        c.Add("CompositeFormat", With(10, Of(f)));
    }

    // Chat, mail and name texts of the text helpers' tests; the mode byte gives the nickname budget and
    // the shortening count.
    for (const char* t : {
             "see <a href=\"u\">here</a> now",
             "<a href=\"c\"/>x<a href=\"a\">A</a>y<a href=\"b\">B</a>z",
             "<a href=\"u>here</a>",
             "<a href=\"\">x</a><a href=\"",
             "hi \xF0\x9F\x98\x80! \xE2\x98\x80 sun \xEE\x80\x80 \xCD\xB8",
             "\xE4\xB8\xAD\xE6\x96\x87\xE5\x90\x8D\xE5\xAD\x97\xE4\xB8\xAD\xE6\x96\x87\xE5\x90\x8D\xE5\xAD\x97\xE4\xB8"
             "\xAD\xE6\x96\x87",
             "abcdefghijklmnopqrst",
             "0x102030",
             "FFd883",
         }) {
        c.Add("PlayerText", With(16, Of(t)));
    }

    // The title colours of the wish event's config, as its tests give them.
    for (const char* html : {"#ff0000", "#FFF", "#12345678", "#", "#zz0000", ""}) {
        c.Add("HtmlColour", html);
    }

    c.Add("DebugKeyValues",
          "// comment = ignored\n\n\r\n\t  key one  = \t value with spaces \t\r\n"
          "multi=line1\\nline2\nserver = ws://127.0.0.1:9001/\ndebug = true\nversion=1.2\n");
    c.Add("DebugKeyValues", std::string("\0\x01\x1f", 3));

    // Scenarios of the server tests.
    c.Add("Scenario", R"({
        "zip": 0, "serverTime": 1700000000, "configVersion": "c1", "gmVersion": "g1",
        "compressReplies": false, "player": {"player_id": 42, "name": "x"},
        "handshake": {"reply": true, "code": 7, "delayMs": 20, "gzip": true},
        "default": {"code": 3},
        "commands": {
            "game.a": {"code": 5, "data": {"k": [1, 2]}, "delayMs": 10, "seq": 0, "gzip": true},
            "game.b": [{"action": "malformed", "shape": "badPadding"}, {"action": "reply"}],
            "game.c": {"turns": [{"code": 3005}, {"action": "close", "closeCode": 4001, "reason": "bye"}]}
        },
        "timeline": [{"afterMs": 50, "command": "ntf.dirty", "data": {}},
                     {"afterMs": 60, "action": "burst", "command": "ntf.rewards", "count": 3},
                     {"afterMs": 70, "action": "text", "text": "hello"}]})");
    c.Add("Scenario", R"({"commands": {"game.x": {"action": "close", "closeCode": 1005}}})");
    // Plans that fill in the server's time and the request's members.
    c.Add("Scenario", R"({"commands": {"game.costBuffCard": {"turns": [[{"code": 0, "data": {"itemId": "$req.itemId"}},
        {"action": "push", "command": "ntf.dirty", "data": {"updateBuffs": {"3": {"id": 3, "start": "$now",
         "expire": "$now+3600"}}, "updateProps": {"7": {"id": 7, "count": "$req.b.0.c"}}}}], {"code": 1}]}},
        "timeline": [{"afterMs": 5, "command": "ntf.dirty", "members": {"t": "$now-60", "r": "$req.a"}}]})");
    c.Add("Scenario", R"({"default": {"data": ["$now+1000000000000", "$now-0", "$req.a.b.c.0", "$nowx", "$req."]}})");
    c.Add("Scenario", R"({"timeline": [{"afterMs": 80, "action": "trickle", "command": "ntf.dirty", "byteMs": 5},
        {"afterMs": 90, "action": "cutFrame", "command": "ntf.dirty"}, {"afterMs": 95, "action": "hugeLength"},
        {"afterMs": 99, "action": "malformed", "shape": "gzipBomb"}]})");

    // Before-login replies: the local server's, one with notices and gate servers, and bad forms.
    c.Add("BeforeLoginReply",
          R"({"code":0,"msg":"ok","data":{"version":"1.0.0","updateType":0,"updateUrl":"","updateSize":0,)"
          R"("updateMd5":"","resource":"","enableRecharge":1,"cdn":"","servers":[{"name":"Local",)"
          R"("url":"ws://127.0.0.1:9/"}],"announce":[]}})");
    c.Add("BeforeLoginReply",
          R"({"code":0,"data":{"enableRecharge":"0","servers":[{"name":"A","url":"ws://a/"},{"url":"http://x"}],)"
          R"("announce":[{"id":12,"title":"t","content":"c","startTime":1,"endTime":2,"channel":["google"],)"
          R"("extraData":{"order":"3","isTop":"1","classify":"2","img":"http://i/p.png"}}]}})");
    c.Add("BeforeLoginReply", R"({"code":1,"msg":"no data"})");
    c.Add("BeforeLoginReply", "<html>not json</html>");
    // Version replies: no update, a forced package update, a negative size and bad forms.
    c.Add("VersionCheckReply",
          R"({"code":0,"msg":"ok","data":{"version":"1.0.0","updateType":0,"updateUrl":"","updateSize":0,)"
          R"("updateMd5":"","resource":"","enableRecharge":1,"cdn":"https://cdn.example"}})");
    c.Add("VersionCheckReply", R"({"code":0,"data":{"updateType":1,"updateUrl":"https://p/a.apk","updateSize":-4,)"
                               R"("updateMd5":"0123456789abcdef0123456789abcdef"}})");
    c.Add("VersionCheckReply", R"({"code":1,"msg":"no data"})");
    c.Add("VersionCheckReply", "<html>not json</html>");
    c.Add("LanguagesReply", R"({"code":0,"msg":"ok","data":{"version":"1","data":{}}})");
    c.Add("LanguagesReply",
          R"({"code":0,"msg":"ok","data":{"version":"3","data":{"k":{"en":"K","ar":"A"},"z":{"zh-Hans":"Z"}}}})");
    c.Add("LanguagesReply", R"({"code":0,"data":{"version":"5"}})");
    c.Add("LanguagesReply", R"({"code":0,"data":{"version":7,"data":{"k":"flat","m":{"en":3}}}})");
    c.Add("Scenario", R"({"beforeLogin":{"data":{"servers":[]},"failFirst":2,"delayMs":5},)"
                      R"("languages":{"replaceData":true,"data":{"version":""},"drop":false,"notJson":true}})");
    c.Add("Scenario",
          R"({"world":{"seed":7,"profile":"stress"},"commands":{"game.slgLoadZoneMap":{"turns":[{},{"code":7}]}}})");
    c.Add("Scenario", R"({"replayStore":true,"commands":{"game.enterBattle":{"data":{"attacker":{"player_id":1},)"
                      R"("defender":{"player_id":2}}},"game.leaveBattle":[{"code":0},{"action":"push",)"
                      R"("command":"ntf.battleState","data":{"state":3,"result":{"winner":1,"star":3}}}]}})");
    c.Add("Scenario", R"({"replayStore":"yes"})");
    c.Add("Scenario",
          R"({"world":{"seed":7,"passedMonsterLevel":1,"unionId":31,"units":[)"
          R"({"type":4,"uuid":1,"pos":125254,"subType":1,"searchType":3,"lev":2},)"
          R"({"type":5,"uuid":2,"pos":126754,"owner":10001,"mult":10,"expireTime":"$now+5"},)"
          R"({"type":3,"uuid":3,"pos":121242,"name":"N\"q","unionId":32,"occupyTime":"$now-1200","state":3}]}})");
    c.Add("Scenario", R"({"world":{"units":[{"type":3,"uuid":1,"pos":0},{"type":1,"uuid":1,"pos":2}]}})");
    // A world of tile cases with a placed point's gathering end, and an item use the script answers.
    c.Add(
        "Scenario",
        R"({"world": {"seed": 7, "unionId": 31, "tileCases": true, "units": [{"type": 2, "uuid": 9, "pos": 1000, "owner": 5, "gatherCompletedTime": "$now+60"}]}, "commands": {"game.useProp": {"turns": [{}, {"code": 1001}]}}})");

    // Layouts of the layout test.
    c.Add("Layout", R"({"name":"Dlg","layer":5,"colour":"red","rect":{"sizeDelta":[100,50]},
        "components":[{"type":"Image","fields":{"color":[1,0,0,1]},"extra":1,
                       "listeners":[{"event":"onClick","target":"a","type":"T","method":"M"},{"event":"x"}]}],
        "children":[{"name":"a","active":false},{"name":"b","children":[{"name":"c"}]}]})");
    c.Add("Layout", R"({"name":"Dlg","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
        "transform":{"position":[1,2,3],"scale":[1,1,1]},"components":[{"type":"Text","fields":{"text":"hi","size":3}}]})");
    // A step runner's lesson whose lists hold objects of varying classes, empty entries, unknown and misplaced
    // classes and values of the wrong shape.
    c.Add("Layout", R"({"name":"step001-step002","components":[{"type":"UIGuideNodes","fields":{"StepKey":"s",
        "GuideLesson":{"GuideShowNodes":[{"Title":"t","Node":{"type":"GuideNode_DataSet","Sets":[
          {"type":"GUnitAdd","Count":3},null,{"type":"GNoSuch"},{"type":"PlayerInfoView"},5,{"Count":1}]}},
        {"Node":{"type":"GuideNode_Active","ControlViews":[{"type":"GUnitAdd"},{"type":"HomeButtonView","IsActive":true}]}},
        {"Node":{"type":"GuideNode_ActionTip","OverChecks":[{"type":"CWaitTime","WaitTime":2},
          {"type":"ClickUIGameObject","UiObjs":[{"$ref":"a"}]}],"EnterSets":{"type":"GShowMessage"},
          "LeaveSets":[{"type":"GUpdateUIPosByBuilding","UIObj":{"$ref":"b"}}]}},
        {"Node":{"type":"CWaitTime"}},{"Node":[1]},null]}}}]})");

    // Sprite sheets of the sheet reader's test: grouped, a group in two runs, empty, a zero-size frame.
    const std::string rect = R"("sourceSize":{"w":100,"h":100},"frame":{"x":0,"y":0,"w":80,"h":60},)";
    const std::string trim = R"("spriteSourceSize":{"x":10,"y":20,"w":80,"h":60})";
    auto frame = [&](std::string_view name) {
        return "\"" + std::string(name) + R"(":{"rotated":false,"trimmed":true,)" + rect + trim + "}";
    };
    const std::string meta = R"(},"meta":{"image":"images/plist_unit.png","size":{"w":512,"h":512}}})";
    c.Add("PListSheet", R"({"frames":{)" + frame("a/x/1") + "," + frame("a/x/2") + "," + frame("b/1") + meta);
    c.Add("PListSheet", R"({"frames":{)" + frame("a/1") + "," + frame("b/1") + "," + frame("a/2") + meta);
    c.Add("PListSheet", R"({"frames":{)" + meta);
    c.Add("PListSheet", R"({"frames":{"a/1":{"sourceSize":{"w":1,"h":1},"frame":{"x":0,"y":0,"w":0,"h":1},)"
                        R"("spriteSourceSize":{"x":0,"y":0,"w":1,"h":1}}}})");
}

}  // namespace

/// Zone and own-state bodies: those the world-map scenarios script (a mode byte of 0, 1 and 2 for
/// a zone body read as each data type, 3 for the own state), then the seeded world's whole map
/// and own state in both profiles.
void WorldSeeds(Corpus& c, const fs::path& source) {
    using eng::json::JsonTree;
    const auto add = [&](uint8_t mode, const JsonTree::Value& data) {
        c.Add("ZoneReply", With(mode, Of(JsonTree::Write(data))));
    };
    for (const char* name : {"road-worldmap.json", "worldmarch.json", "worldzone.json"}) {
        auto text = eng::Files::ReadAll((source / "testdata/server" / name).string());
        if (!text) {
            continue;
        }
        auto tree = JsonTree::Parse(*text);
        if (!tree || !tree->Root().IsObject() || !tree->Root().HasMember("commands")) {
            continue;
        }
        const auto& commands = tree->Root()["commands"];
        for (const auto& [command, mode] : {std::pair{"game.slgLoadZoneMap", 0}, std::pair{"game.slgState", 3}}) {
            if (!commands.HasMember(command) || !commands[command].IsObject() ||
                !commands[command].HasMember("turns")) {
                continue;
            }
            for (const auto& turn : commands[command]["turns"].GetArray()) {
                if (!turn.IsObject() || !turn.HasMember("data")) {
                    continue;
                }
                for (int m = mode; m <= (mode == 0 ? 2 : 3); ++m) {
                    add(static_cast<uint8_t>(m), turn["data"]);
                }
            }
        }
    }
    auto whole = JsonTree::Parse(R"({"zones":[{"start":{"x":0,"y":0},"end":{"x":499,"y":499}}],"dataType":0})");
    for (const auto profile : {devserver::WorldProfile::Steady, devserver::WorldProfile::Stress}) {
        devserver::WorldMap world(devserver::SeededWorld(7, profile), 10001, 125250);
        auto zone = JsonTree::Parse(world.ReplyJson("game.slgLoadZoneMap", &whole->Root(), 1767600000));
        auto state = JsonTree::Parse(world.ReplyJson("game.slgState", nullptr, 1767600000));
        if (zone && state) {
            add(0, zone->Root()["data"]);
            add(3, state->Root()["data"]);
        }
    }
}

/// The authored layouts of the tests, as they are: the step layouts of the lesson tests and the
/// world map's scene of the world-map road.
void AuthoredLayoutSeeds(Corpus& c, const fs::path& source) {
    for (const char* name :
         {"testdata/guide/lessons/StepLessons.json", "testdata/roadassets/Assets/ArtResources/Scenes/SlgMap.layout"}) {
        std::ifstream in(source / name, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!text.empty()) {
            c.Add("Layout", text);
        }
    }
}

/// The sea map's authored layout, and the same layout with each kind of entry the reader refuses.
void SeaLayoutSeeds(Corpus& c, const fs::path& source) {
    std::ifstream in(source / "testdata/roadassets/Assets/ArtResources/Configs/Other/SeaMapLayout.json",
                     std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.empty()) {
        return;
    }
    c.Add("SeaLayout", text);
    const std::pair<std::string_view, std::string_view> edits[] = {
        {R"("gridType": 12)", R"("gridType": 13)"},
        {R"("ParentIndex": 1, "childrenIndex": 0, "gridType": 7)",
         R"("ParentIndex": 2, "childrenIndex": 0, "gridType": 7)"},
        {R"("childrenIndex": 1)", R"("childrenIndex": 4)"},
        {R"("x": 24.5)", R"("x": 300)"},
    };
    for (const auto& [from, to] : edits) {
        std::string edited = text;
        if (const size_t at = edited.find(from); at != std::string::npos) {
            edited.replace(at, from.size(), to);
            c.Add("SeaLayout", edited);
        }
    }
}

/// The battle fixtures' two sides (testdata/battle) and the battle road's enter-battle reply, as
/// an enter-battle reply's data, each under a mode byte of its own.
void BattleSeeds(Corpus& c, const fs::path& source) {
    uint8_t mode = 0;
    const auto add = [&](const eng::json::JsonTree::Value& from, const char* attacker, const char* defender) {
        if (!from.IsObject() || !from.HasMember(attacker) || !from.HasMember(defender)) {
            return;
        }
        eng::json::JsonTree pair;
        pair.Root().SetObject();
        eng::json::JsonTree::Value a(from[attacker], pair.GetAllocator());
        eng::json::JsonTree::Value d(from[defender], pair.GetAllocator());
        pair.Root().AddMember("attacker", a, pair.GetAllocator());
        pair.Root().AddMember("defender", d, pair.GetAllocator());
        c.Add("BattleWorld", With(mode++, Of(pair.ToString())));
    };
    for (const char* name : {"f0.json", "f1.json", "f1a.json", "f1ab.json", "f1t.json", "f2.json", "arena-300s.json"}) {
        if (auto text = eng::Files::ReadAll((source / "testdata/battle" / name).string())) {
            if (auto tree = eng::json::JsonTree::Parse(*text)) {
                add(tree->Root(), "attacker", "defender");
            }
        }
    }
    if (auto text = eng::Files::ReadAll((source / "testdata/devserver/battle-arena.json").string())) {
        if (auto tree = eng::json::JsonTree::Parse(*text); tree && tree->Root().HasMember("commands")) {
            const auto& commands = tree->Root()["commands"];
            if (commands.IsObject() && commands.HasMember("game.enterBattle")) {
                const auto& reply = commands["game.enterBattle"];
                if (reply.IsObject() && reply.HasMember("data")) {
                    c.Add("BattleWorld", With(mode++, Of(eng::json::JsonTree::Write(reply["data"]))));
                }
            }
        }
    }
}

/// Two bytes of a class index, then the text.
Bytes Indexed(size_t index, std::string_view text) {
    Bytes out(text.size() + 2);
    out[0] = static_cast<uint8_t>(index >> 8);
    out[1] = static_cast<uint8_t>(index & 0xff);
    std::copy(text.begin(), text.end(), out.begin() + 2);
    return out;
}

/// Every table of the test package under the class the registry names for it, as the target
/// numbers the classes.
void TableSeeds(Corpus& c, const fs::path& source) {
    size_t index = 0;
    for (const ConfigRegistryRow& row : JCManager::CfgTypes()) {
        if (!ConfigTableTypes::Find(row.className)) {
            continue;
        }
        const fs::path file = source / "testdata/config" / (std::string(row.key) + ".json");
        if (auto text = eng::Files::ReadAll(file.string()); text && text->size() <= (64u << 10)) {
            c.Add("ConfigTables", Indexed(index, *text));
        }
        ++index;
    }
}

/// The replies of the local server's scenarios (testdata/server, testdata/devserver) and the
/// login of the fixtures' player, under their commands' classes as the target numbers them.
void ReplySeeds(Corpus& c, const fs::path& source) {
    std::vector<std::string_view> commands;
    std::set<std::string_view> classes;
    for (const MsgCommandRow& row : MsgCommandRows()) {
        if (row.makeResponse && classes.insert(row.responseClass).second) {
            commands.push_back(row.command);
        }
    }
    const auto indexOf = [&](std::string_view command) -> std::optional<size_t> {
        const MsgCommandRow* row = FindCommandRow(command);
        if (!row || !row->makeResponse) {
            return std::nullopt;
        }
        for (size_t i = 0; i < commands.size(); ++i) {
            const MsgCommandRow* listed = FindCommandRow(commands[i]);
            if (listed && listed->responseClass == row->responseClass) {
                return i;
            }
        }
        return std::nullopt;
    };
    std::vector<fs::path> files;
    std::error_code ec;
    for (const char* dir : {"testdata/server", "testdata/devserver"}) {
        for (const auto& e : fs::directory_iterator(source / dir, ec)) {
            if (e.path().extension() == ".json") {
                files.push_back(e.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        auto text = eng::Files::ReadAll(file.string());
        auto tree = text ? eng::json::JsonTree::Parse(*text) : eng::Result<eng::json::JsonTree>::Fail("unread");
        if (!tree || !tree->Root().IsObject()) {
            continue;
        }
        const auto& root = tree->Root();
        if (file.filename() == "player.json" && root.HasMember("player")) {
            if (auto at = indexOf("auth.Login")) {
                c.Add("ReplyRecords", Indexed(*at, R"({"code":0,"data":{"player":)" +
                                                       eng::json::JsonTree::Write(root["player"]) + "}}"));
            }
        }
        if (!root.HasMember("commands") || !root["commands"].IsObject()) {
            continue;
        }
        for (const auto& member : root["commands"].GetObject()) {
            const std::string_view command(member.name.GetString(), member.name.GetStringLength());
            const std::optional<size_t> at = indexOf(command);
            if (!at || !member.value.IsObject()) {
                continue;
            }
            const std::string body =
                eng::json::JsonTree::Write(member.value.HasMember("turns") && member.value["turns"].IsArray() &&
                                                   !member.value["turns"].GetArray().Empty()
                                               ? member.value["turns"].GetArray()[0]
                                               : member.value);
            if (!body.empty() && body.size() <= (64u << 10)) {
                c.Add("ReplyRecords", Indexed(*at, body));
            }
        }
    }
}

/// A scenario's JSON with the local server's placeholders filled as it fills them for the tests' player of
/// alliance 77 at its clock: "$now" with its offset, "$req.union_id", "$req.union_name" and any other request field
/// (as 7).
std::string Filled(const std::string& json) {
    static const std::regex now(R"re("\$now([+-][0-9]+)?")re");
    std::string out;
    auto at = json.cbegin();
    for (std::sregex_iterator it(json.begin(), json.end(), now), end; it != end; ++it) {
        out.append(at, json.cbegin() + it->position());
        const long long offset = (*it)[1].matched ? std::stoll((*it)[1].str()) : 0;
        out += std::to_string(1767600000LL + offset);
        at = json.cbegin() + it->position() + it->length();
    }
    out.append(at, json.cend());
    out = std::regex_replace(out, std::regex(R"re("\$req\.union_name")re"), "\"Iron Wolves\"");
    out = std::regex_replace(out, std::regex(R"re("\$req\.union_id")re"), "77");
    return std::regex_replace(out, std::regex(R"re("\$req\.[A-Za-z_]+")re"), "7");
}

/// The frames the local server's scenario `file` sends, one line each ("command body"): every turn's reply of a
/// command `take` accepts and every push (of a command it accepts) that goes with a turn, in the file's order.
template <class Take>
std::string ScenarioFrames(const fs::path& file, Take take) {
    auto text = eng::Files::ReadAll(file.string());
    auto tree = text ? eng::json::JsonTree::Parse(*text) : eng::Result<eng::json::JsonTree>::Fail("unread");
    if (!tree || !tree->Root().IsObject() || !tree->Root().HasMember("commands") ||
        !tree->Root()["commands"].IsObject()) {
        return {};
    }
    std::string lines;
    auto frame = [&](std::string_view command, const auto& step) {
        if (!step.IsObject()) {
            return;
        }
        if (step.HasMember("action")) {
            if (!step["action"].IsString() || std::string_view(step["action"].GetString()) != "push" ||
                !step.HasMember("command") || !step["command"].IsString() || !step.HasMember("data")) {
                return;
            }
            const std::string_view pushed = step["command"].GetString();
            const std::string body = Filled(eng::json::JsonTree::Write(step["data"]));
            if (take(pushed, body)) {
                lines += std::string(pushed) + R"( {"code":0,"data":)" + body + "}\n";
            }
            return;
        }
        const std::string body = Filled(eng::json::JsonTree::Write(step));
        if (take(command, body)) {
            lines += std::string(command) + " " + body + "\n";
        }
    };
    for (const auto& member : tree->Root()["commands"].GetObject()) {
        const std::string_view command(member.name.GetString(), member.name.GetStringLength());
        const auto& value = member.value;
        if (!value.IsObject() || !value.HasMember("turns") || !value["turns"].IsArray()) {
            frame(command, value);
            continue;
        }
        for (const auto& turn : value["turns"].GetArray()) {
            if (turn.IsArray()) {
                for (const auto& step : turn.GetArray()) {
                    frame(command, step);
                }
            } else {
                frame(command, turn);
            }
        }
    }
    return lines;
}

/// One seed of `target` for each scenario of testdata/server that sends frames `take` accepts (at most `most`,
/// in name order, each at most 64 KiB).
template <class Take>
void ScenarioSeeds(Corpus& c, const fs::path& source, const std::string& target, size_t most, Take take) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(source / "testdata" / "server", ec)) {
        if (e.path().extension() == ".json") {
            files.push_back(e.path());
        }
    }
    std::sort(files.begin(), files.end());
    size_t added = 0;
    for (const fs::path& file : files) {
        const std::string lines = ScenarioFrames(file, take);
        if (!lines.empty() && lines.size() <= (64u << 10) && added < most) {
            c.Add(target, lines);
            ++added;
        }
    }
}

/// Chat and mail frames as the social tests' local server sends them: a history and pushes past the channel's cap,
/// empty entries, a mailbox with claimed and unclaimed mails, a push that repeats an id held and one that repeats a
/// new id, and a claim; then the chat and mail frames of the tests' scenarios.
void ChatMailSeeds(Corpus& c, const fs::path& source) {
    auto mail = [](int id, bool award, int start) {
        return R"({"id":)" + std::to_string(id) + R"(,"title":"mail","content":"text","is_award":)" +
               (award ? "true" : "false") + R"(,"start_time":)" + std::to_string(start) +
               R"(,"end_time":1767686400,"type":1})";
    };
    auto chat = [](int from, int count) {
        std::string list;
        for (int i = 0; i < count; ++i) {
            list += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(from + i) +
                    R"(,"sendTime":1767599150,"contentType":0,"content":"line"})";
        }
        return list;
    };
    const std::string history = R"(game.getChat {"code":0,"data":{"channel":"chat_p_1","msgs":[)" + chat(1, 5) + "]}}";
    const std::string flood =
        R"(ntf.chatMessage {"code":0,"data":{"channel":"chat_p_1","messages":[)" + chat(100, 120) + "]}}";
    const std::string mailbox = R"(mail.GetPlayerMail {"code":0,"data":{"mails":[)" + mail(101, false, 1000) + "," +
                                mail(102, true, 3000) + "," + mail(103, false, 2000) + "]}}";
    c.Add("ChatMailFrames", history + "\n" + flood + "\n" +
                                R"(ntf.chatMessage {"code":0,"data":{"channel":"chat_w_1","messages":[null,{}]}})");
    c.Add("ChatMailFrames", mailbox + "\n" + R"(ntf.Mails {"code":0,"data":{"mails":[)" + mail(101, true, 1000) + "," +
                                mail(200, false, 5000) + "," + mail(200, false, 6000) + "]}}\n" +
                                R"(mail.ReceiveMail {"code":0,"data":{"mail_id":103,"rewards":[]}})");
    c.Add("ChatMailFrames", R"(ntf.Mails {"code":0,"data":{"mails":[null,)" + mail(7, false, 0) + "]}}\n" +
                                R"(mail.GetPlayerMail {"code":5})");
    ScenarioSeeds(c, source, "ChatMailFrames", 10, [](std::string_view command, const std::string&) {
        return command == "game.getChat" || command == "ntf.chatMessage" || command == "game.chat" ||
               command == "mail.GetPlayerMail" || command == "mail.ReceiveMail" || command == "ntf.Mails";
    });
}

/// The alliance frames of the alliance tests' scenarios, and the pushes of the push tests: a started upgrade and a
/// new building, members deleted that are not members, the boss, helps and bandits, an escaped key, storage props.
void AllianceSeeds(Corpus& c, const fs::path& source) {
    ScenarioSeeds(c, source, "AllianceFrames", 12, [](std::string_view command, const std::string&) {
        return command.starts_with("union.") || command == "ntf.unionDirty" || command == "game.requestForHelp" ||
               command == "game.callForReinforcements";
    });
    const std::string info =
        R"(union.GetUnionInfo {"code":0,"data":{"Union":{"union_id":77,"union_name":"Iron Wolves",)"
        R"("clan":{"id":77,"name":"Iron Wolves","level":15,"contribution":340},"member":{"5001":{"player_id":5001,)"
        R"("u_rank":5,"name":"Leader"},"5002":{"player_id":5002,"u_rank":3,"name":"Second"}},"building":{"3":{"id":3,)"
        R"("type":151,"level":3}},"Helps":{"h0":{"player_id":5002,"help_type":1}},"props":{"901":{"id":901,)"
        R"("type":10001,"count":2}}}}})";
    auto push = [](const std::string& dirty) {
        return R"(ntf.unionDirty {"code":0,"data":{"dirty_data":)" + dirty + "}}";
    };
    c.Add("AllianceFrames",
          info + "\n" +
              push(R"({"updateBuildings":{"3":{"id":3,"type":5001,"level":4,"begin_upgrade":1767600000},)"
                   R"("9":{"id":9,"type":5001,"level":1}}})") +
              "\n" + push(R"({"deleteMembers":[6000,6001]})") + "\n" +
              push(R"({"updateBoss":{"group":4,"lev":{"4":7}},"updatedHelpd":{"h1":{"player_id":5002,)"
                   R"("help_type":3}},"deleteHelpd":["h1"],"updateBandits":{"31":{"stage":2}},"deleteBandits":[32]})") +
              "\n" + push(R"({"updateTimeVars":{"v\u001b[2J\r\u0007":{"value":1}}})") + "\n" +
              push(R"({"deleteProps":[901,555],"updateProps":{"7":{"id":7,"type":10002,"count":3},)"
                   R"("8":{"id":8,"type":424242,"count":9}}})"));
    c.Add("AllianceFrames", push(R"({"updateClan":{"id":77,"level":3},"deleteMembers":[5002]})") + "\n" + info + "\n" +
                                push(R"({"updateMembers":{"5003":null,"5004":{"player_id":5004,"u_rank":5}},)"
                                     R"("updateClan":null})") +
                                "\n" + R"(union.Leave {"code":0})" + "\n" + push(R"({"deleteMembers":[5001]})"));
}

/// The payment frames of the payment tests' scenarios, and a credit before any pack, a pack without a record and
/// one of a negative price.
void PaymentSeeds(Corpus& c, const fs::path& source) {
    ScenarioSeeds(c, source, "PaymentFrames", 8, [](std::string_view command, const std::string&) {
        return command == "game.getChargeConfig" || command == "game.createChargeOrder" || command == "ntf.charge";
    });
    c.Add("PaymentFrames",
          R"(ntf.charge {"code":0,"data":{"productId":8,"order":"ORD-EARLY-8"}})"
          "\n"
          R"(game.getChargeConfig {"code":0,"data":{"configs":{"8":{"amount":650,"group":0,"index":1},"9":null,)"
          R"("10":{"amount":-500,"group":7,"index":-1}}}})"
          "\n"
          R"(ntf.charge {"code":0,"data":{"productId":10,"order":"ORD-10"}})"
          "\n"
          R"(game.createChargeOrder {"code":0,"data":{"productId":8,"orderId":"o\"1","notifyUrl":""}})");
}

/// The store frames of the store tests' scenarios (goods lists, purchases and the store pushes), and a list with an
/// id twice and no rows.
void StoreSeeds(Corpus& c, const fs::path& source) {
    ScenarioSeeds(c, source, "StoreFrames", 10, [](std::string_view command, const std::string& body) {
        return command == "game.getShopConfig" || command == "game.shopPurchase" ||
               command == "game.getDailyShopPurchaseTimes" || command == "game.refreshStore" ||
               command == "game.packPurchase" ||
               (command == "ntf.dirty" &&
                (body.find("updateStores") != std::string::npos || body.find("spc_") != std::string::npos));
    });
    c.Add(
        "StoreFrames",
        R"(game.getShopConfig {"code":0,"data":{"group":100,"configs":[{"id":5,"group":100,"discounts":[10,20]},)"
        R"({"id":3,"group":100,"quota_rule":[1,2,1,60]},{"id":5,"group":100}]}})"
        "\n"
        R"(ntf.dirty {"code":0,"data":{"data":{"updateStores":{"100":{"1":{"id":1,"configId":5},"2":null}},)"
        R"("updateTimeVars":{"spc_5":{"value":-3},"spc_3":{"value":9}}}}})"
        "\n"
        R"(game.shopPurchase {"code":0,"data":{"costs":[],"rewards":[{"type":21,"number":5},{"type":92,"number":1}]}})"
        "\n"
        R"(game.getShopConfig {"code":0,"data":{"group":100,"configs":[]}})");
}

/// The quest frames of the quest tests' scenarios, and pushes over the target's fixture: a step done, a new daily
/// quest, a deletion, a quest that is no row, the rewards.
void QuestSeeds(Corpus& c, const fs::path& source) {
    ScenarioSeeds(c, source, "QuestFrames", 10, [](std::string_view command, const std::string& body) {
        return command == "game.upgradeQualityQuest" || command == "game.receiveQuestReward" ||
               command == "game.receiveQuestsReward" ||
               (command == "ntf.dirty" &&
                (body.find("updateQuests") != std::string::npos || body.find("deleteQuests") != std::string::npos));
    });
    auto push = [](const std::string& dirty) { return R"(ntf.dirty {"code":0,"data":{"data":)" + dirty + "}}"; };
    c.Add("QuestFrames",
          push(R"({"updateQuests":{"501":{"id":501,"progress":10,"state":1},"503":{"id":503,"state":0},)"
               R"("302":{"id":302,"state":1},"703":{"id":703,"state":1},"4242":{"id":4242}}})") +
              "\n" + push(R"({"updateQuests":{"602":{"id":602,"state":2}},"deleteQuests":[502,701,9]})") + "\n" +
              R"(game.receiveQuestReward {"code":0,"data":{"rewards":[{"type":21,"number":5}]}})" + "\n" +
              R"(game.receiveQuestsReward {"code":0,"data":{"rewards":[]}})" + "\n" +
              R"(game.upgradeQualityQuest {"code":0,"data":{"completedMaxQuality":true}})");
    c.Add("QuestFrames", push(R"({"deleteQuests":[501]})") + "\n" +
                             push(R"({"updateQuests":{"900":null},)"
                                  R"("deleteQuests":[900,900]})"));
}

/// The ranking replies of the ranking tests' scenarios, and replies of each rule: players with an empty entry,
/// unions, heroes and pieces with their owners, a negative score.
void RankingSeeds(Corpus& c, const fs::path& source) {
    ScenarioSeeds(c, source, "RankingFrames", 10, [](std::string_view command, const std::string&) {
        return command == "game.getRank" || command == "union.getRank";
    });
    c.Add("RankingFrames",
          R"(game.getRank {"code":0,"data":{"type":1,"rank":3,"score":120,"members":[{"playerId":1,"score":9},null]}})"
          "\n"
          R"(union.getRank {"code":0,"data":{"type":3,"rank":1,"unionMembers":[{"id":77,"name":"Iron Wolves"}]}})"
          "\n"
          R"(game.getRank {"code":0,"data":{"type":43,"rank":2,"heroMembers":[{"id":51,"role":{"playerId":1}},)"
          R"({"id":52},null]}})"
          "\n"
          R"(game.getRank {"code":0,"data":{"type":44,"equipMembers":[{"id":121,"role":{"playerId":2}}]}})"
          "\n"
          R"(game.getRank {"code":0,"data":{"type":13,"score":-5,"unionMembers":[]}})"
          "\n"
          R"(game.getRank {"code":0,"data":{"type":46,"score":-1,"unionMembers":[{"id":1}]}})"
          "\n"
          R"(game.getRank {"code":2})");
}

/// One shape definition of each kind, written by the definitions' own encoder (a polygon with
/// three corners and its edges worked out).
void ShapeSeeds(Corpus& c) {
    for (int32_t kind = 0; kind < static_cast<int32_t>(ShapeType::Count); ++kind) {
        ShapeDefine sd;
        sd.SetType(kind);
        sd.OnlyTestCenter = kind == static_cast<int32_t>(ShapeType::Point);
        if (auto* polygon = dynamic_cast<ShapePolygonDefine*>(sd.Meta.get())) {
            polygon->Points = {{1'000'000, 0}, {0, 1'000'000}, {-1'000'000, -1'000'000}};
            polygon->CalcEdgeRadius();
        }
        c.Add("ShapeDefine", sd.ToJsonText());
    }
}

/// Bytes in the order the rigid-world and graph-search targets read them (little-endian values).
class ByteWriter {
public:
    template <class T>
    ByteWriter& Put(T v) {
        for (size_t i = 0; i < sizeof(T); ++i) {
            bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
        }
        return *this;
    }
    /// A small coordinate of the rigid-world target: hundredths of a unit.
    ByteWriter& Coordinate(int16_t hundredths) { return Put<uint8_t>(0).Put<int16_t>(hundredths); }
    /// A small length of the rigid-world target: thousandths of a unit, one more than given.
    ByteWriter& Length(uint16_t thousandths) { return Put<uint8_t>(0).Put<uint16_t>(thousandths); }
    Bytes bytes;
};

/// Scenes of the rigid world as its tests build them: a ground and a heap of balls on one point,
/// a hanging chain of hinged boxes, and a body beyond the 64-bit range; graphs as the traverser's
/// tests make them: a plain one, a negative cycle and lengths near the limit.
void PhysicsSeeds(Corpus& c) {
    const auto body = [](ByteWriter& w, int16_t x, int16_t y, uint8_t flags, uint8_t shape, uint16_t size) {
        w.Coordinate(x).Coordinate(y).Put<int32_t>(0).Coordinate(0).Coordinate(0).Put<int16_t>(0);
        w.Put<uint8_t>(0).Put<uint8_t>(0).Put<uint8_t>(flags).Put<uint8_t>(shape);
        if (shape % 4 == 0) {
            w.Put<int16_t>(0).Put<int16_t>(0).Length(size);
        } else {
            w.Length(size).Length(size / 4);
        }
        if ((flags & 16) == 0) {
            w.Put<uint8_t>(20);  // density 1
        }
        w.Put<uint8_t>(4).Put<uint8_t>(0).Put<uint16_t>(1).Put<int8_t>(0);
    };
    const auto steps = [](ByteWriter& w, int count) {
        w.Put<uint8_t>(static_cast<uint8_t>(count));
        for (int i = 0; i < count; ++i) {
            w.Put<uint8_t>(0).Put<uint8_t>(0).Put<uint8_t>(7).Put<uint8_t>(2);
        }
    };
    ByteWriter heap;
    heap.Put<uint8_t>(0).Put<int8_t>(0).Put<int8_t>(-40).Put<uint8_t>(0).Put<uint8_t>(13);
    body(heap, 0, -100, 1 | 16, 1, 20'000);  // the ground, static
    for (int i = 0; i < 12; ++i) {
        body(heap, 0, 200, 1, 4, 500);  // balls on one point
    }
    heap.Put<uint8_t>(0);
    steps(heap, 20);
    c.Add("RigidWorld", heap.bytes);
    ByteWriter chain;
    chain.Put<uint8_t>(0).Put<int8_t>(0).Put<int8_t>(-40).Put<uint8_t>(0).Put<uint8_t>(6);
    for (int i = 0; i < 6; ++i) {
        body(chain, static_cast<int16_t>(100 * i + 50), 1'000, 1, 1 | 4, 600);
    }
    chain.Put<uint8_t>(6);
    for (int i = 0; i < 6; ++i) {
        // On the ground for the first link, then each to the next; a revolute joint with a limit.
        chain.Put<uint8_t>(i == 0 ? 0 : 1);
        if (i != 0) {
            chain.Put<uint8_t>(static_cast<uint8_t>(i - 1));
        }
        chain.Put<uint8_t>(static_cast<uint8_t>(i)).Put<int16_t>(-500).Put<int16_t>(0).Put<int16_t>(0).Put<int16_t>(0);
        chain.Put<uint8_t>(0).Put<uint8_t>(0).Put<uint16_t>(10'000).Put<uint16_t>(10'000).Put<uint8_t>(1);
        chain.Coordinate(0).Length(0);
    }
    steps(chain, 30);
    c.Add("RigidWorld", chain.bytes);
    ByteWriter far;
    far.Put<uint8_t>(0).Put<int8_t>(0).Put<int8_t>(0).Put<uint8_t>(0).Put<uint8_t>(1);
    far.Put<uint8_t>(255).Put<int64_t>(std::numeric_limits<int64_t>::max() - 10).Coordinate(0);
    far.Put<int32_t>(0).Coordinate(0).Coordinate(0).Put<int16_t>(0).Put<uint8_t>(0).Put<uint8_t>(0);
    far.Put<uint8_t>(1).Put<uint8_t>(4).Put<int16_t>(0).Put<int16_t>(0).Length(500);
    far.Put<uint8_t>(20).Put<uint8_t>(4).Put<uint8_t>(0).Put<uint16_t>(1).Put<int8_t>(0).Put<uint8_t>(0);
    steps(far, 3);
    c.Add("RigidWorld", far.bytes);

    struct Edge {
        uint8_t from, to, form;
        int64_t length;  // read as a byte for the small form
    };
    const auto graph = [&c](uint8_t n, const std::vector<Edge>& edges, uint8_t start, uint8_t goal) {
        ByteWriter w;
        w.Put<uint8_t>(static_cast<uint8_t>(n - 1)).Put<uint8_t>(static_cast<uint8_t>(edges.size()));
        for (const Edge& e : edges) {
            w.Put<uint8_t>(e.from).Put<uint8_t>(e.to).Put<uint8_t>(e.form);
            if (e.form % 8 == 2) {
                w.Put<int64_t>(e.length);
            } else {
                w.Put<uint8_t>(static_cast<uint8_t>(e.length));
            }
        }
        w.Put<uint8_t>(1).Put<uint8_t>(start).Put<uint8_t>(goal);
        for (uint8_t i = 0; i < n; ++i) {
            w.Put<uint8_t>(static_cast<uint8_t>(1 + i));  // the flood's answers: mostly go on
        }
        c.Add("GraphSearch", w.bytes);
    };
    graph(3, {{0, 2, 4, 5}, {0, 1, 4, 1}, {1, 2, 4, 1}}, 0, 2);
    graph(3, {{0, 1, 0, 1}, {1, 2, 0, 1}, {2, 0, 0, 1}}, 0, 2);  // three edges of -1
    graph(3, {{0, 1, 2, int64_t{1} << 62}, {1, 2, 2, int64_t{1} << 62}, {0, 2, 1, 0}}, 0, 2);
}

/// WAV headers as the sound clip tests make them: one second, an odd chunk before the format, a cut
/// data chunk, no byte rate.
Bytes Wav(uint32_t byteRate, uint32_t dataBytes, uint32_t heldBytes, uint32_t extra) {
    Bytes b;
    auto put32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    };
    auto put16 = [&b](uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&b](const char* t) {
        for (int i = 0; i < 4; ++i) {
            b.push_back(static_cast<uint8_t>(t[i]));
        }
    };
    tag("RIFF");
    put32(0);
    tag("WAVE");
    if (extra) {
        tag("LIST");
        put32(extra);
        b.insert(b.end(), extra + (extra & 1u), 0);
    }
    tag("fmt ");
    put32(16);
    put16(1);
    put16(2);
    put32(byteRate / 4);
    put32(byteRate);
    put16(4);
    put16(16);
    tag("data");
    put32(dataBytes);
    b.insert(b.end(), heldBytes, 0);
    return b;
}

// Little-endian bytes of `value`.
std::string Le(uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
    return out;
}

void BundleSeeds(Corpus& c) {
    const std::string head = std::string("WBDL") + '\x01';
    auto entry = [](const std::string& name, uint64_t size) { return Le(name.size(), 2) + name + Le(size, 8); };
    // Two assets and an empty one; no entries; sizes that wrap; an unsafe location.
    c.Add("BundleArchive", head + Le(3, 4) + entry("Assets/a.json", 7) + entry("Assets/b.txt", 5) + entry("empty", 0) +
                               R"({"a":1})" + "hello");
    c.Add("BundleArchive", head + Le(0, 4));
    c.Add("BundleArchive", head + Le(2, 4) + entry("a", ~uint64_t{0}) + entry("b", 2) + "x");
    c.Add("BundleArchive", head + Le(1, 4) + entry("../up", 0));
}

void WavSeeds(Corpus& c) {
    c.Add("WavHeader", Wav(1000, 1000, 1000, 0));
    c.Add("WavHeader", Wav(1000, 25, 25, 3));
    c.Add("WavHeader", Wav(1000, 4000, 50, 0));
    c.Add("WavHeader", Wav(0, 10, 10, 0));
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: wendle-fuzz-seeds SOURCE_DIR CORPUS_DIR\n");
        return 2;
    }
    eng::Logger::SetConsole(false);
    const fs::path source = argv[1];
    const std::vector<std::string> tables = ConfigTables(source);
    if (tables.empty()) {
        std::fprintf(stderr, "wendle-fuzz-seeds: no config tables under %s/testdata/config\n", argv[1]);
        return 1;
    }
    std::string scratch = (fs::temp_directory_path() / "wendle-fuzz-seeds-XXXXXX").string();
    if (!::mkdtemp(scratch.data())) {
        std::fprintf(stderr, "wendle-fuzz-seeds: cannot make a scratch folder\n");
        return 1;
    }
    Corpus corpus;
    FrameSeeds(corpus);
    JsonSeeds(corpus, tables);
    ConfigSeeds(corpus, tables);
    CodecSeeds(corpus, tables);
    const bool zipped = ZipSeeds(corpus, tables, scratch);
    TextSeeds(corpus);
    AuthoredLayoutSeeds(corpus, source);
    SeaLayoutSeeds(corpus, source);
    BattleSeeds(corpus, source);
    TableSeeds(corpus, source);
    ReplySeeds(corpus, source);
    WorldSeeds(corpus, source);
    LegacySeeds(corpus);
    WavSeeds(corpus);
    BundleSeeds(corpus);
    ChatMailSeeds(corpus, source);
    AllianceSeeds(corpus, source);
    PaymentSeeds(corpus, source);
    StoreSeeds(corpus, source);
    QuestSeeds(corpus, source);
    RankingSeeds(corpus, source);
    ShapeSeeds(corpus);
    PhysicsSeeds(corpus);
    std::error_code ec;
    fs::remove_all(scratch, ec);
    if (!zipped || !corpus.Write(argv[2])) {
        return 1;
    }
    return 0;
}
