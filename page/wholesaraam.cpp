#include "page/wholesaraam.h"

#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace tarnovel {

namespace {

// The glyphs a font draws sara am with, and where its sara am glyph parts.
struct SaraAmParts {
    bool usable = false;
    quint32 am = 0;
    quint32 aa = 0;
    QList<quint32> nikhahits; // as it is and moved aside for a tall letter
    // Tone marks, as they are and moved aside, down or up, with the right
    // edge of each in em from its origin.
    QHash<quint32, qreal> tones;
    qreal split = 0; // in em from the origin: left of it the ring of the sara am glyph, right the sara aa
};

quint32 glyphFor(const QRawFont& font, char16_t c) {
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(QChar(c)));
    return glyphs.size() == 1 ? glyphs.first() : 0;
}

QList<quint32> glyphsFor(const QRawFont& font, std::initializer_list<std::pair<char16_t, char16_t>> ranges) {
    QList<quint32> glyphs;
    for (const auto& [first, last] : ranges)
        for (char16_t c = first; c <= last; ++c)
            if (const quint32 g = glyphFor(font, c))
                glyphs << g;
    return glyphs;
}

bool sameOutline(const QPolygonF& a, const QPolygonF& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (qAbs(a[i].x() - b[i].x()) > 0.01 || qAbs(a[i].y() - b[i].y()) > 0.01)
            return false;
    return true;
}

// The font's own size in its design units, where outlines are exact.
QRawFont designSize(const QRawFont& font) {
    QRawFont design = font;
    design.setPixelSize(font.unitsPerEm());
    return design;
}

SaraAmParts findParts(const QRawFont& font) {
    SaraAmParts parts;
    parts.am = glyphFor(font, 0x0E33);
    parts.aa = glyphFor(font, 0x0E32);
    // Fonts made for the old Thai code pages also reach their moved marks
    // through these private-use codes.
    parts.nikhahits = glyphsFor(font, {{0x0E4D, 0x0E4D}, {0xF711, 0xF711}});
    if (!parts.am || !parts.aa || parts.nikhahits.isEmpty() || font.unitsPerEm() <= 0)
        return parts;
    // The sara am glyph can stand in only if it is the sara aa outline where
    // the sara aa glyph has it, plus a ring wholly left of it, so that
    // showing only its right part shows the sara aa exactly.
    const QRawFont design = designSize(font);
    QList<QPolygonF> ring = design.pathForGlyph(parts.am).toSubpathPolygons();
    const QList<QPolygonF> aa = design.pathForGlyph(parts.aa).toSubpathPolygons();
    if (aa.isEmpty() || ring.size() <= aa.size())
        return parts;
    qreal aaLeft = std::numeric_limits<qreal>::max();
    for (const QPolygonF& contour : aa) {
        const auto same = std::find_if(ring.begin(), ring.end(),
                                       [&](const QPolygonF& c) { return sameOutline(c, contour); });
        if (same == ring.end())
            return parts;
        ring.erase(same);
        aaLeft = std::min(aaLeft, contour.boundingRect().left());
    }
    qreal ringRight = std::numeric_limits<qreal>::lowest();
    for (const QPolygonF& contour : ring)
        ringRight = std::max(ringRight, contour.boundingRect().right());
    if (ringRight >= aaLeft)
        return parts;
    parts.split = (ringRight + aaLeft) / 2 / font.unitsPerEm();
    for (quint32 tone :
         glyphsFor(font, {{0x0E48, 0x0E4B}, {0xF705, 0xF708}, {0xF70A, 0xF70D}, {0xF713, 0xF716}}))
        parts.tones.insert(tone, design.pathForGlyph(tone).boundingRect().right() / font.unitsPerEm());
    parts.usable = true;
    return parts;
}

const SaraAmParts& partsOf(const QRawFont& font) {
    static QHash<QString, SaraAmParts> known;
    const QString key = QStringLiteral("%1\n%2\n%3\n%4")
                            .arg(font.familyName(), font.styleName())
                            .arg(font.weight())
                            .arg(int(font.style()));
    auto it = known.find(key);
    if (it == known.end())
        it = known.insert(key, findParts(font));
    return *it;
}

// A sara am as the shaper leaves it: a nikhahit, perhaps one tone mark, and
// a sara aa, by their places in a run (tone -1 when there is none).
struct Cluster {
    qsizetype ring = 0, tone = -1, aa = 0;
};

QList<Cluster> clustersIn(const QGlyphRun& run, const SaraAmParts& parts) {
    QList<Cluster> clusters;
    if (!parts.usable)
        return clusters;
    const QList<quint32> glyphs = run.glyphIndexes();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        if (!parts.nikhahits.contains(glyphs[i]))
            continue;
        Cluster c{i, -1, i + 1};
        if (c.aa < glyphs.size() && parts.tones.contains(glyphs[c.aa]))
            c.tone = c.aa++;
        if (c.aa < glyphs.size() && glyphs[c.aa] == parts.aa)
            clusters << c;
    }
    return clusters;
}

// Whether the PDF writer draws the run's glyphs bolder or slanted than the
// face has them, which an outline drawn beside them would not follow.
bool madeUp(const QRawFont& face, const QFont& font) {
    const QString family = face.familyName();
    const QStringList styles = QFontDatabase::styles(family);
    const bool bold = std::any_of(styles.begin(), styles.end(), [&](const QString& s) {
        return QFontDatabase::weight(family, s) >= QFont::DemiBold;
    });
    const bool slanted = std::any_of(styles.begin(), styles.end(),
                                     [&](const QString& s) { return QFontDatabase::italic(family, s); });
    return (font.weight() >= QFont::DemiBold && !bold) || (font.style() != QFont::StyleNormal && !slanted);
}

void drawRun(QPainter& painter, const QPointF& origin, const QGlyphRun& run, const SaraAmParts& parts,
             const QList<Cluster>& clusters) {
    const QRawFont font = run.rawFont();
    const QRawFont design = designSize(font);
    const qreal em = font.pixelSize();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const auto draw = [&](qsizetype from, qsizetype to) {
        if (from >= to)
            return;
        QGlyphRun piece = run;
        piece.setGlyphIndexes(glyphs.mid(from, to - from));
        piece.setPositions(positions.mid(from, to - from));
        painter.drawGlyphRun(origin, piece);
    };
    // Drawn as an outline, which a PDF does not read as text; from the
    // design units the embedded font draws from, so it is the same shape.
    const auto outline = [&](qsizetype i) {
        const QPointF at = origin + positions[i];
        const qreal scale = em / font.unitsPerEm();
        const QTransform place = QTransform::fromTranslate(at.x(), at.y()).scale(scale, scale);
        QPainterPath path = place.map(design.pathForGlyph(glyphs[i]));
        path.setFillRule(Qt::WindingFill); // as a font's outlines are filled
        painter.fillPath(path, painter.pen().brush());
    };
    qsizetype next = 0;
    for (const Cluster& c : clusters) {
        draw(next, c.ring);
        outline(c.ring);
        if (c.tone >= 0)
            outline(c.tone);
        // The tone mark and the sara am as text, both where the sara aa
        // stands, so a reader finds them in order and next to each other.
        // Each is clipped: of the tone mark nothing shows, of the sara am
        // only its sara aa.
        const QPointF at = positions[c.aa];
        const auto clipped = [&](quint32 glyph, qreal from) {
            QGlyphRun one = run;
            one.setGlyphIndexes({glyph});
            one.setPositions({at});
            painter.save();
            painter.setClipRect(
                QRectF(origin.x() + at.x() + from * em, origin.y() + at.y() - 4 * em, 8 * em, 8 * em),
                Qt::IntersectClip);
            painter.drawGlyphRun(origin, one);
            painter.restore();
        };
        if (c.tone >= 0)
            clipped(glyphs[c.tone], parts.tones.value(glyphs[c.tone]) + 0.01);
        clipped(parts.am, parts.split);
        next = c.aa + 1;
    }
    draw(next, glyphs.size());
}

} // namespace

void drawTextWithWholeSaraAm(QPainter& painter, const QPointF& at, const QString& text) {
    const QFont font = painter.font();
    // drawText sets tabs and line breaks out its own way.
    if (painter.layoutDirection() == Qt::RightToLeft || text.contains(QLatin1Char('\t')) ||
        text.contains(QLatin1Char('\n')) || text.contains(QChar::LineSeparator) ||
        (font.stretch() != QFont::AnyStretch && font.stretch() != QFont::Unstretched)) {
        painter.drawText(at, text);
        return;
    }
    QTextLayout layout(text, font, painter.device());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = line.isValid() ? layout.glyphRuns() : QList<QGlyphRun>();
    QList<SaraAmParts> parts; // copies: a later look-up may move the cache's own
    QList<QList<Cluster>> clusters;
    bool any = false;
    for (const QGlyphRun& run : runs) {
        parts << partsOf(run.rawFont());
        clusters << (madeUp(run.rawFont(), font) ? QList<Cluster>() : clustersIn(run, parts.last()));
        any = any || !clusters.last().isEmpty();
    }
    if (!any) {
        painter.drawText(at, text);
        return;
    }
    const QPointF origin = at - QPointF(line.x(), line.y() + line.ascent());
    for (qsizetype r = 0; r < runs.size(); ++r)
        drawRun(painter, origin, runs[r], parts[r], clusters[r]);
}

} // namespace tarnovel
