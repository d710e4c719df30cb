"""Full-screen backgrounds, 720 x 1280 (the design space, portrait)."""
import math, random, re
from lib import (
    P, circle, ellipse, f, g, heart_path, lin, oval_glow, path, polygon, rect, rstar_path, save,
    shade, sparkle_path, star, stroke, svg,
)
from dress import flower, bow, catmull

W, H = 720, 1280

def cloud(cx, cy, s, c='#ffffff', op=None):
    return g([ellipse(cx, cy, 60 * s, 26 * s, c), circle(cx - 26 * s, cy - 14 * s, 26 * s, c),
              circle(cx + 14 * s, cy - 22 * s, 32 * s, c), circle(cx + 44 * s, cy - 4 * s, 22 * s, c)], opacity=op)

def sparkles_field(n, seed, box, color='#ffffff', rmin=5, rmax=12, op='0.85'):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    return g([path(sparkle_path(rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(rmin, rmax)), color)
              for _ in range(n)], opacity=op)

def hearts_field(n, seed, box, colors, smin=14, smax=30, op='0.6'):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    return g([path(heart_path(rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(smin, smax)), rnd.choice(colors))
              for _ in range(n)], opacity=op)

def tree(x, y, s, c='#9fdca0', trunk='#c89a72'):
    return g([rect(x - 8 * s, y - 10 * s, 16 * s, 50 * s, trunk, rx=6 * s), circle(x, y - 40 * s, 40 * s, c),
              circle(x - 26 * s, y - 18 * s, 26 * s, c), circle(x + 26 * s, y - 18 * s, 26 * s, c),
              circle(x - 12 * s, y - 56 * s, 12 * s, shade(c, 0.3))])

def bush(x, y, s, c='#8fd19a', fl=None):
    it = [circle(x - 30 * s, y, 30 * s, c), circle(x + 30 * s, y, 30 * s, c), circle(x, y - 20 * s, 36 * s, c),
          rect(x - 60 * s, y, 120 * s, 30 * s, c)]
    if fl:
        for dx, dy in ((-36, -10), (0, -36), (30, -8), (-8, 6), (44, 12)):
            it.append(flower(x + dx * s, y + dy * s, 10 * s, fl))
    return g(it)

def sky(id_, top, bottom, y0=0, y1=1280, mid=None):
    stops = [(0, top), (1, bottom)] if mid is None else [(0, top), (0.55, mid), (1, bottom)]
    return lin(id_, stops, 0, y0, 0, y1)

def bunting(y, x0, x1, colors, sag=40, n=9):
    it = [path('M%s,%sQ%s,%s %s,%s' % (f(x0), f(y), f((x0 + x1) / 2), f(y + sag * 2), f(x1), f(y)), fill='none',
               stroke='#ffffff', stroke_width='3')]
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * 4 * t * (1 - t)
        it.append(polygon([(x - 18, yy), (x + 18, yy), (x, yy + 34)], colors[i % len(colors)]))
    return g(it)

# ---------------------------------------------------------------------------------------------
def title():
    defs = [sky('sky', '#ffd6e8', '#fff3e0', mid='#e9dcff'), oval_glow('sun', 360, 420, 380, 380,
                                                                       [(0, '#ffffff', 0.9), (1, '#ffffff', 0)])]
    it = [rect(0, 0, W, H, 'url(#sky)'), ellipse(360, 420, 380, 380, 'url(#sun)')]
    # rainbow
    for i, c in enumerate(('#ffb3c8', '#ffd9a8', '#fff3a8', '#c4efc9', '#b9dcff', '#d9c6ff')):
        r = 330 - i * 22
        it.append(path('M%s,760A%s %s 0 0 1 %s,760' % (f(360 - r), f(r), f(r), f(360 + r)), fill='none', stroke=c,
                       stroke_width='22', opacity='0.8'))
    it += [cloud(120, 240, 1.2), cloud(600, 180, 1.0), cloud(560, 520, 0.8, op='0.9'), cloud(140, 600, 0.9, op='0.9')]
    it.append(hearts_field(14, 2, (30, 80, 690, 700), ['#ffb3c8', '#f7a1c4', '#d9c6ff'], op='0.55'))
    it.append(sparkles_field(24, 5, (20, 40, 700, 760)))
    # hills
    it.append(path('M0,900C160,820 300,860 420,900C540,940 640,880 720,860L720,1280L0,1280Z', '#c9efd6'))
    it.append(path('M0,1000C140,950 300,980 400,1020C520,1060 640,1000 720,990L720,1280L0,1280Z', '#aee4c2'))
    # wardrobe in the middle of the meadow
    wx, wy, ww, wh = 210, 820, 300, 360
    it += [rect(wx - 14, wy - 40, ww + 28, 50, '#f7a8c4', rx=24), rect(wx, wy, ww, wh, '#fde8f0', rx=20),
           rect(wx + 16, wy + 16, ww / 2 - 22, wh - 60, '#ffffff', rx=12),
           rect(wx + ww / 2 + 6, wy + 16, ww / 2 - 22, wh - 60, '#ffffff', rx=12)]
    for i, c in enumerate(('#f7a8c4', '#a8e3cf', '#c4adf0', '#ffd98f', '#a9d3f5', '#ff9fa3')):
        x = wx + 40 + i * 44
        it.append(stroke('M%s,%sL%s,%s' % (f(x), f(wy + 40), f(x), f(wy + 54)), '#d9b8cf', 3))
        it.append(path('M%s,%sL%s,%sL%s,%sL%s,%sZ' % (f(x - 10), f(wy + 56), f(x + 10), f(wy + 56), f(x + 20),
                                                     f(wy + 150), f(x - 20), f(wy + 150)), c))
    it.append(stroke('M%s,%sL%s,%s' % (f(wx + 20), f(wy + 40), f(wx + ww - 20), f(wy + 40)), '#d9b8cf', 5))
    it += [circle(wx + ww / 2 - 16, wy + 200, 7, '#e3b04b'), circle(wx + ww / 2 + 16, wy + 200, 7, '#e3b04b'),
           rect(wx + 10, wy + wh - 8, 30, 26, '#e6a7c0', rx=6), rect(wx + ww - 40, wy + wh - 8, 30, 26, '#e6a7c0', rx=6),
           path(heart_path(360, wy - 16, 30), '#ffffff')]
    for x, y, c in ((80, 1120, '#ffffff'), (140, 1190, '#ffd1e1'), (600, 1130, '#fff3a8'), (650, 1200, '#ffffff'),
                    (560, 1230, '#d9c6ff'), (60, 1240, '#fff3a8')):
        it.append(flower(x, y, 22, c))
    return svg(W, H, it, defs)

def howto():
    defs = [sky('bg', '#e9dcff', '#ffe1ec')]
    it = [rect(0, 0, W, H, 'url(#bg)')]
    # the stripes run on through the bands of a tall phone (the same slope past both ends)
    slope = 700 / 1280
    y0, y1 = -160, 1440
    for i in range(-6, 18):
        x = i * 90
        it.append(path('M%s,%sL%s,%sL%s,%sL%s,%sZ' % (f(x - y0 * slope), f(y0), f(x + 40 - y0 * slope), f(y0),
                                                     f(x + 40 - y1 * slope), f(y1), f(x - y1 * slope), f(y1)),
                       '#ffffff', opacity='0.22'))
    it.append(hearts_field(22, 7, (20, 20, 700, 1260), ['#ffffff', '#f7c6dc'], 16, 34, '0.5'))
    it.append(sparkles_field(30, 8, (10, 10, 710, 1270), '#ffffff', 5, 11))
    for box, seed in (((20, -150, 700, -10), 71), ((20, 1290, 700, 1430), 72)):
        it.append(hearts_field(5, seed, box, ['#ffffff', '#f7c6dc'], 16, 34, '0.5'))
        it.append(sparkles_field(7, seed, box, '#ffffff', 5, 11))
    return svg(W, H, it, defs)

# level map: the path and the eight stops where the level buttons go
STOPS = [(250, 1130), (480, 1000), (250, 860), (470, 720), (250, 590), (470, 455), (270, 320), (440, 190)]

def menu():
    defs = [sky('sky', '#dff3ff', '#eafaf0', 0, 300), lin('grass', [(0, '#c8efc9'), (1, '#b4e6c0')], 0, 200, 0, 1280)]
    it = [rect(0, 0, W, H, 'url(#grass)'), rect(0, 0, W, 150, 'url(#sky)'),
          cloud(120, 70, 0.7), cloud(560, 60, 0.8), cloud(380, 110, 0.5, op='0.9')]
    it.append(path('M0,160C120,110 220,150 360,130C500,110 600,150 720,120L720,260L0,260Z', '#b4e6c0'))
    # a little castle at the end of the road
    cx = 600
    it += [rect(cx - 50, 40, 100, 110, '#fde8f0'), rect(cx - 72, 60, 34, 90, '#f9d3e2'), rect(cx + 38, 60, 34, 90, '#f9d3e2'),
           polygon([(cx - 78, 62), (cx - 55, 14), (cx - 32, 62)], '#f49ac1'), polygon([(cx + 32, 62), (cx + 55, 14),
                                                                                      (cx + 78, 62)], '#f49ac1'),
           polygon([(cx - 40, 42), (cx, -6), (cx + 40, 42)], '#c4adf0'), path('M%s,150L%s,110A16 16 0 0 1 %s,110L%s,150Z'
                                                                             % (f(cx - 16), f(cx - 16), f(cx + 16),
                                                                                f(cx + 16)), '#f7a8c4'),
           stroke('M%s,-6L%s,-26' % (f(cx), f(cx)), '#b59de9', 3), polygon([(cx, -26), (cx + 18, -20), (cx, -14)],
                                                                            '#ffd66b')]
    # pond
    it += [ellipse(110, 700, 90, 40, '#a9dcf5'), ellipse(96, 692, 50, 14, '#ffffff', opacity='0.5')]
    # the road through the stops
    pts = [(360, 1300)] + STOPS + [(560, 150)]
    segs = catmull(pts)
    d = 'M' + P(pts[0]) + ''.join('C%s %s %s' % (P(c1), P(c2), P(p)) for _, c1, c2, p in segs)
    it.append(path(d, fill='none', stroke='#f6e2c6', stroke_width='74', stroke_linecap='round', stroke_linejoin='round'))
    it.append(path(d, fill='none', stroke='#fff4e2', stroke_width='56', stroke_linecap='round', stroke_linejoin='round'))
    it.append(path(d, fill='none', stroke='#f3d9b8', stroke_width='5', stroke_dasharray='14 22', stroke_linecap='round'))
    # scenery between the bends
    rnd = random.Random(4)
    # (the stars of finished pairs stand at (100,1010), (625,840), (95,470) and (600,330): no tree there)
    for x, y, s, c in ((70, 1110, 1.0, '#9fdca0'), (640, 1200, 1.1, '#8fd19a'), (650, 740, 0.9, '#a8e3b8'),
                       (80, 570, 0.9, '#9fdca0'), (650, 560, 0.8, '#8fd19a'), (70, 250, 0.8, '#a8e3b8'),
                       (660, 230, 0.7, '#9fdca0'), (110, 1240, 0.8, '#a8e3b8')):
        it.append(tree(x, y, s, c))
    for x, y in ((620, 960), (110, 880), (630, 650), (120, 640), (610, 410), (130, 360), (640, 1080), (150, 1180)):
        for i in range(3):
            it.append(flower(x + rnd.uniform(-30, 30), y + rnd.uniform(-20, 20), 12,
                             rnd.choice(['#ffffff', '#ffd1e1', '#fff3a8', '#d9c6ff'])))
    it.append(sparkles_field(16, 12, (20, 200, 700, 1260), '#ffffff', 5, 10, '0.8'))
    return svg(W, H, it, defs)

def bulbs_oval(cx, cy, rx, ry, n):
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        out += [circle(x, y, 16, '#fff6c8', opacity='0.5'), circle(x, y, 10, '#fffbe6')]
    return out

# The centre of the make-up mirrors' glass (the face sits in it, at design (360, 500)).
MIRROR_Y = 488

def makeup():
    defs = [lin('wall', [(0, '#fde4ee'), (1, '#f6d3e3')], 0, 0, 0, 960), lin('table', [(0, '#f7b8cf'), (1, '#e99bb8')],
                                                                              0, 960, 0, 1280),
            oval_glow('mir', 360, MIRROR_Y, 290, 312, [(0, '#ffffff'), (0.8, '#eef4ff'), (1, '#dfe8fb')])]
    it = [rect(0, 0, W, H, 'url(#wall)')]
    for i in range(0, 12):
        it.append(rect(i * 64 + 20, 0, 24, 960, '#ffffff', opacity='0.35'))
    # curtains left and right
    it.append(path('M0,0L150,0C120,200 110,500 60,960L0,960Z', '#f7a8c4'))
    it.append(path('M720,0L570,0C600,200 610,500 660,960L720,960Z', '#f7a8c4'))
    for x in (40, 90):
        it.append(stroke('M%s,0C%s,300 %s,600 %s,960' % (f(x), f(x - 10), f(x - 30), f(x - 50)), '#ef93b5', 6))
        it.append(stroke('M%s,0C%s,300 %s,600 %s,960' % (f(720 - x), f(730 - x), f(750 - x), f(770 - x)), '#ef93b5', 6))
    it.append(rect(0, 0, W, 40, '#ef93b5'))
    # the mirror with its bulbs, its lowest bulbs clear of the tab row below it (y 851)
    it += [ellipse(360, MIRROR_Y, 318, 340, '#f2c65a'), ellipse(360, MIRROR_Y, 300, 322, '#ffe08a'),
           ellipse(360, MIRROR_Y, 286, 308, 'url(#mir)'),
           path('M190,300C210,230 260,190 320,176', fill='none', stroke='#ffffff', stroke_width='16',
                stroke_linecap='round', opacity='0.7'),
           path('M170,380L180,340', fill='none', stroke='#ffffff', stroke_width='14', stroke_linecap='round', opacity='0.6')]
    it += bulbs_oval(360, MIRROR_Y, 309, 331, 22)
    it.append(path(heart_path(360, 150, 40), '#f49ac1'))
    # vanity table
    it += [rect(0, 960, W, 320, 'url(#table)'), rect(0, 950, W, 24, '#fbd1df'), rect(0, 974, W, 6, '#e48fb0')]
    # cosmetics in the table's bottom right corner, clear of the tabs, the item strip and the
    # result card (x 100-620)
    it += [rect(632, 1176, 36, 60, '#c9e7ff', rx=10), rect(642, 1156, 16, 22, '#e3b04b', rx=4),
           circle(650, 1208, 9, '#ffffff', opacity='0.6'),
           rect(676, 1200, 32, 38, '#fff3c8', rx=7)] + [
        stroke('M%s,1200L%s,%s' % (f(682 + i * 8), f(680 + i * 10), f(1160 + i * 6)), '#b8845a', 3.5) for i in range(3)] + [
        circle(680 + i * 10, 1156 + i * 6, 6.5, c) for i, c in enumerate(('#f7a8c4', '#fbd1df', '#f7a8c4'))]
    it.append(sparkles_field(14, 21, (150, 150, 570, 860), '#ffffff', 6, 12, '0.9'))
    return svg(W, H, it, defs)

def rack(x, y, w, colors):
    it = [stroke('M%s,%sL%s,%s' % (f(x), f(y), f(x + w), f(y)), '#c9b3d6', 8),
          stroke('M%s,%sL%s,%s' % (f(x + 6), f(y), f(x + 6), f(y + 420)), '#c9b3d6', 8),
          stroke('M%s,%sL%s,%s' % (f(x + w - 6), f(y), f(x + w - 6), f(y + 420)), '#c9b3d6', 8),
          stroke('M%s,%sL%s,%s' % (f(x - 14), f(y + 420), f(x + 26), f(y + 420)), '#c9b3d6', 8),
          stroke('M%s,%sL%s,%s' % (f(x + w - 26), f(y + 420), f(x + w + 14), f(y + 420)), '#c9b3d6', 8)]
    n = len(colors)
    for i, c in enumerate(colors):
        cx = x + 26 + i * (w - 52) / max(1, n - 1)
        it.append(path('M%s,%sq0,-12 8,-12' % (f(cx - 4), f(y + 14)), fill='none', stroke='#b59de9', stroke_width='3'))
        it.append(path('M%s,%sL%s,%sL%s,%sL%s,%sL%s,%sL%s,%sZ' % (
            f(cx - 16), f(y + 16), f(cx + 16), f(y + 16), f(cx + 14), f(y + 70), f(cx + 30), f(y + 210),
            f(cx - 30), f(y + 210), f(cx - 14), f(y + 70)), c))
        it.append(rect(cx - 14, y + 66, 28, 8, shade(c, -0.1)))
    return g(it)

def shop_room(wall_top, wall_bottom, floor_c, seed):
    defs = [lin('wall', [(0, wall_top), (1, wall_bottom)], 0, 0, 0, 980),
            lin('floor', [(0, floor_c), (1, shade(floor_c, -0.08))], 0, 980, 0, 1280)]
    it = [rect(0, 0, W, 980, 'url(#wall)')]
    for i in range(0, 12):
        x = i * 64 + 32
        it.append(stroke('M%s,0L%s,980' % (f(x), f(x)), '#ffffff', 3, opacity='0.35'))
    it += [rect(0, 980, W, 300, 'url(#floor)'), rect(0, 960, W, 24, '#ffffff'), rect(0, 984, W, 4, shade(floor_c, -0.15))]
    return defs, it

def dressup():
    defs, it = shop_room('#fde8f0', '#f8d6e5', '#f3e1d2', 1)
    it.append(bunting(20, -20, 740, ['#f7a8c4', '#a8e3cf', '#c4adf0', '#ffd98f', '#a9d3f5'], 30, 11))
    # window with the shop's arch
    it += [path('M250,620L250,330A110 110 0 0 1 470,330L470,620Z', '#ffffff'),
           path('M266,604L266,336A94 94 0 0 1 454,336L454,604Z', '#dff3ff'),
           cloud(330, 420, 0.5), cloud(410, 500, 0.4), stroke('M360,244L360,604', '#ffffff', 10),
           stroke('M266,430L454,430', '#ffffff', 10)]
    it += [rack(20, 330, 190, ['#f7a8c4', '#ffd98f', '#a8e3cf']), rack(510, 330, 190, ['#c4adf0', '#a9d3f5', '#ff9fa3'])]
    # shelves with hats and shoes
    for x0 in (30, 520):
        it += [rect(x0, 190, 170, 12, '#e4c6d8', rx=4), rect(x0, 790, 170, 12, '#e4c6d8', rx=4)]
        it += [ellipse(x0 + 50, 186, 36, 8, '#ffe08a'), path('M%s,186Q%s,150 %s,186Z' % (f(x0 + 26), f(x0 + 50), f(x0 + 74)),
                                                             '#ffe08a'), stroke('M%s,176L%s,176' % (f(x0 + 28), f(x0 + 72)),
                                                                                '#f49ac1', 5)]
        it += [bow(x0 + 130, 176, 12, '#f7a8c4')]
        for i, c in enumerate(('#f49ac1', '#b59de9', '#7fcfb6')):
            it.append(path('M%s,788C%s,766 %s,770 %s,778L%s,788Z' % (f(x0 + 20 + i * 50), f(x0 + 22 + i * 50),
                                                                      f(x0 + 44 + i * 50), f(x0 + 56 + i * 50),
                                                                      f(x0 + 60 + i * 50)), c))
    # round rug / podium where the character stands
    it += [ellipse(360, 1150, 250, 60, '#f7c6d9'), ellipse(360, 1140, 220, 48, '#fbd9e6'),
           ellipse(360, 1140, 180, 36, 'none', stroke='#ffffff', stroke_width='4', stroke_dasharray='10 10')]
    it += [bush(60, 940, 0.6, '#9fdca0', '#ffd1e1'), bush(660, 940, 0.6, '#9fdca0', '#fff3a8')]
    it.append(sparkles_field(12, 31, (20, 60, 700, 940), '#ffffff', 5, 10, '0.9'))
    return svg(W, H, it, defs)

def dressup_garden():
    defs = [sky('sky', '#cdeeff', '#fff4e6', 0, 800), lin('lawn', [(0, '#bfeec6'), (1, '#9fdcad')], 0, 800, 0, 1280)]
    it = [rect(0, 0, W, H, 'url(#sky)'), cloud(130, 140, 1.1), cloud(560, 90, 0.9), cloud(460, 300, 0.6, op='0.9')]
    it.append(circle(620, 230, 60, '#fff3b0'))
    it.append(circle(620, 230, 80, '#fff3b0', opacity='0.4'))
    it.append(path('M0,760C180,700 320,740 420,720C560,690 640,720 720,700L720,1280L0,1280Z', 'url(#lawn)'))
    # hedges
    it.append(path('M0,620L0,820L720,820L720,620C680,590 640,630 600,600C560,580 520,620 480,600'
                   'C440,585 400,620 360,600C320,585 280,620 240,600C200,585 160,620 120,600C80,585 40,620 0,620Z',
                   '#8fd19a'))
    rnd = random.Random(9)
    for i in range(26):
        it.append(flower(rnd.uniform(10, 710), rnd.uniform(630, 800), 10, rnd.choice(['#ffffff', '#ffd1e1', '#fff3a8',
                                                                                        '#f7a8c4'])))
    # white rose arch behind the character
    it.append(path('M170,1010L170,520A190 190 0 0 1 550,520L550,1010L510,1010L510,520A150 150 0 0 0 210,520L210,1010Z',
                   '#ffffff'))
    for i in range(13):
        a = math.pi * i / 12
        x, y = 360 - 170 * math.cos(a), 520 - 170 * math.sin(a)
        it.append(circle(x, y, 16, '#a8dca6'))
        it.append(flower(x, y, 13, '#f7a8c4' if i % 2 else '#ffc2d6', '#ffffff'))
    for y in (600, 700, 800, 900):
        for x in (190, 530):
            it.append(circle(x, y, 12, '#a8dca6'))
            it.append(flower(x, y, 10, '#f7a8c4', '#ffffff'))
    # stepping-stone path
    for i, (x, y, rx) in enumerate(((360, 1040, 70), (340, 1110, 80), (380, 1190, 90), (350, 1270, 100))):
        it.append(ellipse(x, y, rx, rx * 0.28, '#f6ecdf'))
    it += [bush(80, 1000, 1.0, '#8fd19a', '#ffffff'), bush(650, 1020, 1.0, '#8fd19a', '#ffd1e1'),
           bush(90, 1220, 0.9, '#9fdca0', '#fff3a8'), bush(640, 1240, 0.9, '#9fdca0', '#d9c6ff')]
    # butterflies
    for x, y, c in ((110, 440, '#f7a8c4'), (620, 470, '#c4adf0'), (590, 880, '#ffd98f')):
        it += [ellipse(x - 9, y, 9, 12, c, transform='rotate(-20 %s %s)' % (f(x - 9), f(y))),
               ellipse(x + 9, y, 9, 12, c, transform='rotate(20 %s %s)' % (f(x + 9), f(y))),
               rect(x - 2, y - 8, 4, 18, '#8a6a7a', rx=2)]
    it.append(sparkles_field(10, 40, (20, 20, 700, 600), '#ffffff', 5, 10, '0.9'))
    return svg(W, H, it, defs)

def dressup_evening():
    defs = [sky('sky', '#4b4f9e', '#f6b4c9', 0, 900, mid='#9b7fd1'), oval_glow('moon', 560, 200, 140, 140,
                                                                               [(0, '#fff6d6', 0.8), (1, '#fff6d6', 0)]),
            lin('floor', [(0, '#d9c6f0'), (1, '#bfa6e6')], 0, 1000, 0, 1280)]
    it = [rect(0, 0, W, H, 'url(#sky)'), ellipse(560, 200, 140, 140, 'url(#moon)'), circle(560, 200, 56, '#fff6d6'),
          circle(540, 186, 12, '#f3e6bd'), circle(578, 220, 8, '#f3e6bd')]
    rnd = random.Random(14)
    for _ in range(40):
        it.append(star(rnd.uniform(10, 710), rnd.uniform(10, 560), rnd.uniform(2.5, 6), fill='#ffffff'))
    # skyline
    xs = [0, 60, 120, 170, 240, 300, 360, 420, 480, 540, 600, 660, 720]
    for i in range(len(xs) - 1):
        h = rnd.choice([180, 240, 300, 210, 340, 260])
        it.append(rect(xs[i], 900 - h, xs[i + 1] - xs[i] - 4, h, '#7a6cc0'))
        for wy in range(int(900 - h + 20), 880, 36):
            for wx in range(int(xs[i] + 10), int(xs[i + 1] - 14), 18):
                if rnd.random() < 0.5:
                    it.append(rect(wx, wy, 8, 14, '#ffe6a8', opacity='0.9'))
    it.append(rect(0, 860, W, 140, '#8f7fcf'))
    # string lights
    for y0, sag in ((60, 60), (150, 40)):
        it.append(path('M-10,%sQ360,%s 730,%s' % (f(y0), f(y0 + sag * 2), f(y0)), fill='none', stroke='#3f3a7a',
                       stroke_width='2'))
        for i in range(14):
            t = (i + 0.5) / 14
            x = -10 + 740 * t
            y = y0 + sag * 4 * t * (1 - t) * 1.0 + 6
            c = ['#ffe6a8', '#ffc2d6', '#c9f2ff'][i % 3]
            it += [circle(x, y, 14, c, opacity='0.35'), circle(x, y, 7, c)]
    # balcony floor and railing
    it.append(rect(0, 1000, W, 280, 'url(#floor)'))
    it.append(rect(0, 990, W, 16, '#efe6ff'))
    it.append(rect(0, 870, W, 14, '#efe6ff'))
    for x in range(20, 720, 46):
        it.append(rect(x, 884, 10, 106, '#efe6ff'))
    it += [ellipse(360, 1150, 240, 56, '#cbb5ee'), ellipse(360, 1142, 200, 42, '#dccbf5')]
    it += [bush(70, 1010, 0.8, '#7fbf9a', '#ffd1e1'), bush(650, 1010, 0.8, '#7fbf9a', '#fff3a8')]
    return svg(W, H, it, defs)

def runway():
    defs = [lin('back', [(0, '#5b4c9a'), (1, '#a77cc4')], 0, 0, 0, 900),
            lin('walk', [(0, '#fbd9e6'), (1, '#f4a9c6')], 0, 640, 0, 1280),
            lin('beam', [(0, '#ffffff', 0.55), (1, '#ffffff', 0)], 0, 0, 0, 1100)]
    it = [rect(0, 0, W, H, 'url(#back)')]
    # backdrop with a ring of bulbs; the model's head sits in the ring, so nothing bright is
    # drawn behind it
    it += [rect(160, 200, 400, 420, '#6f5cb0', rx=30), rect(176, 216, 368, 388, '#7d69bd', rx=24)]
    for i in range(24):
        a = 2 * math.pi * i / 24
        it.append(circle(360 + 150 * math.cos(a), 400 + 150 * math.sin(a), 6, '#fff6c8'))
    # curtains
    for s in (1, -1):
        cx = 0 if s == 1 else 720
        d = 'M%s,0L%s,0C%s,300 %s,600 %s,1000L%s,1000Z' % (f(cx), f(cx + 170 * s), f(cx + 130 * s), f(cx + 120 * s),
                                                         f(cx + 60 * s), f(cx))
        it.append(path(d, '#f27da6'))
        for k in (40, 90, 130):
            it.append(stroke('M%s,0C%s,300 %s,600 %s,1000' % (f(cx + k * s), f(cx + (k - 20) * s), f(cx + (k - 40) * s),
                                                              f(cx + (k - 70) * s)), '#e0668f', 6))
    it.append(path('M0,0L720,0L720,70C600,110 480,60 360,100C240,60 120,110 0,70Z', '#e0668f'))
    # runway in perspective
    it.append(path('M290,640L430,640L620,1280L100,1280Z', 'url(#walk)'))
    it.append(path('M290,640L430,640L436,660L284,660Z', '#ffffff', opacity='0.6'))
    for i in range(9):
        t = i / 8
        y = 660 + 620 * t * t * 0.9 + t * 60
        xl, xr = 290 - 190 * (y - 640) / 640, 430 + 190 * (y - 640) / 640
        r = 4 + 6 * t
        it += [circle(xl, y, r * 1.8, '#fff6c8', opacity='0.4'), circle(xl, y, r, '#fffbe6'),
               circle(xr, y, r * 1.8, '#fff6c8', opacity='0.4'), circle(xr, y, r, '#fffbe6')]
    # audience
    rnd = random.Random(3)
    for row, (y, s) in enumerate(((1010, 0.8), (1120, 1.0), (1240, 1.2))):
        for x in range(-20, 760, int(70 * s)):
            xl = 290 - 190 * (y - 640) / 640 - 20
            xr = 430 + 190 * (y - 640) / 640 + 20
            if xl < x < xr:
                continue
            c = rnd.choice(['#3f3576', '#4a3f86', '#362d66'])
            it += [circle(x, y - 40 * s, 22 * s, c), ellipse(x, y + 10 * s, 34 * s, 36 * s, c)]
    # spotlight beams
    for x0, x1 in ((120, 300), (600, 420), (360, 360)):
        it.append(path('M%s,0L%s,0L%s,1000L%s,1000Z' % (f(x0 - 20), f(x0 + 20), f(x1 + 120), f(x1 - 120)), 'url(#beam)'))
    it.append(ellipse(360, 960, 170, 40, '#ffffff', opacity='0.25'))
    it.append(sparkles_field(20, 44, (40, 100, 680, 900), '#fff6c8', 5, 12, '0.9'))
    return svg(W, H, it, defs)

# ---- the rooms of levels 5 to 8: each level its own place -----------------------------------
def dressup_seaside():
    """Level 6: a beach at noon, sea and sand, a parasol and shells; the sand path at the feet."""
    defs = [sky('sky', '#9fdcff', '#e9f8ff', 0, 640), lin('sea', [(0, '#5cc6e0'), (1, '#a8e6ef')], 0, 640, 0, 880),
            lin('sand', [(0, '#fbe6c2'), (1, '#f3d3a0')], 0, 880, 0, 1280)]
    it = [rect(0, 0, W, H, 'url(#sky)'), cloud(140, 150, 0.9), cloud(560, 220, 0.7), cloud(380, 90, 0.5, op='0.9'),
          circle(600, 120, 54, '#fff3b0'), circle(600, 120, 76, '#fff3b0', opacity='0.4'),
          rect(0, 640, W, 260, 'url(#sea)')]
    for y in (680, 730, 790, 850):
        for x in range(-20, 740, 90):
            it.append(stroke('M%s,%sQ%s,%s %s,%s' % (f(x), f(y), f(x + 22), f(y - 8), f(x + 44), f(y)), '#ffffff', 3,
                             opacity='0.7'))
    it.append(path('M0,880C120,860 240,890 360,872C480,856 600,884 720,866L720,1280L0,1280Z', 'url(#sand)'))
    it.append(path('M0,884C120,864 240,894 360,876C480,860 600,888 720,870', fill='none', stroke='#ffffff',
                   stroke_width='8', opacity='0.8'))
    # a sailing boat, a parasol and a towel, shells and a starfish
    it += [path('M520,610L600,610L586,630L534,630Z', '#ffffff'), path('M556,606L556,540L596,604Z', '#f7a8c4'),
           path('M552,606L552,556L524,604Z', '#ffffff')]
    it += [stroke('M96,1120L150,830', '#c8924e', 6), path('M30,850Q150,730 270,820Q150,790 30,850Z', '#ff9a9e'),
           path('M30,850Q90,800 150,826Q90,820 30,850Z', '#ffffff', opacity='0.7'),
           rect(520, 1040, 170, 70, '#a9d3f5', rx=10, transform='rotate(-8 605 1075)'),
           stroke('M530,1058L684,1034', '#ffffff', 6), stroke('M536,1090L690,1066', '#ffffff', 6)]
    it += [path(rstar_path(120, 1230, 24, 11), '#ffb27a'), path(rstar_path(640, 1220, 18, 8), '#ff9a9e')]
    for x, y in ((210, 1250), (520, 1180), (60, 1010)):
        it += [path('M%s,%sQ%s,%s %s,%sZ' % (f(x - 14), f(y), f(x), f(y - 26), f(x + 14), f(y)), '#fde3ec'),
               stroke('M%s,%sL%s,%s' % (f(x), f(y), f(x), f(y - 20)), '#f7a8c4', 2)]
    it += [ellipse(360, 1150, 240, 54, '#f3d3a0'), ellipse(360, 1142, 200, 40, '#fbe6c2')]
    it.append(sparkles_field(10, 61, (20, 660, 700, 880), '#ffffff', 4, 9, '0.9'))
    return svg(W, H, it, defs)

def dressup_ballroom():
    """Level 7: a ballroom in the evening: wine-red walls, gold columns, a chandelier, parquet."""
    defs = [lin('wall', [(0, '#7a2f4f'), (1, '#b4567a')], 0, 0, 0, 960),
            lin('floor', [(0, '#d9a772'), (1, '#b9834f')], 0, 960, 0, 1280),
            oval_glow('glow', 360, 200, 260, 200, [(0, '#fff2c8', 0.55), (1, '#fff2c8', 0)])]
    it = [rect(0, 0, W, H, 'url(#wall)')]
    for x in range(0, 720, 120):
        it += [rect(x + 20, 120, 80, 700, '#8f3b5e', rx=40), rect(x + 30, 130, 60, 680, 'none', rx=30,
                                                                 stroke='#e8c26a', stroke_width='2', opacity='0.5')]
    for x in (40, 680):
        it += [rect(x - 26, 60, 52, 900, '#f2d690'), rect(x - 34, 40, 68, 30, '#e8c26a', rx=6),
               rect(x - 34, 940, 68, 24, '#e8c26a', rx=6)]
        for dx in (-14, 0, 14):
            it.append(stroke('M%s,80L%s,930' % (f(x + dx), f(x + dx)), '#d9b25c', 3))
    it.append(ellipse(360, 200, 260, 200, 'url(#glow)'))
    # chandelier
    it += [stroke('M360,0L360,110', '#e8c26a', 4), ellipse(360, 170, 120, 22, 'none', stroke='#e8c26a', stroke_width='5'),
           ellipse(360, 130, 70, 14, 'none', stroke='#e8c26a', stroke_width='4')]
    for i in range(9):
        a = math.pi * 2 * i / 9
        x, y = 360 + 120 * math.cos(a), 170 + 22 * math.sin(a)
        it += [path('M%s,%sL%s,%sL%s,%sZ' % (f(x - 5), f(y), f(x + 5), f(y), f(x), f(y + 22)), '#fff6d6'),
               circle(x, y - 8, 6, '#fff2c8')]
    # curtains swagged at the top
    it.append(path('M0,0L720,0L720,60C600,120 480,40 360,90C240,40 120,120 0,60Z', '#5e2240'))
    for x in range(30, 720, 60):
        it.append(circle(x, 78 if (x // 60) % 2 else 66, 7, '#e8c26a'))
    # parquet floor with a rug
    it.append(rect(0, 960, W, 320, 'url(#floor)'))
    for y in range(990, 1280, 36):
        it.append(stroke('M0,%sL720,%s' % (f(y), f(y)), '#a8743f', 2, opacity='0.6'))
    for i, y in enumerate(range(960, 1280, 36)):
        for x in range(-40 + (i % 2) * 60, 720, 120):
            it.append(stroke('M%s,%sL%s,%s' % (f(x), f(y), f(x), f(y + 36)), '#a8743f', 2, opacity='0.5'))
    it += [rect(0, 950, W, 14, '#e8c26a'), ellipse(360, 1150, 250, 58, '#8f2f52'), ellipse(360, 1142, 220, 46, '#b4456e'),
           ellipse(360, 1142, 180, 34, 'none', stroke='#f2d690', stroke_width='4', stroke_dasharray='12 8')]
    it.append(sparkles_field(16, 71, (20, 60, 700, 900), '#fff2c8', 4, 9, '0.8'))
    return svg(W, H, it, defs)

def snowflake(cx, cy, r, c='#ffffff', sw=3):
    out = []
    for i in range(3):
        a = math.pi * i / 3
        dx, dy = r * math.cos(a), r * math.sin(a)
        out.append(stroke('M%s,%sL%s,%s' % (f(cx - dx), f(cy - dy), f(cx + dx), f(cy + dy)), c, sw))
    return g(out)

def dressup_winter():
    """Level 8: a snowy park at the first snow: pines, a frozen pond, falling flakes."""
    defs = [sky('sky', '#bcd6f5', '#eef5ff', 0, 760), lin('snow', [(0, '#ffffff'), (1, '#e3edf8')], 0, 760, 0, 1280)]
    it = [rect(0, 0, W, H, 'url(#sky)'), cloud(150, 130, 0.9, '#f4f8ff'), cloud(520, 90, 0.8, '#f4f8ff')]
    it.append(path('M0,700C160,640 300,690 420,660C560,630 640,670 720,650L720,1280L0,1280Z', '#dbe7f6'))
    for x, y, s in ((60, 760, 1.2), (160, 700, 0.9), (600, 720, 1.1), (680, 780, 0.9), (250, 690, 0.7), (470, 680, 0.8)):
        it += [rect(x - 8 * s, y, 16 * s, 40 * s, '#9b7a62'),
               polygon([(x - 60 * s, y + 4), (x, y - 150 * s), (x + 60 * s, y + 4)], '#7fb0a0'),
               polygon([(x - 40 * s, y - 60 * s), (x, y - 150 * s), (x + 40 * s, y - 60 * s)], '#ffffff', opacity='0.85'),
               path('M%s,%sQ%s,%s %s,%s' % (f(x - 60 * s), f(y + 4), f(x), f(y - 20 * s), f(x + 60 * s), f(y + 4)), '#ffffff')]
    it.append(path('M0,820C160,780 300,820 420,800C560,780 640,810 720,790L720,1280L0,1280Z', 'url(#snow)'))
    it += [ellipse(130, 960, 100, 30, '#cfe6fb'), ellipse(116, 954, 60, 10, '#ffffff', opacity='0.7')]
    # a snowman in the bottom right corner and a lamp post between the left item column and the
    # character, where the item buttons do not hide them
    sx, sy = 640, 1126
    it += [circle(sx, sy, 40, '#ffffff'), circle(sx, sy - 58, 27, '#ffffff'), circle(sx - 9, sy - 64, 3, '#3a2621'),
           circle(sx + 9, sy - 64, 3, '#3a2621'), path('M%d,%dL%d,%dL%d,%dZ' % (sx, sy - 57, sx + 24, sy - 53, sx, sy - 49), '#ffa25e'),
           stroke('M%d,%dQ%d,%d %d,%d' % (sx - 24, sy - 38, sx, sy - 25, sx + 24, sy - 38), '#f27d8f', 8),
           rect(sx - 15, sy - 102, 30, 18, '#5b4c9a', rx=4), rect(sx - 22, sy - 88, 44, 6, '#5b4c9a', rx=3)]
    it += [rect(179, 560, 10, 340, '#5b5f7a'), rect(167, 540, 34, 30, '#ffe6a8', rx=6),
           circle(184, 555, 40, '#fff2c8', opacity='0.35')]
    it += [ellipse(360, 1150, 240, 56, '#d5e4f6'), ellipse(360, 1142, 200, 42, '#ffffff')]
    rnd = random.Random(81)
    for _ in range(36):
        it.append(snowflake(rnd.uniform(10, 710), rnd.uniform(10, 1240), rnd.uniform(4, 9), '#ffffff', 2))
    return svg(W, H, it, defs)

def makeup_backstage():
    """Level 5: a theatre's dressing room: the same mirror glass, framed by a square of bulbs,
    on a blue wall with a costume rail and a star on the door."""
    defs = [lin('wall', [(0, '#cfe0fb'), (1, '#b9cdf2')], 0, 0, 0, 960), lin('table', [(0, '#c4adf0'), (1, '#a98fe0')],
                                                                              0, 960, 0, 1280),
            oval_glow('mir', 360, MIRROR_Y, 290, 318, [(0, '#ffffff'), (0.8, '#f2f0ff'), (1, '#e2dcfb')])]
    it = [rect(0, 0, W, H, 'url(#wall)')]
    for y in range(40, 960, 80):
        it.append(stroke('M0,%sL720,%s' % (f(y), f(y)), '#ffffff', 2, opacity='0.35'))
    # costume rail on the left, the door with a star on the right
    it += [stroke('M10,150L130,150', '#8d7ab8', 6)]
    for i, c in enumerate(('#f7a8c4', '#ffd98f', '#a8e3cf')):
        x = 24 + i * 40
        it += [stroke('M%s,150L%s,170' % (f(x), f(x)), '#8d7ab8', 2),
               path('M%s,170L%s,170L%s,300L%s,300Z' % (f(x - 14), f(x + 14), f(x + 22), f(x - 22)), c)]
    it += [rect(606, 180, 114, 680, '#9c86d6'), rect(620, 196, 100, 650, '#ae9ae0'),
           path(rstar_path(668, 300, 34, 15), '#ffe27a'), circle(632, 560, 7, '#ffe27a')]
    # the square frame of bulbs round the mirror
    it += [rect(52, 136, 616, 700, '#ffffff', rx=40), rect(64, 148, 592, 676, '#f4ecff', rx=32),
           ellipse(360, MIRROR_Y, 286, 314, 'url(#mir)'),
           path('M190,300C210,230 260,190 320,176', fill='none', stroke='#ffffff', stroke_width='16',
                stroke_linecap='round', opacity='0.7')]
    for i in range(9):
        x = 90 + i * 67.5
        it += [circle(x, 162, 12, '#fff6c8'), circle(x, 162, 18, '#fff6c8', opacity='0.35'),
               circle(x, 810, 12, '#fff6c8'), circle(x, 810, 18, '#fff6c8', opacity='0.35')]
    for j in range(1, 9):
        y = 162 + j * 72
        it += [circle(78, y, 12, '#fff6c8'), circle(642, y, 12, '#fff6c8')]
    # dressing table and a few things on it, away from the tabs and items
    it += [rect(0, 960, W, 320, 'url(#table)'), rect(0, 950, W, 24, '#ddd0fb'), rect(0, 974, W, 6, '#8f78cf')]
    it += [rect(632, 1176, 34, 60, '#ffd1e1', rx=9), circle(649, 1166, 13, '#f49ac1'),
           rect(674, 1190, 34, 48, '#fff3c8', rx=7), path(heart_path(691, 1212, 16), '#f7a8c4')]
    it.append(sparkles_field(12, 51, (150, 200, 570, 800), '#ffffff', 6, 12, '0.9'))
    return svg(W, H, it, defs)

# On phones taller than 9:16 the game shows the scene in the bars above and below design space,
# so every background is drawn 160 px taller at each end (720 x 1600, viewBox from y -160): the
# full-width shapes that reach the top or bottom edge (sky, wall, floor) go on past it.
BLEED = 160

def bleed(text):
    def grow(m):
        y, h = float(m.group(1)), float(m.group(2))
        top = y <= 0
        bottom = y + h >= H
        if top:
            y, h = y - BLEED, h + BLEED
        if bottom:
            h += BLEED
        return '<rect x="0" y="%s" width="720" height="%s"' % (f(y), f(h))
    text = re.sub(r'<rect x="0" y="(-?[0-9.]+)" width="720" height="([0-9.]+)"', grow, text)
    # A filled outline is written open (lib.path), so its end is a quote rather than a "Z".
    text = re.sub(r'L720,1280L0,1280(?=Z|")', 'L720,%dL0,%d' % (H + BLEED, H + BLEED), text)
    return text.replace('width="720" height="1280" viewBox="0 0 720 1280"',
                        'width="720" height="%d" viewBox="0 %d 720 %d"' % (H + 2 * BLEED, -BLEED, H + 2 * BLEED), 1)

# ---- the bands of a tall phone ---------------------------------------------------------------
# Above and below design space (y -160..0 and 1280..1440) each room goes on: the ceiling, the sky
# or the valance above, the floor, the table front or the ground below, so that a tall screen
# never shows a flat bar. Nothing a player taps is there; these are drawn over the grown shapes.
TOP = (-BLEED, 0)
BOTTOM = (H, H + BLEED)

def planks(y0, y1, c, row=36, board=120, seed=0):
    """Floor boards: a joint line every row and staggered joints along each."""
    it = []
    for i, y in enumerate(range(int(y0), int(y1), row)):
        it.append(stroke('M0,%sL720,%s' % (f(y), f(y)), c, 2, opacity='0.6'))
        for x in range(-40 + (i % 2) * board // 2, 720, board):
            it.append(stroke('M%s,%sL%s,%s' % (f(x), f(y), f(x), f(y + row)), c, 2, opacity='0.5'))
    return it

def tiles(y0, y1, c, step=80):
    """A floor of diamonds in perspective-free rows, in two tones, with a light spot on each."""
    it = []
    for i, y in enumerate(range(int(y0), int(y1), step // 2)):
        off = i % 2 * step / 2
        for j, x in enumerate(range(-step, 720 + step, step)):
            cx = x + off
            tone = c if (i + j) % 2 else shade(c, 0.35)
            it += [polygon([(cx, y), (cx + step / 2, y + step / 4), (cx, y + step / 2), (cx - step / 2, y + step / 4)],
                           tone, opacity='0.5'),
                   circle(cx, y + step / 4, 3, '#ffffff', opacity='0.5')]
    return it

def fade_in(id_, y, h, colour):
    """A strip of the floor's own colour fading out downwards from y, over a pattern that starts
    there, so that the pattern comes in softly below design space's plain floor."""
    return ['<defs>%s</defs>' % lin(id_, [(0, colour, 1), (1, colour, 0)], 0, y, 0, y + h), rect(0, y, 720, h, 'url(#%s)' % id_)]

def drawers(y, c, knob, n=3):
    """The front of a dressing table: n drawers with round knobs."""
    w = 720 / n
    it = [rect(0, y, 720, 10, shade(c, -0.12))]
    for i in range(n):
        x = i * w
        it += [rect(x + 16, y + 26, w - 32, 96, shade(c, 0.18), rx=16),
               rect(x + 16, y + 26, w - 32, 96, 'none', rx=16, stroke=shade(c, -0.12), stroke_width='3'),
               circle(x + w / 2, y + 74, 11, knob), circle(x + w / 2 - 3, y + 71, 4, '#ffffff', opacity='0.7')]
    return it

def scallops(y, c, n=12, depth=26):
    """A valance edge: a row of half circles hanging from y."""
    w = 720 / n
    d = 'M0,%s' % f(y - 60)
    d += 'L0,%s' % f(y)
    for i in range(n):
        d += 'A%s %s 0 0 0 %s,%s' % (f(w / 2), f(depth), f((i + 1) * w), f(y))
    d += 'L720,%sZ' % f(y - 60)
    return path(d, c)

def lamps(y, n, c='#fff6c8', wire='#b59de9', sag=30):
    """A string of little lamps across the width."""
    it = [path('M-10,%sQ360,%s 730,%s' % (f(y), f(y + sag * 2), f(y)), fill='none', stroke=wire, stroke_width='2')]
    for i in range(n):
        tt = (i + 0.5) / n
        x = -10 + 740 * tt
        yy = y + sag * 4 * tt * (1 - tt) + 6
        it += [circle(x, yy, 12, c, opacity='0.35'), circle(x, yy, 6, c)]
    return it

def bird(x, y, s, c='#7f8fb0'):
    return stroke('M%s,%sQ%s,%s %s,%sQ%s,%s %s,%s' % (f(x - 12 * s), f(y), f(x - 6 * s), f(y - 8 * s), f(x), f(y),
                                                       f(x + 6 * s), f(y - 8 * s), f(x + 12 * s), f(y)), c, 2.5 * s)

def band_title():
    rnd = random.Random(101)
    it = [cloud(140, -90, 0.8, op='0.9'), cloud(560, -60, 0.9), hearts_field(6, 102, (30, -150, 690, -20),
                                                                          ['#ffb3c8', '#f7a1c4', '#d9c6ff'], op='0.55')]
    for _ in range(9):
        it.append(flower(rnd.uniform(20, 700), rnd.uniform(1300, 1420), rnd.uniform(14, 22),
                         rnd.choice(['#ffffff', '#ffd1e1', '#fff3a8', '#d9c6ff'])))
    return it

def band_menu():
    rnd = random.Random(103)
    it = [cloud(300, -90, 0.6, op='0.9'), cloud(80, -40, 0.5), tree(640, 1380, 0.8, '#9fdca0'), tree(90, 1400, 0.7, '#8fd19a')]
    for _ in range(10):
        it.append(flower(rnd.uniform(150, 570), rnd.uniform(1300, 1430), 12,
                         rnd.choice(['#ffffff', '#ffd1e1', '#fff3a8', '#d9c6ff'])))
    return it

def band_makeup():
    it = [rect(0, -160, 720, 160, '#f7a8c4')]
    for x in range(0, 720, 48):  # the curtain's pleats rising to the rail
        it.append(stroke('M%s,-160L%s,0' % (f(x + 24), f(x + 24)), '#ef93b5', 5))
    it += [scallops(-40, '#ef93b5'), rect(0, -110, 720, 16, '#f2c65a', rx=8)]
    it += lamps(-80, 12, sag=14)
    it += drawers(1290, '#e99bb8', '#f2c65a')
    return it

def band_backstage():
    it = [rect(0, -60, 720, 18, '#8d7ab8', rx=9)]
    for x in (90, 250, 470, 630):  # stage lamps on the rail
        it += [stroke('M%s,-52L%s,-30' % (f(x), f(x)), '#6f5ca0', 5),
               path('M%s,-34L%s,-34L%s,-4L%s,-4Z' % (f(x - 16), f(x + 16), f(x + 22), f(x - 22)), '#6f5ca0'),
               ellipse(x, -4, 22, 6, '#fff6c8')]
    it += [path(rstar_path(170, -110, 16, 7), '#ffe27a', opacity='0.8'), path(rstar_path(550, -120, 12, 5), '#ffe27a',
                                                                             opacity='0.8')]
    it += drawers(1290, '#a98fe0', '#ffe27a', 4)
    return it

def band_boutique():
    it = []
    for i in range(0, 12):  # the wall's stripes up to the ceiling and its moulding
        x = i * 64 + 32
        it.append(stroke('M%s,-160L%s,0' % (f(x), f(x)), '#ffffff', 3, opacity='0.35'))
    it += [rect(0, -60, 720, 22, '#f7c6d9'), rect(0, -40, 720, 6, '#ffffff')] + lamps(-120, 9, '#fff6c8', '#e4c6d8', 16)
    it += tiles(1280, 1440, '#e6cbb8') + fade_in('floorfade', 1280, 90, shade('#f3e1d2', -0.08))
    return it

def band_garden():
    rnd = random.Random(105)
    it = [cloud(250, -80, 0.7), cloud(620, -120, 0.5, op='0.9'), bird(120, -110, 1), bird(160, -96, 0.8),
          bird(480, -40, 0.9)]
    for i, (x, y, rx) in enumerate(((360, 1350, 110), (330, 1420, 120))):
        it.append(ellipse(x, y, rx, rx * 0.26, '#f6ecdf'))
    for _ in range(14):
        it.append(flower(rnd.uniform(10, 710), rnd.uniform(1300, 1430), 11,
                         rnd.choice(['#ffffff', '#ffd1e1', '#fff3a8', '#f7a8c4'])))
    return it

def band_evening():
    rnd = random.Random(107)
    it = [star(rnd.uniform(10, 710), rnd.uniform(-150, -10), rnd.uniform(2.5, 6), fill='#ffffff') for _ in range(14)]
    it += tiles(1280, 1440, '#a58fd8') + fade_in('floorfade', 1280, 90, '#bfa6e6')
    it += [rect(40, 1330, 60, 70, '#8f7fcf', rx=10), bush(70, 1320, 0.5, '#7fbf9a', '#ffd1e1'),
           rect(620, 1330, 60, 70, '#8f7fcf', rx=10), bush(650, 1320, 0.5, '#7fbf9a', '#fff3a8')]
    return it

def band_seaside():
    rnd = random.Random(109)
    it = [cloud(420, -100, 0.6), bird(180, -80, 1, '#6f9fc0'), bird(220, -60, 0.8, '#6f9fc0'), bird(560, -120, 0.9, '#6f9fc0')]
    for y in (1320, 1370, 1420):
        for x in range(-20, 740, 120):
            it.append(stroke('M%s,%sQ%s,%s %s,%s' % (f(x + (y // 50) % 2 * 60), f(y), f(x + 30 + (y // 50) % 2 * 60),
                                                     f(y - 8), f(x + 60 + (y // 50) % 2 * 60), f(y)), '#e8c48a', 3,
                             opacity='0.7'))
    for _ in range(5):
        x, y = rnd.uniform(40, 680), rnd.uniform(1300, 1420)
        it += [path('M%s,%sQ%s,%s %s,%sZ' % (f(x - 14), f(y), f(x), f(y - 26), f(x + 14), f(y)), '#fde3ec'),
               stroke('M%s,%sL%s,%s' % (f(x), f(y), f(x), f(y - 20)), '#f7a8c4', 2)]
    it.append(path(rstar_path(560, 1380, 22, 10), '#ffb27a'))
    return it

def band_ballroom():
    it = [rect(0, -160, 720, 160, '#5e2240')]
    for x in range(0, 720, 40):  # the drape's folds up to the ceiling
        it.append(stroke('M%s,-160L%s,0' % (f(x + 20), f(x + 20)), '#4c1a34', 5))
    it += [rect(0, -150, 720, 20, '#e8c26a'), stroke('M360,-130L360,0', '#e8c26a', 4)]
    for x in (60, 660):
        it += [stroke('M%s,-130L%s,-50' % (f(x), f(x)), '#e8c26a', 4), circle(x, -44, 12, '#f2d690'),
               path('M%s,-36L%s,-36L%s,-6L%s,-6Z' % (f(x - 8), f(x + 8), f(x + 14), f(x - 14)), '#e8c26a')]
    it += planks(1280, 1440, '#a8743f')
    return it

def band_winter():
    rnd = random.Random(111)
    it = [snowflake(rnd.uniform(10, 710), rnd.uniform(-150, -10), rnd.uniform(4, 9), '#ffffff', 2) for _ in range(10)]
    it += [path('M0,1340C120,1310 240,1350 360,1330C480,1310 600,1345 720,1325L720,1440L0,1440Z', '#f4f8ff')]
    for i in range(6):  # footprints in the snow
        x, y = 180 + i * 70, 1390 - (i % 2) * 18
        it.append(ellipse(x, y, 8, 13, '#d5e4f6', transform='rotate(70 %s %s)' % (f(x), f(y))))
    it += [snowflake(rnd.uniform(10, 710), rnd.uniform(1290, 1430), rnd.uniform(4, 9), '#d5e4f6', 2) for _ in range(8)]
    return it

def band_runway():
    it = [rect(0, -70, 720, 16, '#3f3576')]
    for x in range(60, 720, 120):  # the lighting truss
        it += [stroke('M%s,-70L%s,-54' % (f(x - 60), f(x)), '#3f3576', 4), stroke('M%s,-54L%s,-70' % (f(x), f(x + 60)),
                                                                                      '#3f3576', 4),
               path('M%s,-54L%s,-54L%s,-24L%s,-24Z' % (f(x - 12), f(x + 12), f(x + 18), f(x - 18)), '#2f2760'),
               ellipse(x, -24, 18, 5, '#fff6c8')]
    rnd = random.Random(113)
    for y, s in ((1340, 1.3), (1430, 1.4)):  # more of the audience
        for x in range(-20, 760, int(70 * s)):
            c = rnd.choice(['#3f3576', '#4a3f86', '#362d66'])
            it += [circle(x, y - 40 * s, 22 * s, c), ellipse(x, y + 10 * s, 34 * s, 36 * s, c)]
    return it

BANDS = {'title': band_title, 'menu': band_menu, 'makeup': band_makeup, 'makeup_backstage': band_backstage,
         'dressup': band_boutique, 'dressup_garden': band_garden, 'dressup_evening': band_evening,
         'dressup_seaside': band_seaside, 'dressup_ballroom': band_ballroom, 'dressup_winter': band_winter,
         'runway': band_runway}

def with_bands(name, text):
    """The background with its room's art added in the bands (over the grown shapes)."""
    if name not in BANDS:
        return text
    return text.replace('</svg>', ''.join(BANDS[name]()) + '</svg>', 1)

def main():
    for name, fn in (('title', title), ('howto', howto), ('menu', menu), ('makeup', makeup), ('dressup', dressup),
                     ('dressup_garden', dressup_garden), ('dressup_evening', dressup_evening), ('runway', runway),
                     ('dressup_seaside', dressup_seaside), ('dressup_ballroom', dressup_ballroom),
                     ('dressup_winter', dressup_winter), ('makeup_backstage', makeup_backstage)):
        save('bg/' + name, with_bands(name, bleed(fn())))
