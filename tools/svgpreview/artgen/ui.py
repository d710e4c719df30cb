"""Level-map sprites, interface buttons and panels, and particle sprites."""
import math
from lib import (
    P, circle, ellipse, f, g, heart_path, lin, oval_glow, path, polygon, rad, rect, rstar_path,
    save, shade, sparkle_path, star_pts, stroke, svg,
)
from dress import bow
from lettering import words, fit_size

def button_base(c, size=160, r=None, id_='btn'):
    """A round glossy button: a darker rim below, a gradient face, a white ring and a shine."""
    cx = cy = size / 2
    r = r or size * 0.44
    defs = [lin(id_, [(0, shade(c, 0.35)), (1, c)], 0, cy - r, 0, cy + r)]
    it = [circle(cx, cy + r * 0.08, r, shade(c, -0.18)), circle(cx, cy, r, 'url(#%s)' % id_),
          circle(cx, cy, r * 0.86, 'none', stroke='#ffffff', stroke_width=f(r * 0.06), opacity='0.7'),
          path('M%s,%sA%s %s 0 0 1 %s,%s' % (f(cx - r * 0.6), f(cy - r * 0.35), f(r * 0.7), f(r * 0.7), f(cx + r * 0.1),
                                            f(cy - r * 0.72)), fill='none', stroke='#ffffff', stroke_width=f(r * 0.12),
               stroke_linecap='round', opacity='0.65')]
    return defs, it

def icon_button(c, icon, size=160):
    defs, it = button_base(c, size)
    return svg(size, size, it + icon, defs)

WHITE = '#ffffff'

def glyph(d, sw=14, color=WHITE, outline=None):
    out = []
    if outline:
        out.append(stroke(d, outline, sw + 8))
    out.append(stroke(d, color, sw))
    return out

# ---- map ------------------------------------------------------------------------------------
DIGITS = {
    1: 'M40,34L54,22L54,80',
    2: 'M36,36C36,18 64,18 64,36C64,52 42,62 36,80L66,80',
    3: 'M36,28C46,16 66,20 64,36C62,47 52,50 46,50C58,50 68,56 66,68C64,84 42,86 34,74',
    4: 'M58,80L58,22L32,62L70,62',
    5: 'M64,22L41,22L38,48C48,42 66,44 66,62C66,82 44,84 34,74',
    6: 'M62,26C52,16 35,22 35,48C35,72 42,82 52,82C63,82 68,73 68,63C68,51 59,45 51,45C43,45 37,50 35,57',
    7: 'M34,22L66,22L46,80',
    8: 'M50,49C40,49 37,42 37,36C37,27 43,21 50,21C57,21 63,27 63,36C63,42 60,49 50,49C38,49 33,58 33,65'
       'C33,75 41,81 50,81C59,81 67,75 67,65C67,58 62,49 50,49Z',
}

def num(k):
    d = DIGITS[k]
    return svg(100, 100, [stroke(d, '#c0508a', 22), stroke(d, '#ffffff', 13),
                          path(d, fill='none', stroke='#ffe6f0', stroke_width='4', stroke_linecap='round',
                               stroke_linejoin='round', transform='translate(-1.5 -2)', opacity='0.8')])

def padlock(cx, cy, s, body='#ffd66b', shackle='#a49cc4'):
    return [path('M%s,%sL%s,%sA%s %s 0 0 1 %s,%sL%s,%s' % (f(cx - 26 * s), f(cy), f(cx - 26 * s), f(cy - 22 * s),
                                                          f(26 * s), f(26 * s), f(cx + 26 * s), f(cy - 22 * s),
                                                          f(cx + 26 * s), f(cy)),
                 fill='none', stroke=shackle, stroke_width=f(12 * s), stroke_linecap='round'),
            path('M%s,%sL%s,%sA%s %s 0 0 1 %s,%s' % (f(cx - 28 * s), f(cy - 4 * s), f(cx - 28 * s), f(cy - 22 * s),
                                                    f(28 * s), f(28 * s), f(cx - 8 * s), f(cy - 47 * s)),
                 fill='none', stroke='#ffffff', stroke_width=f(3.5 * s), stroke_linecap='round', opacity='0.7'),
            rect(cx - 40 * s, cy - 6 * s, 80 * s, 66 * s, shade(body, -0.15), rx=16 * s),
            rect(cx - 40 * s, cy - 10 * s, 80 * s, 64 * s, body, rx=16 * s),
            rect(cx - 32 * s, cy - 4 * s, 64 * s, 10 * s, '#ffffff', rx=5 * s, opacity='0.45'),
            circle(cx, cy + 18 * s, 9 * s, shade(body, -0.45)),
            rect(cx - 4 * s, cy + 20 * s, 8 * s, 18 * s, shade(body, -0.45), rx=4 * s)]

def map_sprites():
    defs, it = button_base('#f7a1c4', 160, id_='lb')
    save('map/level_button', svg(160, 160, it + [path(heart_path(80, 134, 14), '#ffffff', opacity='0.5')], defs))
    for k in range(1, 9):
        save('map/num%d' % k, num(k))
    # a ribbon from one button centre to the other (the full width) with a small padlock in the
    # middle; the buttons, drawn over it, hide its ends, so the padlock sits in the gap alone
    it = [path('M10,100L350,100', fill='none', stroke='#c4adf0', stroke_width='22', stroke_linecap='round'),
          path('M10,100L350,100', fill='none', stroke='#e2d6fa', stroke_width='10', stroke_linecap='round',
               stroke_dasharray='4 16')]
    it += padlock(180, 92, 0.72)
    save('map/lock_pair', svg(360, 200, it))
    # a locked button: a soft veil that leaves the number readable, and a padlock at its corner
    it = [circle(80, 80, 66, '#ffffff', opacity='0.45')] + padlock(122, 114, 0.42)
    save('map/lock_button', svg(160, 160, it))
    d = [rad('glow', [(0, '#fff6c8', 0), (0.5, '#fff6c8', 0), (0.66, '#fff3a8', 0.9), (0.8, '#ffd6e8', 0.5),
                      (1, '#ffffff', 0)], 120, 120, 120)]
    it = [circle(120, 120, 120, 'url(#glow)')]
    for i in range(8):
        a = math.radians(i * 45 + 22)
        it.append(path(sparkle_path(120 + 92 * math.cos(a), 120 + 92 * math.sin(a), 9 if i % 2 else 13), '#ffffff',
                       opacity='0.9'))
    save('map/light', svg(240, 240, it, d))
    d = [lin('st', [(0, '#fff3a8'), (1, '#ffc53d')], 0, 14, 0, 106)]
    it = [circle(60, 60, 54, '#ffffff', opacity='0.5'), path(rstar_path(60, 63, 50, 24), '#e8a62a'),
          path(rstar_path(60, 60, 50, 24), 'url(#st)'), path(rstar_path(60, 60, 34, 16), '#fff6c8', opacity='0.55'),
          ellipse(48, 44, 9, 5, '#ffffff', opacity='0.8', transform='rotate(-30 48 44)'),
          path(sparkle_path(104, 18, 10), '#ffffff'), path(sparkle_path(16, 96, 8), '#ffffff')]
    save('map/star', svg(120, 120, it, d))

# ---- logo: "Wardrobe" drawn with strokes --------------------------------------------------
def letters():
    """Centre-line strokes of each letter in a box 0..h, baseline at y=100, x-height 44."""
    o = lambda cx, r=22: ('M%s,78A%s %s 0 1 1 %s,78A%s %s 0 1 1 %s,78' % (f(cx - r), f(r), f(r), f(cx + r), f(r), f(r),
                                                                        f(cx - r)))
    return [
        (96, ['M6,10L26,100L48,40L70,100L90,10']),                     # W
        (62, [o(28), 'M50,56L50,100']),                                # a
        (44, ['M8,56L8,100', 'M8,74C10,60 22,54 38,58']),              # r
        (62, [o(28), 'M50,8L50,100']),                                 # d
        (44, ['M8,56L8,100', 'M8,74C10,60 22,54 38,58']),              # r
        (58, [o(28)]),                                                 # o
        (62, ['M10,8L10,100', o(32)]),                                 # b
        (58, ['M8,80L52,80C52,64 42,56 30,56C16,56 6,66 6,78C6,92 18,100 30,100C40,100 47,96 52,90']),  # e
    ]

def logo():
    x = 30
    parts_shadow, parts_out, parts_fill, parts_shine = [], [], [], []
    colors = ['#f27da6', '#f79ac0', '#b99be8', '#7fcfb6', '#f5b94a', '#f79ac0', '#8cbcf0', '#f27da6']
    for i, (w, strokes) in enumerate(letters()):
        tf = 'translate(%s 40)' % f(x)  # letters sit on a baseline at y 140
        for d in strokes:
            parts_shadow.append(stroke(d, '#b25b8c', 30, transform='translate(%s 47)' % f(x), opacity='0.35'))
            parts_out.append(stroke(d, '#ffffff', 30, transform=tf))
            parts_fill.append(stroke(d, colors[i], 18, transform=tf))
            parts_shine.append(path(d, fill='none', stroke='#ffffff', stroke_width='4', stroke_linecap='round',
                                    stroke_linejoin='round', opacity='0.55', transform='translate(%s 37)' % f(x - 2)))
        x += w + 14
    total = x - 14 + 30
    deco = [path(heart_path(total - 20, 40, 34), '#f27da6'), path(heart_path(total - 20, 40, 20), '#ffb3c8'),
            path(sparkle_path(22, 30, 16), '#fff3a8'), path(sparkle_path(total - 60, 170, 12), '#ffffff'),
            path(sparkle_path(300, 24, 10), '#ffffff')]
    # a little hanger above the W
    deco += [path(sparkle_path(96, 20, 11), '#b99be8')]
    w = total + 10
    return svg(w, 200, parts_shadow + parts_out + parts_fill + parts_shine + deco)

# ---- buttons --------------------------------------------------------------------------------
def tri(cx, cy, s, c=WHITE):
    return path('M%s,%sL%s,%sL%s,%sZ' % (f(cx - s * 0.45), f(cy - s * 0.6), f(cx + s * 0.65), f(cy), f(cx - s * 0.45),
                                          f(cy + s * 0.6)), c, stroke=c, stroke_width=f(s * 0.18),
                stroke_linejoin='round')

def gear(cx, cy, r, c=WHITE, hole='#8cc8f0'):
    pts = []
    n = 8
    for i in range(n * 4):
        a = 2 * math.pi * i / (n * 4) - math.pi / (n * 4)
        rr = r if (i % 4) in (1, 2) else r * 0.76
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return [polygon(pts, c, stroke=c, stroke_width='4', stroke_linejoin='round'), circle(cx, cy, r * 0.34, hole)]

def speaker(cx, cy, c=WHITE):
    return [path('M%s,%sL%s,%sL%s,%sL%s,%sL%s,%sL%s,%sZ' % (f(cx - 34), f(cy - 12), f(cx - 18), f(cy - 12), f(cx + 2),
                                                           f(cy - 30), f(cx + 2), f(cy + 30), f(cx - 18), f(cy + 12),
                                                           f(cx - 34), f(cy + 12)), c, stroke=c, stroke_width='6',
                 stroke_linejoin='round')]

def note(cx, cy, c=WHITE):
    return [ellipse(cx - 18, cy + 22, 13, 10, c, transform='rotate(-20 %s %s)' % (f(cx - 18), f(cy + 22))),
            ellipse(cx + 20, cy + 14, 13, 10, c, transform='rotate(-20 %s %s)' % (f(cx + 20), f(cy + 14))),
            path('M%s,%sL%s,%sL%s,%sL%s,%s' % (f(cx - 7), f(cy + 22), f(cx - 7), f(cy - 26), f(cx + 31), f(cy - 36),
                                              f(cx + 31), f(cy + 14)), fill='none', stroke=c, stroke_width='8',
                 stroke_linejoin='round'),
            path('M%s,%sL%s,%s' % (f(cx - 7), f(cy - 14), f(cx + 31), f(cy - 24)), fill='none', stroke=c,
                 stroke_width='8')]

def slash(cx, cy, c='#f0506e'):
    return [stroke('M%s,%sL%s,%s' % (f(cx - 36), f(cy - 36), f(cx + 36), f(cy + 36)), WHITE, 16),
            stroke('M%s,%sL%s,%s' % (f(cx - 36), f(cy - 36), f(cx + 36), f(cy + 36)), c, 9)]

def pill(w, h, c, id_='pill'):
    defs = [lin(id_, [(0, shade(c, 0.35)), (1, c)], 0, 8, 0, h - 12)]
    it = [rect(6, 14, w - 12, h - 18, shade(c, -0.18), rx=(h - 18) / 2), rect(6, 6, w - 12, h - 18, 'url(#%s)' % id_,
                                                                          rx=(h - 18) / 2),
          rect(16, 14, w - 32, h - 34, 'none', rx=(h - 34) / 2, stroke='#ffffff', stroke_width='4', opacity='0.6'),
          stroke('M%s,%sL%s,%s' % (f(h * 0.55), f(h * 0.26), f(w * 0.45), f(h * 0.26)), '#ffffff', 8, opacity='0.6')]
    return defs, it

def panel(w, h, face='#fff7fb', edge='#f7a8c4', header=True, id_='pn', emblem=None):
    defs = [lin(id_, [(0, '#ffffff'), (1, face)], 0, 0, 0, h)]
    it = [rect(8, 16, w - 16, h - 20, shade(edge, -0.15), rx=44), rect(8, 8, w - 16, h - 20, edge, rx=44),
          rect(22, 22, w - 44, h - 48, 'url(#%s)' % id_, rx=34),
          rect(34, 34, w - 68, h - 72, 'none', rx=26, stroke=edge, stroke_width='3', stroke_dasharray='2 12',
               stroke_linecap='round', opacity='0.8')]
    if header:
        hw = w * 0.62
        x0 = (w - hw) / 2
        it += [path('M%s,30L%s,52L%s,74L%s,74Z' % (f(x0 - 40), f(x0 - 14), f(x0 - 40), f(x0 + 10)), shade(edge, -0.2)),
               path('M%s,30L%s,52L%s,74L%s,74Z' % (f(w - x0 + 40), f(w - x0 + 14), f(w - x0 + 40), f(w - x0 - 10)),
                    shade(edge, -0.2)),
               rect(x0, -4, hw, 70, shade(edge, -0.08), rx=20), rect(x0, -8, hw, 66, edge, rx=20),
               rect(x0 + 16, 4, hw - 32, 8, '#ffffff', rx=4, opacity='0.5')]
        # the band's pictogram (the art draws no text), with a heart either side
        it += [path(heart_path(x0 + 34, 30, 20), '#ffffff', opacity='0.8'),
               path(heart_path(x0 + hw - 34, 30, 20), '#ffffff', opacity='0.8')]
        it += emblem(w / 2, 28) if emblem else [path(heart_path(w / 2, 26, 28), '#ffffff')]
    return defs, it

def finger(x, y, s=1.0):
    """A pointing hand whose fingertip is at (x, y)."""
    sk = '#fcdac6'
    return g([rect(-11, 0, 22, 60, sk, rx=11), path('M-14,40C-34,44 -36,70 -20,86L26,92C40,80 40,54 30,44Z', sk),
              path('M-30,62C-46,56 -52,74 -36,84Z', sk), stroke('M-4,52L-4,64', '#f2c0a8', 2.5),
              stroke('M8,54L8,66', '#f2c0a8', 2.5), ellipse(0, 8, 7, 5, '#ffe9dd')],
             transform='translate(%s %s) rotate(-18) scale(%s)' % (f(x), f(y), f(s)))

def tap_rings(x, y):
    return [circle(x, y, 18, 'none', stroke='#ffffff', stroke_width='4', opacity='0.9'),
            circle(x, y, 30, 'none', stroke='#ffffff', stroke_width='3', opacity='0.5')]

def mini_button(cx, cy, r, c, inner=()):
    return [circle(cx, cy + r * 0.1, r, shade(c, -0.18)), circle(cx, cy, r, c),
            circle(cx, cy, r * 0.82, 'none', stroke='#ffffff', stroke_width=f(r * 0.08), opacity='0.7')] + list(inner)

def crown(cx, cy, c=WHITE):
    """A small crown, the result card's pictogram."""
    return [path('M%s,%sL%s,%sL%s,%sL%s,%sL%s,%sL%s,%sL%s,%sZ' % (
        f(cx - 30), f(cy + 16), f(cx - 34), f(cy - 14), f(cx - 14), f(cy + 2), f(cx), f(cy - 22), f(cx + 14), f(cy + 2),
        f(cx + 34), f(cy - 14), f(cx + 30), f(cy + 16)), c),
            circle(cx - 34, cy - 16, 5, c), circle(cx, cy - 24, 5, c), circle(cx + 34, cy - 16, 5, c)]

def gear_band(cx, cy):
    return gear(cx, cy, 18, WHITE, '#f7a8c4')

def star_check(cx, cy, r):
    """The done button's icon: a star with a check in it (the step arrow has a check and arrow)."""
    return [path(rstar_path(cx, cy + 3, r, r * 0.5), shade('#f5b94a', -0.2)),
            path(rstar_path(cx, cy, r, r * 0.5), '#ffe27a'), check(cx, cy + 2, r * 0.62, '#2f9e5a', r * 0.16)]

def next_check(cx, cy, s):
    """The step arrow's icon: a check followed by an arrow, "this one, then the next"."""
    return [stroke('M%s,%sL%s,%sL%s,%s' % (f(cx - s * 0.48), f(cy), f(cx - s * 0.26), f(cy + s * 0.22),
                                           f(cx + s * 0.02), f(cy - s * 0.2)), WHITE, s * 0.15),
            stroke('M%s,%sL%s,%s' % (f(cx + s * 0.1), f(cy), f(cx + s * 0.46), f(cy)), WHITE, s * 0.13),
            stroke('M%s,%sL%s,%sL%s,%s' % (f(cx + s * 0.3), f(cy - s * 0.17), f(cx + s * 0.48), f(cy),
                                           f(cx + s * 0.3), f(cy + s * 0.17)), WHITE, s * 0.13)]

def check(cx, cy, s, c=WHITE, sw=None):
    return stroke('M%s,%sL%s,%sL%s,%s' % (f(cx - s * 0.5), f(cy), f(cx - s * 0.12), f(cy + s * 0.38), f(cx + s * 0.55),
                                         f(cy - s * 0.4)), c, sw or s * 0.22)

def arrow(cx, cy, s, c=WHITE, left=False):
    k = -1 if left else 1
    return [stroke('M%s,%sL%s,%s' % (f(cx - s * 0.5 * k), f(cy), f(cx + s * 0.45 * k), f(cy)), c, s * 0.22),
            stroke('M%s,%sL%s,%sL%s,%s' % (f(cx + s * 0.05 * k), f(cy - s * 0.42), f(cx + s * 0.5 * k), f(cy),
                                          f(cx + s * 0.05 * k), f(cy + s * 0.42)), c, s * 0.22)]

def girl(layers, tf, prefix):
    from thumbs import inner
    out = []
    for i, rel in enumerate(['character/body'] + layers + ['character/hands_free']):
        d, b = inner(rel, '%s%d' % (prefix, i))
        out.append(b)
    return g(out, transform=tf)

def howto(k):
    w, h = 480, 360
    it = [rect(0, 0, w, h, '#fdf0f6', rx=28)]
    if k == 4:
        it = [rect(0, 0, w, h, '#dff5e4', rx=28)]
    if k == 1:  # tap an item: a row of item buttons, one being tapped
        it += [rect(30, 200, 420, 130, '#ffffff', rx=24), rect(30, 200, 420, 130, 'none', rx=24, stroke='#f7c6d9',
                                                               stroke_width='4')]
        for i, c in enumerate(('#ffe1ec', '#e3f5ee', '#ece4fb', '#fff1d6')):
            cx = 90 + i * 100
            it += [circle(cx, 265, 42, '#ffffff'), circle(cx, 265, 38, c)]
        it += [path('M76,240L104,240L110,290L70,290Z', '#f7a8c4'), path('M176,240L204,240L214,292L166,292Z', '#a8e3cf'),
               path(heart_path(290, 268, 40), '#c4adf0'), path('M372,250L408,250L404,288L376,288Z', '#ffd98f')]
        # the dress appears on the girl above
        it += [girl(['character/dress2', 'character/hair0'], 'translate(204 8) scale(0.205)', 'h1'),
               path(sparkle_path(300, 60, 14), '#ffd66b'), path(sparkle_path(170, 150, 10), '#ffd66b')]
        it += tap_rings(190, 262) + [finger(190, 262, 1.0)]
    elif k == 2:  # confirm arrow
        it += [rect(40, 40, 260, 290, '#ffffff', rx=24),
               girl(['character/dress1', 'character/hair2'], 'translate(112 48) scale(0.3)', 'h2')]
        it += mini_button(370, 190, 62, '#7fcfb6', next_check(370, 190, 100))
        it += tap_rings(380, 200) + [finger(380, 200, 1.1)]
        it += [path(sparkle_path(300, 80, 14), '#ffd66b'), path(sparkle_path(440, 90, 10), '#ffd66b')]
    elif k == 3:  # done button
        it += [circle(240, 170, 110, '#ffffff', opacity='0.7')]
        it += mini_button(240, 170, 86, '#f5b94a', star_check(240, 168, 62))
        for i in range(8):
            a = math.radians(i * 45)
            it.append(path(sparkle_path(240 + 130 * math.cos(a), 170 + 130 * math.sin(a), 12), '#ffd66b'))
        it += tap_rings(280, 210) + [finger(280, 210, 1.1)]
    elif k == 4:  # the map: buttons along a path, the next one opens
        d = 'M60,320C120,240 40,180 140,150C240,120 260,260 340,220C420,180 360,90 430,50'
        it += [path(d, fill='none', stroke='#f6e2c6', stroke_width='40', stroke_linecap='round'),
               path(d, fill='none', stroke='#fff4e2', stroke_width='28', stroke_linecap='round')]
        it += [rect(0, 0, w, h, 'none', rx=28, stroke='#c8efc9', stroke_width='14')]
        it += mini_button(80, 290, 34, '#f7a1c4', [stroke(DIGITS[1], WHITE, 8, transform='translate(50 260) scale(0.6)')])
        it += mini_button(170, 150, 34, '#f7a1c4', [stroke(DIGITS[2], WHITE, 8, transform='translate(140 120) scale(0.6)')])
        it += [circle(330, 222, 52, '#fff3a8', opacity='0.6')]
        it += mini_button(330, 222, 34, '#f7a1c4', [stroke(DIGITS[3], WHITE, 8, transform='translate(300 192) scale(0.6)')])
        it += padlock(420, 60, 0.45, '#ffd66b')
        it += [path(rstar_path(380, 172, 18, 8), '#ffd66b'), path(sparkle_path(284, 172, 10), '#ffffff')]
        it += [finger(340, 236, 0.9)]
    return svg(w, h, it)

def ui_sprites():
    save('ui/logo', logo())
    save('ui/play', icon_button('#f27da6', [tri(86, 80, 62)]))
    d, it = pill(320, 140, '#7fcfb6')
    save('ui/start', svg(320, 140, it + [tri(168, 62, 54), path(sparkle_path(70, 62, 16), '#ffffff'),
                                         path(sparkle_path(262, 62, 16), '#ffffff')], d))
    save('ui/arrow_left', icon_button('#b99be8', arrow(80, 80, 70, left=True)))
    save('ui/arrow_right', icon_button('#b99be8', arrow(80, 80, 70)))
    save('ui/confirm', icon_button('#7fcfb6', next_check(80, 80, 118)))
    # the buttons that lead on carry their word: "Done" under the star, "Next" before the arrow
    save('ui/done', icon_button('#f5b94a', star_check(80, 62, 38) + [
        words('Done', 80, 124, 34, WHITE, outline='#c07a12', outline_width=6)]))
    save('ui/home', icon_button('#f5b94a', [path('M40,78L80,42L120,78', fill='none', stroke=WHITE, stroke_width='12',
                                                 stroke_linecap='round', stroke_linejoin='round'),
                                            path('M52,76L52,116L108,116L108,76L80,52Z', WHITE),
                                            rect(72, 92, 16, 24, '#f5b94a', rx=4)]))
    save('ui/settings', icon_button('#8cc8f0', gear(80, 80, 40)))
    # the mark on a worn item's thumbnail (120 x 120, over the thumbnail's disc): a ring and a tick
    save('ui/worn', svg(120, 120, [circle(60, 60, 55, 'none', stroke='#ffffff', stroke_width='9'),
                                   circle(60, 60, 55, 'none', stroke='#f06a9b', stroke_width='5'),
                                   circle(98, 22, 19, '#ffffff'), circle(98, 22, 15, '#3fbf7f'),
                                   check(98, 23, 18, WHITE, 4.5)]))
    save('ui/sound_on', icon_button('#f79ac0', speaker(82, 80) + [
        path('M98,62A26 26 0 0 1 98,98', fill='none', stroke=WHITE, stroke_width='8', stroke_linecap='round'),
        path('M108,50A42 42 0 0 1 108,110', fill='none', stroke=WHITE, stroke_width='8', stroke_linecap='round')]))
    save('ui/sound_off', icon_button('#c9b8d6', speaker(82, 80) + [stroke('M96,66L120,94', WHITE, 8),
                                                                    stroke('M120,66L96,94', WHITE, 8)]))
    save('ui/music_on', icon_button('#b99be8', note(76, 80)))
    save('ui/music_off', icon_button('#c9b8d6', note(76, 80) + slash(80, 80)))
    save('ui/website', icon_button('#7fcfb6', [circle(80, 80, 38, 'none', stroke=WHITE, stroke_width='7'),
                                               ellipse(80, 80, 16, 38, 'none', stroke=WHITE, stroke_width='6'),
                                               stroke('M42,80L118,80', WHITE, 6), stroke('M48,62Q80,70 112,62', WHITE, 5),
                                               stroke('M48,98Q80,90 112,98', WHITE, 5)]))
    save('ui/close', icon_button('#f27d8f', [stroke('M56,56L104,104', WHITE, 15), stroke('M104,56L56,104', WHITE, 15)]))
    save('ui/camera', icon_button('#8cbcf0', [rect(38, 56, 84, 58, WHITE, rx=12), rect(60, 46, 40, 16, WHITE, rx=5),
                                              circle(80, 86, 19, '#8cbcf0'), circle(80, 86, 11, WHITE),
                                              circle(108, 68, 4, '#8cbcf0')]))
    d, it = pill(240, 120, '#f27da6')
    save('ui/next', svg(240, 120, it + [words('Next', 104, 70, 44, WHITE, outline='#c4487a', outline_width=7)] +
                        arrow(190, 54, 40), d))
    # tabs
    it = [rect(8, 14, 144, 138, '#e9c6d8', rx=30), rect(8, 8, 144, 138, '#ffffff', rx=30),
          rect(16, 16, 128, 122, 'none', rx=24, stroke='#f7c6d9', stroke_width='4')]
    save('ui/tab', svg(160, 160, it))
    d = [lin('ts', [(0, '#ffc2d9'), (1, '#f58fb6')], 0, 8, 0, 146)]
    it = [rect(4, 4, 152, 152, '#fff3a8', rx=34, opacity='0.8'), rect(8, 14, 144, 138, '#d66c98', rx=30),
          rect(8, 8, 144, 138, 'url(#ts)', rx=30), rect(16, 16, 128, 122, 'none', rx=24, stroke='#ffffff', stroke_width='4'),
          path(sparkle_path(136, 22, 12), '#ffffff')]
    save('ui/tab_selected', svg(160, 160, it, d))
    # The dress-up levels' group label: a flat hang tag on its string, the group's icon on it. It
    # names the group the items around the character belong to; drawn without the tabs' bevel,
    # glow and sparkle, it reads as a label rather than as something to tap.
    it = [stroke('M30,58C22,34 34,12 52,2', '#c98aa6', 3),
          path('M44,16L182,16Q190,16 190,24L190,106Q190,114 182,114L44,114L10,65Z', '#fffaf3',
               stroke='#e58fb0', stroke_width='4', stroke_linejoin='round'),
          path('M48,24L180,24L182,26L182,104L180,106L48,106L20,65Z', 'none', stroke='#f4b6cc',
               stroke_width='2.5', stroke_dasharray='6 5'),
          circle(34, 65, 8, '#ffffff', stroke='#e58fb0', stroke_width='3')]
    save('ui/group_tag', svg(200, 130, it))
    # panels
    d, it = panel(560, 640, emblem=gear_band)
    save('ui/panel', svg(560, 640, it + [path(heart_path(60, 600, 22), '#f7a8c4'), path(heart_path(500, 600, 22), '#f7a8c4')],
                         d))
    d, it = panel(560, 760, '#f4f0ff', '#c4adf0', header=False)
    it += [rect(60, 60, 440, 330, '#ffffff', rx=24), rect(60, 60, 440, 330, 'none', rx=24, stroke='#e2d6fa',
                                                          stroke_width='4')]
    for x in (150, 230, 310, 390):
        it.append(circle(x, 690, 9, '#e2d6fa'))
    it += [bow(280, 22, 26, '#f7a8c4')]
    save('ui/card_panel', svg(560, 760, it, d))
    for k in range(1, 5):
        save('ui/howto%d' % k, howto(k))
    d, it = panel(600, 560, '#fff9ef', '#f5b94a', emblem=crown)
    d.append(lin('rs', [(0, '#fff3a8'), (1, '#ffc53d')], 0, 60, 0, 260))
    # five sharp points each (only their tips a little rounded), so they read as stars
    for cx, cy, r in ((170, 200, 62), (300, 170, 84), (430, 200, 62)):
        it += [path(pointed_star_path(cx, cy + 6, r, r * 0.42), '#e8a62a'),
               path(pointed_star_path(cx, cy, r, r * 0.42), 'url(#rs)'),
               path(pointed_star_path(cx, cy + r * 0.04, r * 0.55, r * 0.23), '#fff6c8', opacity='0.5'),
               ellipse(cx - r * 0.2, cy - r * 0.32, r * 0.12, r * 0.07, '#ffffff', opacity='0.8')]
    # (no ribbon under the stars: the next button stands there)
    import random
    rnd = random.Random(5)
    for _ in range(24):
        x, y = rnd.uniform(50, 550), rnd.uniform(60, 500)
        if 100 < x < 500 and 90 < y < 440:
            continue
        it.append(rect(x, y, 10, 16, rnd.choice(['#f79ac0', '#7fcfb6', '#b99be8', '#f5b94a', '#8cbcf0']), rx=3,
                       transform='rotate(%d %s %s)' % (rnd.randint(0, 180), f(x), f(y))))
    it += [path(sparkle_path(90, 100, 16), '#f5b94a'), path(sparkle_path(510, 110, 14), '#f5b94a')]
    save('ui/result_panel', svg(600, 560, it, d))
    curtain()
    adverts()

def curtain():
    """The entry curtain, 720 x 1600 (viewBox from y -160) so that it also covers the bars of a
    tall phone; the valance hangs at the top of the whole picture."""
    top, h = -160, 1600
    d = [lin('cu', [(0, '#f9b8d0'), (1, '#f28fb3')], 0, top, 0, top + h)]
    it = [rect(0, top, 720, h, 'url(#cu)')]
    # each fold a soft light-to-shade sweep of its own, ending on a crease line
    for i, x in enumerate(range(0, 720, 60)):
        d.append(lin('fold%d' % i, [(0, '#f28fb3', 0.0), (0.45, '#ffffff', 0.10), (1, '#d9668f', 0.22)],
                     x, 0, x + 60, 0))
        it.append(rect(x, top, 60, h, 'url(#fold%d)' % i))
        it.append(stroke('M%s,%sL%s,%s' % (f(x + 60), f(top), f(x + 60), f(top + h)), '#e87ea6', 3, opacity='0.5'))
    it.append(stroke('M360,%sL360,%s' % (f(top), f(top + h)), '#e06e98', 6))
    valance = [path('M0,0L720,0L720,120C660,170 600,120 540,160C480,120 420,170 360,130C300,170 240,120 180,160'
                    'C120,120 60,170 0,120Z', '#e8769f')]
    for x in range(30, 720, 60):
        valance.append(circle(x, 148 if (x // 60) % 2 else 136, 9, '#ffe08a'))
    valance.append(bow(360, 120, 40, '#ffe08a', '#f5b94a'))
    it += [g(valance, transform='translate(0 %s)' % f(top)), path(heart_path(360, 680, 120), '#ffffff', opacity='0.25')]
    import random
    rnd = random.Random(3)
    for _ in range(18):
        it.append(path(sparkle_path(rnd.uniform(30, 690), rnd.uniform(220, 1250), rnd.uniform(8, 16)), '#ffffff',
                       opacity='0.7'))
    save('ui/curtain', svg(720, h, it, d, vb='0 %s 720 %s' % (f(top), f(h))))

def ad_mark(x, y):
    """The "AD" mark every advert creative carries, in letter shapes (the art draws no text)."""
    return [rect(x, y, 132, 70, '#3a2a4a', rx=18, opacity='0.85'),
            stroke('M%s,%sL%s,%sL%s,%s' % (f(x + 22), f(y + 56), f(x + 42), f(y + 14), f(x + 62), f(y + 56)), WHITE, 9),
            stroke('M%s,%sL%s,%s' % (f(x + 30), f(y + 40), f(x + 54), f(y + 40)), WHITE, 8),
            stroke('M%s,%sL%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ' % (f(x + 80), f(y + 14), f(x + 80), f(y + 56), f(x + 114), f(y + 56),
                                                           f(x + 114), f(y + 35), f(x + 114), f(y + 14), f(x + 80),
                                                           f(y + 14)), WHITE, 9)]

def open_link_icon(cx, cy, s, c=WHITE):
    """A box with an arrow leaving it: "this opens a page"."""
    return [path('M%s,%sL%s,%sL%s,%sL%s,%s' % (f(cx - s * 0.1), f(cy - s * 0.45), f(cx - s * 0.45), f(cy - s * 0.45),
                                              f(cx - s * 0.45), f(cy + s * 0.45), f(cx + s * 0.45), f(cy + s * 0.45)),
                 fill='none', stroke=c, stroke_width=f(s * 0.12), stroke_linecap='round', stroke_linejoin='round'),
            path('M%s,%sL%s,%s' % (f(cx + s * 0.45), f(cy + s * 0.45), f(cx + s * 0.45), f(cy + s * 0.05)), fill='none',
                 stroke=c, stroke_width=f(s * 0.12), stroke_linecap='round'),
            stroke('M%s,%sL%s,%s' % (f(cx - s * 0.05), f(cy + s * 0.05), f(cx + s * 0.5), f(cy - s * 0.5)), c, s * 0.12),
            stroke('M%s,%sL%s,%sL%s,%s' % (f(cx + s * 0.15), f(cy - s * 0.5), f(cx + s * 0.5), f(cy - s * 0.5),
                                          f(cx + s * 0.5), f(cy - s * 0.15)), c, s * 0.12)]

def advert(kind):
    """A house advert creative, 720 x 1280: a pictured offer, the AD mark and a button-like
    pill that says "open the page". Three of them are served in turn."""
    from thumbs import inner
    top, bottom, pill_c = {'collections': ('#ffe7c2', '#ffd0e0', '#f27da6'),
                           'makeup': ('#e0f0ff', '#e8dcff', '#8d6cc9'),
                           'website': ('#dcf7ec', '#d6ecff', '#3fae8a')}[kind]
    d = [lin('ad', [(0, top), (1, bottom)], 0, 0, 0, 1280),
         oval_glow('adglow', 360, 600, 320, 380, [(0, '#ffffff', 0.85), (1, '#ffffff', 0)])]
    it = [rect(0, 0, 720, 1280, 'url(#ad)'), ellipse(360, 600, 320, 380, 'url(#adglow)')]
    defs = []
    if kind == 'collections':  # six dresses of the collections on a rail
        it.append(stroke('M70,300L650,300', '#b59de9', 10))
        for i, name in enumerate(('dress3_garden', 'dress8_dusk', 'dress5_seaside', 'dress12_ballroom',
                                  'dress10_winter', 'dress1')):
            x = 110 + i * 100
            dd, bb = inner('character/' + name, 'd%d' % i)
            defs.append(dd)
            it += [stroke('M%s,300L%s,330' % (f(x), f(x)), '#8d7ab8', 4),
                   g(bb, transform='translate(%s 250) scale(0.42) translate(-180 0)' % f(x))]
        it += [path(rstar_path(x, y, r, r * 0.48), '#ffd66b') for x, y, r in ((120, 700, 30), (600, 720, 36), (360, 780, 26))]
    elif kind == 'makeup':  # a lipstick, a palette and a mirror
        it += [ellipse(260, 560, 150, 180, '#f2c65a'), ellipse(260, 560, 130, 160, '#ffffff'),
               path('M200,470C220,430 260,410 300,404', fill='none', stroke='#e6eefc', stroke_width='14', stroke_linecap='round')]
        it += [rect(440, 560, 70, 120, '#c9a8f5', rx=10), rect(448, 520, 54, 44, '#e3b04b', rx=6),
               path('M452,520L452,440C452,420 498,418 498,440L498,520Z', '#f06a8f')]
        it += [rect(390, 720, 240, 150, '#f6e8f2', rx=26)] + [
            circle(430 + (i % 3) * 80, 762 + (i // 3) * 66, 26, c)
            for i, c in enumerate(('#f28ab8', '#a98be8', '#f0a55e', '#6fd0b0', '#74aef0', '#e5899c'))]
    else:  # the website: a globe and a tapping hand
        it += [circle(360, 560, 190, '#3fae8a'), circle(360, 560, 170, '#8fe0c4')]
        it += [ellipse(360, 560, 70, 170, 'none', stroke=WHITE, stroke_width='10'),
               stroke('M190,560L530,560', WHITE, 10), stroke('M210,470Q360,500 510,470', WHITE, 9),
               stroke('M210,650Q360,620 510,650', WHITE, 9)]
        it += tap_rings(470, 700) + [finger(470, 700, 1.8)]
    it += [path(sparkle_path(x, y, r), '#ffffff') for x, y, r in ((160, 180, 16), (560, 200, 14), (120, 940, 12),
                                                                   (600, 960, 18))]
    it += ad_mark(40, 40)
    pd, pb = pill(420, 150, pill_c, id_='adpill')
    it.append(g(pb + open_link_icon(210, 66, 70), transform='translate(150 1020)'))
    return svg(720, 1280, it, [x for x in defs if x] + d + pd)

def adverts():
    for kind, name in (('collections', 'ui/advert'), ('makeup', 'ui/advert_makeup'), ('website', 'ui/advert_website')):
        save(name, advert(kind))

def fx_sprites():
    it = [path(rstar_path(32, 33, 28, 13), '#ffe27a'), path(rstar_path(32, 33, 18, 8.5), '#fff8d6'),
          circle(27, 27, 3.5, '#ffffff')]
    save('fx/star', svg(64, 64, it))
    d = [rad('sp', [(0, '#ffffff', 1), (0.35, '#fff6d6', 0.75), (1, '#ffe6f0', 0)], 32, 32, 32)]
    save('fx/sparkle', svg(64, 64, [circle(32, 32, 32, 'url(#sp)'), path(sparkle_path(32, 32, 22, 0.16), '#ffffff')], d))
    d = [rad('li', [(0, '#ffffff', 0.95), (0.3, '#fff3c8', 0.6), (0.7, '#ffd6e8', 0.2), (1, '#ffd6e8', 0)], 128, 128, 128)]
    save('fx/light', svg(256, 256, [circle(128, 128, 128, 'url(#li)')], d))

# ---- words on the levels' ribbons and the how-to cards -----------------------------------------
# Each level's name, as its ribbon says it (the make-up mirror, the rooms of the dress-up levels).
LEVEL_NAMES = {1: 'Make-up', 2: 'Boutique', 3: 'Garden Party', 4: 'City Night', 5: 'Backstage', 6: 'Beach',
               7: 'Ballroom', 8: 'Winter Park'}
RIBBON_COLOURS = {1: '#f27da6', 2: '#f27da6', 3: '#5cb97e', 4: '#8a6fd0', 5: '#7a8fe0', 6: '#3fa9c9',
                  7: '#c0466e', 8: '#5f8fd0'}

def pointed_star_path(cx, cy, r1, r2, tip=0.12, n=5):
    """A star with sharp points whose tips only are rounded: each point is cut a fraction tip
    of the way back along its edges and joined by a curve through the point."""
    pts = star_pts(cx, cy, r1, r2, n)
    m = len(pts)
    d = ''
    for i in range(0, m, 2):
        o, before, after = pts[i], pts[i - 1], pts[(i + 1) % m]
        a = (o[0] + (before[0] - o[0]) * tip, o[1] + (before[1] - o[1]) * tip)
        b = (o[0] + (after[0] - o[0]) * tip, o[1] + (after[1] - o[1]) * tip)
        d += ('M' if i == 0 else 'L') + P(a) + 'Q' + P(o) + ' ' + P(b) + 'L' + P(after)
    return d + 'Z'

def ribbon_badge(k):
    """A level's badge, 260 x 100: a ribbon with forked ends carrying the level's name, and a
    medallion with its number at the left end. Not a button: flat, with no rim or shine."""
    c = RIBBON_COLOURS[k]
    dark = shade(c, -0.3)
    it = [path('M40,30L250,30L234,54L250,78L40,78Z', dark),
          path('M40,24L246,24L230,50L246,76L40,76Z', c),
          stroke('M52,32L232,32', '#ffffff', 3, opacity='0.45')]
    name = LEVEL_NAMES[k]
    size = fit_size(name, 134, 30)
    it.append(words(name, 162, 50 + size * 0.36, size, WHITE, outline=dark, outline_width=5))
    # the medallion with the number
    it += [circle(46, 52, 44, dark), circle(46, 50, 44, '#fff7fb'), circle(46, 50, 36, 'none', stroke=c, stroke_width='5')]
    it.append(g([stroke(DIGITS[k], c, 13)], transform='translate(21 25) scale(0.5)'))
    return svg(260, 100, it)

# The line under each how-to card's picture: what the picture shows the player to do.
HOWTO_LINES = {1: ('Tap a dress', 'to put it on'), 2: ('Tap the arrow', 'for the next group'),
               3: ('Tap the star', 'when you are done'), 4: ('Finish a level', 'to open the next')}

def howto_line(k):
    """Two lines of words, 500 x 150, under a how-to card's picture."""
    it = []
    for i, line in enumerate(HOWTO_LINES[k]):
        size = fit_size(line, 470, 50)
        it.append(words(line, 250, 58 + i * 66, size, '#8a4fb8' if i == 0 else '#c0508a', outline='#ffffff',
                        outline_width=10))
    return svg(500, 150, it)

def map_name(k):
    """A level's name for its map button, 220 x 50: the words alone, white on the ribbon's
    colour, read on the grass and the road."""
    size = fit_size(LEVEL_NAMES[k], 200, 34)
    return svg(220, 50, [words(LEVEL_NAMES[k], 110, 25 + size * 0.36, size, WHITE, outline=shade(RIBBON_COLOURS[k], -0.2),
                               outline_width=8)])

def lettered_sprites():
    for k in LEVEL_NAMES:
        save('ui/badge%d' % k, ribbon_badge(k))
        save('map/name%d' % k, map_name(k))
    for k in HOWTO_LINES:
        save('ui/howto_line%d' % k, howto_line(k))

def hint_sprites():
    """The map's hints for a new player: the hand that points at the start button, and the
    mark a finished level's button carries."""
    # the hand points right, at the button beside it; a dark rim keeps it clear on the grass
    hand = finger(0, 0, 1.0)
    tf = 'translate(166 84) rotate(90) scale(1.45)'
    it = [g([hand], transform=tf, stroke='#8a5a6a', stroke_width='5'), g([hand], transform=tf)]
    it += [path('M172,50L162,38', fill='none', stroke='#ffffff', stroke_width='6', stroke_linecap='round'),
           path('M174,124L164,136', fill='none', stroke='#ffffff', stroke_width='6', stroke_linecap='round')]
    save('ui/hand', svg(180, 180, it))
    # a finished level: a green medal with a check, at the button's lower left
    it = [circle(50, 53, 42, '#2f8f5a'), circle(50, 50, 42, '#5cc98a'),
          circle(50, 50, 35, 'none', stroke='#ffffff', stroke_width='4', opacity='0.7'),
          check(50, 52, 44, WHITE, 10)]
    save('map/finished', svg(100, 100, it))

def main():
    map_sprites()
    ui_sprites()
    fx_sprites()
    hint_sprites()
    lettered_sprites()
