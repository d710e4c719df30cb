"""sheet.py out.png cols scale x,y,w,h|- cell [cell ...]

A contact sheet through svgpreview: each cell is one SVG or a stack joined by '+', every layer
re-cropped to the rect x,y,w,h of its canvas ('-' keeps the file's own viewBox), drawn at scale.
SVGPREVIEW names the svgpreview binary (default: build-svgpreview/svgpreview in the repository)."""
import os, sys, re, subprocess, tempfile
out, cols, scale, crop = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), sys.argv[4]
cells = sys.argv[5:]
TMP = tempfile.mkdtemp(prefix='sheet-')
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', '..'))
TOOL = os.environ.get('SVGPREVIEW', os.path.join(ROOT, 'build-svgpreview', 'svgpreview'))
args = []
n = 0
cw = ch = None
for cell in cells:
    parts = []
    for fn in cell.split('+'):
        t = open(fn).read()
        if crop != '-':
            x, y, w, h = map(float, crop.split(','))
            t = re.sub(r'width="[^"]*" height="[^"]*" viewBox="[^"]*"',
                       'width="%g" height="%g" viewBox="%g %g %g %g"' % (w, h, x, y, w, h), t, count=1)
        else:
            m = re.search(r'viewBox="([^"]*)"', t)
            x, y, w, h = map(float, m.group(1).split())
        cw, ch = w, h
        p = os.path.join(TMP, 'cell_%d.svg' % n)
        n += 1
        open(p, 'w').write(t)
        parts.append(p)
    args.append('+'.join(parts))
subprocess.run([TOOL, '-c', str(cols), '-s', '%dx%d' % (cw * scale, ch * scale),
                '-o', out] + args, check=True)
