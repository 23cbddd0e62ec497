// Framing requests and decoding replies against the raw library steps they are made of.
// Package: record to JSON, gzip (from 1 KiB on, as the codec compresses), AES-256-CBC, frame.
// Baseline: raw zlib gzip of the same JSON text (already written) where the codec compresses it,
// raw OpenSSL EVP encipher and the frame copy.
// Unpackage: frame checks, decipher, gunzip, JSON mapped onto login-reply records. Baseline: raw
// OpenSSL EVP decipher, raw zlib inflate into a ready buffer and a raw simdjson parse.
// Map: the record mapper alone against the simdjson parse alone, same text.
// Bodies of 200 B, 1 KiB, 64 KiB and 2 MiB of login-reply-like JSON, and a real login reply
// ("auth.Login" onto `MsgRspLogin`) whose player is the local server's fixture grown to about
// 1.5 MiB. After the runs one line per case gives both rates and codec time / baseline time (1
// would mean no overhead at all), and the heap allocations one call makes. Goals: Package at
// every size and Unpackage from 64 KiB on within 1.5x of the raw steps. Package and Unpackage
// time the codec and its raw steps in turn in one benchmark per case, with pieces of 100, 5 and
// 1 requests (200 B, 1 KiB, from 64 KiB on) and of 25, 12 and 1 replies; Map runs its sides
// apart. Each benchmark checks its result: a request's body has the raw steps' length, a reply's
// records hold every element the raw parse finds.
#include "net/WireCodec.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <simdjson.h>
#include <zlib.h>

#include "BenchLoginRecords.gen.h"
#include "engine/app/Files.h"
#include "engine/core/Log.h"
#include "engine/json/JsonTree.h"
#include "engine/json/RecordMapper.h"
#include "net/CSTcpMsgProc.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/MsgCommandTable.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"

namespace {

using namespace wendle;
constexpr std::string_view kSecret = "0123456789abcdef0123456789abcdef";
constexpr std::string_view kBenchCommand = "bench.Login";  // of the bench records' frames
constexpr std::string_view kLoginCommand = "auth.Login";   // of the real login reply

// ---- the bodies ---------------------------------------------------------------------------------

std::shared_ptr<wendle::bench::BenchPlayer> MakePlayer(size_t targetBytes) {
    auto p = std::make_shared<wendle::bench::BenchPlayer>();
    p->id = 4200000017;
    p->name = "Commander";
    p->level = 31;
    p->vip = 5;
    p->r1 = 1234567;
    p->r2 = 765432;
    p->r5 = 120;
    p->r6 = 9;
    for (int i = 0; i < 8; ++i) {
        p->guide.push_back(100 + i);
    }
    // Grows the lists in batches (half the estimated remainder) until the text reaches the target.
    int batchEnd = 0;
    for (int i = 0;; ++i) {
        if (i == batchEnd) {
            const size_t size = eng::json::ToJson(*p).size() + 40;
            if (size >= targetBytes) {
                break;
            }
            const size_t perItem = i ? std::max<size_t>(1, (size - 200) / static_cast<size_t>(i)) : 200;
            batchEnd = i + std::max<int>(1, static_cast<int>((targetBytes - size) / perItem / 2));
        }
        switch (i % 3) {
            case 0: {
                auto h = std::make_shared<wendle::bench::BenchHero>();
                h->id = 900000000 + i;
                h->heroId = 1001 + i % 40;
                h->level = 1 + i % 60;
                h->star = i % 6;
                h->exp = 123456 + i;
                h->skills = {10 + i % 7, 20 + i % 5, 30};
                h->equips[1] = 7000 + i;
                h->equips[2] = 7100 + i;
                h->name = "hero_" + std::to_string(i);
                p->heroes.push_back(h);
                break;
            }
            case 1: {
                auto b = std::make_shared<wendle::bench::BenchBuilding>();
                b->id = 500000 + i;
                b->cfgId = 10001 + i % 30;
                b->level = 1 + i % 25;
                b->x = i % 40;
                b->y = (i * 7) % 40;
                b->state = i % 3;
                b->finishTime = 1700000000 + i;
                p->buildings.push_back(b);
                break;
            }
            default: {
                auto item = std::make_shared<wendle::bench::BenchItem>();
                item->id = 20000 + i;
                item->count = i * 3;
                item->expire = 0;
                p->items[item->id] = item;
                break;
            }
        }
    }
    return p;
}

std::string ReplyJson(size_t targetBytes) {
    wendle::bench::BenchRspLogin rsp;
    rsp.MsgSeqNum = 1;
    rsp.data = std::make_shared<wendle::bench::BenchRspLogin::Data>();
    rsp.data->serverTime = 1700000000;
    rsp.data->player = MakePlayer(targetBytes);
    return eng::json::ToJson(rsp);
}

// The local server's player fixture with every keyed section grown by copies of its entries
// (under new keys) until the reply reaches `targetBytes`, wrapped as a login reply.
std::string RealReplyJson(size_t targetBytes) {
    const std::string path = std::string(WENDLE_SOURCE_DIR) + "/testdata/server/player.json";
    auto text = eng::Files::ReadAll(path);
    if (!text) {
        std::fprintf(stderr, "bench: cannot read %s\n", path.c_str());
        std::exit(1);
    }
    auto tree = eng::json::JsonTree::Parse(*text);
    if (!tree) {
        std::fprintf(stderr, "bench: %s: %s\n", path.c_str(), tree.error().c_str());
        std::exit(1);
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
    for (int copy = 1000000; seeds.size() > 0; ++copy) {
        for (auto& [section, entry] : seeds) {
            rapidjson::Value key(std::to_string(copy).c_str(), a);
            player[section.c_str()].AddMember(key, rapidjson::Value(entry, a), a);
        }
        if (copy % 200 == 0 && eng::json::JsonTree::Write(player).size() >= targetBytes) {
            break;
        }
    }
    rapidjson::Value data(rapidjson::kObjectType);
    data.AddMember("account", rapidjson::Value(rapidjson::kObjectType), a);
    data["account"].AddMember("id", 5001, a);
    data.AddMember("player", player, a);
    data.AddMember("serverTime", int64_t{1700000000}, a);
    reply.Root().SetObject();
    reply.Root().AddMember("code", 0, a);
    reply.Root().AddMember("MsgSeqNum", 1, a);
    reply.Root().AddMember("data", data, a);
    return reply.ToString();
}

// ---- raw library steps --------------------------------------------------------------------------

size_t RawGzip(const std::string& in, std::vector<uint8_t>& out) {
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    out.resize(deflateBound(&z, in.size()));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    const size_t n = z.total_out;
    deflateEnd(&z);
    return n;
}

size_t RawGunzip(const uint8_t* in, size_t n, std::vector<uint8_t>& out) {
    z_stream z{};
    inflateInit2(&z, 15 + 16);
    z.next_in = const_cast<Bytef*>(in);
    z.avail_in = static_cast<uInt>(n);
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    inflate(&z, Z_FINISH);
    const size_t m = z.total_out;
    inflateEnd(&z);
    return m;
}

size_t RawAes(EVP_CIPHER_CTX* ctx, bool encrypt, const uint8_t* in, size_t n, uint8_t* out) {
    const auto* key = reinterpret_cast<const uint8_t*>(kSecret.data());
    EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, key, encrypt ? 1 : 0);
    int a = 0;
    int b = 0;
    EVP_CipherUpdate(ctx, out, &a, in, static_cast<int>(n));
    EVP_CipherFinal_ex(ctx, out + a, &b);
    return static_cast<size_t>(a + b);
}

// ---- cases --------------------------------------------------------------------------------------

struct Case {
    const char* label;
    size_t target;
    bool real = false;  // the game's login reply rather than the bench records
    std::string_view command = kBenchCommand;
    std::string json;  // the reply's JSON text
    std::shared_ptr<wendle::bench::BenchReqLogin> request;
    std::string requestJson;
    std::vector<uint8_t> replyFrame;  // as the server sends it: gzip, then enciphered
    // Calls of each side in a piece of Package and Unpackage (see PairedSides): enough for a
    // piece of some 100 microseconds, a single call from 64 KiB on.
    int packagesPerPiece = 1;
    int unpackagesPerPiece = 1;
};

std::vector<Case>& Cases() {
    static std::vector<Case> cases = [] {
        std::vector<Case> c;
        struct Size {
            const char* label;
            size_t bytes;
            int packagesPerPiece;
            int unpackagesPerPiece;
        };
        for (const Size& size : {Size{"200B", 200, 100, 25}, Size{"1KiB", 1024, 5, 12},
                                 Size{"64KiB", size_t{64} << 10, 1, 1}, Size{"2MiB", size_t{2} << 20, 1, 1}}) {
            Case k;
            k.label = size.label;
            k.target = size.bytes;
            k.packagesPerPiece = size.packagesPerPiece;
            k.unpackagesPerPiece = size.unpackagesPerPiece;
            k.json = ReplyJson(size.bytes);
            k.request = std::make_shared<wendle::bench::BenchReqLogin>();
            k.request->MsgSeqNum = 1;
            k.request->player = MakePlayer(size.bytes);
            k.requestJson = k.request->ToJson();
            wire::FrameEncoder server(size_t{4} << 20);
            (void)server.Cipher().SetSecret(kSecret);
            std::vector<uint8_t> body(k.json.begin(), k.json.end());
            (void)server.Encode(1, kBenchCommand, body, true, wire::BodyForm::Enciphered, k.replyFrame);
            c.push_back(std::move(k));
        }
        Case real;
        real.label = "login1.5MiB";
        real.target = size_t{3} << 19;
        real.real = true;
        real.command = kLoginCommand;
        real.json = RealReplyJson(real.target);
        wire::FrameEncoder server(size_t{4} << 20);
        (void)server.Cipher().SetSecret(kSecret);
        std::vector<uint8_t> body(real.json.begin(), real.json.end());
        (void)server.Encode(1, kLoginCommand, body, true, wire::BodyForm::Enciphered, real.replyFrame);
        c.push_back(std::move(real));
        return c;
    }();
    return cases;
}

void SetUpCodec() {
    (void)CSTcpMsgProc::SetSecret(kSecret);
    CSTcpMsgProc::SvrSuportZip() = true;
}

// The body length of a frame: what follows its header and command.
size_t BodyLength(const std::vector<uint8_t>& frame, std::string_view command) {
    const size_t head = wire::kMinFrameSize + command.size();
    return frame.size() > head ? frame.size() - head : 0;
}

// A request framed by the codec against the raw steps of the same request as the codec takes
// them: gzip only from the size on which the codec compresses (a request of this command below it
// goes as it is), encipher, copy into the frame. A piece of each in turn (see PairedSides).
void PackageInTurn(benchmark::State& state, size_t index) {
    SetUpCodec();
    Case& c = Cases()[index];
    (void)CSTcpMsgProc::Package(*c.request);  // warm the work buffers
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    std::vector<uint8_t> zip;
    std::vector<uint8_t> cipher(c.requestJson.size() * 2 + 64);
    std::vector<uint8_t> frame;
    const bool compress = c.requestJson.size() >= static_cast<size_t>(CSTcpMsgProc::CompressMinSize());
    const int units = c.packagesPerPiece;
    const std::string codecName = "Package.codec/" + std::string(c.label);
    const std::string rawName = "Package.raw/" + std::string(c.label);
    size_t body = 0;
    {
        ::bench::PieceAllocations allocations(state, units);
        ::bench::PairedSides sides(state, codecName, rawName, units);
        for (auto _ : state) {
            sides.Time(0, [&] {
                allocations.Count([&] {
                    for (int i = 0; i < units; ++i) {
                        auto framed = CSTcpMsgProc::Package(*c.request);
                        benchmark::DoNotOptimize(framed.data());
                        body = BodyLength(framed, c.command);
                    }
                });
            });
            sides.Time(1, [&] {
                for (int i = 0; i < units; ++i) {
                    size_t n = 0;
                    if (compress) {
                        const size_t z = RawGzip(c.requestJson, zip);
                        n = RawAes(ctx, true, zip.data(), z, cipher.data());
                    } else {
                        n = RawAes(ctx, true, reinterpret_cast<const uint8_t*>(c.requestJson.data()),
                                   c.requestJson.size(), cipher.data());
                    }
                    frame.assign(cipher.begin(), cipher.begin() + static_cast<long>(n));
                    benchmark::DoNotOptimize(frame.data());
                }
            });
        }
    }
    EVP_CIPHER_CTX_free(ctx);
    // The same JSON, compressed or not alike and enciphered alike, gives a body of the raw steps' length.
    ::bench::Keep(codecName, static_cast<double>(body));
    ::bench::Keep(rawName, static_cast<double>(frame.size()));
    // Each side's bytes: both framed as many requests.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * units * c.requestJson.size()));
}

// The lists and maps of the bench player, as the raw parse counts them and as the records hold
// them; the real login reply counts its buildings.
double RawCount(const Case& c) {
    simdjson::dom::parser parser;
    simdjson::dom::element doc;
    if (parser.parse(c.json).get(doc) != simdjson::SUCCESS) {
        return -1;
    }
    auto size = [&](const char* path) -> double {
        simdjson::dom::array a;
        simdjson::dom::object o;
        if (doc.at_pointer(path).get(a) == simdjson::SUCCESS) {
            return static_cast<double>(a.size());
        }
        return doc.at_pointer(path).get(o) == simdjson::SUCCESS ? static_cast<double>(o.size()) : 0;  // absent
    };
    if (c.real) {
        return size("/data/player/building");
    }
    return size("/data/player/heroes") + size("/data/player/buildings") * 1e3 + size("/data/player/items") * 1e6;
}
double CodecCount(const Case& c, const std::shared_ptr<wendle::CSTcpMsgRsp>& rsp) {
    if (c.real) {
        auto login = std::dynamic_pointer_cast<wendle::MsgRspLogin>(rsp);
        return login && login->data && login->data->player ? static_cast<double>(login->data->player->building.size())
                                                           : -1;
    }
    auto bench = std::dynamic_pointer_cast<wendle::bench::BenchRspLogin>(rsp);
    if (!bench || !bench->data || !bench->data->player) {
        return -1;
    }
    const auto& p = *bench->data->player;
    return static_cast<double>(p.heroes.size()) + static_cast<double>(p.buildings.size()) * 1e3 +
           static_cast<double>(p.items.size()) * 1e6;
}

// A reply decoded by the codec against the raw steps: OpenSSL EVP decipher, zlib inflate into a
// ready buffer and a simdjson parse. A piece of each in turn (see PairedSides).
void UnpackageInTurn(benchmark::State& state, size_t index) {
    SetUpCodec();
    Case& c = Cases()[index];
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    std::vector<uint8_t> plain(c.replyFrame.size() + 64);
    std::vector<uint8_t> text(c.json.size() + simdjson::SIMDJSON_PADDING);
    simdjson::dom::parser parser;
    const size_t headerAndCommand = wire::kMinFrameSize + c.command.size();
    const int units = c.unpackagesPerPiece;
    std::shared_ptr<wendle::CSTcpMsgRsp> last;
    size_t length = 0;
    bool decoded = true;
    bool parsed = true;
    {
        ::bench::PieceAllocations allocations(state, units);
        ::bench::PairedSides sides(state, "Unpackage.codec/" + std::string(c.label),
                                   "Unpackage.raw/" + std::string(c.label), units);
        for (auto _ : state) {
            sides.Time(0, [&] {
                allocations.Count([&] {
                    for (int i = 0; i < units && decoded; ++i) {
                        auto rsp = CSTcpMsgProc::Unpackage(c.replyFrame);
                        decoded = rsp != nullptr;
                        benchmark::DoNotOptimize(rsp.get());
                        last = std::move(rsp);
                    }
                });
            });
            if (!::bench::Check(state, decoded, "reply did not decode")) {
                break;
            }
            sides.Time(1, [&] {
                for (int i = 0; i < units && parsed; ++i) {
                    const uint8_t* body = c.replyFrame.data() + headerAndCommand;
                    const size_t n = RawAes(ctx, false, body, c.replyFrame.size() - headerAndCommand, plain.data());
                    length = RawGunzip(plain.data(), n, text);
                    simdjson::dom::element doc;
                    parsed = parser.parse(text.data(), length, false).get(doc) == simdjson::SUCCESS;
                    benchmark::DoNotOptimize(doc);
                }
            });
            if (!::bench::Check(state, parsed, "raw parse failed")) {
                break;
            }
        }
    }
    EVP_CIPHER_CTX_free(ctx);
    // The records hold every element the raw parse finds, or the rate measures a partial mapping.
    ::bench::Check(state, last && RawCount(c) >= 0 && CodecCount(c, last) == RawCount(c),
                   "the reply did not map whole");
    ::bench::Check(state, length == c.json.size() && std::equal(c.json.begin(), c.json.end(), text.begin()),
                   "the raw steps did not give the reply's text");
    // Each side's bytes: both decoded as many replies.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * units * c.json.size()));
}

// The mapper alone (parse, fill the records, free them) against the parse alone: the share of
// Unpackage that goes into building records, which the raw steps do not do.
void MapCodec(benchmark::State& state, size_t index) {
    Case& c = Cases()[index];
    std::string text = c.json;
    text.reserve(text.size() + eng::json::kReadPadding);
    {
        ::bench::AllocationMeter meter(state);
        for (auto _ : state) {
            bool ok = false;
            if (c.real) {
                auto rsp = std::make_shared<wendle::MsgRspLogin>();
                ok = eng::json::ReadRecordPadded(text, wendle::MsgRspLogin::Schema(), rsp.get()).ok();
            } else {
                auto rsp = std::make_shared<wendle::bench::BenchRspLogin>();
                ok = eng::json::ReadRecordPadded(text, wendle::bench::BenchRspLogin::Schema(), rsp.get()).ok();
            }
            if (!::bench::Check(state, ok, "the reply did not map")) {
                break;
            }
            benchmark::DoNotOptimize(ok);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.json.size()));
}

void MapRaw(benchmark::State& state, size_t index) {
    Case& c = Cases()[index];
    std::string text = c.json;
    text.reserve(text.size() + simdjson::SIMDJSON_PADDING);
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element doc;
        const auto error = parser.parse(text.data(), text.size(), false).get(doc);
        benchmark::DoNotOptimize(error);
        if (!::bench::Check(state, error == simdjson::SUCCESS, "the parse failed")) {
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.json.size()));
}

// ---- runs and summary ---------------------------------------------------------------------------

/// An operation measured as "NAME.codec/CASE" against "NAME.raw/CASE": either two benchmarks of
/// their own, or one that times both in turn (as "NAME.codecVsRaw/CASE").
struct Op {
    const char* name;
    void (*codec)(benchmark::State&, size_t);  // with `raw`, when the sides run apart
    void (*raw)(benchmark::State&, size_t);
    void (*inTurn)(benchmark::State&, size_t);  // both sides, when they take turns
    std::string Case::*text;                    // the JSON whose bytes the rates count
    bool replies = true;                        // runs on the real login reply too (which has no request)
};
constexpr Op kOps[] = {
    {"Map", MapCodec, MapRaw, nullptr, &Case::json},
    {"Package", nullptr, nullptr, PackageInTurn, &Case::requestJson, false},
    {"Unpackage", nullptr, nullptr, UnpackageInTurn, &Case::json},
};

void PrintSummary(const ::bench::RatioReporter& reporter) {
    std::printf(
        "\nbaseline: raw zlib + OpenSSL EVP (+ raw simdjson parse for Unpackage; the parse alone for Map), same bytes, "
        "same run\n");
    for (const Op& op : kOps) {
        for (const Case& c : Cases()) {
            const auto* codec = reporter.Find(std::string(op.name) + ".codec/" + c.label);
            const auto* raw = reporter.Find(std::string(op.name) + ".raw/" + c.label);
            if (!codec || !raw || codec->time <= 0 || raw->time <= 0) {
                continue;
            }
            // Times are microseconds per iteration, so bytes per time is MB/s.
            const double bytes = static_cast<double>((c.*op.text).size());
            const std::string name = std::string(op.name) + " " + c.label;
            std::printf("%-18s JSON %8.0f B  codec %8.1f MB/s  raw %8.1f MB/s  ratio %.2f  allocations/call %.0f\n",
                        name.c_str(), bytes, bytes / codec->time, bytes / raw->time, codec->time / raw->time,
                        codec->allocs);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    eng::Logger::SetConsole(false);
    const wendle::ScopedCommandRows commands(wendle::bench::BenchCommandRows());
    for (size_t i = 0; i < Cases().size(); ++i) {
        const std::string label = Cases()[i].label;
        for (const Op& op : kOps) {
            if (Cases()[i].real && !op.replies) {
                continue;
            }
            if (op.inTurn) {
                benchmark::RegisterBenchmark((std::string(op.name) + ".codecVsRaw/" + label).c_str(), op.inTurn, i)
                    ->Unit(benchmark::kMicrosecond);
                continue;
            }
            benchmark::RegisterBenchmark((std::string(op.name) + ".codec/" + label).c_str(), op.codec, i)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark((std::string(op.name) + ".raw/" + label).c_str(), op.raw, i)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    ::bench::RatioReporter reporter(::bench::TimeBase::Cpu);  // steadier than wall time on a shared machine
    // Framing and unframing cost at most half again the raw library steps; a request's body is
    // the raw steps' body.
    for (const Case& c : Cases()) {
        const std::string label = c.label;
        if (!c.real) {
            reporter.RatioGoal("Package.codec/" + label, "Package.raw/" + label, 1.5);
            reporter.SameResult("Package.codec/" + label, "Package.raw/" + label, 0);
        }
        if (c.real || c.target >= (size_t{64} << 10)) {
            reporter.RatioGoal("Unpackage.codec/" + label, "Unpackage.raw/" + label, 1.5);
        }
    }
    return ::bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
