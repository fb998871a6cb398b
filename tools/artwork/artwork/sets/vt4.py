"""VT4: pink and purple among high mountains."""

from functools import partial

from PIL import ImageOps

from .. import emblems, marks
from ..canvas import Canvas
from ..fields import pixels, ramp, tinted
from ..keycaps import DELETE, ENTER, ESCAPE, KeyStyle, keycaps
from ..noise import noise
from . import worlds
from .backgrounds import backgrounds

FOLDER = "src/Editions/VT4Kelvane/Resources"
PINK, YELLOW, BLACK = "#FF71E0", "#FFD23C", "#000000"


def upright_line():
    return tinted(marks.rule(1024, 8, 2, 0.08).T * 0.75)


def wait_notice():
    canvas = Canvas(128, 64)
    canvas.text("PLEASE WAIT", 64, 32, 19, spacing=0.6)
    return canvas.image()


def list_header():
    """Festival colours brushed wet into each other, between two borders of small diamonds."""
    across = pixels(560, 45)[0] / 560 + 0.05 * marks.bristles(560, 45, 41) + 0.04 * noise(560, 45, 42, 60)
    colours = ramp(("#5C2CC8", "#E03CC0", "#FF8C4C", PINK, "#8C3CDC", "#2C9CDC"), across)
    image = tinted(marks.torn(marks.inset(560, 45), 1.2, 43, stretch=6), colours)
    border = Canvas(560, 45)
    for x in range(10, 560, 12):
        for y in (6, 39):
            border.polygon([(x - 3, y), (x, y - 2.5), (x + 3, y), (x, y + 2.5)], YELLOW, 0.85)
    image.alpha_composite(border.image())
    return image


def drum():
    canvas = Canvas(32, 64)
    for x, y, width, height, radius in (
        (13, 30, 6, 32, 3),
        (12.5, 2, 7, 9, 3.5),
        (3, 11, 26, 19, 4),
        (2, 9, 28, 4, 2),
        (2, 28, 28, 4, 2),
    ):
        canvas.box(x, y, width, height, radius=radius)
        canvas.box(x, y, width, height, BLACK, radius=radius, stroke=1.2)
    canvas.line([(5 + step * 3.67, 24 if step % 2 else 17) for step in range(7)], 1.1, BLACK)
    return canvas.image()


def drum_string():
    canvas = Canvas(8, 32)
    canvas.line([(4, 0), (4, 26)], 1.3, BLACK)
    canvas.disc(4, 27.5, 3.2, BLACK)
    return canvas.image()


def pictures():
    return {
        "vantrel4.ico": partial(emblems.icon, emblems.summit, YELLOW, ("#B03CA8", "#2C1860")),
        **backgrounds("vt4", worlds.HIGH_SHRINE, worlds.HIGH_VALLEYS),
        **keycaps(KeyStyle("#FFFFFF", "#A898BC", "#281840", wide=128), "_vt4", (ESCAPE, ENTER, DELETE)),
        **marks.common_textures("_vt4", PINK),
        "Textures/Ostravel_logo.png": partial(emblems.badge, emblems.summit, YELLOW, 67, 50),
        "Textures/pc_mm_line.png": upright_line,
        "Textures/tx_script_loading.png": wait_notice,
        "Textures/arrow.png": lambda: ImageOps.mirror(marks.chevron(48, 70, 7)),
        "Textures/list_header_vt4.png": list_header,
        "Textures/tx_arrow_01.png": partial(marks.triangle, outline="#201030"),
        "Loading/tx_drum.png": drum,
        "Loading/tx_drum_string.png": drum_string,
    }
