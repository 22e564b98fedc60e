"""resources/Language/Texts/ holds each text in all languages side by side, so that none can fall
behind; this makes the game's key table for each language from them."""

import re

from output import ROOT, BakeError, read_json

SOURCES = ["resources/Language/Texts/*.json"]
LANGUAGES = ["English", "ChineseSimplified"]


def bake(out):
    texts = {}
    for file in sorted(ROOT.glob(SOURCES[0])):
        for key, translations in read_json(file).items():
            if key in texts:
                raise BakeError(f"{file.name}: the text {key} is also in another file")
            if len(translations) != len(LANGUAGES) or not all(translations):
                raise BakeError(f"{file.name}: {key} must list {' and '.join(LANGUAGES)}")
            if len({frozenset(re.findall(r"\{(\d+)", text)) for text in translations}) > 1:
                raise BakeError(f"{file.name}: the translations of {key} differ in their placeholders")
            texts[key] = translations
    for column, language in enumerate(LANGUAGES):
        out.json(f"Language/Jsons/{language}.json", {key: {"value": row[column]} for key, row in texts.items()})
