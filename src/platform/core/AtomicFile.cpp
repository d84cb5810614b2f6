// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace gw {

namespace fs = std::filesystem;

bool writeFileAtomically(const std::string& path, std::string_view text, std::string& error) {
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), ec);
    // A fresh file of our own: O_EXCL never opens a file or link someone else placed there.
    std::string temporary = path + ".tmp-XXXXXX";
    // Overwrites the X's in place, so from here on `temporary` holds the real name for the rename
    // and the cleanup. It lies in the target's own folder because rename cannot cross file
    // systems.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    // One write may take only part of the text, so the loop goes on from where the last one ended;
    // an error or no progress ends it short.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    // Flushed before the rename; otherwise a crash could leave the new name on a file whose
    // contents never reached the disk.
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    // After a failed write the rename is not even tried, which keeps the old file.
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = written < text.size() ? std::string("the disk took only part of it")
                                      : std::string(std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so failing to open the folder does not turn the result
    // into a failure.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace gw
