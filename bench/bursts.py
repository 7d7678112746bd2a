"""Round trip of bursts of lines through a program that reads standard input.

    /usr/bin/python3 bench/bursts.py PROGRAM [ARGS...]

Writes a burst of n lines at once (the manual page's lines,
(x+K)*sin(x)^3*ln(x^2+K), each report one line), reads until the n reports
have come back, and prints, for each n, the median of 60 bursts in
microseconds. With -j, each burst is one batch;
run a build whose threads start at any batch and one whose never do to find
the batch size from which the threads pay (bench/jobs.sh, docs/performance.md).
"""

import os
import statistics
import subprocess
import sys
import time

lines = [b"(x+%d)*sin(x)^3*ln(x^2+%d)" % (k, k) for k in range(1, 3001)]
program = subprocess.Popen(sys.argv[1:], stdin=subprocess.PIPE,
                           stdout=subprocess.PIPE, bufsize=0)
to_program = program.stdin.fileno()
from_program = program.stdout.fileno()
results = []
for n in [1, 4, 16, 32, 48, 64, 128, 256, 1024]:
    times = []
    for burst in range(60):
        first = (burst * n) % (len(lines) - n)
        text = b"\n".join(lines[first:first + n]) + b"\n"
        start = time.perf_counter()
        os.write(to_program, text)
        reports = 0
        while reports < n:
            reports += os.read(from_program, 1 << 20).count(b"\n")
        times.append(time.perf_counter() - start)
    results.append("%d:%.0f" % (n, statistics.median(times) * 1e6))
program.stdin.close()
program.wait()
print(" ".join(results))
