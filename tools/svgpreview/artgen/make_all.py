"""Writes every SVG under assets/art from the drawing code beside this file.

    /usr/bin/python3 tools/svgpreview/artgen/make_all.py   # needs python3-fonttools, fonts-comfortaa (README.md)

The order matters only for the icons and composites (thumbs, how-to cards, advert), which are
built from the item layers written before them."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import acc, bgs, body, dress, face, fashion_lines, hair, lib, photo, thumbs, ui  # noqa: E402

for module in (body, hair, dress, acc, face, bgs, fashion_lines, thumbs, ui, photo):
    module.main()
print('art written to', lib.OUT)
