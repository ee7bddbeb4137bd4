#pragma once

#include <fcntl.h>
#include <unistd.h>

/// Drops what is written to standard error while it lives; libraries that try and fail complain there.
class QuietStandardError {
public:
    QuietStandardError() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

    /// Where standard error went before, for what must still be said meanwhile.
    int Original() const { return saved; }

private:
    int saved;
};
