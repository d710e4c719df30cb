"""Hair styles for the full-body character (drawn over the face, under sunglasses).
The ear lobes (about x 100-124, y 156-212 and the mirror) are kept clear where the style allows,
so that earrings stay visible."""
import math
from lib import circle, ellipse, f, mirror, path, polygon, rect, save, shade, stroke, svg
from body import W, H

def cap(color, bangs):
    """The hair over the top of the head, ending at the temples; bangs is the hairline path
    from the right temple back to the left temple."""
    d = 'M108,150C98,90 128,44 180,44C232,44 262,90 252,150L246,146' + bangs + 'L114,146Z'
    return path(d, color)

def shine(color):
    return stroke('M138,72Q160,58 186,58', shade(color, 0.35), 5, opacity='0.7')

def hair0(c='#8a5a44'):
    dark = shade(c, -0.18)
    nape = path('M121,158C122,182 130,202 148,214L150,232C136,236 126,232 120,226Z', dark)
    side = path('M118,96C104,112 98,140 98,170C98,196 94,214 90,230C100,240 114,238 120,226'
                'C112,222 104,214 103,200L103,150L116,140Z', c)
    curl = stroke('M94,226Q104,234 116,228', dark, 2.5)
    bangs = 'C244,114 232,96 214,88C200,104 176,112 150,110C136,114 124,126 116,146'
    return [nape, mirror(nape), side, curl, mirror([side, curl]), cap(c, bangs),
            stroke('M214,88C206,100 190,108 172,110', dark, 2.5), shine(c)]

STYLES = [hair0]

def main():
    # hair0 is the girl's own hair (the bare item); the collections' styles are fashion_lines.py
    for i, fn in enumerate(STYLES):
        save('character/hair%d' % i, svg(W, H, fn()))

# ---- the collections' hairstyles: one drawing from a description ----------------------------
# A description gives the colour, the fringe, the length at the sides and the extras (buns,
# tails, braids, hats, bands); fashion_lines.py holds every level's six.
FRINGES = {
    'side': 'C244,114 232,96 214,88C200,104 176,112 150,110C136,114 124,126 116,146',
    'swept': 'C246,116 236,92 208,84C196,104 174,118 146,120C132,124 120,134 116,146',
    'blunt': 'C248,126 246,112 244,108L116,108C114,114 114,126 116,146',
    'curtain': 'C246,118 232,96 206,90C194,94 186,100 180,110C174,100 166,94 154,90C128,96 114,118 116,146',
    'wispy': ('C244,120 238,104 230,100L216,112L204,100L192,114L180,100L168,114L156,100L144,112L130,100'
              'C122,104 116,124 116,146'),
    'back': 'C246,110 236,80 206,74C196,72 164,72 154,74C124,80 114,110 116,146',
}


def side_lock(length, c):
    """The hair beside our left cheek, for a length; None leaves the sides pulled back."""
    dark = shade(c, -0.16)
    if length == 'bob':
        return [path('M118,96C104,112 98,140 98,170C98,196 94,214 90,232C100,242 116,240 124,226'
                     'C114,220 106,212 105,198L104,150L116,140Z', c), stroke('M94,228Q106,236 118,230', dark, 2.5)]
    if length == 'lob':
        return [path('M118,96C100,116 94,150 94,190C94,226 90,250 86,272C100,282 126,280 136,266'
                     'C124,254 118,236 116,214L110,150L116,140Z', c), stroke('M104,200Q100,236 96,262', dark, 2.5)]
    if length == 'long':  # to just above the elbow, so the forearm (a layer above) never overlaps it
        return [path('M118,96C102,120 96,160 96,200L94,358L136,358C135,320 135,280 133,240'
                     'C131,222 126,206 122,180L116,140Z', c), stroke('M108,240L106,348', shade(c, 0.2), 3)]
    if length == 'waves':
        return [path('M120,96C100,116 96,150 96,190C96,236 84,262 92,300C98,330 86,356 100,384C110,404 130,410 144,398'
                     'C134,380 146,360 140,336C134,312 146,290 138,266C134,246 132,226 130,210'
                     'C124,196 120,180 118,150Z', c), stroke('M108,230C100,262 112,300 104,340', dark, 3)]
    if length == 'curly':
        out = [path('M120,92C90,110 80,150 82,190C84,230 78,260 90,290L136,300C132,250 128,200 120,160Z', c)]
        out += [circle(x, y, r, c) for x, y, r in ((94, 120, 22), (84, 166, 22), (84, 212, 22), (90, 256, 22),
                                                   (108, 292, 20), (128, 300, 14))]
        out += [stroke('M%s,%sq8,-6 14,2' % (f(x), f(y)), dark, 2.4) for x, y in ((84, 150), (80, 200), (88, 246),
                                                                                     (104, 284))]
        return out
    if length == 'xlong':  # down past the waist: over the shoulder, then in front of the body, inside
        # the arm, so that the forearm (a layer above the hair) hangs beside it rather than across it
        return [path('M118,96C102,120 94,160 94,200L96,320C98,346 112,360 127,372L128,470C136,478 146,478 152,470'
                     'C150,420 146,390 142,360C138,320 136,280 134,240C131,222 126,206 122,180L116,140Z', c),
                stroke('M106,240L108,330', shade(c, 0.2), 3), stroke('M138,380L140,462', dark, 2.4)]
    if length == 'flip':  # a chin-length bob whose ends turn out
        return [path('M118,96C104,112 98,140 98,170C98,200 96,218 92,232C84,240 70,244 62,240C70,256 96,260 116,246'
                     'C128,238 128,226 124,218C112,212 106,204 105,190L104,150L116,140Z', c),
                stroke('M72,246Q96,254 114,240', dark, 2.5)]
    if length == 'afro':  # a round cloud of curls around the whole head
        out = [circle(x, y, r, c) for x, y, r in ((180, 70, 70), (118, 96, 52), (92, 150, 46), (96, 206, 40),
                                                   (124, 240, 28))]
        return out + [stroke('M%s,%sq10,-8 18,2' % (f(x), f(y)), dark, 2.4) for x, y in ((80, 130), (74, 186),
                                                                                          (92, 226), (100, 90))]
    if length == 'shag':
        return [path('M118,96C100,112 92,150 94,180L86,214L100,208L96,246L112,232L114,262L126,240L134,250'
                     'C130,220 124,190 120,160Z', c)]
    return None


def extra(kind, c, a):
    """A part of a hairstyle beyond the cap and the sides (a: its colour or colours)."""
    dark = shade(c, -0.18)
    if kind == 'bun':
        return [circle(180, 40, 34, c), stroke('M156,30Q180,12 204,30', shade(c, 0.25), 4),
                stroke('M152,50Q180,64 208,50', dark, 3)]
    if kind == 'topknot':
        return [circle(180, 30, 24, c), ellipse(180, 52, 22, 7, a or dark)]
    if kind == 'buns':
        out = []
        for cx in (118, 242):
            out += [circle(cx, 64, 28, c), stroke('M%s,50Q%s,40 %s,50' % (f(cx - 14), f(cx), f(cx + 14)),
                                                  shade(c, 0.35), 4)]
        return out
    if kind == 'pouf':
        return [ellipse(180, 52, 78, 48, c), stroke('M130,40Q180,10 230,40', shade(c, 0.3), 4),
                stroke('M140,70Q180,56 220,70', dark, 3)]
    if kind == 'chignon':
        return [circle(250, 196, 26, c), circle(240, 178, 16, c), stroke('M234,190Q250,208 268,194', dark, 2.6)]
    if kind == 'tail_high':
        return [path('M232,70C262,50 300,70 300,110C302,150 286,180 290,220C294,250 280,276 262,282'
                     'C270,256 262,232 262,206C262,176 270,150 262,124C258,104 246,96 232,92Z', c),
                stroke('M276,110C286,150 272,190 280,240', dark, 3)]
    if kind == 'tail_side':  # over the shoulder at our right, down the front
        return [path('M238,150C262,170 270,210 262,250C256,290 262,330 250,372C240,392 222,396 216,384'
                     'C232,350 228,310 232,270C236,230 232,200 224,180Z', c),
                ellipse(240, 170, 12, 7, a or '#ffd66b'), stroke('M250,220C256,270 244,320 236,370', dark, 2.6)]
    if kind == 'braid':
        out = [path('M232,120C252,140 266,180 262,214L236,216C238,196 240,170 240,150Z', dark)]
        for i in range(7):
            y, x = 214 + i * 30, 246 + (i * 3 if i < 4 else 12 - (i - 4))
            out += [ellipse(x, y, 17 - i * 0.9, 19, c if i % 2 == 0 else shade(c, -0.08)),
                    stroke('M%s,%sQ%s,%s %s,%s' % (f(x - 12), f(y - 8), f(x), f(y + 6), f(x + 12), f(y - 8)), dark, 2.4)]
        return out + [ellipse(255, 410, 10, 5, a or '#8fd3a8')]
    if kind == 'braids':
        one = []
        for i in range(6):
            y, x = 196 + i * 28, 104 - i * 1.5
            one += [ellipse(x, y, 15 - i * 0.8, 17, c if i % 2 == 0 else shade(c, -0.08)),
                    stroke('M%s,%sQ%s,%s %s,%s' % (f(x - 10), f(y - 7), f(x), f(y + 5), f(x + 10), f(y - 7)), dark, 2.2)]
        one += [ellipse(96, 364, 9, 5, a or '#f7a8c4')]
        return one + [mirror(one)]
    if kind == 'pigtails':  # two tails tied low behind the ears, swinging out
        one = [path('M112,176C82,190 66,230 70,280C72,310 84,336 80,356C98,344 104,314 102,286'
                    'C100,250 108,220 124,200Z', c), stroke('M86,230C80,270 90,310 84,344', dark, 2.6),
               ellipse(114, 186, 11, 8, a or '#ffd66b')]
        return one + [mirror(one)]
    if kind == 'twists':  # small knots all over the crown
        return [circle(180 + 78 * math.cos(t), 120 - 82 * math.sin(t), 17, c) for t in
                [math.pi * (i / 6) for i in range(7)]] + [circle(180, 52, 17, c)]
    if kind == 'bow':
        col = a or '#ffd66b'
        return [path('M232,78L206,58L204,92Z', col), path('M232,78L258,58L262,94Z', col),
                circle(232, 78, 8, shade(col, -0.15))]
    if kind == 'bigbow':
        col = a or '#ffffff'
        return [path('M180,52L132,24L128,76Z', col), path('M180,52L228,24L232,76Z', col),
                circle(180, 52, 11, shade(col, -0.15))]
    if kind == 'headband':
        return [stroke('M112,118C130,80 230,80 248,118', a or '#ffb3c8', 8)]
    if kind == 'sunhat':
        col, band = a
        return [ellipse(180, 92, 150, 30, col), path('M112,90C112,40 140,20 180,20C220,20 248,40 248,90Z', col),
                stroke('M114,80C140,88 220,88 246,80', band, 9), stroke('M60,98Q180,128 300,98', shade(col, -0.12), 3)]
    if kind == 'beanie':
        col, cuff = a
        return [path('M108,118C104,60 136,24 180,24C224,24 256,60 252,118Z', col),
                rect(104, 96, 152, 30, cuff, rx=12), circle(180, 20, 20, cuff)] + [
            stroke('M%s,40L%s,96' % (f(x), f(x)), shade(col, -0.15), 3) for x in (140, 160, 180, 200, 220)]
    if kind == 'earmuffs':
        col, band = a
        return [stroke('M106,150C96,60 264,60 254,150', band, 8), circle(106, 150, 24, col), circle(254, 150, 24, col),
                circle(100, 144, 8, '#ffffff', opacity='0.6'), circle(248, 144, 8, '#ffffff', opacity='0.6')]
    if kind == 'beret':
        return [ellipse(196, 72, 84, 30, a, transform='rotate(12 196 72)'), circle(206, 40, 6, a)]
    if kind == 'hood':
        col, fur = a
        return [stroke('M98,250C74,120 112,30 180,28C248,30 286,120 262,250', col, 30)] + [
            circle(180 + 86 * math.cos(t), 140 - 108 * math.sin(t), 12, fur) for t in
            [math.pi * (i / 10) for i in range(11)]]
    if kind == 'tiara':
        col = a or '#f2cf72'
        return [stroke('M132,92Q180,70 228,92', col, 5), polygon([(150, 86), (158, 56), (166, 82), (180, 44), (194, 82),
                                                                  (202, 56), (210, 86)], col),
                circle(180, 66, 5, '#bfe3ff'), circle(158, 72, 3, '#ffd3dc'), circle(202, 72, 3, '#ffd3dc')]
    if kind == 'flowercrown':
        out = [stroke('M112,112C130,74 230,74 248,112', '#6fb36b', 5)]
        for i in range(7):
            t = math.pi * (0.12 + 0.76 * i / 6)
            x, y = 180 - 70 * math.cos(t), 112 - 36 * math.sin(t)
            out.append(flower_head(x, y, 11, a[i % len(a)]))
        return out
    if kind == 'bandana':
        col, dot = a
        return [path('M110,112C120,64 240,64 250,112C220,100 140,100 110,112Z', col),
                path('M238,100L276,86L268,118Z', col)] + [circle(x, y, 3, dot) for x, y in ((150, 88), (180, 80),
                                                                                            (210, 88), (166, 100),
                                                                                            (196, 100))]
    if kind == 'clips':
        return [rect(128, 112, 26, 8, a, rx=4, transform='rotate(-20 141 116)'),
                rect(132, 128, 26, 8, a, rx=4, transform='rotate(-20 145 132)')]
    if kind == 'pearls':
        return [circle(250 - i * 12, 130 - i * 9 + i * i * 0.7, 4, '#fffaf2') for i in range(9)]
    if kind == 'fascinator':
        col = a or '#f2cf72'
        return [ellipse(236, 90, 20, 10, col, transform='rotate(-20 236 90)'),
                path('M240,88C250,60 270,44 290,40C276,56 262,72 246,92Z', '#ffffff'),
                path('M236,86C238,62 250,40 264,30C258,50 250,70 242,90Z', shade(col, 0.4))]
    if kind == 'comb':
        return [rect(218, 76, 40, 10, a, rx=4, transform='rotate(30 238 81)'),
                circle(230, 74, 4, '#ffffff'), circle(242, 82, 4, '#ffffff')]
    if kind == 'waves_top':  # finger waves across the crown
        return [stroke('M126,74Q146,62 166,74Q186,86 206,74Q226,62 240,76', shade(c, 0.28), 4),
                stroke('M118,102Q140,90 162,102Q184,114 206,100', dark, 3)]
    if kind == 'curls_top':
        return [circle(x, y, 18, c) for x, y in ((126, 70), (152, 50), (180, 42), (208, 50), (234, 70))]
    raise ValueError(kind)


def flower_head(x, y, r, c):
    return ''.join(ellipse(x, y - r * 0.55, r * 0.42, r * 0.55, c, transform='rotate(%d %s %s)' % (a, f(x), f(y)))
                   for a in range(0, 360, 72)) + circle(x, y, r * 0.32, '#ffe27a')


def draw_hair(design):
    """One hairstyle: the layers behind the cap, the cap with its fringe, then what sits on top."""
    c = design['c']
    below, above = [], []
    for kind, a in design.get('extras', ()):
        target = below if kind in ('bun', 'buns', 'pouf', 'tail_high', 'braid', 'chignon', 'topknot', 'curls_top',
                                    'pigtails', 'twists') \
            else above
        target += extra(kind, c, a)
    sides = side_lock(design.get('len'), c)
    out = list(below)
    if sides:
        out += sides + [mirror(sides)]
    out += [cap(c, FRINGES[design.get('fringe', 'side')]), shine(c)] + above
    return out
