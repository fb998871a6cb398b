/*
 * Stands between the engine and the system calls that change files. The linker sends such calls to
 * the __wrap_ functions, and the __real_ names lead to the genuine ones. A wrapper describes its
 * call and passes it to Intercept, which asks the function of the current FileCallWatcher whether
 * to carry it out, fail or end the process.
 */
#include "FileCalls.h"

#include <cerrno>
#include <mutex>

#include <sys/uio.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Held while deciding and while making the real call, so the order a watcher sees is the order on
// disk. A deciding function must not change files itself, or it would wait for this lock forever.
std::mutex lock;
// Empty when there is no watcher; then all calls proceed.
std::function<Fate(const FileCall&)> decideFate;

// Linux shows an open descriptor as a link to its file. The path is needed because a write names
// only the descriptor.
fs::path PathOf(int descriptor) {
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor));
}

template <class Real>
auto Intercept(const FileCall& call, Real real, const std::function<void()>& beforeDying = {}) -> decltype(real()) {
    const std::scoped_lock turn(lock);
    const Fate fate = decideFate ? decideFate(call) : Fate::Proceed;
    if (fate == Fate::Proceed)
        return real();
    if (fate == Fate::KillProcess) {
        if (beforeDying)
            beforeDying();
        ::_exit(KilledExitCode);
    }
    // The wrapped calls report failure by -1 and errno, so the engine sees what a full disk would
    // give it.
    errno = ENOSPC;
    return -1;
}

}  // namespace

// There is one slot for the whole process, so watchers must not overlap: a second would replace
// the first, and its end would leave none.
FileCallWatcher::FileCallWatcher(std::function<Fate(const FileCall&)> decide) {
    decideFate = std::move(decide);
}

FileCallWatcher::~FileCallWatcher() {
    decideFate = nullptr;
}

// NOLINTBEGIN(bugprone-reserved-identifier): the linker prescribes these names
extern "C" {

ssize_t __real_pwrite(int, const void*, size_t, off_t);
ssize_t __real_pwritev(int, const iovec*, int, off_t);
int __real_ftruncate(int, off_t);
int __real_rename(const char*, const char*);
int __real_unlink(const char*);
int __real_mkdir(const char*, mode_t);
int __real_rmdir(const char*);

// A killed write leaves a torn file: of 4096 bytes, the first 2048 arrive.
ssize_t __wrap_pwrite(int descriptor, const void* data, size_t size, off_t offset) {
    return Intercept(
        {"write", PathOf(descriptor)}, [&] { return __real_pwrite(descriptor, data, size, offset); },
        [&] { __real_pwrite(descriptor, data, size / 2, offset); });
}

// The engine writes the files that lie side by side in one call. Dying, it gets half of the first out.
ssize_t __wrap_pwritev(int descriptor, const iovec* pieces, int count, off_t offset) {
    return Intercept(
        {"write", PathOf(descriptor)}, [&] { return __real_pwritev(descriptor, pieces, count, offset); },
        [&] { __real_pwrite(descriptor, pieces[0].iov_base, pieces[0].iov_len / 2, offset); });
}

int __wrap_ftruncate(int descriptor, off_t length) {
    return Intercept({"truncate", PathOf(descriptor)}, [&] { return __real_ftruncate(descriptor, length); });
}

// A killed process loses nothing that it wrote, so the thousands of flushes here need not reach the disk.
int __wrap_fsync(int descriptor) {
    return Intercept({"flush", PathOf(descriptor)}, [] { return 0; });
}

int __wrap_rename(const char* from, const char* to) {
    return Intercept({"rename", from, to}, [&] { return __real_rename(from, to); });
}

int __wrap_unlink(const char* path) {
    return Intercept({"unlink", path}, [&] { return __real_unlink(path); });
}

int __wrap_mkdir(const char* path, mode_t mode) {
    return Intercept({"mkdir", path}, [&] { return __real_mkdir(path, mode); });
}

int __wrap_rmdir(const char* path) {
    return Intercept({"rmdir", path}, [&] { return __real_rmdir(path); });
}
}
// NOLINTEND(bugprone-reserved-identifier)
