"""The face close-up of the make-up scene (600 x 600 canvas). Layers, bottom to top:
base, blush, eyeshade, eye, mascara, lips. Eyes sit at (230,300) and (370,300), lips at (300,420)."""
from lib import *

S = 600
SKIN, SKIN_SH = '#fcdac6', '#f2c0a8'
HAIR, HAIR_D = '#8a5a44', '#6f4636'
EL, ER, EY = 230, 370, 300

def almond(cx, cy, w=36, h=24, tilt=0):
    return ('M%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ' % (
        f(cx - w), f(cy + tilt), f(cx - w * 0.56), f(cy - h), f(cx + w * 0.56), f(cy - h), f(cx + w), f(cy - tilt),
        f(cx + w * 0.6), f(cy + h * 0.8), f(cx - w * 0.6), f(cy + h * 0.8), f(cx - w), f(cy + tilt)))

def face_path():
    return 'M300,110C382,110 432,176 432,276C432,380 380,470 300,506C220,470 168,380 168,276C168,176 218,110 300,110Z'

def base():
    defs = [lin('top', [(0, '#f7c6dc'), (1, '#eeb0cc')], 0, 540, 0, 600),
            oval_glow('cheekglow', 300, 250, 90, 46, [(0, '#ffffff', 0.35), (1, '#ffffff', 0)])]
    it = []
    # hair behind the head
    it.append(path('M300,70C170,70 118,170 120,300C122,420 110,520 128,600L472,600C490,520 478,420 480,300'
                   'C482,170 430,70 300,70Z', HAIR_D))
    # shoulders and top
    it.append(path('M256,470L256,530C220,540 160,550 120,600L480,600C440,550 380,540 344,530L344,470Z', SKIN))
    it.append(path('M120,600C150,556 200,546 236,540C256,568 344,568 364,540C400,546 450,556 480,600Z', 'url(#top)'))
    it.append(path('M236,540C256,568 344,568 364,540', fill='none', stroke='#ffffff', stroke_width='6',
                   stroke_linecap='round'))
    it.append(path('M256,480Q300,520 344,480L344,462L256,462Z', SKIN_SH, opacity='0.7'))
    # ears
    for cx, s in ((170, 1), (430, -1)):
        it.append(ellipse(cx, 320, 22, 34, SKIN))
        it.append(path('M%s,300Q%s,320 %s,342' % (f(cx + 6 * s), f(cx - 6 * s), f(cx + 4 * s)), fill='none',
                       stroke=SKIN_SH, stroke_width='5', stroke_linecap='round'))
    it.append(path(face_path(), SKIN))
    it.append(ellipse(300, 250, 80, 40, 'url(#cheekglow)'))
    # soft lid creases (the plain eye area)
    for cx in (EL, ER):
        it.append(path('M%s,282C%s,266 %s,266 %s,282' % (f(cx - 30), f(cx - 14), f(cx + 14), f(cx + 30)),
                       fill='none', stroke=SKIN_SH, stroke_width='3', stroke_linecap='round', opacity='0.8'))
    # brows
    it.append(stroke('M194,242C212,226 242,224 266,234', '#8d5c47', 7))
    it.append(stroke('M406,242C388,226 358,224 334,234', '#8d5c47', 7))
    # nose
    it.append(stroke('M292,364Q300,372 308,364', '#e0a08a', 5))
    it.append(stroke('M300,318L297,350', SKIN_SH, 3, opacity='0.6'))
    # hair frame: fringe and side locks over the forehead
    it.append(path('M300,86C206,86 156,150 160,260C170,220 186,196 206,178C226,196 262,190 300,168'
                   'C330,190 378,196 404,176C420,196 432,224 440,260C444,150 394,86 300,86Z', HAIR))
    it.append(path('M160,250C150,320 152,400 170,460C160,380 168,320 178,260Z', HAIR))
    it.append(path('M440,250C450,320 448,400 430,460C440,380 432,320 422,260Z', HAIR))
    it.append(stroke('M230,112Q280,96 336,102', '#b07e66', 9, opacity='0.7'))
    it.append(stroke('M300,168C286,146 270,132 250,124', HAIR_D, 4))
    return svg(S, S, it, defs)

# ---- eyes: white, iris, pupil, light, and the lid line ---------------------------------------
EYES = [  # (iris outer, iris inner, pupil kind)
    ('#6d4b3b', '#a87758', 'round'), ('#3f7fd0', '#8cc4f5', 'round'), ('#2f8c64', '#86d1a8', 'round'),
    ('#7a52c4', '#c2a6f2', 'round'), ('#a8742e', '#f0c463', 'star'), ('#d8608e', '#f7b0c9', 'heart'),
    ('#23908f', '#7fe0d8', 'big')]
EW, EH = 42, 29   # half width and lid height of an eye

def lid_path(cx, h=EH, w=EW):
    return 'M%s,%sC%s,%s %s,%s %s,%s' % (f(cx - w - 1), f(EY + 2), f(cx - w * 0.55), f(EY - h - 3),
                                         f(cx + w * 0.55), f(EY - h - 3), f(cx + w + 1), f(EY - 3))

def eye(k):
    outer, inner, kind = EYES[k]
    big = kind == 'big'
    h, w, r = (33, 44, 23) if big else (EH, EW, 20)
    cx = EL
    defs = [rad('iris', [(0, inner), (1, outer)], cx, EY + 4, r, fx=cx, fy=EY + 10)]
    it = [path(almond(cx, EY, w, h), '#ffffff'), circle(cx, EY + 1, r, 'url(#iris)'),
          circle(cx, EY + 1, r, 'none', stroke=shade(outer, -0.3), stroke_width='2')]
    if kind == 'star':
        it.append(star(cx, EY + 1, 11, 5, fill='#3a2418'))
    elif kind == 'heart':
        it.append(path(heart_path(cx, EY + 2, 19), '#6b2440'))
    else:
        it.append(circle(cx, EY + 1, 10 if not big else 11.5, '#24160f'))
    it += [circle(cx + 7, EY - 7, 6 if not big else 7, '#ffffff'), circle(cx - 7, EY + 9, 2.8, '#ffffff', opacity='0.9'),
           stroke(lid_path(cx, h, w), '#3a2621', 5),
           stroke('M%s,%sQ%s,%s %s,%s' % (f(cx - 30), f(EY + 18), f(cx), f(EY + 26), f(cx + 30), f(EY + 17)),
                  '#e6b3a0', 2.4, opacity='0.8')]
    return svg(S, S, it + [mirror(it, 300)], defs)

# ---- eye shadow on the lids, under the eye layer ----------------------------------------------
SHADES = [None, ('#f28ab8', '#fbd3e3'), ('#a98be8', '#e2d6fa'), ('#f0a55e', '#ffe1b8'), ('#6fd0b0', '#d3f5e8'),
          ('#74aef0', '#d6e9fc'), ('#e5899c', '#f8d2b8')]

def eyeshade(k):
    if k == 0:
        return empty(S, S)
    c1, c2 = SHADES[k]
    cx = EL
    defs = [lin('lid', [(0, c2, 0), (0.5, c1, 0.8), (1, c1, 0.95)], 0, EY - 62, 0, EY - 10)]
    d = ('M%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ' % (
        f(cx - 48), f(EY + 4), f(cx - 44), f(EY - 58), f(cx + 36), f(EY - 70), f(cx + 56), f(EY - 6),
        f(cx + 30), f(EY - 4), f(cx - 20), f(EY - 4), f(cx - 48), f(EY + 4)))
    it = [path(d, 'url(#lid)')]
    if k == 6:
        for dx, dy in ((-22, -30), (0, -44), (24, -32), (-6, -22), (14, -50)):
            it.append(path(sparkle_path(cx + dx, EY + dy, 5), '#ffffff', opacity='0.9'))
    if k == 3:
        it.append(path(d, c2, opacity='0.25', transform='translate(0 -8) scale(1 1)'))
    return svg(S, S, it + [mirror(it, 300)], defs)

# ---- lashes ------------------------------------------------------------------------------------
LASHES = [('#3a2621', 3, 11, 4), ('#1c1418', 4.5, 20, 6), ('#4a2d22', 4, 17, 5), ('#3f5fc9', 4.5, 19, 6),
          ('#7b45c9', 4.5, 21, 6), ('#e0609a', 4, 19, 7), ('#120c10', 5.5, 28, 8)]

def mascara(k):
    import math
    color, sw, length, n = LASHES[k]
    cx = EL
    it = []
    if k > 0:
        it.append(stroke(lid_path(cx), color, sw + 2.5))
    x0, y0 = cx - EW - 1, EY + 2
    c1 = (cx - EW * 0.55, EY - EH - 3)
    c2 = (cx + EW * 0.55, EY - EH - 3)
    x3, y3 = cx + EW + 1, EY - 3
    # Lashes grow from the outer corner to the middle of the lid, longest outside and sweeping
    # outwards, so none reaches towards the nose.
    for i in range(n):
        t = 0.72 * i / max(1, n - 1)
        u = 1 - t
        x = u ** 3 * x0 + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * x3
        y = u ** 3 * y0 + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * y3
        ln = length * (1.15 - 0.6 * t / 0.72)
        ang = math.radians(-160 + 75 * t / 0.72)
        ex, ey = x + ln * math.cos(ang), y + ln * math.sin(ang)
        mx, my = (x + ex) / 2 + 3 * math.sin(ang), (y + ey) / 2 - 3 * math.cos(ang) - 2
        it.append(stroke('M%s,%sQ%s,%s %s,%s' % (f(x), f(y), f(mx), f(my), f(ex), f(ey)), color, sw * 0.75))
    if k == 6:  # winged liner, out past the outer corner
        it.append(path('M%s,%sL%s,%sL%s,%sZ' % (f(cx - 36), f(EY - 8), f(cx - 62), f(EY - 24), f(cx - 40), f(EY + 3)),
                       color))
    if k == 5:
        it.append(path(heart_path(cx - 46, EY - 34, 9), '#ffffff'))
    if k in (1, 6):  # a few lower lashes
        for dx in (-16, 0, 16):
            it.append(stroke('M%s,%sL%s,%s' % (f(cx + dx), f(EY + 24), f(cx + dx * 1.2), f(EY + 31)), color, 2))
    return svg(S, S, it + [mirror(it, 300)])

# ---- lips ----------------------------------------------------------------------------------------
LIPS = [('#ee9aa5', '#f7b8c0'), ('#e5475e', '#f47c8c'), ('#ff8a6b', '#ffb59c'), ('#b8426f', '#d96f98'),
        ('#ff8fb8', '#ffc2d8'), ('#e8a184', '#f5c2aa'), ('#9a5cc7', '#c597ea')]

def lips(k):
    c, hi = LIPS[k]
    cx, cy = 300, 422
    upper = ('M254,%sC266,%s 282,%s 292,%sQ300,%s 308,%sC318,%s 334,%s 346,%sC330,%s 270,%s 254,%sZ' % (
        f(cy), f(cy - 10), f(cy - 22), f(cy - 18), f(cy - 13), f(cy - 18), f(cy - 22), f(cy - 10), f(cy),
        f(cy + 6), f(cy + 6), f(cy)))
    lower = 'M254,%sC270,%s 330,%s 346,%sC336,%s 316,%s 300,%sC284,%s 264,%s 254,%sZ' % (
        f(cy), f(cy + 6), f(cy + 6), f(cy), f(cy + 22), f(cy + 30), f(cy + 30), f(cy + 30), f(cy + 22), f(cy))
    it = [path(lower, c), path(upper, shade(c, -0.06)),
          stroke('M258,%sC280,%s 320,%s 342,%s' % (f(cy), f(cy + 4), f(cy + 4), f(cy)), shade(c, -0.3), 2.5),
          ellipse(312, cy + 16, 12, 4.5, hi, opacity='0.9' if k == 4 else '0.7')]
    if k == 4:
        it.append(ellipse(286, cy + 14, 5, 2.5, '#ffffff', opacity='0.9'))
    return svg(S, S, it)

# ---- blush --------------------------------------------------------------------------------------
BLUSH = [None, '#f58fb0', '#ffa47a', '#ff7f86', '#f28fb8', '#c19af2', '#ff9a9a']

def blush(k):
    if k == 0:
        return empty(S, S)
    c = BLUSH[k]
    cx, cy = 218, 384
    defs = [oval_glow('bl', cx, cy, 50, 32, [(0, c, 0.85), (0.55, c, 0.55), (1, c, 0)])]
    it = []
    if k == 4:
        it.append(path(heart_path(cx, cy, 46), c, opacity='0.65'))
        it.append(ellipse(cx - 8, cy - 8, 6, 4, '#ffffff', opacity='0.6'))
    else:
        it.append(ellipse(cx, cy, 50, 32, 'url(#bl)'))
    if k == 6:
        for dx, dy in ((-16, -8), (10, -14), (18, 8), (-6, 12)):
            it.append(path(sparkle_path(cx + dx, cy + dy, 6), '#ffffff', opacity='0.9'))
    if k == 3:
        for dx in (-16, 0, 16):
            it.append(stroke('M%s,%sL%s,%s' % (f(cx + dx + 5), f(cy - 10), f(cx + dx - 5), f(cy + 10)), '#ffffff', 3,
                             opacity='0.7'))
    if k == 5:
        it.append(ellipse(cx, cy, 30, 18, '#ffffff', opacity='0.25'))
    return svg(S, S, it + [mirror(it, 300)], defs)

def main():
    save('face/base', base())
    for k in range(7):
        save('face/eye%d' % k, eye(k))
        save('face/eyeshade%d' % k, eyeshade(k))
        save('face/mascara%d' % k, mascara(k))
        save('face/lips%d' % k, lips(k))
        save('face/blush%d' % k, blush(k))
