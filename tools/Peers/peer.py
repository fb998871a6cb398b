"""A TLS server on loopback for the tests. Usage: peer.py https FOLDER, or peer.py ftp FOLDER USER PASSWORD

It prints its port and runs until its input is closed. Files in FOLDER steer it and record what it saw.
"""
import email.parser
import email.policy
import http.server
import logging
import os
import pathlib
import ssl
import subprocess
import sys
import threading

kind, folder = sys.argv[1], pathlib.Path(sys.argv[2])
certificate, key = str(folder / "certificate.pem"), str(folder / "key.pem")


def record(line):
    with open(folder / "requests", "a") as requests:
        print(line, file=requests)


def setting(name, default=""):
    return (folder / name).read_text() if (folder / name).exists() else default


class Site(http.server.BaseHTTPRequestHandler):
    def parse_request(self):
        # An HTTP/1.1 server tells a client that waits for it to go on with a large form.
        self.protocol_version = "HTTP/1.1" if setting("continue") else "HTTP/1.0"
        return super().parse_request()

    def do_GET(self):
        record(f"{self.command} {self.path}")
        status, body = int(setting("status", "200")), setting("body").encode()
        if status == 0:
            threading.Event().wait()
        if status < 0:
            self.close_connection = True
            return
        try:
            self.send_response(status)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        except OSError:
            pass  # a client that has read enough may go before the end

    def do_POST(self):
        if setting("status") == "-2":
            record(f"refused {self.command} {self.path}")
            self.close_connection = True
            return
        head = f"Content-Type: {self.headers['Content-Type']}\r\n\r\n".encode()
        body = self.rfile.read(int(self.headers["Content-Length"]))
        for part in email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(head + body).iter_parts():
            name = part.get_param("name", header="content-disposition")
            (folder / f"part-{name}").write_bytes(part.get_payload(decode=True))
            record(f"part {name} {part.get_filename() or '-'}")
        self.do_GET()

    def log_message(self, *_):
        pass


def https_server():
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Site)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    return server


def ftp_server():
    from OpenSSL import SSL
    from pyftpdlib import authorizers, handlers, servers

    class DataChannel(handlers.TLS_DTPHandler):
        def readable(self):
            # libcurl shakes hands before it names the transfer, which pyftpdlib would not listen to.
            return self._ssl_accepting or super().readable()

        def send(self, data):
            if self.file_obj and pathlib.Path(self.file_obj.name).name == setting("cut") and self.tot_bytes_sent:
                self.cmd_channel.close()
                return 0
            return super().send(data)

    class Session(handlers.TLS_FTPHandler):
        certfile, keyfile = certificate, key
        tls_control_required = tls_data_required = True
        dtp_handler = DataChannel
        auth_failed_timeout = 0
        authorizer = authorizers.DummyAuthorizer()
        newer_tls_only = None

        def __init__(self, *arguments, **options):
            super().__init__(*arguments, **options)
            if setting("tls") == "1.3":
                if Session.newer_tls_only is None:
                    Session.newer_tls_only = SSL.Context(SSL.TLS_SERVER_METHOD)
                    Session.newer_tls_only.use_certificate_chain_file(certificate)
                    Session.newer_tls_only.use_privatekey_file(key)
                    Session.newer_tls_only.set_min_proto_version(SSL.TLS1_3_VERSION)
                self.ssl_context = Session.newer_tls_only

        def on_file_received(self, file):
            if setting("shortened") and pathlib.Path(file).name.startswith(setting("shortened")):
                os.truncate(file, os.path.getsize(file) // 2)

        def pre_process_command(self, line, command, argument):
            record(line)
            if is_dropped_at(command):
                if farewell():
                    self.respond(f"{farewell()} Closing the connection.")
                    self.close_when_done()
                else:
                    self.close()
            elif command == "RNTO" and setting("renames") and os.path.lexists(
                    self.fs.ftp2fs(self.fs.ftpnorm(argument))):
                self.respond(f"{setting('renames')} That name is taken.")
            elif command == "AUTH" and setting("tls") == "none":
                self.respond("500 Command AUTH not understood.")
            elif command in setting("unknown").split():
                self.respond(f"502 Command {command} not understood.")
            elif command != setting("ignored"):
                super().pre_process_command(line, command, argument)

    dropping = {"setting": "", "seen": 0}

    def is_dropped_at(command):
        """The setting "drop" reads "<serial> <command> <n> [<reply>]": the n-th such command from then on is not
        carried out, and the connection is closed after the reply if one is given, or else at once."""
        if setting("drop") != dropping["setting"]:
            dropping.update(setting=setting("drop"), seen=0)
        if not dropping["setting"]:
            return False
        _, dropped, count = dropping["setting"].split()[:3]
        dropping["seen"] += command == dropped
        return command == dropped and dropping["seen"] == int(count)

    def farewell():
        return (dropping["setting"].split()[3:] or [""])[0]

    (folder / "home").mkdir()
    Session.authorizer.add_user(sys.argv[3], sys.argv[4], str(folder / "home"), perm="elradfmw")
    logging.basicConfig(level=logging.ERROR)
    return servers.FTPServer(("127.0.0.1", 0), Session)


subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                "-subj", "/CN=peer", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate],
               check=True, capture_output=True)
(folder / "requests").touch()
server = {"https": https_server, "ftp": ftp_server}[kind]()
threading.Thread(target=server.serve_forever, daemon=True).start()
print(server.socket.getsockname()[1], flush=True)
sys.stdin.read()
