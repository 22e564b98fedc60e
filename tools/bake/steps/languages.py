"""resources/Language/Texts/ holds each text in all languages side by side, one file for each part of
the game, so that none can fall behind; this makes the game's key table for each language from
them. It also checks the older table of numbered texts, which goes in as it is."""

import re

from output import ROOT, BakeError, read_json

SOURCES = ["resources/Language/Texts/*.json", "resources/Language/Jsons/LanguageConfig.json",
           "resources/Json/cf_lang.json", "src/**/*.cpp"]
LANGUAGES = ["English", "ChineseSimplified"]
# The older table knows a language by another name.
OLD_NAMES = {"English": "English", "ChineseSimplified": "Chinese"}


def _placeholders(text):
    return sorted(set(re.findall(r"\{(\d+)", text)))


def _check(where, translations, names=LANGUAGES):
    """One text in every language, each really translated and with the same placeholders."""
    if not isinstance(translations, list) or len(translations) != len(names) or \
            not all(isinstance(text, str) and text.strip() for text in translations):
        raise BakeError(f"{where} must list its text in {' and '.join(names)}")
    english = translations[0]
    for language, text in zip(names[1:], translations[1:]):
        if text == english and re.search(r"[A-Za-z]{2}", text):
            raise BakeError(f"{where} has no {language} translation: it is the English text")
        if _placeholders(text) != _placeholders(english):
            raise BakeError(f"{where}: the {language} text has other placeholders than the English")


def _texts():
    texts, owners = {}, {}
    for file in sorted(ROOT.glob(SOURCES[0])):
        for key, translations in read_json(file).items():
            if key in texts:
                raise BakeError(f"the text {key} is in both {owners[key]} and {file.name}")
            _check(f"{file.name}: {key}", translations)
            texts[key], owners[key] = translations, file.name
    return texts


def _check_offered_languages():
    offered = [row["name"] for row in read_json(ROOT / SOURCES[1]).values()]
    if sorted(offered) != sorted(LANGUAGES):
        raise BakeError(f"LanguageConfig.json offers {', '.join(offered)}; the texts are in {', '.join(LANGUAGES)}")


def _check_old_table():
    seen = set()
    for number, row in enumerate(read_json(ROOT / SOURCES[2]), 1):
        where = f"cf_lang.json, row {number}"
        if not isinstance(row.get("id"), str) or not row["id"].isdigit() or row["id"] in seen:
            raise BakeError(f"{where}: its id must be a number, as text, that no other row has")
        seen.add(row["id"])
        names = [OLD_NAMES[language] for language in LANGUAGES]
        _check(f"{where} (id {row['id']})", [row.get(name) for name in names], names)


def _check_code_keys(texts):
    """The numbered texts that the code names by itself, which no template check sees."""
    for file in sorted(ROOT.glob(SOURCES[3])):
        for key in sorted(set(re.findall(r'"(Language\d+)"', file.read_text(encoding="utf-8")))):
            if key not in texts:
                raise BakeError(f"{file.relative_to(ROOT)} names the text {key}, which no file has")


def bake(out):
    texts = _texts()
    _check_offered_languages()
    _check_old_table()
    _check_code_keys(texts)
    for column, language in enumerate(LANGUAGES):
        out.json(f"Language/Jsons/{language}.json", {key: {"value": row[column]} for key, row in texts.items()})
