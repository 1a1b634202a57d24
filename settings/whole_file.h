// Reading and writing a small file in one piece, for the settings file and the exit-time file.
#pragma once

#include <QString>
#include <cstddef>
#include <string>

#include "engine/result.h"

namespace qw {

// The whole file into `contents`; a failure when it cannot be opened or read, is not a regular
// file, or holds more than `limit` bytes. It is opened without blocking, so that a FIFO or a device
// in its place cannot hold the caller up, and is checked after opening, so that what is checked is
// what is read.
Result ReadSmallRegularFile(const QString& path, std::size_t limit, std::string& contents);

// What a save does when the folder cannot take the temporary file beside the target.
enum class WhenNoTemporaryFile {
    Fail,
    // The target is written in place, where it is writable.
    WriteInPlace,
};

// Replaces the file with `bytes`. The old contents stay in place until the new ones are complete
// on disk; a failed write leaves no temporary file behind. A name that stands for something other
// than a regular file (a FIFO, a device, a folder, a link to one) is left as it is: replacing it
// would put a file in place of the node. A failure when the file was not written.
Result WriteWholeFile(const QString& path, const std::string& bytes, WhenNoTemporaryFile fallback);

}  // namespace qw
