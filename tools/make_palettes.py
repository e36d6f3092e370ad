#!/usr/bin/python3
"""Writes the nine palette files of the program folder as JASC-PAL text with CRLF line breaks:
"JASC-PAL", "0100", the number of colours, then one "R G B" line per colour. Standard library only:

    /usr/bin/python3 tools/make_palettes.py
"""

import pathlib
import sys

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def primaries():
    """Black, the three primaries, their three mixes and white, at full strength."""
    return [(255 * r, 255 * g, 255 * b) for b in (0, 1) for g in (0, 1) for r in (0, 1)]


# The sixteen colours of the classic VGA text mode, in attribute order.
VGA16 = [
    (0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170), (170, 0, 0), (170, 0, 170), (170, 85, 0),
    (170, 170, 170), (85, 85, 85), (85, 85, 255), (85, 255, 85), (85, 255, 255), (255, 85, 85),
    (255, 85, 255), (255, 255, 85), (255, 255, 255),
]


def rgb332():
    """256 colours spread evenly: 8 levels of red and green, 4 of blue, indexed by the bits RRRGGGBB."""
    return [(round((i >> 5) * 255 / 7), round((i >> 2 & 7) * 255 / 7), round((i & 3) * 255 / 3))
            for i in range(256)]


def greys():
    return [(v, v, v) for v in range(256)]


def browser_safe():
    """The 216 colours whose channels are all multiples of 0x33."""
    steps = range(0, 256, 51)
    return [(r, g, b) for r in steps for g in steps for b in steps]


def basic48():
    """A colour picker's 48 basic colours: 4 green levels by 4 red levels by 3 blue levels."""
    return [(r * 255 // 3, g * 255 // 3, b * 255 // 2) for g in range(4) for r in range(4) for b in range(3)]


# The named colour keywords of CSS, alphabetical.
CSS_NAMED = [
    ("aliceblue", "f0f8ff"), ("antiquewhite", "faebd7"), ("aqua", "00ffff"), ("aquamarine", "7fffd4"),
    ("azure", "f0ffff"), ("beige", "f5f5dc"), ("bisque", "ffe4c4"), ("black", "000000"),
    ("blanchedalmond", "ffebcd"), ("blue", "0000ff"), ("blueviolet", "8a2be2"), ("brown", "a52a2a"),
    ("burlywood", "deb887"), ("cadetblue", "5f9ea0"), ("chartreuse", "7fff00"), ("chocolate", "d2691e"),
    ("coral", "ff7f50"), ("cornflowerblue", "6495ed"), ("cornsilk", "fff8dc"), ("crimson", "dc143c"),
    ("cyan", "00ffff"), ("darkblue", "00008b"), ("darkcyan", "008b8b"), ("darkgoldenrod", "b8860b"),
    ("darkgray", "a9a9a9"), ("darkgreen", "006400"), ("darkgrey", "a9a9a9"), ("darkkhaki", "bdb76b"),
    ("darkmagenta", "8b008b"), ("darkolivegreen", "556b2f"), ("darkorange", "ff8c00"),
    ("darkorchid", "9932cc"), ("darkred", "8b0000"), ("darksalmon", "e9967a"), ("darkseagreen", "8fbc8f"),
    ("darkslateblue", "483d8b"), ("darkslategray", "2f4f4f"), ("darkslategrey", "2f4f4f"),
    ("darkturquoise", "00ced1"), ("darkviolet", "9400d3"), ("deeppink", "ff1493"),
    ("deepskyblue", "00bfff"), ("dimgray", "696969"), ("dimgrey", "696969"), ("dodgerblue", "1e90ff"),
    ("firebrick", "b22222"), ("floralwhite", "fffaf0"), ("forestgreen", "228b22"), ("fuchsia", "ff00ff"),
    ("gainsboro", "dcdcdc"), ("ghostwhite", "f8f8ff"), ("gold", "ffd700"), ("goldenrod", "daa520"),
    ("gray", "808080"), ("green", "008000"), ("greenyellow", "adff2f"), ("grey", "808080"),
    ("honeydew", "f0fff0"), ("hotpink", "ff69b4"), ("indianred", "cd5c5c"), ("indigo", "4b0082"),
    ("ivory", "fffff0"), ("khaki", "f0e68c"), ("lavender", "e6e6fa"), ("lavenderblush", "fff0f5"),
    ("lawngreen", "7cfc00"), ("lemonchiffon", "fffacd"), ("lightblue", "add8e6"),
    ("lightcoral", "f08080"), ("lightcyan", "e0ffff"), ("lightgoldenrodyellow", "fafad2"),
    ("lightgray", "d3d3d3"), ("lightgreen", "90ee90"), ("lightgrey", "d3d3d3"), ("lightpink", "ffb6c1"),
    ("lightsalmon", "ffa07a"), ("lightseagreen", "20b2aa"), ("lightskyblue", "87cefa"),
    ("lightslategray", "778899"), ("lightslategrey", "778899"), ("lightsteelblue", "b0c4de"),
    ("lightyellow", "ffffe0"), ("lime", "00ff00"), ("limegreen", "32cd32"), ("linen", "faf0e6"),
    ("magenta", "ff00ff"), ("maroon", "800000"), ("mediumaquamarine", "66cdaa"),
    ("mediumblue", "0000cd"), ("mediumorchid", "ba55d3"), ("mediumpurple", "9370db"),
    ("mediumseagreen", "3cb371"), ("mediumslateblue", "7b68ee"), ("mediumspringgreen", "00fa9a"),
    ("mediumturquoise", "48d1cc"), ("mediumvioletred", "c71585"), ("midnightblue", "191970"),
    ("mintcream", "f5fffa"), ("mistyrose", "ffe4e1"), ("moccasin", "ffe4b5"), ("navajowhite", "ffdead"),
    ("navy", "000080"), ("oldlace", "fdf5e6"), ("olive", "808000"), ("olivedrab", "6b8e23"),
    ("orange", "ffa500"), ("orangered", "ff4500"), ("orchid", "da70d6"), ("palegoldenrod", "eee8aa"),
    ("palegreen", "98fb98"), ("paleturquoise", "afeeee"), ("palevioletred", "db7093"),
    ("papayawhip", "ffefd5"), ("peachpuff", "ffdab9"), ("peru", "cd853f"), ("pink", "ffc0cb"),
    ("plum", "dda0dd"), ("powderblue", "b0e0e6"), ("purple", "800080"), ("rebeccapurple", "663399"),
    ("red", "ff0000"), ("rosybrown", "bc8f8f"), ("royalblue", "4169e1"), ("saddlebrown", "8b4513"),
    ("salmon", "fa8072"), ("sandybrown", "f4a460"), ("seagreen", "2e8b57"), ("seashell", "fff5ee"),
    ("sienna", "a0522d"), ("silver", "c0c0c0"), ("skyblue", "87ceeb"), ("slateblue", "6a5acd"),
    ("slategray", "708090"), ("slategrey", "708090"), ("snow", "fffafa"), ("springgreen", "00ff7f"),
    ("steelblue", "4682b4"), ("tan", "d2b48c"), ("teal", "008080"), ("thistle", "d8bfd8"),
    ("tomato", "ff6347"), ("turquoise", "40e0d0"), ("violet", "ee82ee"), ("wheat", "f5deb3"),
    ("white", "ffffff"), ("whitesmoke", "f5f5f5"), ("yellow", "ffff00"), ("yellowgreen", "9acd32"),
]

# The twenty colours a 256-colour display reserves for the system: ten at each end of the palette.
WINDOWS20 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (192, 220, 192), (166, 202, 240),
    (255, 251, 240), (160, 160, 164), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

PALETTES = {
    "2.pal": [(0, 0, 0), (255, 255, 255)],
    "8.pal": primaries(),
    "16.pal": VGA16,
    "256c.pal": rgb332(),
    "256g.pal": greys(),
    "browser.pal": browser_safe(),
    "default.pal": basic48(),
    "named.pal": [hex_rgb(value) for _name, value in CSS_NAMED],
    "windows.pal": WINDOWS20,
}

EXPECTED_COUNTS = {"2.pal": 2, "8.pal": 8, "16.pal": 16, "256c.pal": 256, "256g.pal": 256,
                   "browser.pal": 216, "default.pal": 48, "named.pal": 148, "windows.pal": 20}


def check():
    problems = [f"{name}: {len(colours)} colours, expected {EXPECTED_COUNTS[name]}"
                for name, colours in PALETTES.items() if len(colours) != EXPECTED_COUNTS[name]]
    names = [name for name, _value in CSS_NAMED]
    if names != sorted(names) or len(set(names)) != len(names):
        problems.append("named colours are not alphabetical and distinct")
    for name, colours in PALETTES.items():
        if any(not 0 <= channel <= 255 for colour in colours for channel in colour):
            problems.append(f"{name}: channel out of range")
    # Every palette but the named one (which has aliases such as grey/gray) lists each colour once.
    problems += [f"{name}: repeated colour" for name, colours in PALETTES.items()
                 if name != "named.pal" and len(set(colours)) != len(colours)]
    return problems


def render(colours):
    lines = ["JASC-PAL", "0100", str(len(colours))] + [f"{r} {g} {b}" for r, g, b in colours]
    return "\r\n".join(lines) + "\r\n"


def main():
    problems = check()
    if problems:
        sys.exit("\n".join(problems))
    for name, colours in PALETTES.items():
        (DATA / name).write_bytes(render(colours).encode("ascii"))
        print(f"{name}: {len(colours)} colours")


if __name__ == "__main__":
    main()
