#!/usr/bin/env python3
"""Watches a directory (Linux inotify) and prints, one a line, what happens
to the names in it: "moved_to NAME", "deleted NAME", "written NAME",
"created NAME", until it is ended with SIGTERM. Prints "ready" first.

    dirwatch.py DIR > events
"""
import ctypes
import os
import signal
import struct
import sys

IN_MODIFY, IN_CLOSE_WRITE, IN_MOVED_FROM, IN_MOVED_TO = 0x002, 0x008, 0x040, 0x080
IN_CREATE, IN_DELETE = 0x100, 0x200
NAMES = [(IN_MOVED_TO, "moved_to"), (IN_MOVED_FROM, "moved_from"), (IN_DELETE, "deleted"),
         (IN_CREATE, "created"), (IN_MODIFY, "written"), (IN_CLOSE_WRITE, "closed")]


def main():
    libc = ctypes.CDLL(None, use_errno=True)
    fd = libc.inotify_init()
    if fd < 0:
        sys.exit("dirwatch: no inotify")
    mask = IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_CREATE | IN_DELETE
    if libc.inotify_add_watch(fd, sys.argv[1].encode(), mask) < 0:
        sys.exit("dirwatch: cannot watch " + sys.argv[1])
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    print("ready", flush=True)
    while True:
        data = os.read(fd, 65536)
        pos = 0
        while pos < len(data):
            _, m, _, n = struct.unpack_from("iIII", data, pos)
            name = data[pos + 16:pos + 16 + n].rstrip(b"\0").decode(errors="replace")
            pos += 16 + n
            for bit, word in NAMES:
                if m & bit:
                    print(word, name, flush=True)


main()
