"""The make-up close-up (600 x 600 canvas): the dress-up girl's own head, drawn large.

The head, the face and the bob come from body.py and hair.py, the very drawing the dress-up
character wears, put on this canvas by one transform (HEAD), so the girl at the mirror is the
girl who is dressed. Layers, bottom to top: base, blush, eyeshade, eye, mascara, lips; they are
drawn in the character's coordinates too, under the same transform. Eyes land at (230,300) and
(370,300), the mouth at about (300,416).

Each make-up level has its own palette (PALETTES): level 1 the spring colours of the boutique's
mirror, level 5 the autumn colours of the theatre's dressing room, each with its own eye styles.
Their files are face/LAYERk (level 1) and face/autumn/LAYERk (level 5); the base is one."""
import math
from lib import (
    circle, ellipse, empty, f, g, heart_path, lin, mirror, oval_glow, path, rad, save, shade,
    sparkle_path, star, stroke, svg,
)
from body import SKIN, SKIN_SH, EYE_L, EYE_Y, head
from hair import hair0

S = 600
# The character's canvas onto this one: the eyes (155 and 205, 150) land at (230 and 370, 300).
K = 2.8
HEAD = 'matrix(%s 0 0 %s %s %s)' % (f(K), f(K), f(300 - 180 * K), f(300 - EYE_Y * K))
EL, ER, EY = 230, 370, 300

def on_head(items):
    return g(items, transform=HEAD)

def both_sides(items):
    """One side drawn on the head, and its mirror image about the face's middle (x 300). The
    thumbnails keep only the first (thumbs.inner drops the mirrored group)."""
    one = on_head(items)
    return [one, mirror(one, 300)]

# ---- the base: bust, neck, head, face and the girl's bob --------------------------------------
BUST_FADE = (556, 600)  # the bust fades out over these rows, so it never ends in a hard line

def bust():
    """Neck, shoulders and a soft top on this canvas's own scale, fading out towards the bottom
    edge. The skin ends at the neckline and the top begins there, so that nothing shows through
    the fading top."""
    y0, y1 = BUST_FADE
    defs = [lin('topfade', [(0, '#f7c6dc', 1), (0.5, '#f2b6d0', 0.75), (1, '#eeb0cc', 0)], 0, y0, 0, y1),
            lin('trimfade', [(0, '#ffffff', 1), (1, '#ffffff', 0)], 0, y0, 0, y1)]
    neckline = 'C282,566 318,566 348,548'
    skin = 'M262,430L262,522C258,534 254,542 252,548' + neckline + 'C346,542 342,534 338,522L338,430Z'
    top = ('M252,548' + neckline + 'C380,544 420,550 450,562C468,572 480,586 484,600L116,600'
           'C120,586 132,572 150,562C180,550 220,544 252,548Z')
    it = [path(skin, SKIN), path('M262,478Q300,512 338,478L338,440L262,440Z', SKIN_SH, opacity='0.7'),
          path(top, 'url(#topfade)'),
          path('M252,548' + neckline, fill='none', stroke='url(#trimfade)', stroke_width='6', stroke_linecap='round')]
    return defs, it

# The brows, nose and cheeks of body.face('a'); the close-up draws them without its eyes and
# mouth, which are the make-up layers here.
def brows():
    b = stroke('M139,124Q152,116 166,122', '#a5705a', 3.2)
    return [b, mirror(b)]

def nose():
    return [stroke('M177,170Q181,174 185,170', '#e0a08a', 2.6)]

def cheeks():
    ck = ellipse(139, 177, 13, 7.5, '#f7a1b0', opacity='0.45')
    return [ck, mirror(ck)]

def back_hair():
    """The bob behind the head and neck, which the full figure hardly shows but a close-up
    would show as a gap between the side locks and the neck."""
    c = shade(hair0.__defaults__[0], -0.28)
    return [path('M100,150C98,186 100,214 110,232L250,232C260,214 262,186 260,150C240,120 120,120 100,150Z', c)]

def base():
    defs, it = bust()
    it.append(on_head(back_hair() + head() + brows() + nose() + cheeks() + hair0()))
    return svg(S, S, it, defs)

# ---- the palettes of the two make-up levels --------------------------------------------------
# eyes: (iris outer, iris inner, pupil kind); kind 0 is always the girl's own brown eye.
# shades, blush: None for the bare item. lashes: (colour, width, length, count, extra).
PALETTES = {
    '': dict(
        eyes=[('#6d4b3b', '#a87758', 'round'), ('#3f7fd0', '#8cc4f5', 'round'), ('#2f8c64', '#86d1a8', 'round'),
              ('#7a52c4', '#c2a6f2', 'round'), ('#a8742e', '#f0c463', 'star'), ('#d8608e', '#f7b0c9', 'heart'),
              ('#23908f', '#7fe0d8', 'big')],
        shades=[None, ('#f28ab8', '#fbd3e3', ''), ('#a98be8', '#e2d6fa', ''), ('#f0a55e', '#ffe1b8', 'double'),
                ('#6fd0b0', '#d3f5e8', ''), ('#74aef0', '#d6e9fc', ''), ('#e5899c', '#f8d2b8', 'sparkle')],
        lashes=[('#3a2621', 1.6, 5, 2, ''), ('#1c1418', 2.4, 9, 5, 'lower'), ('#4a2d22', 2.1, 8, 4, ''),
                ('#3f5fc9', 2.4, 9, 5, ''), ('#7b45c9', 2.4, 10, 5, ''), ('#e0609a', 2.1, 9, 6, 'heart'),
                ('#120c10', 2.8, 12, 6, 'wing')],
        lips=[('#e0667f', '#f59aab'), ('#e5475e', '#f47c8c'), ('#ff8a6b', '#ffb59c'), ('#b8426f', '#d96f98'),
              ('#ff8fb8', '#ffc2d8'), ('#e8a184', '#f5c2aa'), ('#9a5cc7', '#c597ea')],
        blush=[None, ('#f58fb0', ''), ('#ffa47a', ''), ('#ff7f86', 'streaks'), ('#f28fb8', 'heart'),
               ('#c19af2', 'glow'), ('#ff9a9a', 'sparkle')]),
    # Autumn: berries, copper, moss and plum, and eyes of hazel, amber, slate and forest.
    'autumn': dict(
        eyes=[('#6d4b3b', '#a87758', 'round'), ('#6b7a34', '#b8c46a', 'ring'), ('#b0641e', '#f2ae4e', 'leaf'),
              ('#4d6680', '#a9c2d8', 'round'), ('#5c2d52', '#b277a4', 'moon'), ('#2f5e3a', '#8cc08a', 'sparkle'),
              ('#8a3b2a', '#e0875e', 'ring')],
        shades=[None, ('#b8622e', '#f3c08c', ''), ('#7b8a3c', '#d6dca0', ''), ('#7a3f6e', '#d8a8cc', 'double'),
                ('#c99a3a', '#fbe6a8', 'sparkle'), ('#8e3a3a', '#e6a49a', ''), ('#5f6f86', '#cad6e4', 'double')],
        lashes=[('#3a2621', 1.8, 6, 3, ''), ('#2a1a10', 2.6, 10, 5, 'lower'), ('#7a4a22', 2.3, 9, 5, ''),
                ('#5a2a4a', 2.5, 10, 5, 'wing'), ('#2f5e3a', 2.4, 9, 5, 'lower'), ('#8a3b2a', 2.3, 11, 6, 'leaf'),
                ('#14100c', 3.0, 13, 7, 'wing')],
        lips=[('#c9786a', '#e8a698'), ('#9e2b3e', '#cc5a6c'), ('#c0552e', '#e98a5e'), ('#6e2a4a', '#a55a7e'),
              ('#b5705a', '#dba28c'), ('#d1493a', '#f08070'), ('#7a3b2a', '#b0705a')],
        blush=[None, ('#d9835e', ''), ('#c4606e', ''), ('#e09a5a', 'sparkle'), ('#b96a8a', 'leaf'),
               ('#d4785a', 'glow'), ('#a85a4e', 'streaks')]),
}

# The girl's eye on the character (body.face): white, iris, pupil and lid line, about EYE_L.
EX, RW, RH, IR = EYE_L, 13, 15, 10.5
LID = 'M141,146Q154,130 169,145'

def leaf_path(cx, cy, s, angle=-30, fill='#000', **kw):
    d = 'M%s,%sQ%s,%s %s,%sQ%s,%s %s,%s' % (f(cx - s), f(cy), f(cx), f(cy - s * 0.8), f(cx + s), f(cy),
                                             f(cx), f(cy + s * 0.8), f(cx - s), f(cy))
    return path(d, fill, transform='rotate(%s %s %s)' % (f(angle), f(cx), f(cy)), **kw)

def pupil(kind, cx, cy, outer):
    dark = '#24160f'
    if kind == 'star':
        return [star(cx, cy, 5.6, 2.5, fill='#3a2418')]
    if kind == 'heart':
        return [path(heart_path(cx, cy + 0.5, 9.5), '#6b2440')]
    if kind == 'big':
        return [circle(cx, cy, 6.4, dark)]
    if kind == 'ring':  # a darker ring round a small pupil
        return [circle(cx, cy, IR - 1.2, 'none', stroke=shade(outer, -0.35), stroke_width='1.6'), circle(cx, cy, 4.4, dark)]
    if kind == 'leaf':
        return [leaf_path(cx, cy, 5.4, -30, '#3a2010')]
    if kind == 'moon':
        return [path('M%s,%sA5.6 5.6 0 1 0 %s,%sA4.4 4.4 0 1 1 %s,%s' % (f(cx + 2), f(cy - 5.2), f(cx + 2), f(cy + 5.2),
                                                                        f(cx + 2), f(cy - 5.2)), '#1e1224')]
    if kind == 'sparkle':
        return [circle(cx, cy, 4.8, dark), path(sparkle_path(cx, cy, 4.2), '#fff6c8')]
    return [circle(cx, cy, 5.5, dark)]

def eye(pal, k):
    outer, inner, kind = PALETTES[pal]['eyes'][k]
    big = kind == 'big'
    rw, rh, ir = (RW + 1, RH + 1.2, IR + 1.4) if big else (RW, RH, IR)
    cy = EYE_Y + 2
    # Gradients are in the coordinates of the shape that uses them: the character's.
    defs = [rad('iris', [(0, inner), (1, outer)], EX, cy, ir, fx=EX, fy=cy + 3)]
    it = [ellipse(EX, EYE_Y, rw, rh, '#ffffff'),
          path('M%s,%sC%s,%s %s,%s %s,%s' % (f(EX - rw + 1), f(EYE_Y + 4), f(EX - 6), f(EYE_Y + rh + 1),
                                             f(EX + 6), f(EYE_Y + rh + 1), f(EX + rw - 1), f(EYE_Y + 4)),
               fill='none', stroke='#e8d8e0', stroke_width='1.2'),
          circle(EX, cy, ir, 'url(#iris)'), circle(EX, cy, ir, 'none', stroke=shade(outer, -0.3), stroke_width='0.8')]
    it += pupil(kind, EX, cy, outer)
    it += [circle(EX + 4, EYE_Y - 3, 3.6, '#ffffff'), circle(EX - 3.5, EYE_Y + 6, 1.7, '#ffffff', opacity='0.9'),
           stroke(LID, '#3a2621', 3.2)]
    return svg(S, S, both_sides(it), defs)

def eyeshade(pal, k):
    entry = PALETTES[pal]['shades'][k]
    if entry is None:
        return empty(S, S)
    c1, c2, extra = entry
    top, bottom = EYE_Y - 26, EYE_Y - 2
    defs = [lin('lid', [(0, c2, 0), (0.45, c1, 0.75), (1, c1, 0.95)], 0, top, 0, bottom)]
    # Over the upper lid, from the inner corner out past the outer one; the eye layer covers
    # the middle.
    d = 'M170,150C172,128 150,122 138,132C134,136 133,144 136,150C146,140 162,140 170,150Z'
    it = [path(d, 'url(#lid)')]
    if extra == 'double':  # a second, lighter band up to the brow
        it.append(path('M166,138C164,124 146,118 136,128C140,126 154,124 166,138Z', c2, opacity='0.8'))
    if extra == 'sparkle':
        for dx, dy in ((-8, -12), (0, -17), (9, -13), (-3, -8), (5, -19)):
            it.append(path(sparkle_path(EX + dx, EYE_Y + dy, 1.9), '#ffffff', opacity='0.9'))
    return svg(S, S, both_sides(it), defs)

def mascara(pal, k):
    color, sw, length, n, extra = PALETTES[pal]['lashes'][k]
    it = []
    if k > 0:
        it.append(stroke(LID, color, 3.2 + sw * 0.6))
    # Lashes grow from the outer corner to the middle of the lid, longest outside and sweeping
    # outwards, so none reaches towards the nose.
    p0, c, p1 = (141, 146), (154, 130), (169, 145)
    for i in range(n):
        t = 0.5 * i / max(1, n - 1)
        u = 1 - t
        x = u * u * p0[0] + 2 * u * t * c[0] + t * t * p1[0]
        y = u * u * p0[1] + 2 * u * t * c[1] + t * t * p1[1]
        ln = length * (1.15 - 0.7 * t / 0.5)
        ang = math.radians(-165 + 80 * t / 0.5)
        ex, ey = x + ln * math.cos(ang), y + ln * math.sin(ang)
        mx, my = (x + ex) / 2 + 1.2 * math.sin(ang), (y + ey) / 2 - 1.2 * math.cos(ang) - 0.8
        it.append(stroke('M%s,%sQ%s,%s %s,%s' % (f(x), f(y), f(mx), f(my), f(ex), f(ey)), color, sw * 0.75))
    if k == 0:
        it.append(stroke('M142,145L136,140', color, 2.6))  # the girl's own flick
    if extra == 'wing':  # liner out past the outer corner
        it.append(path('M146,140L131,136L143,148Z', color))
    if extra == 'heart':
        it.append(path(heart_path(135, 131, 4), '#ffffff'))
    if extra == 'leaf':
        it.append(leaf_path(134, 133, 3.4, -40, '#e0875e'))
    if extra == 'lower':
        for dx in (-6, 0, 6):
            it.append(stroke('M%s,%sL%s,%s' % (f(EX + dx), f(EYE_Y + 14.5), f(EX + dx * 1.2), f(EYE_Y + 17.5)),
                             color, 1))
    return svg(S, S, both_sides(it))

def lips(pal, k):
    c, hi = PALETTES[pal]['lips'][k]
    # The girl's small smile, with a cupid's bow on top so that a colour reads as lipstick.
    mouth = 'M166,185Q172,181 176,183Q180,185 184,183Q188,181 194,185Q180,204 166,185Z'
    it = [path(mouth, c), stroke('M168,186Q180,190 192,186', shade(c, -0.3), 1.1),
          path('M172,193Q180,199 188,193Q180,191 172,193Z', hi),
          ellipse(185, 195.5, 3.4, 1.4, '#ffffff', opacity='0.5')]
    return svg(S, S, [on_head(it)])

def blush(pal, k):
    entry = PALETTES[pal]['blush'][k]
    if entry is None:
        return empty(S, S)
    c, extra = entry
    cx, cy, rx, ry = 145, 179, 17, 10.5  # over the girl's own cheek, a little nearer the nose
    defs = [oval_glow('bl', cx, cy, rx, ry, [(0, c, 0.85), (0.55, c, 0.55), (1, c, 0)])]
    it = []
    if extra == 'heart':
        it.append(path(heart_path(cx, cy, 15), c, opacity='0.65'))
    elif extra == 'leaf':  # a leaf-shaped dab on a soft glow
        it += [ellipse(cx, cy, rx * 0.8, ry * 0.8, 'url(#bl)'), leaf_path(cx, cy, 10, -25, c, opacity='0.75')]
    else:
        it.append(ellipse(cx, cy, rx, ry, 'url(#bl)'))
    if extra == 'sparkle':
        for dx, dy in ((-5, -3), (3, -5), (6, 3), (-2, 4)):
            it.append(path(sparkle_path(cx + dx, cy + dy, 2.1), '#ffffff', opacity='0.9'))
    if extra == 'streaks':
        for dx in (-5, 0, 5):
            it.append(stroke('M%s,%sL%s,%s' % (f(cx + dx + 2), f(cy - 3.5), f(cx + dx - 2), f(cy + 3.5)), '#ffffff', 1,
                             opacity='0.7'))
    if extra == 'glow':
        it.append(ellipse(cx, cy, 10, 6, '#ffffff', opacity='0.25'))
    return svg(S, S, both_sides(it), defs)

LAYERS = {'eye': eye, 'eyeshade': eyeshade, 'mascara': mascara, 'lips': lips, 'blush': blush}

def folder(pal):
    return 'face/' + (pal + '/' if pal else '')

# The thumbnails of a palette: (layers, box on this canvas, background index, size).
THUMBS = {'lips': (['lips'], (246, 392, 108, 70), 0, 74),
          'eyeshade': (['eyeshade', 'eye0', 'mascara0'], (168, 214, 134, 124), 2, 76),
          'blush': (['blush'], (160, 344, 116, 80), 4, 80),
          'mascara': (['eye0', 'mascara'], (164, 226, 140, 124), 1, 76),
          'eye': (['eye'], (180, 258, 100, 80), 3, 80)}

def palette_thumbs(pal):
    """The item buttons of a palette other than level 1's (thumbs.py draws level 1's)."""
    import thumbs
    for group, (layers, box, bg, size) in THUMBS.items():
        for k in range(1, 7):
            files = [folder(pal) + (l if l[-1].isdigit() else l + str(k)) for l in layers]
            save('thumbs/%s/%s%d' % (pal, group, k),
                 thumbs.thumb(files, box, thumbs.PASTELS[(k + bg) % 6], SKIN, size=size))

def main():
    save('face/base', base())
    for pal in PALETTES:
        for k in range(7):
            for name, draw in LAYERS.items():
                save(folder(pal) + '%s%d' % (name, k), draw(pal, k))
    for pal in PALETTES:
        if pal:
            palette_thumbs(pal)
