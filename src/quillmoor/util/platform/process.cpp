/*
 * Finds the running executable through its link in /proc, cuts the name and directory from that
 * path, and opens pipes.
 */
#include "quillmoor/util/platform/process.hpp"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "quillmoor/util/platform/exception.hpp"

namespace quillmoor {

std::string getExec() {
    std::string path(4095, '\0');
    // `readlink` returns the length, or -1 on failure, which becomes an empty path.
    path.resize(std::max<ssize_t>(::readlink("/proc/self/exe", path.data(), path.size()), 0));
    return path;
}

std::string getExecName() { return std::filesystem::path(getExec()).filename(); }

std::string getExecPath() {
    const std::string path = getExec();
    // An empty path has no slash and gives "/".
    return path.substr(0, path.rfind('/')) + '/';
}

void createPipe(int& readHandle, int& writeHandle) {
    readHandle = writeHandle = -1;
    int ends[2];
    if (::pipe(ends) != 0) throw Exception("Couldn't create pipe");
    readHandle = ends[0];
    writeHandle = ends[1];
}

}  // namespace quillmoor
