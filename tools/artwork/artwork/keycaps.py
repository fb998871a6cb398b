"""Pictures of keyboard keys, named by scan code."""

from dataclasses import dataclass
from functools import partial

from .canvas import Canvas

ESCAPE, ENTER, SPACE, DELETE = 1, 28, 57, 211
LETTERS = {17: "W", 19: "R", 20: "T", 25: "P", 30: "A", 33: "F", 46: "C"}
WORDS = {ESCAPE: "Esc", DELETE: "Delete"}


@dataclass(frozen=True)
class KeyStyle:
    face: str
    edge: str
    legend: str
    height: int = 64
    wide: int = 92  # the width of a key that is not a letter
    radius: int = 8
    depth: int = 5  # how much of the key's front shows below its face


def keycaps(style, suffix, wide_keys):
    """The painters of all letter keys and of `wide_keys`, by file name."""
    codes = (*LETTERS, *wide_keys)
    return {f"Keybindings/tx_key_{code}{suffix}.png": partial(_keycap, style, code) for code in codes}


def _keycap(style, code):
    width, height = style.height if code in LETTERS else style.wide, style.height
    canvas = Canvas(width, height)
    canvas.box(4, 4, width - 8, height - 8, style.edge, radius=style.radius + 2)
    canvas.box(6, 6, width - 12, height - 12 - style.depth, style.face, radius=style.radius)
    with canvas.at(width / 2, (height - style.depth) / 2, height / 64):
        if code == ENTER:
            canvas.line([(17, -10), (17, 4), (-10, 4)], 5, style.legend)
            canvas.polygon([(-21, 4), (-7, -6), (-7, 14)], style.legend)
        elif code == SPACE:
            canvas.line([(-22, -2), (-22, 9), (22, 9), (22, -2)], 5, style.legend)
        else:
            canvas.text(LETTERS.get(code) or WORDS[code], 0, 0, {DELETE: 26, ESCAPE: 32}.get(code, 38), style.legend)
    return canvas.image()
