#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Pelmar::Testing {

/// While it lives, writing past the first bytes of any file fails, as on a disk that fills up half-way.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &former_);
        const rlimit limit{4, former_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &former_);
        std::signal(SIGXFSZ, formerHandler_);
    }

private:
    rlimit former_{};
    void (*formerHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace Pelmar::Testing
