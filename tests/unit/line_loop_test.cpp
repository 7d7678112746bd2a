// The programs' shared loop: where the expression starts on a line, the
// report written for it, and how the two input forms answer a failure to
// read or to write.
#include "line_loop.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "parallel_loop.h"
#include "program.h"
#include "test_util.h"

using expr_internal::ReportDerivative;
using expr_internal::ReportValue;
using expr_internal::SkipToRightHandSide;

namespace {

TEST(SkipToRightHandSide, Cases) {
  const struct {
    const char* line;
    std::size_t offset;  // where the expression starts
  } cases[] = {
      {"x^2", 0},    {"y = x^2", 4}, {"y=x^2", 2},    {"a = b = 2*x", 8},
      {"y =", 3},    {"=", 1},       {"", 0},         {"   x", 3},
      {"y =   ", 6}, {"y =\tx", 3},  {"y = \t x", 4}, {"f(x) = (x = 1)", 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(SkipToRightHandSide(c.line), c.line + c.offset);
  }
}

// The line rules that both loops and the Python module share: a '\r' just
// before the "\n" is the line end's, and a line too long is that before it
// is a 'q' line.
TEST(LineRules, LengthAndKind) {
  using expr_internal::LineKind;
  const std::string l255(255, '2');
  const struct {
    std::string text;  // the characters up to the "\n"
    bool broken;       // whether a "\n" ended the line
    std::size_t length;
    LineKind kind;
  } cases[] = {
      {"", true, 0, LineKind::kExpression},
      {"", false, 0, LineKind::kExpression},
      {"x\r", true, 1, LineKind::kExpression},
      {"x\r", false, 2, LineKind::kExpression},
      {"\r\r", true, 1, LineKind::kExpression},
      {"q", true, 1, LineKind::kQuit},
      {"quit\r", false, 5, LineKind::kQuit},
      {" q", true, 2, LineKind::kExpression},
      {l255, true, 255, LineKind::kExpression},
      {l255 + "\r", true, 255, LineKind::kExpression},
      {l255 + "\r", false, 256, LineKind::kTooLong},
      {l255 + "2", true, 256, LineKind::kTooLong},
      {"q" + l255, true, 256, LineKind::kTooLong},
      {l255 + "2\r", true, 257, LineKind::kTooLong},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text.size() << " characters, "
                                    << (c.broken ? "broken" : "at the end"));
    const std::size_t length =
        expr_internal::LineLength(c.text.c_str(), c.text.size(), c.broken);
    EXPECT_EQ(length, c.length);
    EXPECT_EQ(expr_internal::ClassifyLine(c.text.c_str(), length), c.kind);
  }
}

struct ReportCase {
  const char* line;
  const char* report;
};

TEST(ReportValue, Lines) {
  const ReportCase cases[] = {
      {"x", "=0.000000\n"},
      {"2", "=2.000000\n"},
      {"", "=0.000000\n"},
      {"y = 2*x+1", "=1.000000\n"},
      {"a = b = cos(x)", "=1.000000\n"},
      {"pi", "=3.141593\n"},
      {"3.99999999999", "=4.000000\n"},
      {"-0.00000000001", "=-0.000000\n"},
      {"2^3^2", "=64.000000\n"},
      {"1e20", "=100000000000000000000.000000\n"},
      {"inf", "=infinity\n"},
      {"-inf", "=-infinity\n"},
      {"y =\t5", "=5.000000\n"},
      // Error reports end without a line break.
      {"(x", "Error Exception: illegal parenthesis"},
      {"y =\tx", "Error Exception: illegal syntax"},
      {"2x", "Error Exception: illegal syntax"},
      {"ln(x)", "Error ln(x): x must be in (0;+~)"},
      {"arcsin(x+2)", "Error arcsin(x): x must be in [-1;1]"},
      {"1/0", "Error incorrect powering"},
      {"exp(1000)", "Error Math exception"},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.line);
    std::string report;
    ReportValue(c.line, report);
    EXPECT_EQ(report, c.report);
  }
}

// Reports are appended, so a report after an error continues its line.
TEST(ReportValue, AppendsAfterError) {
  std::string report;
  ReportValue("(x", report);
  ReportValue("2", report);
  EXPECT_EQ(report, "Error Exception: illegal parenthesis=2.000000\n");
}

TEST(ReportDerivative, Lines) {
  const ReportCase cases[] = {
      {"x", "<Derivative> 1\n"},
      {"7", "<Derivative> 0\n"},
      {"y = pi", "<Derivative> 0\n"},
      {"x^3", "<Derivative> 3*x^2\n"},
      {"(x", "Error Exception: illegal parenthesis"},
      {"sin x", "Error Exception: illegal syntax"},
      {"abs(x)", "Derivative cannot be found. Exception: ABS presentes"},
      {"x+sin(abs(x))", "Derivative cannot be found. Exception: ABS presentes"},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.line);
    std::string report;
    ReportDerivative(c.line, report);
    EXPECT_EQ(report, c.report);
  }
}

// A derivative too long for the 1024-character output buffer is shown cut,
// with no error report.
TEST(ReportDerivative, LongDerivativeIsCut) {
  std::string line = "x";
  for (int i = 0; i < 40; ++i) {
    line = "sin(" + line + ")";
  }
  std::string report;
  ReportDerivative(line.c_str(), report);
  const std::string head = "<Derivative> ";
  ASSERT_GT(report.size(), head.size() + 4);
  EXPECT_EQ(report.substr(0, head.size()), head);
  EXPECT_EQ(report.substr(report.size() - 4), "...\n");
  EXPECT_LE(report.size(), head.size() + 1023 + 1);
}

// The results the front ends take without a report around them: the stage
// where a line stopped decides the report's first words, and a failed
// math-library call is a returned failure whether a hook is set or not.
TEST(LineResults, StageAndMessage) {
  using expr_internal::LineStage;
  const struct {
    const char* line;
    LineStage derivative_stage;
    LineStage value_stage;
    const char* message;  // of the failing stage
  } cases[] = {
      {"y = x^2", LineStage::kDone, LineStage::kDone, ""},
      {"(x", LineStage::kParse, LineStage::kParse,
       "Exception: illegal parenthesis"},
      {"abs(x)+1/0", LineStage::kDifferentiate, LineStage::kEvaluate, ""},
      {"exp(1000)", LineStage::kDone, LineStage::kEvaluate, "Math exception"},
      {"abs(x)", LineStage::kDifferentiate, LineStage::kDone,
       "Exception: ABS presentes"},
  };
  for (const MathFaultHook hook : {MathFaultHook{nullptr}, &MathFaultHandler}) {
    SetMathFaultHook(hook);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.line);
      std::string text = "kept?";
      const expr_internal::LineFailure derivative =
          expr_internal::DerivativeOf(c.line, text);
      EXPECT_EQ(derivative.stage, c.derivative_stage);
      EXPECT_EQ(text.empty(), derivative.Failed());
      double value = -1.0;
      const expr_internal::LineFailure evaluation =
          expr_internal::ValueOf(c.line, value);
      EXPECT_EQ(evaluation.stage, c.value_stage);
      if (*c.message != '\0') {
        const auto& failed =
            derivative.Failed() ? derivative.message : evaluation.message;
        EXPECT_EQ(failed, c.message);
      }
    }
  }
  SetMathFaultHook(nullptr);
}

// Streams whose reads and writes fail on cue, for the faults that files and
// pipes give only under conditions a test cannot set up: each read hands out
// the next piece of the input and fails with `error` after the last one (0:
// end of input); each write is taken until `writes_taken` writes have been,
// and the next one fails with `error`.
struct ScriptedStream {
  std::vector<std::string> pieces;
  int error = 0;
  std::size_t writes_taken = SIZE_MAX;
  std::size_t reads = 0;  // read calls so far
  std::size_t writes = 0;
  std::string written;
};

ScriptedStream Input(std::vector<std::string> pieces, int error = 0) {
  ScriptedStream stream;
  stream.pieces = std::move(pieces);
  stream.error = error;
  return stream;
}

ScriptedStream Output(std::size_t writes_taken, int error) {
  ScriptedStream stream;
  stream.writes_taken = writes_taken;
  stream.error = error;
  return stream;
}

ssize_t ReadPiece(void* cookie, char* buffer, std::size_t size) {
  ScriptedStream& stream = *static_cast<ScriptedStream*>(cookie);
  const std::size_t index = stream.reads++;
  if (index < stream.pieces.size()) {
    const std::string& piece = stream.pieces[index];
    const std::size_t length = std::min(piece.size(), size);
    std::memcpy(buffer, piece.data(), length);
    return static_cast<ssize_t>(length);
  }
  if (stream.error == 0) {
    return 0;
  }
  errno = stream.error;
  return -1;
}

ssize_t WritePiece(void* cookie, const char* data, std::size_t size) {
  ScriptedStream& stream = *static_cast<ScriptedStream*>(cookie);
  if (stream.writes++ == stream.writes_taken) {
    errno = stream.error;
    return -1;
  }
  stream.written.append(data, size);
  return static_cast<ssize_t>(size);
}

std::FILE* Open(ScriptedStream& stream, const char* mode) {
  return fopencookie(&stream, mode, {ReadPiece, WritePiece, nullptr, nullptr});
}

// What a run left behind: its exit status, its output, its diagnostics.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome RunInput(LineReport handle, ScriptedStream& input,
                 ScriptedStream& output) {
  std::FILE* in = Open(input, "r");
  std::FILE* out = Open(output, "w");
  testing::internal::CaptureStderr();
  const int status = HandleInput({handle, out, "test"}, in);
  const std::string err = testing::internal::GetCapturedStderr();
  std::fclose(in);
  std::fclose(out);
  return {status, output.written, err};
}

std::string Diagnostic(const char* what, int error) {
  return std::string("test: ") + what + ": " + std::strerror(error) + "\n";
}

// A read error ends the input after the reports of the lines read before it,
// with one diagnostic; a line that the error cuts short gets no report.
TEST(HandleInput, ReadErrorEndsTheRun) {
  const struct {
    std::vector<std::string> pieces;
    int error;
    const char* out;
  } cases[] = {
      {{}, EISDIR, ""},
      {{"x\n", "2\n"}, EIO, "=0.000000\n=2.000000\n"},
      {{"x\n", "(x\n"}, EIO, "=0.000000\nError Exception: illegal parenthesis"},
      {{"x\n", "2"}, EIO, "=0.000000\n"},
      {{"x\n", "2", "5\n"}, EIO, "=0.000000\n=25.000000\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    ScriptedStream input = Input(c.pieces, c.error);
    ScriptedStream output;
    const Outcome outcome = RunInput(ReportValue, input, output);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, Diagnostic("read error", c.error));
    EXPECT_EQ(input.reads, c.pieces.size() + 1);
  }
}

// The end of input is no failure, with or without a final line end.
TEST(HandleInput, EndOfInputIsSuccess) {
  ScriptedStream input = Input({"x\n", "2"});
  ScriptedStream output;
  const Outcome outcome = RunInput(ReportValue, input, output);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, "=0.000000\n=2.000000\n");
  EXPECT_EQ(outcome.err, "");
}

// The first failed write ends the run with one diagnostic: the reports
// before it are written whole, and no further line is read.
TEST(HandleInput, WriteErrorStopsReading) {
  for (const int error : {ENOSPC, EPIPE}) {
    for (std::size_t taken = 0; taken < 3; ++taken) {
      SCOPED_TRACE(taken);
      ScriptedStream input = Input(std::vector<std::string>(10, "2\n"));
      ScriptedStream output = Output(taken, error);
      const Outcome outcome = RunInput(ReportValue, input, output);
      EXPECT_EQ(outcome.status, 1);
      std::string reports;
      for (std::size_t i = 0; i < taken; ++i) {
        reports += "=2.000000\n";
      }
      EXPECT_EQ(outcome.out, reports);
      EXPECT_EQ(outcome.err, Diagnostic("write error", error));
      EXPECT_EQ(input.reads, taken + 1);
    }
  }
}

TEST(HandleArgument, WriteError) {
  ScriptedStream output = Output(0, ENOSPC);
  std::FILE* out = Open(output, "w");
  testing::internal::CaptureStderr();
  EXPECT_EQ(HandleArgument({ReportValue, out, "test"}, "2"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            Diagnostic("write error", ENOSPC));
  std::fclose(out);
  EXPECT_EQ(output.written, "");
  EXPECT_EQ(output.writes, 1);
}

// What HandleInput, or HandleInputInParallel with `jobs` threads, writes for
// `input` read from a file (jobs == 0: HandleInput), or with jobs > 0 and
// `piece` > 0 from a pipe that a thread fills `piece` bytes at a time.
Outcome RunFile(LineReport handle, const std::string& input, unsigned jobs,
                std::size_t piece = 0) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);
  testing::internal::CaptureStderr();
  int status = 0;
  if (jobs == 0) {
    status = HandleInput({handle, out, "test"}, in);
  } else if (piece == 0) {
    status = HandleInputInParallel({handle, out, "test"}, fileno(in),
                                   fileno(out), jobs);
  } else {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    // The writer learns from EPIPE that the reader stopped at a 'q' line.
    const auto old_handler = std::signal(SIGPIPE, SIG_IGN);
    std::thread writer([&] {
      for (std::size_t at = 0; at < input.size(); at += piece) {
        const std::size_t size = std::min(piece, input.size() - at);
        if (write(ends[1], input.data() + at, size) !=
            static_cast<ssize_t>(size)) {
          break;  // the reader stopped at a 'q' line
        }
      }
      close(ends[1]);
    });
    status = HandleInputInParallel({handle, out, "test"}, ends[0], fileno(out),
                                   jobs);
    close(ends[0]);
    writer.join();
    std::signal(SIGPIPE, old_handler);
  }
  const std::string err = testing::internal::GetCapturedStderr();
  std::fflush(out);
  std::rewind(out);
  std::string written;
  char buffer[4096];
  for (std::size_t got = 0;
       (got = std::fread(buffer, 1, sizeof(buffer), out)) > 0;) {
    written.append(buffer, got);
  }
  std::fclose(in);
  std::fclose(out);
  return {status, written, err};
}

// Chunks of a few long lines, and chunks whose reports outgrow the room a
// slot keeps for them (a failing constant's long derivative).
void AddLongInputs(std::vector<std::pair<const char*, std::string>>& inputs) {
  std::string long_lines;
  for (int i = 0; i < 500; ++i) {
    long_lines.append("(x^2+sin(x)*").append(std::to_string(i)).append(")");
    while (long_lines.size() % 256 < 200) {
      long_lines.append("+ln(x+").append(std::to_string(i % 9));
      long_lines.append(")*cos(x)");
    }
    long_lines += '\n';
  }
  inputs.push_back({"long lines", long_lines});
  std::string long_reports;
  for (int i = 0; i < 3000; ++i) {
    long_reports += i % 100 == 0 ? "x\n" : "(10+arccos(pi))/x\n";
  }
  inputs.push_back({"long reports", long_reports});
}

// The inputs where reading by descriptor in batches could part from reading
// by stream line by line: line ends split between reads, lines of and around
// 255 characters, far longer ones, NUL and CR inside lines, 'q' lines, no
// final line break, and more lines than one batch holds.
std::vector<std::pair<const char*, std::string>> TrickyInputs() {
  std::vector<std::pair<const char*, std::string>> inputs = {
      {"empty", ""},
      {"crlf", "x\r\n2\r\n\r\n(x\r\n"},
      {"cr inside and at the end", "a\r\r\n\rx\n2\r"},
      {"nul", std::string("2\0x\n\0\nx", 7)},
      {"q", "2\nq\n3\n"},
      {"q at the end without a break", "2\nquit"},
      {"no final break", "x\n2"},
  };
  const std::string l255(255, '2'), l256(256, '2');
  inputs.push_back(
      {"255, 256, 255+cr, 256+cr",
       l255 + "\n" + l256 + "\n" + l255 + "\r\n" + l256 + "\r\n" + l255});
  inputs.push_back(
      {"long q line, then a q line",
       std::string(1, 'q').append(300'000, 'x').append("\n2\nq\n2\n")});
  // "\r" the last byte of the first 64 KiB read, "\n" the first of the next.
  std::string split;
  while (split.size() < 65536 - 8) {
    split += "x+1\n";
  }
  split.resize(65536 - 1 - 3);
  split += "2+x\r\nx\n";
  inputs.push_back({"crlf split between reads", split});
  std::string many;
  for (int i = 0; i < 40'000; ++i) {
    many += i % 7 == 0 ? "ln(x)\n" : i % 5 == 0 ? "(x\r\n" : "2*x^3+1\n";
  }
  inputs.push_back({"more than a batch", many});
  inputs.push_back({"more than a batch, then q", many + "q\n" + many});
  AddLongInputs(inputs);
  return inputs;
}

TEST(HandleInputInParallel, SameBytesAsHandleInput) {
  for (const LineReport handle : {ReportValue, ReportDerivative}) {
    for (const auto& [name, input] : TrickyInputs()) {
      SCOPED_TRACE(name);
      const Outcome plain = RunFile(handle, input, 0);
      const struct {
        unsigned jobs;
        std::size_t piece;
      } runs[] = {{1, 0}, {4, 0}, {3, 1}, {4, 4093}, {2, 100'000}};
      for (const auto& run : runs) {
        SCOPED_TRACE(testing::Message() << run.jobs << " jobs, " << run.piece);
        const Outcome parallel = RunFile(handle, input, run.jobs, run.piece);
        EXPECT_EQ(parallel.status, plain.status);
        EXPECT_EQ(parallel.err, plain.err);
        EXPECT_TRUE(parallel.out == plain.out) << "outputs differ";
      }
    }
  }
}

// A read that fails after a part of the input: the lines before it are
// reported, the line it cuts short is not, then the diagnostic. A socket
// whose reads time out fails once the lines sent have been read.
TEST(HandleInputInParallel, ReadErrorAfterSomeInput) {
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  const timeval timeout = {0, 50'000};
  ASSERT_EQ(
      setsockopt(ends[0], SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout)),
      0);
  const std::string text = "x\n2\n5";
  ASSERT_EQ(write(ends[1], text.data(), text.size()),
            static_cast<ssize_t>(text.size()));
  std::FILE* out = std::tmpfile();
  testing::internal::CaptureStderr();
  const int status = HandleInputInParallel({ReportValue, out, "test"}, ends[0],
                                           fileno(out), 2);
  const std::string err = testing::internal::GetCapturedStderr();
  close(ends[0]);
  close(ends[1]);
  std::rewind(out);
  char buffer[64] = "";
  const std::size_t got = std::fread(buffer, 1, sizeof(buffer) - 1, out);
  std::fclose(out);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(std::string(buffer, got), "=0.000000\n=2.000000\n");
  EXPECT_EQ(err, Diagnostic("read error", EAGAIN));
}

}  // namespace
