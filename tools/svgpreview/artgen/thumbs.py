"""Round item-button icons (120 x 120): a pastel disc with the item drawn small, made from the
item's own layer so the icon always matches what the player puts on; and the category tab icons."""
import re
from lib import OUT, PRIVATE, circle, f, g, mirror, path, rect, save, stroke, svg
from body import SKIN

ART = OUT

def inner(rel, prefix):
    """Defs and drawing of an art file, with its gradient ids made unique by prefix."""
    src = '%s/%s.svg' % (PRIVATE, rel.split('/')[-1]) if '/_' in rel else '%s/%s.svg' % (ART, rel)
    t = open(src).read()
    t = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), t)
    t = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), t)
    m = re.search(r'<defs>(.*?)</defs>', t)
    defs = m.group(1) if m else ''
    body = re.sub(r'<defs>.*?</defs>', '', t)
    if rel.startswith('face/'):
        # icons show one eye or cheek: drop the mirrored right half
        body = re.sub(r'<g transform="matrix\(-1 0 0 1 600 0\)">.*</g>', '', body)
    body = re.sub(r'^<svg[^>]*>', '', body.strip())
    body = re.sub(r'</svg>$', '', body)
    return defs, body

def fit(box, size=84, c=60):
    x, y, w, h = box
    s = size / max(w, h)
    return 'translate(%s %s) scale(%s) translate(%s %s)' % (f(c - w * s / 2), f(c - h * s / 2), ('%.4f' % s),
                                                              f(-x), f(-y))

PASTELS = ['#ffe1ec', '#e3f5ee', '#ece4fb', '#fff1d6', '#e1eefb', '#fde4da']

def disc(bg, inner_c=None):
    it = [circle(60, 60, 57, '#ffffff'), circle(60, 60, 52, bg)]
    if inner_c:
        it.append(circle(60, 60, 44, inner_c))
    it.append(path('M24,44A40 40 0 0 1 60,18', fill='none', stroke='#ffffff', stroke_width='5', stroke_linecap='round',
                   opacity='0.7'))
    return it

def thumb(layers, box, bg, inner_c=None, size=84, extra=()):
    defs, body = [], []
    for i, rel in enumerate(layers):
        d, b = inner(rel, 'l%d' % i)
        defs.append(d)
        body.append(b)
    return svg(120, 120, disc(bg, inner_c) + [g(body, transform=fit(box, size))] + list(extra), [d for d in defs if d])

HEMS = [600, 640, 612, 846, 600, 624, 706, 850, 836, 566, 848, 566, 640]
HAIR_BOX = [(84, 30, 192, 220), (70, 30, 220, 390), (90, 30, 230, 270), (92, 2, 176, 220), (82, 20, 196, 200),
            (96, 30, 186, 440), (84, 30, 192, 360)]

def tab_icons():
    """Category tab icons, drawn on no background (the tab sprite gives it)."""
    ic = {}
    ic['lips'] = [rect(44, 58, 32, 44, '#c9a8f5', rx=5), rect(48, 46, 24, 16, '#e3b04b', rx=3),
                  path('M50,46L50,24C50,16 70,14 70,22L70,46Z', '#f06a8f'),
                  path('M54,40L54,26C54,22 60,22 60,24', fill='none', stroke='#ffb0c6', stroke_width='3',
                       stroke_linecap='round'), rect(44, 72, 32, 5, '#b597ea')]
    pal = [rect(16, 34, 88, 56, '#f6e8f2', rx=12), rect(16, 34, 88, 56, 'none', rx=12, stroke='#d9b8cf', stroke_width='3')]
    for i, c in enumerate(('#f28ab8', '#a98be8', '#f0a55e', '#6fd0b0', '#74aef0', '#e5899c')):
        pal.append(circle(32 + (i % 3) * 28, 50 + (i // 3) * 24, 9.5, c))
    ic['eyeshade'] = pal
    ic['blush'] = [circle(46, 70, 30, '#f7d7e3'), circle(46, 70, 22, '#f58fb0'), circle(40, 64, 6, '#ffc2d6'),
                   path('M72,52L96,18L106,26L82,60Z', '#e3b04b'), path('M66,58C62,50 70,40 78,44L86,52C90,60 80,68 72,64Z',
                                                                       '#fbb8cd')]
    ic['mascara'] = [rect(52, 62, 18, 44, '#7b6bb8', rx=6), rect(54, 54, 14, 12, '#e3b04b', rx=2),
                     stroke('M61,54L61,26', '#5d4a57', 3)] + [
        stroke('M%s,%sL%s,%s' % (f(61 - 8), f(y), f(61 + 8), f(y)), '#2a1c17', 2.5) for y in range(16, 36, 4)]
    ic['eye'] = [path('M14,62C34,30 86,30 106,62C86,92 34,92 14,62Z', '#ffffff', stroke='#3a2621', stroke_width='5',
                      stroke_linejoin='round'), circle(60, 62, 20, '#4f8fd9'), circle(60, 62, 10, '#24160f'),
                 circle(67, 55, 5, '#ffffff')] + [stroke('M%s,%sL%s,%s' % (f(x), f(y), f(x2), f(y2)), '#3a2621', 4)
                                                  for x, y, x2, y2 in ((34, 40, 28, 30), (60, 33, 60, 22), (86, 40, 92, 30))]
    return ic

def write_private():
    """The bare head, bare legs and hand-less bags that some icons are built on."""
    import body as B
    import acc
    open('%s/_head.svg' % PRIVATE, 'w').write(svg(360, 900, B.head() + B.face('a')))
    for k, y0 in ((1, 770), (2, 640), (3, 470)):
        one = [acc.leg_band(y0, 842, B.SKIN, 0, 8)]
        open('%s/_legs%d.svg' % (PRIVATE, k), 'w').write(svg(360, 900, one + [mirror(one)] + B.shoes()))

def main():
    # The dress-up items' icons are written with their collections (fashion_lines.py); here the
    # make-up swatches and the category tabs.
    write_private()
    for k in range(1, 7):
        save('thumbs/lips%d' % k, thumb(['face/lips%d' % k], (246, 392, 108, 70), PASTELS[k % 6], SKIN, size=74))
        save('thumbs/eyeshade%d' % k, thumb(['face/eyeshade%d' % k, 'face/eye0', 'face/mascara0'], (168, 214, 134, 124),
                                            PASTELS[(k + 2) % 6], SKIN, size=76))
        save('thumbs/blush%d' % k, thumb(['face/blush%d' % k], (160, 344, 116, 80), PASTELS[(k + 4) % 6], SKIN, size=80))
        save('thumbs/mascara%d' % k, thumb(['face/eye0', 'face/mascara%d' % k], (164, 226, 140, 124),
                                           PASTELS[(k + 1) % 6], SKIN, size=76))
        save('thumbs/eye%d' % k, thumb(['face/eye%d' % k], (180, 258, 100, 80), PASTELS[(k + 3) % 6], SKIN, size=80))
    tabs = {'dress': (['character/dress1'], (56, 240, 248, 410)), 'hair': (['character/_head', 'character/hair2'],
                                                                           HAIR_BOX[2]),
            'socks': (['character/_legs2', 'character/socks2'], (124, 640, 112, 236)), 'sunglasses': (['character/sunglasses1'],
                                                                               (112, 118, 136, 64)),
            'earrings': (['character/earrings3'], (96, 154, 32, 46)), 'jewelry': (['character/jewelry2'],
                                                                           (150, 218, 60, 70)),
            'bag': (['character/_bag1'], (60, 510, 90, 94)), 'flower': (['character/flower1'], (118, 300, 124, 196))}
    for name, (layers, box) in tabs.items():
        defs, body = [], []
        for i, rel in enumerate(layers):
            d, b = inner(rel, 'l%d' % i)
            defs.append(d)
            body.append(b)
        save('thumbs/tab_' + name, svg(120, 120, [g(body, transform=fit(box, 100))], [d for d in defs if d]))
    for name, items in tab_icons().items():
        save('thumbs/tab_' + name, svg(120, 120, items))

