#include "program.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "checked_math.h"
#include "expr_node.h"
#include "line_loop.h"
#include "parallel_loop.h"
#include "syntax_hints.h"

namespace {

// The bytes of standard input that one read asks for.
constexpr std::size_t kInputBufferSize = 64 * 1024;

// What --version prints after its first line, "<name> <version>".
constexpr char kVersionNotice[] =
    "Copyright (c) 2026 the symdiff authors\n"
    "License: MIT <https://opensource.org/licenses/MIT>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// The option lines of --help.
constexpr char kJobsUsage[] =
    "-j N, --jobs N (first): works the lines of standard input on N threads,\n"
    "0 for every core; the same output, written in batches of whole reports.\n";

// Closes standard output at the end of a run with exit status `status`. When
// the run has gone well so far, a failure to close is its write error.
int CloseOutput(const LineLoop& loop, int status) {
  if (std::fclose(stdout) != 0 && status == 0) {
    return Fail(loop, "write error", errno);
  }
  return status;
}

// The N of a -j option in `argv`, from the argument itself ("-j4") or the
// next one ("-j 4", "--jobs 4"): `taken` is the number of arguments the
// option takes, 0 for an argument that is no -j option. An argument with an
// '=' is an expression, whatever it begins with, since the text up to its
// last '=' is ignored.
const char* JobsValue(int argc, char** argv, int& taken) {
  taken = 0;
  if (argc < 2) {
    return nullptr;
  }
  const char* option = argv[1];
  if (std::strcmp(option, "-j") == 0 || std::strcmp(option, "--jobs") == 0) {
    taken = 2;
    return argc > 2 ? argv[2] : nullptr;
  }
  if (std::strncmp(option, "-j", 2) == 0 &&
      std::strchr(option, '=') == nullptr) {
    taken = 1;
    return option + 2;
  }
  return nullptr;
}

// Reads the N of -j N: decimal digits only, for a number up to kMaxJobs.
bool ReadJobs(const char* text, unsigned& jobs) {
  jobs = 0;
  if (text == nullptr) {
    return false;
  }
  for (const char* digit = text; *digit != '\0'; ++digit) {
    if (*digit < '0' || *digit > '9') {
      return false;
    }
    jobs = jobs * 10 + static_cast<unsigned>(*digit - '0');
    if (jobs > kMaxJobs) {
      return false;
    }
  }
  return *text != '\0';
}

}  // namespace

void MathFaultHandler(const char* /*description*/) {
  throw XMathException(kMsgMath);
}

int RunLineLoop(int argc, char** argv, LineReport handle,
                const char* program_name) {
  // The handler does nothing but throw "Math exception".
  expr_internal::SetThrowingMathFaultHook(MathFaultHandler);
  const LineLoop loop = {handle, stdout, program_name};
  int taken = 0;
  const char* value = JobsValue(argc, argv, taken);
  unsigned jobs = 0;
  if (taken != 0) {
    if (!ReadJobs(value, jobs)) {
      std::fprintf(stderr, "%s: %s needs a number of jobs from 0 to %u\n",
                   program_name, taken == 1 ? "-j" : argv[1], kMaxJobs);
      return 1;
    }
    argc -= taken;
    argv += taken;
  }
  try {
    if (argc > 1) {
      return HandleArgument(loop, argv[1]);
    }
    if (taken != 0) {
      return HandleInputInParallel(loop, fileno(stdin), fileno(loop.out),
                                   jobs != 0 ? jobs : AvailableCores());
    }
    // Lines come from the stream's buffer; a larger one takes fewer reads,
    // and a read gives what has come, as before.
    static char input_buffer[kInputBufferSize];
    std::setvbuf(stdin, input_buffer, _IOFBF, sizeof(input_buffer));
    return HandleInput(loop, stdin);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s: out of memory\n", program_name);
    return 1;
  }
}

std::string UsageOf(const ProgramInfo& info) {
  std::string usage = info.usage;
  usage +=
      "Syntax: x, numbers, e, pi, + - * / ^ (all grouping to the left),\n"
      "parentheses, and ";
  usage += kFunctionList.data();
  usage += ", such as\n";
  usage += info.example;
  usage += ". Blanks and the text up to the last '=' are ignored.\n";
  usage += kJobsUsage;
  return usage;
}

int RunProgram(int argc, char** argv, LineReport handle,
               const ProgramInfo& info) {
  const LineLoop loop = {handle, stdout, info.name};
  const char* option = argc > 1 ? argv[1] : "";
  int status = 0;
  if (std::strcmp(option, "--help") == 0) {
    status = Emit(loop, UsageOf(info)) ? 0 : 1;
  } else if (std::strcmp(option, "--version") == 0) {
    const int written = std::fprintf(stdout, "%s %s\n%s", info.name,
                                     info.version, kVersionNotice);
    status = Flush(loop, written >= 0) ? 0 : 1;
  } else {
    status = RunLineLoop(argc, argv, handle, info.name);
  }
  return CloseOutput(loop, status);
}
