#include "uPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace tavlo {

namespace {

const QColor navy(0, 55, 111);
const QColor gold(240, 190, 60);

QPixmap Transparent(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A document sheet with a folded corner inside rect.
void PaintSheet(QPainter& painter, const QRectF& rect, const QColor& paper) {
    const qreal fold = rect.width() * 0.3;
    QPainterPath sheet;
    sheet.moveTo(rect.topLeft());
    sheet.lineTo(rect.right() - fold, rect.top());
    sheet.lineTo(rect.right(), rect.top() + fold);
    sheet.lineTo(rect.bottomRight());
    sheet.lineTo(rect.bottomLeft());
    sheet.closeSubpath();
    painter.setBrush(paper);
    painter.drawPath(sheet);
}

// A key lying along the width of rect: a ring on the left, the shaft and two teeth.
void PaintKey(QPainter& painter, const QRectF& rect, const QColor& colour) {
    const qreal ring = rect.height();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, ring * 0.22));
    painter.drawEllipse(
        QRectF(rect.left() + ring * 0.12, rect.top() + ring * 0.12, ring * 0.76, ring * 0.76));
    const qreal axis = rect.center().y();
    painter.drawLine(QPointF(rect.left() + ring, axis), QPointF(rect.right(), axis));
    painter.drawLine(QPointF(rect.right() - ring * 0.1, axis),
                     QPointF(rect.right() - ring * 0.1, axis + ring * 0.4));
    painter.drawLine(QPointF(rect.right() - ring * 0.45, axis),
                     QPointF(rect.right() - ring * 0.45, axis + ring * 0.32));
}

void PaintPicture(QPainter& painter, TPicture picture, const QRectF& area) {
    painter.setPen(QPen(navy, 1));
    switch (picture) {
    case TPicture::Arsip: {
        const QRectF folder = area.adjusted(area.width() * 0.05, area.height() * 0.2,
                                            -area.width() * 0.05, -area.height() * 0.05);
        painter.setBrush(gold.darker(115));
        painter.drawRect(QRectF(folder.left(), folder.top() - area.height() * 0.12,
                                folder.width() * 0.4, area.height() * 0.2));
        painter.setBrush(gold);
        painter.drawRect(folder);
        break;
    }
    case TPicture::TandaTangan: {
        PaintSheet(painter,
                   area.adjusted(area.width() * 0.12, area.height() * 0.02, -area.width() * 0.2,
                                 -area.height() * 0.02),
                   Qt::white);
        // A signature stroke.
        QPainterPath stroke;
        const qreal y = area.top() + area.height() * 0.72;
        stroke.moveTo(area.left() + area.width() * 0.2, y);
        stroke.cubicTo(area.left() + area.width() * 0.35, y - area.height() * 0.35,
                       area.left() + area.width() * 0.45, y + area.height() * 0.2,
                       area.left() + area.width() * 0.62, y - area.height() * 0.12);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(200, 0, 0), qMax<qreal>(1.0, area.height() / 14)));
        painter.drawPath(stroke);
        painter.setPen(QPen(navy, 1));
        painter.setBrush(navy);
        painter.drawEllipse(QPointF(area.right() - area.width() * 0.2, y - area.height() * 0.05),
                            area.width() * 0.08, area.width() * 0.08);
        break;
    }
    case TPicture::Kunci:
        PaintKey(painter,
                 QRectF(area.left() + area.width() * 0.05, area.top() + area.height() * 0.3,
                        area.width() * 0.9, area.height() * 0.4),
                 gold.darker(130));
        break;
    case TPicture::Bantuan: {
        painter.setBrush(QColor(66, 66, 255));
        const qreal side = qMin(area.width(), area.height()) * 0.9;
        const QRectF disc(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
        painter.drawEllipse(disc);
        QFont mark = painter.font();
        mark.setBold(true);
        mark.setPixelSize(static_cast<int>(side * 0.75));
        painter.setFont(mark);
        painter.setPen(Qt::white);
        painter.drawText(disc, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
}

// picture on a transparent ground of width by height pixels, inset pixels from its edges.
QPixmap PictureOf(TPicture picture, int width, int height, int inset) {
    QPixmap pixmap = Transparent(width, height);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPicture(painter, picture, QRectF(inset, inset, width - 2 * inset, height - 2 * inset));
    return pixmap;
}

} // namespace

QPixmap TavloLogo(int size) {
    QPixmap pixmap = Transparent(size, size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(1, 1, size - 2, size - 2);
    painter.setPen(QPen(gold, qMax(1.0, size / 20.0)));
    painter.setBrush(QColor(66, 66, 255));
    painter.drawEllipse(disc);
    PaintSheet(painter, QRectF(size * 0.3, size * 0.2, size * 0.4, size * 0.5).adjusted(0, 0, 0, 0),
               Qt::white);
    painter.setPen(QPen(navy, qMax(1.0, size / 40.0)));
    for (int line = 0; line < 3; ++line) {
        const qreal y = size * (0.32 + 0.1 * line);
        painter.drawLine(QPointF(size * 0.35, y), QPointF(size * 0.58, y));
    }
    PaintKey(painter, QRectF(size * 0.22, size * 0.66, size * 0.56, size * 0.14), gold);
    return pixmap;
}

QPixmap RsaLogo(int size) {
    QPixmap pixmap = Transparent(size, size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, qMax(1.0, size / 25.0)));
    painter.setBrush(QColor(200, 0, 0));
    painter.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    QFont letters = painter.font();
    letters.setBold(true);
    letters.setPixelSize(size * 3 / 10);
    painter.setFont(letters);
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("RSA"));
    return pixmap;
}

QPixmap GroupPicture(TPicture picture) {
    return PictureOf(picture, 32, 30, 2);
}

QPixmap CommandIcon(TPicture picture) {
    return PictureOf(picture, 17, 17, 1);
}

} // namespace tavlo
