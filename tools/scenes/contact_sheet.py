#!/usr/bin/python3
"""Lays screenshots out in one contact sheet, a labelled cell per group of pictures.

    tools/scenes/contact_sheet.py OUT.png HEIGHT PER_ROW LABEL=A.png,B.png,... [LABEL=...]

Each group's pictures stand side by side, every one scaled to HEIGHT pixels high (its shape
kept), under the group's label; PER_ROW groups make a row. Needs Debian's python3-pil."""
import sys

from PIL import Image, ImageDraw

GAP, LABEL_H, BACK, INK = 12, 24, (246, 240, 248), (90, 60, 110)


def group_image(label, files, height):
    pictures = []
    for name in files:
        with Image.open(name) as p:
            p = p.convert('RGB')
            pictures.append(p.resize((max(1, round(p.width * height / p.height)), height), Image.LANCZOS))
    width = sum(p.width for p in pictures) + GAP * (len(pictures) - 1)
    cell = Image.new('RGB', (width, LABEL_H + height), BACK)
    ImageDraw.Draw(cell).text((2, 4), label, fill=INK)
    x = 0
    for p in pictures:
        cell.paste(p, (x, LABEL_H))
        x += p.width + GAP
    return cell


def main(argv):
    out, height, per_row = argv[1], int(argv[2]), int(argv[3])
    cells = []
    for group in argv[4:]:
        label, files = group.split('=', 1)
        cells.append(group_image(label, files.split(','), height))
    rows = [cells[i:i + per_row] for i in range(0, len(cells), per_row)]
    width = max(sum(c.width for c in row) + GAP * (len(row) + 1) for row in rows)
    total = sum(max(c.height for c in row) + GAP for row in rows) + GAP
    sheet = Image.new('RGB', (width, total), BACK)
    y = GAP
    for row in rows:
        x = GAP
        for c in row:
            sheet.paste(c, (x, y))
            x += c.width + GAP
        y += max(c.height for c in row) + GAP
    # 256 colours keep the pastel art faithful at a fraction of the file's size.
    sheet.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(out, optimize=True)
    print('wrote', out, '(%d x %d)' % sheet.size)


if __name__ == '__main__':
    main(sys.argv)
