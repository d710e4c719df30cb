"""The six dress-up levels' collections, each drawn for its room: its own dress cuts, hairstyles,
socks, sunglasses, earrings, necklaces, bags and flowers, in colours that stand out from the
room behind the character (tests/content/RoomContrastTest.cpp measures them).

    boutique  level 2, the pink shop: city chic in deep jewel colours
    garden    level 3, the spring garden party: sundresses and tea dresses, florals, straw
    dusk      level 4, a city balcony at night: cocktail dresses in light metallics
    seaside   level 6, the beach: sundresses, swimwear and playsuits in coral and red
    ballroom  level 7, the ballroom: long gowns in ivory, gold and ice
    winter    level 8, the snowy park: coats and long sleeves, knits, hats

The boutique's files keep the base names (character/dress3.svg, thumbs/hair2.svg, ...); the
others carry the collection's name (character/dress3_garden.svg, thumbs/earrings2_winter.svg);
level 4's bags are worn across the body (crossbagK_dusk) and its flowers are bouquets
(flowerK_dusk); levels 3, 6 and 8 wear their flowers (flower_wornK_THEME)."""
import acc
import dress as D
import hair as Hr
import thumbs as T
from body import SKIN, W, H
from lib import PRIVATE, ellipse, f, heart_path, mirror, path, save, star, stroke, svg


def acc_rose(x, y, r, c):
    return acc.rose(x, y, r, c)


# ---- motifs drawn on the clothes -------------------------------------------------------------
def daisy(c, middle='#ffd66b', r=7):
    return lambda x, y: D.flower(x, y, r, c, middle)

def leafy(c):
    return lambda x, y: ellipse(x, y, 7, 3, c, transform='rotate(-35 %s %s)' % (f(x), f(y)))

def starry(c, r=6):
    return lambda x, y: star(x, y, r, r * 0.44, fill=c)

def hearty(c, s=10):
    return lambda x, y: path(heart_path(x, y, s), c)

def diamond(c, r=6):
    return lambda x, y: path('M%s,%sL%s,%sL%s,%sL%s,%sZ' % (f(x), f(y - r), f(x + r * 0.7), f(y), f(x), f(y + r),
                                                           f(x - r * 0.7), f(y)), c)

def wave(c):
    return lambda x, y: stroke('M%s,%sQ%s,%s %s,%sQ%s,%s %s,%s' % (f(x - 9), f(y), f(x - 4.5), f(y - 5), f(x), f(y),
                                                                   f(x + 4.5), f(y + 5), f(x + 9), f(y)), c, 2.6)

def shell(c):
    return lambda x, y: path('M%s,%sQ%s,%s %s,%sQ%s,%s %s,%sZ' % (f(x - 7), f(y + 4), f(x - 8), f(y - 8), f(x), f(y - 8),
                                                                 f(x + 8), f(y - 8), f(x + 7), f(y + 4)), c)

def seed(c):
    return lambda x, y: ellipse(x, y, 2.2, 3.6, c)

def flake(c, r=7):
    return lambda x, y: ''.join(stroke('M%s,%sL%s,%s' % (f(x - r * dx), f(y - r * dy), f(x + r * dx), f(y + r * dy)), c, 2)
                                for dx, dy in ((1, 0), (0.5, 0.87), (-0.5, 0.87)))

def nordic(c):
    return lambda x, y: path('M%s,%sL%s,%sL%s,%sL%s,%sZ' % (f(x), f(y - 6), f(x + 6), f(y), f(x), f(y + 6), f(x - 6), f(y)),
                             'none', stroke=c, stroke_width='2.4')

def fringe(c):
    return lambda x, y: stroke('M%s,%sL%s,%s' % (f(x), f(y - 8), f(x), f(y + 10)), c, 2)

# ---- the dresses: twelve cuts per collection, no two alike ---------------------------------
# Keys: c colour, c2 accent, cut (dress.cut_edge, or shorts / trousers), hem, w width at the hem,
# neck, sl sleeves, sc sleeve colour, bc bodice colour, straps, wavy, fade, under, trim (drawn on
# the skirt) and top (drawn over the bodice).
W_ = '#ffffff'
DRESSES = {
    'boutique': [
        dict(c='#c2336e', cut='aline', hem=600, neck='sweet', trim=[('dots', 400, 4.5)], top=[('belt', W_, 10)]),
        dict(c='#3566c8', cut='sheath', hem=610, neck='boat', sl='short', top=[('belt', '#ffd66b', 14)]),
        dict(c='#16906e', cut='full', hem=650, neck='halter', top=[('belt', W_, 12), ('bow', 180, 377, 11, W_)]),
        dict(c='#2b2433', c2='#f7a8c4', cut='peplum', hem=640, neck='square', pc='#d0466f',
             top=[('collar', W_)]),
        dict(c='#e0641f', cut='tulip', hem=560, neck='one', trim=[('line', 540, 3)]),
        dict(c='#7446c4', cut='shorts', hem=566, neck='round', sl='puff', sc=W_,
             trim=[('stripes', 400, 22, 5)], top=[('belt', '#ffd66b', 10)]),
        dict(c='#cc2f3c', cut='tiered', hem=720, neck='vneck', trim=[('line', 500, 3), ('line', 620, 3)]),
        dict(c='#13808a', cut='bubble', hem=560, neck='straight', trim=[('motif', 420, hearty(W_, 11), 34)]),
        dict(c='#c98a12', c2='#5a3b10', cut='aline', hem=720, w=70, neck='round', sl='short',
             top=[('collar', W_), ('buttons', (290, 320, 350, 420, 470, 520, 570), W_), ('belt', '#5a3b10', 10)]),
        dict(c='#7d2c6e', cut='trumpet', hem=840, neck='sweet', straps='#ffd66b', trim=[('sparkles', 420, 12, 7)]),
        dict(c='#24366e', cut='full', hem=560, w=110, neck='round', sl='cap', trim=[('checks', 400)]),
        dict(c='#d0466f', cut='ball', hem=720, w=112, neck='straight', sl='off', sc=W_,
             trim=[('band', 22)], top=[('bow', 180, 300, 10, W_)]),
    ],
    'garden': [
        dict(c='#cf3f72', cut='full', hem=620, neck='sweet', straps=W_, trim=[('motif', 410, daisy(W_), 30)]),
        dict(c='#e4553f', cut='tiered', hem=660, neck='round', sl='flutter', trim=[('line', 500, 3), ('line', 580, 3)]),
        dict(c='#3f69c9', cut='aline', hem=650, neck='halter', trim=[('motif', 420, daisy('#ffe27a', '#ffffff', 6), 32)]),
        dict(c='#8557c9', cut='bubble', hem=580, neck='round', sl='puff', trim=[('dots', 420, 4)]),
        dict(c='#c22f45', cut='full', hem=720, w=100, neck='round', sl='cap', trim=[('checks', 400)],
             top=[('collar', W_), ('buttons', (280, 310, 340), W_)]),
        dict(c='#dd6a1c', cut='tulip', hem=610, neck='square', trim=[('motif', 410, leafy('#fff1c9'), 26)]),
        dict(c='#3a5a9a', cut='shorts', hem=570, neck='sweet', straps=W_, trim=[('dots', 410, 3.5)],
             top=[('belt', '#f7a8c4', 10), ('bow', 200, 376, 9, '#f7a8c4')]),
        dict(c='#c2338f', cut='aline', hem=600, w=70, neck='vneck', sl='flutter', trim=[('band', 14)]),
        dict(c='#6e3576', cut='ball', hem=780, w=124, neck='straight', sl='off', sc='#f7c6d9',
             trim=[('motif', 440, lambda x, y: acc_rose(x, y, 8, '#f7a8c4'), 44)]),
        dict(c='#b5452f', cut='sheath', hem=650, neck='vneck', sl='short', top=[('belt', '#ffd66b', 12)]),
        dict(c='#b8306a', cut='peplum', hem=720, neck='boat', pc='#f3a0c0', trim=[('line', 700, 3)]),
        dict(c='#6a48b8', cut='full', hem=820, w=118, neck='sweet', straps=W_, trim=[('ruffle', '#9f86e0'),
                                                                                  ('motif', 470, daisy(W_), 40)]),
    ],
    'dusk': [
        dict(c='#f0c24e', c2=W_, cut='sheath', hem=600, neck='straight', trim=[('sparkles', 400, 18, 2)]),
        dict(c='#dfe4ec', cut='aline', hem=560, hem2=700, neck='one', fade='#b8c2d2', id='d2'),
        dict(c='#f3dcae', cut='trousers', hem=840, w=80, neck='halter', top=[('belt', '#2b2433', 10)]),
        dict(c='#8fe3c6', cut='tulip', hem=580, neck='boat', trim=[('motif', 400, starry(W_, 5), 30)]),
        dict(c='#6fd6e0', cut='aline', hem=556, hemkind='points', depth=64, neck='sweet', straps=W_,
             trim=[('motif', 400, starry('#ffe27a'), 28)]),
        dict(c='#fbfaf7', c2='#2b2433', cut='full', hem=560, hem2=680, neck='vneck', top=[('belt', '#2b2433', 12),
                                                                              ('bow', 180, 377, 10, '#2b2433')]),
        dict(c='#f2b8a0', cut='trumpet', hem=830, hemkind='slit', depth=280, neck='sweet', straps='#f0c24e',
             trim=[('sparkles', 420, 20, 4)]),
        dict(c='#f5e66b', cut='peplum', hem=700, hem2=580, neck='square', pc=W_),
        dict(c='#ffb38a', c2='#fff1c9', cut='full', hem=590, w=96, neck='straight', sl='off', sc='#ffd2b0',
             trim=[('fringe', 56, 18)]),
        dict(c='#bfe8ff', cut='sheath', hem=840, hem2=700, w=44, neck='one', trim=[('sparkles', 420, 14, 6)]),
        dict(c='#ff8f86', cut='shorts', hem=560, neck='round', trim=[('sparkles', 400, 8, 8)], top=[('cape', 340, '#ffd2b0')]),
        dict(c='#f6e2b8', cut='full', hem=720, w=116, neck='halter', fade='#f0c24e', id='d12',
             trim=[('motif', 430, starry(W_, 5), 36)]),
    ],
    'seaside': [
        dict(c='#e8503a', cut='aline', hem=610, neck='halter', trim=[('dots', 410, 4)]),
        dict(c='#23386e', cut='shorts', hem=532, w=60, neck='straight', straps=W_, trim=[('stripes', 392, 22, 6)],
             top=[('bodice_stripes', 322, 22, 6), ('cape', 292, W_)]),  # a sailor collar over the shoulders
        dict(c='#d62f86', cut='full', hem=548, w=100, neck='halter', trim=[('ruffle', '#f58cc0')]),
        dict(c='#e2621b', cut='tiered', hem=620, neck='round', sl='flutter', trim=[('line', 510, 3), ('line', 610, 3)]),
        dict(c='#d32f3a', cut='sheath', hem=820, w=48, neck='sweet', straps=W_, trim=[('motif', 440, wave(W_), 30)]),
        dict(c='#e3445f', c2='#2b2433', cut='bubble', hem=590, neck='straight', trim=[('motif', 420, seed('#2b2433'), 24),
                                                                                    ('band', 16)]),
        dict(c='#e04a2a', cut='tulip', hem=630, neck='one', trim=[('motif', 420, shell('#ffe1c9'), 34)]),
        dict(c='#b8288a', cut='trousers', hem=800, w=84, neck='halter', top=[('belt', W_, 10)]),
        dict(c='#6b3fa0', cut='aline', hem=690, w=74, neck='round', sl='short',
             trim=[('motif', 420, lambda x, y: stroke('M%s,%sL%s,%s' % (f(x), f(y - 10), f(x), f(y + 10)), W_, 3), 18)],
             top=[('collar', W_), ('buttons', (280, 310, 340), W_)]),
        dict(c='#c42e5e', cut='full', hem=600, hem2=720, neck='straight', sl='off', sc=W_),
        dict(c='#c85a1a', cut='trumpet', hem=710, neck='square', trim=[('motif', 440, shell(W_), 32)]),
        dict(c='#0f7f8c', cut='peplum', hem=560, w=58, neck='sweet', straps=W_, pc='#f27aa0',
             trim=[('motif', 470, wave(W_), 24)]),
    ],
    'ballroom': [
        dict(c='#fbf3e4', c2='#e8c26a', cut='ball', hem=846, w=128, neck='straight', sl='off', sc='#f5e6c8',
             trim=[('sparkles', 420, 28, 5)]),
        dict(c='#e3e7ee', cut='mermaid', hem=846, w=132, neck='sweet', fade='#c7cfdc', id='b2', trim=[('ruffle', W_)]),
        dict(c='#bfe3ff', cut='aline', hem=846, w=84, neck='round', sl='long', trim=[('motif', 440, diamond(W_), 40)]),
        dict(c='#eef3ff', cut='tiered', hem=760, w=132, neck='vneck', trim=[('line', 560, 3), ('line', 700, 3)]),
        dict(c='#b6efd7', cut='full', hem=846, w=70, neck='halter', trim=[('sparkles', 420, 16, 9)]),
        dict(c='#e3d4ff', cut='sheath', hem=846, w=40, neck='one', under=('aline', 860, '#cdbdf2')),
        dict(c='#ffd2b0', cut='ball', hem=760, w=118, neck='sweet', straps='#f2cf72', trim=[('dots', 600, 3)]),
        dict(c='#a8ecf0', cut='aline', hem=846, w=60, neck='square', sl='flutter', trim=[('line', 800, 4)]),
        dict(c='#ffd3dc', cut='full', hem=846, w=124, neck='boat', sl='bell', trim=[('motif', 460, diamond('#ffffff', 5), 36)]),
        dict(c='#f2cf72', cut='peplum', hem=846, w=50, neck='straight', pc='#fff1c4', trim=[('sparkles', 480, 10, 10)]),
        dict(c='#fffdf8', c2='#e8c26a', cut='ball', hem=846, w=98, neck='round', sl='short', fade='#f5e6c8', id='b11',
             top=[('belt', '#e8c26a', 12)]),
        dict(c='#fff1a8', cut='aline', hem=846, w=92, hemkind='slit', depth=250, neck='halter', top=[('belt', '#e8c26a', 10)]),
    ],
    'winter': [
        dict(c='#c82a3c', cut='aline', hem=640, neck='round', sl='long', trim=[('fur',)],
             top=[('collar', W_), ('buttons', (290, 330, 420, 470, 520), '#ffe27a')]),
        dict(c='#263c74', cut='full', hem=600, neck='turtle', sl='long', trim=[('motif', 410, flake(W_), 30)]),
        dict(c='#23644a', cut='sheath', hem=700, neck='turtle', sl='long',
             trim=[('motif', 400, lambda x, y: stroke('M%s,%sL%s,%s' % (f(x), f(y - 12), f(x), f(y + 12)), '#3f8a6a', 4), 20)]),
        dict(c='#6e2f66', cut='trousers', hem=840, w=66, neck='round', sl='long', top=[('belt', W_, 10)]),
        dict(c='#c0800e', cut='bubble', hem=610, w=92, neck='turtle', sl='long', trim=[('stripes', 420, 34, 3)]),
        dict(c='#a86c3a', cut='trumpet', hem=820, w=78, neck='vneck', sl='long', top=[('lapels', '#7f4f28'),
                                                                                    ('belt', '#7f4f28', 14)]),
        dict(c='#8a2336', cut='tiered', hem=680, neck='boat', sl='bell', trim=[('line', 520, 3), ('line', 600, 3)]),
        dict(c='#136c78', cut='peplum', hem=670, neck='boat', sl='long', pc='#1d8a98', trim=[('motif', 480, nordic(W_), 24)]),
        dict(c='#a8285e', cut='ball', hem=770, w=112, neck='round', sl='short', trim=[('fur',), ('motif', 440, flake(W_), 40)]),
        dict(c='#3b3a48', cut='tulip', hem=620, neck='turtle', sl='long', trim=[('motif', 420, nordic('#e3edf8'), 22)]),
        dict(c='#2f56b0', cut='full', hem=720, w=98, neck='round', sl='bell', top=[('buttons', (290, 320, 350), W_)],
             trim=[('fur',)]),
        dict(c='#6a3a26', cut='aline', hem=846, w=104, neck='round', sl='long', trim=[('fur', '#f3e6d8')],
             top=[('collar', '#f3e6d8'), ('buttons', (300, 340, 440, 500, 560, 620), '#f2c65a')]),
    ],
}

# ---- hair: six styles per collection; hats and bands belong to the style ---------------------
HAIR = {
    'boutique': [
        dict(c='#5a3426', fringe='back', extras=[('tail_high', None), ('bow', '#c2336e')]),
        dict(c='#2b2230', fringe='blunt', len='bob', extras=[('beret', '#c2336e')]),
        dict(c='#8e3b22', fringe='swept', len='waves'),
        dict(c='#6b3f2a', fringe='curtain', extras=[('bun', None), ('headband', '#16906e')]),
        dict(c='#3a2a24', fringe='side', len='curly', extras=[('clips', '#ffd66b')]),
        dict(c='#7a4a2c', fringe='wispy', extras=[('braids', '#3566c8')]),
    ],
    'garden': [
        dict(c='#8e3b22', fringe='curtain', extras=[('pigtails', '#ffffff'), ('flowercrown', ['#ffffff', '#f7a8c4', '#ffe27a'])]),
        dict(c='#6b3f2a', fringe='swept', extras=[('braid', '#f7a8c4')]),
        dict(c='#5a3426', fringe='side', len='bob', extras=[('sunhat', ('#c9853a', '#cf3f72'))]),
        dict(c='#a0522d', fringe='wispy', len='lob', extras=[('bigbow', '#ffffff')]),
        dict(c='#3a2a24', fringe='blunt', extras=[('buns', None), ('headband', '#ffe27a')]),
        dict(c='#7a4a2c', fringe='back', len='xlong', extras=[('bandana', ('#cf3f72', '#ffffff'))]),
    ],
    'dusk': [
        dict(c='#f1e6cc', fringe='back', len='long'),
        dict(c='#f0c75e', fringe='swept', extras=[('tail_high', None), ('bow', '#2b2433')]),
        dict(c='#e6b273', fringe='side', extras=[('chignon', None), ('pearls', None)]),
        dict(c='#f2c6cf', fringe='wispy', len='shag'),
        dict(c='#f5d98a', fringe='side', len='bob', extras=[('waves_top', None), ('comb', '#2b2433')]),
        dict(c='#a8ead2', fringe='blunt', len='bob', extras=[('buns', None)]),
    ],
    'seaside': [
        dict(c='#6b3f2a', fringe='curtain', len='long', extras=[('sunhat', ('#cf9444', '#e8503a'))]),
        dict(c='#8e3b22', fringe='back', len='afro', extras=[('bandana', ('#23386e', '#ffffff'))]),
        dict(c='#3a2a24', fringe='back', extras=[('topknot', '#e8503a')]),
        dict(c='#a0522d', fringe='side', len='flip'),
        dict(c='#5a3426', fringe='back', extras=[('tail_side', '#d62f86')]),
        dict(c='#7a4a2c', fringe='blunt', len='lob', extras=[('clips', '#ffffff'), ('headband', '#e8503a')]),
    ],
    'ballroom': [
        dict(c='#f0c75e', fringe='back', extras=[('pouf', None), ('tiara', '#fff1c4')]),
        dict(c='#f5d98a', fringe='swept', extras=[('twists', None), ('headband', '#e8c26a')]),
        dict(c='#f1e6cc', fringe='curtain', extras=[('curls_top', None), ('pearls', None)]),
        dict(c='#e6b273', fringe='side', extras=[('chignon', None), ('fascinator', '#bfe3ff')]),
        dict(c='#f2a47e', fringe='wispy', len='long', extras=[('headband', '#ffffff')]),
        dict(c='#ffe3a6', fringe='back', extras=[('bun', None), ('comb', '#bfe3ff')]),
    ],
    'winter': [
        dict(c='#5a3426', fringe='side', len='long', extras=[('beanie', ('#c82a3c', '#ffffff'))]),
        dict(c='#2b2230', fringe='blunt', len='bob', extras=[('earmuffs', ('#263c74', '#6e2f66'))]),
        dict(c='#8e3b22', fringe='swept', extras=[('braids', '#c82a3c'), ('beret', '#23644a')]),
        dict(c='#6b3f2a', fringe='curtain', len='lob', extras=[('hood', ('#2f56b0', '#ffffff'))]),
        dict(c='#3a2a24', fringe='back', extras=[('chignon', None), ('earmuffs', ('#c0800e', '#8a2336'))]),
        dict(c='#7a4a2c', fringe='wispy', len='lob', extras=[('beanie', ('#8a2336', '#ffffff'))]),
    ],
}

# ---- accessories ---------------------------------------------------------------------------
SOCKS = {
    'boutique': [dict(y0=806, c='#2b2433', frill='#f7a8c4'), dict(y0=640, c='#c2336e', stripes=('#ffffff', 24)),
                 dict(y0=470, c='#3b2f55', motif=('heart', '#f7a8c4'))],
    'garden': [dict(y0=786, c='#cf3f72', frill='#ffffff'), dict(y0=670, c='#3f69c9', motif=('flower', '#ffffff'),
                                                                bow=('bow', '#ffe27a')),
               dict(y0=540, c='#6e3576', motif=('strawberry', '#ff6b6b'))],
    'dusk': [dict(y0=470, c='#2b2433', style='fishnet'), dict(y0=600, c='#14324a', band='#f0c24e'),
             dict(y0=812, c='#1f2a44', bow=('bow', '#f0c24e'))],
    'seaside': [dict(y0=826, c='#d32f3a', band='#23386e'), dict(y0=776, c='#d62f86', frill='#ffffff'),
                dict(y0=690, c='#23386e', stripes=('#ffffff', 20))],
    'ballroom': [dict(y0=640, c='#fbf3e4', style='ribbons'), dict(y0=796, c='#ffffff', frill='#f2cf72'),
                 dict(y0=630, c='#e3e7ee', bow=('bow', '#f2cf72'))],
    'winter': [dict(y0=620, c='#8a2336', style='slouch'), dict(y0=760, c='#263c74', warmer=(700, 838, '#c0800e')),
               dict(y0=560, c='#23644a', band='#ffffff', motif=('flake', '#ffffff'), bow=('pompom', '#ffffff'))],
}

GLASSES = {
    'boutique': [('cat', '#2b2433', '#3c3050', '0.88'), ('bigsquare', '#8a4a2a', '#5a3a2a', '0.8'),
                 ('heart', '#c2336e', '#ff7fa8', '0.85'), ('tiny', '#e3b04b', '#9ccbf0', '0.75')],
    'garden': [('flower', '#cf3f72', '#ffb3cf', '0.8'), ('butterfly', '#8557c9', '#c9b0f5', '0.8'),
               ('leaf', '#3f8a4a', '#bfe8a0', '0.8'), ('hexagon', '#3f69c9', '#a9c8ff', '0.8')],
    'dusk': [('star', '#f0c24e', '#fff0a6', '0.85'), ('moon', '#4a3f7a', '#bfe8ff', '0.75'),
             ('slim', '#f2b8a0', '#2b2433', '0.85'), ('diamond', '#f0c24e', '#3c3050', '0.85')],
    'seaside': [('aviator', '#e3b04b', '#5c8fd9', '0.8'), ('biground', '#e8503a', '#2b2433', '0.85'),
                ('wrap', '#ffffff', '#23386e', '0.85'), ('visor', '#d62f86', '#ff9ad0', '0.75')],
    'ballroom': [('mask', '#e8c26a', '#f2cf72', '0.95'), ('crownmask', '#dfe4ec', '#e3e7ee', '0.95'),
                 ('lorgnette', '#e8c26a', '#fff1c4', '0.6'), ('teardrop', '#fff1c4', '#bfe3ff', '0.7')],
    'winter': [('goggles', '#c82a3c', '#ffb04a', '0.8'), ('flake', '#263c74', '#bfe3ff', '0.8'),
               ('shield', '#6a3a26', '#8a5a44', '0.8'), ('octagon', '#23644a', '#9fd3c0', '0.8')],
}

EARRINGS = {
    'boutique': [('pearl', '#fffaf2', 11), ('heart', '#c2336e', 14, 'hoop'), ('bow', '#c2336e', 16),
                 ('tassel', '#3566c8', 16, 'long'), ('disc', '#e8b04a', 14), ('gem', '#16906e', 12, 'stud')],
    'garden': [('cherry', '#d62f45', 16), ('flower', '#ffffff', 16, 'stud'), ('ladybug', '#e0352f', 12),
               ('leaf', '#5fae5f', 14, 'long'), ('strawberry', '#ff5a5f', 14), ('flower', '#f7a8c4', 10, 'chandelier')],
    'dusk': [('star', '#f0c24e', 16, 'threader'), ('moon', '#fff0a6', 16, 'long'), ('star', '#bfe8ff', 9, 'chandelier'),
             ('moon', '#ffffff', 12, 'hoop'), ('disc', '#f2b8a0', 14, 'long'), ('gem', '#8fe3c6', 10, 'stud')],
    'seaside': [('shell', '#ffd2c2', 16), ('starfish', '#ff8a5b', 16), ('sun', '#ffd24f', 16, 'stud'),
                ('pearl', '#fffaf2', 9, 'bighoop'), ('drop', '#3fb5c9', 12, 'long'), ('flower', '#e8503a', 14)],
    'ballroom': [('drop', '#e3e7ee', 12, 'chandelier'), ('drop', '#2fae7a', 14, 'long'), ('pearl', '#fffaf2', 8, 'climber'),
                 ('gem', '#bfe3ff', 12), ('tassel', '#e8c26a', 18, 'long'), ('feather', '#fff1c4', 16)],
    'winter': [('flake', '#ffffff', 18), ('pompom', '#c82a3c', 20, 'stud'), ('mitten', '#263c74', 14),
               ('icicle', '#bfe3ff', 12, 'long'), ('holly', '#d62f45', 16, 'stud'), ('bell', '#e8b04a', 14)],
}

NECKLACES = {
    'boutique': [('beads', '#fffaf2', None, None, 0), ('gold', '#e8b04a', 'heart', '#c2336e', 20),
                 ('tie', '#c2336e', None, '#ffffff', 0), ('long', '#e8b04a', 'tassel', '#3566c8', 18),
                 ('bib', '#e8b04a', 'gem', '#16906e', 0), ('ybar', '#e8b04a', 'gem', '#16906e', 14)],
    'garden': [('daisychain', '#ffffff', None, '#ffd24f', 0), ('gold', '#e8b04a', 'cherry', '#d62f45', 22),
               ('ribbon', '#5fae5f', 'ladybug', '#e0352f', 14), ('long', '#e8b04a', 'strawberry', '#ff5a5f', 18),
               ('wreath', '#5fae5f', 'flower', '#f7a8c4', 14), ('chunky', '#f7a8c4', 'flower', '#ffffff', 18)],
    'dusk': [('gold', '#f0c24e', 'star', '#f0c24e', 24), ('tiered3', '#f0c24e', 'moon', '#f0c24e', 18),
             ('lariat', '#f0c24e', 'drop', '#bfe8ff', 12), ('spikes', '#2b2433', None, '#f0c24e', 0),
             ('long', '#f2b8a0', 'disc', '#f2b8a0', 18), ('bar', '#c9a0e8', None, '#8f5fd0', 0)],
    'seaside': [('lei', '#e8503a', None, '#ffd24f', 0), ('shellstring', '#7a4a2c', 'shell', '#e8503a', 12),
                ('gold', '#e3b04b', 'starfish', '#ff8a5b', 22), ('puka', '#fffaf2', None, None, 0),
                ('long', '#e3b04b', 'sun', '#ffd24f', 20), ('rope', '#3fb5c9', 'starfish', '#ff8a5b', 20)],
    'ballroom': [('riviere', '#e3e7ee', 'gem', '#bfe3ff', 0), ('pearlrope', '#fffaf2', None, None, 0),
                 ('gold', '#e8c26a', 'drop', '#2fae7a', 20), ('choker', '#fff1c4', 'pearl', '#fffaf2', 12),
                 ('collar', '#e8c26a', 'gem', '#d62f45', 14), ('festoon', '#9aa6bb', 'drop', '#bfe3ff', 9)],
    'winter': [('scarf', '#c82a3c', None, '#ffffff', 0), ('gold', '#8f9bb0', 'flake', '#ffffff', 22),
               ('choker', '#263c74', 'pompom', '#ffffff', 14), ('cowl', '#23644a', None, '#ffe27a', 0),
               ('mittens', '#e8b04a', None, '#c82a3c', 20), ('jingle', '#d62f45', 'bell', '#e8b04a', 10)],
}

BAGS = {
    'boutique': [('quilted', '#2b2433', '#f2c65a'), ('bowling', '#c2336e', '#ffffff'), ('heart', '#cc2f3c', '#ffffff'),
                 ('box', '#3566c8', '#ffd66b'), ('frame', '#16906e', '#ffffff'), ('tote', '#7446c4', '#ffffff')],
    'garden': [('picnic', '#c9853a', '#d62f45'), ('flowerbag', '#cf3f72', '#ffe27a'), ('strawberry', '#e0352f', None),
               ('basket', '#b07a3a', '#3f69c9'), ('bucket', '#8557c9', '#ffffff'), ('round', '#dd6a1c', '#ffffff')],
    'dusk': [('star', '#1f2a44', None), ('moon', '#2b2433', None), ('quilted', '#dfe4ec', None),
             ('disc', '#f2b8a0', None), ('box', '#0f7f8c', '#f0c24e'), ('heart', '#ffffff', None)],
    'seaside': [('stripetote', '#23386e', '#ffffff'), ('shell', '#e8503a', None), ('melon', '#e3445f', None),
                ('straw', '#a86c3a', '#d62f86'), ('net', '#d62f86', '#ffd24f'), ('float', '#c85a1a', '#ffffff')],
    'ballroom': [('egg', '#f2cf72', '#ffffff'), ('clutch', '#e3e7ee', '#bfe3ff'), ('reticule', '#fbf3e4', '#e8c26a'),
                 ('fan', '#ffd3dc', None), ('bowbag', '#fff1a8', '#e8c26a'), ('minaudiere', '#bfe3ff', '#ffffff')],
    'winter': [('muff', '#6a3a26', '#ffffff'), ('knit', '#c82a3c', '#ffffff'), ('puffer', '#263c74', None),
               ('gift', '#23644a', '#d62f45'), ('mittenbag', '#6e2f66', '#ffffff'), ('drum', '#a8285e', '#ffffff')],
}

# Worn flowers: for each of hair, corsage and wrist, the two flower kinds and colours. Levels 2
# and 7 have no flower strip; their characters carry the layers all the same.
WORN = {
    'boutique': [(('rose', 'rose'), ('#c2336e', '#d0466f')), (('peony', 'daisy'), ('#cc2f3c', '#7446c4')),
                 (('tulip', 'tulip'), ('#c2336e', '#3566c8'))],
    'ballroom': [(('rose', 'rose'), ('#fffaf2', '#ffe3a6')), (('lily', 'peony'), ('#fffaf2', '#ffd3dc')),
                 (('rose', 'lily'), ('#ffd3dc', '#fffaf2'))],
    'garden': [(('rose', 'rose'), ('#cf3f72', '#e0597f')), (('daisy', 'daisy'), ('#dd6a1c', '#8557c9')),
               (('tulip', 'tulip'), ('#6a48b8', '#3f69c9'))],
    'seaside': [(('hibiscus', 'plumeria'), ('#e0352f', '#e8503a')), (('plumeria', 'hibiscus'), ('#d62f86', '#e8503a')),
                (('hibiscus', 'hibiscus'), ('#b8288a', '#e04a2a'))],
    'winter': [(('poinsettia', 'holly'), ('#c82a3c', '#d62f45')), (('holly', 'holly'), ('#c82a3c', '#c82a3c')),
               (('poinsettia', 'holly'), ('#8a2336', '#c82a3c'))],
}
# Level 4's bouquets: flower kinds, colours, the wrap and the ribbon; light on the night sky.
BOUQUETS = [(('rose', 'rose'), ('#fffaf2', '#fff0c9', '#ffe3a6'), '#ffffff', '#f0c24e'),
            (('peony', 'daisy'), ('#ffd3dc', '#ffffff', '#ffc2a6'), '#fff7e6', '#ff8f86'),
            (('lily', 'tulip'), ('#fff6c8', '#ffe27a', '#ffffff'), '#e9fbff', '#8fe3c6')]

# Each bouquet its own outline: a round posy, a cascade trailing down the skirt, a tall spray.
BOUQUET_FORMS = ('posy', 'cascade', 'spray')
# What each one's thumbnail shows of the canvas: the whole outline, the trail and the tall stems too.
BOUQUET_BOXES = ((118, 296, 124, 212), (104, 300, 152, 310), (104, 236, 152, 272))

THEMES = ('boutique', 'garden', 'dusk', 'seaside', 'ballroom', 'winter')
BAG_IN_HAND = {'boutique', 'garden', 'seaside', 'ballroom', 'winter'}


def name(base, k, theme):
    return '%s%d' % (base, k) if theme == 'boutique' else '%s%d_%s' % (base, k, theme)


def luminance(hexc):
    def ch(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g_, b = (int(hexc[i:i + 2], 16) for i in (1, 3, 5))
    return 0.2126 * ch(r) + 0.7152 * ch(g_) + 0.0722 * ch(b)


LIGHT_DISCS = ['#ffe1ec', '#e3f5ee', '#ece4fb', '#fff1d6', '#e1eefb', '#fde4da']
DEEP_DISCS = ['#6a2d52', '#34406e', '#2f5a5a', '#5a3a6e', '#6e3a2e', '#2e4a6e']


def disc(colour, k):
    """A button disc the item's main colour stands out on: pale under a dark item, deep under a light one."""
    return (DEEP_DISCS if luminance(colour) > 0.45 else LIGHT_DISCS)[k % 6]


def private(rel, text):
    with open('%s/%s.svg' % (PRIVATE, rel), 'w') as fh:
        fh.write(text)


def legs_from(y0):
    one = [acc.leg_band(y0, 842, SKIN, 0, 8)]
    import body as B
    return svg(360, 900, one + [mirror(one)] + B.shoes())


def write_collection(theme):
    for k, design in enumerate(DRESSES[theme], 1):
        design = dict(design, id='%s%d' % (theme, k))
        defs, items = D.draw_dress(design)
        rel = name('dress', k, theme)
        save('character/' + rel, svg(W, H, items, defs))
        top = 236 if design.get('neck') != 'turtle' else 206
        bottom = max(design['hem'], design.get('hem2', 0)) + (design.get('depth', 30) if design.get('hemkind') == 'points' else 0)
        bottom += max([t[1] for t in design.get('trim', ()) if t[0] == 'fringe'] or [0])
        save('thumbs/' + rel, T.thumb(['character/' + rel], (40, top, 280, bottom + 20 - top), disc(design['c'], k),
                                      size=90))
    for k, design in enumerate(HAIR[theme], 1):
        rel = name('hair', k, theme)
        save('character/' + rel, svg(W, H, Hr.draw_hair(design)))
        hanging = ('braid', 'braids', 'tail_side', 'pigtails')
        long_ = design.get('len') in ('long', 'waves', 'curly', 'xlong') or any(e[0] in hanging
                                                                              for e in design.get('extras', ()))
        box = (40, 0, 280, 420) if long_ else (40, 0, 280, 280)
        save('thumbs/' + rel, T.thumb(['character/_head', 'character/' + rel], box, disc(design['c'], k + 2), size=92))
    for k, design in enumerate(SOCKS[theme], 1):
        rel = name('socks', k, theme)
        save('character/' + rel, acc.themed_socks(design))
        private('_legs_%s%d' % (theme, k), legs_from(design['y0']))
        y0 = design['y0'] - 10
        box = (100, y0, 160, 890 - y0) if y0 < 700 else (110, y0, 140, 890 - y0)
        save('thumbs/' + rel, T.thumb(['character/_legs_%s%d' % (theme, k), 'character/' + rel], box,
                                      disc(design['c'], k), size=92))
    for k, design in enumerate(GLASSES[theme], 1):
        rel = name('sunglasses', k, theme)
        save('character/' + rel, acc.themed_glasses(design))
        save('thumbs/' + rel, T.thumb(['character/' + rel], (100, 90, 160, 100), disc(design[1], k), size=96))
    for k, design in enumerate(EARRINGS[theme], 1):
        rel = name('earrings', k, theme)
        save('character/' + rel, acc.themed_earring(design))
        style = design[3] if len(design) > 3 else 'drop'
        box = {'threader': (80, 150, 64, 96), 'bighoop': (80, 150, 64, 80), 'climber': (84, 118, 56, 64)}.get(
            style, (88, 150, 48, 64))
        save('thumbs/' + rel, T.thumb(['character/' + rel], box, disc(design[1], k), size=80))
    for k, design in enumerate(NECKLACES[theme], 1):
        rel = name('jewelry', k, theme)
        save('character/' + rel, acc.themed_necklace(design))
        box = (140, 204, 80, 150) if design[0] in acc.LONG_NECKLACES else (144, 210, 72, 96)
        save('thumbs/' + rel, T.thumb(['character/' + rel], box, disc(design[1], k + 3), SKIN, size=80))
    for k, design in enumerate(BAGS[theme], 1):
        if theme in BAG_IN_HAND:
            rel = name('bag', k, theme)
            save('character/' + rel, acc.themed_bag(design))
            private('_%s' % rel, acc.themed_bag(design, with_hand=False))
            save('thumbs/' + rel, T.thumb(['character/_' + rel], (54, 496, 102, 124), disc(design[1], k + 1), size=88))
        else:
            rel = name('crossbag', k, theme)
            save('character/' + rel, acc.themed_crossbag(design))
            save('thumbs/' + rel, T.thumb(['character/' + rel], (176, 404, 96, 128), disc(design[1], k + 1), size=88))
    if theme in WORN:
        boxes = [(200, 56, 76, 72), (112, 262, 76, 104), (222, 434, 66, 64)]
        for k, (kinds, colours) in enumerate(WORN[theme], 1):
            rel = name('flower_worn', k, theme)
            save('character/' + rel, acc.themed_worn(k, kinds, colours))
            save('thumbs/' + rel, T.thumb(['character/' + rel], boxes[k - 1], disc(colours[0], k + 1), size=84))
    if theme == 'dusk':
        for k, (kinds, colours, wrap, ribbon) in enumerate(BOUQUETS, 1):
            rel = name('flower', k, theme)
            save('character/' + rel, acc.themed_bouquet(kinds, colours, wrap, ribbon, BOUQUET_FORMS[k - 1]))
            save('thumbs/' + rel, T.thumb(['character/' + rel], BOUQUET_BOXES[k - 1], disc(colours[0], k + 1), size=88))


def main():
    T.write_private()
    for theme in THEMES:
        write_collection(theme)
