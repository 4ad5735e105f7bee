#!/usr/bin/env python3
"""The page of c32 --explain in a real browser.

usage: explain_page.py C32 EXAMPLE.c OUT_DIR

Writes the page of EXAMPLE.c (and of it with --explain-compare --strict,
and with --explain-compare, whose second column is the optimized code
under the operations' headings) into OUT_DIR, checks that it fetches nothing, takes a screenshot of it in
headless Chromium (OUT_DIR/explain.png) and reads the page's DOM after the
address #LN has selected a source line: that line, and in each column
exactly one block of instructions, the one made from it, are selected.
Exits 77 (skipped) with a message when no Chromium is installed.
"""
import html.parser
import os
import re
import shutil
import subprocess
import sys

SKIPPED = 77
LINE = 27  # sort.c: if (data[j] < pivot) {
LINE_CODE = ["b_arith_rel_op ( < , signed int)", "setl", "b_cond_jump"]
# the optimized code of the line: the comparison fused with the jump
OPTIMIZED_CODE = ["b_arith_rel_op ( < , signed int)", "b_cond_jump", "cmpl"]


def browser():
    for name in ["chromium", "chromium-browser", "google-chrome"]:
        path = shutil.which(name)
        if path:
            return path
    return None


def chromium(exe, *args):
    # Root needs --no-sandbox; the page needs no GPU.
    argv = [exe, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
            "--window-size=1400,900", *args]
    done = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    if done.returncode != 0:
        sys.exit("FAIL chromium %s: status %d\n%s" % (args, done.returncode,
                                                     done.stderr.decode()[-2000:]))
    return done.stdout.decode()


class Selection(html.parser.HTMLParser):
    """The selected source lines, and the text of each selected block."""

    def __init__(self):
        super().__init__()
        self.lines, self.blocks, self.columns = [], [], 0
        self.body_selected = None
        self.in_block = 0  # depth inside a selected block, 0 outside

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        classes = (a.get("class") or "").split()
        if tag == "body":
            self.body_selected = a.get("data-selected")
        if "asm" in classes:
            self.columns += 1
        if self.in_block:
            self.in_block += 1
        elif "sel" in classes and "s" in classes:
            self.lines.append(int(a["id"][1:]))
        elif "sel" in classes and "b" in classes:
            self.blocks.append([(int(a["data-f"]), int(a["data-t"])), a["id"], ""])
            self.in_block = 1

    def handle_endtag(self, tag):
        if self.in_block:
            self.in_block -= 1

    def handle_data(self, data):
        if self.in_block:
            self.blocks[-1][2] += data


def check_dom(dom, columns, problems, codes):
    sel = Selection()
    sel.feed(dom)
    if sel.body_selected != str(LINE):
        problems.append("body data-selected %r, expected %d" % (sel.body_selected, LINE))
    if sel.lines != [LINE]:
        problems.append("selected source lines %s, expected [%d]" % (sel.lines, LINE))
    if sel.columns != columns:
        problems.append("%d assembly columns, expected %d" % (sel.columns, columns))
    if [b[1][:2] for b in sel.blocks] != ["c%d" % c for c in range(columns)]:
        problems.append("selected blocks %s, expected one in each column"
                        % [b[1] for b in sel.blocks])
    for k, ((first, last), ident, text) in enumerate(sel.blocks):
        if not first <= LINE <= last:
            problems.append("block %s of lines %d-%d is selected" % (ident, first, last))
        for code in codes[k] if k < len(codes) else []:
            if code not in text:
                problems.append("block %s lacks %r:\n%s" % (ident, code, text[:1500]))


def check_self_contained(page, problems):
    for pattern in [r"https?:", r"\bsrc=", r"<link", r"@import", r"url\("]:
        if re.search(pattern, page):
            problems.append("the page refers outside itself: %r" % pattern)


def main():
    c32, example, out = sys.argv[1], sys.argv[2], sys.argv[3]
    exe = browser()
    if exe is None:
        print("SKIP: no Chromium (chromium, chromium-browser or google-chrome) is installed; "
              "scripts/install-deps installs it")
        return SKIPPED
    os.makedirs(out, exist_ok=True)
    problems = []
    runs = [(1, ["-O0"], [LINE_CODE]),
            (2, ["--explain-compare", "--strict"], [LINE_CODE, LINE_CODE]),
            (2, ["--explain-compare"], [LINE_CODE, OPTIMIZED_CODE])]
    for n, (columns, options, codes) in enumerate(runs):
        page = os.path.join(out, "explain%d.html" % n)
        done = subprocess.run([c32, "--explain", *options, example, "-o", page],
                              stderr=subprocess.PIPE)
        if done.returncode != 0:
            problems.append("c32 --explain %s: status %d\n%s" % (options, done.returncode,
                                                               done.stderr.decode()))
            continue
        with open(page, encoding="utf-8") as f:
            check_self_contained(f.read(), problems)
        url = "file://%s#L%d" % (os.path.abspath(page), LINE)
        check_dom(chromium(exe, "--dump-dom", url), columns, problems, codes)
        if columns == 1:
            shot = os.path.join(out, "explain.png")
            chromium(exe, "--screenshot=" + shot, url)
            with open(shot, "rb") as f:
                data = f.read()
            if not data.startswith(b"\x89PNG") or len(data) < 10000:
                problems.append("the screenshot %s is not a picture of a page" % shot)
    for p in problems:
        print("FAIL " + p)
    print("%d problems" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
