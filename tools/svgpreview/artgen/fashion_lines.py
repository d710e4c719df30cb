"""The six dress-up levels' collections: every level's dresses, socks and bags in its own palette,
and its dresses with the level's motif along the hem and its own finish of the hem, so the six outfits on the finale runway
look like six collections. The boutique (level 2) wears the base art; the others are made here
from it:

    character/dress3_garden.svg, thumbs/dress3_garden.svg, character/bag2_winter.svg, ...

A palette is a hue the collection gathers round, how far the base hues may spread from it, and
how saturated and light it is; skin and white keep their colour."""
import colorsys
import re

import acc
import dress as D
import thumbs as T
from body import SKIN, SKIN_SH, W, H
from lib import *

# name: (hue, spread, saturation factor, lightness factor, lightness lift, motif colour)
THEMES = {
    'garden': (0.14, 0.45, 1.05, 1.0, 0.02, '#ffffff'),   # level 3: spring yellows, peach, leaf
    'dusk': (0.70, 0.30, 1.10, 0.86, 0.0, '#ffe27a'),      # level 4: violet and midnight blue
    'seaside': (0.50, 0.40, 1.10, 0.95, 0.02, '#ffffff'),  # level 6: aqua, turquoise, sea blue
    'ballroom': (0.95, 0.22, 1.25, 0.80, 0.0, '#f2d690'),  # level 7: wine, rose and gold
    'winter': (0.58, 0.18, 0.55, 1.0, 0.06, '#ffffff'),    # level 8: ice blue and silver
}
KEEP = {SKIN, SKIN_SH, '#ffffff', '#fff', '#000000'}
BASE_HUE = 0.92  # the boutique's pink, the centre of the base palette


def tint(hexc, theme):
    if hexc.lower() in KEEP or len(hexc) != 7:
        return hexc
    hue, spread, sat, light, lift, _ = THEMES[theme]
    r, g_, b = (int(hexc[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g_, b)
    if s < 0.08:
        return hexc
    offset = ((h - BASE_HUE + 0.5) % 1) - 0.5
    h = (hue + offset * spread) % 1
    s = min(1, s * sat)
    l = max(0.12, min(0.96, l * light + lift))
    r, g_, b = colorsys.hls_to_rgb(h, l, s)
    return '#%02x%02x%02x' % tuple(round(v * 255) for v in (r, g_, b))


def recolour(svg_text, theme):
    return re.sub(r'#[0-9a-fA-F]{6}\b', lambda m: tint(m.group(0), theme), svg_text)


def motif(theme, x, y, c):
    if theme == 'garden':
        return D.flower(x, y, 6.5, c, '#ffd66b')
    if theme == 'dusk':
        return star(x, y, 6.5, 2.8, fill=c)
    if theme == 'seaside':
        return stroke('M%s,%sQ%s,%s %s,%sQ%s,%s %s,%s' % (f(x - 8), f(y), f(x - 4), f(y - 5), f(x), f(y), f(x + 4),
                                                           f(y + 5), f(x + 8), f(y)), c, 2.4)
    if theme == 'ballroom':
        return path('M%s,%sL%s,%sL%s,%sL%s,%sZ' % (f(x), f(y - 7), f(x + 5), f(y), f(x), f(y + 7), f(x - 5), f(y)), c)
    return ''.join(stroke('M%s,%sL%s,%s' % (f(x - 7 * dx), f(y - 7 * dy), f(x + 7 * dx), f(y + 7 * dy)), c, 2)
                   for dx, dy in ((1, 0), (0.5, 0.87), (-0.5, 0.87)))


def hem_motifs(theme, pts, hem):
    """Two rows of the collection's motif just above the hem, inside the skirt's edges."""
    c = THEMES[theme][5]
    out = []
    for row, y in enumerate((hem - 26, hem - 58)):
        if y < 400:
            continue
        xl = D.interp(pts, y) + 14
        step = 26
        x = 180 + (step / 2 if row else 0)
        xs = []
        while x < 360 - xl:
            xs.append(x)
            x += step
        x = 180 + (step / 2 if row else 0) - step
        while x > xl:
            xs.append(x)
            x -= step
        out += [motif(theme, x, y, c) for x in xs]
    return out


def hem_finish(theme, pts, hem):
    """The collection's cut at the hem: petals (garden), a ruffle (seaside), a fur trim
    (winter); the others keep the base hem."""
    x0 = pts[-1][0]
    n = max(4, int((360 - 2 * x0) / 18))
    step = (360 - 2 * x0) / n
    xs = [x0 + step * (j + 0.5) for j in range(n)]
    if theme == 'garden':
        return [ellipse(x, hem + 2, step * 0.52, 8, '#fff4d6') for x in xs]
    if theme == 'seaside':
        return [path('M%s,%sQ%s,%s %s,%sZ' % (f(x - step / 2), f(hem - 2), f(x), f(hem + 16), f(x + step / 2),
                                              f(hem - 2)), '#e9fbff') for x in xs]
    if theme == 'winter':
        return [D.hem_band(pts, hem + 4, 14, '#ffffff')] + [circle(x, hem + 4, step * 0.42, '#ffffff') for x in xs]
    return []


def themed_dress(i, theme):
    """Dress i in the collection's palette, with its motif along the hem of its first skirt."""
    skirts = []
    original = D.skirt

    def recording(color, style, hem, wavy=0):
        result = original(color, style, hem, wavy)
        skirts.append((result[1], hem))
        return result

    D.skirt = recording
    try:
        defs, items = D.dress_items(i)
    finally:
        D.skirt = original
    text = recolour(svg(W, H, items, defs), theme)
    pts, hem = skirts[0]
    extra = hem_finish(theme, pts, hem) + hem_motifs(theme, pts, hem)
    return text.replace('</svg>', ''.join(extra) + '</svg>')


def main():
    for theme in THEMES:
        for k in range(1, 13):
            save('character/dress%d_%s' % (k, theme), themed_dress(k, theme))
            save('thumbs/dress%d_%s' % (k, theme),
                 T.thumb(['character/dress%d_%s' % (k, theme)], (50, 236, 260, T.HEMS[k] - 230),
                         T.PASTELS[k % 6], size=88))
        for k in range(1, 4):
            save('character/socks%d_%s' % (k, theme), recolour(acc.socks(k), theme))
            save('thumbs/socks%d_%s' % (k, theme), recolour(open('%s/thumbs/socks%d.svg' % (OUT, k)).read(), theme))
        for k in range(1, 7):
            # the dusk level holds a bouquet, so its bags are worn across the body
            for kind in ('crossbag',) if theme == 'dusk' else ('bag',):
                base = acc.bag(k) if kind == 'bag' else acc.crossbag(k)
                save('character/%s%d_%s' % (kind, k, theme), recolour(base, theme))
                save('thumbs/%s%d_%s' % (kind, k, theme),
                     recolour(open('%s/thumbs/%s%d.svg' % (OUT, kind, k)).read(), theme))
