"""What a bake step writes with."""

import hashlib
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


class BakeError(Exception):
    pass


def read_json(file):
    def refuse_repeats(pairs):
        members = dict(pairs)
        if len(members) < len(pairs):
            names = [name for name, _ in pairs]
            raise ValueError(f"\"{max(names, key=names.count)}\" is there twice")
        return members

    try:
        return json.loads(file.read_text(encoding="utf-8"), object_pairs_hook=refuse_repeats)
    except ValueError as error:
        raise BakeError(f"{file.relative_to(ROOT)}: {error}") from None


def run(command, stdin=b""):
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        raise BakeError(f"{command[0]}: {result.stderr.decode().strip()}")
    return result.stdout


class Output:
    def __init__(self, folder):
        self.folder = folder
        self.files = []
        self.sprites = []
        self._cache = Path(os.environ.get("ZELLORA_BAKE_CACHE", folder.with_suffix(".cache")))
        self._pool = ThreadPoolExecutor(os.cpu_count())
        self._jobs = []

    def write(self, name, content):
        self.files.append(name)
        self._store(self.folder / name, content)

    def json(self, name, value):
        self.write(name, json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode())

    def cached(self, name, recipe, make):
        """Writes make()'s bytes, on another thread, reusing those made before from the same recipe."""
        def job():
            kept = self._cache / hashlib.sha1(recipe).hexdigest()
            try:
                if not kept.exists():
                    self._store(kept, make())
            except BakeError as error:
                raise BakeError(f"{name}: {error}") from None
            self._store(self.folder / name, kept.read_bytes())

        self.files.append(name)
        self._jobs.append(self._pool.submit(job))

    def sprite(self, name, size, has_double=False, overhang=0, border=(0, 0, 0, 0)):
        """Lists name.png in the engine's index. The border is left, top, right, bottom."""
        self.sprites.append([name, *size, has_double, overhang, *border])

    def finish(self):
        for job in self._jobs:
            job.result()

    @staticmethod
    def _store(file, content):
        if file.exists() and file.read_bytes() == content:
            return
        file.parent.mkdir(parents=True, exist_ok=True)
        temporary = file.with_name(f"{file.name}.{os.getpid()}.{id(content)}~")
        temporary.write_bytes(content)
        temporary.replace(file)
