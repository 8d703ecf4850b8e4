// Renders the program's SVG icon into the PNG sizes of the hicolor theme:
//   tarnovel-iconrender ICON.svg OUTDIR SIZE...
// writes OUTDIR/SIZExSIZE/apps/tarnovel.png for each size.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: tarnovel-iconrender ICON.svg OUTDIR SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "tarnovel-iconrender: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        if (side <= 0) {
            std::fprintf(stderr, "tarnovel-iconrender: bad size %s\n", argv[i]);
            return 2;
        }
        // Each size is drawn from the vector outline, never scaled from another PNG.
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&p, QRectF(0, 0, side, side));
        p.end();
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(side);
        const QString path = dir + QStringLiteral("/tarnovel.png");
        if (!QDir().mkpath(dir) || !image.save(path, "PNG")) {
            std::fprintf(stderr, "tarnovel-iconrender: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
