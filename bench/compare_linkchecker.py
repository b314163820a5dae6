#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The broken local links linkchecker found beside those bench_sitecheck found in one folder.

    compare_linkchecker.py ROOT LINKCHECKER.csv KRO.txt

LINKCHECKER.csv is `linkchecker -o csv file:///ROOT/...` with the AnchorCheck plugin on;
KRO.txt is `bench_sitecheck check ROOT` (one finding a line, "page:line: problem: reference").
Findings are matched by page and line; each side's own are printed with a count by kind."""
import collections
import csv
import sys
import urllib.parse

root, lc_csv, kro_txt = sys.argv[1].rstrip('/') + '/', sys.argv[2], sys.argv[3]

linkchecker = {}
with open(lc_csv, newline='', encoding='utf-8', errors='replace') as f:
    rows = (line for line in f if not line.startswith('#'))
    for row in csv.DictReader(rows, delimiter=';'):
        parent = urllib.parse.unquote(row['parentname'].removeprefix('file://'))
        url = row['url']
        if not parent.startswith(root) or not url.startswith('file:'):
            continue
        broken = row['valid'] == 'False'
        anchor = 'Anchor `' in row['warningstring']
        if broken or anchor:
            key = (parent[len(root):], int(row['line'] or 0))
            linkchecker[key] = ('anchor' if anchor and not broken else 'file') + ' ' + row['urlname']

kro = {}
with open(kro_txt, encoding='utf-8') as f:
    for line in f:
        parts = line.rstrip('\n').split(': ', 2)
        if len(parts) < 2 or ':' not in parts[0]:
            continue
        page, number = parts[0].rsplit(':', 1)
        kind = 'anchor' if parts[1].startswith('no anchor') else 'outside' if 'outside' in parts[1] else 'file'
        kro[(page, int(number))] = kind + ' ' + (parts[2] if len(parts) > 2 else '')

both = kro.keys() & linkchecker.keys()
print(f'linkchecker {len(linkchecker)}, kro {len(kro)}, both {len(both)}')
for name, own, other in (('linkchecker only', linkchecker, kro), ('kro only', kro, linkchecker)):
    only = sorted(own.keys() - other.keys())
    kinds = collections.Counter(own[k].split(' ')[0] for k in only)
    print(f'{name}: {len(only)} {dict(kinds)}')
    for key in only[:40]:
        print(f'  {key[0]}:{key[1]} {own[key]}')
