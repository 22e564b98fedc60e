"""resources/: templates and tables go in as they are, once they have proved to be JSON."""

from output import ROOT, read_json

SOURCES = ["resources/**/*.json"]


def bake(out):
    resources = ROOT / "resources"
    for file in sorted(resources.glob("**/*.json")):
        if file.parent != resources / "Language/Texts":
            read_json(file)
            out.write(str(file.relative_to(resources)), file.read_bytes())
