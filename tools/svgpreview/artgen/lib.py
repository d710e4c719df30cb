"""Small helpers that write compact SVG for SDL_image's nanosvg reader."""
import math, os, re, tempfile

# The art folder of the repository (this file is tools/svgpreview/artgen/lib.py).
OUT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', '..', 'assets', 'art'))
# Helper pictures used only to build icons (bare head, legs, bags without the hand).
PRIVATE = tempfile.mkdtemp(prefix='artgen-')

def f(v):
    s = ('%.1f' % v).rstrip('0').rstrip('.')
    return '0' if s == '-0' else s

def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        if isinstance(v, float):
            v = f(v)
        out.append('%s="%s"' % (k, v))
    return (' ' + ' '.join(out)) if out else ''

# SDL_image's reader turns every outline into cubic segments, and closes a closed outline with
# one more segment back to its start point. When the outline already ends there (every circle,
# ellipse and rounded rectangle, and most of our paths), that segment has no length, and the
# rasteriser's curve flattening then splits it all the way down to its deepest level: some
# 13 us for each such outline in each drawing, whatever its size, which made the trial rasters
# and each band of a large picture cost several milliseconds (480 such outlines in one
# background). So such outlines are written open, which draws the same pixels: a fill is always
# closed by the rasteriser, and a stroke whose outline ends where it starts is drawn closed
# (with its join) either way. tests/content/ArtOutlinesTest.cpp checks the written art.
ARGS = {'M': 2, 'L': 2, 'Q': 4, 'C': 6, 'A': 7}

def open_outlines(d):
    """The path data without the "Z" of each subpath that is back at its start already."""
    out, numbers, command = [], [], None
    x = y = sx = sy = 0.0

    def finish():
        nonlocal x, y, sx, sy, numbers
        if command and command.upper() in ARGS:
            n = ARGS[command.upper()]
            for at in range(0, len(numbers) - n + 1, n):
                ex, ey = numbers[at + n - 2], numbers[at + n - 1]
                x, y = (x + ex, y + ey) if command.islower() else (ex, ey)
                if at == 0 and command in 'Mm':
                    sx, sy = x, y
        numbers = []

    for token in re.finditer(r'[A-Za-z]|-?(?:[0-9]+\.?[0-9]*|\.[0-9]+)|[^A-Za-z0-9.-]+', d):
        t = token.group(0)
        if t.isalpha():
            finish()
            command = t
            if t in 'Zz':
                at_start = abs(x - sx) < 1e-6 and abs(y - sy) < 1e-6
                x, y = sx, sy
                if at_start:
                    continue
        elif t[0] in '-.0123456789':
            numbers.append(float(t))
        out.append(t)
    return ''.join(out)

def path(d, fill='#000', **kw):
    return '<path d="%s"%s/>' % (open_outlines(d), attrs(fill=fill, **kw))

def ellipse_d(cx, cy, rx, ry):
    """An ellipse as two half arcs that end at its start, left open (see above)."""
    cx, cy, rx, ry = (float(f(v)) for v in (cx, cy, rx, ry))
    return 'M%s,%sA%s %s 0 0 1 %s,%sA%s %s 0 0 1 %s,%s' % (
        f(cx + rx), f(cy), f(rx), f(ry), f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy))

def circle(cx, cy, r, fill='#000', **kw):
    if float(f(r)) <= 0:
        return '<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), attrs(fill=fill, **kw))
    return path(ellipse_d(cx, cy, r, r), fill=fill, **kw)

def ellipse(cx, cy, rx, ry, fill='#000', **kw):
    if float(f(rx)) <= 0 or float(f(ry)) <= 0:
        return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), attrs(fill=fill, **kw))
    return path(ellipse_d(cx, cy, rx, ry), fill=fill, **kw)

def rounded_rect_d(x, y, w, h, r):
    """A rectangle with corners of radius r (at most half a side), ending at its start."""
    x, y, w, h, r = (float(f(v)) for v in (x, y, w, h, r))
    r = min(r, w / 2, h / 2)
    corners = [((x + w, y + r), (x + w - r, y)), ((x + w - r, y + h), (x + w, y + h - r)),
               ((x, y + h - r), (x + r, y + h)), ((x + r, y), (x, y + r))]
    d = 'M%s,%s' % (f(x + r), f(y))
    at = (x + r, y)
    for end, line_to in corners:
        if line_to != at:  # no line of no length between two corners
            d += 'L%s,%s' % (f(line_to[0]), f(line_to[1]))
        d += 'A%s %s 0 0 1 %s,%s' % (f(r), f(r), f(end[0]), f(end[1]))
        at = end
    return d

def rect(x, y, w, h, fill='#000', rx=None, **kw):
    if rx is not None and float(f(rx)) > 0 and w > 0 and h > 0:
        return path(rounded_rect_d(x, y, w, h, rx), fill=fill, **kw)
    return '<rect x="%s" y="%s" width="%s" height="%s"%s/>' % (
        f(x), f(y), f(w), f(h), attrs(rx=None if rx is None else f(rx), fill=fill, **kw))

def line(x1, y1, x2, y2, stroke='#000', sw=2, **kw):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s"%s/>' % (
        f(x1), f(y1), f(x2), f(y2), attrs(stroke=stroke, stroke_width=f(sw), stroke_linecap='round', **kw))

def stroke(d, color, sw, **kw):
    """An open stroked path with round ends."""
    return path(d, fill='none', stroke=color, stroke_width=f(sw), stroke_linecap='round',
                stroke_linejoin='round', **kw)

def polygon(pts, fill='#000', **kw):
    return '<polygon points="%s"%s/>' % (' '.join('%s,%s' % (f(x), f(y)) for x, y in pts), attrs(fill=fill, **kw))

def g(items, transform=None, **kw):
    if isinstance(items, str):
        items = [items]
    return '<g%s>%s</g>' % (attrs(transform=transform, **kw), ''.join(items))

# SDL_image's reader gets objectBoundingBox gradients wrong (it paints the last stop), so every
# gradient is given in user space.
def lin(id_, stops, x1=0, y1=0, x2=0, y2=1, units='userSpaceOnUse'):
    s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (f(o), c, '' if op is None else ' stop-opacity="%s"' % f(op))
                for o, c, op in [(st + (None,))[:3] for st in stops])
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
        id_, f(x1), f(y1), f(x2), f(y2), '' if units is None else ' gradientUnits="%s"' % units, s)

def rad(id_, stops, cx=0.5, cy=0.5, r=0.5, units='userSpaceOnUse', fx=None, fy=None, tf=None):
    s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (f(o), c, '' if op is None else ' stop-opacity="%s"' % f(op))
                for o, c, op in [(st + (None,))[:3] for st in stops])
    extra = ''
    if fx is not None:
        extra += ' fx="%s" fy="%s"' % (f(fx), f(fy))
    if tf is not None:
        extra += ' gradientTransform="%s"' % tf
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>' % (
        id_, f(cx), f(cy), f(r), extra, '' if units is None else ' gradientUnits="%s"' % units, s)

def svg(w, h, items, defs=(), vb=None):
    vb = vb or '0 0 %s %s' % (f(w), f(h))
    d = '<defs>%s</defs>' % ''.join(defs) if defs else ''
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">%s%s</svg>\n'
            % (f(w), f(h), vb, d, ''.join(items)))

def save(rel, text):
    p = os.path.join(OUT, rel + '.svg')
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, 'w') as fh:
        fh.write(text)

# --- geometry -----------------------------------------------------------------------------
def P(pt):
    return '%s,%s' % (f(pt[0]), f(pt[1]))

def sym(start, segs, cx=180, close=True):
    """A shape symmetric about x=cx, from its left half: start point and segments
    ('L', p) or ('C', c1, c2, p), running from the top centre down to the bottom."""
    mir = lambda p: (2 * cx - p[0], p[1])
    d = 'M' + P(start)
    pts = [start]
    for s in segs:
        if s[0] == 'L':
            d += 'L' + P(s[1])
        else:
            d += 'C' + P(s[1]) + ' ' + P(s[2]) + ' ' + P(s[3])
        pts.append(s[-1])
    last = pts[-1]
    if abs(last[0] - cx) > 0.01:
        d += 'L' + P(mir(last))
    for i in range(len(segs) - 1, -1, -1):
        s = segs[i]
        prev = pts[i]
        if s[0] == 'L':
            d += 'L' + P(mir(prev))
        else:
            d += 'C' + P(mir(s[2])) + ' ' + P(mir(s[1])) + ' ' + P(mir(prev))
    return d + ('Z' if close else '')

def capsule(x1, y1, w1, x2, y2, w2):
    dx, dy = x2 - x1, y2 - y1
    L = math.hypot(dx, dy)
    nx, ny = -dy / L, dx / L
    a = (x1 + nx * w1 / 2, y1 + ny * w1 / 2)
    b = (x2 + nx * w2 / 2, y2 + ny * w2 / 2)
    c = (x2 - nx * w2 / 2, y2 - ny * w2 / 2)
    d_ = (x1 - nx * w1 / 2, y1 - ny * w1 / 2)
    return 'M%sL%sA%s %s 0 0 0 %sL%sA%s %s 0 0 0 %sZ' % (
        P(a), P(b), f(w2 / 2), f(w2 / 2), P(c), P(d_), f(w1 / 2), f(w1 / 2), P(a))

def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts

def star(cx, cy, r1, r2=None, fill='#ffe27a', n=5, rot=-90, **kw):
    r2 = r2 if r2 is not None else r1 * 0.45
    return polygon(star_pts(cx, cy, r1, r2, n, rot), fill=fill, **kw)

def rstar_path(cx, cy, r1, r2, n=5, rot=-90):
    """A star with softly rounded points (quadratic curves through the inner points)."""
    pts = star_pts(cx, cy, r1, r2, n, rot)
    d = ''
    m = len(pts)
    # start at midpoint between inner point and outer point
    for i in range(0, m, 2):
        o = pts[i]; inn = pts[(i + 1) % m]; nxt = pts[(i + 2) % m]
        if i == 0:
            prev_in = pts[m - 1]
            d += 'M' + P(((prev_in[0] + o[0]) / 2, (prev_in[1] + o[1]) / 2))
        d += 'Q%s %s' % (P(o), P(((o[0] + inn[0]) / 2, (o[1] + inn[1]) / 2)))
        d += 'L' + P(((inn[0] + nxt[0]) / 2, (inn[1] + nxt[1]) / 2))
    return d + 'Z'

def sparkle_path(cx, cy, r, w=0.22):
    """A four-pointed twinkle."""
    k = r * w
    return ('M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ' % (
        f(cx), f(cy - r), f(cx + k), f(cy - k), f(cx + r), f(cy), f(cx + k), f(cy + k), f(cx), f(cy + r),
        f(cx - k), f(cy + k), f(cx - r), f(cy), f(cx - k), f(cy - k), f(cx), f(cy - r)))

def heart_path(cx, cy, s):
    """A heart about s wide, centred near (cx, cy)."""
    k = s / 2
    return ('M%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ' % (
        f(cx), f(cy + k * 0.9),
        f(cx - k * 0.2), f(cy + k * 0.65), f(cx - k), f(cy + k * 0.2), f(cx - k), f(cy - k * 0.3),
        f(cx - k), f(cy - k * 0.8), f(cx - k * 0.15), f(cy - k * 0.95), f(cx), f(cy - k * 0.45),
        f(cx + k * 0.15), f(cy - k * 0.95), f(cx + k), f(cy - k * 0.8), f(cx + k), f(cy - k * 0.3),
        f(cx + k), f(cy + k * 0.2), f(cx + k * 0.2), f(cy + k * 0.65), f(cx), f(cy + k * 0.9)))

def mirror(items, cx=180):
    return g(items, transform='matrix(-1 0 0 1 %s 0)' % f(2 * cx))

def shade(hexc, k):
    """Mixes a colour towards black (k<0) or white (k>0)."""
    hexc = hexc.lstrip('#')
    r, gg, b = int(hexc[0:2], 16), int(hexc[2:4], 16), int(hexc[4:6], 16)
    if k < 0:
        r, gg, b = [int(c * (1 + k)) for c in (r, gg, b)]
    else:
        r, gg, b = [int(c + (255 - c) * k) for c in (r, gg, b)]
    return '#%02x%02x%02x' % (r, gg, b)

def empty(w, h):
    """A valid, fully transparent picture (for 'bare' items)."""
    return svg(w, h, [circle(w / 2, h / 2, 1, fill='#ffffff', opacity='0')])

def oval_glow(id_, cx, cy, rx, ry, stops):
    """A radial gradient stretched to an ellipse centred at (cx, cy)."""
    return rad(id_, stops, 0, 0, 1, tf='translate(%s %s) scale(%s %s)' % (f(cx), f(cy), f(rx), f(ry)))
