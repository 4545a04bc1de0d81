#!/usr/bin/env python3
"""Puts each test file's body (after its includes and extern declarations) in a
namespace named after the file, so that an area's test files can be compiled
together in batches. Run from anywhere: python3 tools/test_namespaces.py <root>.
Files already wrapped are left alone."""
import os, re, sys
root = sys.argv[1]
changed = 0
for dirpath, _, files in os.walk(os.path.join(root, 'tests')):
    if os.path.normpath(dirpath) == os.path.normpath(os.path.join(root, 'tests')):
        continue
    for f in sorted(files):
        if not f.endswith('.cpp'):
            continue
        p = os.path.join(dirpath, f)
        lines = open(p).read().split('\n')
        ns = os.path.splitext(f)[0]
        if any(re.match(r'^namespace %s \{' % ns, l) for l in lines):
            continue
        last = -1
        for i, l in enumerate(lines):
            if l.startswith('#include') or (l.startswith('extern ') and l.rstrip().endswith(';')):
                last = i
        if last < 0:
            print('no includes:', p); continue
        # keep a blank line after the header block
        body_start = last + 1
        while body_start < len(lines) and lines[body_start].strip() == '':
            body_start += 1
        while lines and lines[-1].strip() == '':
            lines.pop()
        out = lines[:last + 1] + ['', 'namespace %s {' % ns, ''] + lines[body_start:] + ['', '}  // namespace %s' % ns, '']
        open(p, 'w').write('\n'.join(out))
        changed += 1
print('wrapped', changed)
