#!/usr/bin/env python3
"""Posts gzip bombs to a route (default /v1/events) of a running server and reports the server's peak RSS.

usage: gzip_bomb.py PORT PID [--megabytes M] [--parallel N] [--path /v1/events]
Each bomb is M MB of compressed zeros (about 1,000 times that inflated).
"""
import argparse
import socket
import threading
import zlib


def bomb(megabytes):
    compressor = zlib.compressobj(9, zlib.DEFLATED, 31)
    block = b"\0" * (1 << 20)
    out = []
    size = 0
    while size < megabytes * (1 << 20):
        piece = compressor.compress(block)
        out.append(piece)
        size += len(piece)
    out.append(compressor.flush())
    return b"".join(out)


def peak_rss_kb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return -1


def post(port, path, body, results):
    s = socket.create_connection(("127.0.0.1", port), timeout=120)
    head = ("POST " + path + " HTTP/1.1\r\nHost: ringfort\r\nContent-Type: application/json\r\n"
            "Content-Encoding: gzip\r\nContent-Length: %d\r\nConnection: close\r\n\r\n" % len(body)).encode()
    try:
        s.sendall(head + body)
    except OSError:
        pass
    try:
        results.append(s.recv(200).split(b"\r\n")[0].decode())
    except OSError as error:
        results.append("error: %s" % error)
    s.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("port", type=int)
    parser.add_argument("pid", type=int)
    parser.add_argument("--megabytes", type=float, default=1)
    parser.add_argument("--parallel", type=int, default=1)
    parser.add_argument("--path", default="/v1/events")
    args = parser.parse_args()
    body = bomb(args.megabytes)
    before = peak_rss_kb(args.pid)
    results = []
    threads = [threading.Thread(target=post, args=(args.port, args.path, body, results)) for _ in range(args.parallel)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    print("bomb %d bytes x %d: answers %s; server peak RSS %d KB before, %d KB after" %
          (len(body), args.parallel, sorted(set(results)), before, peak_rss_kb(args.pid)))


if __name__ == "__main__":
    main()
