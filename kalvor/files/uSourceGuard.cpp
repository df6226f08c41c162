#include "uSourceGuard.h"

#ifndef _WIN32

#include <csignal>
#include <cstdint>

namespace kalvor {

namespace {

// The one read in progress; the program reads its sources on one thread.
struct GuardedRead {
    sigjmp_buf* jump = nullptr;
    std::uintptr_t viewBegin = 0;
    std::uint64_t viewSize = 0;
    struct sigaction previous {};
};
GuardedRead Active;

void OnBusError(int, siginfo_t* info, void*) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    if (Active.jump != nullptr && address >= Active.viewBegin &&
        address - Active.viewBegin < Active.viewSize) {
        siglongjmp(*Active.jump, 1);
    }
    // Not a read of the view: the access faults again under the previous disposition.
    ::sigaction(SIGBUS, &Active.previous, nullptr);
}

} // namespace

TSourceFaultHandler::TSourceFaultHandler(const TFileMappingStream& source, sigjmp_buf& jump) {
    Active.viewBegin = reinterpret_cast<std::uintptr_t>(source.Memory());
    Active.viewSize = source.Size();
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &Active.previous);
    Active.jump = &jump;
}

TSourceFaultHandler::~TSourceFaultHandler() {
    Active.jump = nullptr;
    ::sigaction(SIGBUS, &Active.previous, nullptr);
}

} // namespace kalvor

#endif
