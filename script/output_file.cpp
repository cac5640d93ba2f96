#include "script/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// What the process's umask leaves of a new file's read and write bits, read once.
mode_t output_mode() {
    static const mode_t mode = [] {
        mode_t mask = ::umask(022);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

} // namespace

bool output_check(const std::string& path, OutputRule rule, std::string& error) {
    struct stat about;
    if (::lstat(path.c_str(), &about) != 0) {
        if (errno == ENOENT) return true;
        error = std::strerror(errno);
        return false;
    }
    if (rule == OUTPUT_NEW) {
        error = std::strerror(EEXIST);
        return false;
    }
    if (S_ISREG(about.st_mode) || S_ISLNK(about.st_mode)) return true;
    if (S_ISDIR(about.st_mode))
        error = std::strerror(EISDIR);
    else if (S_ISFIFO(about.st_mode))
        error = "Is a FIFO, not a regular file";
    else if (S_ISSOCK(about.st_mode))
        error = "Is a socket, not a regular file";
    else
        error = "Is a device, not a regular file";
    return false;
}

int output_begin(const std::string& path, std::string& temp, std::string& error) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    temp = folder + "." + base + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    ::fchmod(fd, output_mode());
    return fd;
}

bool output_write_all(int fd, std::string_view data, std::string& error) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = std::strerror(n < 0 ? errno : EIO);
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool output_finish(int fd, const std::string& temp, const std::string& path, OutputRule rule,
                   std::string& error) {
    // A new name is linked, which never replaces what is there; a replaced one is renamed over.
    bool placed =
        ::close(fd) == 0 && (rule == OUTPUT_NEW ? ::link(temp.c_str(), path.c_str())
                                                : ::rename(temp.c_str(), path.c_str())) == 0;
    if (!placed) error = std::strerror(errno);
    if (!placed || rule == OUTPUT_NEW) ::unlink(temp.c_str());
    return placed;
}

bool output_write(const std::string& path, std::string_view data, OutputRule rule,
                  std::string& error) {
    if (!output_check(path, rule, error)) return false;
    std::string temp;
    int fd = output_begin(path, temp, error);
    if (fd < 0) return false;
    if (!output_write_all(fd, data, error)) {
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    return output_finish(fd, temp, path, rule, error);
}

std::string output_free_shot_name() {
    for (int n = 1; n <= OUTPUT_SHOT_NAMES; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "veldar-%04d.png", n);
        struct stat about;
        if (::lstat(name, &about) != 0 && errno == ENOENT) return name;
    }
    return "";
}
