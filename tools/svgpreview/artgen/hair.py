"""Hair styles for the full-body character (drawn over the face, under sunglasses).
The ear lobes (about x 100-124, y 156-212 and the mirror) are kept clear where the style allows,
so that earrings stay visible."""
from lib import *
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

def hair1(c='#f2c46d'):
    # long waves worn down over the ears and the shoulders
    wave = ('M120,96C100,116 96,150 96,190C96,236 84,262 92,300C98,330 86,356 100,384C110,404 130,410 144,398'
            'C134,380 146,360 140,336C134,312 146,290 138,266C134,246 132,226 130,210'
            'C124,196 120,180 118,150Z')
    lock = stroke('M108,230C100,262 112,300 104,340', shade(c, -0.18), 3)
    lock2 = stroke('M122,250C118,280 128,320 122,360', shade(c, -0.12), 2.5)
    side = [path(wave, c), lock, lock2]
    bangs = 'C246,116 236,92 208,84C196,104 174,118 146,120C132,124 120,134 116,146'
    return side + [mirror(side), cap(c, bangs), stroke('M208,84C196,100 176,112 156,116', shade(c, -0.15), 2.5),
                   shine(c)]

def hair2(c='#f29bc0'):
    tail = ('M232,70C262,50 300,70 300,110C302,150 286,180 290,220C294,250 280,276 262,282'
            'C270,256 262,232 262,206C262,176 270,150 262,124C258,104 246,96 232,92Z')
    bow = [path('M232,78L206,58L204,92Z', '#fff3a6'), path('M232,78L258,58L262,94Z', '#fff3a6'),
           circle(232, 78, 8, '#ffd55c')]
    bangs = 'C246,120 238,100 222,92C208,108 188,114 170,108C152,114 132,120 116,146'
    return [path(tail, c), stroke('M276,110C286,150 272,190 280,240', shade(c, -0.15), 3),
            cap(c, bangs), stroke('M222,92C212,104 194,110 176,110', shade(c, -0.15), 2.5), shine(c)] + bow

def hair3(c='#5e3b30'):
    bun = [circle(180, 40, 34, c), stroke('M156,30Q180,12 204,30', shade(c, 0.25), 4),
           stroke('M152,50Q180,64 208,50', shade(c, -0.25), 3)]
    band = stroke('M112,118C130,80 230,80 248,118', '#ffb3c8', 7)
    bangs = 'C248,124 240,104 226,96C206,92 190,98 180,104C170,98 154,92 134,96C122,104 114,124 116,146'
    return bun + [cap(c, bangs), band, shine(c), circle(248, 118, 6, '#ffd1dc'), circle(112, 118, 6, '#ffd1dc')]

def hair4(c='#b99be8'):
    buns = []
    for cx in (118, 242):
        buns += [circle(cx, 64, 28, c), stroke('M%s,50Q%s,40 %s,50' % (f(cx - 14), f(cx), f(cx + 14)), shade(c, 0.35), 4)]
    ties = [ellipse(132, 84, 10, 6, '#ffd66b'), ellipse(228, 84, 10, 6, '#ffd66b')]
    bangs = ('C244,120 238,104 230,100L216,112L204,100L192,114L180,100L168,114L156,100L144,112L130,100'
             'C122,104 116,124 116,146')
    return buns + [cap(c, bangs), shine(c)] + ties + [star(150, 70, 7, fill='#fff6b0'), star(214, 66, 6, fill='#fff6b0')]

def hair5(c='#c8683f'):
    braid = []
    for i in range(7):
        y = 214 + i * 30
        x = 246 + (i * 3 if i < 4 else 12 - (i - 4) * 1)
        braid.append(ellipse(x, y, 17 - i * 0.9, 19, c if i % 2 == 0 else shade(c, -0.08)))
        braid.append(stroke('M%s,%sQ%s,%s %s,%s' % (f(x - 12), f(y - 8), f(x), f(y + 6), f(x + 12), f(y - 8)),
                            shade(c, -0.22), 2.4))
    back = path('M232,120C252,140 266,180 262,214L236,216C238,196 240,170 240,150Z', shade(c, -0.1))
    tip = [path('M258,416C264,430 262,446 254,452C248,446 246,430 250,416Z', c),
           ellipse(255, 410, 10, 5, '#8fd3a8')]
    flowers = []
    for x, y, col in ((122, 108, '#ffffff'), (138, 92, '#ffe27a'), (230, 96, '#ffffff')):
        for a in range(5):
            flowers.append(ellipse(x, y - 5, 3.5, 5, col, transform='rotate(%d %s %s)' % (a * 72, f(x), f(y))))
        flowers.append(circle(x, y, 2.8, '#f4a25c'))
    bangs = 'C250,130 246,108 232,96C214,88 196,92 182,104C170,116 148,124 130,126C122,132 116,140 116,146'
    return [back] + braid + tip + [cap(c, bangs), shine(c)] + flowers

def hair6(c='#3b2f45'):
    side = path('M118,96C102,120 96,160 96,200L94,372L136,372C135,330 135,280 133,240'
                'C131,222 126,206 122,180L116,140Z', c)
    hl = stroke('M108,240L106,360', shade(c, 0.2), 3)
    bangs = 'C248,126 246,112 244,104L116,104C114,112 114,126 116,146'
    fringe = path('M116,104L244,104L244,114C220,120 140,120 116,114Z', shade(c, -0.1))
    band = stroke('M114,96C130,62 230,62 246,96', '#9fe0d0', 7)
    return [side, hl, mirror([side, hl]), cap(c, bangs), fringe, band, shine(c),
            path('M240,90l10,-10l4,14z', '#9fe0d0'), circle(246, 88, 4, '#ffffff')]

STYLES = [hair0, hair1, hair2, hair3, hair4, hair5, hair6]

def main():
    for i, fn in enumerate(STYLES):
        save('character/hair%d' % i, svg(W, H, fn()))
