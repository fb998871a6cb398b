"""The scenes of the editions that have only a few."""

from dataclasses import replace

from ..landscape import presets as p
from ..landscape.figures import acacia, broadleaf, conifer, palm, shrine, snag
from ..landscape.scene import Foreground, Grove, Light, Scene

PALMS = Grove(palm, ("#245C40", "#548844"), height=22, cover=0.55, spacing=14)
JUNGLE = replace(p.OAKS, colours=("#1C4C34", "#3C7440"), cover=0.8, spacing=13)
ISLANDS = replace(p.COAST, peaks=1400)
PALM_BEACH = Foreground("#2C5058", 0.13, 0.06, ((palm, 0.05, 0.82), (palm, 0.14, 0.55), (palm, 0.98, 0.5)))

SAVANNA = Scene(
    201,
    replace(
        p.SUNSET,
        sky=("#4C3828", "#9C6432", "#E49C40", "#FFD078"),
        sun="#FFC060",
        shade="#74543C",
        haze="#8C5C34",
        cloud=("#6C4830", "#FFC878"),
        sun_at=(0.76, 0.5),
        sun_size=0.026,
        cover=0.22,
    ),
    replace(p.PLAIN, ground=("#8C7434", "#D0A850"), eye=34, hills=16, peaks=800, terraces=160),
    (Grove(acacia, ("#4C5424", "#74702C"), height=17, cover=0.5, spacing=75),),
    foreground=Foreground("#6C5024", figures=((acacia, 0.1, 0.56),)),
    horizon=0.6,
    birds=12,
)

MOONLIT_ISLANDS = Scene(
    301,
    replace(
        p.MOONLIGHT,
        sky=("#03090E", "#0A1E2A", "#1C4252", "#467484"),
        sun="#90BCC8",
        shade="#24404C",
        haze="#123040",
        cloud=("#0A1A24", "#547884"),
        sun_at=(0.8, 0.055),
        sun_size=0.01,
        glow=0.45,
        cover=0.36,
    ),
    ISLANDS,
    (JUNGLE, PALMS),
    foreground=replace(PALM_BEACH, colour="#0C181C"),
    horizon=0.6,
)

DAYLIT_ISLANDS = replace(
    MOONLIT_ISLANDS,
    foreground=PALM_BEACH,
    light=replace(p.MORNING, sky=("#14608C", "#3C9CB8", "#A0D4D8", "#F0EED8"), haze="#4C90A8"),
)

NEON_ISLANDS = replace(
    MOONLIT_ISLANDS,
    foreground=PALM_BEACH,
    seed=305,
    light=replace(p.MOONLIGHT, sky=("#04141C", "#08383C", "#1C7C6C", "#9CE0A0"), sun="#B0F0C0", haze="#0C3C44"),
)

ALPENGLOW = Light(
    ("#1C1C50", "#54388C", "#C460AC", "#FFB8A8"),
    "#FFB0B4",
    "#5C509C",
    "#54448C",
    ("#4C3880", "#FFB0CC"),
    sun_at=(1.05, 0.42),
    bearing=105,
    cover=0.3,
    visibility=17000,
    mist=0.9,
)
HIGH_RANGE = replace(p.ALPS, ground=("#3C5458", "#687880"), peaks=3100, snow=420)
SHRINE_BANK = Foreground("#5C3C64", 0.08, 0.2, ((shrine, 0.87, 0.4), (conifer, 0.985, 0.56), (conifer, 0.02, 0.46)))
RHODODENDRONS = replace(p.OAKS, colours=("#A02C6C", "#E868A8"), cover=0.35)

HIGH_SHRINE = Scene(401, ALPENGLOW, HIGH_RANGE, (p.PINES,), foreground=SHRINE_BANK, horizon=0.66)
HIGH_VALLEYS = {
    "2": Scene(
        404,
        replace(ALPENGLOW, sun_at=(0.6, 0.4), sun_size=0, glow=0.4, bearing=50, visibility=8000, mist=1.8),
        replace(HIGH_RANGE, eye=420, floor=5, peaks=2400, snow=800),
        (p.PINES,),
        foreground=Foreground("#4C385C", 0.2, 0.06, ((conifer, 0.03, 0.7), (conifer, 0.1, 0.46))),
        birds=9,
    ),
    "3": Scene(
        407,
        replace(
            ALPENGLOW, sky=("#28387C", "#6C68B4", "#D898CC", "#FFD8C8"), sun="#FFD4C4", bearing=-105, sun_at=(0, 0.3)
        ),
        replace(HIGH_RANGE, eye=34, valley=300, reach=3000, peaks=2000),
        (RHODODENDRONS, p.PINES),
        foreground=Foreground("#A8447C", 0.13, 0.06, ((broadleaf, 0.04, 0.62),), ("#FF71E0", "#FFFFFF")),
        horizon=0.62,
    ),
    "4": Scene(
        410,
        replace(
            p.MOONLIGHT,
            sky=("#0A0828", "#201450", "#50287C", "#B058A4"),
            sun="#C8B0E8",
            shade="#403474",
            haze="#2C2060",
            cloud=("#1C1440", "#A088CC"),
            sun_at=(0.78, 0.06),
            sun_size=0.011,
            bearing=85,
            visibility=15000,
        ),
        replace(HIGH_RANGE, snow=0, peaks=2500),
        (replace(p.PINES, cover=0.45),),
        foreground=SHRINE_BANK,
        horizon=0.66,
    ),
}

EMBER_VALLEY = Scene(
    501,
    Light(
        ("#1C120C", "#4C2814", "#A85418", "#F4A038"),
        "#FFA040",
        "#54382C",
        "#4C2C1C",
        ("#2C1A12", "#E88434"),
        sun_at=(0.64, 0.42),
        sun_size=0.02,
        bearing=45,
        mist=1.1,
        visibility=7500,
    ),
    replace(p.RIVER, eye=95, valley=90, flanks=1.1, snow=9999),
    (replace(p.PINES, height=32, cover=0.7),),
    foreground=Foreground("#4C3820", 0.17, 0.12, ((conifer, 0.02, 0.95), (conifer, 0.1, 0.62), (snag, 0.95, 0.6))),
    birds=13,
)

RED_COAST = Scene(
    601,
    Light(
        ("#100506", "#280A0A", "#54120E", "#842414"),
        "#C04820",
        "#381618",
        "#2C0C0C",
        ("#180708", "#94341C"),
        sun_at=(0.92, 0.5),
        sun_size=0,
        glow=0.55,
        cover=0.55,
        mist=1.4,
        visibility=6000,
    ),
    ISLANDS,
    (JUNGLE, PALMS),
    foreground=Foreground("#3C2418", 0.12, 0.1, ((palm, 0.04, 0.78), (palm, 0.97, 0.66), (palm, 0.9, 0.44))),
    horizon=0.62,
    birds=8,
)

GOLDEN_COAST = replace(
    RED_COAST,
    light=replace(
        p.SUNSET, sky=("#38141C", "#8C241C", "#E4641C", "#FFC040"), haze="#6C2820", shade="#643838", sun_at=(0.86, 0.5)
    ),
)
