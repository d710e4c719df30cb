"""Dresses for the full-body character. A dress is a bodice, a skirt and trims, all symmetric
about x=180. Every dress covers the body's slip (y 284-530) and leaves the upper arms free
except for its sleeves; the forearms come from the hand layers above."""
from lib import *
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

def dress1():
    c = '#f7a8c4'
    sk, pts = skirt(c, 'full', 640, wavy=10)
    return [sk, dots(pts, 410, 640, '#ffffff', 4.5), bodice(c, 'sweet'),
            stroke('M150,286C162,282 172,288 180,296C188,288 198,282 210,286', shade(c, -0.12), 3),
            belt('#ffffff', 372, 12), bow(180, 378, 12, '#ffffff', '#fbd3e1')]

def dress2():
    c = '#a8e3cf'
    sk, pts = skirt(c, 'aline', 612, wavy=9)
    fl = ''.join(flower(x, y, 11, '#ffffff') for x, y in ((150, 470), (200, 500), (170, 560), (130, 580), (224, 582),
                                                              (180, 430), (214, 440)))
    return [sk, fl, hem_line(pts, 596, '#ffffff', 3, '2 6'), bodice(c, 'sweet')] + straps('#ffffff', 4) + [
        path('M148,304Q180,316 212,304', fill='none', stroke='#ffffff', stroke_width='3', stroke_dasharray='2 6',
             stroke_linecap='round')]

def dress3():
    defs = [lin('g3', [(0, '#d9c8f7'), (1, '#b49ae8')], 0, 380, 0, 846)]
    sk, pts = skirt('url(#g3)', 'ball', 846, wavy=12)
    layer, _ = skirt('#f0e8ff', 'aline', 660, wavy=12)
    return defs, [sk, g(layer, opacity='0.55'), sparkles(pts, 420, 840, '#ffffff', 28, 3)] + sleeve('#efe6ff', 'off') + [
        bodice('#c4adf0', 'straight'), star(180, 290, 9, fill='#fff3b0')]

def dress4():
    c = '#ffc9a8'
    sk, pts = skirt(c, 'aline', 600)
    collar = path('M180,266C172,282 150,282 150,264L158,254C164,262 172,266 180,266Z', '#ffffff')
    return [sk, hem_band(pts, 600, 16, '#ffffff'), hem_band(pts, 596, 4, c)] + sleeve(shade(c, -0.06), 'cap') + [
        bodice(c, 'round'), collar, mirror(collar), belt('#f08a7a', 370, 14),
        rect(173, 370, 14, 14, '#ffd66b', rx=3), circle(180, 300, 3.5, '#ffffff'), circle(180, 330, 3.5, '#ffffff')]

def dress5():
    c = '#a9d3f5'
    sk, pts = skirt(c, 'full', 624)
    stripes = ''.join(hem_line(pts, y, '#ffffff', 5) for y in (586, 602))
    return [sk, stripes] + sleeve('#ffffff', 'puff') + [bodice(c, 'round'),
            path('M160,258Q180,276 200,258', fill='none', stroke='#ffffff', stroke_width='5', stroke_linecap='round'),
            bow(180, 272, 9, '#f7a8c4'), circle(180, 316, 4, '#ffffff'), circle(180, 346, 4, '#ffffff'),
            hem_line(pts, 420, shade(c, -0.08), 2)]

def dress6():
    c = '#ffe58f'
    sk, pts = skirt(c, 'aline', 706, wavy=14)
    folds = ''.join(stroke('M%s,430Q%s,560 %s,690' % (f(x), f(x + (x - 180) * 0.1), f(x + (x - 180) * 0.4)),
                           shade(c, -0.1), 2.5) for x in (160, 180, 200))
    return [sk, folds, bodice(c, 'halter'), belt('#ffffff', 372, 10),
            flower(162, 378, 10, '#ffffff', '#f7a8c4')]

def dress7():
    defs = [lin('g7', [(0, '#ffb3a7'), (0.7, '#ff9a9e'), (1, '#f7819a')], 0, 380, 0, 850)]
    sk, pts = skirt('url(#g7)', 'mermaid', 850, wavy=10)
    ruff = ''.join(path('M%s,700Q%s,720 %s,744' % (f(x), f(x + (x - 180) * 0.2), f(x + (x - 180) * 0.5)),
                        fill='none', stroke='#ffd3cf', stroke_width='3', stroke_linecap='round') for x in (146, 166, 194, 214))
    return defs, [sk, ruff, hem_line(pts, 700, '#ffd3cf', 4), bodice('#ff9fa3', 'vneck'),
                  path('M180,304L158,254', fill='none', stroke='#ffd3cf', stroke_width='3'),
                  path('M180,304L202,254', fill='none', stroke='#ffd3cf', stroke_width='3')]

def dress8():
    defs = [lin('g8', [(0, '#8e95e6'), (1, '#6d73c9')], 0, 380, 0, 836)]
    sk, pts = skirt('url(#g8)', 'straight', 836)
    slit = path('M206,640L212,836L200,836Z', '#5d62b3')
    st = ''.join(star(x, y, r, fill='#ffe7a1') for x, y, r in ((150, 430, 6), (200, 470, 5), (162, 540, 7),
                                                                (210, 600, 6), (150, 660, 5), (190, 720, 6),
                                                                (166, 790, 5), (176, 330, 5), (196, 400, 4)))
    return defs, [sk, slit, bodice('#7d84d8', 'sweet'), st] + straps('#ffe7a1', 3) + [
        path('M150,286C162,282 172,288 180,296C188,288 198,282 210,286', fill='none', stroke='#ffe7a1', stroke_width='3')]

def dress9():
    c = '#f5899b'
    out = []
    for hem, col in ((566, shade(c, -0.06)), (520, c), (470, shade(c, 0.12))):
        sk, pts = skirt(col, 'aline', hem, wavy=8)
        out.append(sk)
    sk, pts = skirt(c, 'aline', 566)
    return out + [hem_line(pts, 560, '#ffffff', 2.5, '1 6')] + sleeve('#ffd0d8', 'cap') + [
        bodice(c, 'vneck'), belt('#ffffff', 370, 10), bow(200, 375, 9, '#ffffff')]

def dress10():
    sk, pts = skirt('#fffaf4', 'ball', 848, wavy=10)
    lay, _ = skirt('#ffffff', 'aline', 700, wavy=14)
    lace = ''.join(circle(x, y, 3, '#f3e1ea') for y in (460, 540, 620, 700, 780) for x in
                   range(int(interp(pts, y)) + 16, int(360 - interp(pts, y)) - 10, 22))
    return [sk, lace, g(lay, opacity='0.6'), dots(pts, 770, 840, '#f7d9e4', 3, 18, 10), bodice('#fffaf4', 'sweet'),
            path('M150,286C162,282 172,288 180,296C188,288 198,282 210,286', fill='none', stroke='#f3e1ea',
                 stroke_width='4'),
            belt('#f7a8c4', 370, 14), flower(204, 377, 12, '#f9c6d6', '#ffffff')]

def dress11():
    defs = [lin('g11', [(0, '#f9b8d6'), (1, '#c3a6f2')], 0, 380, 0, 566)]
    out = []
    for k, (hem, op) in enumerate(((566, '1'), (548, '0.7'), (528, '0.6'))):
        sk, pts = skirt('url(#g11)' if k == 0 else ('#ffffff' if k == 1 else '#fbd6ea'), 'full', hem, wavy=12)
        out.append(g(sk, opacity=op))
    sk, pts = skirt('#000', 'full', 566)
    return defs, out + [sparkles(pts, 400, 560, '#ffffff', 14, 11), bodice('#f4a9cf', 'sweet')] + [
        path('M150,286C162,282 172,288 180,296C188,288 198,282 210,286', fill='none', stroke='#ffffff',
             stroke_width='3'), belt('#ffffff', 372, 8), path(heart_path(180, 330, 18), '#ffffff')]

def dress12():
    c = '#b5d9a8'
    sk, pts = skirt(c, 'aline', 640)
    collar = path('M180,264L156,250L150,266C160,276 172,276 180,264Z', '#ffffff')
    return [sk, hem_line(pts, 628, shade(c, -0.12), 3)] + sleeve(shade(c, -0.05), 'cap') + [
        bodice(c, 'round'), collar, mirror(collar),
        stroke('M180,266L180,370', shade(c, -0.12), 2)] + [circle(186, y, 3, '#ffffff') for y in (290, 320, 350, 420, 460)] + [
        belt('#f2d27a', 370, 14), rect(172, 369, 16, 16, 'none', rx=3, stroke='#ffffff', stroke_width='3'),
        path('M140,430L160,430L160,452Q150,458 140,452Z', shade(c, -0.08)),
        path('M200,430L220,430L220,452Q210,458 200,452Z', shade(c, -0.08))]

DRESSES = [dress0, dress1, dress2, dress3, dress4, dress5, dress6, dress7, dress8, dress9, dress10, dress11, dress12]

def dress_items(i):
    r = DRESSES[i]()
    if isinstance(r, tuple):
        return list(r[0]), r[1]
    return [], r

def main():
    for i in range(len(DRESSES)):
        defs, items = dress_items(i)
        save('character/dress%d' % i, svg(W, H, items, defs))
