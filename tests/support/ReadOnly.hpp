#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace Pelmar::Testing {

/// While it lives, this user may not write the file or the folder, as if it were read-only or another user's: its mode
/// forbids it and, since no mode stops root, so does its immutable flag when this user is root.
class ReadOnly {
public:
    explicit ReadOnly(std::string path) : path_(std::move(path)) {
        struct stat status;
        if (::stat(path_.c_str(), &status) != 0) return;
        mode_ = status.st_mode & 07777;
        holds_ = ::chmod(path_.c_str(), mode_ & ~0222) == 0;
        if (holds_ && ::geteuid() == 0) holds_ = SetImmutable(true);
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
    ~ReadOnly() {
        if (::geteuid() == 0) SetImmutable(false);
        ::chmod(path_.c_str(), mode_);
    }

    /// False when this machine does not let the test take the right away.
    bool Holds() const { return holds_; }

private:
    bool SetImmutable(bool immutable) const {
        const int file = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (file < 0) return false;
        int flags = 0;
        bool set = ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        set = set && ::ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(file);
        return set;
    }

    std::string path_;
    mode_t mode_ = 0;
    bool holds_ = false;
};

}  // namespace Pelmar::Testing
