#!/usr/bin/env python3
"""Holds slow-loris and idle connections against a running server while a probe client times
requests from another address. Attackers reopen what the server drops, as the attack run did.

usage: hold_and_probe.py PORT [--loris N] [--idle N] [--sources K] [--seconds S]
Attack connections come from 127.0.0.1 .. 127.0.0.K; the probe from 127.0.0.250, one new
connection per request (what the game's probe does), ten a second.
"""
import argparse
import selectors
import socket
import threading
import time

LORIS_START = b"POST /v1/events HTTP/1.1\r\nHost: ringfort\r\n"
LORIS_LINE = b"X-Still-Coming: 1\r\n"


def open_from(port, source):
    s = socket.socket()
    s.setblocking(True)
    s.bind((source, 0))
    s.settimeout(2)
    s.connect(("127.0.0.1", port))
    s.setblocking(False)
    return s


class Attack:
    def __init__(self, port, loris, idle, sources):
        self.port, self.sources = port, sources
        self.sel = selectors.DefaultSelector()
        self.kinds = {}
        self.opened = 0
        self.dropped = 0
        self.stop = False
        for i in range(loris):
            self.open("loris", i)
        for i in range(idle):
            self.open("idle", loris + i)

    def open(self, kind, n):
        try:
            s = open_from(self.port, "127.0.0.%d" % (1 + n % self.sources))
        except OSError:
            return
        self.opened += 1
        if kind == "loris":
            try:
                s.send(LORIS_START)
            except OSError:
                pass
        self.kinds[s] = (kind, n)
        self.sel.register(s, selectors.EVENT_READ)

    def run(self):
        last_line = time.time()
        while not self.stop:
            for key, _ in self.sel.select(timeout=0.1):
                s = key.fileobj
                try:
                    data = s.recv(4096)
                except OSError:
                    data = b""
                if not data:
                    self.reopen(s)
            if time.time() - last_line >= 2:
                last_line = time.time()
                for s, (kind, _) in list(self.kinds.items()):
                    if kind == "loris":
                        try:
                            s.send(LORIS_LINE)
                        except OSError:
                            self.reopen(s)

    def reopen(self, s):
        kind, n = self.kinds.pop(s)
        self.sel.unregister(s)
        s.close()
        self.dropped += 1
        self.open(kind, n)

    def held(self):
        return len(self.kinds)


def probe_once(port):
    start = time.perf_counter()
    try:
        s = socket.socket()
        s.bind(("127.0.0.250", 0))
        s.settimeout(5)
        s.connect(("127.0.0.1", port))
        s.sendall(b"GET /generate_204 HTTP/1.1\r\nHost: ringfort\r\nConnection: close\r\n\r\n")
        answer = s.recv(64)
        s.close()
        ok = answer.startswith(b"HTTP/1.1 204")
    except OSError:
        ok = False
    return ok, (time.perf_counter() - start) * 1000


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("port", type=int)
    parser.add_argument("--loris", type=int, default=0)
    parser.add_argument("--idle", type=int, default=0)
    parser.add_argument("--sources", type=int, default=1)
    parser.add_argument("--seconds", type=float, default=30)
    args = parser.parse_args()
    attack = Attack(args.port, args.loris, args.idle, args.sources)
    thread = threading.Thread(target=attack.run)
    thread.start()
    time.sleep(1)
    times, failures = [], 0
    held = []
    end = time.time() + args.seconds
    while time.time() < end:
        ok, ms = probe_once(args.port)
        times.append(ms)
        failures += 0 if ok else 1
        held.append(attack.held())
        time.sleep(0.1)
    attack.stop = True
    thread.join()
    times.sort()
    pick = lambda q: times[min(len(times) - 1, int(q * len(times)))]
    print("attack: %d loris + %d idle from %d addresses; open connections held %d..%d (median %d); "
          "%d dropped by the server and reopened" % (args.loris, args.idle, args.sources, min(held), max(held),
                                                      sorted(held)[len(held) // 2], attack.dropped))
    print("probe: %d requests, %d failed, p50 %.2f ms, p99 %.2f ms, max %.2f ms" %
          (len(times), failures, pick(0.5), pick(0.99), times[-1]))


if __name__ == "__main__":
    main()
