#!/usr/bin/env python3
"""The catalogues in i18n/ against the sources, with Qt's lupdate (Debian: qt6-l10n-tools).

  translations.py update   brings every .ts file up to date: new texts come in unfinished, texts
                           that left the code go
  translations.py check    fails when an update would change a .ts file (a text missing from it
                           or one it still holds that the code dropped), when an entry is
                           unfinished or empty, or when a translation's placeholders (%1, %2...)
                           differ from its source's

qtbase_id.ts, the Qt texts that Qt itself ships no Indonesian for, has no sources here: check only
looks at its entries.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Each catalogue, the language it translates into and the context it holds: the texts of that
# context wherever the code uses them.
CATALOGUES = [
    ("i18n/kalvor_id.ts", "id_ID", "Kalvor"),
    ("i18n/tavlo_en.ts", "en_GB", "TAVLO"),
    ("i18n/common_id.ts", "id_ID", "Common"),
]
FOLDERS = ["common", "kalvor", "tavlo"]
QT_CATALOGUE = "i18n/qtbase_id.ts"
# kt::Tx, kt::Tr and kt::Translate take a context and a source text as translate() does.
ALIASES = "translate+=Tx,translate+=Tr,translate+=Translate"


def lupdate():
    for candidate in ("/usr/lib/qt6/bin/lupdate", shutil.which("lupdate6"),
                      shutil.which("lupdate")):
        if candidate and os.path.exists(candidate):
            return candidate
    sys.exit("translations.py: lupdate not found: run scripts/deps.sh (qt6-l10n-tools)")


def sources(folders):
    """The C++ files of folders, their tests left out: tests name texts, they do not show them."""
    found = []
    for folder in folders:
        for root, directories, files in os.walk(os.path.join(TOP, folder)):
            directories[:] = sorted(d for d in directories if d != "tests")
            found += [os.path.join(root, name) for name in sorted(files)
                      if name.endswith((".cpp", ".h"))]
    return found


def keep_context(target, kept):
    """Leaves only context kept in target, as lupdate wrote it."""
    with open(target, encoding="utf-8") as ts:
        text = ts.read()
    blocks = re.findall(r"<context>.*?</context>\n", text, flags=re.S)
    for block in blocks:
        if "<name>%s</name>" % kept not in block:
            text = text.replace(block, "")
    with open(target, "w", encoding="utf-8") as ts:
        ts.write(text)


def update(target, language, context):
    subprocess.run([lupdate(), "-silent", "-locations", "none", "-no-obsolete",
                    "-target-language", language, "-tr-function-alias", ALIASES,
                    *sources(FOLDERS), "-ts", target], check=True)
    keep_context(target, context)


def placeholders(text):
    return sorted(set(re.findall(r"%[1-9]", text or "")))


def problems(path):
    found = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = "%s: %s %r" % (os.path.basename(path), name, source)
            if translation is None or translation.get("type") in ("unfinished", "obsolete",
                                                                   "vanished"):
                found.append(where + ": not translated")
            elif not translation.text:
                found.append(where + ": empty")
            elif placeholders(translation.text) != placeholders(source):
                found.append(where + ": placeholders differ")
    return found


def main(command):
    if command == "update":
        for path, language, context in CATALOGUES:
            update(os.path.join(TOP, path), language, context)
        return 0
    if command != "check":
        sys.exit(__doc__)
    found = []
    with tempfile.TemporaryDirectory() as scratch:
        for path, language, context in CATALOGUES:
            original = os.path.join(TOP, path)
            copy = os.path.join(scratch, os.path.basename(path))
            shutil.copy(original, copy)
            update(copy, language, context)
            with open(original, encoding="utf-8") as a, open(copy, encoding="utf-8") as b:
                if a.read() != b.read():
                    found.append("%s: not up to date with the sources (run scripts/"
                                 "translations.py update)" % path)
            found += problems(copy)
    found += problems(os.path.join(TOP, QT_CATALOGUE))
    for problem in found:
        print(problem)
    print("translations.py: %d problem(s)" % len(found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else ""))
