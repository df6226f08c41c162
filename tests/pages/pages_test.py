#!/usr/bin/env python3
"""The printable pages of both tools, read as a browser and a printer read them.

Every kind of page (tavlo-cli explain sign and verify, the latter in English too, crack by each
method and --batch, collide, worksheet; kalvor-cli explain of a source, in English and in
Indonesian, and of an encrypted file, recover-key, break, worksheet) is made from small inputs,
then:

- parsed with Python's html.parser, every element closed in the order it was opened, and its text
  holding every value of the JSON that the same command prints;
- printed to PDF by headless Chromium: A4 pages, one for each section (each section starts a page,
  its heading first, and at these sizes none needs a second);
- laid out by Chromium at the width of an A4 page inside its margins (180 mm): nothing reaches past
  the right edge.

A worksheet with --answers holds the values that explain prints for the files that --inputs writes
for the same seed, and two seeds give different sheets.

    pages_test.py TAVLO_CLI KALVOR_CLI

Exit status 77 (a skip for ctest) when Chromium is not installed.
"""

import html.parser
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

TAVLO = KALVOR = ""
CHROMIUM = shutil.which("chromium") or shutil.which("chromium-browser")
PDFTOTEXT = shutil.which("pdftotext")

# A4 in PostScript points, as Chromium rounds it.
A4 = (595.28, 841.89)
# The width inside the pages' margins of 15 mm, in CSS pixels.
PRINTED_WIDTH = round((210 - 2 * 15) / 25.4 * 96)

# Elements that have no end tag.
VOID = {"meta", "br", "hr", "img", "input", "link", "col", "wbr"}


class PageReader(html.parser.HTMLParser):
    """The page's text, checking that each element ends where it should."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open = []
        self.errors = []
        self.text = []
        self.sections = 0
        self.headings = []  # of the sections, in order
        self.in_style = False
        self.in_heading = False

    def handle_starttag(self, tag, attrs):
        if tag == "section":
            self.sections += 1
        if tag == "style":
            self.in_style = True
        if tag in ("h1", "h2"):
            self.in_heading = True
            self.headings.append("")
        if tag not in VOID:
            self.open.append(tag)

    def handle_endtag(self, tag):
        if tag == "style":
            self.in_style = False
        if tag in ("h1", "h2"):
            self.in_heading = False
        if not self.open or self.open[-1] != tag:
            self.errors.append(f"</{tag}> closes <{self.open[-1] if self.open else 'nothing'}>")
            return
        self.open.pop()

    def handle_data(self, data):
        if not self.in_style:
            self.text.append(data)
        if self.in_heading:
            self.headings[-1] += data


def read_page(path):
    reader = PageReader()
    with open(path, encoding="utf-8") as page:
        reader.feed(page.read())
    reader.close()
    if reader.open:
        reader.errors.append("never closed: " + ", ".join(reader.open))
    return reader


def squeezed(text):
    return re.sub(r"\s+", "", text)


def run(*command, status=0, cwd=None):
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    done = subprocess.run(command, capture_output=True, text=True, cwd=cwd, env=env)
    if done.returncode != status:
        raise AssertionError(
            f"{' '.join(command)} gave {done.returncode}, not {status}: {done.stderr}")
    return done.stdout


def print_to_pdf(page, pdf):
    subprocess.run([CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu",
                    "--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + page],
                   capture_output=True, check=True, timeout=120)
    with open(pdf, "rb") as printed:
        return printed.read()


# Put into a copy of the page: the widest right edge of any element, against the page's width,
# written into the document for --dump-dom to show.
OVERFLOW_PROBE = """<script>
let right = 0;
for (const element of document.body.querySelectorAll('*'))
  right = Math.max(right, element.getBoundingClientRect().right);
document.body.setAttribute('data-overflow',
  JSON.stringify({right: right, width: document.documentElement.clientWidth,
                  scroll: document.documentElement.scrollWidth}));
</script>"""


def widest(page, folder):
    probe = os.path.join(folder, "probe-" + os.path.basename(page))
    with open(page, encoding="utf-8") as original, open(probe, "w", encoding="utf-8") as copy:
        copy.write(original.read().replace("</body>", OVERFLOW_PROBE + "</body>"))
    dom = subprocess.run([CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu",
                          f"--window-size={PRINTED_WIDTH},1200", "--dump-dom", "file://" + probe],
                         capture_output=True, text=True, check=True, timeout=120).stdout
    found = re.search(r"data-overflow=\"([^\"]*)\"", dom)
    if not found:
        raise AssertionError("the probe did not run in " + page)
    return json.loads(html.unescape(found.group(1)))


def values(node):
    """Every string and number in a JSON value."""
    if isinstance(node, dict):
        for value in node.values():
            yield from values(value)
    elif isinstance(node, list):
        for value in node:
            yield from values(value)
    elif isinstance(node, bool) or node is None:
        return
    else:
        yield str(node)


class Pages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="kt-pages-")
        cls.pages = {}  # kind -> (page, the JSON's values it must show)
        cls.make_tavlo_pages()
        cls.make_kalvor_pages()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    @classmethod
    def path(cls, name):
        return os.path.join(cls.folder, name)

    @classmethod
    def page(cls, kind, command, shown, status=0, tool=None):
        """Runs command with --json and with --html; shown picks the values the page must show."""
        tool = tool or TAVLO
        html_path = cls.path(kind + ".html")
        output = run(tool, *command, "--json", "--html", html_path, status=status)
        cls.pages[kind] = (html_path, shown(json.loads(output)))

    @classmethod
    def make_tavlo_pages(cls):
        p = cls.path
        with open(p("surat.txt"), "w", encoding="utf-8") as document:
            document.write("Surat untuk kelas\nbaris kedua\n")
        run(TAVLO, "keygen", "--digits", "5", "--private", p("k.pri"), "--public", p("k.pub"))
        run(TAVLO, "sign", "--key", p("k.pri"), "-o", p("surat.dsf"), p("surat.txt"))
        with open(p("surat.dsf"), encoding="utf-8") as signed, \
                open(p("diubah.dsf"), "w", encoding="utf-8") as changed:
            changed.write(signed.read().replace("kelas", "kelaS"))

        def sign_values(road):
            shown = [road["digest_hex"], road["code_digits"], road["signature"]]
            for block in road["blocks"]:
                shown += [block["slice"], block["value"], block["token"]]
            return shown + list(values(road["square_and_multiply"]["rows"]))

        def verify_values(road):
            shown = [road["verdict"], road["code_digits"], road["recovered_digest"],
                     road["document_digest"]]
            for block in road["blocks"]:
                shown += [block["token"], block["value"], block["digits"]]
            return shown + list(values(road["square_and_multiply"]["rows"]))

        def crack_values(crack):
            shown = [crack["p"], crack["q"], crack["phi"], crack["d"]]
            shown += list(values(crack["euclid_rows"]))
            return shown + list(values(crack.get("wiener_rows", [])))

        def batch_values(batch):
            shown = [shared["prime"] for shared in batch["shared_primes"]]
            return shown + [key[part] for key in batch["broken"] for part in ("p", "q", "d")]

        cls.page("tavlo-explain-sign", ["explain", "sign", "--key", p("k.pri"), p("surat.txt")],
                 sign_values)
        cls.page("tavlo-explain-verify",
                 ["explain", "verify", "--key", p("k.pub"), p("surat.dsf")], verify_values)
        cls.page("tavlo-explain-verify-changed",
                 ["explain", "verify", "--key", p("k.pub"), p("diubah.dsf")], verify_values,
                 status=1)
        # The same road in English: the browser lays out and prints the translation too; the
        # JSON keeps TAVLO's own verdict, which the page shows translated.
        cls.page("tavlo-explain-verify-changed-en",
                 ["--lang", "en", "explain", "verify", "--key", p("k.pub"), p("diubah.dsf")],
                 lambda road: verify_values(road)[1:], status=1)
        for kind in ("close", "smooth", "small-d"):
            run(TAVLO, "keygen", "--digits", "8", "--weak", kind, "--private", p(kind + ".pri"),
                "--public", p(kind + ".pub"))
        for method, key in (("fermat", "close"), ("p-1", "smooth"), ("wiener", "small-d"),
                            ("rho", "k"), ("auto", "small-d")):
            cls.page("tavlo-crack-" + method,
                     ["crack", "--key", p(key + ".pub"), "--method", method], crack_values)
        cls.page("tavlo-crack-nothing",
                 ["crack", "--key", p("k.pub"), "--method", "wiener"],
                 lambda crack: list(values(crack["wiener_rows"])), status=4)
        os.mkdir(p("class"))
        run(TAVLO, "keygen", "--digits", "8", "--weak", "shared", "--count", "6", "--dir",
            p("class"))
        cls.page("tavlo-crack-batch", ["crack", "--batch", p("class")], batch_values)

        # Two documents with one digest, from a first block recorded for this prefix (the second
        # block takes seconds).
        with open(p("setuju.txt"), "w", encoding="utf-8") as document:
            document.write("Saya menyetujui pembayaran Rp 1.000.000 kepada Budi.\n")
        first_block = ("42789a422d32cee5ee2292a57865213f2cc9d4ad93a74e563e12bebdc20867f0"
                       "d1ed3406039053e4a3a13487823fd254cf7c0e88e6969c8cbe73edd4a131d5d7")

        def collide_values(road):
            return [road["md5"], road["signature"], road["verdict_a"], road["verdict_b"],
                    road["blocks_a"][:16], road["blocks_b"][-16:]]
        cls.page("tavlo-collide",
                 ["collide", "--prefix", p("setuju.txt"), "--first-block", first_block, "--key",
                  p("k.pri"), "--public-key", p("k.pub"), p("A.txt"), p("B.txt")],
                 collide_values)

        # A worksheet, its answers and its inputs; explain on the inputs gives the answers.
        run(TAVLO, "worksheet", "-o", p("tavlo-worksheet.html"), "--seed", "7")
        run(TAVLO, "worksheet", "-o", p("tavlo-worksheet-answers.html"), "--seed", "7",
            "--answers", "--inputs", p("inputs7"))
        run(TAVLO, "worksheet", "-o", p("tavlo-worksheet-8.html"), "--seed", "8")
        signing = json.loads(run(TAVLO, "explain", "sign", "--json", "--key",
                                 p("inputs7/kunci.pri"), p("inputs7/dokumen.txt")))
        tampered = json.loads(run(TAVLO, "explain", "verify", "--json", "--key",
                                  p("inputs7/kunci.pub"), p("inputs7/diubah.dsf"), status=1))
        with open(p("inputs7/kunci.pri"), encoding="utf-8") as key:
            d = key.read().split()[1]
        answers = [d, signing["digest_hex"], tampered["verdict"]]
        answers += [block["token"] for block in signing["blocks"]]
        cls.pages["tavlo-worksheet"] = (p("tavlo-worksheet.html"), [])
        cls.pages["tavlo-worksheet-answers"] = (p("tavlo-worksheet-answers.html"), answers)

    @classmethod
    def make_kalvor_pages(cls):
        p = cls.path
        with open(p("letter.txt"), "w", encoding="utf-8") as letter:
            letter.write("Meet me at the station at noon, and bring the letters with you.\n")
        with open(p("key.txt"), "w", encoding="utf-8") as key:
            key.write("abcdefgh\n")
        iv = "00112233445566ff"

        def road_values(road):
            shown = [road["key_hex"]] + [field["hex"] for field in road["header"]]
            for block in road["blocks"]:
                shown += [block[name] for name in ("plain_hex", "chained_hex", "after_xor_hex",
                                                   "cipher_hex") if block[name]]
            return shown

        cls.page("kalvor-explain", ["explain", "--mode", "cbc", "--iv", iv, "--key-file",
                                    p("key.txt"), p("letter.txt")], road_values, tool=KALVOR)
        # The same road in Indonesian: the browser lays out and prints the translation too.
        cls.page("kalvor-explain-id", ["--lang", "id", "explain", "--mode", "cbc", "--iv", iv,
                                       "--key-file", p("key.txt"), p("letter.txt")], road_values,
                 tool=KALVOR)
        run(KALVOR, "encrypt", "--mode", "cbc", "--iv", iv, "--key-file", p("key.txt"), "-o",
            p("letter.enc"), p("letter.txt"))
        cls.page("kalvor-explain-encrypted", ["explain", "--key-file", p("key.txt"),
                                              p("letter.enc")], road_values, tool=KALVOR)
        run(KALVOR, "encrypt", "--key-file", p("key.txt"), "-o", p("letter-ecb.enc"),
            p("letter.txt"))
        cls.page("kalvor-recover-key", ["recover-key", "--known", p("letter.txt"), "--encrypted",
                                        p("letter-ecb.enc")],
                 lambda found: [key["key_hex"] for key in found["keys"]], tool=KALVOR)

        # The break of a letter long enough for its key, and of one too short, which is not sure.
        with open(p("long-letter.txt"), "w", encoding="utf-8") as letter:
            letter.write("Meet me at the station at noon, and bring the letters with you. The train "
                         "from the coast is often late in winter, so wait for me in the small "
                         "cafe across the square if I am not there. We will walk to the old "
                         "library together, where the keeper has promised to show us the maps "
                         "that her grandfather drew before the war. Please do not tell anyone "
                         "else about this yet; I would like to see them myself before we decide "
                         "what to do with them. If the weather is bad, we can take a taxi, but "
                         "I would rather walk, since the river path is lovely even in the rain "
                         "and we have much to talk about.\n")
        run(KALVOR, "encrypt", "--mode", "cbc", "--key-file", p("key.txt"), "-o",
            p("long-letter.enc"), p("long-letter.txt"))

        def break_values(found):
            shown = [found["key_hex"]] + [str(length["length"]) for length in found["lengths"][:10]]
            for byte in found["key_bytes"]:
                shown += [byte["hex"]] + [known["what"] for known in byte["known"]
                                          if known["source"] == "file_type"]
            return shown + [guess["key_hex"] for guess in found["runners_up"]]

        cls.page("kalvor-break", ["break", p("long-letter.enc")], break_values, tool=KALVOR)
        cls.page("kalvor-break-unsure", ["break", p("letter.enc")], break_values, status=4,
                 tool=KALVOR)

        run(KALVOR, "worksheet", "-o", p("kalvor-worksheet.html"), "--seed", "7")
        run(KALVOR, "worksheet", "-o", p("kalvor-worksheet-answers.html"), "--seed", "7",
            "--answers", "--inputs", p("kinputs7"))
        run(KALVOR, "worksheet", "-o", p("kalvor-worksheet-8.html"), "--seed", "8")
        with open(p("kinputs7/iv.txt"), encoding="utf-8") as drawn:
            sheet_iv = drawn.read().strip()
        code_book = json.loads(run(KALVOR, "explain", "--json", "--mode", "ecb", "--blocks", "1",
                                   "--key-file", p("kinputs7/key.txt"), p("kinputs7/plain.txt")))
        chaining = json.loads(run(KALVOR, "explain", "--json", "--mode", "cbc", "--iv", sheet_iv,
                                  "--blocks", "1", "--key-file", p("kinputs7/key.txt"),
                                  p("kinputs7/plain.txt")))
        # Code-book mode's first block; chaining mode's second, after the first cipher block.
        answers = [code_book["blocks"][0]["after_xor_hex"], code_book["blocks"][0]["cipher_hex"],
                   chaining["blocks"][0]["cipher_hex"], chaining["blocks"][-1]["chained_hex"],
                   chaining["blocks"][-1]["cipher_hex"]]
        cls.pages["kalvor-worksheet"] = (p("kalvor-worksheet.html"), [])
        cls.pages["kalvor-worksheet-answers"] = (p("kalvor-worksheet-answers.html"), answers)

    def test_pages_parse_and_show_the_values_of_the_json(self):
        for kind, (page, shown) in self.pages.items():
            with self.subTest(kind):
                reader = read_page(page)
                self.assertEqual(reader.errors, [])
                self.assertGreater(reader.sections, 0)
                text = squeezed("".join(reader.text))
                # Hexadecimal bytes are shown in pairs, upper-case; numbers as they are.
                missing = [value for value in shown
                           if squeezed(value) not in text and squeezed(value).upper() not in text]
                self.assertEqual(missing, [], "values of the JSON missing from the page")

    def test_a_page_in_indonesian_says_so(self):
        page, _ = self.pages["kalvor-explain-id"]
        with open(page, encoding="utf-8") as written:
            text = written.read()
        self.assertIn('<html lang="id"', text)
        self.assertIn("Jalan enkripsi", "".join(read_page(page).text))

    def test_a_page_in_english_says_so(self):
        page, _ = self.pages["tavlo-explain-verify-changed-en"]
        with open(page, encoding="utf-8") as written:
            text = written.read()
        self.assertIn('<html lang="en"', text)
        shown = "".join(read_page(page).text)
        self.assertIn("The road of a verification", shown)
        self.assertIn("Authentication failed, the file has been changed!", shown)

    def test_two_seeds_give_two_sheets(self):
        for tool in ("tavlo", "kalvor"):
            with self.subTest(tool):
                first = "".join(read_page(self.path(tool + "-worksheet.html")).text)
                other = "".join(read_page(self.path(tool + "-worksheet-8.html")).text)
                self.assertNotEqual(first, other)

    def test_pages_print_on_a4_with_a_page_for_each_section(self):
        for kind, (page, _) in self.pages.items():
            with self.subTest(kind):
                pdf = print_to_pdf(page, self.path(kind + ".pdf"))
                pages = len(re.findall(rb"/Type\s*/Page\b(?!s)", pdf))
                reader = read_page(page)
                self.assertEqual(pages, reader.sections)
                if PDFTOTEXT:
                    printed = subprocess.run([PDFTOTEXT, self.path(kind + ".pdf"), "-"],
                                             capture_output=True, text=True, check=True).stdout
                    tops = [squeezed(text)[:60] for text in printed.split("\f")[:pages]]
                    for heading, top in zip(reader.headings, tops):
                        self.assertTrue(top.startswith(squeezed(heading)), (heading, top))
                for box in re.findall(rb"/MediaBox\s*\[([^\]]*)\]", pdf):
                    width, height = (float(x) for x in box.split()[2:4])
                    self.assertAlmostEqual(width, A4[0], delta=2)
                    self.assertAlmostEqual(height, A4[1], delta=2)

    def test_nothing_reaches_past_the_width_of_a_printed_page(self):
        for kind, (page, _) in self.pages.items():
            with self.subTest(kind):
                measured = widest(page, self.folder)
                self.assertLessEqual(measured["scroll"], measured["width"], measured)
                self.assertLessEqual(measured["right"], measured["width"] + 0.5, measured)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    TAVLO, KALVOR = (os.path.abspath(tool) for tool in sys.argv[1:3])
    if not CHROMIUM:
        print("Chromium is not installed (Debian: apt-get install chromium, or scripts/deps.sh): "
              "the pages are not tested in a browser")
        sys.exit(77)
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
