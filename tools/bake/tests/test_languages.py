"""The bake of the key tables, on a folder of made-up text files."""

import json
import re
import tempfile
import unittest
from pathlib import Path
from unittest import mock

import output
from steps import languages

CONFIG = {"Default": {"index": 0, "name": "English", "describe": "English"},
          "ChineseSimplified": {"index": 1, "name": "ChineseSimplified", "describe": "简体中文"}}
OLD = [{"id": "1", "English": "OK", "Chinese": "好的"}]


class KeyTables(unittest.TestCase):
    def bake(self, texts, config=CONFIG, old=OLD, code=""):
        """The tables made from `texts`, a file name for each set of texts, beside a source `code`."""
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for name, content in {**{f"resources/Language/Texts/{file}": value for file, value in texts.items()},
                                  "resources/Language/Jsons/LanguageConfig.json": config,
                                  "resources/Json/cf_lang.json": old, "src/tip.cpp": code}.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(content if isinstance(content, str) else json.dumps(content))
            out = output.Output(root / "out")
            with mock.patch.object(languages, "ROOT", root), mock.patch.object(output, "ROOT", root):
                languages.bake(out)
                out.finish()
            return {file: json.loads((root / "out" / file).read_text()) for file in out.files}

    def test_each_language_gets_its_column(self):
        tables = self.bake({"a.json": {"Hello": ["Hello {0}", "你好 {0}"]}, "b.json": {"Pct": ["{0}%", "{0}%"]}})
        self.assertEqual(tables["Language/Jsons/English.json"], {"Hello": {"value": "Hello {0}"}, "Pct": {"value": "{0}%"}})
        self.assertEqual(tables["Language/Jsons/ChineseSimplified.json"]["Hello"], {"value": "你好 {0}"})

    def test_a_numbered_text_named_in_the_code_must_exist(self):
        texts = {"a.json": {"Language7": ["Hi", "嗨"]}}
        self.bake(texts, code='Tip("Language7");')
        with self.assertRaisesRegex(Exception, "src/tip.cpp names the text Language8, which no file has"):
            self.bake(texts, code='Tip("Language8");')

    def test_faults(self):
        for texts, config, old, fault in [
            ({"a.json": {"A": ["Hi"]}}, CONFIG, OLD, "a.json: A must list its text in English and ChineseSimplified"),
            ({"a.json": {"A": ["Hi", ""]}}, CONFIG, OLD, "must list"),
            ({"a.json": {"A": ["Good luck", "Good luck"]}}, CONFIG, OLD, "no ChineseSimplified translation"),
            ({"a.json": {"A": ["{0} left", "剩余"]}}, CONFIG, OLD, "other placeholders"),
            ({"a.json": {"A": ["Hi", "嗨"]}, "b.json": {"A": ["Hi", "嗨"]}}, CONFIG, OLD, "A is in both a.json and b.json"),
            ({"a.json": '{"A": ["Hi", "嗨"], "A": ["Yo", "哟"]}'}, CONFIG, OLD, "\"A\" is there twice"),
            ({}, {"Default": CONFIG["Default"]}, OLD, "offers English"),
            ({}, CONFIG, OLD + [{"id": "1", "English": "No", "Chinese": "不"}], "no other row has"),
            ({}, CONFIG, [{"id": "2", "English": "Level"}], "row 1 (id 2) must list its text in English and Chinese"),
        ]:
            with self.subTest(fault=fault), self.assertRaisesRegex(output.BakeError, re.escape(fault)):
                self.bake(texts, config, old)


if __name__ == "__main__":
    unittest.main()
