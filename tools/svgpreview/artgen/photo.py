"""The card the camera button answers with: "saved" (the game draws the photo's thumbnail in
its window) and "not saved". The window's place is also in platform/sdl/PhotoCard.cpp."""
from lib import circle, rect, save, stroke, svg

W, H = 260, 420
WINDOW = (20, 20, 220, 330)  # x, y, w, h: where the thumbnail goes
BADGE = (130, 385, 27)       # centre and radius of the round sign under the window


def card(window_fill, sign):
    x, y, w, h = WINDOW
    cx, cy, r = BADGE
    return svg(W, H, [
        rect(6, 10, W - 12, H - 12, fill='#c9a3b6', rx=24, opacity=0.45),  # soft shadow
        rect(4, 2, W - 8, H - 10, fill='#ffffff', rx=24),
        rect(4, 2, W - 8, H - 10, fill='none', rx=24, stroke='#f3b6cf', stroke_width=4),
        rect(x, y, w, h, fill=window_fill, rx=10),
        circle(cx, cy, r, fill=sign[0]),
        sign[1](cx, cy),
    ])


def tick(cx, cy):
    return stroke('M%s,%sL%s,%sL%s,%s' % (cx - 13, cy + 1, cx - 4, cy + 10, cx + 14, cy - 10),
                  '#ffffff', 7)


def cross(cx, cy):
    return stroke('M%s,%sL%s,%sM%s,%sL%s,%s' % (cx - 11, cy - 11, cx + 11, cy + 11,
                                                cx + 11, cy - 11, cx - 11, cy + 11),
                  '#ffffff', 7)


def crossed_camera():
    """A grey camera struck through, in the window of the "not saved" card."""
    x, y, w, h = WINDOW
    cx, cy = x + w / 2, y + h / 2
    return [
        rect(cx - 60, cy - 36, 120, 82, fill='#b9aec0', rx=14),
        rect(cx - 22, cy - 50, 44, 20, fill='#b9aec0', rx=6),
        circle(cx, cy + 5, 25, fill='#efe8f1'),
        circle(cx, cy + 5, 14, fill='#b9aec0'),
        stroke('M%s,%sL%s,%s' % (cx - 70, cy + 60, cx + 70, cy - 60), '#e0707e', 9),
    ]


def main():
    save('ui/photo_saved', card('#efe8f1', ('#6cc48a', tick)))
    not_saved = card('#efe8f1', ('#e0707e', cross))
    save('ui/photo_not_saved', not_saved.replace('</svg>', ''.join(crossed_camera()) + '</svg>'))


if __name__ == '__main__':
    main()
