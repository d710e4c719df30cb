/*
 * Checks a path's kind before opening it, then appends its content piece by piece until the stream
 * ends or the size passes the limit.
 */
#include "platform/core/BoundedRead.h"

#include <fstream>

namespace engine {

bool readBoundedFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& bytes,
                     std::string& error) {
    std::error_code status;
    if (!std::filesystem::exists(file, status)) {
        error = "no such file";
        return false;
    }
    if (!std::filesystem::is_regular_file(file, status)) {
        error = "not a regular file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return false;
    }
    bytes.clear();
    char piece[16 * 1024];
    while (bytes.size() <= maxBytes && in) {
        in.read(piece, sizeof piece);
        // The last read falls short and fails the stream, yet gcount still counts its bytes: a
        // 20000-byte file comes as 16384, then 3616.
        bytes.append(piece, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        error = "cannot be read";
        return false;
    }
    return true;
}

} // namespace engine
