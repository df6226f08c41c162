#pragma once

// Reading a mapped file that another program cuts short meanwhile.
//
// Nothing locks a file on POSIX systems: another program may truncate a file while it is mapped,
// and a read of a page of the view past the file's new end then raises SIGBUS, which would end
// the program. ReadSourceGuarded runs a read of the source's view with a SIGBUS handler installed
// for that read alone: a fault inside the view jumps back and the read reports false; any other
// SIGBUS goes to the handler that was there before. The jump leaves the frames of the read
// without destroying anything, so the read must hold nothing that needs destroying while it reads
// the view (plain pointers and loops; buffers belong to its caller). On Windows the file's share
// mode lets nobody shorten it while it is open, and the read simply runs.

#include "uFileMappingStream.h"

#ifndef _WIN32
#include <csetjmp>
#endif

namespace kalvor {

#ifndef _WIN32
// Installs the handler for one read of source's view and puts the previous one back.
class TSourceFaultHandler {
public:
    TSourceFaultHandler(const TFileMappingStream& source, sigjmp_buf& jump);
    ~TSourceFaultHandler();
    TSourceFaultHandler(const TSourceFaultHandler&) = delete;
    TSourceFaultHandler& operator=(const TSourceFaultHandler&) = delete;
};
#endif

// Runs read(); false when it was cut off because the source's view could not be read.
template <typename Read>
[[nodiscard]] bool ReadSourceGuarded([[maybe_unused]] const TFileMappingStream& source,
                                     const Read& read) {
#ifndef _WIN32
    sigjmp_buf jump;
    const TSourceFaultHandler handler(source, jump);
    if (sigsetjmp(jump, 1) != 0) {
        return false;
    }
#endif
    read();
    return true;
}

} // namespace kalvor
