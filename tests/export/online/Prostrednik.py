#!/usr/bin/env python3
"""A TCP go-between for the on-line upload's tests: forwards each connection to a server on
127.0.0.1 and cuts it where a test wants the link to fail.

  Prostrednik.py PORT commit|ftp [jedno]

commit: a MySQL client's COMMIT reaches the server, which carries it out; its reply is
        swallowed and the connection closed, so the client cannot know the outcome.
ftp:    the control connection is closed after the server's first "226" (a finished transfer).
jedno:  after that first connection no other is taken, as of a server gone.

Prints the port it listens on, then serves until it is stopped.
"""

import select
import socket
import sys
import threading


def cele_pakety(data):
    """Whether data holds whole MySQL packets only (3 bytes of length, 1 of sequence)."""
    while len(data) >= 4:
        delka = 4 + int.from_bytes(data[:3], "little")
        if len(data) < delka:
            return False
        data = data[delka:]
    return not data


def je_commit(paket):
    return paket[3] == 0 and paket[4:5] == b"\x03" and paket[5:].strip().upper() == b"COMMIT"


def spoj(klient, cil, rezim):
    server = socket.create_connection(("127.0.0.1", cil))
    od_klienta = b""
    commit = False
    odpoved = b""
    try:
        while True:
            citelne, _, _ = select.select([klient, server], [], [])
            if klient in citelne:
                data = klient.recv(65536)
                if not data:
                    return
                if rezim == "commit":
                    od_klienta += data
                    while len(od_klienta) >= 4:
                        delka = 4 + int.from_bytes(od_klienta[:3], "little")
                        if len(od_klienta) < delka:
                            break
                        commit = commit or je_commit(od_klienta[:delka])
                        od_klienta = od_klienta[delka:]
                server.sendall(data)
            if server in citelne:
                data = server.recv(65536)
                if not data:
                    return
                if commit:
                    # The server has answered the COMMIT: it is done, and the client never hears.
                    odpoved += data
                    if cele_pakety(odpoved):
                        return
                    continue
                klient.sendall(data)
                if rezim == "ftp" and any(r.startswith(b"226") for r in data.split(b"\r\n")):
                    return
    finally:
        klient.close()
        server.close()


def main():
    cil, rezim = int(sys.argv[1]), sys.argv[2]
    jedno = sys.argv[3:] == ["jedno"]
    naslouchani = socket.socket()
    naslouchani.bind(("127.0.0.1", 0))
    naslouchani.listen()
    print(naslouchani.getsockname()[1], flush=True)
    while True:
        klient, _ = naslouchani.accept()
        if jedno:
            naslouchani.close()
            spoj(klient, cil, rezim)
            # Nothing answers any more; stay until stopped.
            threading.Event().wait()
        threading.Thread(target=spoj, args=(klient, cil, rezim), daemon=True).start()


if __name__ == "__main__":
    main()
