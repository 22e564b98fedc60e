"""Builds the folder of packaged resources from resources/ and art/. Usage: bake.py FOLDER

Every module in steps/ has SOURCES, the glob patterns of what it reads, and bake(out). A step runs
only when its sources or the tool itself have changed.
"""

import fcntl
import hashlib
import importlib
import json
import sys
from pathlib import Path

from output import ROOT, BakeError, Output

TOOL = Path(__file__).resolve().parent


def fingerprint(step):
    files = [*TOOL.glob("*.py"), Path(step.__file__)]
    files += [file for pattern in step.SOURCES for file in ROOT.glob(pattern) if file.is_file()]
    digest = hashlib.sha1()
    for file in sorted(files):
        digest.update(str(file.relative_to(ROOT)).encode() + file.read_bytes())
    return digest.hexdigest()


def run_steps(folder, before):
    after = {}
    for source in sorted(TOOL.glob("steps/*.py")):
        step = importlib.import_module(f"steps.{source.stem}")
        record = before.get(source.stem)
        current = fingerprint(step)
        if not (record and record["fingerprint"] == current
                and all((folder / name).exists() for name in record["files"])):
            out = Output(folder)
            step.bake(out)
            out.finish()
            record = {"fingerprint": current, "files": out.files, "sprites": out.sprites}
        after[source.stem] = record
    return after


def bake(folder):
    state = folder.with_suffix(".json")
    before = json.loads(state.read_text()) if state.exists() else {}
    after = run_steps(folder, before)

    made = set()
    for name in (name for record in after.values() for name in record["files"]):
        if name in made:
            raise BakeError(f"{name} is made twice")
        made.add(name)
    for name in {name for record in before.values() for name in record["files"]} - made:
        (folder / name).unlink(missing_ok=True)
    Output(folder).json("sprites.json", sorted(row for record in after.values() for row in record["sprites"]))
    state.write_text(json.dumps(after))


def main():
    folder = Path(sys.argv[1]).resolve()
    folder.mkdir(parents=True, exist_ok=True)
    with open(folder.with_suffix(".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            bake(folder)
        except BakeError as error:
            sys.exit(f"bake: error: {error}")


if __name__ == "__main__":
    main()
