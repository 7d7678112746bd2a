#include "loop.h"

#include <cerrno>
#include <cstring>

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
  return Flush(
      loop, std::fwrite(text.data(), 1, text.size(), loop.out) == text.size());
}
