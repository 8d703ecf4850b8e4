#pragma once

#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace tarnovel {

// Shows an SVG from the resources scaled to the box. The rendering is cached
// per resource, size and pixel ratio, so reopening a screen draws nothing anew.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString& resource, bool framed, QWidget* parent = nullptr);

    QString resource() const { return resource_; }
    // A framed picture shows a topic; an unframed icon only decorates.
    bool isFramed() const { return framed_; }
    // True when the resource exists and renders.
    bool hasPicture() const;

    // Drawn from the pixels drawn at build time when there are some of this
    // size, else from the SVG.
    static QPixmap render(const QString& resource, QSize size, qreal ratio);
    // The build-time drawing (raw pixels) of an SVG resource at this size in
    // device pixels, or an empty string when there is none.
    static QString prerendered(const QString& resource, QSize pixels);
    // An icon drawn from the same cache: a button icon is parsed and rendered
    // once per size for the whole program, however often its screen reopens.
    static QIcon icon(const QString& resource);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString resource_;
    bool framed_;
};

} // namespace tarnovel
