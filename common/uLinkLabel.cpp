#include "uLinkLabel.h"

#include <QEnterEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

namespace kt {

namespace {
constexpr int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
}

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setCursor(Qt::PointingHandCursor);
    setUnderline(true);
    UpdateShortcut();
}

void TLinkLabel::setText(const QString& text) {
    text_ = text;
    UpdateShortcut();
    updateGeometry();
    update();
}

void TLinkLabel::setColor(const QColor& color) {
    color_ = color;
    update();
}

void TLinkLabel::setUnderline(bool underline) {
    QFont linkFont = font();
    linkFont.setUnderline(underline);
    setFont(linkFont);
}

QSize TLinkLabel::sizeHint() const {
    return fontMetrics().size(textFlags, text_) + QSize(2, 2);
}

QSize TLinkLabel::minimumSizeHint() const {
    return sizeHint();
}

void TLinkLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A mid grey that stays legible on the pale grounds the links stand on, whatever their colour.
    painter.setPen(isEnabled() ? color_ : QColor(0x6D, 0x6D, 0x6D));
    painter.drawText(rect().adjusted(1, 0, 0, 0), textFlags, text_);
}

void TLinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click && isEnabled())
        Q_EMIT clicked();
}

void TLinkLabel::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    Q_EMIT mouseEntered();
}

void TLinkLabel::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    Q_EMIT mouseLeft();
}

bool TLinkLabel::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent*>(event)->shortcutId() == shortcutId_) {
        if (isEnabled())
            Q_EMIT clicked();
        return true;
    }
    return QWidget::event(event);
}

void TLinkLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

void TLinkLabel::UpdateShortcut() {
    if (shortcutId_ != 0)
        releaseShortcut(shortcutId_);
    shortcutId_ = 0;
    const QKeySequence mnemonic = QKeySequence::mnemonic(text_);
    if (!mnemonic.isEmpty())
        shortcutId_ = grabShortcut(mnemonic);
}

} // namespace kt
