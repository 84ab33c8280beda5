#!/usr/bin/env python3
"""The WebAssembly core's entry points, named once in
page_answers/entry_points.txt: page_answers/qaro_wasm.cpp must define exactly
those, and viewer/core-bridge.js, the page's door to the core, must call
exactly those. Usage: entry_points_test.py SOURCE_DIR
"""

import pathlib
import re
import sys


def main():
    root = pathlib.Path(sys.argv[1])
    listed = [line.strip() for line in (root / 'page_answers/entry_points.txt').read_text().splitlines()
              if line.strip() and not line.startswith('#')]
    wasm = (root / 'page_answers/qaro_wasm.cpp').read_text(encoding='utf-8')
    defined = re.findall(r'EMSCRIPTEN_KEEPALIVE\s+[\w\s\*]*?\b(qaro_\w+)\s*\(', wasm)
    bridge = (root / 'viewer/core-bridge.js').read_text(encoding='utf-8')
    called = re.findall(r"call(?:WithArray)?\('(qaro_\w+)'", bridge) + re.findall(r'core\._(qaro_\w+)\(', bridge)
    problems = []
    if len(set(listed)) != len(listed):
        problems.append(f'entry_points.txt names a call twice: {listed}')
    for where, names in (('page_answers/qaro_wasm.cpp defines', defined),
                         ('viewer/core-bridge.js calls', called)):
        if set(names) != set(listed):
            problems.append(f'{where} {sorted(set(names))}; entry_points.txt lists {sorted(listed)}')
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
