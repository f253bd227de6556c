#!/usr/bin/python3
"""A local FTP server for the online-service tests (pyftpdlib).

Serves one user's folder on 127.0.0.1, plain, with explicit TLS, or
throttled, and prints "PORT <n>" on its first line once it listens. It stops
when its standard input closes or after --lifetime seconds, so a test that
dies never leaves it behind. Documented in docs/online-services-protocol.md.

  kiru_ftp_server.py --root DIR --user U --password P [--tls CERT KEY]
                     [--throttle BYTES_PER_S] [--readonly NAME] [--lifetime S]
                     [--silent COMMAND]   (never answers COMMAND, e.g. STOR:
                                           a control channel gone quiet)
  kiru_ftp_server.py --make-certs DIR      (a test CA and a server certificate
                                            for 127.0.0.1, for --tls)
"""
import argparse
import os
import subprocess
import sys
import threading


def make_certs(folder):
    os.makedirs(folder, exist_ok=True)
    p = lambda name: os.path.join(folder, name)
    run = lambda *args: subprocess.run(args, check=True, capture_output=True)
    for ca in ("ca", "otherca"):
        run("openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", p(ca + ".key"),
            "-out", p(ca + ".pem"), "-days", "2", "-subj", "/CN=Kiru test " + ca)
    run("openssl", "req", "-newkey", "rsa:2048", "-nodes", "-keyout", p("server.key"),
        "-out", p("server.csr"), "-subj", "/CN=127.0.0.1")
    with open(p("san.ext"), "w") as ext:
        ext.write("subjectAltName=IP:127.0.0.1\n")
    run("openssl", "x509", "-req", "-in", p("server.csr"), "-CA", p("ca.pem"), "-CAkey", p("ca.key"),
        "-CAcreateserial", "-out", p("server.pem"), "-days", "2", "-extfile", p("san.ext"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--make-certs")
    parser.add_argument("--root")
    parser.add_argument("--user", default="teacher")
    parser.add_argument("--password", default="secret")
    parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    parser.add_argument("--throttle", type=int, default=0)
    parser.add_argument("--readonly", action="append", default=[])
    parser.add_argument("--lifetime", type=float, default=600)
    parser.add_argument("--silent", action="append", default=[])
    args = parser.parse_args()
    if args.make_certs:
        make_certs(args.make_certs)
        return

    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler, ThrottledDTPHandler
    from pyftpdlib.servers import FTPServer

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    for name in args.readonly:
        folder = os.path.join(args.root, name)
        os.makedirs(folder, exist_ok=True)
        authorizer.override_perm(args.user, folder, perm="elr", recursive=True)

    handler = TLS_FTPHandler if args.tls else FTPHandler
    if args.tls:
        handler.certfile, handler.keyfile = args.tls
    if args.silent:
        # The command is read and then nothing: no reply, no data channel.
        silent = {name.upper() for name in args.silent}
        base = handler

        class SilentHandler(base):
            def pre_process_command(self, line, cmd, arg):
                if cmd.upper() in silent:
                    return
                base.pre_process_command(self, line, cmd, arg)

        handler = SilentHandler
    handler.authorizer = authorizer
    handler.passive_ports = None
    handler.banner = "Kiru test FTP"
    if args.throttle:
        dtp = ThrottledDTPHandler
        dtp.read_limit = args.throttle
        dtp.write_limit = args.throttle
        handler.dtp_handler = dtp

    import logging
    logging.basicConfig(level=logging.CRITICAL)
    server = FTPServer(("127.0.0.1", 0), handler)
    print("PORT %d" % server.socket.getsockname()[1], flush=True)

    def watch_stdin():
        sys.stdin.read()
        server.close_all()
        os._exit(0)

    threading.Thread(target=watch_stdin, daemon=True).start()
    threading.Timer(args.lifetime, lambda: os._exit(0)).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
