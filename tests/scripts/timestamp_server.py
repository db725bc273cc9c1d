#!/usr/bin/env python3
"""An RFC 3161 time-stamp authority on the loopback address, for the release check.

Usage: timestamp_server.py CONFIG PORT_FILE [SECONDS]

Answers each POST of an application/timestamp-query with the reply of
`openssl ts -reply -config CONFIG` (its tsa_config1 section names the signer's
certificate and key). Listens on 127.0.0.1 on a port the system picks and writes
that port to PORT_FILE once it listens. Stops by itself after SECONDS (120 unless
given), so that a check that fails half-way leaves no server behind.
"""

import http.server
import os
import subprocess
import sys
import tempfile
import threading


class TimeStampHandler(http.server.BaseHTTPRequestHandler):
    config = ""

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        query = self.rfile.read(length)
        with tempfile.TemporaryDirectory() as scratch:
            query_file = os.path.join(scratch, "query.tsq")
            reply_file = os.path.join(scratch, "reply.tsr")
            with open(query_file, "wb") as f:
                f.write(query)
            made = subprocess.run(
                ["openssl", "ts", "-reply", "-config", self.config,
                 "-queryfile", query_file, "-out", reply_file],
                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=30)
            if made.returncode != 0:
                sys.stderr.write(made.stderr.decode(errors="replace"))
                self.send_error(500, "openssl ts -reply failed")
                return
            with open(reply_file, "rb") as f:
                reply = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

    def log_message(self, format, *args):
        sys.stderr.write("timestamp_server: " + (format % args) + "\n")


def main():
    if len(sys.argv) not in (3, 4):
        sys.stderr.write(__doc__)
        return 2
    TimeStampHandler.config = sys.argv[1]
    seconds = float(sys.argv[3]) if len(sys.argv) == 4 else 120.0
    server = http.server.HTTPServer(("127.0.0.1", 0), TimeStampHandler)
    # Written whole and then renamed, so that a reader never sees half a number.
    partial = sys.argv[2] + ".partial"
    with open(partial, "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(partial, sys.argv[2])
    timer = threading.Timer(seconds, server.shutdown)
    timer.daemon = True
    timer.start()
    server.serve_forever()
    server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
