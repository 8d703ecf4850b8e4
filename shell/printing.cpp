#include "printing.h"

#include "messages.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace tarnovel {

bool printWidget(QWidget* what, QWidget* messageParent) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        reportPrintFailure(messageParent, "noPrinter");
        return false;
    }
    // Grab before any dialog can cover or change the window.
    const QPixmap image = what->grab();

    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(what->window()->windowTitle());
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&printer)) {
        reportPrintFailure(messageParent, "printerRefused");
        return false;
    }
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution()).translated(
        -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    QSize target = image.deviceIndependentSize().toSize();
    // Keep the screen's physical size when it fits; shrink it when it does not.
    const double dotsPerPixel = printer.resolution() / 96.0;
    target *= dotsPerPixel;
    if (target.width() > page.width() || target.height() > page.height())
        target.scale(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(0, 0), target), image);
    const bool ok = painter.end();
    if (!ok || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        reportPrintFailure(messageParent, "jobFailed");
        return false;
    }
    return true;
}

} // namespace tarnovel
