#!/usr/bin/env python3
"""Writes the game's copy of Quicksand Bold, in which the figure 4 leaves no wider gap than the others.

Quicksand's 4 carries twice the side bearings of the other figures, so "44" reads as "4 4" on a counter. The copy
gives it the bearings of its neighbours and a family name of its own, so that it never stands in for the system's
Quicksand. The font's licence (SIL OFL 1.1) allows a modified copy under the same licence.
"""
import sys

from fontTools.ttLib import TTFont

FAMILY = "Letterfield Quicksand"
BEARING = 40  # font units, as 0, 6 and 9 have


def even_the_four(font):
    glyphs, metrics = font["glyf"], font["hmtx"]
    name = font.getBestCmap()[ord("4")]
    glyph = glyphs[name]
    glyph.recalcBounds(glyphs)
    glyph.coordinates.translate((BEARING - glyph.xMin, 0))
    glyph.recalcBounds(glyphs)
    metrics[name] = (glyph.xMax + BEARING, glyph.xMin)


def rename(font):
    for record in font["name"].names:
        text = record.toUnicode()
        if record.nameID in (1, 4, 16):
            record.string = text.replace("Quicksand", FAMILY)
        elif record.nameID in (3, 6):
            record.string = text.replace("Quicksand", FAMILY.replace(" ", ""))


def main(source, target):
    font = TTFont(source)
    even_the_four(font)
    rename(font)
    font.save(target)


if __name__ == "__main__":
    main(*sys.argv[1:])
