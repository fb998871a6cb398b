"""VT5's backgrounds: a northern farming valley through its hours and seasons."""

from dataclasses import replace

from ..landscape import presets as p
from ..landscape.figures import barn, broadleaf, conifer, lookout, snag
from ..landscape.scene import Foreground, Landmark, Scene

PINE_BANK = Foreground("#3A5230", figures=((conifer, 0.03, 0.86), (conifer, 0.105, 0.6), (conifer, 0.975, 0.52)))
PINES_RIGHT = Foreground("#34482E", 0.06, 0.17, ((conifer, 0.9, 0.55), (conifer, 0.965, 0.8), (conifer, 0.02, 0.4)))
OAK_BANK = Foreground("#566030", 0.15, 0.07, ((broadleaf, 0.07, 0.72),), ("#F0C050", "#FFF0D0"))
GRASS = Foreground("#7A7034", 0.11, 0.09, flowers=("#F0B040", "#FFE8B0"))
FALL = replace(p.OAKS, colours=("#B03C1E", "#E07E22", "#F0BC3C"), cover=0.62, spacing=12)
SPARSE_PINES = replace(p.PINES, cover=0.36)

MAIN = Scene(3, p.GOLDEN_HOUR, replace(p.LAKE, peaks=2400), (p.PINES,), foreground=PINE_BANK, birds=9)

SCENES = {
    "dawn": Scene(11, p.DAWN, p.HIGHLANDS, (p.PINES,), foreground=PINES_RIGHT, horizon=0.5, birds=7),
    "lake": Scene(5, p.MORNING, replace(p.LAKE, peaks=2300, snow=800, eye=30), (p.PINES,), foreground=PINE_BANK),
    "pines": Scene(
        21,
        replace(p.GOLDEN_HOUR, sky=("#27484C", "#64887C", "#BCC094", "#F4E4A8"), haze="#3C6660", mist=1.5, cover=0.2),
        replace(p.HIGHLANDS, eye=200),
        (replace(p.PINES, cover=0.9, height=28),),
        foreground=PINE_BANK,
        horizon=0.48,
    ),
    "prairie": Scene(
        8, replace(p.MORNING, cover=0.5), p.PLAIN, (replace(p.OAKS, cover=0.2),), foreground=OAK_BANK, horizon=0.62
    ),
    "river": Scene(14, replace(p.SUNSET, cover=0.3), p.RIVER, (p.PINES,), foreground=PINES_RIGHT, horizon=0.54),
    "storm": Scene(
        17, p.STORM, p.PLAIN, (SPARSE_PINES,), foreground=replace(GRASS, figures=((snag, 0.88, 0.5),)), horizon=0.64
    ),
    "autumn": Scene(
        26,
        replace(p.GOLDEN_HOUR, bearing=100, sun_at=(0.9, 0.25), shade="#76728A", mist=0.35),
        replace(p.LAKE, valley=170, eye=60, ground=("#8A7434", "#B88C40")),
        (FALL, SPARSE_PINES),
        foreground=replace(OAK_BANK, colour="#B8601E"),
    ),
    "peaks": Scene(
        31,
        replace(p.DAWN, bearing=115, sun_at=(1.1, 0.4), sun="#FFBC84", visibility=20000, mist=0.6),
        p.ALPS,
        (p.PINES,),
        foreground=PINES_RIGHT,
        horizon=0.64,
    ),
    "farm": Scene(
        36,
        replace(p.GOLDEN_HOUR, sun_at=(0.8, 0.44), elevation=22, mist=0.35),
        replace(p.PLAIN, eye=42),
        (p.OAKS,),
        (Landmark(barn, "#74382C", 0.64, 330, 24),),
        OAK_BANK,
        horizon=0.6,
        birds=12,
    ),
    "moonrise": Scene(43, p.MOONLIGHT, replace(p.LAKE, snow=700, hills=45), (p.PINES,), foreground=PINE_BANK),
    "canyon": Scene(
        45,
        replace(p.GOLDEN_HOUR, bearing=-100, sun_at=(-0.05, 0.3), elevation=24, haze="#7C6A7C", mist=0.15),
        p.TABLE_LAND,
        (replace(p.PINES, cover=0.25, height=13),),
        foreground=Foreground("#7A5230", 0.07, 0.15, ((snag, 0.92, 0.45),)),
        horizon=0.52,
    ),
    "marsh": Scene(
        52,
        replace(p.DAWN, sun_at=(0.62, 0.47), sun_size=0.015, mist=1.8),
        p.WETLAND,
        (replace(p.OAKS, cover=0.5), SPARSE_PINES),
        foreground=Foreground("#5A5A30", figures=((snag, 0.08, 0.62),)),
        birds=16,
    ),
    "winter": Scene(
        57,
        replace(p.DAWN, shade="#7488B4", haze="#7C92B8", sun="#E8C0A0", mist=0.6, bearing=80, sun_at=(0.84, 0.3)),
        replace(p.LAKE, snow=-400, valley=110, eye=75),
        (replace(p.PINES, colours=("#34504E", "#8CA4AC"), cover=0.52),),
        foreground=replace(PINE_BANK, colour="#5A7484"),
    ),
    "lookout": Scene(
        63,
        replace(p.SUNSET, sun_at=(0.55, 0.42), sun_size=0.016, cover=0.22, mist=0.9),
        p.HIGHLANDS,
        (p.PINES,),
        foreground=Foreground(
            "#3A3A30", 0.05, 0.24, ((lookout, 0.84, 0.5), (conifer, 0.94, 0.42), (conifer, 0.985, 0.56))
        ),
        horizon=0.55,
    ),
}
