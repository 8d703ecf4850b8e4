// Draws the program's SVG icons to PNG at build time.
//
//   tarnovel-iconrender ICON.svg OUTDIR SIZE...
//     the hicolor theme's sizes: writes OUTDIR/SIZExSIZE/apps/tarnovel.png
//   tarnovel-iconrender --resources SRCDIR OUTDIR NAME.svg=WxH[,WxH...]...
//     the sizes the screens show, in device pixels: reads SRCDIR/NAME.svg and
//     writes OUTDIR/NAME/WxH.png, and beside it WxH.argb, the same pixels raw
//     (premultiplied ARGB32, native byte order), which PictureBox takes
//     instead of the SVG without decoding anything
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Each size is drawn from the vector outline, never scaled from another PNG,
// with the same hints the program draws its SVGs with, and stored without
// compression (quality 100), which the program reads fastest.
bool write(QSvgRenderer& renderer, QSize size, const QString& path, bool raw = false) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG", 100)) {
        std::fprintf(stderr, "tarnovel-iconrender: cannot write %s\n", qPrintable(path));
        return false;
    }
    if (raw) {
        QFile file(path.chopped(3) + QStringLiteral("argb"));
        const auto bytes = qsizetype(image.sizeInBytes());
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes) {
            std::fprintf(stderr, "tarnovel-iconrender: cannot write %s\n", qPrintable(file.fileName()));
            return false;
        }
    }
    return true;
}

QSize parseSize(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('x'));
    bool wOk = false, hOk = false;
    const QSize size = parts.size() == 2 ? QSize(parts[0].toInt(&wOk), parts[1].toInt(&hOk)) : QSize();
    return wOk && hOk && !size.isEmpty() ? size : QSize();
}

int hicolor(int argc, char** argv) {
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
        if (!write(renderer, QSize(side, side),
                   QStringLiteral("%1/%2x%2/apps/tarnovel.png").arg(out).arg(side)))
            return 1;
    }
    return 0;
}

int resources(int argc, char** argv) {
    const QString source = QString::fromLocal8Bit(argv[2]);
    const QString out = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const QString job = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = job.indexOf(QLatin1Char('='));
        const QString name = job.left(equals);
        if (equals <= 0 || !name.endsWith(QLatin1String(".svg"))) {
            std::fprintf(stderr, "tarnovel-iconrender: expected NAME.svg=WxH, got %s\n", argv[i]);
            return 2;
        }
        QSvgRenderer renderer(source + QLatin1Char('/') + name);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "tarnovel-iconrender: cannot read %s/%s\n", argv[2], qPrintable(name));
            return 1;
        }
        for (const QString& text : job.mid(equals + 1).split(QLatin1Char(','))) {
            const QSize size = parseSize(text);
            if (size.isEmpty()) {
                std::fprintf(stderr, "tarnovel-iconrender: bad size %s\n", qPrintable(text));
                return 2;
            }
            const QString path = QStringLiteral("%1/%2/%3x%4.png")
                                     .arg(out, name.chopped(4))
                                     .arg(size.width())
                                     .arg(size.height());
            if (!write(renderer, size, path, true))
                return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--resources") == 0)
        return resources(argc, argv);
    if (argc >= 4 && argv[1][0] != '-')
        return hicolor(argc, argv);
    std::fprintf(stderr, "usage: tarnovel-iconrender ICON.svg OUTDIR SIZE...\n"
                         "       tarnovel-iconrender --resources SRCDIR OUTDIR NAME.svg=WxH[,WxH...]...\n");
    return 2;
}
