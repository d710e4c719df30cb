"""Accessory layers of the full-body character: socks, sunglasses, earrings, necklaces,
handbags (with the hand that holds them) and bouquets."""
import math
import re
from lib import (
    P, circle, ellipse, ellipse_d, empty, f, g, heart_path, mirror, path, polygon, rect,
    rounded_rect_d, rstar_path, save, shade, star, stroke, svg,
)
from body import W, H, EYE_L, EYE_R, EYE_Y, hand_grip_left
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
    # The bare items, and the title's bouquet; every collection's accessories are fashion_lines.py.
    for group in ('socks', 'sunglasses', 'earrings', 'jewelry', 'bag', 'flower'):
        save('character/%s0' % group, empty(W, H))
    save('character/flower1', bouquet(1))


# ==== the collections' accessories, drawn from descriptions in fashion_lines.py ===============

# ---- small shapes that earrings, necklaces and bags hang or show ----------------------------
def charm(kind, x, y, s, c):
    """A small ornament centred near (x, y), about s across."""
    k = s / 2
    if kind == 'pearl':
        return circle(x, y, k, c) + circle(x - k * 0.3, y - k * 0.3, k * 0.3, '#ffffff')
    if kind == 'heart':
        return path(heart_path(x, y, s), c)
    if kind == 'star':
        return star(x, y, k, k * 0.46, fill=c)
    if kind == 'moon':
        return path('M%s,%sA%s %s 0 1 0 %s,%sA%s %s 0 1 1 %s,%sZ' % (f(x + k * 0.3), f(y - k), f(k), f(k), f(x + k * 0.3),
                                                                 f(y + k), f(k * 0.75), f(k * 0.75), f(x + k * 0.3),
                                                                 f(y - k)), c)
    if kind == 'drop':
        return path('M%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ' % (f(x), f(y - k * 1.3), f(x + k * 1.1), f(y),
                                                                  f(x + k), f(y + k), f(x), f(y + k),
                                                                  f(x - k), f(y + k), f(x - k * 1.1), f(y), f(x),
                                                                  f(y - k * 1.3)), c)
    if kind == 'gem':
        return path('M%s,%sL%s,%sL%s,%sL%s,%sZ' % (f(x), f(y - k * 1.2), f(x + k * 0.8), f(y), f(x), f(y + k * 1.2),
                                                   f(x - k * 0.8), f(y)), c)
    if kind == 'flower':
        return flower(x, y, k, c, '#ffe27a')
    if kind == 'shell':
        return path('M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ' % (f(x - k), f(y + k * 0.6), f(x - k * 1.1), f(y - k), f(x), f(y - k),
                                                         f(x + k * 1.1), f(y - k), f(x + k), f(y + k * 0.6)), c) + \
            stroke('M%s,%sL%s,%sM%s,%sL%s,%s' % (f(x), f(y + k * 0.5), f(x), f(y - k * 0.7), f(x - k * 0.5), f(y + k * 0.5),
                                                 f(x - k * 0.6), f(y - k * 0.5)), shade(c, -0.2), 1.2)
    if kind == 'starfish':
        return path(rstar_path(x, y, k, k * 0.45), c)
    if kind == 'sun':
        return ''.join(stroke('M%s,%sL%s,%s' % (f(x + k * 0.6 * math.cos(a)), f(y + k * 0.6 * math.sin(a)),
                                                f(x + k * math.cos(a)), f(y + k * math.sin(a))), c, 1.6)
                       for a in [i * math.pi / 4 for i in range(8)]) + circle(x, y, k * 0.5, c)
    if kind == 'flake':
        return ''.join(stroke('M%s,%sL%s,%s' % (f(x - k * dx), f(y - k * dy), f(x + k * dx), f(y + k * dy)), c, 1.8)
                       for dx, dy in ((1, 0), (0.5, 0.87), (-0.5, 0.87)))
    if kind == 'pompom':
        return circle(x, y, k, c) + circle(x - k * 0.3, y - k * 0.3, k * 0.35, shade(c, 0.4))
    if kind == 'tassel':
        return ''.join(stroke('M%s,%sL%s,%s' % (f(x), f(y - k), f(x + dx), f(y + k * 1.3)), c, 1.8)
                       for dx in (-k * 0.5, -k * 0.2, 0, k * 0.2, k * 0.5)) + circle(x, y - k, k * 0.35, shade(c, -0.2))
    if kind == 'cherry':
        return stroke('M%s,%sQ%s,%s %s,%sM%s,%sQ%s,%s %s,%s' % (f(x), f(y - k), f(x - k * 0.4), f(y - k * 0.2),
                                                             f(x - k * 0.5), f(y + k * 0.4), f(x), f(y - k),
                                                             f(x + k * 0.3), f(y - k * 0.2), f(x + k * 0.5),
                                                             f(y + k * 0.4)), '#3f8a4a', 1.4) + \
            circle(x - k * 0.5, y + k * 0.55, k * 0.45, c) + circle(x + k * 0.5, y + k * 0.55, k * 0.45, c)
    if kind == 'leaf':
        return ellipse(x, y, k * 0.45, k, c) + stroke('M%s,%sL%s,%s' % (f(x), f(y - k * 0.8), f(x), f(y + k * 0.8)),
                                                      shade(c, -0.2), 1.2)
    if kind == 'strawberry':
        return path('M%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ' % (f(x - k), f(y - k * 0.5), f(x - k), f(y + k * 0.3),
                                                                  f(x - k * 0.3), f(y + k), f(x), f(y + k),
                                                                  f(x + k * 0.3), f(y + k), f(x + k), f(y + k * 0.3),
                                                                  f(x + k), f(y - k * 0.5)), c) + \
            ellipse(x, y - k * 0.6, k * 0.8, k * 0.3, '#4fa35a') + \
            ''.join(circle(x + dx * k, y + dy * k, 0.9, '#fff3a6') for dx, dy in ((-0.4, 0), (0.3, 0.1), (0, 0.5)))
    if kind == 'ladybug':
        return circle(x, y, k, c) + stroke('M%s,%sL%s,%s' % (f(x), f(y - k), f(x), f(y + k)), '#2b2433', 1.4) + \
            circle(x, y - k, k * 0.4, '#2b2433') + circle(x - k * 0.45, y + k * 0.2, k * 0.2, '#2b2433') + \
            circle(x + k * 0.45, y + k * 0.2, k * 0.2, '#2b2433')
    if kind == 'bow':
        return bow(x, y, k * 0.7, c)
    if kind == 'disc':
        return circle(x, y, k, c) + circle(x, y, k * 0.6, 'none', stroke=shade(c, -0.2), stroke_width='1.2')
    if kind == 'bell':
        return path('M%s,%sC%s,%s %s,%s %s,%sL%s,%sC%s,%s %s,%s %s,%sZ' % (
            f(x - k * 0.8), f(y + k * 0.6), f(x - k * 0.8), f(y - k), f(x + k * 0.8), f(y - k), f(x + k * 0.8),
            f(y + k * 0.6), f(x + k), f(y + k * 0.8), f(x + k * 0.4), f(y + k * 0.9), f(x - k * 0.4), f(y + k * 0.9),
            f(x - k), f(y + k * 0.8)), c) + circle(x, y + k * 0.95, k * 0.22, shade(c, -0.25))
    if kind == 'holly':
        return ellipse(x - k * 0.5, y, k * 0.6, k * 0.3, '#2f7a4a', transform='rotate(-30 %s %s)' % (f(x - k * 0.5), f(y))) + \
            ellipse(x + k * 0.5, y, k * 0.6, k * 0.3, '#2f7a4a', transform='rotate(30 %s %s)' % (f(x + k * 0.5), f(y))) + \
            circle(x - k * 0.15, y + k * 0.15, k * 0.25, c) + circle(x + k * 0.2, y + k * 0.25, k * 0.25, c)
    if kind == 'mitten':
        return path('M%s,%sL%s,%sC%s,%s %s,%s %s,%sL%s,%sC%s,%s %s,%s %s,%sZ' % (
            f(x - k * 0.6), f(y - k), f(x - k * 0.6), f(y + k * 0.4), f(x - k * 0.6), f(y + k), f(x + k * 0.6), f(y + k),
            f(x + k * 0.6), f(y + k * 0.4), f(x + k * 0.6), f(y - k), f(x + k * 0.6), f(y - k * 1.1), f(x - k * 0.6),
            f(y - k * 1.1), f(x - k * 0.6), f(y - k)), c) + circle(x + k * 0.7, y, k * 0.3, c) + \
            rect(x - k * 0.7, y - k * 1.1, k * 1.4, k * 0.4, '#ffffff')
    if kind == 'icicle':
        return path('M%s,%sL%s,%sL%s,%sZ' % (f(x - k * 0.4), f(y - k), f(x + k * 0.4), f(y - k), f(x), f(y + k * 1.4)), c)
    if kind == 'feather':
        return path('M%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ' % (f(x), f(y + k * 1.2), f(x - k * 0.8), f(y), f(x - k * 0.4),
                                                                  f(y - k), f(x), f(y - k * 1.3), f(x + k * 0.4),
                                                                  f(y - k), f(x + k * 0.8), f(y), f(x), f(y + k * 1.2)), c)
    raise ValueError(kind)


# ---- jewellery worn on the skin: pale charms get a rim ---------------------------------------
def _lum(hexc):
    """WCAG relative luminance of a '#rrggbb' colour."""
    ch = [int(hexc.lstrip('#')[i:i + 2], 16) / 255 for i in (0, 2, 4)]
    ch = [v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4 for v in ch]
    return 0.2126 * ch[0] + 0.7152 * ch[1] + 0.0722 * ch[2]


# A white, pearl or silver charm is nearly the skin's own lightness, so it is drawn with a thin
# dark rim under it that keeps its outline against the neck and the ear.
PALE_CHARM = 0.7
CHARM_RIM = '#6d5a78'


def worn_charm(kind, x, y, s, c):
    if _lum(c) < PALE_CHARM:
        return charm(kind, x, y, s, c)
    if kind == 'flake':  # drawn in lines: a wider dark line under each pale one
        k = s / 2
        return ''.join(stroke('M%s,%sL%s,%s' % (f(x - k * dx), f(y - k * dy), f(x + k * dx), f(y + k * dy)),
                              CHARM_RIM, 3.6) for dx, dy in ((1, 0), (0.5, 0.87), (-0.5, 0.87))) + \
            charm(kind, x, y, s, c)
    # the rim is a stroked copy under the charm, so only its outer half shows, round the edge
    return g(charm(kind, x, y, s, c), stroke=CHARM_RIM, stroke_width='2.8', stroke_linejoin='round') + \
        charm(kind, x, y, s, c)


# ---- earrings: a stud or hoop at the lobe and charms below ---------------------------------
def themed_earring(design):
    """design: (kind, colour, size) hung from a stud; 'hoop' rings the charm; 'chandelier' hangs three."""
    kind, c, s = design[:3]
    x, y = EAR_X, EAR_Y
    style = design[3] if len(design) > 3 else 'drop'
    one = [circle(x, y, 2.8, c)]
    if style == 'hoop':
        one += [circle(x, y + 12, 11, 'none', stroke='#e8b04a', stroke_width='3'), worn_charm(kind, x, y + 24, s, c)]
    elif style == 'chandelier':
        one += [stroke('M112,162L112,172M104,176L120,176', '#e8b04a', 1.6)] + [
            worn_charm(kind, x + dx, y + 24 + abs(dx) * -0.3, s * (0.8 if dx else 1), c) for dx in (-8, 0, 8)]
    elif style == 'stud':
        one = [worn_charm(kind, x, y + 4, s, c)]
    elif style == 'threader':  # a fine chain threaded through the lobe, the charm low by the neck
        one += [stroke('M112,162L114,206', '#e8b04a', 1.4), worn_charm(kind, x + 2, y + 50 + s / 2, s, c)]
    elif style == 'bighoop':  # a wide hoop with the charm at its bottom
        one += [circle(x, y + 20, 20, 'none', stroke='#e8b04a', stroke_width='3'), worn_charm(kind, x, y + 40, s, c)]
    elif style == 'climber':  # a row of small stones up the edge of the ear
        one = [worn_charm(kind, x - 6 + 4 * math.sin(t), y - 34 * t, s, c) for t in (0, 0.3, 0.6, 0.9)]
    elif style == 'long':
        one += [stroke('M112,162L112,186', '#e8b04a', 1.4), worn_charm(kind, x, y + 30, s, c)]
    else:
        one += [stroke('M112,162L112,170', '#e8b04a', 1.6), worn_charm(kind, x, y + 14 + s / 2, s, c)]
    return svg(W, H, one + [mirror(one)])


EAR_X, EAR_Y = 112, 160


# ---- necklaces: a chain and what it carries ------------------------------------------------
def themed_necklace(design):
    """design: (chain, chain colour, charm kind, charm colour, charm size)."""
    chain, cc, kind, c, s = design
    out = []
    if chain == 'beads':
        out += [circle(x, y, 3.4, cc) for x, y in chain_pts(226, 30, 13)]
    elif chain == 'choker':
        out.append(stroke('M166,222Q180,230 194,222', cc, 6))
    elif chain == 'double':
        out += [stroke('M164,226Q180,276 196,226', cc, 2), stroke('M162,228Q180,300 198,228', cc, 2)]
    elif chain == 'long':
        out.append(stroke('M160,226Q180,340 200,226', cc, 2))
    elif chain == 'lei':
        out += [flower(x, y, 8, cc if i % 2 else c, '#ffe27a') for i, (x, y) in enumerate(chain_pts(224, 40, 9,
                                                                                                  154, 206))]
        return svg(W, H, out)
    elif chain == 'scarf':  # a knit scarf round the neck, one end hanging in front
        out += [path('M154,214C160,240 200,240 206,214L210,234C200,262 160,262 150,234Z', cc),
                path('M190,240L214,240L220,330L196,334Z', cc)] + [
            stroke('M%s,%sL%s,%s' % (f(196 + i * 6), 332 - i, f(194 + i * 6), 344), c, 3) for i in range(4)] + [
            stroke('M160,236Q180,250 200,236', shade(cc, -0.15), 2.5), stroke('M200,270L214,268M201,300L216,298',
                                                                              shade(cc, -0.15), 2.5)]
        return svg(W, H, out)
    elif chain == 'collar':
        out += [path('M156,220C164,246 196,246 204,220L212,232C200,266 160,266 148,232Z', cc)]
    elif chain in NECK_STYLES:
        return svg(W, H, NECK_STYLES[chain](cc, kind, c, s))
    else:
        out.append(stroke('M164,226Q180,288 196,226', cc, 2))
    at = {'choker': 234, 'double': 270, 'long': 290, 'collar': 252}.get(chain, 262)
    if kind:
        out.append(worn_charm(kind, 180, at, s, c))
    return svg(W, H, out)


def _tie(cc, kind, c, s):
    """A silk scarf knotted at the side of the neck, its two ends fluttering down."""
    dark = shade(cc, -0.18)
    return [stroke('M162,222Q180,236 198,222', cc, 9), path('M196,226L222,252L212,262L192,236Z', cc),
            path('M198,228L204,268L192,272L190,234Z', dark), circle(196, 230, 7, dark)] + (
        [circle(x, y, 2.4, c) for x, y in ((206, 246), (214, 254), (198, 256))] if c else [])


def _bib(cc, kind, c, s):
    """A statement bib: overlapping stones in a crescent below the neck."""
    out = [stroke('M162,224Q180,236 198,224', cc, 3)]
    for row, (y, sag, r, n) in enumerate(((232, 10, 6, 7), (244, 16, 7, 5), (258, 12, 8, 3))):
        for x, yy in chain_pts(y, sag, n - 1, 180 - 6 * n, 180 + 6 * n):
            out.append(charm(kind or 'gem', x, yy, r * 2, c if row % 2 == 0 else cc))
    return out


def _ybar(cc, kind, c, s):
    """A lariat: a fine chain round the neck, its end dropping straight down to a charm."""
    return [stroke('M164,226Q180,256 196,226', cc, 2), stroke('M180,248L180,306', cc, 2),
            circle(180, 248, 3.5, cc), charm(kind, 180, 306 + s / 2, s, c)]


def _lariat(cc, kind, c, s):
    """A knotted lariat with two strands of different lengths."""
    return [stroke('M164,226Q180,262 196,226', cc, 2), stroke('M180,252Q174,286 172,318', cc, 2),
            stroke('M180,252Q186,280 190,300', cc, 2), circle(180, 252, 5, cc),
            charm(kind, 172, 320 + s / 2, s, c), charm(kind, 190, 302 + s * 0.4, s * 0.8, c)]


def _daisychain(cc, kind, c, s):
    """A choker of linked daisies."""
    return [flower(x, y, 7, cc, c or '#ffe27a') for x, y in chain_pts(222, 16, 6, 158, 202)]


def _wreath(cc, kind, c, s):
    """A garland of leaves round the neck with a bud in front."""
    out = [stroke('M160,226Q180,272 200,226', shade(cc, -0.2), 2)]
    pts = chain_pts(226, 36, 8, 160, 200)
    for i, (x, y) in enumerate(pts):
        ang = -40 if i % 2 else 40
        out.append(ellipse(x, y, 8, 3.6, cc, transform='rotate(%d %s %s)' % (ang, f(x), f(y))))
    return out + ([charm(kind, 180, 262, s, c)] if kind else [])


def _ribbon(cc, kind, c, s):
    """A velvet ribbon choker tied in a bow at the front, its tails hanging."""
    return [stroke('M164,222Q180,232 196,222', cc, 7), path('M178,230L170,262L176,264L180,236Z', cc),
            path('M182,230L190,262L184,264L180,236Z', cc), bow(180, 230, 8, cc)] + (
        [charm(kind, 180, 246, s * 0.7, c)] if kind else [])


def _chunky(cc, kind, c, s):
    """Big round beads on a short string."""
    out = [circle(x, y, 5.6, cc) for x, y in chain_pts(226, 34, 9, 160, 200)]
    return out + ([charm(kind, 180, 268, s, c)] if kind else [])


def _tiered3(cc, kind, c, s):
    """Three fine chains one under the other, the lowest with the charm."""
    return [stroke('M166,224Q180,252 194,224', cc, 2), stroke('M163,226Q180,282 197,226', cc, 2),
            stroke('M160,228Q180,318 200,228', cc, 2), charm(kind, 180, 276, s, c)]


def _spikes(cc, kind, c, s):
    """A collar set with points all round."""
    out = [stroke('M160,224Q180,244 200,224', cc, 5)]
    for x, y in chain_pts(226, 16, 8, 160, 200)[1:-1]:
        out.append(path('M%s,%sL%s,%sL%s,%sZ' % (f(x - 4), f(y), f(x), f(y + 14), f(x + 4), f(y)), c))
    return out


def _bar(cc, kind, c, s):
    """A fine chain with a long bar across the front."""
    return [stroke('M164,226Q180,262 196,226', cc, 2), rect(160, 254, 40, 7, c, rx=3),
            circle(160, 257, 3, cc), circle(200, 257, 3, cc)]


def _shellstring(cc, kind, c, s):
    """A cord with little shells spaced along it."""
    pts = chain_pts(226, 40, 8, 160, 200)
    return [stroke('M160,226Q180,306 200,226', cc, 2)] + [charm(kind or 'shell', x, y + 3, s, c)
                                                          for x, y in pts[1:-1:2]]


def _puka(cc, kind, c, s):
    """A choker of small white discs strung tight round the neck."""
    return [ellipse(x, y, 2.6, 4.2, cc) for x, y in chain_pts(221, 12, 14, 160, 200)] + (
        [charm(kind, 180, 238, s, c)] if kind else [])


def _rope(cc, kind, c, s):
    """A thick twisted cord with a big charm."""
    return [stroke('M162,226Q180,296 198,226', cc, 5),
            path('M162,226Q180,296 198,226', 'none', stroke=shade(cc, -0.25), stroke_width='2',
                 stroke_dasharray='3 4'), charm(kind, 180, 264 + s / 2, s, c)]


def _riviere(cc, kind, c, s):
    """A row of stones following the neckline, the largest in the middle."""
    pts = chain_pts(226, 26, 10, 158, 202)
    return [stroke('M158,226Q180,278 202,226', cc, 2)] + [
        charm('gem', x, y, 7 + 5 * (1 - abs(i - 5) / 5), c) for i, (x, y) in enumerate(pts) if 0 < i < 10]


def _festoon(cc, kind, c, s):
    """Swags of chain between drops, all along the neckline."""
    pts = chain_pts(224, 30, 4, 156, 204)
    out = [stroke('M156,224Q180,254 204,224', cc, 2.5)]
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        out.append(stroke('M%s,%sQ%s,%s %s,%s' % (f(x1), f(y1), f((x1 + x2) / 2), f((y1 + y2) / 2 + 14), f(x2), f(y2)),
                          cc, 2))
    return out + [charm(kind or 'drop', x, y + 12, s, c) for x, y in pts[1:-1]]


def _pearlrope(cc, kind, c, s):
    """Three strands of pearls, each longer than the one above."""
    out = []
    for y, sag, n in ((224, 20, 9), (226, 40, 11), (228, 62, 13)):
        out += [circle(x, yy, 3, cc) for x, yy in chain_pts(y, sag, n, 162 - sag * 0.1, 198 + sag * 0.1)]
    return out + ([charm(kind, 180, 296, s, c)] if kind else [])


def _cowl(cc, kind, c, s):
    """A chunky knitted cowl bunched round the neck."""
    dark = shade(cc, -0.16)
    return [path('M148,212C150,196 210,196 212,212L216,246C206,262 154,262 144,246Z', cc),
            stroke('M150,226Q180,240 210,226', dark, 2.5), stroke('M148,240Q180,256 212,240', dark, 2.5)] + [
        stroke('M%s,204L%s,254' % (f(x), f(x + 2)), c or dark, 2) for x in (160, 172, 184, 196)]


def _mittens(cc, kind, c, s):
    """A pair of mittens hanging on the cord that keeps them together."""
    return [stroke('M160,226C156,270 164,290 168,300', cc, 2.5), stroke('M200,226C204,270 196,290 192,300', cc, 2.5),
            charm('mitten', 166, 312, s, c), charm('mitten', 194, 312, s, c)]


def _jingle(cc, kind, c, s):
    """A ribbon collar hung with little bells."""
    return [stroke('M162,224Q180,238 198,224', cc, 6)] + [charm(kind or 'bell', x, y + 9, s, c)
                                                          for x, y in chain_pts(226, 12, 4, 164, 196)]


NECK_STYLES = {'tie': _tie, 'bib': _bib, 'ybar': _ybar, 'lariat': _lariat, 'daisychain': _daisychain,
               'wreath': _wreath, 'ribbon': _ribbon, 'chunky': _chunky, 'tiered3': _tiered3, 'spikes': _spikes,
               'bar': _bar, 'shellstring': _shellstring, 'puka': _puka, 'rope': _rope, 'riviere': _riviere,
               'festoon': _festoon, 'pearlrope': _pearlrope, 'cowl': _cowl, 'mittens': _mittens, 'jingle': _jingle}
# The styles that hang lower than a short chain (their thumbnails show more of the chest).
LONG_NECKLACES = {'long', 'scarf', 'ybar', 'lariat', 'mittens', 'tiered3', 'pearlrope', 'rope'}


# ---- handbags: a body under the fist's handle ----------------------------------------------
def bag_body(design):
    """The bag of a description, hanging from the left fist at (105, 510)."""
    kind, c, c2 = design
    dark = shade(c, -0.3)
    out = []
    if kind == 'quilted':
        out += [stroke('M90,540C90,504 120,504 120,540', '#e3b04b', 3),
                path('M72,540L138,540L142,596C142,602 68,602 68,596Z', c)]
        out += [stroke('M%s,542L%s,598' % (f(74 + i * 16), f(82 + i * 16)), shade(c, -0.15), 1.5) for i in range(5)]
        out += [stroke('M%s,542L%s,598' % (f(140 - i * 16), f(132 - i * 16)), shade(c, -0.15), 1.5) for i in range(5)]
        out += [rect(98, 552, 14, 10, '#f2c65a', rx=2)]
    elif kind == 'bowling':  # long and low, wider than it is tall, unlike the quilted trapeze
        out += [stroke('M88,550C88,504 122,504 122,550', dark, 4),
                path('M54,570C54,552 76,546 105,546C134,546 156,552 156,570L156,586C156,594 54,594 54,586Z', c),
                stroke('M56,562Q105,550 154,562', c2, 3), circle(60, 578, 5, shade(c, -0.15)),
                circle(150, 578, 5, shade(c, -0.15))]
    elif kind == 'heart':
        out += [stroke('M84,556C80,498 130,498 126,556', dark, 4), path(heart_path(105, 566, 62), c),
                path(heart_path(105, 566, 44), shade(c, 0.25))]
    elif kind == 'box':
        out += [stroke('M92,544C92,508 118,508 118,544', dark, 4), rect(72, 544, 66, 50, c, rx=8),
                rect(72, 544, 66, 14, shade(c, -0.15), rx=6), rect(99, 554, 12, 10, c2, rx=2)]
    elif kind == 'frame':
        out += [stroke('M96,532C96,512 114,512 114,532', '#e3b04b', 2.5),
                path('M78,544C78,528 132,528 132,544L144,586C146,604 64,604 66,586Z', c),
                stroke('M78,544C80,532 130,532 132,544', '#e3b04b', 4), circle(100, 530, 4, '#e3b04b'),
                circle(110, 530, 4, '#e3b04b')]
    elif kind == 'tote':
        out += [stroke('M92,536C92,500 118,500 118,536', dark, 4),
                path('M70,536L140,536L132,612C132,616 78,616 78,612Z', c), rect(70, 532, 70, 10, shade(c, -0.12), rx=3),
                bow(105, 566, 9, c2)]
    elif kind == 'stripetote':
        out += [stroke('M90,536C90,500 120,500 120,536', dark, 4),
                path('M66,536L144,536L136,614L74,614Z', c)] + [
            rect(68 + (y - 536) * 0.1, y, 76 - (y - 536) * 0.2, 8, c2) for y in (548, 568, 588)]
    elif kind == 'basket':  # a wide, shallow picking basket, flatter than the round strawberry
        out += [stroke('M80,550C80,496 130,496 130,550', dark, 4),
                path('M56,550L154,550C154,578 132,590 105,590C78,590 56,578 56,550Z', c)]
        out += [stroke('M%s,%sL%s,%s' % (f(58 + (y - 550) * 0.5), f(y), f(152 - (y - 550) * 0.5), f(y)),
                       shade(c, -0.15), 2) for y in (562, 574)]
        out += [rect(54, 546, 102, 8, c2, rx=3)]
    elif kind == 'picnic':
        out += [stroke('M84,548C84,504 126,504 126,548', dark, 5), rect(66, 548, 78, 56, c, rx=6),
                rect(62, 540, 86, 14, shade(c, -0.12), rx=5)]
        out += [rect(66 + i * 19.5, 560 + j * 14, 10, 7, c2) for i in range(4) for j in range(3) if (i + j) % 2 == 0]
    elif kind == 'round':
        out += [stroke('M82,560C78,496 132,496 128,560', dark, 4), circle(105, 574, 34, c),
                circle(105, 574, 26, 'none', stroke=c2, stroke_width='2.5', stroke_dasharray='3 5')]
    elif kind == 'flowerbag':
        out += [stroke('M86,560C82,500 128,500 124,560', dark, 4), flower(105, 574, 40, c, c2)]
    elif kind == 'strawberry':
        out += [stroke('M88,546C86,500 124,500 122,546', '#3f8a4a', 4), charm('strawberry', 105, 574, 68, c)]
    elif kind == 'bucket':
        out += [stroke('M86,540C84,500 126,500 124,540', dark, 4), path('M76,540L134,540L130,610L80,610Z', c),
                ellipse(105, 540, 29, 7, shade(c, -0.15)), stroke('M78,556Q105,566 132,556', c2, 3),
                circle(96, 566, 3, c2), circle(114, 566, 3, c2)]
    elif kind == 'shell':
        out += [stroke('M84,552C80,500 130,500 126,552', dark, 4), charm('shell', 105, 576, 74, c)]
    elif kind == 'melon':
        out += [stroke('M84,548C80,504 130,504 126,548', '#2f7a4a', 4),
                path('M66,548L144,548A39 39 0 0 1 66,548Z', '#2f9a5a'), path('M72,548L138,548A33 33 0 0 1 72,548Z', c)] + [
            ellipse(x, 562, 2, 3.4, '#2b2433') for x in (88, 100, 112, 124)]
    elif kind == 'clutch':
        out += [stroke('M96,540L96,512M114,540L114,512', '#e3b04b', 2),
                rect(66, 540, 78, 40, c, rx=8), path('M66,548L105,566L144,548', fill='none', stroke=shade(c, -0.2),
                                                      stroke_width='2.5'), charm('gem', 105, 566, 12, c2)]
    elif kind == 'egg':
        out += [stroke('M98,540C96,516 114,516 112,540', '#e3b04b', 2),
                ellipse(105, 576, 30, 38, c), stroke('M76,574Q105,586 134,574', c2, 3)] + [
            circle(105 + dx, 556 + dy, 2.4, c2) for dx, dy in ((-10, 0), (0, -6), (10, 0), (-14, 12), (14, 12))]
    elif kind == 'fan':
        out += [stroke('M96,540L96,512M114,540L114,512', '#e3b04b', 2), path('M60,544L150,544A45 45 0 0 1 60,544Z', c)] + [
            stroke('M105,544L%s,%s' % (f(105 + 44 * math.cos(a)), f(544 + 44 * math.sin(a))), shade(c, -0.15), 2)
            for a in [math.pi * (i + 1) / 7 for i in range(6)]]
    elif kind == 'muff':  # a fur muff held by its cord
        out += [stroke('M98,536L98,512M112,536L112,512', dark, 3), rect(60, 536, 90, 60, c, rx=28)] + [
            circle(x, y, 7, shade(c, 0.3)) for x, y in ((76, 550), (96, 560), (118, 550), (134, 566), (86, 580),
                                                        (112, 582))] + [charm('pompom', 105, 600, 14, c2)]
    elif kind == 'knit':
        out += [stroke('M88,546C86,500 124,500 122,546', dark, 5), path('M70,546L140,546L136,608L74,608Z', c)] + [
            stroke('M%s,550L%s,604' % (f(x), f(x)), shade(c, -0.18), 3) for x in (84, 98, 112, 126)] + [
            charm('flake', 105, 578, 20, c2)]
    elif kind == 'gift':  # a tall present with a big bow
        out += [stroke('M94,536C94,506 116,506 116,536', dark, 4), rect(80, 536, 50, 80, c, rx=4),
                rect(99, 536, 12, 80, c2), rect(80, 570, 50, 10, c2), bow(105, 534, 16, c2)]
    elif kind == 'straw':  # a wide beach basket with two handles
        out += [stroke('M70,552C70,506 96,506 96,552', dark, 4), stroke('M114,552C114,506 140,506 140,552', dark, 4),
                path('M48,550L162,550L148,616L62,616Z', c)] + [
            stroke('M%s,%sL%s,%s' % (f(50 + (y - 550) * 0.21), f(y), f(160 - (y - 550) * 0.21), f(y)), shade(c, -0.15), 2)
            for y in (564, 580, 596)] + [rect(48, 546, 114, 8, c2, rx=3)]
    elif kind == 'net':  # a mesh beach bag with a ball inside
        out += [stroke('M92,536L96,512M118,536L114,512', dark, 2.5), circle(105, 578, 26, c2),
                path('M79,578A26 26 0 0 0 131,578Z', c)]
        for i in range(-3, 4):
            out.append(stroke('M%s,540L%s,614' % (f(105 + i * 11), f(105 + i * 6)), dark, 1.6))
        out += [stroke('M%s,%sL%s,%s' % (f(74 + (y - 540) * 0.1), f(y), f(136 - (y - 540) * 0.1), f(y)), dark, 1.6)
                for y in (540, 562, 584, 606)]
    elif kind == 'float':  # a swim ring carried by its rope
        out += [stroke('M88,548C84,508 126,508 122,548', dark, 3),
                circle(105, 580, 27, 'none', stroke=c, stroke_width='18')] + [
            path('M%s,%sL%s,%s' % (f(105 + 18 * math.cos(a)), f(580 + 18 * math.sin(a)), f(105 + 36 * math.cos(a)),
                                   f(580 + 36 * math.sin(a))), 'none', stroke=c2, stroke_width='7')
            for a in [math.pi * (i / 2 + 0.25) for i in range(4)]]
    elif kind == 'reticule':  # a drawstring pouch, its frill gathered under the hand
        out += [stroke('M98,540L100,512M112,540L110,512', '#e3b04b', 2),
                path('M92,540C64,558 58,606 105,614C152,606 146,558 118,540Z', c),
                path('M86,534L124,534L118,548L92,548Z', shade(c, 0.2)), stroke('M90,548Q105,554 120,548', c2, 3),
                charm('tassel', 105, 626, 16, c2)]
    elif kind == 'minaudiere':  # a jewelled hexagon on a fine chain
        out += [stroke('M92,548L98,512M118,548L112,512', '#e3b04b', 1.6),
                polygon([(105 + 34 * math.cos(a), 574 + 28 * math.sin(a)) for a in [i * math.pi / 3 for i in range(6)]],
                        c)] + [charm('gem', 105 + dx, 574 + dy, 8, c2) for dx, dy in ((0, 0), (-16, 0), (16, 0), (-8, -12),
                                                                                     (8, -12), (-8, 12), (8, 12))]
    elif kind == 'bowbag':  # a clutch shaped as a big bow
        out += [stroke('M98,550L100,512M112,550L110,512', '#e3b04b', 2), bow(105, 570, 34, c, c2)]
    elif kind == 'puffer':  # a wide padded pillow bag
        out += [stroke('M86,548C84,508 126,508 124,548', dark, 4), rect(56, 548, 98, 46, c, rx=22)] + [
            stroke('M60,%sQ105,%s 150,%s' % (f(y), f(y + 4), f(y)), shade(c, -0.15), 2) for y in (563, 579)]
    elif kind == 'mittenbag':  # a bag shaped as a big mitten
        out += [stroke('M92,548L96,512M116,548L112,512', dark, 3), charm('mitten', 100, 586, 64, c)]
    elif kind == 'drum':  # a barrel bag lying on its side
        out += [stroke('M82,552C80,506 130,506 128,552', dark, 4), rect(62, 552, 86, 42, c, rx=6),
                ellipse(62, 573, 9, 21, shade(c, -0.15)), ellipse(148, 573, 9, 21, shade(c, -0.15)),
                stroke('M70,560L140,560', c2, 3)]
    elif kind in ('star', 'moon', 'disc'):
        out += [stroke('M86,548C84,504 126,504 124,548', '#e3b04b', 3), charm(kind, 105, 576, 70, c)]
    else:
        raise ValueError(kind)
    return out


def themed_bag(design, with_hand=True):
    return svg(W, H, bag_body(design) + (hand_grip_left() if with_hand else []))


def themed_crossbag(design):
    """A bag worn on a strap across the body, at the right hip; the prefab draws it under the
    forearms, so the strap passes behind the arms that hold the bouquet."""
    strap = shade(design[1], -0.3)
    return svg(W, H, [stroke('M134,262C160,330 196,400 216,468', strap, 4.5),
                      g(bag_body(design), transform='translate(222 466) scale(0.62) translate(-105 -520)')])


# ---- worn flowers and bouquets ----------------------------------------------------------------
def bloom(kind, x, y, r, c):
    """One flower head of a kind."""
    if kind == 'rose':
        return rose(x, y, r, c)
    if kind == 'daisy':
        return flower(x, y, r, c, '#ffcc3a')
    if kind == 'tulip':
        return tulip(x, y, r * 0.7, c)
    if kind == 'hibiscus':
        return ''.join(ellipse(x, y - r * 0.5, r * 0.5, r * 0.6, c, transform='rotate(%d %s %s)' % (a, f(x), f(y)))
                       for a in range(0, 360, 72)) + circle(x, y, r * 0.22, shade(c, -0.3)) + \
            stroke('M%s,%sL%s,%s' % (f(x), f(y), f(x + r * 0.6), f(y - r * 0.7)), '#ffe27a', 1.6)
    if kind == 'plumeria':
        return ''.join(ellipse(x, y - r * 0.5, r * 0.36, r * 0.6, c, transform='rotate(%d %s %s)' % (a, f(x), f(y)))
                       for a in range(20, 380, 72)) + circle(x, y, r * 0.3, '#ffd24f')
    if kind == 'poinsettia':
        return ''.join(ellipse(x, y - r * 0.55, r * 0.22, r * 0.6, c, transform='rotate(%d %s %s)' % (a, f(x), f(y)))
                       for a in range(0, 360, 45)) + circle(x, y, r * 0.2, '#ffd24f')
    if kind == 'holly':
        return charm('holly', x, y, r * 2, c)
    if kind == 'peony':
        return circle(x, y, r, c) + circle(x, y, r * 0.68, shade(c, 0.3)) + circle(x, y, r * 0.36, shade(c, -0.08))
    if kind == 'lily':
        return ''.join(ellipse(x, y - r * 0.5, r * 0.26, r * 0.62, c, transform='rotate(%d %s %s)' % (a, f(x), f(y)))
                       for a in range(0, 360, 60)) + circle(x, y, r * 0.16, '#ffcf4a')
    raise ValueError(kind)


# Dark leaves, so that they read against a hedge or a lawn as well as against the sky.
LEAF_DARK = '#1f4f2a'


def themed_worn(k, kinds, colours):
    """Worn flower k: 1 in the hair above our right ear, 2 a corsage at the neckline, 3 on the wrist."""
    a, b = kinds
    c1, c2 = colours
    if k == 1:
        out = [leaf(226, 104, 14, 40, LEAF_DARK), leaf(254, 92, 12, -30, LEAF_DARK)]
        out += [bloom(a, 240, 92, 15, c1), bloom(b, 222, 78, 10, c2), bloom(b, 256, 108, 9, c2)]
    elif k == 2:
        out = [leaf(134, 296, 14, -40, LEAF_DARK), leaf(170, 292, 13, 30, LEAF_DARK), bloom(a, 150, 300, 16, c1),
               bloom(b, 134, 284, 9, c2), bloom(b, 166, 284, 9, c2)]
    else:
        out = [stroke('M240,480Q255,488 270,480', shade(c1, -0.2), 6), leaf(242, 470, 11, -50, LEAF_DARK),
               leaf(270, 468, 11, 50, LEAF_DARK), bloom(a, 256, 460, 12, c1), bloom(b, 244, 454, 7, c2),
               bloom(b, 268, 454, 7, c2)]
    return svg(W, H, out)


def themed_bouquet(kinds, colours, wrap, ribbon, form='posy'):
    """A bouquet held in both hands at the waist (180, 432): a round posy, a cascade that trails
    from under the hands down the skirt, or a tall spray of long stems and leaves rising to the
    chest; three outlines, so that no two of a level's bouquets are one shape."""
    stems_top = [stroke('M%s,350L%s,414' % (f(x), f(180 + (x - 180) * 0.25)), '#4f9a4f', 4) for x in (160, 172, 188, 200)]
    stems_bot = [stroke('M%s,448L%s,484' % (f(x), f(x + (x - 180) * 0.6)), '#4f9a4f', 4) for x in (172, 180, 188)]
    out = [path('M150,392L210,392L196,416L164,416Z', wrap, opacity='0.95')] + stems_bot + stems_top + [
        leaf(140, 372, 20, -30, '#5fae5f'), leaf(220, 372, 20, 30, '#5fae5f'), leaf(150, 344, 16, -60, '#5fae5f'),
        leaf(210, 344, 16, 60, '#5fae5f')]
    a, b = kinds
    if form == 'spray':  # long stems and leaves fanning up to the chest, buds at their tips
        for x2, y2, ang in ((132, 268, -40), (156, 254, -20), (204, 254, 20), (228, 268, 40)):
            out.append(stroke('M180,350Q%s,%s %s,%s' % (f((180 + x2) / 2), f(y2 + 40), f(x2), f(y2)), '#4f9a4f', 3))
            out.append(leaf((180 + x2) / 2, (350 + y2) / 2 + 8, 16, ang, '#4f9a4f'))
        for i, (x, y, r) in enumerate(((132, 266, 12), (156, 252, 13), (204, 252, 13), (228, 266, 12))):
            out.append(bloom(b if i % 2 == 0 else a, x, y, r, colours[(i + 1) % len(colours)]))
    if form == 'cascade':  # a trail of leaves and small blooms hanging from under the hands
        out += [stroke('M170,452C150,500 176,540 164,590', '#3f7f45', 3),
                stroke('M190,452C210,500 184,540 196,584', '#3f7f45', 3),
                stroke('M180,456C184,510 174,560 180,604', '#3f7f45', 2.5)]
        out += [leaf(x, y, 11, ang, '#4f9a4f') for x, y, ang in (
            (156, 482, 60), (204, 482, -60), (166, 512, 120), (194, 512, 60), (158, 552, 70), (202, 548, -70),
            (170, 586, 110), (192, 574, 70), (180, 604, 90))]
        for i, (x, y, r) in enumerate(((150, 480, 12), (210, 480, 12), (164, 528, 11), (196, 528, 11),
                                       (180, 566, 10))):
            out.append(bloom(b if i % 2 == 0 else a, x, y, r, colours[i % len(colours)]))
    for i, (x, y, r) in enumerate(((180, 348, 20), (154, 364, 16), (206, 364, 16), (164, 330, 14), (196, 328, 14),
                                   (180, 378, 13))):
        out.append(bloom(a if i % 2 == 0 else b, x, y, r, colours[i % len(colours)]))
    out += [path('M160,447L200,447L186,500Q180,504 174,500Z', wrap), path('M168,452L192,452L184,494Z', shade(wrap, -0.06)),
            bow(180, 456, 11, ribbon)]
    return svg(W, H, out)


# ---- sunglasses -------------------------------------------------------------------------------
def lens_d(shape, cx, cy):
    if shape == 'round':
        return ellipse_d(cx, cy, 17, 17)
    if shape == 'oval':
        return ellipse_d(cx, cy, 16, 10)
    if shape == 'heart':
        return heart_path(cx, cy + 2, 36)
    if shape == 'star':
        return rstar_path(cx, cy + 1, 24, 12)
    if shape == 'square':
        return rounded_rect_d(cx - 20, cy - 14, 40, 28, 6)
    if shape == 'aviator':
        return 'M%s,%sL%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ' % (
            f(cx - 20), f(cy - 12), f(cx + 18), f(cy - 12), f(cx + 20), f(cy + 6), f(cx + 8), f(cy + 18), f(cx - 2),
            f(cy + 16), f(cx - 14), f(cy + 14), f(cx - 22), f(cy + 4), f(cx - 20), f(cy - 12))
    if shape == 'cat':
        return 'M%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ' % (
            f(cx - 22), f(cy - 12), f(cx - 8), f(cy - 16), f(cx + 12), f(cy - 14), f(cx + 20), f(cy - 8),
            f(cx + 20), f(cy + 6), f(cx + 10), f(cy + 14), f(cx - 2), f(cy + 14),
            f(cx - 14), f(cy + 14), f(cx - 20), f(cy + 2), f(cx - 22), f(cy - 12))
    if shape == 'flower':
        return ''.join(ellipse_d(cx + 10 * math.cos(a), cy + 10 * math.sin(a), 9, 9)
                       for a in [i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)]) + ellipse_d(cx, cy, 10, 10)
    if shape == 'butterfly':
        return 'M%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ' % (
            f(cx + 16), f(cy - 8), f(cx), f(cy - 22), f(cx - 28), f(cy - 18), f(cx - 22), f(cy + 4),
            f(cx - 16), f(cy + 22), f(cx + 14), f(cy + 16), f(cx + 16), f(cy - 8))
    if shape == 'octagon':
        pts = [(cx + 18 * math.cos(a), cy + 16 * math.sin(a)) for a in [math.pi / 8 + i * math.pi / 4 for i in range(8)]]
        return 'M' + 'L'.join(P(p) for p in pts) + 'Z'
    if shape == 'flake':
        return rstar_path(cx, cy, 20, 13, n=6)
    if shape == 'tiny':  # small round lenses close to the eyes
        return ellipse_d(cx, cy, 11, 11)
    if shape == 'biground':  # oversized round beach lenses
        return ellipse_d(cx, cy + 2, 24, 23)
    if shape == 'bigsquare':  # oversized square frames reaching down the cheek
        return rounded_rect_d(cx - 25, cy - 18, 50, 40, 9)
    if shape == 'slim':  # narrow rectangles
        return rounded_rect_d(cx - 22, cy - 6, 44, 12, 4)
    if shape == 'hexagon':
        return 'M' + 'L'.join(P((cx + 21 * math.cos(a), cy + 19 * math.sin(a)))
                              for a in [i * math.pi / 3 for i in range(6)]) + 'Z'
    if shape == 'diamond':
        return 'M%s,%sL%s,%sL%s,%sL%s,%sZ' % (f(cx), f(cy - 20), f(cx + 20), f(cy), f(cx), f(cy + 20), f(cx - 20), f(cy))
    if shape == 'leaf':  # a leaf tilted up at the outer corner
        k = 1 if cx < 180 else -1
        return 'M%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ' % (
            f(cx + 18 * k), f(cy + 10), f(cx + 8 * k), f(cy - 16), f(cx - 14 * k), f(cy - 22), f(cx - 26 * k), f(cy - 20),
            f(cx - 24 * k), f(cy), f(cx - 8 * k), f(cy + 18), f(cx + 18 * k), f(cy + 10))
    if shape == 'moon':  # a crescent opening outwards
        k = 1 if cx < 180 else -1
        return 'M%s,%sA20 20 0 1 0 %s,%sA15 15 0 1 1 %s,%sZ' % (f(cx + 6 * k), f(cy - 19), f(cx + 6 * k), f(cy + 19),
                                                             f(cx + 6 * k), f(cy - 19)) if k < 0 else \
            'M%s,%sA20 20 0 1 1 %s,%sA15 15 0 1 0 %s,%sZ' % (f(cx - 6), f(cy - 19), f(cx - 6), f(cy + 19), f(cx - 6),
                                                         f(cy - 19))
    if shape == 'teardrop':  # a drop hanging from the brow, point up inwards
        k = 1 if cx < 180 else -1
        return 'M%s,%sC%s,%s %s,%s %s,%sC%s,%s %s,%s %s,%sZ' % (
            f(cx + 12 * k), f(cy - 16), f(cx + 24 * k), f(cy + 10), f(cx + 6 * k), f(cy + 24), f(cx - 6 * k), f(cy + 20),
            f(cx - 20 * k), f(cy + 14), f(cx - 16 * k), f(cy - 12), f(cx + 12 * k), f(cy - 16))
    raise ValueError(shape)


def themed_glasses(design):
    """design: (lens shape, frame colour, lens colour, lens opacity); 'shield' draws one visor
    across both eyes, 'goggles' ski goggles on a band, 'mask' a masquerade mask."""
    shape, fr, tint, op = design
    out = []
    if shape == 'shield':
        out += [stroke('M130,146L114,142', fr, 3), stroke('M230,146L246,142', fr, 3),
                path('M128,134C150,126 210,126 232,134C236,152 222,166 206,164C194,162 188,154 180,154'
                     'C172,154 166,162 154,164C138,166 124,152 128,134Z', tint, opacity=op, stroke=fr, stroke_width='3'),
                stroke('M142,140Q160,134 176,136', '#ffffff', 2.4, opacity='0.7')]
        return svg(W, H, out)
    if shape == 'visor':  # a sun visor's band round the head, its peak shading the eyes
        out += [stroke('M104,128C110,96 250,96 256,128', fr, 8),
                path('M112,126C140,112 220,112 248,126C252,138 240,150 226,152C200,156 160,156 134,152'
                     'C120,150 108,138 112,126Z', tint, opacity=op, stroke=fr, stroke_width='3'),
                stroke('M132,132Q180,120 228,132', '#ffffff', 2.4, opacity='0.6')]
        return svg(W, H, out)
    if shape == 'wrap':  # sporty wraparound shades, one narrow lens from temple to temple
        out += [path('M104,144C120,128 240,128 256,144L254,152C236,160 212,162 196,158C190,156 186,152 180,152'
                     'C174,152 170,156 164,158C148,162 124,160 106,152Z', tint, opacity=op, stroke=fr, stroke_width='3'),
                stroke('M120,140Q150,132 176,136', '#ffffff', 2.4, opacity='0.7')]
        return svg(W, H, out)
    if shape == 'lorgnette':  # opera glasses held on a handle at the side of the face
        out += [stroke('M250,170L282,262', fr, 6), circle(282, 264, 6, fr)]
        for cx in (EYE_L, EYE_R):
            out.append(path(ellipse_d(cx, EYE_Y, 19, 14), tint, opacity=op, stroke=fr, stroke_width='4'))
        out.append(stroke('M166,146Q180,136 194,146', fr, 4))
        out.append(stroke('M236,150C248,154 250,162 250,170', fr, 4))
        return svg(W, H, out)
    if shape == 'crownmask':  # a masquerade mask whose top rises in points
        out += [stroke('M128,144L112,138', fr, 2.5), stroke('M232,144L248,138', fr, 2.5),
                path('M118,150L124,108L140,126L152,100L166,124L180,92L194,124L208,100L220,126L236,108L242,150'
                     'C238,170 214,174 200,166C192,162 186,158 180,158C174,158 168,162 160,166C146,174 122,170 118,150Z',
                     tint, opacity=op, stroke=fr, stroke_width='2.5')]
        for cx in (EYE_L, EYE_R):
            out.append(ellipse(cx, EYE_Y, 11, 7, '#2b2433', opacity='0.35'))
        return svg(W, H, out)
    if shape == 'goggles':
        out += [stroke('M102,150C104,136 256,136 258,150', fr, 12),
                path('M124,130C150,122 210,122 236,130C244,146 236,170 212,170C196,170 190,160 180,160'
                     'C170,160 164,170 148,170C124,170 116,146 124,130Z', tint, opacity=op, stroke=fr, stroke_width='5'),
                stroke('M138,138Q166,130 196,134', '#ffffff', 3, opacity='0.7')]
        return svg(W, H, out)
    if shape == 'mask':
        out += [stroke('M128,140L112,134', fr, 2.5), stroke('M232,140L248,134', fr, 2.5),
                path('M124,132C140,120 170,126 180,138C190,126 220,120 236,132C240,152 226,170 206,168'
                     'C194,166 186,158 180,158C174,158 166,166 154,168C134,170 120,152 124,132Z', tint, opacity=op)]
        for cx in (EYE_L, EYE_R):
            out.append(ellipse(cx, EYE_Y, 11, 7, '#2b2433', opacity='0.35'))
        out += [charm('feather', 246, 110, 30, fr), circle(236, 128, 4, '#ffffff'), circle(124, 128, 4, '#ffffff')]
        return svg(W, H, out)
    out += [stroke('M134,146L116,142', fr, 3), stroke('M226,146L244,142', fr, 3)]
    for cx in (EYE_L, EYE_R):
        out.append(path(lens_d(shape, cx, EYE_Y), tint, opacity=op, stroke=fr, stroke_width='3.5'))
        out.append(ellipse(cx - 6, EYE_Y - 5, 4, 2.5, '#ffffff', opacity='0.8'))
    out.append(stroke('M172,146Q180,140 188,146', fr, 3.5))
    return svg(W, H, out)


# ---- socks ------------------------------------------------------------------------------------
def themed_socks(design):
    """design: dict with y0 (top of the sock), c, and optional stripes, frill, band, motif, warmer."""
    style = design.get('style')
    if style == 'fishnet':  # a net of fine diagonal lines up the leg, a solid foot and top band
        y0, c = design['y0'], design['c']
        one = [leg_band(806, 838, c), leg_band(y0, y0 + 12, c, 2, 2)]
        for y in range(int(y0) + 12, 806 - 18, 18):
            one.append(stroke('M%s,%sL%s,%s' % (f(curve_x(OUTER, y)), f(y), f(curve_x(INNER, y + 18)), f(y + 18)), c, 1.6))
            one.append(stroke('M%s,%sL%s,%s' % (f(curve_x(INNER, y)), f(y), f(curve_x(OUTER, y + 18)), f(y + 18)), c, 1.6))
        return svg(W, H, one + [mirror(one)])
    if style == 'ribbons':  # ballet slippers whose ribbons cross up the leg
        y0, c = design['y0'], design['c']
        one = [leg_band(800, 838, c, 2)]
        for j, y in enumerate(range(800, int(y0), -30)):
            a, b = (OUTER, INNER) if j % 2 else (INNER, OUTER)
            one.append(stroke('M%s,%sL%s,%s' % (f(curve_x(a, y)), f(y), f(curve_x(b, y - 30)), f(y - 30)), c, 4))
        one.append(charm('bow', curve_x(OUTER, y0) + 4, y0, 14, c))
        return svg(W, H, one + [mirror(one)])
    if style == 'slouch':  # thick socks pushed down into rings, wider than the leg
        y0, c = design['y0'], design['c']
        one = [leg_band(y0, 838, c, 2.5)]
        one += [leg_band(y, y + 8, shade(c, -0.14), 4, 2) for y in range(int(y0), int(y0) + 90, 18)]
        return svg(W, H, one + [mirror(one)])
    one = sock(design['y0'], design['c'], design.get('stripes'), design.get('frill'), design.get('band'))
    if design.get('warmer'):  # a ribbed leg warmer, wider than the leg, slouched at the top
        y0, y1, col = design['warmer']
        one.append(leg_band(y0, y1, col, 5, 10))
        one += [leg_band(y, y + 5, shade(col, -0.15), 5.5, 2) for y in range(int(y0) + 10, int(y1) - 4, 16)]
    if design.get('motif'):
        kind, col = design['motif']
        one += [charm(kind, (curve_x(OUTER, y) + curve_x(INNER, y)) / 2, y, 9, col)
                for y in range(int(design['y0']) + 26, 826, 46)]
    if design.get('bow'):
        y = design['y0'] + 4
        one.append(charm('bow' if design['bow'][0] == 'bow' else design['bow'][0],
                         curve_x(OUTER, y) + 4, y, 16, design['bow'][1]))
    return svg(W, H, one + [mirror(one)])
