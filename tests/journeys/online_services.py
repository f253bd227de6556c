"""Local stand-ins for the online services a journey needs: the desktop
keyring on the journey's own session bus, a pyftpdlib FTP server and the
web sites' stand-in over HTTPS on 127.0.0.1, and a browser that follows a
consent page back to the program. Each is ended by the journey that started
it (`stop`)."""

import json
import os
import ssl
import stat
import subprocess
import sys
import urllib.request


SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
FTP_SERVER = os.path.join(SOURCE, "tools", "testing", "ftpserver", "kiru_ftp_server.py")


def start_keyring(j):
    """gnome-keyring, unlocked, answering on the session bus."""
    keyring = subprocess.Popen(["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
                               stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    keyring.stdin.write(b"journey-keyring")
    keyring.stdin.close()

    def answers():
        # Only once our daemon holds the name: a call to the name before that
        # makes the bus start a second, locked daemon from the session's
        # service files, and the two race for it.
        if not owns_secrets_name():
            return False
        probe = subprocess.run(["secret-tool", "store", "--label=probe", "kiru-journey", "probe"],
                               input=b"probe", capture_output=True, timeout=10)
        return probe.returncode == 0
    j.wait_for(answers, "the desktop keyring on the session bus")
    return keyring


def owns_secrets_name():
    """Whether a process on the session bus holds the secrets name. Asking
    the bus itself starts nothing."""
    found = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                            "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                            "string:org.freedesktop.secrets"], capture_output=True, text=True, timeout=10)
    return found.returncode == 0 and "boolean true" in found.stdout


def keyring_holds(secret):
    """Whether any item of the keyring holds `secret`."""
    found = subprocess.run(["secret-tool", "search", "--all", "--unlock", "xdg:schema", "org.qt.keychain"],
                           capture_output=True, text=True, timeout=10)
    return secret in found.stdout


def start_ftp(j, root, user, password, throttle=0):
    """An FTP server for `user` on `root` (reading `throttle` bytes a second
    when given); answers the process and its port."""
    extra = ["--throttle", str(throttle)] if throttle else []
    server = subprocess.Popen([sys.executable, FTP_SERVER, "--root", root, "--user", user, "--password", password,
                               "--lifetime", "300"] + extra,
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    first = server.stdout.readline().strip()
    j.check(first.startswith("PORT "), f"the FTP server did not start: {first!r}")
    return server, int(first.split()[1])


def files_holding(folder, secret):
    """The files below `folder` whose bytes hold `secret` (UTF-8)."""
    wanted = secret.encode("utf-8")
    found = []
    for base, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(base, name)
            try:
                with open(path, "rb") as f:
                    if wanted in f.read():
                        found.append(path)
            except OSError:
                pass
    return found


def stop(*processes):
    for process in processes:
        if process.stdin and not process.stdin.closed:
            process.stdin.close()
        process.terminate()
        process.wait(10)


def add_ftp_account(j, app, user, password, server):
    """Options > Upload page: the FTP account typed and stored with OK."""
    j.press(app.find("menu item", "Preferences...", showing=False))
    options = app.window("Corvik2 Options")
    j.press(app.find("page tab", "Upload", within=options))
    j.type_text(app.find("text", "FTP user name", within=options), user)
    j.type_text(app.find("password text", "FTP password", within=options), password)
    j.type_text(app.find("text", "FTP address", within=options), server)
    return options


def start_web_standin(j, app_key="journey-app"):
    """The web sites' stand-in over HTTPS; answers it, its address and the
    file of its test certificate authority."""
    authority = os.path.join(j.scratch, "standin-authority.pem")
    standin = subprocess.Popen([j.program_path("kiru-webservice-standin"), "--app-key", app_key,
                                "--ca-out", authority],
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    base = standin.stdout.readline().strip()
    j.check(base.startswith("https://127.0.0.1:"), f"the web stand-in did not start: {base!r}")
    return standin, base, authority


def standin_files(base, authority):
    """What the web stand-in holds: a list of {path, size, details}."""
    context = ssl.create_default_context(cafile=authority)
    with urllib.request.urlopen(base + "/_standin/files", context=context, timeout=10) as answer:
        return json.load(answer)["files"]


def browser(j, authority):
    """An xdg-open that plays the teacher's browser: it follows the consent
    address to the program's loopback redirect, and ends within seconds so
    that nothing of it outlives the journey. Answers the folder to put first
    in PATH and the file that lists what it opened."""
    folder = os.path.join(j.scratch, "bin")
    os.makedirs(folder, exist_ok=True)
    opened = os.path.join(j.scratch, "opened.txt")
    script = os.path.join(folder, "xdg-open")
    with open(script, "w") as f:
        f.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{opened}'\n"
                f"exec curl -s -L --cacert '{authority}' --max-time 10 -H 'Connection: close' -o /dev/null \"$1\"\n")
    os.chmod(script, stat.S_IRWXU)
    return folder, opened


def start_web_sites(j, credentials, sites):
    """The web stand-in, the browser and an online services file that sends
    `sites` (the layer's service names) to the stand-in with `credentials`
    (name -> client id). Answers the stand-in, its address, its authority,
    the file listing what the browser opened and the program's environment."""
    standin, base, authority = start_web_standin(j)
    bin_folder, opened = browser(j, authority)
    path = os.path.join(j.config, "online-services.ini")
    with open(path, "w") as f:
        f.write("[credentials]\n" + "".join(f"{name}={value}\n" for name, value in credentials.items()) + "\n")
        for site in sites:
            f.write(f"[{site}]\nbaseUrl={base}\ncaFile={authority}\n")
    env = {"KIRU_SOCIAL_CONFIG": path, "KIRU_SOCIAL_KEYRING": "none",
           "PATH": bin_folder + ":" + os.environ.get("PATH", "")}
    return standin, base, authority, opened, env
