#include "loop.h"

#include <unistd.h>
#if defined(__GLIBC__)
#include <stdio_ext.h>
#endif

#include <cerrno>
#include <cstring>

namespace {

// Writes the `size` bytes at `data` to descriptor `fd`, each part that a
// write leaves again; false, with errno set, when a write fails.
[[maybe_unused]] bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    if (written == 0) {  // no progress, and no reason given
      errno = EIO;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

int Fail(const LineLoop& loop, const char* what, int error) {
  std::fprintf(stderr, "%s: %s: %s\n", loop.program_name, what,
               std::strerror(error));
  return 1;
}

bool Flush(const LineLoop& loop, bool written) {
  if (written && std::fflush(loop.out) == 0) {
    return true;
  }
  Fail(loop, "write error", errno);
  return false;
}

bool Emit(const LineLoop& loop, std::string_view text) {
#if defined(__GLIBC__)
  // With nothing waiting in the stream's buffer, the text goes to its
  // descriptor at once: the same one write as the flush makes, without the
  // copy into the buffer.
  if (const int fd = fileno(loop.out); fd >= 0 && __fpending(loop.out) == 0) {
    if (WriteAll(fd, text.data(), text.size())) {
      return true;
    }
    Fail(loop, "write error", errno);
    return false;
  }
#endif
  return Flush(
      loop, std::fwrite(text.data(), 1, text.size(), loop.out) == text.size());
}
