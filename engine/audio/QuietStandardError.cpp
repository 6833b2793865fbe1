/*
 * Points standard error at /dev/null on construction and restores the saved duplicate on
 * destruction. If redirecting fails, saved_ stays or returns to -1 and the destructor does
 * nothing.
 */
#include "engine/audio/QuietStandardError.h"

#include <cstdio>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define SPRINTWAY_CAN_REDIRECT 1
#endif

namespace engine {

QuietStandardError::QuietStandardError() {
#ifdef SPRINTWAY_CAN_REDIRECT
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0 && dup2(nowhere, STDERR_FILENO) < 0) {
        close(saved_);
        saved_ = -1;
    }
    close(nowhere);
#endif
}

QuietStandardError::~QuietStandardError() {
#ifdef SPRINTWAY_CAN_REDIRECT
    if (saved_ < 0) return;
    // Sends text still buffered to /dev/null before the console is back.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
#endif
}

} // namespace engine
