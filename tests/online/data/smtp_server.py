"""A loopback SMTP server for the e-mail tests.

Prints its port on the first line of stdout once it listens, writes what it saw into the
given folder (log.txt: one line per event; zprava.eml: the message as received) and ends
by itself after a while, so a test that goes wrong cannot leave it behind.
"""
import argparse
import asyncio
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--out", required=True)
    p.add_argument("--user")
    p.add_argument("--password")
    p.add_argument("--refuse-rcpt", action="store_true")
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--implicit-tls", action="store_true",
                   help="TLS from the first byte (as on port 465) instead of offering STARTTLS")
    p.add_argument("--lifetime", type=float, default=30.0)
    a = p.parse_args()

    log_path = os.path.join(a.out, "log.txt")

    def log(line):
        with open(log_path, "a", encoding="utf-8") as f:
            f.write(line + "\n")

    def tls(server, session):
#After STARTTLS the session says so; with implicit TLS only the transport does.
        return session.ssl is not None or server.transport.get_extra_info("ssl_object") is not None

    class Handler:
        async def handle_MAIL(self, server, session, envelope, address, mail_options):
            log("MAIL %s tls=%d options=%s" % (address, tls(server, session), " ".join(mail_options)))
            envelope.mail_from = address
            envelope.mail_options.extend(mail_options)
            return "250 OK"

        async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
            log("RCPT %s" % address)
            if a.refuse_rcpt:
                return "550 5.1.1 Mailbox unavailable here"
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            with open(os.path.join(a.out, "zprava.eml"), "wb") as f:
                f.write(envelope.original_content)
            log("DATA tls=%d" % tls(server, session))
            return "250 Message accepted"

    def authenticator(server, session, envelope, mechanism, auth_data):
        login = auth_data.login.decode("utf-8", "replace")
        password = auth_data.password.decode("utf-8", "replace")
        ok = a.user is not None and login == a.user and password == a.password
        log("AUTH %s tls=%d ok=%d" % (mechanism, tls(server, session), ok))
        return AuthResult(success=ok, handled=False)

    context = None
    if a.cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(a.cert, a.key)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)

    def factory():
        return SMTP(Handler(), hostname="test.local", tls_context=None if a.implicit_tls else context,
                    require_starttls=False, authenticator=authenticator, auth_require_tls=False,
                    auth_required=False)

    server = loop.run_until_complete(
        loop.create_server(factory, "127.0.0.1", 0, ssl=context if a.implicit_tls else None))
    print(server.sockets[0].getsockname()[1], flush=True)
    loop.call_later(a.lifetime, loop.stop)
    loop.run_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
