#!/usr/bin/env python3
"""The manual pages against the programs: each renders with no warning, has
every section, and its synopsis, description and options are those that the
program's --help prints, line for line and word for word.

Usage: manual_test.py QARO QARO_NET MANUAL_FOLDER
"""

import pathlib
import re
import shutil
import subprocess
import sys

SECTIONS = ['NUME', 'SINOPSIS', 'DESCRIERE', 'OPTIUNI', 'FISIERE', 'STARE DE IESIRE', 'EXEMPLE',
            'VEZI SI']
SKIPPED = 77


def help_parts(help_text):
    """Usage lines, paragraphs and options of a --help text, as a reader sees them."""
    assert help_text.endswith('\r\n') and '\n' not in help_text.replace('\r\n', ''), \
        'the usage text has a line without CR LF'
    blocks = [b.split('\r\n') for b in help_text[:-2].split('\r\n\r\n')]
    usage = [re.sub(r'^\s*\S+:\s+', '', line) for line in blocks[0]]
    paragraphs, options = [], []
    for block in blocks[1:]:
        if all(line.startswith('  ') for line in block):
            for line in block:
                if re.match(r'  \S', line):
                    term, _, meaning = line[2:].partition('  ')
                    options.append([term.strip(), meaning.strip()])
                else:
                    options[-1][1] = (options[-1][1] + ' ' + line.strip()).strip()
        else:
            paragraphs.append(' '.join(line.strip() for line in block))
    return usage, paragraphs, [tuple(o) for o in options]


def plain(roff_line):
    return (roff_line.replace('\\fB', '').replace('\\fR', '').replace('\\-', '-')
            .replace('\\&', '').replace('\\e', '\\'))


def page_parts(page):
    """The sections of a manual page, each a list of its source lines."""
    sections, current = {}, None
    for line in page.split('\n'):
        heading = re.match(r'^\.SH "?([^"]*)"?$', line)
        if heading:
            current = heading.group(1)
            sections[current] = []
        elif current is not None:
            sections[current].append(line)
    return sections


def check(program, page_file):
    problems = []
    result = subprocess.run([program, '--help'], capture_output=True, check=False)
    if result.returncode != 0 or result.stderr:
        problems.append(f'{program} --help: exit code {result.returncode}, stderr {result.stderr!r}')
    usage, paragraphs, options = help_parts(result.stdout.decode('ascii'))
    page = page_file.read_text(encoding='ascii')
    sections = page_parts(page)
    if list(sections) != SECTIONS:
        problems.append(f'{page_file.name}: sections {list(sections)}, expected {SECTIONS}')
        return problems
    synopsis = sections['SINOPSIS']
    if synopsis[0] != '.nf' or synopsis[-1] != '.fi' or [plain(l) for l in synopsis[1:-1]] != usage:
        problems.append(f'{page_file.name}: synopsis {synopsis}, --help says {usage}')
    described = [' '.join(plain(l) for l in chunk.split('\n') if l)
                 for chunk in '\n'.join(sections['DESCRIERE']).split('.PP')]
    if described != paragraphs:
        problems.append(f'{page_file.name}: description {described}, --help says {paragraphs}')
    lines = sections['OPTIUNI']
    listed = [(plain(lines[i + 1]), plain(lines[i + 2])) for i in range(0, len(lines), 3)
              if lines[i] == '.TP']
    if len(lines) != 3 * len(listed) or listed != options:
        problems.append(f'{page_file.name}: options {listed}, --help says {options}')
    rendered = subprocess.run(['groff', '-ww', '-z', '-man', str(page_file)], capture_output=True,
                              check=False)
    if rendered.returncode != 0 or rendered.stderr:
        problems.append(f'{page_file.name}: groff says {rendered.stderr.decode()!r}')
    return problems


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    if not shutil.which('groff'):
        print('groff is missing (apt-get install groff-base)')
        return SKIPPED
    qaro, qaro_net, folder = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    problems = check(qaro, folder / 'qaro.1') + check(qaro_net, folder / 'qaro-net.1')
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
