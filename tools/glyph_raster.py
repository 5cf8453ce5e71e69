"""Text as a coverage map, drawn from a font's glyph outlines (python3-fonttools), for
generated pictures that carry words: language logos, level numbers. Run it under Debian's
/usr/bin/python3, which has the fontTools package."""
import math

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont


class _Outline(BasePen):
    """Collects a glyph's contours as polygons, curves cut into short lines."""

    def __init__(self, glyph_set, transform):
        super().__init__(glyph_set)
        self.transform = transform
        self.contours = []
        self.current = []
        self.last = (0, 0)

    def _point(self, p):
        return self.transform(p)

    def _moveTo(self, p):
        self.current = [self._point(p)]
        self.last = p

    def _lineTo(self, p):
        self.current.append(self._point(p))
        self.last = p

    def _curveToOne(self, p1, p2, p3):
        p0 = self.last
        for i in range(1, 9):
            t = i / 8
            u = 1 - t
            x = u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0]
            y = u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]
            self.current.append(self._point((x, y)))
        self.last = p3

    def _qCurveToOne(self, p1, p2):
        p0 = self.last
        for i in range(1, 7):
            t = i / 6
            u = 1 - t
            x = u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0]
            y = u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]
            self.current.append(self._point((x, y)))
        self.last = p2

    def _closePath(self):
        if len(self.current) > 2:
            self.contours.append(self.current)
        self.current = []

    _endPath = _closePath


class Font:
    def __init__(self, path, number=-1):
        # number picks a face of a collection (.ttc)
        self.font = TTFont(path, fontNumber=number)
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.units = self.font["head"].unitsPerEm
        self.ascent = self.font["hhea"].ascent
        self.descent = self.font["hhea"].descent

    def has(self, text):
        return all(ord(c) in self.cmap or c.isspace() for c in text)

    def width(self, text, size):
        scale = size / self.units
        total = 0
        for c in text:
            name = self.cmap.get(ord(c), ".notdef")
            total += self.font["hmtx"][name][0] * scale
        return total

    def contours(self, text, size, x, baseline):
        """Polygons of the text in pixels (y down), starting at x on the baseline."""
        scale = size / self.units
        out = []
        pen_x = x
        for c in text:
            name = self.cmap.get(ord(c), ".notdef")
            ox = pen_x
            pen = _Outline(self.glyphs, lambda p, ox=ox: (ox + p[0] * scale, baseline - p[1] * scale))
            self.glyphs[name].draw(pen)
            out.extend(pen.contours)
            pen_x += self.font["hmtx"][name][0] * scale
        return out


def coverage(contours, width, height, dx=0.0, dy=0.0, samples=4):
    """Nonzero-winding coverage (0..1) of the polygons on a width x height grid."""
    cov = [[0.0] * width for _ in range(height)]
    edges = []
    for poly in contours:
        for i in range(len(poly)):
            (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % len(poly)]
            if y0 != y1:
                edges.append((x0 + dx, y0 + dy, x1 + dx, y1 + dy))
    if not edges:
        return cov
    top = max(0, int(min(min(e[1], e[3]) for e in edges)))
    bottom = min(height, int(max(max(e[1], e[3]) for e in edges)) + 1)
    weight = 1.0 / samples
    for row in range(top, bottom):
        line = cov[row]
        for s in range(samples):
            y = row + (s + 0.5) / samples
            hits = []
            for x0, y0, x1, y1 in edges:
                if (y0 <= y < y1) or (y1 <= y < y0):
                    hits.append((x0 + (y - y0) * (x1 - x0) / (y1 - y0), 1 if y1 > y0 else -1))
            hits.sort()
            winding = 0
            for i, (x, w) in enumerate(hits):
                before = winding
                winding += w
                if before == 0 and winding != 0:
                    start = x
                elif before != 0 and winding == 0:
                    _span(line, start, x, weight, width)
    return cov


def _span(line, a, b, weight, width):
    a, b = max(a, 0.0), min(b, float(width))
    if b <= a:
        return
    ia, ib = int(a), int(b)
    if ia == ib:
        line[ia] += (b - a) * weight
        return
    line[ia] += (ia + 1 - a) * weight
    for i in range(ia + 1, min(ib, width)):
        line[i] += weight
    if ib < width:
        line[ib] += (b - ib) * weight


def outlined(contours, width, height, radius):
    """Coverage of the text grown by radius pixels: the text drawn at points around a circle."""
    grown = [[0.0] * width for _ in range(height)]
    steps = 16
    for k in range(steps + 1):
        if k == steps:
            dx = dy = 0.0
        else:
            a = 2 * math.pi * k / steps
            dx, dy = radius * math.cos(a), radius * math.sin(a)
        cov = coverage(contours, width, height, dx, dy, samples=2)
        for y in range(height):
            g, c = grown[y], cov[y]
            for x in range(width):
                if c[x] > g[x]:
                    g[x] = c[x]
    return grown
