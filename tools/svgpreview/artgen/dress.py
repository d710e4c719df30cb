"""Dresses for the full-body character. A dress is a bodice, a skirt and trims, all symmetric
about x=180. Every dress covers the body's slip (y 284-530) and leaves the upper arms free
except for its sleeves; the forearms come from the hand layers above."""
from lib import (
    P, capsule, circle, ellipse, f, lin, mirror, path, save, shade, sparkle_path, stroke, svg,
    sym,
)
from body import W, H

def catmull(pts):
    """Cubic segments through pts (after the first), for sym()."""
    segs = []
    for i in range(len(pts) - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < len(pts) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        segs.append(('C', c1, c2, p2))
    return segs

def interp(pts, y):
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        if y1 <= y <= y2:
            t = (y - y1) / (y2 - y1) if y2 != y1 else 0
            return x1 + (x2 - x1) * t
    return pts[-1][0]

# Left edge of the skirt from the waist (y 378) down to the hem, by style.
def skirt_edge(style, hem):
    if style == 'aline':
        w = min(92, 40 + (hem - 470) * 0.32)
        return [(148, 378), (136, 440), (180 - w * 0.78, (440 + hem) / 2), (180 - w, hem)]
    if style == 'full':
        w = min(120, 62 + (hem - 470) * 0.3)
        return [(148, 378), (128, 410), (180 - w * 0.9, 470), (180 - w, hem)]
    if style == 'straight':
        return [(148, 378), (131, 466), (128, 530), (127, hem)]
    if style == 'mermaid':
        return [(148, 378), (131, 466), (136, 620), (134, 700), (112, 790), (92, hem)]
    if style == 'ball':
        return [(148, 378), (118, 430), (84, 560), (60, 720), (54, hem)]
    raise ValueError(style)

def skirt(color, style, hem, wavy=0):
    pts = skirt_edge(style, hem)
    segs = catmull(pts)
    if wavy:
        # scalloped hem, left half of it
        x0 = pts[-1][0]
        n = 4
        step = (180 - x0) / n
        for i in range(n):
            segs.append(('C', (x0 + step * i + step * 0.2, hem + wavy), (x0 + step * (i + 1) - step * 0.2, hem + wavy),
                         (x0 + step * (i + 1), hem)))
    return path(sym((180, 378), [('L', pts[0])] + segs), color), pts

def bodice(color, neck):
    side = [('L', (138, 302)), ('C', (143, 330), (150, 356), (148, 384)), ('L', (180, 386))]
    if neck == 'sweet':
        top = [('C', (174, 286), (162, 280), (150, 284)), ('L', (141, 290))]
        start = (180, 294)
    elif neck == 'round':
        top = [('C', (168, 262), (160, 258), (156, 251)), ('L', (142, 254)), ('C', (130, 256), (122, 262), (120, 270))]
        start = (180, 264)
    elif neck == 'vneck':
        top = [('L', (156, 251)), ('L', (142, 254)), ('C', (130, 256), (122, 262), (120, 270))]
        start = (180, 304)
    elif neck == 'halter':
        top = [('L', (168, 238)), ('L', (160, 240)), ('L', (140, 292))]
        start = (180, 296)
    elif neck == 'straight':
        top = [('L', (140, 286))]
        start = (180, 286)
    else:
        raise ValueError(neck)
    return path(sym(start, top + side), color)

def straps(color, w=4):
    s = stroke('M152,288L152,252', color, w)
    return [s, mirror(s)]

def sleeve(color, kind):
    if kind == 'cap':
        s = path('M150,252C132,252 116,258 112,276C112,288 120,292 128,290C134,288 138,296 140,300L146,256Z', color)
    elif kind == 'puff':
        s = path('M152,252C130,248 104,258 104,282C104,298 118,304 128,298C136,302 140,302 142,298L148,256Z', color)
    elif kind == 'off':
        s = path('M98,276C98,268 108,264 120,266L180,270L180,298L120,296C108,298 98,290 98,282Z', color)
    return [s, mirror(s)]

def dots(pts, top, hem, color, r=4.5, gap=26, margin=8):
    out = []
    row = 0
    y = top
    while y < hem - margin:
        xl = interp(pts, y) + margin
        off = (gap / 2) if row % 2 else 0
        x = 180 + off
        xs = []
        while x < 360 - xl:
            xs.append(x)
            x += gap
        x = 180 + off - gap
        while x > xl:
            xs.append(x)
            x -= gap
        for x in xs:
            out.append(circle(x, y, r, color))
        y += gap * 0.8
        row += 1
    return ''.join(out)

def hem_band(pts, hem, h, color):
    yb = hem - h
    xl_top, xl_bot = interp(pts, yb), pts[-1][0]
    d = 'M%s,%sL%s,%sL%s,%sL%s,%sZ' % (f(xl_top), f(yb), f(360 - xl_top), f(yb), f(360 - xl_bot), f(hem),
                                         f(xl_bot), f(hem))
    return path(d, color)

def hem_line(pts, y, color, sw=3, dash=None):
    x = interp(pts, y)
    return path('M%s,%sL%s,%s' % (f(x + 2), f(y), f(358 - x), f(y)), fill='none', stroke=color,
                stroke_width=f(sw), stroke_linecap='round', stroke_dasharray=dash)

def bow(cx, cy, s, color, knot=None):
    knot = knot or shade(color, -0.15)
    return ''.join([
        path('M%s,%sC%s,%s %s,%s %s,%sZ' % (f(cx), f(cy), f(cx - s * 1.4), f(cy - s), f(cx - s * 1.4), f(cy + s),
                                             f(cx), f(cy)), color),
        path('M%s,%sC%s,%s %s,%s %s,%sZ' % (f(cx), f(cy), f(cx + s * 1.4), f(cy - s), f(cx + s * 1.4), f(cy + s),
                                             f(cx), f(cy)), color),
        path('M%s,%sL%s,%sL%s,%sZ' % (f(cx - 2), f(cy), f(cx - s * 0.8), f(cy + s * 1.6), f(cx - s * 0.2),
                                       f(cy + s * 1.5)), shade(color, -0.08)),
        path('M%s,%sL%s,%sL%s,%sZ' % (f(cx + 2), f(cy), f(cx + s * 0.8), f(cy + s * 1.6), f(cx + s * 0.2),
                                       f(cy + s * 1.5)), shade(color, -0.08)),
        circle(cx, cy, s * 0.35, knot)])

def belt(color, y=374, h=14):
    return path('M146,%sL214,%sL215,%sL145,%sZ' % (f(y), f(y), f(y + h), f(y + h)), color)

def flower(cx, cy, r, petal, middle='#ffd66b'):
    out = [ellipse(cx, cy - r * 0.55, r * 0.42, r * 0.55, petal, transform='rotate(%d %s %s)' % (a, f(cx), f(cy)))
           for a in range(0, 360, 72)]
    return ''.join(out) + circle(cx, cy, r * 0.32, middle)

def sparkles(pts, top, hem, color, n, seed):
    import random
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        y = rnd.uniform(top, hem - 14)
        xl = interp(pts, y) + 10
        x = rnd.uniform(xl, 360 - xl)
        out.append(path(sparkle_path(x, y, rnd.uniform(4, 8)), color))
    return ''.join(out)

# ---------------------------------------------------------------------------------------------
def dress0():
    c = '#e6e3f1'
    sk, pts = skirt(c, 'straight', 600)
    return [sk, bodice(c, 'round'), hem_line(pts, 590, shade(c, -0.08), 3),
            stroke('M166,262Q180,272 194,262', shade(c, -0.1), 3)]

DRESSES = [dress0]

def dress_items(i):
    r = DRESSES[i]()
    if isinstance(r, tuple):
        return list(r[0]), r[1]
    return [], r

def main():
    # dress0 is the plain bare dress; the collections' dresses are fashion_lines.py
    for i in range(len(DRESSES)):
        defs, items = dress_items(i)
        save('character/dress%d' % i, svg(W, H, items, defs))

# ---- the collections' dresses: one drawing made from a description ---------------------------
# A description names the colours, the cut of the skirt (its left edge from the waist down, see
# cut_edge), the neckline, the sleeves and the trims; fashion_lines.py holds the six
# collections. Every cut keeps its edge at x 124 or less from the hips to y 535, so the body's
# slip never shows beside a skirt (tests/content checks it on every dress).

def cut_edge(cut, hem, width=None):
    """Left edge of a skirt cut from the waist (148, 378) down to its hem."""
    w = width
    if cut == 'aline':
        w = w or min(96, 44 + (hem - 470) * 0.32)
        return [(148, 378), (124, 470), (180 - w * 0.82, (470 + hem) / 2), (180 - w, hem)]
    if cut == 'full':
        w = w or min(124, 66 + (hem - 470) * 0.3)
        return [(148, 378), (126, 410), (180 - w * 0.9, 470), (180 - w, hem)]
    if cut == 'sheath':
        w = w or 56
        return [(148, 378), (126, 466), (123, 535), (180 - w, hem)]
    if cut == 'mermaid':
        return [(148, 378), (126, 466), (123, 540), (130, hem - 170), (120, hem - 90), (180 - (w or 96), hem)]
    if cut == 'trumpet':
        return [(148, 378), (126, 466), (122, 540), (124, hem - 110), (180 - (w or 86), hem)]
    if cut == 'ball':
        w = w or 128
        return [(148, 378), (116, 430), (180 - w * 0.74, 560), (180 - w * 0.94, 720), (180 - w, hem)]
    if cut == 'tulip':
        return [(148, 378), (122, 448), (118, 512), (126, hem - 30), (180 - (w or 44), hem)]
    if cut == 'bubble':
        w = w or 84
        return [(148, 378), (120, 436), (180 - w, hem - 44), (180 - w * 0.82, hem - 8), (180 - w * 0.6, hem)]
    if cut == 'peplum':
        return [(148, 378), (126, 466), (122, 535), (180 - (w or 54), hem)]
    if cut == 'tiered':  # the outline of the lowest tier; draw_dress draws the three
        w = w or 110
        return [(148, 378), (124, 440), (180 - w * 0.84, (440 + hem) / 2), (180 - w, hem)]
    raise ValueError(cut)


def straight_segs(pts):
    return [('L', p) for p in pts[1:]]


def hem_between(left, right, kind, depth):
    """The points of a hem from the skirt's left corner to its right one: 'points' hangs it in
    handkerchief points, 'slit' opens it over our right leg, 'scallop' in round bites upward."""
    (x0, y0), (x1, y1) = left, right
    if kind == 'points':
        n = max(3, int((x1 - x0) / 44))
        out = []
        for j in range(n):
            t, u = (j + 0.5) / n, (j + 1) / n
            out.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + depth))
            out.append((x0 + (x1 - x0) * u, y0 + (y1 - y0) * u))
        return out[:-1]
    if kind == 'slit':  # over the middle of our left leg, so the leg shows through it
        sx = 194
        sy = y0 + (y1 - y0) * (sx - x0) / (x1 - x0)
        return [(sx - 14, sy), (sx, sy - depth), (sx + 14, sy)]
    if kind == 'scallop':
        n = max(3, int((x1 - x0) / 30))
        out = []
        for j in range(n):
            t, u = (j + 0.5) / n, (j + 1) / n
            out.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - depth))
            out.append((x0 + (x1 - x0) * u, y0 + (y1 - y0) * u))
        return out[:-1]
    return []


def asym_skirt(color, cut, hem, hem2, width=None, width2=None, kind=None, depth=0):
    """A skirt whose right side ends at another length (hem2) or width, its hem drawn by kind."""
    left, right = cut_edge(cut, hem, width), cut_edge(cut, hem2, width2 or width)
    mir = lambda p: (360 - p[0], p[1])
    d = 'M180,378L' + P(left[0])
    for s in catmull(left):
        d += 'C' + P(s[1]) + ' ' + P(s[2]) + ' ' + P(s[3])
    for q in hem_between(left[-1], mir(right[-1]), kind, depth):
        d += 'L' + P(q)
    d += 'L' + P(mir(right[-1]))
    segs = catmull(right)
    for i in range(len(segs) - 1, -1, -1):
        d += 'C' + P(mir(segs[i][2])) + ' ' + P(mir(segs[i][1])) + ' ' + P(mir(right[i]))
    return path(d + 'Z', color), left


def cut_skirt(color, cut, hem, width=None, wavy=0, angular=False):
    """The skirt's path (symmetric, scalloped hem when wavy) and its left edge."""
    pts = cut_edge(cut, hem, width)
    segs = straight_segs(pts) if angular else catmull(pts)
    if wavy:
        x0 = pts[-1][0]
        n = max(3, int((180 - x0) / 22))
        step = (180 - x0) / n
        for i in range(n):
            segs.append(('C', (x0 + step * i + step * 0.2, hem + wavy), (x0 + step * (i + 1) - step * 0.2, hem + wavy),
                         (x0 + step * (i + 1), hem)))
    return path(sym((180, 378), [('L', pts[0])] + segs), color), pts


def shorts(color, hem=566, width=62):
    """A playsuit's shorts: down past the slip, the legs parted from y 548."""
    d = sym((180, 378), [('L', (148, 378)), ('C', (134, 420), (122, 450), (122, 490)),
                         ('L', (180 - width, hem)), ('L', (176, hem + 4)), ('L', (180, 548))])
    return path(d, color), [(148, 378), (122, 490), (180 - width, hem)]


def trousers(color, hem=840, width=74):
    """Wide trousers of a jumpsuit, the legs parted from y 560."""
    d = sym((180, 378), [('L', (148, 378)), ('C', (134, 420), (124, 450), (123, 500)),
                         ('L', (180 - width, hem)), ('L', (174, hem)), ('L', (178, 580)), ('L', (180, 560))])
    return path(d, color), [(148, 378), (123, 500), (180 - width, hem)]


NECKS = {
    'sweet': ((180, 294), [('C', (174, 286), (162, 280), (150, 284)), ('L', (141, 290))]),
    'round': ((180, 264), [('C', (168, 262), (160, 258), (156, 251)), ('L', (142, 254)),
                           ('C', (130, 256), (122, 262), (120, 270))]),
    'vneck': ((180, 292), [('L', (156, 251)), ('L', (142, 254)), ('C', (130, 256), (122, 262), (120, 270))]),
    'halter': ((180, 296), [('L', (168, 238)), ('L', (160, 240)), ('L', (140, 292))]),
    'straight': ((180, 286), [('L', (140, 286))]),
    'square': ((180, 282), [('L', (158, 282)), ('L', (156, 252)), ('L', (142, 254)),
                            ('C', (130, 256), (122, 262), (120, 270))]),
    'turtle': ((180, 210), [('L', (164, 210)), ('L', (165, 246)), ('C', (150, 250), (126, 254), (120, 270))]),
    'boat': ((180, 258), [('C', (160, 258), (134, 254), (118, 262)), ('L', (116, 274))]),
}


def neckline(color, neck):
    start, top = NECKS[neck]
    side = [('L', (138, 302)), ('C', (143, 330), (150, 356), (148, 384)), ('L', (180, 386))]
    if top[-1][1][0] < 130:  # the shoulders are covered: the side runs down the arm's edge
        side = [('L', (134, 300))] + side[1:]
    return path(sym(start, top + side), color)


def one_shoulder(color):
    """A bodice with one strap over our left shoulder, the other side straight across."""
    d = ('M122,268C132,256 146,250 154,252L212,288L222,296C218,330 210,356 212,384L148,384'
         'C150,356 143,330 138,302Z')
    return path(d, color)


def sleeves(color, kind):
    if kind in ('cap', 'puff', 'off'):
        return sleeve(color, kind)
    if kind == 'long':  # down to the elbow; the hand layers bring the forearm
        s = path(capsule(124, 266, 33, 112, 390, 27), color)
    elif kind == 'short':
        s = path(capsule(126, 266, 34, 122, 318, 31), color)
    elif kind == 'bell':
        s = path('M150,252C126,250 110,262 108,300L96,392C110,402 130,402 138,392L138,300Z', color)
    elif kind == 'flutter':
        s = path('M152,252C128,246 102,262 100,292C108,286 112,296 120,290C126,300 132,292 140,300L148,256Z', color)
    else:
        raise ValueError(kind)
    return [s, mirror(s)]


def ruffle_hem(pts, hem, color, depth=14):
    """Round flounces along the hem, a little below it."""
    x0 = pts[-1][0]
    n = max(4, int((360 - 2 * x0) / 22))
    step = (360 - 2 * x0) / n
    return ''.join(ellipse(x0 + step * (j + 0.5), hem + 2, step * 0.56, depth * 0.6, color) for j in range(n))


def fur_hem(pts, hem, color='#ffffff'):
    x0 = pts[-1][0]
    n = max(4, int((360 - 2 * x0) / 16))
    step = (360 - 2 * x0) / n
    return hem_band(pts, hem + 4, 14, color) + ''.join(circle(x0 + step * (j + 0.5), hem + 4, step * 0.45, color)
                                                       for j in range(n))


def stripes_across(pts, top, hem, color, gap=26, sw=7):
    return ''.join(hem_line(pts, y, color, sw) for y in range(int(top), int(hem) - 8, gap))


# The bodice's left edge from the underarm to the waist (the curve bodice() draws), for trims
# that run across the top of a dress and must stop inside its sides rather than the skirt's.
BODICE_EDGE = [(142, 280), (142, 302), (146, 330), (150, 356), (151, 384)]  # 3-4 px inside it


def checks(pts, top, hem, color, gap=24):
    out = [stripes_across(pts, top, hem, color, gap, 5)]
    for x in range(180 - gap * 5, 181 + gap * 5, gap):
        # each line runs on the skirt's flare, so it stays inside the skirt from top to hem
        xt, xb = interp(pts, top) + 6, pts[-1][0] + 6
        ratio = (x - 180) / 90
        x1, x2 = 180 + (180 - xt) * ratio, 180 + (180 - xb) * ratio
        if abs(x1 - 180) < 180 - xt:
            out.append(stroke('M%s,%sL%s,%s' % (f(x1), f(top), f(x2), f(hem - 8)), color, 5, opacity='0.8'))
    return ''.join(out)


def motif_rows(pts, top, hem, draw, gap=30, margin=16):
    """A motif repeated in staggered rows inside the skirt's edges."""
    out, row, y = [], 0, top
    while y < hem - margin:
        xl = interp(pts, y) + margin
        x = 180 + (gap / 2 if row % 2 else 0)
        while x - gap > xl:
            x -= gap
        while x < 360 - xl:
            out.append(draw(x, y))
            x += gap
        y += gap * 0.85
        row += 1
    return ''.join(out)


def buttons(ys, color, x=180, r=4):
    return ''.join(circle(x, y, r, color) for y in ys)


def lapels(color):
    one = path('M164,246L180,320L150,282L146,256Z', color)
    return [one, mirror(one)]


def draw_dress(design):
    """The layer of one dress described by design (see fashion_lines.py for the keys)."""
    c, c2 = design['c'], design.get('c2', '#ffffff')
    cut, hem = design['cut'], design['hem']
    defs, items = [], []
    if cut == 'shorts':
        sk, pts = shorts(c, hem, design.get('w', 62))
    elif cut == 'trousers':
        sk, pts = trousers(c, hem, design.get('w', 74))
    else:
        fill = c
        if design.get('fade'):
            gid = design['id'] + 'g'
            defs.append(lin(gid, [(0, c), (1, design['fade'])], 0, 380, 0, hem))
            fill = 'url(#%s)' % gid
        if design.get('hem2') or design.get('hemkind'):
            sk, pts = asym_skirt(fill, cut, hem, design.get('hem2', hem), design.get('w'), design.get('w2'),
                                 design.get('hemkind'), design.get('depth', 30))
        else:
            sk, pts = cut_skirt(fill, cut, hem, design.get('w'), design.get('wavy', 0))
    if cut == 'tiered':  # three flounced tiers, each wider than the one above
        w = design.get('w', 110)
        for j, t in enumerate((1.0, 0.7, 0.42)):
            th = 420 + (hem - 420) * t
            tier, _ = cut_skirt(shade(c, -0.06 * (2 - j)) if j < 2 else c, 'aline', th, w * (0.62 + 0.38 * t), 8)
            items.append(tier)
        sk = ''
    if design.get('under'):  # a second, longer skirt under the first (a train or an underskirt)
        ucut, uhem, ucol = design['under']
        under, _ = cut_skirt(ucol, ucut, uhem, wavy=8)
        items.append(under)
    items.append(sk)
    if cut == 'peplum':
        items.append(path(sym((180, 370), [('L', (146, 370)), ('C', (136, 400), (116, 430), (104, 452)),
                                           ('C', (130, 462), (160, 456), (180, 458))]), design.get('pc', c)))
    for t in design.get('trim', ()):
        items.append(trim(t, pts, hem, c, c2))
    sl = design.get('sl')
    if design.get('neck') == 'one':
        items.append(one_shoulder(design.get('bc', c)))
    else:
        if sl:
            items += sleeves(design.get('sc', c), sl)
        items.append(neckline(design.get('bc', c), design.get('neck', 'round')))
    if design.get('straps'):
        items += straps(design['straps'], 4)
    for t in design.get('top', ()):
        items.append(trim(t, pts, hem, c, c2))
    return defs, items


def trim(t, pts, hem, c, c2):
    """One trim of a dress: a name and its arguments."""
    kind, *a = t
    if kind == 'dots':
        return dots(pts, a[0], hem, c2, a[1] if len(a) > 1 else 4.5)
    if kind == 'stripes':
        return stripes_across(pts, a[0], hem, c2, a[1], a[2] if len(a) > 2 else 7)
    if kind == 'bodice_stripes':  # stripes across the bodice only, from y a[0] to the waist
        return stripes_across(BODICE_EDGE, a[0], 390, c2, a[1], a[2] if len(a) > 2 else 7)
    if kind == 'checks':
        return checks(pts, a[0], hem, c2)
    if kind == 'band':
        return hem_band(pts, hem, a[0], c2)
    if kind == 'line':
        return hem_line(pts, a[0], c2, a[1] if len(a) > 1 else 3)
    if kind == 'ruffle':
        return ruffle_hem(pts, hem, a[0] if a else c2)
    if kind == 'fur':
        return fur_hem(pts, hem, a[0] if a else '#ffffff')
    if kind == 'belt':
        return belt(a[0] if a else c2, 370, a[1] if len(a) > 1 else 14)
    if kind == 'bow':
        return bow(a[0], a[1], a[2], a[3] if len(a) > 3 else c2)
    if kind == 'buttons':
        return buttons(a[0], a[1] if len(a) > 1 else c2)
    if kind == 'lapels':
        return ''.join(lapels(a[0] if a else c2))
    if kind == 'motif':
        return motif_rows(pts, a[0], hem, a[1], a[2] if len(a) > 2 else 30)
    if kind == 'sparkles':
        return sparkles(pts, a[0], hem, c2, a[1], a[2])
    if kind == 'sash':
        return path('M146,366L214,378L214,394L146,382Z', a[0])
    if kind == 'collar':
        one = path('M180,246L160,244L152,262C162,270 174,266 180,256Z', a[0] if a else c2)
        return one + mirror(one)
    if kind == 'fringe':  # strands hanging from the hem, a flapper's fringe
        x0, n = pts[-1][0] + 4, a[1] if len(a) > 1 else 14
        step = (352 - 2 * x0) / n
        return ''.join(stroke('M%s,%sL%s,%s' % (f(x0 + step * j), f(hem - 4), f(x0 + step * j + 2), f(hem + a[0])),
                              c2, 3) for j in range(n + 1))
    if kind == 'cape':  # a short cape over the shoulders and upper arms, down to y a[0]
        y = a[0]
        one = path('M180,240L150,242C124,246 104,262 96,%sL180,%sZ' % (f(y), f(y + 16)), a[1] if len(a) > 1 else c2)
        return one + mirror(one)
    if kind == 'raw':
        return a[0]
    raise ValueError(kind)
