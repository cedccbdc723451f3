"""A small anti-aliased rasteriser and PNG writer (standard library only) for the skin.

Shapes are signed distance functions; a pixel's coverage is clamp(0.5 - d), which gives
one-pixel anti-aliased edges. Colours are (r, g, b, a) with a in 0..1.
"""
import math
import struct
import zlib


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(c1, c2, t):
    return tuple(c1[i] + (c2[i] - c1[i]) * t for i in range(4))


def rgb(hexcode, a=1.0):
    h = hexcode.lstrip('#')
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


class Image:
    # Pixels per unit of the drawing: every image is drawn in the units of a 96-DPI screen, and
    # with a scale of 2 the same drawing comes out at twice the pixels, for a 200 % screen.
    scale = 1

    def __init__(self, w, h):
        self.s = Image.scale
        self.w, self.h = w * self.s, h * self.s
        # Premultiplied float pixels.
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(self.w * self.h)]

    def pixels(self):
        """Every pixel (x, y) with its centre (cx, cy) in the drawing's units."""
        s = self.s
        for y in range(self.h):
            for x in range(self.w):
                yield x, y, (x + 0.5) / s, (y + 0.5) / s

    def blend(self, x, y, color, cov):
        if cov <= 0:
            return
        a = color[3] * cov
        p = self.px[y * self.w + x]
        k = 1 - a
        p[0] = color[0] * a + p[0] * k
        p[1] = color[1] * a + p[1] * k
        p[2] = color[2] * a + p[2] * k
        p[3] = a + p[3] * k

    def erase(self, x, y, cov):
        """Cuts coverage out of what is there (destination-out)."""
        p = self.px[y * self.w + x]
        k = 1 - clamp(cov)
        for i in range(4):
            p[i] *= k

    def shape(self, sdf, paint, box=None, grow=1.5):
        """Fills the shape; paint is a colour or a function (x, y) -> colour."""
        s = self.s
        x0, y0, x1, y1 = box if box else (0, 0, self.w / s, self.h / s)
        x0 = max(0, int(math.floor((x0 - grow) * s)))
        y0 = max(0, int(math.floor((y0 - grow) * s)))
        x1 = min(self.w, int(math.ceil((x1 + grow) * s)))
        y1 = min(self.h, int(math.ceil((y1 + grow) * s)))
        solid = not callable(paint)
        for y in range(y0, y1):
            cy = (y + 0.5) / s
            for x in range(x0, x1):
                cx = (x + 0.5) / s
                # Distances are in the drawing's units; edges stay one pixel soft.
                cov = clamp(0.5 - sdf(cx, cy) * s)
                if cov > 0:
                    self.blend(x, y, paint if solid else paint(cx, cy), cov)

    def rgba(self):
        """The straight (not premultiplied) 8-bit pixels, row by row."""
        out = []
        for y in range(self.h):
            row = []
            for x in range(self.w):
                r, g, b, a = self.px[y * self.w + x]
                if a <= 1e-6:
                    row.append((0, 0, 0, 0))
                    continue
                row.append((int(clamp(r / a, 0, 255) + 0.5), int(clamp(g / a, 0, 255) + 0.5),
                            int(clamp(b / a, 0, 255) + 0.5), int(clamp(a) * 255 + 0.5)))
            out.append(row)
        return out

    def png(self):
        pixels = self.rgba()
        if self.s != 1:
            return compact_png(self.w, self.h, pixels)
        rows = bytearray()
        for row in pixels:
            rows.append(0)
            for p in row:
                rows += bytes(p)
        header = struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
                chunk(b'IDAT', zlib.compress(bytes(rows), 9)) + chunk(b'IEND', b''))


def chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def filtered(raw, stride, bpp):
    """Each row with the PNG filter that leaves the smallest sum of magnitudes."""
    out = bytearray()
    prev = bytearray(stride)
    for start in range(0, len(raw), stride):
        row = raw[start:start + stride]
        best = None
        for kind in range(5):
            f = bytearray(stride)
            for i in range(stride):
                a = row[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                pred = (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]
                f[i] = (row[i] - pred) & 0xFF
            cost = sum(v if v < 128 else 256 - v for v in f)
            if best is None or cost < best[0]:
                best = (cost, kind, f)
        out.append(best[1])
        out += best[2]
        prev = row
    return bytes(out)


def unfiltered(raw, stride):
    return b''.join(b'\0' + raw[i:i + stride] for i in range(0, len(raw), stride))


def compact_png(w, h, pixels):
    """The same pixels in as few bytes as the tries below give: RGBA rows unfiltered or filtered
    adaptively, and a palette with transparency when the image has at most 256 colours. Every
    try decodes to exactly the same pixels."""
    def png(header, extra, data):
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + extra +
                chunk(b'IDAT', zlib.compress(data, 9)) + chunk(b'IEND', b''))
    rgba = bytes(v for row in pixels for p in row for v in p)
    header = struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)
    tries = [png(header, b'', unfiltered(rgba, w * 4)), png(header, b'', filtered(rgba, w * 4, 4))]
    colours = sorted({p for row in pixels for p in row}, key=lambda p: -p[3])
    if len(colours) <= 256:
        index = {p: i for i, p in enumerate(colours)}
        raw = bytes(index[p] for row in pixels for p in row)
        header = struct.pack('>IIBBBBB', w, h, 8, 3, 0, 0, 0)
        alphas = bytes(p[3] for p in colours)
        extra = chunk(b'PLTE', b''.join(bytes(p[:3]) for p in colours))
        if any(a != 255 for a in alphas):
            extra += chunk(b'tRNS', alphas.rstrip(b'\xff'))
        tries += [png(header, extra, unfiltered(raw, w)), png(header, extra, filtered(raw, w, 1))]
    return min(tries, key=len)


# Signed distance functions (negative inside).

def round_rect(x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def f(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return f


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(sdf, width):
    return lambda x, y: abs(sdf(x, y) + width / 2) - width / 2


def segment(ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy or 1e-9

    def f(x, y):
        t = clamp(((x - ax) * dx + (y - ay) * dy) / ll)
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - width / 2
    return f


def polyline(points, width):
    segs = [segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)]
    return lambda x, y: min(s(x, y) for s in segs)


def union(*sdfs):
    return lambda x, y: min(s(x, y) for s in sdfs)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def vgradient(top, bottom, y0, y1):
    return lambda x, y: mix(top, bottom, clamp((y - y0) / max(1e-9, y1 - y0)))


def dgradient(c1, c2, w, h):
    return lambda x, y: mix(c1, c2, clamp((x / w + y / h) / 2))


# A small stroke alphabet on a 4 x 6 grid, for wordmarks.
GLYPHS = {
    'O': [[(2, 0), (3.4, 0.6), (4, 2), (4, 4), (3.4, 5.4), (2, 6), (0.6, 5.4), (0, 4), (0, 2),
           (0.6, 0.6), (2, 0)]],
    'R': [[(0, 6), (0, 0), (2.8, 0), (3.8, 0.8), (3.8, 2.2), (2.8, 3), (0, 3)], [(2, 3), (4, 6)]],
    'V': [[(0, 0), (2, 6), (4, 0)]],
    'I': [[(0, 0), (0, 6)]],
    'Z': [[(0, 0), (4, 0), (0, 6), (4, 6)]],
    'E': [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    'L': [[(0, 0), (0, 6), (4, 6)]],
    'S': [[(4, 0.6), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (3, 3), (4, 4), (4, 5), (3, 6),
           (1, 6), (0, 5.4)]],
    'T': [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    'U': [[(0, 0), (0, 4.6), (1, 6), (3, 6), (4, 4.6), (4, 0)]],
    'P': [[(0, 6), (0, 0), (2.8, 0), (3.8, 0.8), (3.8, 2.2), (2.8, 3), (0, 3)]],
    'N': [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    'A': [[(0, 6), (2, 0), (4, 6)], [(0.8, 3.8), (3.2, 3.8)]],
}


def text_sdf(text, x, y, height, width_stroke, spacing=1.6):
    """The wordmark text with its top-left corner at (x, y), glyph height height."""
    s = height / 6.0
    parts = []
    cx = x
    for ch in text:
        if ch == ' ':
            cx += 3 * s
            continue
        for line in GLYPHS[ch]:
            parts.append(polyline([(cx + px * s, y + py * s) for px, py in line], width_stroke))
        cx += ((0 if ch == 'I' else 4) + spacing) * s
    return union(*parts), cx - spacing * s


def text_width(text, height, spacing=1.6):
    return text_sdf(text, 0, 0, height, 1, spacing)[1]
