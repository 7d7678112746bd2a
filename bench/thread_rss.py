"""RSS of the process with 64 threads that have each worked out derivatives
and then sit idle, and after they have ended.

    PYTHONPATH=build/python python3 bench/thread_rss.py CORPUS_FILE
"""

import sys
import threading

import symdiff

THREADS = 64


def rss_mib():
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith("VmRSS"):
                return int(line.split()[1]) // 1024
    return -1


def main():
    with open(sys.argv[1]) as corpus:
        lines = [line.strip() for line in corpus][: 40 * THREADS + 400]
    started = threading.Barrier(THREADS + 1)
    finish = threading.Event()

    def work(k):
        for line in lines[k * 40 : (k + 1) * 40] * 5 + lines[:400]:
            try:
                symdiff.derivative(line)
            except symdiff.MathError:
                pass
        started.wait()
        finish.wait()

    print("before", rss_mib())
    threads = [threading.Thread(target=work, args=(k,)) for k in range(THREADS)]
    for thread in threads:
        thread.start()
    started.wait()
    print(THREADS, "idle threads", rss_mib())
    finish.set()
    for thread in threads:
        thread.join()
    print("after they end", rss_mib())


if __name__ == "__main__":
    main()
