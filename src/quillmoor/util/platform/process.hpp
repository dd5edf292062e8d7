// The running executable's path, and pipes to child processes.
#pragma once

#include <string>

namespace quillmoor {

/// The full path of the running executable, cut to 4095 bytes. Empty when the system reports none.
std::string getExec();
/// The file name in `getExec()`.
std::string getExecName();
/// The directory of `getExec()`, ending in "/".
std::string getExecPath();

/// Opens a pipe whose two descriptors a child process inherits; the caller closes them.
/// Raises "Couldn't create pipe" and leaves both at -1.
void createPipe(int& readHandle, int& writeHandle);

}  // namespace quillmoor
