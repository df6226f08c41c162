#!/usr/bin/env python3
"""Writes the C++ tables of the tools' catalogue from Qt's .ts files.

Usage: ts_catalogue.py OUTPUT.cpp LANGUAGE=FILE.ts...  (LANGUAGE: id or en)

Every finished translation of a file goes into the table of its language, sorted by context and
source as the catalogue's binary search expects (bytes of UTF-8, as strcmp compares them). An
unfinished, obsolete or empty translation is left out, so the text stays in its own language.
"""
import sys
import xml.etree.ElementTree as ElementTree

TABLES = {"id": "IndonesianCatalogue", "en": "EnglishCatalogue"}


def literal(text):
    """A C++ string literal of text's UTF-8 bytes, every byte outside printable ASCII escaped."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif 0x20 <= byte < 0x7F:
            out.append(char)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def entries(path):
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete",
                                                                   "vanished"):
                continue
            if not translation.text:
                continue
            yield name, message.findtext("source"), translation.text


def main(output, catalogues):
    tables = {language: {} for language in TABLES}
    for catalogue in catalogues:
        language, path = catalogue.split("=", 1)
        for context, source, translation in entries(path):
            tables[language][(context, source)] = translation
    lines = ['#include "uCatalogue.h"', "", "namespace kt {", ""]
    for language, table in tables.items():
        name = TABLES[language]
        rows = sorted(table.items(), key=lambda row: (row[0][0].encode(), row[0][1].encode()))
        lines.append("extern const TCatalogueEntry %s[] = {" % name)
        for (context, source), translation in rows:
            lines.append("    {%s, %s, %s}," % (literal(context), literal(source),
                                                literal(translation)))
        # An empty table still needs one element to be an array.
        if not rows:
            lines.append("    {\"\", \"\", \"\"},")
        lines.append("};")
        lines.append("extern const std::size_t %sSize = %d;" % (name, len(rows)))
        lines.append("")
    lines.append("} // namespace kt")
    text = "\n".join(lines) + "\n"
    try:
        with open(output, encoding="utf-8") as existing:
            if existing.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(output, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
