#pragma once

// A label used as a command link: a hand cursor, optionally underlined text in its own colour, and
// a clicked signal. A disabled link is drawn grey and ignores clicks. "&" marks the mnemonic as in
// a button caption ("Bangkitkan &p"): the letter after it is underlined and Alt with that letter
// clicks the link. mouseEntered and mouseLeft let a window change the colour on hover.
//
// A link works without a mouse as a button does: Tab reaches it, a dotted frame shows its focus,
// and Enter or Space clicks it. Screen readers see a link named by its text (without the "&" and
// the blanks in front) whose press action clicks it.

#include <QColor>
#include <QString>
#include <QWidget>

namespace kt {

class TLinkLabel : public QWidget {
    Q_OBJECT

public:
    explicit TLinkLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

    void setUnderline(bool underline);

    // Emits clicked when the link is enabled.
    void click();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateShortcut();

    QString text_;
    QColor color_{0, 0, 128};
    bool pressed_ = false;
    int shortcutId_ = 0;
};

} // namespace kt
