"""Accessory layers of the full-body character: socks, sunglasses, earrings, necklaces,
handbags (with the hand that holds them) and bouquets."""
import math
import re
from lib import *
from body import W, H, EYE_L, EYE_R, EYE_Y, SKIN, hand_grip_left, hands_bouquet
from dress import bow, flower

# ---- socks -----------------------------------------------------------------------------------
def bez(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d for a, b, c, d in zip(p0, p1, p2, p3))

def curve_x(curves, y):
    for c in curves:
        pts = [bez(*c, t / 40) for t in range(41)]
        for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
            if min(y1, y2) <= y <= max(y1, y2):
                t = (y - y1) / (y2 - y1) if y2 != y1 else 0
                return x1 + (x2 - x1) * t
    return curves[0][0][0] if y < curves[0][0][1] else curves[-1][-1][0]

OUTER = [((137, 468), (134, 540), (145, 610), (149, 664)), ((149, 664), (152, 720), (157, 790), (159, 842))]
INNER = [((183, 490), (179, 612), (178, 664), (178, 664)), ((178, 664), (178, 720), (176, 790), (175, 842))]

def leg_band(y0, y1, color, m=1.5, n=10):
    """A piece of the left leg between heights y0 and y1, slightly wider than the leg."""
    left = [(curve_x(OUTER, y0 + (y1 - y0) * i / n) - m, y0 + (y1 - y0) * i / n) for i in range(n + 1)]
    right = [(curve_x(INNER, y0 + (y1 - y0) * i / n) + m, y0 + (y1 - y0) * i / n) for i in range(n, -1, -1)]
    return polygon(left + right, color)

def sock(y0, color, stripes=None, frill=None, band=None):
    out = [leg_band(y0, 838, color)]
    if stripes:
        c, step = stripes
        y = y0 + 14
        while y < 826:
            out.append(leg_band(y, y + step / 2, c, 1.6, 2))
            y += step
    if band:
        out.append(leg_band(y0, y0 + 12, band, 2, 2))
    if frill:
        x1, x2 = curve_x(OUTER, y0) - 5, curve_x(INNER, y0) + 5
        n = 5
        for i in range(n):
            out.append(circle(x1 + (x2 - x1) * (i + 0.5) / n, y0 + 1, (x2 - x1) / n * 0.62, frill))
    return out

def socks(k):
    if k == 1:
        one = sock(800, '#ffffff', frill='#f9c3d5') + [circle(167, 822, 3, '#f7a8c4')]
    elif k == 2:
        one = sock(650, '#ffffff', stripes=('#9edcc8', 24), band='#7fcfb6')
    elif k == 3:
        one = [leg_band(470, 838, '#f2b3c9', 1.2, 14)]
        one += [path(heart_path(x, y, 8), '#fde3ec') for x, y in ((156, 520), (168, 590), (158, 650), (166, 720),
                                                                  (165, 790), (150, 560))]
        one += [stroke('M153,664Q164,670 175,664', '#e59ab5', 2)]
    return svg(W, H, one + [mirror(one)])

# ---- sunglasses ------------------------------------------------------------------------------
def glasses(k):
    out = []
    arms = [stroke('M134,146L116,142', '#5d4a57', 3), stroke('M226,146L244,142', '#5d4a57', 3)]
    if k == 1:  # heart lenses, pink frame
        fr = '#f2789f'
        for cx in (EYE_L, EYE_R):
            out.append(path(heart_path(cx, EYE_Y + 2, 36), fr))
            out.append(path(heart_path(cx, EYE_Y + 2, 29), '#ff9fc0', opacity='0.85'))
            out.append(ellipse(cx - 7, EYE_Y - 5, 4, 2.5, '#ffffff', opacity='0.8'))
        out.append(stroke('M170,146Q180,140 190,146', fr, 3.5))
        arms = [stroke('M137,146L116,142', fr, 3), stroke('M223,146L244,142', fr, 3)]
    elif k == 2:  # round gold frames, blue tint
        fr = '#e3b04b'
        for cx in (EYE_L, EYE_R):
            out.append(circle(cx, EYE_Y, 18, '#9ccbf0', opacity='0.75', stroke=fr, stroke_width='3.5'))
            out.append(path('M%s,%sA12 12 0 0 1 %s,%s' % (f(cx - 11), f(EYE_Y - 2), f(cx + 2), f(EYE_Y - 12)),
                            fill='none', stroke='#ffffff', stroke_width='2.5', stroke_linecap='round', opacity='0.8'))
        out.append(stroke('M173,146Q180,141 187,146', fr, 3))
        arms = [stroke('M137,146L116,142', fr, 3), stroke('M223,146L244,142', fr, 3)]
    elif k == 3:  # cat-eye, dark lenses, lilac frame
        fr = '#8d6cc9'
        lens = 'M134,140C144,134 166,134 174,140C176,152 168,164 154,164C140,164 132,152 134,140Z'
        wing = 'M134,140L126,130L138,136Z'
        one = [path(lens, '#3c3050', opacity='0.88', stroke=fr, stroke_width='4'), path(wing, fr),
               path('M142,146Q148,140 156,141', fill='none', stroke='#ffffff', stroke_width='2.4', stroke_linecap='round',
                    opacity='0.6')]
        out += one + [mirror(one)]
        out.append(stroke('M174,142Q180,138 186,142', fr, 3.5))
        arms = [stroke('M134,142L116,140', fr, 3), stroke('M226,142L244,140', fr, 3)]
    elif k == 4:  # star lenses, sunny yellow
        fr = '#f5b93c'
        for cx in (EYE_L, EYE_R):
            out.append(path(rstar_path(cx, EYE_Y + 1, 24, 12), fr))
            out.append(path(rstar_path(cx, EYE_Y + 1, 19, 9.5), '#ffe680', opacity='0.8'))
            out.append(circle(cx - 4, EYE_Y - 4, 2.6, '#ffffff'))
        out.append(stroke('M172,146Q180,141 188,146', fr, 3.5))
        arms = [stroke('M135,148L116,142', fr, 3), stroke('M225,148L244,142', fr, 3)]
    return svg(W, H, arms + out)

# ---- earrings (hang from the lobes at (112,160) and (248,160)) ------------------------------
def earring(k):
    x, y = 112, 160
    if k == 1:  # pearl drops
        one = [circle(x, y, 3.4, '#f6e7d8'), stroke('M112,163L112,171', '#e3b04b', 1.6), circle(x, 176, 5.5, '#fffaf2'),
               circle(x - 1.6, 174.4, 1.8, '#ffffff')]
    elif k == 2:  # gold hoops
        one = [circle(x, 172, 11, 'none', stroke='#e8b04a', stroke_width='3.2'),
               path('M103,168A11 11 0 0 1 108,162', fill='none', stroke='#fff0b8', stroke_width='1.6')]
    elif k == 3:  # pink hearts
        one = [circle(x, y, 2.6, '#f2789f'), stroke('M112,162L112,170', '#f2789f', 1.6),
               path(heart_path(x, 179, 15), '#ff8fb3'), circle(x - 3, 176, 1.6, '#ffffff')]
    elif k == 4:  # star drops
        one = [circle(x, y, 2.6, '#f5c04a'), stroke('M112,162L112,172', '#f5c04a', 1.6), star(x, 181, 10, 4.6, fill='#ffd54f'),
               circle(x - 2, 179, 1.4, '#ffffff')]
    elif k == 5:  # long crystal drops
        one = [circle(x, y, 2.6, '#b8d8f7'), stroke('M112,162L112,178', '#c9d3e3', 1.4),
               path('M112,178C118,186 119,196 112,202C105,196 106,186 112,178Z', '#a8d4ff'),
               path('M112,183C115,188 115,194 112,197Z', '#ffffff', opacity='0.7')]
    elif k == 6:  # flower clusters
        one = [flower(x, 166, 10, '#b79ef0', '#ffe27a'), flower(x, 184, 7, '#f7a8c4', '#ffffff')]
    return svg(W, H, one + [mirror(one)])

# ---- necklaces -------------------------------------------------------------------------------
def chain_pts(y_top=228, sag=34, n=15, x0=164, x1=196):
    pts = []
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        y = y_top + sag * 4 * t * (1 - t) * 1.0
        pts.append((x, y))
    return pts

def necklace(k):
    out = []
    if k == 1:  # pearls
        for x, y in chain_pts(226, 30, 13):
            out.append(circle(x, y, 3.4, '#fffaf2'))
            out.append(circle(x - 1, y - 1, 1.1, '#ffffff'))
        out.insert(0, stroke('M164,226Q180,286 196,226', '#e9dccd', 1))
    elif k == 2:  # heart on gold chain
        out = [stroke('M164,226Q180,290 196,226', '#e8b04a', 2), path(heart_path(180, 264, 20), '#ff7fa8'),
               circle(175, 259, 2.2, '#ffffff')]
    elif k == 3:  # ribbon choker with charm
        out = [stroke('M166,222Q180,230 194,222', '#f49ac1', 6), circle(180, 234, 5, '#ffe27a'),
               path('M180,234L176,246L184,246Z', '#ffe27a')]
    elif k == 4:  # silver star
        out = [stroke('M164,226Q180,292 196,226', '#c9d1dd', 1.8), star(180, 266, 11, 5, fill='#e9eef7'),
               star(180, 266, 6, 2.8, fill='#ffffff')]
    elif k == 5:  # two gold strands and a gem
        out = [stroke('M164,226Q180,276 196,226', '#e8b04a', 2), stroke('M162,228Q180,300 198,228', '#e8b04a', 2),
               path('M180,256L187,264L180,276L173,264Z', '#7fd3c0'), path('M180,258L184,264L180,266Z', '#ffffff',
                                                                          opacity='0.7')]
    elif k == 6:  # daisy chain
        out = [stroke('M164,226Q180,286 196,226', '#9ad38a', 2)]
        for i, (x, y) in enumerate(chain_pts(226, 30, 6)):
            out.append(flower(x, y, 8, '#ffffff' if i % 2 == 0 else '#ffd1e1', '#ffd54f'))
    return svg(W, H, out)

# ---- handbags with the hand that holds them (our left) --------------------------------------
def bag(k, with_hand=True):
    hx, hy = 105, 510
    out = []
    if k == 1:  # pink heart purse
        out += [stroke('M84,556C80,498 130,498 126,556', '#e36e96', 4), path(heart_path(105, 566, 62), '#f7a1c0'),
                path(heart_path(105, 566, 46), '#fbc4d7'), circle(105, 548, 4, '#ffe27a')]
    elif k == 2:  # mint tote with bow
        out += [stroke('M92,536C92,500 118,500 118,536', '#5fb89d', 4),
                path('M74,536L136,536L130,604C130,608 80,608 80,604Z', '#a8e3cf'),
                rect(74, 532, 62, 10, '#8fd6bd', rx=3), bow(105, 560, 9, '#ffffff', '#f7a8c4')]
    elif k == 3:  # straw basket bag
        out += [stroke('M86,548C86,496 124,496 124,548', '#c8924e', 4),
                path('M70,548L140,548C140,590 124,606 105,606C86,606 70,590 70,548Z', '#f2cf8a')]
        for y in (560, 574, 588):
            out.append(stroke('M%s,%sL%s,%s' % (f(74 + (y - 548) * 0.2), f(y), f(136 - (y - 548) * 0.2), f(y)),
                              '#d9ae64', 2))
        out += [rect(70, 546, 70, 8, '#f49ac1', rx=3), flower(124, 552, 10, '#ffffff', '#f49ac1')]
    elif k == 4:  # lilac quilted handbag with gold clasp
        out += [stroke('M90,540C90,504 120,504 120,540', '#e3b04b', 3),
                path('M72,540L138,540L142,596C142,602 68,602 68,596Z', '#c4adf0')]
        for i in range(5):
            out.append(stroke('M%s,542L%s,598' % (f(74 + i * 16), f(66 + i * 16 + 16)), '#b097e3', 1.5))
            out.append(stroke('M%s,542L%s,598' % (f(140 - i * 16), f(148 - i * 16 - 16)), '#b097e3', 1.5))
        out += [path('M70,540L140,540L136,560Q105,572 74,560Z', '#b59de9'), rect(98, 556, 14, 10, '#f2c65a', rx=2)]
    elif k == 5:  # white round bag with a pink flower
        out += [stroke('M82,560C78,496 132,496 128,560', '#e3a9c2', 4), circle(105, 574, 34, '#ffffff'),
                circle(105, 574, 28, 'none', stroke='#f4dbe6', stroke_width='2', stroke_dasharray='3 5'),
                flower(105, 574, 20, '#f7a8c4', '#ffe27a')]
    elif k == 6:  # coral bowling bag with dots
        out += [stroke('M88,546C88,504 122,504 122,546', '#d96a72', 4),
                path('M70,560C70,544 84,540 105,540C126,540 140,544 140,560L140,594C140,600 70,600 70,594Z', '#ff9a9e'),
                stroke('M70,556Q105,548 140,556', '#ffffff', 3)]
        out += [circle(x, y, 3.5, '#ffffff') for x, y in ((82, 570), (98, 580), (114, 570), (128, 582), (90, 590),
                                                           (120, 592), (106, 564))]
    return svg(W, H, out + (hand_grip_left() if with_hand else []))

def bag_items(k):
    """The bag of bag(k) alone, as a list of drawing items."""
    t = bag(k, with_hand=False)
    return [re.sub(r'^<svg[^>]*>|</svg>$', '', t.strip())]

def crossbag(k):
    """The same bag worn across the body: a long strap from our left shoulder to a bag at the
    other hip, so it needs no hand (the scene that swaps the bouquet hands has none for a bag)."""
    strap = '#8d6b5a' if k in (3, 6) else shade(['#e36e96', '#5fb89d', '#c8924e', '#e3b04b', '#e3a9c2',
                                                  '#d96a72'][k - 1], -0.05)
    return svg(W, H, [stroke('M134,262C160,330 200,400 222,470', strap, 4.5),
                      g(bag_items(k), transform='translate(230 470) scale(0.62) translate(-105 -520)')])

# ---- flowers that need no hand (the scenes whose flower rule touches no hand) ---------------
def worn_flowers(k):
    if k == 1:  # roses pinned in the hair above our right ear
        out = [leaf(226, 104, 14, 40), leaf(254, 92, 12, -30), leaf(236, 76, 11, 80)]
        for x, y, r, c in ((240, 92, 13, '#f58fb0'), (226, 80, 10, '#f9b3cb'), (254, 106, 10, '#fbc9da')):
            out.append(rose(x, y, r, c))
    elif k == 2:  # a corsage of a sunflower and daisies pinned at the neckline
        out = [path('M142,316L134,352L146,346L150,358L156,318Z', '#f49ac1'), leaf(134, 296, 14, -40),
               leaf(170, 292, 13, 30), flower(150, 300, 17, '#ffd34f', '#b0713d'),
               flower(134, 286, 10, '#ffffff', '#ffcc3a'), flower(166, 284, 9, '#ffffff', '#ffcc3a')]
    else:  # a wrist corsage of tulips and lavender on the hand that is always shown
        out = [stroke('M240,480Q255,488 270,480', '#b79ef0', 6), leaf(242, 470, 11, -50), leaf(270, 468, 11, 50)]
        for x, y, c in ((248, 466, '#c9a8f5'), (264, 464, '#f7a8c4'), (256, 454, '#a8c8f5')):
            out.append(tulip(x, y, 8, c))
        out += [ellipse(276 + i, 452 + i * 6, 2.6, 3.4, '#9f86e0') for i in range(4)]
    return svg(W, H, out)

# ---- bouquets (over hands_bouquet.svg; the stems stop where the hands hold them) --------------
def rose(cx, cy, r, c):
    return ''.join([circle(cx, cy, r, c), path('M%s,%sA%s %s 0 1 1 %s,%s' % (f(cx - r * 0.55), f(cy), f(r * 0.55),
                                                                             f(r * 0.55), f(cx), f(cy + r * 0.55)),
                                                fill='none', stroke=shade(c, -0.18), stroke_width='2'),
                    path('M%s,%sA%s %s 0 1 0 %s,%s' % (f(cx + r * 0.25), f(cy), f(r * 0.25), f(r * 0.25),
                                                       f(cx), f(cy - r * 0.25)), fill='none', stroke=shade(c, -0.18),
                         stroke_width='1.8')])

def tulip(cx, cy, r, c):
    return path('M%s,%sC%s,%s %s,%s %s,%sL%s,%sL%s,%sL%s,%sL%s,%sC%s,%s %s,%s %s,%sZ' % (
        f(cx - r), f(cy - r * 0.6), f(cx - r), f(cy + r), f(cx + r), f(cy + r), f(cx + r), f(cy - r * 0.6),
        f(cx + r * 0.5), f(cy - r * 0.2), f(cx + r * 0.2), f(cy - r * 0.9), f(cx - r * 0.2), f(cy - r * 0.2),
        f(cx - r * 0.5), f(cy - r * 0.9), f(cx - r * 0.8), f(cy - r * 0.2), f(cx - r), f(cy - r * 0.6),
        f(cx - r), f(cy - r * 0.6)), c)

def leaf(cx, cy, l, ang, c='#8fcf8a'):
    return ellipse(cx, cy, l, l * 0.38, c, transform='rotate(%s %s %s)' % (f(ang), f(cx), f(cy)))

def bouquet(k):
    hx, hy = 180, 432
    stems_top = [stroke('M%s,350L%s,414' % (f(x), f(180 + (x - 180) * 0.25)), '#6fb36b', 4)
                 for x in (160, 172, 188, 200)]
    stems_bot = [stroke('M%s,448L%s,484' % (f(x), f(x + (x - 180) * 0.6)), '#6fb36b', 4) for x in (172, 180, 188)]
    leaves = [leaf(140, 372, 20, -30), leaf(220, 372, 20, 30), leaf(150, 344, 16, -60), leaf(210, 344, 16, 60)]
    out = stems_bot + stems_top + leaves
    if k == 1:  # pink roses
        for x, y, r, c in ((180, 352, 18, '#f58fb0'), (156, 362, 15, '#f9b3cb'), (204, 362, 15, '#f9b3cb'),
                           (166, 336, 14, '#fbc9da'), (194, 334, 14, '#f58fb0'), (180, 380, 13, '#ffd3e1')):
            out.append(rose(x, y, r, c))
        wrap = '#fff2f6'
    elif k == 2:  # daisies and sunflowers
        out.append(flower(180, 346, 28, '#ffd34f', '#b0713d'))
        for x, y in ((152, 364), (208, 364), (164, 326), (198, 322)):
            out.append(flower(x, y, 18, '#ffffff', '#ffcc3a'))
        wrap = '#fff7d6'
    elif k == 3:  # tulips and lavender
        for x, y, c in ((166, 344, '#c9a8f5'), (194, 342, '#a8c8f5'), (180, 326, '#f7a8c4'), (152, 366, '#b79ef0'),
                        (208, 366, '#f7c0d6')):
            out.append(tulip(x, y, 13, c))
        for x in (140, 222):
            for i in range(5):
                out.append(ellipse(x + (x - 180) * 0.02 * i, 330 + i * 9, 4, 5, '#9f86e0'))
        wrap = '#eef3ff'
    # paper wrap below the hands, with a bow, and a strip of wrap above them
    out.insert(0, path('M150,392L210,392L196,416L164,416Z', wrap, opacity='0.95'))
    out.append(path('M160,447L200,447L186,500Q180,504 174,500Z', wrap))
    out.append(path('M168,452L192,452L184,494Z', shade(wrap, -0.06)))
    out.append(bow(180, 456, 11, '#f49ac1'))
    return svg(W, H, out)

def main():
    save('character/socks0', empty(W, H))
    save('character/sunglasses0', empty(W, H))
    save('character/earrings0', empty(W, H))
    save('character/jewelry0', empty(W, H))
    save('character/bag0', empty(W, H))
    save('character/flower0', empty(W, H))
    for k in range(1, 4):
        save('character/socks%d' % k, socks(k))
        save('character/flower%d' % k, bouquet(k))
        save('character/flower_worn%d' % k, worn_flowers(k))
    for k in range(1, 5):
        save('character/sunglasses%d' % k, glasses(k))
    for k in range(1, 7):
        save('character/earrings%d' % k, earring(k))
        save('character/jewelry%d' % k, necklace(k))
        save('character/bag%d' % k, bag(k))
        save('character/crossbag%d' % k, crossbag(k))
