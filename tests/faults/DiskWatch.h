// Stands between SQLite and the system calls with which it changes files.
#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

class DiskWatch {
public:
    /// Asked before each write and each deletion; a write that it refuses meets a full disk.
    using Gate = std::function<bool(bool growsFile)>;

    explicit DiskWatch(Gate gate)
    {
        s_gate = std::move(gate);
        sqlite3_vfs *files = sqlite3_vfs_find(nullptr);
        for (const char *name : {"pwrite", "pwrite64"})
            files->xSetSystemCall(files, name, reinterpret_cast<sqlite3_syscall_ptr>(write));
        files->xSetSystemCall(files, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(remove));
    }
    DiskWatch(const DiskWatch &) = delete;
    ~DiskWatch()
    {
        sqlite3_vfs *files = sqlite3_vfs_find(nullptr);
        files->xSetSystemCall(files, nullptr, nullptr);
    }

private:
    static ssize_t write(int file, const void *bytes, size_t count, off_t offset)
    {
        if (s_gate(offset + static_cast<off_t>(count) > lseek(file, 0, SEEK_END)))
            return pwrite(file, bytes, count, offset);
        errno = ENOSPC;
        return -1;
    }

    static int remove(const char *path)
    {
        s_gate(false);
        return unlink(path);
    }

    static inline Gate s_gate;
};
