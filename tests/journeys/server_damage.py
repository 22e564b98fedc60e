"""Serves each downloaded table and each server answer damaged in turn (truncated, of the wrong
type, empty, ids out of range, huge; an answer also with a failing status and a closed
connection) and plays on it through the test server: the game must reach the menu and play a
level at that start and the next, record no error, keep its last good copy of a table that does
not read, and leave the rest of the profile as the undamaged answer leaves it.

By hand, every case: python3 server_damage.py [--only TEXT] [--every N]
"""

import argparse
import json
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.request
from pathlib import Path

from damage import NOW, PROFILE, read, visit
from game import BIN, ROOT, Game
from test_meta_sign_in import free_port

VERSION = subprocess.run([BIN / "zellora", "--version"], capture_output=True, text=True).stdout.split()[-1]
MANIFEST = "version_manifest.json"
RESOURCES = ROOT / "resources"


def downloaded_tables():
    """Every packaged table that a downloaded copy can take the place of, by its server name."""
    folders = [RESOURCES / "Json", RESOURCES / "Json/Shapes", RESOURCES / "Json/Tutorials",
               RESOURCES / "Json/Adventure", RESOURCES / "Language/Jsons"]
    return [str(path.relative_to(RESOURCES)) for folder in folders for path in sorted(folder.glob("*.json"))]


# Every packaged table, at version 1, as the server serves it and the bases have downloaded it.
GOOD_TABLES = {file: (RESOURCES / file).read_text() for file in downloaded_tables()}


class Server:
    """The test server in a process of its own, serving the update files of `folder`."""

    def __init__(self, folder):
        self.folder = Path(folder)
        port = free_port()
        self._process = subprocess.Popen([BIN / "zellora_testserver", "--port", str(port), "--files", self.folder],
                                         stdout=subprocess.PIPE, text=True)
        assert "Serving" in self._process.stdout.readline()
        self.url = f"http://127.0.0.1:{port}"

    def control(self, path, body=None):
        request = urllib.request.Request(self.url + path, data=body, method="POST" if body is not None else "GET",
                                         headers={"Content-Type": "application/octet-stream"})
        with urllib.request.urlopen(request) as answer:
            return answer.read().decode()

    def answer(self, method, path, status, body, count=1):
        """The next `count` requests of that method and path get this answer; status 0 closes."""
        self.control(f"/test/answer?method={method}&path={path}&status={status}&count={count}", body.encode())

    def requests(self, route):
        return int(self.control(f"/test/requests?route={route}"))

    def serve(self, file, body):
        path = self.folder / "config" / VERSION / file
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(body)

    def settings(self):
        return {"accountServerUrl": self.url, "dataServerUrl": self.url, "updateServerUrl": self.url,
                "loginClientId": "zellora-test", "loginClientSecret": "test-secret"}

    def stop(self):
        self._process.terminate()
        self._process.wait()
        self._process.stdout.close()


# Damage ------------------------------------------------------------------------------------------

def leaves(value, change):
    """`value` with `change` applied to every number, text and flag in it."""
    if isinstance(value, dict):
        return {key: leaves(item, change) for key, item in value.items()}
    if isinstance(value, list):
        return [leaves(item, change) for item in value]
    return change(value)


def other_kind(value):
    """A number becomes a word rather than its digits, which the constant tables read as the number."""
    if isinstance(value, bool):
        return "yes"
    if isinstance(value, (int, float)):
        return "seven"
    return 7 if isinstance(value, str) else value


def out_of_range(value):
    if isinstance(value, bool):
        return value
    if isinstance(value, int):
        return 99999
    return re.sub(r"\d+", "99999", value) if isinstance(value, str) else value


def bloated(value, size=1_000_000):
    """A list's rows many times over; an object with many more members; else a long text."""
    if isinstance(value, list) and value:
        return value * (size // len(json.dumps(value)) + 2)
    if isinstance(value, dict) and value:
        first, item = next(iter(value.items()))
        return {**value, **{f"{first}{n}": item for n in range(20000)}}
    return "9" * size


def table_damages(text):
    """The damaged forms of a table's text, by name."""
    value = json.loads(text)
    return {"truncated": text[: len(text) // 2], "wrong type": json.dumps(leaves(value, other_kind)),
            "empty": json.dumps(type(value)()), "out of range": json.dumps(leaves(value, out_of_range)),
            "huge": json.dumps(bloated(value))}


def answer_damages(text):
    """The damaged forms of a server's answer, by name, as status and body: the envelope stays
    readable where its data is damaged."""
    envelope = json.loads(text)
    data = envelope["data"]

    def wrapped(part):
        return 200, json.dumps({**envelope, "data": part})

    return {"truncated": (200, text[: len(text) // 2]), "wrong type": wrapped(leaves(data, other_kind)),
            "empty": (200, ""), "out of range": wrapped(leaves(data, out_of_range)), "huge": wrapped(bloated(data)),
            "status 500": (500, text), "closed": (0, "")}


# Playing ---------------------------------------------------------------------------------------

def sign_in(game):
    """Signs in from the profile panel and answers what follows: a tip is closed, and of two
    profiles the device's is kept. Whether the player is signed in then."""
    game.tap("TopBg/Head")
    game.tap("Buttons/SignIn")
    game.tap("LoginDialog/Root/Google")
    game.wait_until(lambda: not {"LoginDialog", "WaitingDialog"} & set(game.dialogs()), "the sign-in")
    game.wait(2)
    if "LoginComparisonDialog" in game.dialogs():
        game.tap("LoginComparisonDialog/Root/Local")
        game.tap("LoginComparisonDialog/Root/Sure", then=1)
    signed_in = game.can_tap("Buttons/SignOut")
    for _ in range(10):
        dialogs = game.dialogs()
        if not dialogs:
            return signed_in
        # A tip takes no back key, which would close what lies beneath it.
        if dialogs[-1] == "TipDialog":
            game.tap("TipDialog/Root/Buttons/Yes")
        else:
            game.back()
    raise AssertionError(f"{game.dialogs()} stay open")


def updated(server, game, files):
    """Waits until the manifest and `files` downloads were asked for, and a moment for their writes."""
    game.wait_until(lambda: server.requests("update") >= 1 + files, "the downloads", seconds=20)
    game.wait(1)


class Case:
    """One damage of a table or an answer: what the server serves before the first start, what the
    player does at the first start, and what must hold of the downloaded copies afterwards."""

    def __init__(self, group, damage, serve=None, first=None, kept=None, profile="played", table=False):
        self.group, self.damage, self.profile, self.table = group, damage, profile, table
        self.serve, self.first, self.kept = serve, first, kept
        self.name = f"{group}: {damage}"

    def run(self, base, scratch):
        """Two starts on a copy of `base`; the profile afterwards."""
        folder = Path(scratch) / "data"
        shutil.copytree(base, folder)
        server = serving_the_good_tables(Path(scratch) / "server")
        try:
            fetched = self.serve(server) if self.serve else 0
            for start in range(2):
                game = Game(settings=server.settings(), now=NOW, data_dir=folder)
                try:
                    game.launch()
                    if start == 0:
                        updated(server, game, fetched)
                        if self.first:
                            self.first(server, game)
                    visit(game)
                    game.stop()
                finally:
                    game._process.kill()
            if self.kept:
                self.kept(folder)
        finally:
            server.stop()
        return read(folder)


def serving_the_good_tables(folder):
    server = Server(folder)
    for file, body in GOOD_TABLES.items():
        server.serve(file, body)
    server.serve(MANIFEST, json.dumps({"cfgs": dict.fromkeys(GOOD_TABLES, "1")}))
    return server


def table_case(file, damage, damaged):
    """The server offers `damaged` as a new version of `file`; a copy that does not read is refused."""
    def serve(server):
        server.serve(MANIFEST, json.dumps({"cfgs": {**dict.fromkeys(GOOD_TABLES, "1"), file: "2"}}))
        server.serve(file, damaged)
        return 1

    def kept(folder):
        if damage in ("truncated", "wrong type", "empty"):
            assert (folder / VERSION / file).read_text() == GOOD_TABLES[file], "the damaged copy was taken"

    return Case(file, damage, serve, kept=kept, table=True)


def manifest_case(damage, status, body):
    def serve(server):
        server.answer("GET", f"/config/{VERSION}/{MANIFEST}", status, body)
        return 0

    return Case(MANIFEST, damage, serve)


def table_cases():
    """The undamaged start first, then the manifest and each table damaged every way."""
    cases = [Case("the tables", "undamaged")]
    manifest = json.dumps({"cfgs": dict.fromkeys(GOOD_TABLES, "2")})
    for damage, text in table_damages(manifest).items():
        cases.append(manifest_case(damage, 200, text))
    cases += [manifest_case("status 500", 500, manifest), manifest_case("closed", 0, "")]
    for file, text in GOOD_TABLES.items():
        cases += [table_case(file, damage, damaged) for damage, damaged in table_damages(text).items()]
    return cases


def login_answer(server):
    """What the account server answers a login of "user1" with, its token good at the data server."""
    token = server.control("/test/token?user=user1")
    return json.dumps({"access_token": token, "expires_in": 3600, "token_type": "Bearer",
                       "scope": "all.full_access", "code": 1, "msg": "ok",
                       "data": {"user": {"Email": "user1@example.com", "DisplayName": "Mia", "PhotoUrl": "",
                                         "ProviderId": "google", "UserId": "user1", "ExternalId": "g1"},
                                "token": token}})


def server_profile(server):
    return json.dumps({"code": 1, "msg": "ok",
                       "data": {"User": {"maxlv": 5, "siDay": 2}, "Backpack": {"prop": {"Money": 50}},
                                "StarMap": {"lvStar": {"2": 1}}}})


def upload_taken(server):
    return json.dumps({"code": 1, "msg": "ok", "data": {}})


ANSWER_DAMAGES = ("undamaged", *answer_damages(json.dumps({"data": {}})))


def answering(method, path, good, damage, count=1):
    """Gives the next `count` requests of the path the damaged form of the good answer."""
    def answer(server):
        status, body = (200, good(server)) if damage == "undamaged" else answer_damages(good(server))[damage]
        server.answer(method, path, status, body, count)
    return answer


def signing_in(server, game, answer, damage):
    """Has the server give its answer, then signs in; only an undamaged answer must sign the player in."""
    answer(server)
    signed_in = sign_in(game)
    assert signed_in or damage != "undamaged", "the undamaged sign-in failed"


def answer_cases():
    """Each answer of the account and data servers, the undamaged one first."""
    cases = []
    for group, method, path, good, count in (("the login", "POST", "/connect/token", login_answer, 1),
                                             ("the profile at a sign-in", "GET", "/data", server_profile, 1),
                                             ("every upload", "POST", "/data", upload_taken, -1)):
        for damage in ANSWER_DAMAGES:
            answer = answering(method, path, good, damage, count)
            cases.append(Case(group, damage, first=lambda server, game, answer=answer, damage=damage:
                              signing_in(server, game, answer, damage)))
    for damage in ANSWER_DAMAGES:
        answer = answering("GET", "/data", server_profile, damage)
        cases.append(Case("the profile at the start of a signed-in device", damage,
                          serve=lambda server, answer=answer: answer(server) or 0, profile="signed in"))
    return cases


# Running -----------------------------------------------------------------------------------------

def make_base(folder, profile):
    """A profile that has downloaded every table: in mid-game, or new and signed in. The test
    server turns away some of a burst of downloads, so it starts until it has all of them."""
    with tempfile.TemporaryDirectory() as scratch:
        server = serving_the_good_tables(Path(scratch))
        try:
            for start in range(6):
                game = Game(PROFILE if profile == "played" and start == 0 else None, settings=server.settings(),
                            now=NOW, data_dir=folder)
                try:
                    game.launch()
                    game.wait(3)
                    if has_every_table(folder) or start == 5:
                        if profile == "played":
                            visit(game)
                        else:
                            assert sign_in(game), "the sign-in of the base failed"
                    game.stop()
                finally:
                    game._process.kill()
                if has_every_table(folder):
                    return
            raise AssertionError("the tables were not all downloaded")
        finally:
            server.stop()


def has_every_table(folder):
    manifest = Path(folder) / VERSION / MANIFEST
    return manifest.exists() and json.loads(manifest.read_text())["cfgs"].keys() >= GOOD_TABLES.keys()


def run(every=1, only="", out=sys.stdout):
    """The cases whose name holds `only`, of the tables only every `every`-th; the number run and
    the failures. The undamaged cases always run: each group's profile is held against its own."""
    cases = [case for case in table_cases() + answer_cases() if only in case.name or case.damage == "undamaged"]
    cases = [case for n, case in enumerate(cases) if not case.table or n % every == 0]
    with tempfile.TemporaryDirectory(prefix="zellora-servers-") as scratch:
        bases = {profile: Path(scratch) / profile for profile in ("played", "signed in")}
        for profile, folder in bases.items():
            make_base(folder, profile)
        stored = {profile: read(folder) for profile, folder in bases.items()}
        baselines, failures = {}, []
        for case in cases:
            with tempfile.TemporaryDirectory(prefix="zellora-case-") as own:
                try:
                    after = case.run(bases[case.profile], own)
                except AssertionError as error:
                    failures.append(f"{case.name}: {str(error)[:300]}")
                    print(failures[-1], file=out, flush=True)
                    continue
            if case.damage == "undamaged":
                baselines[case.group] = after
            # What the undamaged run left as it was must stay so, but for what the table decides.
            baseline, before = baselines.get(case.group, baselines["the tables"]), stored[case.profile]
            spared = DECIDES.get(case.group, ())
            lost = [key for key, kept in baseline.items()
                    if before.get(key) == kept and after.get(key) != kept and not key.startswith(spared)]
            if lost:
                failures.append(f"{case.name}: it changed {lost[:8]}")
                print(failures[-1], file=out, flush=True)
        return len(cases), failures


# The models that a table or an answer decides: the challenge on offer is drawn again from the
# challenge tables, a new version of the group file draws the player's group again, and an unplayed
# device takes the stores of the server's copy.
DECIDES = {"Json/cfbt_Challenge.json": ("Challenge.",), "Json/cfbt_ChallengeChest.json": ("Challenge.",),
           "Json/cfbt_ChallengePos.json": ("Challenge.",), "Json/cfgUserGroup.json": ("UserGroup.",),
           "the profile at the start of a signed-in device": ("User.", "Backpack.", "StarMap.")}


if __name__ == "__main__":
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--only", default="", help="only the cases whose name holds this text")
    options.add_argument("--every", type=int, default=1, help="of the tables' cases only every N-th")
    arguments = options.parse_args()
    count, found = run(arguments.every, arguments.only)
    print(f"{len(found)} of {count} cases failed")
