// Percent lengths of SVG shapes resolved against the root viewport, by a copy of the XML
// token by token that changes only those attribute values.
#include "ui/svglengths.h"

#include <QRegularExpression>
#include <QSizeF>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <optional>

namespace orvane {

namespace {

// Chooses which viewport size a percentage is a share of: its width, its height, or a diagonal
// measure that combines both.
enum class Axis { Horizontal, Vertical, Diagonal };

// The shapes whose place and size may be given in percent of the viewport, and the axis each
// attribute is measured along.
std::optional<Axis> axisOf(QStringView element, QStringView attribute)
{
    static const QStringList shapes{QStringLiteral("rect"), QStringLiteral("circle"), QStringLiteral("ellipse"),
                                    QStringLiteral("line"), QStringLiteral("image"), QStringLiteral("use")};
    // The match is on the exact local name, so a prefixed svg:rect counts while text, g or a
    // gradient yields nothing and keeps its percentages.
    if (!shapes.contains(element.toString()))
        return std::nullopt;
    static const QStringList horizontal{QStringLiteral("x"), QStringLiteral("width"), QStringLiteral("x1"),
                                        QStringLiteral("x2"), QStringLiteral("cx"), QStringLiteral("rx")};
    static const QStringList vertical{QStringLiteral("y"), QStringLiteral("height"), QStringLiteral("y1"),
                                      QStringLiteral("y2"), QStringLiteral("cy"), QStringLiteral("ry")};
    const QString name = attribute.toString();
    if (horizontal.contains(name))
        return Axis::Horizontal;
    if (vertical.contains(name))
        return Axis::Vertical;
    // A radius belongs to neither direction, so it has its own measure, whereas rx and ry follow
    // width and height.
    if (name == QLatin1String("r"))
        return Axis::Diagonal;
    return std::nullopt;
}

// A plain length in user units ("5000", "5000px"); nothing for percentages or other units.
std::optional<double> plainLength(QStringView text)
{
    QString t = text.trimmed().toString();
    if (t.endsWith(QLatin1String("px")))
        t.chop(2);
    bool ok = false;
    const double value = t.toDouble(&ok);
    // Zero and negative sizes are refused as well as unreadable text, so a caller never gets a
    // viewport side that would collapse every percentage to nothing.
    return ok && value > 0 ? std::optional<double>(value) : std::nullopt;
}

// The viewBox wins over width and height because shape coordinates are in its units. With viewBox
// "0 0 400 300" and width "800px" the result is 400 by 300. Its first two numbers, the origin,
// play no part.
std::optional<QSizeF> viewportOf(const QXmlStreamAttributes& root)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList box = root.value(QLatin1String("viewBox")).toString().trimmed().split(separators, Qt::SkipEmptyParts);
    if (box.size() == 4) {
        bool okWidth = false;
        bool okHeight = false;
        const double width = box[2].toDouble(&okWidth);
        const double height = box[3].toDouble(&okHeight);
        if (okWidth && okHeight && width > 0 && height > 0)
            return QSizeF(width, height);
    }
    const std::optional<double> width = plainLength(root.value(QLatin1String("width")));
    const std::optional<double> height = plainLength(root.value(QLatin1String("height")));
    // Both sides are needed: a root with width "100%" and no usable viewBox gives nothing, and the
    // percentages then stay as they are.
    if (width && height)
        return QSizeF(*width, *height);
    return std::nullopt;
}

} // namespace

QByteArray resolveSvgPercentages(const QByteArray& svg)
{
    QXmlStreamReader reader(svg);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    std::optional<QSizeF> viewport;
    // The root element is at depth 1; it supplies the viewport and its own attributes are never
    // rewritten.
    int depth = 0;
    // Inside these the percentages have another viewport (or a box of their own): left alone.
    int elsewhere = 0;
    static const QStringList ownViewport{QStringLiteral("svg"), QStringLiteral("symbol"), QStringLiteral("pattern"),
                                         QStringLiteral("marker"), QStringLiteral("mask"), QStringLiteral("clipPath")};
    bool changed = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // Output written so far is incomplete, so it is dropped and the caller gets the original
        // bytes.
        if (reader.hasError())
            return svg;
        if (reader.isEndElement()) {
            --depth;
            // Once non-zero, the count grows by one for each nested start tag, so taking one off
            // per end tag brings it back to zero just as the element that began it closes.
            if (elsewhere > 0)
                --elsewhere;
            writer.writeCurrentToken(reader);
            continue;
        }
        if (!reader.isStartElement()) {
            writer.writeCurrentToken(reader);
            continue;
        }
        ++depth;
        const QStringView name = reader.name();
        if (depth == 1)
            viewport = viewportOf(reader.attributes());
        else if (elsewhere > 0 || ownViewport.contains(name.toString()))
            ++elsewhere;
        QXmlStreamAttributes attributes = reader.attributes();
        bool resolved = false;
        if (viewport && elsewhere == 0 && depth > 1) {
            for (QXmlStreamAttribute& a : attributes) {
                const QString value = a.value().trimmed().toString();
                // Unprefixed attributes have no namespace, so a prefixed one that happens to be
                // called x or width is left alone.
                const std::optional<Axis> axis = a.namespaceUri().isEmpty() ? axisOf(name, a.name()) : std::nullopt;
                if (!axis || !value.endsWith(QLatin1Char('%')))
                    continue;
                bool ok = false;
                const double percent = QStringView(value).chopped(1).toDouble(&ok);
                if (!ok)
                    continue;
                const double w = viewport->width();
                const double h = viewport->height();
                // For a 400 by 300 viewport, width "50%" becomes 200, height "50%" becomes 150,
                // and r "10%" becomes 35.35533906, a tenth of the square root of (160000 + 90000)
                // / 2.
                const double whole = *axis == Axis::Horizontal ? w
                                     : *axis == Axis::Vertical ? h
                                                               : std::sqrt((w * w + h * h) / 2);
                a = QXmlStreamAttribute(a.qualifiedName().toString(), QString::number(percent * whole / 100, 'g', 10));
                resolved = true;
            }
        }
        if (!resolved) {
            writer.writeCurrentToken(reader);
            continue;
        }
        changed = true;
        // writeCurrentToken would repeat the reader's old attributes, so the tag is rebuilt by
        // hand. Namespaces and attributes must follow the start tag directly, before any content
        // is written.
        writer.writeStartElement(reader.namespaceUri().toString(), name.toString());
        for (const QXmlStreamNamespaceDeclaration& ns : reader.namespaceDeclarations())
            writer.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
        writer.writeAttributes(attributes);
    }
    // Even an untouched copy can differ from the input in quoting or spacing, so the copy is
    // returned only if some value was resolved.
    return changed && !reader.hasError() ? out : svg;
}

} // namespace orvane
