"""Runs the deliberate race of tsan_probe.cpp on two threads (CI's
ThreadSanitizer step expects a report of it). Not a pytest module."""

import threading

import _tsan_probe

threads = [threading.Thread(target=_tsan_probe.bump, args=(2, 100000))
           for _ in range(2)]
for thread in threads:
    thread.start()
for thread in threads:
    thread.join()
