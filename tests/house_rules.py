#!/usr/bin/env python3
"""The house rules that a reader of the tree can check, checked here.

  includes  no C++ source includes a header of a folder above its own, in
            the order of the folders that CONTRIBUTING.md lists;
  texts     no C++ source outside text/ holds a Romanian sentence in a
            string literal (the texts belong in text/);
  links     every relative link of README.md, CONTRIBUTING.md and doc/*.md
            names a file that exists;
  self      each check above fails on a planted fault and passes without it.

Usage: house_rules.py SOURCE_DIR includes|texts|links|self
Each finding is one line naming the file; the exit code is 1 when there is
one, 0 otherwise.
"""

import pathlib
import re
import subprocess
import sys

# The folders' order is read from this list in CONTRIBUTING.md: numbered
# lines that open with the folder's name in backticks.
ORDER_HEADING = '## The folders and their order'
ORDER_LINE = re.compile(r'^\d+\. `([\w.-]+)/`')

# Where test code lives: it stands on top of every folder, and it may spell
# out the texts it expects.
def is_test_source(path):
    return (path.name.endswith('_test.cpp') or path.parts[0] in ('tests', 'fuzz', 'bench'))

SOURCE_SUFFIXES = ('.cpp', '.h', '.h.in')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)

# Comments, raw strings, plain strings and character literals, in one pass,
# so that a quote inside a comment or a character opens no string.
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\((.*?)\)\1"'
                   r'|"((?:[^"\\\n]|\\.)*)"|\'(?:[^\'\\\n]|\\.)*\'', re.S)
ROMANIAN_LETTERS = re.compile('[ăâîșțşţĂÂÎȘȚŞŢ„”]')
# Short words that carry a Romanian sentence and no English one; a text
# written without its diacritics still holds two of them.
ROMANIAN_WORDS = frozenset('''
    si de la cu in din pe nu este sunt sau care pentru se un una ale al lui
    fata fetei piesa piese mutare mutarea mutari fisierul linia linii cubul
    trebuie poate are prin dupa catre spre acest aceasta cand daca doar
'''.split())
WORD = re.compile(r'[A-Za-zăâîșțşţĂÂÎȘȚŞŢ]+')


def read_order(root):
    text = (root / 'CONTRIBUTING.md').read_text(encoding='utf-8')
    if ORDER_HEADING not in text:
        raise SystemExit(f'CONTRIBUTING.md has no section "{ORDER_HEADING}"')
    section = text.split(ORDER_HEADING, 1)[1].split('\n## ', 1)[0]
    order = [m.group(1) for line in section.splitlines() if (m := ORDER_LINE.match(line))]
    if not order:
        raise SystemExit(f'the section "{ORDER_HEADING}" of CONTRIBUTING.md lists no folder')
    return order


def tracked_sources(root):
    listed = subprocess.run(['git', '-C', str(root), 'ls-files', '-co', '--exclude-standard'],
                            check=True, capture_output=True, text=True).stdout.split('\n')
    return {pathlib.PurePosixPath(name): (root / name).read_text(encoding='utf-8')
            for name in listed
            if name.endswith(SOURCE_SUFFIXES) and (root / name).is_file()
            and not name.startswith('viewer/node_modules/')}


def include_findings(order, sources):
    rank = {folder: place for place, folder in enumerate(order)}
    tests_rank = rank.get('tests', len(order))
    findings = []
    for path, text in sorted(sources.items()):
        folder = path.parts[0]
        if folder not in rank:
            findings.append(f'{path}: its folder {folder}/ is missing from the order in CONTRIBUTING.md')
            continue
        own = max(rank[folder], tests_rank) if is_test_source(path) else rank[folder]
        for included in INCLUDE.findall(text):
            target = included.split('/', 1)[0]
            if '/' not in included or target not in rank:
                continue
            if rank[target] > own:
                findings.append(f'{path}: #include "{included}" runs up from {folder}/ to {target}/')
    return findings


def is_romanian_sentence(literal):
    words = [w.lower() for w in WORD.findall(literal)]
    if ROMANIAN_LETTERS.search(literal) and len(words) >= 2:
        return True
    return len(words) >= 3 and sum(w in ROMANIAN_WORDS for w in words) >= 2


def text_findings(sources):
    findings = []
    for path, text in sorted(sources.items()):
        if path.parts[0] == 'text' or is_test_source(path):
            continue
        text = INCLUDE.sub('', text)
        for token in TOKEN.finditer(text):
            literal = token.group(3) if token.group(3) is not None else token.group(2)
            if literal is not None and is_romanian_sentence(literal):
                line = text.count('\n', 0, token.start()) + 1
                findings.append(f'{path}:{line}: a Romanian text outside text/: "{literal}"')
    return findings


DOCUMENTS = ('README.md', 'CONTRIBUTING.md', 'doc/*.md')
LINK = re.compile(r'!?\[[^\]]*\]\(([^)\s]+)(?:\s+"[^"]*")?\)')
FENCE = re.compile(r'^```.*?^```', re.M | re.S)
CODE = re.compile(r'`[^`\n]*`')


def link_findings(root):
    findings = []
    for pattern in DOCUMENTS:
        for document in sorted(root.glob(pattern)):
            text = CODE.sub('', FENCE.sub('', document.read_text(encoding='utf-8')))
            for target in LINK.findall(text):
                if re.match(r'^[a-z][a-z0-9+.-]*:', target) or target.startswith('#'):
                    continue
                name = target.split('#', 1)[0]
                if not (document.parent / name).exists():
                    findings.append(f'{document.relative_to(root)}: the link "{target}" names no file')
            if not document.read_text(encoding='utf-8').strip():
                findings.append(f'{document.relative_to(root)}: empty')
    return findings


def self_findings():
    """Each check against planted faults: (what, findings, expected part)."""
    order = ['text', 'io', 'solver', 'tests']
    P = pathlib.PurePosixPath
    cases = [
        ('an upward include', include_findings(order, {P('io/disk.h'): '#include "solver/run.h"\n'}),
         'io/disk.h: #include "solver/run.h" runs up from io/ to solver/'),
        ('a downward include', include_findings(order, {P('solver/run.h'): '#include "io/disk.h"\n'}),
         None),
        ('a unit test beside the code', include_findings(
            order, {P('io/disk_test.cpp'): '#include "tests/support/judge.h"\n'}), None),
        ('a folder outside the order', include_findings(order, {P('extra/x.h'): ''}),
         'extra/x.h: its folder extra/ is missing'),
        ('a sentence without diacritics', text_findings(
            {P('solver/x.cpp'): 'auto t = "Piesa este la locul ei.";\n'}),
         'solver/x.cpp:1: a Romanian text outside text/: "Piesa este la locul ei."'),
        ('a text with diacritics', text_findings(
            {P('io/x.cpp'): 'f("x",\n  "fața din față");\n'}),
         'io/x.cpp:2: a Romanian text outside text/: "fața din față"'),
        ('a table of letters', text_findings(
            {P('replay_page/x.cpp'): '{"ă", "&abreve;"}, {"ş", "&scedil;"},\n'}), None),
        ('an English message', text_findings(
            {P('cube/x.h'): 'static_assert(ok, "not a move sequence in the table");\n'}), None),
        ('a sentence in a comment', text_findings(
            {P('cube/x.h'): '// "Piesa este la locul ei."\n'}), None),
        ('a text in text/', text_findings({P('text/x.h'): '"Piesa este la locul ei."\n'}),
         None),
        ('a text in a test', text_findings(
            {P('solver/x_test.cpp'): '"Piesa este la locul ei."\n'}), None),
    ]
    findings = []
    for what, found, expected in cases:
        if expected is None and found:
            findings.append(f'{what}: found {found}')
        if expected is not None and not any(line.startswith(expected) for line in found):
            findings.append(f'{what}: expected "{expected}", found {found}')
    return findings


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ('includes', 'texts', 'links', 'self'):
        raise SystemExit(__doc__)
    root = pathlib.Path(sys.argv[1]).resolve()
    check = sys.argv[2]
    if check == 'includes':
        findings = include_findings(read_order(root), tracked_sources(root))
    elif check == 'texts':
        findings = text_findings(tracked_sources(root))
    elif check == 'links':
        findings = link_findings(root)
    else:
        findings = self_findings()
    for line in findings:
        print(line)
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
