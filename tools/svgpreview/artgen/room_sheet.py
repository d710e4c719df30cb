"""room_sheet.py THEME GROUP out.png: a contact sheet of one collection's items of a group, each
worn by the character over the part of its room behind her, as the level shows it (the
character's canvas at design (180, 248)). Drawn by svgpreview (SVGPREVIEW names the binary;
default build/svgpreview/svgpreview), so with the game's own renderer.

    python3 tools/svgpreview/artgen/room_sheet.py winter dress /tmp/winter-dresses.png"""
import os, re, subprocess, sys, tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', '..'))
ART = os.path.join(ROOT, 'assets', 'art')
TOOL = os.environ.get('SVGPREVIEW', os.path.join(ROOT, 'build', 'svgpreview', 'svgpreview'))
ROOMS = {'boutique': 'dressup', 'garden': 'dressup_garden', 'dusk': 'dressup_evening',
         'seaside': 'dressup_seaside', 'ballroom': 'dressup_ballroom', 'winter': 'dressup_winter'}
BODY = {'seaside': 'body_b'}
COUNTS = {'dress': 12, 'hair': 6, 'socks': 3, 'sunglasses': 4, 'earrings': 6, 'jewelry': 6, 'bag': 6,
          'crossbag': 6, 'flower': 3, 'flower_worn': 3}
ORIGIN = (180, 248)


def parts(rel, prefix):
    t = open(os.path.join(ART, rel + '.svg')).read()
    t = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), t)
    t = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), t)
    m = re.search(r'<defs>(.*?)</defs>', t)
    body = re.sub(r'<defs>.*?</defs>', '', t)
    body = re.sub(r'^<svg[^>]*>', '', body.strip())
    return (m.group(1) if m else ''), re.sub(r'</svg>$', '', body)


def cell(theme, group, k, tmp):
    suffix = '' if theme == 'boutique' else '_' + theme
    body, item = 'character/' + BODY.get(theme, 'body'), 'character/%s%d%s' % (group, k, suffix)
    if group == 'flower':
        layers = [body, 'character/hands_bouquet', item]
    elif group == 'crossbag':
        layers = [body, item, 'character/hands_free']
    elif group == 'bag':
        layers = [body, 'character/arm_right', item]
    else:
        layers = [body, item, 'character/arm_right', 'character/arm_left']
    defs, body = parts('bg/' + ROOMS[theme], 'r')
    items = ['<g transform="translate(%d %d)">%s</g>' % (-ORIGIN[0], -ORIGIN[1], body)]
    for i, rel in enumerate(layers):
        d, b = parts(rel, 'l%d' % i)
        defs += d
        items.append(b)
    p = os.path.join(tmp, '%s%d.svg' % (group, k))
    with open(p, 'w') as fh:
        fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="360" height="900" viewBox="0 0 360 900">'
                 '<defs>%s</defs>%s</svg>' % (defs, ''.join(items)))
    return p


def main():
    theme, group, out = sys.argv[1:4]
    tmp = tempfile.mkdtemp(prefix='room-sheet-')
    cells = [cell(theme, group, k, tmp) for k in range(1, COUNTS[group] + 1)]
    subprocess.run([TOOL, '-c', '6', '-s', '240x600', '-o', out] + cells, check=True)


if __name__ == '__main__':
    main()
