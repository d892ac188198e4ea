// Build-time helper: draws an SVG into a square PNG of the given size (the icon's bitmaps).
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

// Renders through Qt and reports by exit code: 0 when the PNG is written, 1 for an unusable SVG or
// size or a failed save, 2 for a wrong argument count.
int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fputs("usage: svg_to_png IN.svg SIZE OUT.png\n", stderr);
        return 2;
    }
    // Text that is no number gives 0, which the size check below refuses.
    const int size = std::atoi(argv[2]);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid() || size <= 0 || size > 4096) {
        std::fprintf(stderr, "svg_to_png: cannot draw %s at size %s\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
    }
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "svg_to_png: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
