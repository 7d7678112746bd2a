// The library's mathematical functions on the generated arguments of the
// MPFR check, for comparing two builds bit for bit (the WebAssembly build
// under node against the native one):
//
//   math_bits --write FILE [--count N] [--cases DIR]
//   math_bits --compare FILE [--count N] [--cases DIR]
//
// (--accurate first: the accurate path's results instead of the public
// functions'.)
// --write stores every result's bits; --compare computes them again and
// lists the arguments whose bits differ from the file's, exiting 1 if any
// does (NaNs compare by their bits too).
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "math_arguments.h"

namespace {

using symdiff::math_check::Argument;
using symdiff::math_check::Function;

struct Options {
  std::string write;
  std::string compare;
  std::string cases;
  std::uint64_t count = 100000;
  bool accurate = false;
};

bool ParseOptions(int argc, char** argv, Options* o) {
  int i = 1;
  if (argc > 1 && std::strcmp(argv[1], "--accurate") == 0) {
    o->accurate = true;
    ++i;
  }
  for (; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--write") {
      o->write = argv[i + 1];
    } else if (arg == "--compare") {
      o->compare = argv[i + 1];
    } else if (arg == "--cases") {
      o->cases = argv[i + 1];
    } else if (arg == "--count") {
      o->count = std::strtoull(argv[i + 1], nullptr, 10);
    } else {
      return false;
    }
  }
  return i == argc && (o->write.empty() != o->compare.empty());
}

std::uint64_t BitsOf(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, &o)) {
    std::fprintf(stderr,
                 "usage: math_bits [--accurate] --write|--compare FILE "
                 "[--count N] [--cases DIR]\n");
    return 2;
  }
  const bool writing = !o.write.empty();
  std::FILE* file = std::fopen(writing ? o.write.c_str() : o.compare.c_str(),
                               writing ? "wb" : "rb");
  if (file == nullptr) {
    std::perror(writing ? o.write.c_str() : o.compare.c_str());
    return 2;
  }
  std::uint64_t all_differing = 0;
  for (Function f : symdiff::math_check::kAllFunctions) {
    std::vector<Argument> args;
    std::string error;
    if (!symdiff::math_check::ListedArguments(f, o.cases, &args, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
    for (std::uint64_t i = 0; i < o.count; ++i) {
      args.push_back(symdiff::math_check::DrawArgument(f, 1, i));
    }
    std::uint64_t differing = 0;
    for (const Argument& a : args) {
      const std::uint64_t bits =
          BitsOf(symdiff::math_check::Evaluate(f, a, o.accurate));
      if (writing) {
        if (std::fwrite(&bits, sizeof bits, 1, file) != 1) {
          std::perror(o.write.c_str());
          return 2;
        }
        continue;
      }
      std::uint64_t other = 0;
      if (std::fread(&other, sizeof other, 1, file) != 1) {
        std::fprintf(stderr, "%s: too short\n", o.compare.c_str());
        return 2;
      }
      if (other != bits && ++differing <= 10) {
        std::printf("  %s(%a, %a): %016" PRIx64 " here, %016" PRIx64
                    " in the file\n",
                    symdiff::math_check::NameOf(f), a.x, a.y, bits, other);
      }
    }
    if (!writing) {
      std::printf("%-6s %10zu arguments, %" PRIu64 " differing\n",
                  symdiff::math_check::NameOf(f), args.size(), differing);
    }
    all_differing += differing;
  }
  if (std::fclose(file) != 0) {
    std::perror("close");
    return 2;
  }
  return all_differing == 0 ? 0 : 1;
}
