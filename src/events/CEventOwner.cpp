// Owner identity for event subscriptions, and the removal of what an owner leaves behind.
#include "events/CEventOwner.h"

#include <atomic>

#include "events/CEventManager.h"

namespace wendle {

namespace {

// Owners may be made on any thread (the bus itself is main-thread only).
std::atomic<uint64_t> g_nextOwnerId{0};

#ifdef NDEBUG
std::atomic<bool> g_reportLeftHandlers{false};
#else
std::atomic<bool> g_reportLeftHandlers{true};
#endif

}  // namespace

CEventOwner::CEventOwner() noexcept : id_(g_nextOwnerId.fetch_add(1, std::memory_order_relaxed) + 1) {}

CEventOwner::CEventOwner(const CEventOwner&) noexcept : CEventOwner() {}

CEventOwner::~CEventOwner() { CEventManager::DropOwner(id_, ReportLeftHandlers()); }

void CEventOwner::SetReportLeftHandlers(bool on) noexcept { g_reportLeftHandlers.store(on, std::memory_order_relaxed); }

bool CEventOwner::ReportLeftHandlers() noexcept { return g_reportLeftHandlers.load(std::memory_order_relaxed); }

}  // namespace wendle
