#include "uLinkLabel.h"

#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QShortcutEvent>

namespace kt {

namespace {

constexpr int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;

// What a screen reader says of a link: a link named by its caption, which it presses on request.
class TLinkLabelAccessible : public QAccessibleWidget {
public:
    explicit TLinkLabelAccessible(TLinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        const auto* link = static_cast<const TLinkLabel*>(widget());
        if (kind != QAccessible::Name || !link->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        QString name = link->text();
        name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return name.trimmed();
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<TLinkLabel*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* LinkAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(TLinkLabel::staticMetaObject.className()))
        return nullptr;
    return new TLinkLabelAccessible(static_cast<TLinkLabel*>(object));
}

} // namespace

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(LinkAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches a link; a click runs it without moving the focus, as a label's would.
    setFocusPolicy(Qt::TabFocus);
    setUnderline(true);
    UpdateShortcut();
}

void TLinkLabel::click() {
    if (isEnabled())
        Q_EMIT clicked();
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
    // The focus shows in every style as a dotted frame in the text's colour.
    if (hasFocus()) {
        painter.setPen(QPen(painter.pen().color(), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TLinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool released = pressed_ && event->button() == Qt::LeftButton &&
                          rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (released)
        click();
}

void TLinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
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
        click();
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
