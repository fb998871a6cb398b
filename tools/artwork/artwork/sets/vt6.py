"""VT6: cream and amber before a red, smoky coast."""

from dataclasses import replace
from functools import partial

import numpy as np

from .. import emblems, marks
from ..canvas import ERASE, Canvas
from ..fields import pixels, smoothstep, tinted
from ..keycaps import DELETE, ENTER, ESCAPE, SPACE, KeyStyle, keycaps
from ..noise import noise
from . import worlds
from .backgrounds import backgrounds

FOLDER = "src/Editions/VT6Kelvane/Resources"
AMBER, YELLOW, PANEL = "#E09121", "#FEC63C", "#131313"
KEYS = KeyStyle("#FFFFFF", "#000000", "#000000", height=72, wide=112, radius=10, depth=0)
WIDE_KEYS = (ESCAPE, ENTER, SPACE, DELETE)


def torn_edge(width, peak, hanging):
    """A strip of the dialog's panel that is deepest at `peak` of its width."""
    x, y = pixels(width, 12)
    depth = np.interp(x / width, (0, peak - 0.15, peak, peak + 0.15, 1), (0, 5, 10, 4, 0))
    depth *= 1 + 0.14 * noise(width, 12, width, 30, 3)[:1]
    return tinted(smoothstep(-0.5, 0.5, depth - (y if hanging else 12 - y)), PANEL)


def warning_icon():
    canvas = Canvas(88, 88)
    canvas.arc(44, 44, 41, 4, AMBER)
    canvas.outline([(44, 19), (67, 59), (21, 59)], 4, AMBER)
    canvas.line([(44, 34), (44, 45)], 4.5, AMBER)
    canvas.disc(44, 52, 2.6, AMBER)
    return canvas.image()


def header_band():
    x, y = pixels(100, 32)
    bite = np.abs(noise(100, 32, 61, 12, 2)) * 1.3
    top = y - smoothstep(45, 100, x) * (1.5 + bite)
    bottom = 32 - y - smoothstep(55, 0, x) * (1.5 + bite)
    return tinted(smoothstep(-0.5, 0.5, np.minimum(top, bottom)))


def spinner_ring():
    canvas = Canvas(68, 68)
    for third in np.arange(3) / 3:
        canvas.arc(34, 34, 31.5, 4, AMBER, start=third + 0.022, end=third + 0.311)
    return canvas.image()


def spinner_emblem():
    canvas = Canvas(68, 68)
    with canvas.at(34, 34, 24):
        emblems.island_palm(canvas, AMBER)
    return canvas.image()


def spinner_runner():
    canvas = Canvas(68, 68)
    canvas.disc(41, 17, 4.6, AMBER)
    canvas.line([(37, 26), (31, 37)], 7, AMBER)
    for limb in ([(37, 25), (43, 32), (50, 28)], [(37, 25), (27, 24), (22, 31)]):
        canvas.line(limb, 3.6, AMBER)
    for limb in ([(31, 37), (41, 42), (38, 53)], [(31, 37), (27, 46), (17, 47)]):
        canvas.line(limb, 4.6, AMBER)
    return canvas.image()


def pictures():
    return {
        "vantrel6.ico": partial(emblems.icon, emblems.island_palm, YELLOW, ("#8C2014", "#240808")),
        **backgrounds("vt6", worlds.RED_COAST),
        **keycaps(KEYS, "_vt6", WIDE_KEYS),
        **keycaps(replace(KEYS, edge=ERASE, legend=ERASE), "_m_vt6", WIDE_KEYS),
        **marks.common_textures("_vt6", AMBER),
        "Textures/emblem_vt6.png": partial(emblems.badge, emblems.island_palm, YELLOW, 648),
        "Textures/tx_msg_topline.png": partial(torn_edge, 516, 0.42, hanging=False),
        "Textures/tx_msg_bottomline.png": partial(torn_edge, 600, 0.62, hanging=True),
        "Textures/tx_msg_warningicon.png": warning_icon,
        "Textures/tx_header_band.png": header_band,
        "Textures/tx_icon_common_arrow.png": partial(marks.chevron, 24, 36, 4),
        "Textures/tx_arrow_01.png": marks.triangle,
        "Loading/tx_loading_spinner01.png": spinner_ring,
        "Loading/tx_loading_spinner02.png": spinner_emblem,
        "Loading/tx_loading_spinner03.png": spinner_runner,
    }
