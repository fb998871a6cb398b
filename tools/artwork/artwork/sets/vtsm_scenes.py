"""VTSM's backgrounds: a land that has run wild with blossom, under rose and turquoise skies."""

from dataclasses import replace

from ..landscape import presets as p
from ..landscape.figures import broadleaf, conifer, lookout, palm, pylon, snag
from ..landscape.scene import Foreground, Grove, Landmark, Light, Scene

ROSE = Light(
    ("#1C5878", "#5C98B0", "#E8AAC4", "#FFE0CC"),
    "#FFD8D0",
    "#76689C",
    "#6C78AC",
    ("#8874A8", "#FFDCE4"),
    sun_at=(0.76, 0.3),
    bearing=80,
    elevation=20,
    cover=0.34,
    visibility=11000,
)
MAGENTA = replace(
    p.SUNSET,
    sky=("#221A50", "#5C3478", "#CC5C94", "#FFB090"),
    sun="#FFA0A8",
    haze="#5C3884",
    shade="#604C8C",
    cloud=("#48286C", "#FF94B0"),
    cover=0.3,
)
TURQUOISE = replace(
    p.MORNING, sky=("#126C94", "#3CA8BC", "#A4DCD8", "#FFE4E4"), haze="#5898B8", cloud=("#A498C4", "#FFF0F4")
)
VIOLET_NIGHT = replace(
    p.MOONLIGHT,
    sky=("#0A0824", "#1E1448", "#48246C", "#A04890"),
    sun="#C0A0DC",
    shade="#3C3068",
    haze="#281E54",
    cloud=("#20163E", "#B080C0"),
)

BLOSSOM = Grove(broadleaf, ("#C8408C", "#F080B8", "#FFD0E0"), height=17, cover=0.45, spacing=14)
TEAL_PINES = replace(p.PINES, colours=("#1C4C50", "#34746C"), cover=0.42)
PALMS = Grove(palm, ("#246854", "#58945C"), height=20, cover=0.6, spacing=13)
FLOWER_FIELDS = ("#3C7460", "#6C9460", "#D070A4", "#F0A0C8")
TURF = ("#2C585C", "#54807C")
PETALS = ("#F050A8", "#FFA8D4", "#FFFFFF")

BLOSSOM_BANK = Foreground("#C85C98", 0.14, 0.07, ((broadleaf, 0.06, 0.74),), PETALS)
FLOWER_BANK = Foreground("#38605C", 0.1, 0.13, flowers=PETALS)
PINE_BANK = replace(FLOWER_BANK, figures=((conifer, 0.96, 0.78), (conifer, 0.89, 0.5), (conifer, 0.02, 0.5)))
PALM_BANK = Foreground("#38585C", 0.13, 0.02, ((palm, 0.06, 0.8), (palm, 0.15, 0.56)))
DEAD_BANK = Foreground("#6C4060", 0.06, 0.13, ((snag, 0.9, 0.5),), PETALS)

MAIN = Scene(102, ROSE, replace(p.LAKE, ground=FLOWER_FIELDS, valley=210), (BLOSSOM, TEAL_PINES), (), BLOSSOM_BANK)

SCENES = {
    "bloom": Scene(104, TURQUOISE, replace(p.RIVER, ground=FLOWER_FIELDS, eye=100), (BLOSSOM,), (), FLOWER_BANK),
    "lagoon": Scene(107, TURQUOISE, p.COAST, (PALMS, replace(BLOSSOM, cover=0.3)), (), PALM_BANK, birds=8),
    "aurora": Scene(
        110,
        replace(VIOLET_NIGHT, sun_size=0, glow=0.15, cover=0, bearing=110, aurora=("#60FFD0", "#F060C0", "#7040D0")),
        replace(p.LAKE, ground=TURF, snow=-150, peaks=1400, eye=26),
        (TEAL_PINES,),
        foreground=replace(PINE_BANK, flowers=()),
        horizon=0.66,
    ),
    "dunes": Scene(
        113,
        replace(MAGENTA, sun_at=(0.7, 0.36), sun_size=0.024, bearing=75, sun="#FFC4B4", mist=0.15, cover=0.15),
        replace(p.PLAIN, ground=("#E8A0A4", "#F4BCA8"), dunes=46, eye=150, hills=20, peaks=800),
        horizon=0.52,
    ),
    "pylons": Scene(
        116,
        replace(MAGENTA, sun_at=(0.4, 0.48), sun_size=0.02, bearing=-50, mist=0.9),
        replace(p.PLAIN, ground=FLOWER_FIELDS, eye=40),
        (replace(BLOSSOM, cover=0.25),),
        tuple(
            Landmark(pylon, "#504060", 0.5 + 95 / distance, distance, 78) for distance in (300, 560, 900, 1400, 2100)
        ),
        FLOWER_BANK,
        horizon=0.62,
        birds=14,
    ),
    "orchard": Scene(
        119,
        ROSE,
        replace(p.PLAIN, ground=FLOWER_FIELDS[:3]),
        (replace(BLOSSOM, cover=0.7, spacing=21),),
        (),
        BLOSSOM_BANK,
    ),
    "dusk": Scene(122, MAGENTA, replace(p.LAKE, ground=TURF), (TEAL_PINES, BLOSSOM), foreground=PINE_BANK, birds=6),
    "falls": Scene(
        125,
        replace(ROSE, mist=1.0, bearing=-80, sun_at=(0.2, 0.16)),
        replace(p.TABLE_LAND, ground=FLOWER_FIELDS[:3], rock="#9C88A0", eye=110, valley=90, flanks=2.4),
        (BLOSSOM, TEAL_PINES),
        foreground=FLOWER_BANK,
    ),
    "mesa": Scene(
        128,
        replace(MAGENTA, bearing=105, sun_at=(1.05, 0.4), sun="#FFC0B0", elevation=20, mist=0.2),
        replace(p.TABLE_LAND, ground=("#7C6074", "#B88888"), rock="#C08C90"),
        (replace(BLOSSOM, cover=0.2, height=12),),
        foreground=DEAD_BANK,
    ),
    "meadow": Scene(
        131,
        replace(TURQUOISE, cover=0.48),
        replace(p.PLAIN, ground=FLOWER_FIELDS, peaks=1900, snow=650),
        (replace(TEAL_PINES, cover=0.25),),
        foreground=FLOWER_BANK,
        horizon=0.62,
    ),
    "mist": Scene(
        134,
        replace(ROSE, mist=2.4, visibility=6500, cover=0.15, bearing=45, sun_at=(0.62, 0.28)),
        replace(p.HIGHLANDS, ground=TURF),
        (replace(TEAL_PINES, cover=0.6), replace(BLOSSOM, cover=0.35)),
        foreground=replace(FLOWER_BANK, right=0.22, figures=((lookout, 0.87, 0.44), (conifer, 0.97, 0.5))),
        horizon=0.5,
    ),
    "starfall": Scene(
        137,
        replace(VIOLET_NIGHT, stars=1.3, cover=0),
        replace(p.WETLAND, ground=TURF, peaks=1400),
        (BLOSSOM,),
        (),
        DEAD_BANK,
        0.66,
    ),
    "shore": Scene(
        140,
        replace(MAGENTA, sun_at=(0.7, 0.5), sun_size=0.022),
        replace(p.COAST, ground=TURF),
        (PALMS,),
        (),
        PALM_BANK,
        birds=10,
    ),
    "glacier": Scene(
        143,
        replace(ROSE, bearing=115, sun_at=(1.1, 0.35), sun="#FFC0D0", shade="#6C78B4", visibility=18000),
        replace(p.ALPS, snow=-200, eye=70, valley=260),
        (replace(TEAL_PINES, cover=0.3),),
        foreground=PINE_BANK,
        horizon=0.64,
    ),
}
