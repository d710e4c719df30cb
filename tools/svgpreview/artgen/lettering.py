"""Words as outlines: the glyphs of a rounded font turned into SVG paths, so that the game draws
its words as art, with no text library at run time (SDL_image's reader draws no text elements).

The font is Comfortaa Bold from Debian's fonts-comfortaa, read with python3-fonttools; both are
needed only where the art is generated (see tools/svgpreview/README.md), never by the game.
Glyphs are placed by their advance widths with the font's pair kerning where it has a simple
kern table; the outlines are quadratic curves, which the reader draws."""
import os
from lib import f, path

FONT = os.environ.get('WARDROBE_FONT', '/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf')

try:
    from fontTools.ttLib import TTFont
    from fontTools.pens.basePen import BasePen
except ImportError as e:  # pragma: no cover - a clear message instead of a trace
    raise SystemExit('the art generator needs python3-fonttools (apt-get install python3-fonttools '
                     'fonts-comfortaa): %s' % e)

_font = None

def font():
    global _font
    if _font is None:
        if not os.path.exists(FONT):
            raise SystemExit('no font at %s (apt-get install fonts-comfortaa)' % FONT)
        _font = TTFont(FONT)
    return _font

class _PathPen(BasePen):
    """Path data in absolute moves, lines and quadratic curves, placed by an affine map."""

    def __init__(self, glyph_set, place):
        super().__init__(glyph_set)
        self.place = place
        self.d = []

    def _pt(self, p):
        x, y = self.place(p)
        return '%s,%s' % (f(x), f(y))

    def _moveTo(self, p):
        self.d.append('M' + self._pt(p))

    def _lineTo(self, p):
        self.d.append('L' + self._pt(p))

    def _qCurveToOne(self, p1, p2):
        self.d.append('Q%s %s' % (self._pt(p1), self._pt(p2)))

    def _curveToOne(self, p1, p2, p3):
        self.d.append('C%s %s %s' % (self._pt(p1), self._pt(p2), self._pt(p3)))

    def _closePath(self):
        self.d.append('Z')

def _kerning(ft):
    if 'kern' not in ft:
        return {}
    pairs = {}
    for table in ft['kern'].kernTables:
        pairs.update(getattr(table, 'kernTable', {}))
    return pairs

def measure(text, size):
    """The advance width of a line of text at a font size (pixels per em)."""
    ft = font()
    scale = size / ft['head'].unitsPerEm
    cmap, hmtx, kern = ft.getBestCmap(), ft['hmtx'], _kerning(ft)
    width, prev = 0, None
    for ch in text:
        name = cmap.get(ord(ch), '.notdef')
        if prev is not None:
            width += kern.get((prev, name), 0)
        width += hmtx[name][0]
        prev = name
    return width * scale

def text_d(text, x, baseline, size, anchor='middle'):
    """Path data of a line of text: x is its left end, middle or right end (anchor), baseline
    the y of its baseline, size in pixels per em."""
    ft = font()
    glyphs = ft.getGlyphSet()
    scale = size / ft['head'].unitsPerEm
    cmap, hmtx, kern = ft.getBestCmap(), ft['hmtx'], _kerning(ft)
    width = measure(text, size)
    left = x - {'start': 0, 'middle': width / 2, 'end': width}[anchor]
    d, pen_x, prev = [], 0.0, None
    for ch in text:
        name = cmap.get(ord(ch), '.notdef')
        if prev is not None:
            pen_x += kern.get((prev, name), 0)
        ox = pen_x
        pen = _PathPen(glyphs, lambda p, ox=ox: (left + (ox + p[0]) * scale, baseline - p[1] * scale))
        glyphs[name].draw(pen)
        d += pen.d
        pen_x += hmtx[name][0]
        prev = name
    return ''.join(d)

def words(text, x, baseline, size, fill='#ffffff', outline=None, outline_width=None, anchor='middle', **kw):
    """A line of text as art: filled glyphs, over an outline stroke of the same shapes when
    outline is a colour (it keeps light letters readable on any ground)."""
    d = text_d(text, x, baseline, size, anchor)
    out = []
    if outline:
        out.append(path(d, fill=outline, stroke=outline, stroke_width=f(outline_width or size * 0.16),
                        stroke_linejoin='round', **kw))
    out.append(path(d, fill=fill, **kw))
    return ''.join(out)

def fit_size(text, width, size):
    """The font size at most size at which text fits in width."""
    w = measure(text, size)
    return size if w <= width else size * width / w
